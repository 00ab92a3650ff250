// Entering and leaving the free-battle set-up.
#include <algorithm>

#include "chara/status.h"
#include "duel/hint_balloons.h"
#include "duel/save_rosters.h"
#include "duel/setup_pages.h"
#include "game/game_globals.h"
#include "game/screen_stage.h"
#include "shell/sound.h"

namespace duel {

namespace {
// One element per save slot: EnterSetup sizes each vector of the save summary and `saveCharaOn` to
// this count.
constexpr int kSetupSlots = 8;

// True when each switch number in `switches` occurs somewhere in `raised`, and always true for an
// empty list. Example: {3, 5} against raised {9, 5, 3} is true, while {3, 7} is false.
bool AllRaised(const std::vector<int16_t>& switches, const std::vector<int32_t>& raised) {
  return std::all_of(switches.begin(), switches.end(), [&](int16_t number) {
    return std::find(raised.begin(), raised.end(), int32_t(number)) != raised.end();
  });
}
}  // namespace

void BuildPools(CScreenStage& s) {
  s.charaPool.clear();
  s.charaPoolOn.clear();
  s.teamPool.clear();
  s.teamPoolOn.clear();
  for (size_t row = 0; row < s.duelCharaRows.size(); ++row) {
    // A row past the end of the unlock table has no conditions and is open.
    const bool open = row >= s.duelCharaUnlocks.size() || AllRaised(s.duelCharaUnlocks[row], s.totalSwitchList);
    if (!open) continue;
    s.charaPool.push_back(int32_t(row));
    s.charaPoolOn.push_back(true);
  }
  // Rows of the second table enter with no switch check, and their numbers start from 0 again.
  for (size_t row = 0; row < s.duelChara2Rows.size(); ++row) {
    s.charaPool.push_back(int32_t(row));
    s.charaPoolOn.push_back(true);
  }
  for (size_t row = 0; row < s.familyRows.size(); ++row) {
    if (!AllRaised(s.familyRows[row], s.totalSwitchList)) continue;
    s.teamPool.push_back(int32_t(row));
    s.teamPoolOn.push_back(false);
  }
}

void EnterSetup(CScreenStage& s) {
  s.saveSlot = 0;
  g_versus = 1;
  // Cleared before the resize so that no slot keeps a list from an earlier visit, because resize
  // alone keeps the elements already there.
  s.saveCharaOn.clear();
  BuildPools(s);
  SaveSlotSummary& sum = s.saveSlotSummary;
  sum.saveSlotNames.resize(kSetupSlots);
  sum.saveSlotTotals.resize(kSetupSlots);
  sum.saveSlotOrder.resize(kSetupSlots);
  s.saveCharaOn.resize(kSetupSlots);
  // Deleting a null pointer does nothing, so this also holds on the first entry, when no record
  // exists yet.
  delete s.previewStatus;
  s.previewStatus = new Status;
  ReadSaveSummary(s);
  ClearHints(s);
  ClearLastingHints(s);
  s.initNextFrame = 0;
}

void LeaveForTitle(CScreenStage& s) {
  s.mode = -1;
  s.saveSlot = 0;
  s.duelMode = 0;
  s.duelFighterCount = 0;
  s.playerCount = 0;
  s.survivalRounds = 0;
  s.charaPool.clear();
  s.charaPoolOn.clear();
  s.teamPool.clear();
  s.teamPoolOn.clear();
  s.saveCharaOn.clear();
  g_versus = 0;
  ClearHints(s);
  s.cursorY = 2;
  s.modeFrame = 0;
  s.saveSlotSummary = SaveSlotSummary{};
  delete s.previewStatus;
  s.previewStatus = nullptr;
  // The music is paused before it is deleted, and the pointer is reset so a later check sees no
  // music.
  if (s.bgm) {
    s.bgm->Pause();
    delete s.bgm;
    s.bgm = nullptr;
  }
}

}  // namespace duel
