/*
 * Builds the families a new story starts with. StartingRow picks the scenario rows whose condition
 * list is exactly {0}; rows at the end of the table are also gated by the endings seen.
 * CreateStartingFamilies calls NewFamily for each such row whose processList value is 0. NewFamily
 * copies that family's rows out of the family-type, family and character tables, taking an empty
 * row wherever an index has none.
 */
#include "story/new_families.h"

#include <string>
#include <vector>

#include "catalogue/family.h"
#include "game/game_globals.h"
#include "game/screen_stage.h"
#include "game/tables/table_lookup.h"
#include "play/spawn_fighter.h"

namespace story {
namespace {

// A copy of the row at `index`, or an empty row when the table has none there.
template <class Table>
typename Table::value_type RowOrEmpty(const Table& table, int64_t index) {
  const auto* row = tables::RowAt(table, index);
  return row ? *row : typename Table::value_type{};
}

// A row that opens a new story: its condition list is exactly the one value 0.
bool StartingRow(const CScreenStage& s, size_t p) {
  const size_t rows = s.processRows.size(), extra = s.extraProcessBytes.size();
  // The last extraProcessBytes.size() rows carry a level byte. With 10 rows and 3 bytes, rows 7 to
  // 9 read bytes 0 to 2, and such a row can start a story only once an ending is seen and its
  // level is at most g_endingSeen[1].
  if (extra <= rows && p >= rows - extra) {
    const uint8_t level = s.extraProcessBytes[p - (rows - extra)];
    if (!g_endingSeen[0] || level > g_endingSeen[1]) return false;
  }
  const std::vector<int16_t>& conditions = s.processRows[p];
  return conditions.size() == 1 && conditions[0] == 0;
}

}  // namespace

Family* NewFamily(const CScreenStage& s, int32_t type, int32_t processRow) {
  const std::vector<int16_t> members = RowOrEmpty(s.familyTypeRows, type);
  const auto* ints = tables::RowAt(s.familyTypeInts, type);
  const int32_t team = tables::ValueAt(ints, 0);
  const int32_t lead = play::ChosenPerson(s, members.empty() ? 0 : members[0]);
  const auto* leadRow = tables::RowAt(s.charaRows, lead);
  // A negative team gives the family no team bytes, no name and no texts.
  const bool hasTeam = team >= 0;
  Speech* lines = s.speeches.size() > 1 ? s.speeches[1] : nullptr;
  auto* family = new Family(
      type, members, RowOrEmpty(s.familyTypeBytes, type), tables::ValueAt(leadRow, 5), team,
      hasTeam ? RowOrEmpty(s.familyBytes, team) : std::vector<uint8_t>{},
      hasTeam ? tables::NameAt(s.familyNames, team) : std::string(),
      hasTeam ? RowOrEmpty(s.familyTexts, team) : std::vector<std::string>{}, tables::ValueAt(ints, 1),
      RowOrEmpty(s.familyTypeLines5, type), RowOrEmpty(s.familyTypeLines6, type), RowOrEmpty(s.familyTypeLines7, type),
      RowOrEmpty(s.familyTypeLines8, type), RowOrEmpty(s.familyTypeLines9, type), RowOrEmpty(s.familyTypeLines10, type),
      tables::ValueAt(s.familyTypeList, type), RowOrEmpty(s.familyTypeLines12, type),
      RowOrEmpty(s.familyTypeLines13, type), RowOrEmpty(s.familyTypeLines14, type), s.StageFont(), lines,
      tables::ValueAt(leadRow, 11), processRow);
  family->stageNo = -1;
  family->areaNo = -1;
  return family;
}

Family* CreateStartingFamilies(CScreenStage& s) {
  const size_t rows = s.processRows.size();
  s.defeatedFamilies.resize(s.defeatedFamilies.size() + rows, false);
  Family* first = nullptr;
  // Only the first starting row counts: when it brings no family, the result stays null even if a
  // later row brings one.
  bool firstRow = true;
  for (size_t p = 0; p < rows; ++p) {
    if (!StartingRow(s, p)) continue;
    if (tables::ValueAt(s.processList, int64_t(p)) == 0) {
      Family* family = NewFamily(s, tables::ValueAt(s.processParams, int64_t(p)), int32_t(p));
      s.families.push_back(family);
      if (firstRow) first = family;
    }
    firstRow = false;
    s.defeatedFamilies[p] = true;
  }
  // Appending first makes sure index 0 exists before it is set.
  s.totalSwitches.push_back(false);
  if (!s.totalSwitches.empty()) s.totalSwitches[0] = true;
  s.initNextFrame = 0;
  return first;
}

}  // namespace story
