// A new story from the title, headless and in process, with the first family on the first section and
// the player slots handed to the game's own computer planners: the player's fighter fights with no key
// pressed, driven by the planner its party keeps for it.
#include <gtest/gtest.h>

#include "chara/chara.h"
#include "chara/status.h"
#include "com/com_action.h"
#include "game/screen_stage.h"
#include "shell/game_random.h"
#include "shell/winmain.h"
#include "story/party_slots.h"
#include "support/headless_run.h"
#include "support/planner_players.h"
#include "support/story_start.h"
#include "support/temp_dir.h"

TEST(ComputerPlayersRun, ThePlayersFighterFightsWithNoKeyDrivenByItsOwnPartyPlanner) {
  testing_support::TempDir dir;
  testing_support::CopyBuiltData(dir.path());
  testing_support::InProcessRun run;
  run.script = testing_support::NewStoryKeys();
  run.frames = int64_t(testing_support::kStoryStartFrame) + 900;
  run.prepare = [](plat::HeadlessBackend&) { g_seedOverride = 200; };
  uint64_t start = 0, firstHit = 0;
  int mostDriven = 0, fewestDriven = 99;
  bool ownPlanner = true;
  Chara* player = nullptr;
  double startX = 0, farthest = 0;
  run.afterFrame = [&](uint64_t n) {
    CScreenStage& s = *g_pScreen;
    if (!start && s.mode == 0) {
      start = n;
      testing_support::BringFirstFamilyToSection(s);
      testing_support::CloseSectionExits(s);
    }
    if (!start || s.mode != 0) return;
    // Twice in a frame: the second call changes nothing.
    testing_support::HandPlayersToPlanners(s);
    testing_support::HandPlayersToPlanners(s);
    const int driven = testing_support::PlayersDrivenByPlanners(s);
    mostDriven = std::max(mostDriven, driven);
    fewestDriven = std::min(fewestDriven, driven);
    for (Chara* c : s.charas) {
      if (c->status->playerNo != 1) continue;
      if (!player) {
        player = c;
        startX = c->status->x;
      }
      farthest = std::max(farthest, std::abs(c->status->x - startX));
      const COMAction* planner = story::PlannerOf(s, *c);
      int running = 0;
      for (const COMAction* p : s.comActions) running += p == planner;
      ownPlanner = ownPlanner && planner && running == 1;
    }
    if (!firstHit)
      for (Chara* c : s.charas)
        if (c->status->side < 0 && player && c->status->lastAttacker == player->status) firstHit = n;
  };
  const int result = testing_support::RunInProcess(dir.path(), run);
  g_seedOverride.reset();
  ASSERT_EQ(result, 0);
  ASSERT_NE(start, 0u) << "the story never started";
  ASSERT_NE(player, nullptr);
  // One player: exactly one planner drives a player fighter, and it is the one the party keeps for it.
  EXPECT_EQ(mostDriven, 1);
  EXPECT_EQ(fewestDriven, 1);
  EXPECT_TRUE(ownPlanner);
  EXPECT_GT(farthest, 32.0) << "the player's fighter never walked";
  EXPECT_NE(firstHit, 0u) << "the player's fighter never hit an enemy";
}
