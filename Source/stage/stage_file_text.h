// The low-level reading of stage files, in one place: splitting the bytes into lines, reading the comma
// values of a line, and converting a value to a number the way the C library's strtol does on a 32-bit
// system. The line split, the number conversion and the grid rows are the game's table reading; the
// value-by-value reads are the stage file's own. The marker lines are found in stage_file_record.h.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace stagefile {

// A line ends at the two bytes CR LF; a lone CR or LF belongs to the line, zero bytes are dropped,
// and the bytes after the last CR LF are no line.
std::vector<std::string> SplitLines(std::string_view bytes);

// The line at `index`, or an empty line when the file has no such line.
const std::string& LineAt(const std::vector<std::string>& lines, int64_t index);

// Reads the values of one line, one per call: each read moves past the next comma (or back to the
// line's start when none follows) and gives the text up to the comma after that, or to the line end.
class ValueReader {
 public:
  explicit ValueReader(std::string_view line) : line_(line) {}
  std::string_view Next();

 private:
  std::string_view line_;
  size_t position_ = 0;
};

// Text to a 32-bit number in base 10 or 16: leading white space, a sign and (base 16) a 0x prefix are
// accepted, digits are read up to the first other character, no digit gives 0, and a number beyond
// the 32-bit range gives the nearest limit.
int32_t ParseInt32(std::string_view text, int base);

// The next value of a line as a stage file stores it: hexadecimal, cut to the field's width, or decimal.
int16_t Hex16(ValueReader& reader);
uint8_t Hex8(ValueReader& reader);
int32_t Hex32(ValueReader& reader);
int16_t Dec16(ValueReader& reader);

// What a value of a stage file that becomes pixels may reach: a place at most this many cells from
// column, row or height 0, and a size or a drawing offset of at most this many pixels, so that the
// whole-pixel positions the game draws at and its 16-bit boxes hold every value a file can give.
constexpr int32_t kFarthestCell = 1 << 20;
constexpr int32_t kLargestPixels = 32767;
// The next value as a number of cells `unit` pixels each whose pixels stay within kLargestPixels; a
// value that had to be brought within is kept in `beyond` as the file writes it, when `beyond` is still
// empty.
int32_t HexPixelCells(ValueReader& reader, int32_t unit, std::string& beyond);

// A box placed on the map: the next six values (column, row, height, then width, depth and height in
// cells) in world units, columns counted from the map's outside left edge. A place farther than
// kFarthestCell and a size beyond kLargestPixels are brought to the nearest value within, and kept in
// `beyond` as above.
struct PlacedBox {
  double x = 0, y = 0, z = 0, width = 0, depth = 0, height = 0;
};
PlacedBox ReadPlacedBox(ValueReader& reader, int32_t outsideLeft, int32_t mapRows, std::string& beyond);

// The values of a grid or list row: every value followed by a comma; the text after the last comma
// is dropped.
std::vector<int16_t> ReadRow(std::string_view line);

// The text piece of a name line: after the first comma up to the next one, or the whole line
// without a comma.
std::string_view TextPiece(std::string_view line);

}  // namespace stagefile
