// The end of the shipped story as a player meets it, headless and in process: the kept save, taken by
// playing the story up to its last family (tests/makers/last_family_save.cpp made it; scripts/story-save
// makes it again), is loaded from the title; the autopilot seeks the family out, the computer planners
// fight it, the row that ends the story acts, the party walks into the home and the ending shows its
// first page.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/screen_stage.h"
#include "platform/window.h"
#include "shell/game_random.h"
#include "shell/winmain.h"
#include "support/build_paths.h"
#include "support/headless_run.h"
#include "support/kept_saves.h"
#include "support/story_autopilot.h"
#include "support/temp_dir.h"
#include "town/town.h"

namespace story_end_run_test {

// A fixed seed: the run goes the same way every time.
constexpr uint32_t kSeed = 20261214;

TEST(StoryEndRun, FromTheSaveBeforeTheLastFamilyToTheEndingsFirstPage) {
  testing_support::TempDir dir;
  testing_support::CopyBuiltData(dir.path());
  testing_support::InstallSave(dir.path(), testing_support::FixtureBytes("last_family_save.txt"));

  std::unique_ptr<testing_support::StoryAutopilot> pilot;
  int32_t lastRow = -1;
  bool familyAtStart = false, endingRowActed = false, walkedHome = false, firstPage = false;
  testing_support::InProcessRun run;
  run.script = testing_support::FixtureBytes("last_family.keys");
  run.frames = 30000;
  run.prepare = [](plat::HeadlessBackend&) { g_seedOverride = kSeed; };
  run.afterFrame = [&](uint64_t) {
    CScreenStage& s = *g_pScreen;
    if (!pilot && s.mode == 0 && s.stage) {
      pilot = std::make_unique<testing_support::StoryAutopilot>(s);
      lastRow = testing_support::LastFamilyRow(s);
      familyAtStart = testing_support::LastFamilyOut(s, lastRow) && !s.endingTrigger2;
    }
    if (!pilot) return;
    endingRowActed = endingRowActed || s.endingTrigger2;
    if (s.mode == -6 && !walkedHome) walkedHome = s.facility == town::kHome;
    // The first page: its balloon stands while the strip shows the first line.
    if (s.mode == -6 && s.modeStep == 0 && s.eventIndex == 0 && s.introSpoken && !s.balloons.empty()) {
      firstPage = true;
      win::PostQuitMessage(0);
      return;
    }
    pilot->AfterFrame(s);
  };
  const int result = testing_support::RunInProcess(dir.path(), run);
  g_seedOverride.reset();
  pilot.reset();
  ASSERT_EQ(result, 0);
  ASSERT_GE(lastRow, 0) << "the story has an ending row after a family";
  EXPECT_TRUE(familyAtStart) << "the save stands before the last family";
  EXPECT_TRUE(endingRowActed) << "the ending row never acted";
  EXPECT_TRUE(walkedHome) << "the ending never began at the home";
  EXPECT_TRUE(firstPage) << "the ending's first page never showed";
}

}  // namespace story_end_run_test
