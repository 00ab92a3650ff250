// A new story started from the title with the kept key script, headless and in process: the set-up's
// choices reach stage play of the first stage, the story's families and settings are made, and the
// opening's voices are let go.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "catalogue/family.h"
#include "catalogue/party.h"
#include "chara/chara.h"
#include "chara/human.h"
#include "chara/status.h"
#include "com/com_action.h"
#include "game/game_globals.h"
#include "game/screen_stage.h"
#include "shell/effect_sound.h"
#include "shell/startup_objects.h"
#include "shell/winmain.h"
#include "stage/stage.h"
#include "support/headless_run.h"
#include "support/story_start.h"
#include "support/temp_dir.h"

using testing_support::kOpeningFrames;
using testing_support::kStoryStartFrame;

namespace {

// Runs the kept script (and `more` lines), calling `before` after the frame before the confirmation,
// `atStart` after the confirming frame and `later` after every later frame.
void RunStory(const std::string& more, int64_t frames, const std::function<void(CScreenStage&)>& before,
              const std::function<void(CScreenStage&)>& atStart,
              const std::function<void(CScreenStage&, uint64_t)>& later = nullptr) {
  testing_support::TempDir dir;
  testing_support::CopyBuiltData(dir.path());
  testing_support::InProcessRun run;
  run.script = testing_support::NewStoryKeys() + more;
  run.frames = frames;
  bool started = false;
  run.afterFrame = [&](uint64_t n) {
    CScreenStage& s = *g_pScreen;
    if (n + 1 == kStoryStartFrame && before) before(s);
    if (n == kStoryStartFrame) {
      ASSERT_EQ(s.mode, 0) << "the script did not reach stage play";
      started = true;
      atStart(s);
    } else if (n > kStoryStartFrame && later) {
      later(s, n);
    }
  };
  ASSERT_EQ(testing_support::RunInProcess(dir.path(), run), 0);
  EXPECT_TRUE(started);
}

bool AllEmpty(const std::vector<EffectSound*>& list, size_t from) {
  return std::all_of(list.begin() + std::ptrdiff_t(std::min(from, list.size())), list.end(),
                     [](EffectSound* e) { return e == nullptr; });
}

}  // namespace

