// The two lines under the ending's last page: a hint for the next play and a comment on the one just
// finished. Both come back as GBK bytes, ready for the text painters.
#pragma once
#include <cstdint>
#include <string>

class CScreenStage;

namespace scene {

// The hint line: the hidden characters that the raise of the best ending value from p to the
// lowest difficulty c has made available, or else random hint r (0..83; any other r gives no line).
std::string ChooseHintLine(const CScreenStage& s, std::uint8_t c, std::uint8_t p, std::int32_t r);
// The comment on the finished play, from the lowest difficulty, solo play and the challenge index.
std::string ChooseClosingComment(const CScreenStage& s);

}  // namespace scene
