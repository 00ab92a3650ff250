// The test autopilot on its way as a player would go, headless and in process, in a new story whose
// first goal is the home, west of the bamboo grove and east of the starting section. Sent into the grove
// from its east road and walked up with the arrow keys into the rows of the raised platform (columns
// 18-25, rows 6-9) that stands between it and the west road, it is stopped by the platform's side: it
// has to change row or jump to get past and leave the grove by the west road. On the starting section, an
// enemy left lying beaten (who goes only when its family's talk lets it) stops no walk home either.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "chara/chara.h"
#include "chara/human.h"
#include "chara/status.h"
#include "game/screen_stage.h"
#include "platform/events.h"
#include "platform/window.h"
#include "play/spawn_fighter.h"
#include "shell/game_random.h"
#include "shell/winmain.h"
#include "stage/stage.h"
#include "support/headless_run.h"
#include "support/player_one.h"
#include "support/story_autopilot.h"
#include "support/story_start.h"
#include "support/temp_dir.h"

namespace story_autopilot_run_test {

// A seed whose first family is not in the grove: the party meets no fight there.
constexpr uint32_t kSeed = 5;
constexpr int32_t kGroveStage = 1, kGroveArea = 1, kEastRoadStands = 1;
// The section beyond the grove's west road.
constexpr int32_t kWestStage = 1, kWestArea = 0;
constexpr int32_t kPlatformLastColumn = 25, kPlatformFirstRow = 6, kPlatformLastRow = 9;
constexpr int kUpKey = 200, kReturnKey = 28;
// Frames the autopilot has to leave a section; walking across the longest takes about 700.
constexpr uint64_t kFramesToLeave = 1500;

// A new story with the seed, long enough to reach stage play and then leave a section.
testing_support::InProcessRun NewStoryRun() {
  testing_support::InProcessRun run;
  run.script = testing_support::NewStoryKeys();
  run.frames = int64_t(testing_support::kStoryStartFrame) + 2000 + int64_t(kFramesToLeave);
  run.prepare = [](plat::HeadlessBackend&) { g_seedOverride = kSeed; };
  return run;
}

void EndRun(std::unique_ptr<testing_support::StoryAutopilot>& pilot) {
  g_seedOverride.reset();
  pilot.reset();
}

TEST(StoryAutopilotRun, GoesRoundTheRaisedPlatformToTheRoadBeyondIt) {
  testing_support::TempDir dir;
  testing_support::CopyBuiltData(dir.path());
  std::unique_ptr<testing_support::StoryAutopilot> pilot;
  bool sent = false, upHeld = false, returnHeld = false, raised = false, againstPlatform = false, westward = false;
  uint64_t handedOver = 0;
  testing_support::InProcessRun run = NewStoryRun();
  run.afterFrame = [&](uint64_t n) {
    CScreenStage& s = *g_pScreen;
    if (!sent) {
      if (s.mode != 0 || !s.stage) return;
      testing_support::SendPartyToSection(s, kGroveStage, kGroveArea, kEastRoadStands);
      sent = true;
      return;
    }
    const bool inGrove = s.mode == 0 && s.stageNumber == kGroveStage && s.areaNumber == kGroveArea;
    const Chara* me = testing_support::PlayerOne(s);
    if (!handedOver) {
      // A held control shortens the loading screen; then Up until player 1 stands in the platform's rows.
      const bool hold = s.mode == 1 && s.stageEntryStep == 1 && n % 2 == 0;
      if (hold != returnHeld) plat::events::Key(kReturnKey, hold);
      returnHeld = hold;
      if (!inGrove || !me) return;
      const bool up = me->status->areaYA >= kPlatformLastRow;
      if (up != upHeld) plat::events::Key(kUpKey, up);
      upHeld = up;
      if (up) return;
      const Status& at = *me->status;
      raised = s.stage->GetHeight(kPlatformLastColumn, at.areaYA, at) > s.stage->GetHeight(at.areaXMA, at.areaYA, at);
      pilot = std::make_unique<testing_support::StoryAutopilot>(s);
      handedOver = n;
    }
    if (s.mode == 0 && !inGrove) {
      westward = s.stageNumber == kWestStage && s.areaNumber == kWestArea;
      return win::PostQuitMessage(0);
    }
    if (inGrove && me)
      againstPlatform = againstPlatform || (me->status->areaXLA == kPlatformLastColumn + 1 &&
                                            me->status->areaYA >= kPlatformFirstRow && me->status->areaYA <= kPlatformLastRow);
    if (n - handedOver > kFramesToLeave) return win::PostQuitMessage(0);
    pilot->AfterFrame(s);
  };
  const int result = testing_support::RunInProcess(dir.path(), run);
  EndRun(pilot);
  ASSERT_EQ(result, 0);
  ASSERT_TRUE(handedOver) << "player 1 never stood in the platform's rows in the grove";
  EXPECT_TRUE(raised) << "the platform stands above the ground player 1 stands on";
  EXPECT_TRUE(againstPlatform) << "the walk to the west road never met the platform's side";
  EXPECT_TRUE(westward) << "the autopilot did not leave the grove by the west road within " << kFramesToLeave
                        << " frames";
}

TEST(StoryAutopilotRun, WalksOnPastAnEnemyLeftLyingBeaten) {
  testing_support::TempDir dir;
  testing_support::CopyBuiltData(dir.path());
  std::unique_ptr<testing_support::StoryAutopilot> pilot;
  int32_t startStage = -1, startArea = -1;
  uint64_t start = 0, left = 0;
  testing_support::InProcessRun run = NewStoryRun();
  run.afterFrame = [&](uint64_t n) {
    CScreenStage& s = *g_pScreen;
    if (!pilot) {
      if (s.mode != 0 || !s.stage) return;
      // A minor enemy of the first family, beaten: it lies waiting for the family's talk.
      Human* beaten = play::SpawnFighter(s, {true, 0, 0, 0}, play::Placement::FollowerArea);
      beaten->status->stamina = beaten->status->spirit = 0;
      beaten->SetHitType(26);
      startStage = s.stageNumber;
      startArea = s.areaNumber;
      pilot = std::make_unique<testing_support::StoryAutopilot>(s);
      start = n;
    }
    if (s.mode == 0 && (s.stageNumber != startStage || s.areaNumber != startArea)) {
      left = n;
      return win::PostQuitMessage(0);
    }
    if (n - start > kFramesToLeave) return win::PostQuitMessage(0);
    pilot->AfterFrame(s);
  };
  const int result = testing_support::RunInProcess(dir.path(), run);
  EndRun(pilot);
  ASSERT_EQ(result, 0);
  ASSERT_TRUE(start) << "stage play never began";
  EXPECT_TRUE(left) << "the autopilot stayed by the beaten enemy for " << kFramesToLeave << " frames";
}

}  // namespace story_autopilot_run_test
