// The settings of the running story: twelve rows on three pages of four, each changed at once by Left
// and Right. The page follows the cursor one step a frame and the strip slides 16 pixels a frame.
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <string>

#include "game/game_globals.h"
#include "game/menus/menu_kit.h"
#include "game/screen_stage.h"
#include "menu/ingame_texts.h"
#include "menu/menu_pages.h"
#include "menu/screen_texts.h"

namespace {

constexpr int32_t kSettingRows = 12;
constexpr int32_t kRowsAPage = 4;

// Where a row stands on the strip, and how its value text and mark move with the value v:
// x = valueX + valueStep × (v − minimum) for the rows with a value per step; the two-state rows put
// "on" at onX.
struct SettingRow {
  int32_t minimum, maximum;
  bool twoState;
  int32_t labelX, labelY, optionX, y;
  int32_t valueX, valueStep, onX;
};

constexpr std::array<SettingRow, kSettingRows> kSettingLines = {{
    {0, 6, false, 256, 96, 0, 128, 0, 96, 0},
    {0, 4, false, 208, 176, 96, 208, 96, 96, 0},
    {0, 4, false, 240, 256, 96, 288, 96, 96, 0},
    {0, 2, false, 192, 336, 192, 368, 192, 96, 0},
    {4, 8, false, 848, 96, 800, 128, 800, 64, 0},
    {1, 4, false, 848, 176, 832, 208, 832, 64, 0},
    {0, 2, false, 848, 256, 832, 288, 832, 96, 0},
    {0, 1, true, 816, 336, 832, 368, 832, 0, 1024},
    {0, 4, false, 1440, 96, 1376, 128, 1376, 96, 0},
    {0, 4, false, 1440, 176, 1376, 208, 1376, 96, 0},
    {0, 4, false, 1456, 256, 1376, 288, 1376, 96, 0},
    {0, 1, true, 1456, 336, 1472, 368, 1472, 0, 1664},
}};

// The setting a row edits, read as a number.
int32_t Value(const CScreenStage& s, int32_t row) {
  switch (row) {
    case 0: return g_difficulty;
    case 1: return s.speakSpeed;
    case 2: return s.accelType;
    case 3: return s.influence;
    case 4: return g_weaponMaxNum;
    case 5: return s.minorEnemiesAtOnce;
    case 6: return s.minorEnemiesTotal;
    case 7: return g_learnTechniques;
    case 8: return g_attackLevel;
    case 9: return g_defenceLevel;
    case 10: return g_hardnessLevel;
    default: return g_enemyAttackJudge;
  }
}

void Store(CScreenStage& s, int32_t row, int32_t v) {
  switch (row) {
    case 0: g_difficulty = v; break;
    case 1: s.speakSpeed = v; break;
    case 2: s.accelType = v; break;
    case 3: s.influence = v; break;
    case 4: g_weaponMaxNum = v; break;
    case 5: s.minorEnemiesAtOnce = uint8_t(v); break;
    case 6: s.minorEnemiesTotal = v; break;
    case 8: g_attackLevel = v; break;
    case 9: g_defenceLevel = v; break;
    case 10: g_hardnessLevel = v; break;
    default: break;
  }
}

bool Inside(const SettingRow& r, int32_t v) { return v >= r.minimum && v <= r.maximum; }

// Left and Right on the row under the cursor. A value that outside data left beyond its range is
// brought to the nearer end by the first push.
void ChangeSetting(CScreenStage& s, int pushed) {
  if (pushed == 0 || s.cursorY < 0 || s.cursorY >= kSettingRows) return;
  const SettingRow& r = kSettingLines[size_t(s.cursorY)];
  if (r.twoState) {
    menukit::ToggleByX(s.cursorY == 7 ? g_learnTechniques : g_enemyAttackJudge, pushed);
    return;
  }
  int32_t v = Value(s, s.cursorY);
  if (!Inside(r, v)) {
    Store(s, s.cursorY, std::clamp(v, r.minimum, r.maximum));
    menukit::PlayEffect(menukit::kSelectSound);
    return;
  }
  if (menukit::ChangeValueByX(v, pushed, r.minimum, r.maximum)) Store(s, s.cursorY, v);
}

// The strip x of the value text (the mark stands 16 to its left), in 64 bits: a value that outside data
// left far beyond its range would overflow 32 bits, and its text stands off the picture anyway.
int64_t ValueX(const SettingRow& r, int32_t v) {
  if (r.twoState) return v == 0 ? r.valueX : r.onX;
  return int64_t(r.valueX) + int64_t(r.valueStep) * (int64_t(v) - r.minimum);
}

// A text at a strip position; one beyond the 32-bit range lies far outside the picture.
void DrawOnStrip(CScreenStage& s, StringChara* painter, const std::string& text, int64_t x, int32_t y) {
  if (x < INT32_MIN || x > INT32_MAX) return;
  menukit::DrawText(s, painter, text, int32_t(x), y);
}

// The value of the rows without value texts, "%d0": the font draws a digit and the 0 after it as the
// one cell of that digit.
std::string DigitText(int32_t v) {
  char text[16];
  std::snprintf(text, sizeof text, "%d0", v);
  return text;
}

void DrawRows(CScreenStage& s) {
  const ingame::ScreenTexts& t = ingame::ScreenWords();
  StringChara* white = menukit::Painter(s.stringCharas, 0);
  StringChara* grey = menukit::Painter(s.stringCharas, 1);
  const int64_t X = s.menuSlide;
  for (int32_t row = 0; row < kSettingRows; ++row) {
    const SettingRow& r = kSettingLines[size_t(row)];
    const int32_t v = Value(s, row);
    const std::vector<std::string>& texts = t.settingValues[size_t(row)];
    menukit::DrawText(s, white, t.settingLabels[size_t(row)], s.menuSlide + r.labelX, r.labelY);
    menukit::DrawText(s, grey, t.settingOptionLines[size_t(row)], s.menuSlide + r.optionX, r.y);
    if (r.twoState)
      DrawOnStrip(s, white, texts[v == 0 ? 0 : 1], X + ValueX(r, v), r.y);
    else if (texts.empty())
      DrawOnStrip(s, white, DigitText(v), X + ValueX(r, v), r.y);
    else if (Inside(r, v))
      DrawOnStrip(s, white, texts[size_t(v - r.minimum)], X + ValueX(r, v), r.y);
  }
  if (s.cursorY >= 0 && s.cursorY < kSettingRows && menukit::BlinkShown(s.modeFrame, false)) {
    const SettingRow& r = kSettingLines[size_t(s.cursorY)];
    DrawOnStrip(s, white, ingame::kPointer, X + ValueX(r, Value(s, s.cursorY)) - 16, r.y);
  }
}

}  // namespace

void CScreenStage::EstablishMenu() {
  using namespace menukit;
  const MenuControls in = FirstActiveControls(inputs, PlayerRecords(*this), kEveryField,
                                              kEveryField & ~(kMoveXHeld | kSelect));
  ingame::BindCurrentChara(*this);
  StepCursor(cursorY, in.moveYPushed, in.moveYHeld, repeatDelayY, kSettingRows);
  ChangeSetting(*this, in.moveXPushed);
  if (in.punchPushed || in.kickPushed || in.startPushed) {
    mode = 2;
    PrepareStageMusic(*this);
  }
  if (cursorY / kRowsAPage > menuPage) ++menuPage;
  else if (cursorY / kRowsAPage < menuPage) --menuPage;
  SlidePages(menuSlide, menuPage, 16);

  BeginMenuFrame(*this);
  DrawRows(*this);
  ShowPendingBalloon(*this);
  AdvanceBlink(modeFrame);
  EndMenuFrame(*this);
}
