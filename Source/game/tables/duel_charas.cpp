/*
 * Both fighter files share one section marker pair and one row shape: a name, numbers narrowed to
 * 16 bits, and two dash-separated lists chosen by the pair passed to ParseRoutedSection. The text
 * file reads its lists as moves and unlock numbers, the binary file as moves and effects. Each
 * table keeps its four lists parallel, one entry per row, so index k names the same fighter in all
 * of them.
 */
#include "game/tables/duel_charas.h"

#include "game/screen_stage.h"
#include "game/tables/routed_row.h"

namespace tables {

namespace {
constexpr const char* kStart = "#CHARADATASTART#";
constexpr const char* kEnd = "#CHARADATAEND#";
}  // namespace

DuelCharaTable ParseDuelCharas(const std::vector<std::string>& lines) {
  DuelCharaTable table;
  for (RoutedRow& row : ParseRoutedSection(lines, kStart, kEnd, {13, 14})) {
    table.duelCharaNames.push_back(std::move(row.name));
    table.duelCharaRows.push_back(NarrowAll<int16_t>(row.numbers));
    table.duelCharaMoves.push_back(datafile::ValuesA<uint8_t>(row.lists[0], '-'));
    table.duelCharaUnlocks.push_back(datafile::ValuesA<int16_t>(row.lists[1], '-'));
  }
  return table;
}

DuelChara2Table ParseDuelCharas2(const std::vector<std::string>& lines) {
  DuelChara2Table table;
  for (RoutedRow& row : ParseRoutedSection(lines, kStart, kEnd, {18, 19})) {
    table.duelChara2Names.push_back(std::move(row.name));
    table.duelChara2Rows.push_back(NarrowAll<int16_t>(row.numbers));
    table.duelChara2Moves.push_back(datafile::ValuesA<uint8_t>(row.lists[0], '-'));
    table.duelChara2Effects.push_back(datafile::ValuesA<uint8_t>(row.lists[1], '-'));
  }
  return table;
}

}  // namespace tables

void CScreenStage::LoadDuelCharacters() {
  if (ReadTextLines(tables::kDuelCharaPath)) {
    tables::DuelCharaTable table = tables::ParseDuelCharas(fileLines);
    FreeLines();
    duelCharaNames = std::move(table.duelCharaNames);
    duelCharaRows = std::move(table.duelCharaRows);
    duelCharaMoves = std::move(table.duelCharaMoves);
    duelCharaUnlocks = std::move(table.duelCharaUnlocks);
  }
  // The second file goes into fileLines2 rather than fileLines and is read even if the first
  // failed; either file that fails leaves its own four members as they were.
  if (ReadBinaryLines(tables::kDuelChara2Path, fileLines2)) {
    tables::DuelChara2Table table = tables::ParseDuelCharas2(fileLines2);
    duelChara2Names = std::move(table.duelChara2Names);
    duelChara2Rows = std::move(table.duelChara2Rows);
    duelChara2Moves = std::move(table.duelChara2Moves);
    duelChara2Effects = std::move(table.duelChara2Effects);
  }
  // Both buffers are emptied whichever reads succeeded.
  fileLines2.clear();
  FreeLines();
}
