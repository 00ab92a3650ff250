// The team sizes and the hub of the set-up's last pages: the hub opens the settings page, the item
// page, or, when the roster can fill the places, the fighter choice.
#include <algorithm>
#include <numeric>

#include "duel/hint_balloons.h"
#include "duel/roster_counts.h"
#include "duel/setup_pages.h"
#include "duel/setup_texts.h"
#include "game/game_globals.h"
#include "game/screen_music.h"
#include "game/screen_stage.h"
#include "text/string_chara.h"

namespace duel {

namespace {

constexpr int32_t kHubEntries = 3;

void OpenFighterChoice(CScreenStage& s) {
  const int32_t n = CountRoster(s).Size();
  // A survival round draws its opponents from the team pool, so survival needs a team there.
  const bool enough = s.duelSameChara ? n > 0 : n >= s.duelFighterCount;
  if (!enough || (s.duelMode && s.teamPool.empty())) {
    PushHint(s, texts::Stored("参加人数　不足", 30));
  } else {
    if (s.duelMode) {
      s.duelScores.assign(s.teamSizes.size(), 0);
      s.totalTimeFrames = s.totalTimeSeconds = 0;
      s.totalTimeMinutes = 0;
    }
    s.modeStep = 12;
    s.listPage = 0;
    s.currentPlayer = 0;
    s.randomRoulette = 0;
    s.cursorY = 0;
    g_weaponMaxNum = g_duelWeaponMaxNum;
    s.accelType = s.duelAccelType;
    s.influence = s.duelInfluence;
    s.speakSpeed = s.duelSpeakSpeed;
    FillPlaces(s, n);
    ChangeScreenMusic(s, "Menu");
    PushFighterChoiceHelp(s);
  }
  g_attackLevel = g_duelAttackLevel;
  g_defenceLevel = g_duelDefenceLevel;
  g_hardnessLevel = g_duelHardnessLevel;
}

}  // namespace

// Every place starts on its own roster entry while there are enough, the rest on the last one; no
// place starts with a weapon.
void FillPlaces(CScreenStage& s, int32_t rosterSize) {
  std::vector<int32_t>& weapons = s.arenaState.entrantSpecialMoves;
  s.placeFighters.clear();
  weapons.clear();
  for (int32_t i = 0; i < s.duelFighterCount; ++i) {
    s.placeFighters.push_back(std::min(i, rosterSize - 1));
    weapons.push_back(0);
  }
}

void PushFighterChoiceHelp(CScreenStage& s) {
  PushLastingHint(s, texts::Stored("←→切换人物　↑↓切换武器　Ａ＋Ｂ查看人物", 42),
                  texts::Stored("选择键随机选择人物　开始键直接开始", 46));
}

void TeamSizePage(CScreenStage& s, const MenuControls& in) {
  const int32_t teams = int32_t(s.teamSizes.size());
  s.cursorX += in.x;
  if (s.cursorX < 0)
    ++s.cursorX;
  else if (s.cursorX >= teams)
    --s.cursorX;
  else if (in.x != 0)
    PlayMenuSound();
  const bool onTeam = s.cursorX >= 0 && s.cursorX < teams;
  if (onTeam) {
    int32_t& size = s.teamSizes[size_t(s.cursorX)];
    size += in.y;
    if (size < 1)
      ++size;
    else if (in.y != 0)
      PlayMenuSound();
  }
  // The sum before a size that went past the places is taken back decides the buttons below.
  const int64_t sum = std::accumulate(s.teamSizes.begin(), s.teamSizes.end(), int64_t(0));
  if (onTeam && sum > s.duelFighterCount) --s.teamSizes[size_t(s.cursorX)];

  const bool pressed = in.a || in.b || in.start;
  if (sum != s.duelFighterCount) {
    if (pressed) {
      PushHint(s, texts::Stored("调配人数　过多", 36));
      PlayMenuSound();
    }
  } else if (in.b) {
    s.modeStep = 8;
    ClearHints(s);
  } else if (in.a || in.start) {
    s.modeStep = 16;
    s.cursorX = 0;
    PushHint(s, texts::Stored("选择人物位置", 34));
    PlayMenuSound();
  }
}

void HubPage(CScreenStage& s, const MenuControls& in) {
  StepCursor(s.cursorY, in.y, in.heldY, s.repeatDelayY, kHubEntries);
  if (in.b) {
    s.modeStep = s.duelMode ? 15 : 16;
    ClearHints(s);
    return;
  }
  if (!in.a && !in.start) return;
  s.cursorX = 0;
  ClearHints(s);
  switch (s.cursorY) {
    case 1:
    case 2:
      s.modeStep = s.cursorY == 1 ? 11 : 14;
      s.menuPage = 0;
      s.menuSlide = 0;
      PushHint(s, texts::Stored(s.cursorY == 1 ? "可进行游戏设定" : "可进行道具设定", 40));
      s.cursorY = 0;
      break;
    default: OpenFighterChoice(s); break;
  }
  PlayMenuSound();
}

void DrawHub(CScreenStage& s) {
  if (s.stringCharas.empty() || !s.stringCharas[0]) return;
  StringChara& white = *s.stringCharas[0];
  white.DrawString(s.backDC, texts::Stored("选择人物", 16), 272, 208);
  white.DrawString(s.backDC, texts::Stored("游戏设定", 18), 272, 240);
  white.DrawString(s.backDC, texts::Stored("道具", 6), 272, 272);
  if (s.modeFrame >= 16) white.DrawString(s.backDC, texts::Cursor(), 256, 208 + 32 * s.cursorY);
}

}  // namespace duel
