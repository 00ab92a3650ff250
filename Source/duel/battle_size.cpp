// The battle's size: the number of places, how many of them the players take, and into how many
// teams they are spread; and the places panel those pages share with the team and survival pages.
#include <algorithm>

#include "duel/hint_balloons.h"
#include "duel/save_rosters.h"
#include "duel/setup_pages.h"
#include "duel/setup_texts.h"
#include "game/screen_stage.h"
#include "text/string_chara.h"

namespace duel {

namespace {

// The most places a battle can have; the fighter-count page both caps the count here and jumps to
// it on a rightward press.
constexpr int32_t kMostPlaces = 8;

// A nonzero duelMode allows a single place; otherwise a battle needs at least two.
int32_t LowestPlaces(const CScreenStage& s) { return s.duelMode ? 1 : 2; }

// The places spread over the teams as evenly as they go, the first teams taking the remainder.
void SpreadEvenly(CScreenStage& s) {
  // Each team starts with one place, and the places beyond that are handed out round-robin from
  // the first team. For example, 3 teams and 8 places give sizes 3, 3, 2. With fewer places than
  // teams every team still keeps 1, though the team page never adds more teams than places.
  const int32_t n = int32_t(s.teamSizes.size());
  if (n == 0) return;
  std::fill(s.teamSizes.begin(), s.teamSizes.end(), 1);
  for (int32_t placed = n, k = 0; placed < s.duelFighterCount; ++placed) {
    s.teamSizes[size_t(k)] += 1;
    if (++k == n) k = 0;
  }
}

// Puts the survival settings, the scores, the rounds played, the fight clock and the total time
// back to zero.
void ClearSurvival(CScreenStage& s) {
  s.survivalRounds = 0;
  s.survivalFamily = 0;
  s.duelScores.clear();
  s.survivalRoundsPlayed = 0;
  s.fightClockFrames = s.fightClockSeconds = 0;
  s.fightClockMinutes = 0;
  s.totalTimeFrames = s.totalTimeSeconds = 0;
  s.totalTimeMinutes = 0;
}

}  // namespace

void FighterCountPage(CScreenStage& s, const MenuControls& in) {
  const int32_t low = LowestPlaces(s);
  // A vertical press moves the count by in.y. A result outside low..kMostPlaces is stepped back by
  // one with no sound, so the count stays where it was at either end.
  s.duelFighterCount += in.y;
  if (s.duelFighterCount < low)
    ++s.duelFighterCount;
  else if (s.duelFighterCount > kMostPlaces)
    --s.duelFighterCount;
  else if (in.y != 0)
    PlayMenuSound();
  // A sideways press jumps straight to the bound: right gives kMostPlaces, left gives the lowest
  // count.
  if (in.x != 0) {
    s.duelFighterCount = in.x > 0 ? kMostPlaces : low;
    PlayMenuSound();
  }
  if (in.b) {
    // Going back leads to a different page depending on duelMode. A nonzero duelMode returns to
    // step 0 and also clears the survival state; otherwise it returns to step 1 with the chosen
    // save characters cleared.
    if (s.duelMode == 0) {
      s.modeStep = 1;
      s.cursorY = 3;
      ClearSaveCharacters(s);
    } else {
      s.modeStep = 0;
      s.firstFrame = 1;
      s.cursorY = 1;
      ClearSurvival(s);
    }
    ClearHints(s);
  } else if (in.a || in.start) {
    ClearHints(s);
    s.modeStep = 7;
    PushHint(s, texts::Stored("选择玩家人物总数", 42));
    PlayMenuSound();
  }
}

void PlayerCountPage(CScreenStage& s, const MenuControls& in) {
  s.playerCount += in.y;
  // The player count runs from 0 to the fighter count and uses the same step-back rule at the
  // ends.
  if (s.playerCount < 0)
    ++s.playerCount;
  else if (s.playerCount > s.duelFighterCount)
    --s.playerCount;
  else if (in.y != 0)
    PlayMenuSound();
  if (in.x != 0) {
    s.playerCount = in.x > 0 ? s.duelFighterCount : 0;
    PlayMenuSound();
  }
  if (in.b) {
    s.modeStep = 6;
    ClearHints(s);
  } else if (in.a || in.start) {
    s.modeStep = 8;
    // A count still coming down from a larger battle is taken as every place.
    s.playerCount = std::clamp(s.playerCount, 0, std::max(s.duelFighterCount, 0));
    // The battle starts with one team per place, each team of size 1. The first playerCount places
    // get players 1, 2, … and the rest get 0, which means computer. For example, 4 places and 2
    // players give {1, 2, 0, 0}.
    s.teamSizes.assign(size_t(std::max(s.duelFighterCount, 0)), 1);
    s.placePlayers.assign(size_t(std::max(s.duelFighterCount, 0)), 0);
    for (int32_t i = 0; i < s.playerCount; ++i) s.placePlayers[size_t(i)] = int16_t(i + 1);
    ClearHints(s);
    PushHint(s, texts::Stored("选择队伍总数", 32));
    PlayMenuSound();
  }
}

void TeamCountPage(CScreenStage& s, const MenuControls& in) {
  const size_t lowest = s.duelMode ? 1 : 2;
  // A team is added only while there are fewer teams than places, and removed only while there are
  // more than the lowest count.
  if (in.y > 0 && int32_t(s.teamSizes.size()) < s.duelFighterCount) s.teamSizes.push_back(1);
  if (in.y < 0 && s.teamSizes.size() > lowest) s.teamSizes.pop_back();
  if (in.y != 0) PlayMenuSound();
  // The sizes are re-spread every frame, so they always stay even for the current team count.
  SpreadEvenly(s);
  if (in.b) {
    s.modeStep = 7;
    // Both lists are rebuilt when the player count is confirmed again.
    s.teamSizes.clear();
    s.placePlayers.clear();
    ClearHints(s);
  } else if (in.a || in.start) {
    s.modeStep = 9;
    s.cursorX = 0;
    ClearHints(s);
    PushHint(s, texts::Stored("选择每个队伍人数", 36));
    PlayMenuSound();
  }
}

void DrawPlacesPanel(CScreenStage& s) {
  if (s.stringCharas.empty() || !s.stringCharas[0]) return;
  StringChara& white = *s.stringCharas[0];
  gdi::HDC dc = s.backDC;
  white.DrawString(dc, texts::Stored("人数　　玩家数　ＣＯＭ", 32), 192, 144);
  white.DrawNumber(dc, s.duelFighterCount, 224, 176);
  white.DrawNumber(dc, s.playerCount, 320, 176);
  // The computer count is derived as places minus players.
  white.DrawNumber(dc, s.duelFighterCount - s.playerCount, 432, 176);
  white.DrawString(dc, texts::Stored("队伍　　队伍人数", 26), 192, 208);
  white.DrawString(dc, texts::Stored("玩家位置", 20), 208, 272);
  const int32_t step = s.modeStep;
  // Team numbers appear only on the pages that come after the teams are built.
  if (step == 8 || step == 9 || step == 15 || step == 16) {
    white.DrawNumber(dc, int32_t(s.teamSizes.size()), 224, 240);
    for (size_t k = 0; k < s.teamSizes.size(); ++k) white.DrawNumber(dc, s.teamSizes[k], 304 + 32 * int32_t(k), 240);
  }
  for (size_t i = 0; i < s.placePlayers.size(); ++i)
    white.DrawString(dc, texts::PlaceLabel(s.placePlayers[i]), 160 + 48 * int32_t(i), 304);
  if (s.duelMode) {
    white.DrawString(dc, texts::Stored("比赛回合", 16), 192, 336);
    white.DrawNumber(dc, s.survivalRounds, 320, 368);
  }
  // modeFrame cycles through 0–31, so the cursor shows on half of each cycle and blinks.
  if (s.modeFrame < 16) return;
  switch (step) {
    case 6: white.DrawString(dc, texts::Cursor(), 192, 176); break;
    case 7: white.DrawString(dc, texts::Cursor(), 288, 176); break;
    case 8: white.DrawString(dc, texts::Cursor(), 192, 240); break;
    case 15: white.DrawString(dc, texts::Cursor(), 288, 368); break;
    // On these pages a down arrow points at the cursorX entry: a team size (numbers start at 304,
    // 32 apart) or a place label (starting at 160, 48 apart).
    case 9: white.DrawString(dc, texts::DownCursor(), 288 + 32 * s.cursorX, 224); break;
    case 16: white.DrawString(dc, texts::DownCursor(), 160 + 48 * s.cursorX, 288); break;
    default: break;
  }
}

}  // namespace duel
