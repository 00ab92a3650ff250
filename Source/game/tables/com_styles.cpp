/*
 * Parses the computer-style section into a name list and a parallel list of 16-bit rows, index k
 * of each belonging to the same style.
 */
#include "game/tables/com_styles.h"

#include "game/screen_stage.h"
#include "game/tables/routed_row.h"

namespace tables {

ComStyleTable ParseComStyles(const std::vector<std::string>& lines) {
  ComStyleTable table;
  for (RoutedRow& row : ParseRoutedSection(lines, "#COMSTYLEDATASTART#", "#COMSTYLEDATAEND#", {}, 16)) {
    table.comStyleNames.push_back(std::move(row.name));
    table.comStyleRows.push_back(NarrowAll<int16_t>(row.numbers));
  }
  return table;
}

}  // namespace tables

void CScreenStage::LoadComStyles() {
  // An unreadable file leaves both stage lists as they were.
  if (!ReadTextLines(tables::kComStylePath)) return;
  tables::ComStyleTable table = tables::ParseComStyles(fileLines);
  FreeLines();
  comStyleNames = std::move(table.comStyleNames);
  comStyleRows = std::move(table.comStyleRows);
}
