/*
 * Reads the colour file into four tables of byte rows, one per marked section, and hands them to
 * the stage. Parsing works only on the lines already read and leaves the stage's members alone;
 * the stage calls FreeLines once parsing is done, then moves the four tables in.
 */
#include "game/tables/color_tables.h"

#include "game/screen_stage.h"
#include "game/tables/routed_row.h"

namespace tables {

namespace {

// Every non-empty field is a value; nothing is removed at the end of the line.
std::vector<std::vector<uint8_t>> ColorSection(const std::vector<std::string>& lines, std::string_view start,
                                               std::string_view end) {
  std::vector<std::vector<uint8_t>> rows;
  // Each line of the section becomes one row, kept in file order.
  for (std::string_view line : SectionLines(lines, start, end)) rows.push_back(datafile::ValuesA<uint8_t>(line, ','));
  return rows;
}

}  // namespace

ColorTables ParseColorTables(const std::vector<std::string>& lines) {
  ColorTables t;
  t.clothesColors = ColorSection(lines, "#CLOTHESCOLORDATASTART#", "#CLOTHESCOLORDATAEND#");
  t.skinColors = ColorSection(lines, "#SKINCOLORDATASTART#", "#SKINCOLORDATAEND#");
  t.lineColors = ColorSection(lines, "#LINECOLORDATASTART#", "#LINECOLORDATAEND#");
  t.eyeColors = ColorSection(lines, "#EYECOLORDATASTART#", "#EYECOLORDATAEND#");
  return t;
}

}  // namespace tables

void CScreenStage::LoadColorTables() {
  // A file that cannot be read leaves all four colour tables as they were.
  if (!ReadTextLines(tables::kColorPath)) return;
  tables::ColorTables t = tables::ParseColorTables(fileLines);
  FreeLines();
  clothesColors = std::move(t.clothesColors);
  skinColors = std::move(t.skinColors);
  lineColors = std::move(t.lineColors);
  eyeColors = std::move(t.eyeColors);
}
