/*
 * Reads the family section into four parallel tables, one entry per data line, and moves them onto
 * the stage. Field 9 is the switch list, field 10 the fighter names, and every other field after
 * the name is a byte.
 */
#include "game/tables/families.h"

#include "game/screen_stage.h"
#include "game/tables/routed_row.h"

namespace tables {

FamilyTable ParseFamilies(const std::vector<std::string>& lines) {
  FamilyTable table;
  for (RoutedRow& row : ParseRoutedSection(lines, "#FAMILYDATASTART#", "#FAMILYDATAEND#", {9, 10})) {
    table.familyNames.push_back(std::move(row.name));
    table.familyBytes.push_back(NarrowAll<uint8_t>(row.numbers));
    table.familyRows.push_back(datafile::ValuesB<int16_t>(row.lists[0], '-'));
    table.familyTexts.push_back(datafile::TextsB(row.lists[1], '-'));
  }
  return table;
}

}  // namespace tables

void CScreenStage::LoadFamilies() {
  // When the file cannot be read, the stage's family tables keep what they held.
  if (!ReadTextLines(tables::kFamilyPath)) return;
  tables::FamilyTable table = tables::ParseFamilies(fileLines);
  FreeLines();
  familyNames = std::move(table.familyNames);
  familyBytes = std::move(table.familyBytes);
  familyRows = std::move(table.familyRows);
  familyTexts = std::move(table.familyTexts);
}
