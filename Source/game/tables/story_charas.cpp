/*
 * Parses the story character file's two routed sections, characters and townspeople, into a table.
 * The stage screen then moves that table into its own members. A file that cannot be read leaves
 * those members as they were.
 */
#include "game/tables/story_charas.h"

#include "game/screen_stage.h"
#include "game/tables/routed_row.h"

namespace tables {

StoryCharaTable ParseStoryCharas(const std::vector<std::string>& lines) {
  StoryCharaTable table;
  // Each of the three lists requested by {13, 14, 15} is split on '-' into bytes and appended to
  // charaBytes[k], one row per character.
  for (RoutedRow& row : ParseRoutedSection(lines, "#CHARADATASTART#", "#CHARADATAEND#", {13, 14, 15})) {
    table.charaNames.push_back(std::move(row.name));
    table.charaRows.push_back(NarrowAll<int16_t>(row.numbers));
    for (size_t k = 0; k < 3; ++k) table.charaBytes[k].push_back(datafile::ValuesA<uint8_t>(row.lists[k], '-'));
  }
  // The townspeople section requests no lists, so only names and numbers come back.
  for (RoutedRow& row : ParseRoutedSection(lines, "#NEUTRALCHARADATASTART#", "#NEUTRALCHARADATAEND#", {})) {
    table.neutralCharaNames.push_back(std::move(row.name));
    table.neutralCharaRows.push_back(NarrowAll<int16_t>(row.numbers));
  }
  return table;
}

}  // namespace tables

void CScreenStage::LoadStoryCharacters() {
  if (!ReadTextLines(tables::kStoryCharaPath)) return;
  tables::StoryCharaTable table = tables::ParseStoryCharas(fileLines);
  // The table owns its own strings by now, so the raw lines can be dropped.
  FreeLines();
  charaNames = std::move(table.charaNames);
  charaRows = std::move(table.charaRows);
  charaBytes = std::move(table.charaBytes);
  neutralCharaNames = std::move(table.neutralCharaNames);
  neutralCharaRows = std::move(table.neutralCharaRows);
}
