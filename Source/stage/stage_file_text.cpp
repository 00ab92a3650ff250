/*
 * Carries out the stage file's text reading: lines come from the game's table splitter, values
 * from a ValueReader stepping comma to comma, and numbers from the table's number conversion. The
 * bounded reads clamp values out of range and keep the first such text in `beyond`, so the caller
 * names it once.
 */
#include "stage/stage_file_text.h"

#include "game/data/data_file.h"

namespace stagefile {

std::vector<std::string> SplitLines(std::string_view bytes) { return datafile::BinaryLines(bytes); }

const std::string& LineAt(const std::vector<std::string>& lines, int64_t index) {
  static const std::string empty;
  // Negative or past-the-end indexes share one static empty string, so the returned reference
  // stays valid.
  return index >= 0 && uint64_t(index) < lines.size() ? lines[size_t(index)] : empty;
}

std::string_view ValueReader::Next() {
  // On "a,b,c" the first call skips past the comma at 1 and gives "b", the second gives "c", and
  // the third finds no comma, restarts at 0 and gives "a".
  size_t comma = line_.find(',', position_);
  position_ = comma == std::string_view::npos ? 0 : comma + 1;
  size_t end = line_.find(',', position_);
  return line_.substr(position_, end == std::string_view::npos ? std::string_view::npos : end - position_);
}

int32_t ParseInt32(std::string_view text, int base) { return datafile::ToLong(text, base); }

int16_t Hex16(ValueReader& reader) { return int16_t(ParseInt32(reader.Next(), 16)); }
uint8_t Hex8(ValueReader& reader) { return uint8_t(ParseInt32(reader.Next(), 16)); }
int32_t Hex32(ValueReader& reader) { return ParseInt32(reader.Next(), 16); }
int16_t Dec16(ValueReader& reader) { return int16_t(ParseInt32(reader.Next(), 10)); }

namespace {

int32_t HexWithin(ValueReader& reader, int32_t lowest, int32_t highest, std::string& beyond) {
  const std::string_view text = reader.Next();
  const int32_t value = ParseInt32(text, 16);
  if (value >= lowest && value <= highest) return value;
  // Only the first out-of-range text is kept; later ones are still clamped.
  if (beyond.empty()) beyond = text;
  return value < lowest ? lowest : highest;
}

}  // namespace

int32_t HexPixelCells(ValueReader& reader, int32_t unit, std::string& beyond) {
  // Integer division keeps cells times unit within 16-bit pixels: for unit 16 the range is -2048
  // to 2047 cells.
  return HexWithin(reader, -(kLargestPixels + 1) / unit, kLargestPixels / unit, beyond);
}

PlacedBox ReadPlacedBox(ValueReader& reader, int32_t outsideLeft, int32_t mapRows, std::string& beyond) {
  PlacedBox box;
  box.x = double(int64_t(HexWithin(reader, -kFarthestCell, kFarthestCell, beyond)) - outsideLeft) * 16;
  // Rows count up from the map's bottom: with 10 rows, row 9 lands at 406 and row 0 at 370.
  box.y = 406 - double(int64_t(mapRows) - HexWithin(reader, -kFarthestCell, kFarthestCell, beyond) - 1) * 4;
  box.z = double(HexWithin(reader, -kFarthestCell, kFarthestCell, beyond)) * 2;
  box.width = double(HexPixelCells(reader, 16, beyond)) * 16;
  box.depth = double(HexPixelCells(reader, 4, beyond)) * 4;
  box.height = double(HexPixelCells(reader, 2, beyond)) * 2;
  return box;
}

std::vector<int16_t> ReadRow(std::string_view line) { return datafile::ValuesB<int16_t>(line, ',', 16); }

std::string_view TextPiece(std::string_view line) {
  size_t comma = line.find(',');
  size_t start = comma == std::string_view::npos ? 0 : comma + 1;
  size_t end = line.find(',', start);
  return line.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
}

}  // namespace stagefile
