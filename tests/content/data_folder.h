// Reading the built data folder the way the game's loaders do (sections, comma fields, hyphen lists),
// for the data lint. Only what the lint needs; the loaders themselves live in the game.
#pragma once
#include <optional>
#include <string>
#include <vector>

namespace lint {

std::string DataPath(const std::string& relative);
std::optional<std::string> ReadBytes(const std::string& relative);
// The lines of a file as a text-mode reader sees them (CR before LF dropped); no length limit, so the
// lint can report over-long lines instead of losing them.
std::vector<std::string> TextLines(const std::string& relative);
// The data lines between the start and end marker lines ("#NAMESTART#", "#NAMEEND#"); nothing when a
// marker is missing or they are out of order.
std::optional<std::vector<std::string>> Section(const std::vector<std::string>& lines, const std::string& name);
// The comma fields of a data line: field 0 lies between the first and the second comma, the last field
// is the text after the last comma.
std::vector<std::string> Fields(const std::string& line);
// The fields of a data line without the piece after the closing comma (what a well-formed line gives).
std::vector<std::string> Values(const std::string& line);
long Decimal(const std::string& text);
long Hexadecimal(const std::string& text);
// The items of a hyphen list "-a-b-c-" (text before the first hyphen ignored).
std::vector<std::string> ListItems(const std::string& text);
// True for a list written the one way both list styles read alike: optional blanks, then "-" alone or
// "-a-b-...-" with single hyphens and no empty item.
bool WellFormedList(const std::string& text);

// The fixed two-byte keys of the bitmap font (Shift-JIS codes and ASCII pairs).
const std::vector<std::string>& FontKeys();

struct Wav {
  int channels = 0, bits = 0, rate = 0, blockAlign = 0;
  size_t dataBytes = 0;
};
std::optional<Wav> ReadWav(const std::string& relative);

}  // namespace lint
