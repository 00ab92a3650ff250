// The first two pages of the set-up: the kind of battle (multiplayer or survival) and, for a
// multiplayer battle, the option menu that leads to the rosters and on to the battle's size.
#include "duel/hint_balloons.h"
#include "duel/save_rosters.h"
#include "duel/setup_pages.h"
#include "duel/setup_texts.h"
#include "game/screen_stage.h"
#include "text/string_chara.h"

namespace duel {

namespace {

// Both counts must equal the length of the matching entry array in DrawMainMenu or DrawOptionMenu,
// because DrawEntries reads that many entries and StepCursor keeps the cursor below the count.
constexpr int kMainEntries = 2, kOptionEntries = 4;
// Rows are 32 pixels apart and the cursor sits 16 pixels left of the entry text; for example,
// option row 2 is drawn at y 176 + 64 = 240.
constexpr int32_t kEntryX = 272, kCursorX = 256, kMainTop = 208, kOptionTop = 176, kRow = 32;

void MainHint(CScreenStage& s) {
  if (s.cursorY == 1)
    PushHint(s, texts::Stored("生存模式", 26), texts::Stored("在大乱斗中生存下来", 30));
  else
    PushHint(s, texts::Stored("多人对战模式", 34));
}

void DrawEntries(CScreenStage& s, const char* const* entries, int count, int32_t top) {
  if (s.stringCharas.empty() || !s.stringCharas[0]) return;
  StringChara& white = *s.stringCharas[0];
  for (int i = 0; i < count; ++i) white.DrawString(s.backDC, texts::Stored(entries[i]), kEntryX, top + kRow * i);
  // The cursor is drawn only once modeFrame has reached 16.
  if (s.modeFrame >= 16) white.DrawString(s.backDC, texts::Cursor(), kCursorX, top + kRow * s.cursorY);
}

}  // namespace

void MainMenuPage(CScreenStage& s, const MenuControls& in) {
  // StepCursor answers true only for a push that stayed inside the list, so the hint changes only
  // when the cursor really moved. firstFrame also forces the hint on the first frame after
  // OptionMenuPage returns here.
  if (StepCursor(s.cursorY, in.y, in.heldY, s.repeatDelayY, kMainEntries)) s.firstFrame = 1;
  if (s.firstFrame) {
    MainHint(s);
    s.firstFrame = 0;
  }
  if (in.b) {
    LeaveForTitle(s);
  } else if (in.a) {
    if (s.cursorY == 0) {
      // Step 1 is the option menu; the pool and save pages return to it with modeStep 1.
      s.modeStep = 1;
      PushHint(s, texts::Stored("选择要设置的选项", 32));
    } else {
      // Survival skips the option menu and goes straight to step 6, the same step the option
      // menu's last row leads to, with one fighter, one player and one round preset.
      s.modeStep = 6;
      PushHint(s, texts::Stored("选择要设置的选项", 38));
      s.duelFighterCount = 1;
      s.playerCount = 1;
      s.survivalRounds = 1;
    }
    // duelMode keeps the chosen row (0 multiplayer, 1 survival), and PlaceOwnerPage branches on
    // it; the cursor is reset so the next page starts on its first row.
    s.duelMode = uint8_t(s.cursorY);
    s.cursorY = 0;
    PlayMenuSound();
  }
}

void OptionMenuPage(CScreenStage& s, const MenuControls& in) {
  StepCursor(s.cursorY, in.y, in.heldY, s.repeatDelayY, kOptionEntries);
  // Going back to step 0 with firstFrame set makes MainMenuPage push its hint again on the next
  // frame.
  if (in.b) {
    ClearHints(s);
    s.cursorY = 0;
    s.modeStep = 0;
    s.firstFrame = 1;
  } else if (in.a) {
    ClearHints(s);
    switch (s.cursorY) {
      case 0:
        s.modeStep = 2;
        PushLastingHint(s, texts::Stored("Ａ键设置人物", 20), texts::Stored("选择键设置全部人物", 26));
        break;
      case 1:
        s.modeStep = 3;
        PushLastingHint(s, texts::Stored("Ａ键设置队伍", 20), texts::Stored("选择键设置全部队伍", 26));
        break;
      case 2:
        s.modeStep = 4;
        // The slot page always opens on slot 0.
        s.saveSlot = 0;
        PushHint(s, texts::Stored("选择要使用的存档人物", 50));
        break;
      default:
        s.modeStep = 6;
        // Before the size page, the characters switched on in each save slot are read into the
        // roster tables.
        ReadChosenSaveCharacters(s);
        PushHint(s, texts::Stored("选择游戏人物总数", 38));
        break;
    }
    // Every row of this menu sets two fighters and one player, whereas survival sets one of each.
    s.duelFighterCount = 2;
    s.playerCount = 1;
    s.cursorY = 0;
    PlayMenuSound();
  }
}

void DrawMainMenu(CScreenStage& s) {
  static const char* const entries[] = {"多人模式", "生存模式"};
  DrawEntries(s, entries, kMainEntries, kMainTop);
}

void DrawOptionMenu(CScreenStage& s) {
  static const char* const entries[] = {"人物设置", "队伍设置", "存档设置", "开始"};
  DrawEntries(s, entries, kOptionEntries, kOptionTop);
}

}  // namespace duel