TEST(NewGameStart, TheSetUpsChoicesStartTheFirstStage) {
  std::string nameBefore;
  int16_t punchBefore = 0;
  RunStory(
      std::to_string(kOpeningFrames + 90) + " down Right\n" + std::to_string(kOpeningFrames + 400) + " up Right\n",
      int64_t(kOpeningFrames + 400),
      [&](CScreenStage& s) {
        // Player 1's party wears a +10 punch item with the double-effect book.
        ASSERT_EQ(s.mode, -2);
        Party& p = *s.parties[0];
        p.items = {50, 151};
        p.inUse = {true, true};
        punchBefore = s.party[0]->status->punch;
        nameBefore = s.party[0]->status->name;
      },
      [&](CScreenStage& s) {
        EXPECT_EQ(s.playerCount, 1);
        EXPECT_EQ(s.comCount, 1);
        EXPECT_EQ(s.stageNumber, 0);
        EXPECT_EQ(s.areaNumber, 0);
        EXPECT_EQ(s.party[0]->status->punch, punchBefore + 20);
        // The name written in the name entry came along.
        EXPECT_EQ(s.party[0]->status->name, nameBefore);
        EXPECT_NE(s.party[0]->status->name, s.charaNames[0]);
        // The player and the partner stand at the stage's stand points, the partner's planner runs.
        std::vector<Chara*> fighters;
        for (Chara* c : s.charas)
          if (c->status->side >= 1) fighters.push_back(c);
        ASSERT_EQ(fighters.size(), 2u);
        EXPECT_EQ(fighters[0], s.party[0]);
        EXPECT_EQ(fighters[1], s.party[1]);
        for (Chara* c : fighters) {
          Status probe = *c->status;
          s.stage->PlaceAtStandPoint(probe, 0);
          EXPECT_EQ(std::make_tuple(probe.x, probe.y, probe.z), std::make_tuple(c->status->x, c->status->y, c->status->z));
        }
        EXPECT_EQ(s.party[0]->status->playerNo, 1);
        EXPECT_EQ(s.party[1]->status->playerNo, 0);
        ASSERT_EQ(s.comActions.size(), 1u);
        EXPECT_EQ(s.comActions[0], s.partyComActions[1]);
        // One movable object at each of the section's three weapon points.
        size_t objects = 0;
        for (Chara* c : s.charas) objects += c->status->kind >= 2;
        EXPECT_EQ(objects, 3u);
        EXPECT_GE(s.pictureInfo[1].bmWidth, 1280);
        // The story: a bit per scenario row, the starting row marked, its family somewhere else on the
        // map, switch 0 on.
        ASSERT_EQ(s.defeatedFamilies.size(), s.processRows.size());
        for (size_t p = 0; p < s.defeatedFamilies.size(); ++p) EXPECT_EQ(s.defeatedFamilies[p], p == 1) << p;
        EXPECT_EQ(s.totalSwitches, std::vector<bool>{true});
        ASSERT_EQ(s.families.size(), 1u);
        const Family& f = *s.families[0];
        EXPECT_EQ(f.members, (std::vector<int16_t>{1, 8, 9}));
        EXPECT_NE(std::make_pair(f.stageNo, f.areaNo), std::make_pair(0, 0));
        ASSERT_GE(f.stageNo, 0);
        ASSERT_LT(size_t(f.stageNo), s.areaStageCounts.size());
        EXPECT_GE(f.areaNo, 0);
        EXPECT_LT(f.areaNo, s.areaStageCounts[size_t(f.stageNo)]);
        EXPECT_EQ(s.initNextFrame, 0);
        // The new-game settings, in the order of the settings screen.
        EXPECT_EQ(std::vector<int32_t>({g_difficulty, s.speakSpeed, s.accelType, s.influence, g_weaponMaxNum,
                                        s.minorEnemiesAtOnce, s.minorEnemiesTotal, g_learnTechniques, g_attackLevel,
                                        g_defenceLevel, g_hardnessLevel, g_enemyAttackJudge}),
                  std::vector<int32_t>({3, 2, 2, 1, 6, 4, 1, 1, 2, 2, 2, 0}));
        EXPECT_EQ(s.playCountdown, 54000);
        EXPECT_EQ(s.stageStarting, 1);
        // The set-up starts from its first row next time.
        EXPECT_TRUE(s.setupCandidates.empty());
        EXPECT_TRUE(s.takenMembers.empty());
        EXPECT_EQ(s.playerFlags, (std::array<uint8_t, 4>{}));
        EXPECT_TRUE(s.figureSlots.empty());
        EXPECT_TRUE(AllEmpty(g_voiceLists[1], 0));
        EXPECT_TRUE(AllEmpty(g_voiceLists[2], 2));
        EXPECT_TRUE(AllEmpty(g_voiceLists[0], 36));
      },
      [&](CScreenStage& s, uint64_t n) {
        if (n == kStoryStartFrame + 1) { EXPECT_EQ(s.stageStarting, 0); }
        if (n == kOpeningFrames + 400) {
          EXPECT_EQ(s.mode, 0);
          EXPECT_LT(s.scrollX, 0) << "the camera follows the player to the right";
        }
      });
}

TEST(NewGameStart, TheSetUpsFriendlyFireAndTheGaugesStayWhileTheOtherSettingsGoBack) {
  RunStory(
      "", int64_t(kStoryStartFrame),
      [](CScreenStage& s) {
        g_partyHit = 1;
        s.showEnemyGauges = 1;
        s.specialItems.assign(s.specialItems.size(), 0);  // no special equipment decides the gauges
        g_difficulty = 5;
        s.speakSpeed = 4;
        g_weaponMaxNum = 8;
        g_enemyAttackJudge = 1;
        g_attackLevel = 4;
      },
      [](CScreenStage& s) {
        EXPECT_EQ(g_partyHit, 1);
        EXPECT_EQ(s.showEnemyGauges, 1);
        EXPECT_EQ(std::vector<int32_t>({g_difficulty, s.speakSpeed, g_weaponMaxNum, g_enemyAttackJudge, g_attackLevel}),
                  std::vector<int32_t>({3, 2, 6, 0, 2}));
      });
}

TEST(NewGameStart, AFamilyWithoutAFreePlaceStaysOffTheMapAndTheStartGoesOn) {
  RunStory(
      "", int64_t(kStoryStartFrame) + 1, [](CScreenStage& s) { s.areaStageCounts = {1}; },  // only the section being played
      [](CScreenStage& s) {
        ASSERT_EQ(s.families.size(), 1u);
        EXPECT_EQ(s.families[0]->stageNo, -1);
        EXPECT_EQ(s.families[0]->areaNo, -1);
        EXPECT_EQ(s.mode, 0);
      });
}
