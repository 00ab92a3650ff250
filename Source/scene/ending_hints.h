// The two lines under the ending's last page: a hint for the next play and a comment on the one just
// finished. Both come back as GBK bytes, ready for the text painters.
#pragma once
#include <cstdint>
#include <string>

class CScreenStage;

namespace scene {

// The hint line: c and p are the counts that pick an unlock hint; r picks the hint when no unlock
// hint applies.
std::string ChooseHintLine(const CScreenStage& s, std::uint8_t c, std::uint8_t p, std::int32_t r);
// The comment on the finished play, from the party and the difficulty.
std::string ChooseClosingComment(const CScreenStage& s);

}  // namespace scene
