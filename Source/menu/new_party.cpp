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
#include "game/tables/color_tables.h"
#include "shell/face_graphic.h"

namespace setup {
namespace {

// The character each party slot holds until edit mode changes it; its row also gives the slot's base
// value of growth.
constexpr std::array<int32_t, 4> kDefaultRows = {0, 2, 4, 5};
constexpr size_t kFirstLockedMove = 144;

int64_t Cell(const std::vector<std::vector<int16_t>>& rows, int64_t row, size_t column) {
  if (row < 0 || size_t(row) >= rows.size() || column >= rows[size_t(row)].size()) return 0;
  return rows[size_t(row)][column];
}

}  // namespace

Human* NewStoryFighter(CScreenStage& s, int32_t c, int32_t d, uint8_t personFlag) {
  std::array<int32_t, 10> value{};
  for (size_t a = 0; a < value.size(); ++a)
    value[a] = s.calculateStatus ? s.calculateStatus->Calculate(int32_t(Cell(s.charaRows, d, 1)),
                                                                int32_t(Cell(s.charaRows, c, 2)),
                                                                int32_t(Cell(s.charaRows, c, 3)), int32_t(a))
                                 : 0;
  const tables::ColorTables tables{s.clothesColors, s.skinColors, s.lineColors, s.eyeColors};
  const auto colours = Human::ColoursFromTables(tables, Cell(s.charaRows, c, 7), Cell(s.charaRows, c, 8),
                                                Cell(s.charaRows, c, 9), Cell(s.charaRows, c, 10));
  const bool known = c >= 0;
  const std::string name = known && size_t(c) < s.charaNames.size() ? s.charaNames[size_t(c)] : std::string();
  std::vector<uint8_t> learned =
      known && size_t(c) < s.charaBytes[0].size() ? s.charaBytes[0][size_t(c)] : std::vector<uint8_t>{};
  FaceGraphic* faces[8] = {};
  for (size_t i = 0; i < 8; ++i) faces[i] = s.faceGraphics[i];
  auto dc = [&](size_t i) { return faces[i] ? faces[i]->holderDC : gdi::HDC(nullptr); };
  auto info = [&](size_t i) { return faces[i] ? faces[i]->holderInfo : gdi::BITMAP{}; };
  const auto& ft = s.faceTurned;
  const auto& lt = s.followerFaceTurned;
  auto stat = [&](size_t a) { return int16_t(value[a]); };
  const double x = s.objectPositionsX[0], y = s.objectPositionsY[0];
  Human* fighter =
      new Human(s.backDC, dc(0), s.faceMaskDC, dc(4), s.followerFaceMaskDC, s.charaActionDC, s.charaActionMaskDC,
                info(0), info(4), s.pictureInfo[0], dc(1), ft[0].maskDC, info(1), dc(2), ft[1].maskDC, info(2), dc(3),
                ft[2].maskDC, info(3), dc(5), lt[0].maskDC, info(5), dc(6), lt[1].maskDC, info(6), dc(7),
                lt[2].maskDC, info(7), name, nullptr, 0, 0, int16_t(Cell(s.charaRows, c, 4)),
                int32_t(Cell(s.charaRows, c, 0)), 1, c, personFlag, int32_t(Cell(s.charaRows, c, 6)), x, y, 0,
                s.defaultTopographyZ, 1, stat(0), stat(1), stat(2), stat(3), stat(4), stat(5), stat(6), stat(7),
                stat(8), stat(8), stat(9), stat(9), std::move(learned), colours[0], colours[1], colours[2],
                colours[3], 0);
  return fighter;
}

COMAction* NewStoryPlanner(CScreenStage& s, Human* fighter, int32_t c) {
  const int64_t styleNo = Cell(s.charaRows, c, 4);
  std::vector<int16_t> style;
  if (styleNo >= 0 && size_t(styleNo) < s.comStyleRows.size()) style = s.comStyleRows[size_t(styleNo)];
  Speech* lines = s.speeches.size() > 1 ? s.speeches[1] : nullptr;
  return new COMAction(fighter, s.stage, s.StageFont(), lines, std::move(style));
}

void BuildNewParty(CScreenStage& s) {
  for (int32_t i = 0; i < 4; ++i) {
    s.parties.push_back(new Party);
    s.figureStates.push_back(0);
    s.sceneTimers.push_back(0);
    s.figureOffsets.push_back(i * 80);
  }
  for (Party* record : s.parties) {
    record->money = 200;
    record->tokens = 0;
    record->storedMoney = 0;
  }
  for (size_t j = 0; j < kDefaultRows.size(); ++j) {
    const int32_t c = j < s.presetChoices.size() ? s.presetChoices[j] : kDefaultRows[j];
    Human* fighter = NewStoryFighter(s, c, kDefaultRows[j], 0);
    // A new story's fighters start without the moves numbered 144 and up, whatever their row says.
    Status& st = *fighter->status;
    for (size_t m = kFirstLockedMove; m < st.learnedMoves.size(); ++m) {
      st.learnedMoves[m] = 0;
      if (m < st.masteredMoves.size()) st.masteredMoves[m] = 0;
    }
    s.party.push_back(fighter);
    s.partyComActions.push_back(NewStoryPlanner(s, fighter, c));
  }
  s.specialItems.assign(18, 0);
}

}  // namespace setup
