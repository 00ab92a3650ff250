// The special equipment screen: the key items the party holds, in two columns of nine, each switched
// on (white) or off (grey) with Punch. On leaving, the enemy gauges follow the second key item.
#include <array>
#include <cstdint>

#include "game/menus/menu_kit.h"
#include "game/screen_stage.h"
#include "menu/ingame_texts.h"
#include "menu/screen_texts.h"

namespace {

// The eighteen key-item entries form two columns of nine, and cursorY runs over 0..17 across both.
constexpr int32_t kEntries = 18;
// A horizontal push moves cursorY by one column of nine entries. For example, entry 3 pushed right
// becomes 12, and 12 pushed left becomes 3.
constexpr int32_t kColumn = 9;
constexpr size_t kGaugeItem = 1;

// An index outside specialItems reads as state 0. State 0 is neither drawn nor switched, and it
// leaves the enemy gauges unchanged.
uint8_t Entry(const CScreenStage& s, int32_t r) {
  return r >= 0 && size_t(r) < s.specialItems.size() ? s.specialItems[size_t(r)] : 0;
}

}  // namespace

void CScreenStage::SpecialEquipMenu() {
  using namespace menukit;
  const MenuControls in = FirstActiveControls(inputs, PlayerRecords(*this), kEveryField,
                                              kEveryField & ~(kMoveXHeld | kSelect));
  // The gauges follow the state from before this frame's switching.
  if (in.kickPushed || in.startPushed) {
    mode = 2;
    const uint8_t gauges = Entry(*this, int32_t(kGaugeItem));
    // State 2 turns the gauges on and state 1 turns them off. A missing entry (0) leaves
    // showEnemyGauges as it was.
    if (gauges == 2) showEnemyGauges = 1;
    else if (gauges == 1) showEnemyGauges = 0;
    PrepareStageMusic(*this);
  }
  StepCursor(cursorY, in.moveYPushed, in.moveYHeld, repeatDelayY, kEntries);
  if (in.moveXPushed != 0) {
    cursorY += in.moveXPushed > 0 ? kColumn : -kColumn;
    BoundCursor(cursorY, in.moveXPushed, kEntries, kColumn);
  }
  if (in.punchPushed && cursorY >= 0 && size_t(cursorY) < specialItems.size()) {
    uint8_t& item = specialItems[size_t(cursorY)];
    // Only states 1 and 2 are switched. State 0 marks an item the party does not hold.
    if (item == 2 || item == 1) {
      item = item == 2 ? 1 : 2;
      PlayEffect(kSelectSound);
    }
  }
  SlidePages(menuSlide, menuPage, 64);

  BeginMenuFrame(*this);
  const ingame::ScreenTexts& t = ingame::ScreenWords();
  StringChara* white = Painter(stringCharas, 0);
  StringChara* grey = Painter(stringCharas, 1);
  DrawText(*this, white, t.equipTitle, 192, 96);
  // Label k belongs to entry kLabelled[k] and is drawn at that entry's row. For example, label 5
  // is drawn for entry 7 at y 352. No other entries get a text here.
  static constexpr std::array<int32_t, 7> kLabelled = {0, 1, 2, 3, 4, 7, 8};
  for (size_t k = 0; k < kLabelled.size(); ++k) {
    const uint8_t state = Entry(*this, kLabelled[k]);
    if (state == 0) continue;
    DrawText(*this, state == 2 ? white : grey, t.equipLabels[k], 160, 128 + 32 * kLabelled[k]);
  }
  if (BlinkShown(modeFrame, true)) {
    if (cursorY >= 0 && cursorY < kColumn) DrawText(*this, white, ingame::kPointer, 144, 128 + 32 * cursorY);
    else if (cursorY >= kColumn && cursorY < kEntries) DrawText(*this, white, ingame::kPointer, 336, 32 * cursorY - 160);
  }
  ShowPendingBalloon(*this);
  AdvanceBlink(modeFrame);
  EndMenuFrame(*this);
}
