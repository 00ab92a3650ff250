/*
 * Creates the starting party of a new story: four money records and four computer fighters, each
 * paired with its planner. Every lookup into the character table goes through Cell, so a missing
 * row or column reads as 0. BuildNewParty calls NewStoryFighter for each slot and then
 * NewStoryPlanner, passing the same character row c to both. The fighters, planners and party
 * records are pushed onto the stage's lists.
 */
#include "menu/new_party.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "catalogue/calculate_status.h"
#include "catalogue/party.h"
#include "chara/human.h"
#include "chara/status.h"
#include "com/com_action.h"
#include "game/screen_stage.h"
#include "play/new_fighter.h"

namespace setup {
namespace {

// The character each party slot holds until edit mode changes it; its row also gives the slot's base
// value of growth.
constexpr std::array<int32_t, 4> kDefaultRows = {0, 2, 4, 5};
// Move indices from here up to the end of the learned list are cleared for every new-story
// fighter.
constexpr size_t kFirstLockedMove = 144;

// A negative row, a row past the table, or a column past the row's end each read 0.
int64_t Cell(const std::vector<std::vector<int16_t>>& rows, int64_t row, size_t column) {
  if (row < 0 || size_t(row) >= rows.size() || column >= rows[size_t(row)].size()) return 0;
  return rows[size_t(row)][column];
}

}  // namespace

// The ten attribute values come from Calculate, given the base in column 1 of row d, the growth in
// columns 2 and 3 of row c, and the attribute index. Every value is 0 when there is no calculator.
Human* NewStoryFighter(CScreenStage& s, int32_t c, int32_t d, uint8_t personFlag) {
  std::array<int32_t, 10> value{};
  for (size_t a = 0; a < value.size(); ++a)
    value[a] = s.calculateStatus ? s.calculateStatus->Calculate(int32_t(Cell(s.charaRows, d, 1)),
                                                                int32_t(Cell(s.charaRows, c, 2)),
                                                                int32_t(Cell(s.charaRows, c, 3)), int32_t(a))
                                 : 0;
  // A negative c marks an unknown character, which gets an empty name and no learned moves.
  const bool known = c >= 0;
  play::FighterBuild b;
  b.name = known && size_t(c) < s.charaNames.size() ? s.charaNames[size_t(c)] : std::string();
  b.style = int16_t(Cell(s.charaRows, c, 4));
  b.picture = int32_t(Cell(s.charaRows, c, 0));
  b.person = c;
  b.mainFace = 1;
  b.speaks = personFlag;
  b.reward = int32_t(Cell(s.charaRows, c, 6));
  b.x = s.objectPositionsX[0];
  b.y = s.objectPositionsY[0];
  b.topographyZ = s.defaultTopographyZ;
  for (size_t a = 0; a < b.stats.size(); ++a) b.stats[a] = int16_t(value[a]);
  // Indices 8 and 9 of the computed values fill spirit and stamina.
  b.spirit = int16_t(value[8]);
  b.stamina = int16_t(value[9]);
  if (known && size_t(c) < s.charaBytes[0].size()) b.learned = s.charaBytes[0][size_t(c)];
  // Columns 7 to 10 of the character row give the four colour rows.
  for (size_t k = 0; k < 4; ++k) b.colourRows[k] = Cell(s.charaRows, c, 7 + k);
  Human* fighter = play::NewFighter(s, std::move(b));
  return fighter;
}

COMAction* NewStoryPlanner(CScreenStage& s, Human* fighter, int32_t c) {
  // Column 4 of the character row picks the style row. An out-of-range number leaves the style
  // empty.
  const int64_t styleNo = Cell(s.charaRows, c, 4);
  std::vector<int16_t> style;
  if (styleNo >= 0 && size_t(styleNo) < s.comStyleRows.size()) style = s.comStyleRows[size_t(styleNo)];
  // The second phrase store is used when present; otherwise the planner gets null.
  Speech* lines = s.speeches.size() > 1 ? s.speeches[1] : nullptr;
  return new COMAction(fighter, s.stage, s.StageFont(), lines, std::move(style));
}

void BuildNewParty(CScreenStage& s) {
  for (int32_t i = 0; i < 4; ++i) {
    s.parties.push_back(new Party);
    s.figureStates.push_back(0);
    s.sceneTimers.push_back(0);
    // Offsets step by 80 per slot: 0, 80, 160 and 240.
    s.figureOffsets.push_back(i * 80);
  }
  for (Party* record : s.parties) {
    record->money = 200;
    record->tokens = 0;
    record->storedMoney = 0;
  }
  for (size_t j = 0; j < kDefaultRows.size(); ++j) {
    // A preset choice replaces only the character, while the base row stays the slot's default.
    // Slot 1 with choice 7, for example, gets its base from row 2 and its growth from row 7.
    const int32_t c = j < s.presetChoices.size() ? s.presetChoices[j] : kDefaultRows[j];
    Human* fighter = NewStoryFighter(s, c, kDefaultRows[j], 0);
    // A new story's fighters start without the moves numbered 144 and up, whatever their row says.
    Status& st = *fighter->status;
    for (size_t m = kFirstLockedMove; m < st.learnedMoves.size(); ++m) {
      st.learnedMoves[m] = 0;
      // The mastered list is checked on its own, because it can be shorter than the learned list.
      if (m < st.masteredMoves.size()) st.masteredMoves[m] = 0;
    }
    s.party.push_back(fighter);
    s.partyComActions.push_back(NewStoryPlanner(s, fighter, c));
  }
  // This runs after the fighters are built, so the equipment list starts as 18 zero entries
  // whatever existed before.
  s.specialItems.assign(18, 0);
}

}  // namespace setup
