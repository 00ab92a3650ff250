// A new story with one player and a computer partner, headless and in process: the partner's planner
// gives up the fight and runs it off the screen, then the party is beaten. The partner stays in its
// slot out of play meanwhile, and when the party wakes on the first section both stand there again.
#include <gtest/gtest.h>

#include <algorithm>

#include "chara/chara.h"
#include "chara/status.h"
#include "com/com_action.h"
#include "game/screen_stage.h"
#include "shell/game_random.h"
#include "shell/winmain.h"
#include "story/party_slots.h"
#include "support/headless_run.h"
#include "support/story_start.h"
#include "support/temp_dir.h"

namespace partner_return_run_test {

Chara* SlotFighter(const CScreenStage& s, int16_t side) {
  for (Chara* c : s.charas)
    if (c->status->kind == 1 && c->status->side == side) return c;
  return nullptr;
}

TEST(PartnerReturnRun, APartnerThatRanOffIsBackBesideThePlayerAfterADefeat) {
  testing_support::TempDir dir;
  testing_support::CopyBuiltData(dir.path());
  testing_support::InProcessRun run;
  run.script = testing_support::NewStoryKeys();
  run.frames = int64_t(testing_support::kStoryStartFrame) + 600;
  run.prepare = [](plat::HeadlessBackend&) { g_seedOverride = 20261214; };
  uint64_t start = 0, ranOff = 0, defeat = 0, woke = 0;
  Chara* partner = nullptr;
  bool outWhileAway = false, slotKept = false;
  struct Woken {
    bool player = false, partner = false, partnerInPlay = false, fullStamina = false, plannerRuns = false;
  } seen;
  run.afterFrame = [&](uint64_t n) {
    CScreenStage& s = *g_pScreen;
    if (!start && s.mode == 0) start = n;
    if (!start || woke) return;
    if (!ranOff && s.mode == 0 && n >= start + 20) {
      partner = SlotFighter(s, 2);
      if (!partner) return;
      // Hurt, and off the screen: its planner flags it as it does when it has run off.
      partner->status->stamina = 1;
      partner->status->removed = 1;
      ranOff = n;
      return;
    }
    if (!ranOff) return;
    if (!defeat && n == ranOff + 2) {
      outWhileAway = partner->status->outOfPlay == 1;
      slotKept = SlotFighter(s, 2) == partner;
    }
    if (!defeat && n > ranOff + 2) {
      for (Chara* c : s.charas)
        if (c->status->playerNo >= 1) c->status->outOfPlay = 1;
      if (s.partyDefeated) defeat = n;
      return;
    }
    if (defeat && s.mode == 0 && s.stageNumber == 0 && s.areaNumber == 0 && !s.partyDefeated) {
      woke = n;
      seen.player = SlotFighter(s, 1) != nullptr;
      seen.partner = SlotFighter(s, 2) == partner;
      seen.partnerInPlay = !partner->status->outOfPlay;
      seen.fullStamina = partner->status->stamina == partner->status->staminaMax;
      const COMAction* planner = story::PlannerOf(s, *partner);
      seen.plannerRuns = planner && std::count(s.comActions.begin(), s.comActions.end(), planner) == 1;
    }
  };
  const int result = testing_support::RunInProcess(dir.path(), run);
  g_seedOverride.reset();
  ASSERT_EQ(result, 0);
  ASSERT_NE(ranOff, 0u) << "no partner on the stage";
  EXPECT_TRUE(outWhileAway);
  EXPECT_TRUE(slotKept) << "the partner left its slot";
  ASSERT_NE(defeat, 0u) << "the party was never beaten";
  ASSERT_NE(woke, 0u) << "the party never woke on the first section";
  EXPECT_TRUE(seen.player);
  EXPECT_TRUE(seen.partner) << "the partner was not put back";
  EXPECT_TRUE(seen.partnerInPlay);
  EXPECT_TRUE(seen.fullStamina);
  EXPECT_TRUE(seen.plannerRuns);
}

}  // namespace partner_return_run_test
