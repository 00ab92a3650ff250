// The start of a new story on the built data, played with the kept key script: stage play begins with no
// learning time running and no second music prepared; the learning time starts when the party walks
// into a section, and the music ready there for the first family is its own.
#include <gtest/gtest.h>

#include <string>

#include "catalogue/family.h"
#include "chara/chara.h"
#include "chara/status.h"
#include "game/game_globals.h"
#include "game/screen_stage.h"
#include "platform/events.h"
#include "shell/sound.h"
#include "shell/winmain.h"
#include "support/headless_run.h"
#include "support/story_start.h"
#include "support/temp_dir.h"

namespace new_game_start_run_test {

constexpr int kReturnKey = 28;

std::string MusicOf(const Sound* music) { return music ? music->path : std::string("(none)"); }

TEST(NewGameStartRun, NoLearningTimeOrSecondMusicUntilASectionIsEnteredThenTheFamilysOwnMusic) {
  testing_support::TempDir dir;
  testing_support::CopyBuiltData(dir.path());
  testing_support::InProcessRun run;
  run.script = testing_support::NewStoryKeys();
  // The loading screen of another stage ends within its 420 frames; a held control shortens it.
  run.frames = int64_t(testing_support::kStoryStartFrame) + 600;

  int32_t learnAtStart = -1, learnInSection = -1;
  std::string secondMusicAtStart = "(not reached)", secondMusicInSection = "(not reached)", familysOwn;
  int32_t familyStage = -1, familyArea = -1;
  bool sent = false, met = false, returnHeld = false;
  run.afterFrame = [&](uint64_t n) {
    CScreenStage& s = *g_pScreen;
    if (met || n <= testing_support::kStoryStartFrame) return;
    if (!sent) {
      ASSERT_EQ(s.mode, 0);
      ASSERT_FALSE(s.families.empty());
      learnAtStart = g_learnWindow;
      secondMusicAtStart = MusicOf(s.bgm2);
      // The party walks into the section of the story's first family, as through an exit.
      const Family& family = *s.families.front();
      familyStage = family.stageNo;
      familyArea = family.areaNo;
      familysOwn = "Bgms/Boss" + std::to_string(family.bossBgm) + ".wav";
      testing_support::SendPartyToSection(s, familyStage, familyArea, 0);
      sent = true;
      return;
    }
    const bool hold = s.mode == 1 && s.stageEntryStep == 1 && n % 2 == 0;
    if (hold != returnHeld) plat::events::Key(kReturnKey, hold);
    returnHeld = hold;
    if (s.mode != 0 || s.stageNumber != familyStage || s.areaNumber != familyArea) return;
    met = true;
    learnInSection = g_learnWindow;
    secondMusicInSection = MusicOf(s.bgm2);
    win::PostQuitMessage(0);
  };
  EXPECT_EQ(testing_support::RunInProcess(dir.path(), run), 0);

  EXPECT_EQ(learnAtStart, 0) << "moves are learnt only in the first minute of a section";
  EXPECT_EQ(secondMusicAtStart, "(none)");
  ASSERT_TRUE(met) << "the party never reached section " << familyStage << "-" << familyArea;
  EXPECT_GT(learnInSection, 3500);
  EXPECT_LE(learnInSection, 3600);
  EXPECT_EQ(secondMusicInSection, familysOwn);
}

}  // namespace new_game_start_run_test
