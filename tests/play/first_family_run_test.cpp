// The first fight of a new story on the shipped data, played by the game's own computer planners: the
// default party of one player and one computer partner walks into the section where the story's first
// family stands and fights it with no key pressed. Over five seeds the party beats the family in at
// least four, each within a bounded number of frames.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "catalogue/family.h"
#include "chara/chara.h"
#include "chara/status.h"
#include "game/screen_stage.h"
#include "platform/events.h"
#include "shell/game_random.h"
#include "shell/winmain.h"
#include "support/headless_run.h"
#include "support/planner_players.h"
#include "support/story_autopilot.h"
#include "support/story_start.h"
#include "support/temp_dir.h"

namespace first_family_run_test {

// Frames of fighting allowed from the first frame on the family's section: its minor enemies, the
// members' talk, the members and their closing lines.
constexpr uint64_t kFightFrames = 12000;
constexpr int kReturnKey = 28;

enum class Outcome { won, lost, timedOut, neverMet };

struct Fight {
  Outcome outcome = Outcome::neverMet;
  uint64_t frames = 0;  // from the first frame on the family's section to the outcome
  int stage = -1, area = -1;
};

Fight PlayFirstFight(uint32_t seed) {
  testing_support::TempDir dir;
  testing_support::CopyBuiltData(dir.path());
  testing_support::InProcessRun run;
  run.script = testing_support::NewStoryKeys();
  run.frames = int64_t(testing_support::kStoryStartFrame) + 1000 + int64_t(kFightFrames);
  run.prepare = [seed](plat::HeadlessBackend&) { g_seedOverride = seed; };
  Fight fight;
  int32_t familyRow = -1;  // the scenario row that brought the family
  uint64_t sent = 0, met = 0;
  bool returnHeld = false;
  run.afterFrame = [&](uint64_t n) {
    CScreenStage& s = *g_pScreen;
    if (fight.outcome != Outcome::neverMet) return;
    if (!sent) {
      if (s.mode != 0 || s.families.empty()) return;
      const Family& family = *s.families.front();
      familyRow = family.processIndex;
      fight.stage = family.stageNo;
      fight.area = family.areaNo;
      testing_support::SendPartyToSection(s, family.stageNo, family.areaNo, 0);
      sent = n;
      return;
    }
    // A held control shortens the loading screen; it is let go when the load ends.
    const bool hold = s.mode == 1 && s.stageEntryStep == 1 && n % 2 == 0;
    if (hold != returnHeld) plat::events::Key(kReturnKey, hold);
    returnHeld = hold;
    if (!met) {
      if (s.mode != 0 || s.stageNumber != fight.stage || s.areaNumber != fight.area) return;
      met = n;
      // The party stays to fight.
      testing_support::CloseSectionExits(s);
    }
    testing_support::HandPlayersToPlanners(s);
    fight.frames = n - met;
    if (!testing_support::FamilyOfRowOut(s, familyRow)) {
      fight.outcome = Outcome::won;
    } else if (s.partyDefeated) {
      fight.outcome = Outcome::lost;
    } else if (fight.frames >= kFightFrames) {
      fight.outcome = Outcome::timedOut;
    }
    if (fight.outcome != Outcome::neverMet) win::PostQuitMessage(0);
  };
  const int result = testing_support::RunInProcess(dir.path(), run);
  g_seedOverride.reset();
  EXPECT_EQ(result, 0);
  if (met && fight.outcome == Outcome::neverMet) fight.outcome = Outcome::timedOut;
  return fight;
}

std::string Describe(const Fight& f) {
  static const char* const kNames[] = {"won", "lost", "timed out", "never met the family"};
  return std::string(kNames[int(f.outcome)]) + " on section " + std::to_string(f.stage) + "-" +
         std::to_string(f.area) + " after " + std::to_string(f.frames) + " frames";
}

TEST(FirstFamilyRun, TheComputerPlayedDefaultPartyBeatsTheFirstFamilyInFourOfFiveSeeds) {
  int wins = 0, others = 0;
  std::string log;
  for (uint32_t seed = 20261214; seed < 20261214 + 5 && wins < 4 && others < 2; ++seed) {
    const Fight f = PlayFirstFight(seed);
    ASSERT_NE(f.outcome, Outcome::neverMet) << "seed " << seed << ": the party never reached the family";
    (f.outcome == Outcome::won ? wins : others) += 1;
    log += "\n  seed " + std::to_string(seed) + ": " + Describe(f);
  }
  EXPECT_GE(wins, 4) << log;
  std::printf("first family:%s\n", log.c_str());
}

}  // namespace first_family_run_test
