// Byte-string conversions between UTF-8 (how texts are written in the source) and the two encodings
// the game stores: GBK (player-visible texts) and Shift-JIS as Windows code page 932 (labels, glyph keys,
// developer and error messages). Conversion is exact; a character that does not exist in the target
// encoding is an error (empty optional), never a silent substitute.
#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace enc {

// Opens the converters every conversion below goes through, once (the first conversion does it too). One
// that cannot be opened ends the program at once, with exit code 2 and a line naming the encoding and the
// cause.
void OpenConverters();

std::optional<std::string> Utf8ToGbk(std::string_view utf8);
std::optional<std::string> Utf8ToCp932(std::string_view utf8);
// Bytes that do not decode are replaced by U+FFFD so a bad text can still be shown.
std::string GbkToUtf8(std::string_view gbk);
std::string Cp932ToUtf8(std::string_view cp932);

// For fixed texts written in the source: the conversion must succeed, or the program is wrong.
std::string Gbk(std::string_view utf8);
// The same followed by `blanks` spaces: the width the game's fixed texts are stored with.
std::string Gbk(std::string_view utf8, size_t blanks);
std::string Cp932(std::string_view utf8);

}  // namespace enc
