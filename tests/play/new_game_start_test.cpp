// A new story started from the title, headless and in process: players join, the party is made, the
// players stand at the first stage's stand points, and stage play runs on.
#include <gtest/gtest.h>

#include <algorithm>

#include "catalogue/family.h"
#include "chara/chara.h"
#include "chara/human.h"
#include "chara/status.h"
#include "com/com_action.h"
#include "game/screen_stage.h"
#include "shell/winmain.h"
#include "stage/stage.h"
#include "support/headless_run.h"
#include "support/temp_dir.h"

namespace {

struct Seen {
  uint64_t startFrame = 0;
  int32_t playerCount = 0;
  std::vector<std::array<double, 3>> players, standPoints;
  uint8_t startMark = 0, startMarkAfter = 1;
  int32_t pictureWidth = 0;
  double scrollAfterWalk = 0;
  int32_t modeAtEnd = -100;
  size_t fighters = 0;
};

}  // namespace

TEST(NewGameStart, PlayersWhoJoinStandAtTheStandPointsAndPlayRunsOn) {
  testing_support::TempDir dir;
  testing_support::CopyBuiltData(dir.path());
  testing_support::InProcessRun run;
  // Return starts a new story; Punch of players 2 and 3 (F and K) joins them; player 1 walks right.
  run.script = "0 press Return\n5 press 33\n9 press 37\n90 down 205\n800 up 205\n";
  run.frames = 1100;
  Seen seen;
  run.afterFrame = [&](uint64_t n) {
    CScreenStage& s = *g_pScreen;
    if (!seen.startFrame && s.mode == 0) {
      seen.startFrame = n;
      seen.playerCount = s.playerCount;
      seen.startMark = s.stageStarting;
      seen.pictureWidth = s.pictureInfo[1].bmWidth;
      for (Chara* c : s.charas) {
        const Status& st = *c->status;
        if (st.playerNo < 1) continue;
        ++seen.fighters;
        seen.players.push_back({st.x, st.y, st.z});
        Status probe = st;
        probe.x = probe.y = probe.z = -1;
        s.stage->PlaceAtStandPoint(probe, 0);
        seen.standPoints.push_back({probe.x, probe.y, probe.z});
      }
    } else if (seen.startFrame && n == seen.startFrame + 1) {
      seen.startMarkAfter = s.stageStarting;
    }
    if (n == 800) seen.scrollAfterWalk = s.scrollX;
    if (n == 1100) seen.modeAtEnd = s.mode;
  };
  ASSERT_EQ(testing_support::RunInProcess(dir.path(), run), 0);
  ASSERT_NE(seen.startFrame, 0u);
  EXPECT_EQ(seen.playerCount, 3);
  EXPECT_EQ(seen.fighters, 3u);
  EXPECT_EQ(seen.players, seen.standPoints);
  EXPECT_EQ(seen.startMark, 1);
  EXPECT_EQ(seen.startMarkAfter, 0);
  EXPECT_GE(seen.pictureWidth, 1280);
  EXPECT_EQ(seen.modeAtEnd, 0);
  // The first stage is wider than the view: the camera follows the group.
  EXPECT_LT(seen.scrollAfterWalk, 0);
}

TEST(NewGameStart, ALonePlayerGetsTheNextMemberAsAComputerPartner) {
  testing_support::TempDir dir;
  testing_support::CopyBuiltData(dir.path());
  testing_support::InProcessRun run;
  run.script = "0 press Return\n";
  run.frames = 160;
  uint64_t start = 0;
  bool checked = false;
  run.afterFrame = [&](uint64_t n) {
    CScreenStage& s = *g_pScreen;
    if (!start && s.mode == 0) start = n;
    if (!start || n != start + 3) return;
    checked = true;
    EXPECT_EQ(s.playerCount, 1);
    EXPECT_EQ(s.comCount, 1);
    ASSERT_EQ(s.party.size(), 4u);
    ASSERT_EQ(s.partyComActions.size(), 4u);
    for (size_t j = 0; j < 4; ++j) EXPECT_EQ(s.partyComActions[j]->fighter, s.party[j]);
    // The partner stands beside the player on side 2 and its planner runs in the frame, first of the
    // planners (the others drive the enemies).
    ASSERT_FALSE(s.comActions.empty());
    EXPECT_EQ(s.comActions[0], s.partyComActions[1]);
    for (size_t j : {0u, 2u, 3u})
      EXPECT_EQ(std::find(s.comActions.begin(), s.comActions.end(), s.partyComActions[j]), s.comActions.end());
    EXPECT_EQ(s.comActions[0]->active, 1);
    const Status& partner = *s.party[1]->status;
    EXPECT_EQ(partner.playerNo, 0);
    EXPECT_EQ(partner.side, 2);
    EXPECT_EQ(partner.hudSlot, 1);
    EXPECT_NE(std::find(s.charas.begin(), s.charas.end(), s.party[1]), s.charas.end());
    EXPECT_EQ(std::find(s.charas.begin(), s.charas.end(), s.party[2]), s.charas.end());
  };
  ASSERT_EQ(testing_support::RunInProcess(dir.path(), run), 0);
  EXPECT_TRUE(checked);
}

TEST(NewGameStart, TheFirstStartingRowsFamilyStandsOnTheFirstSection) {
  testing_support::TempDir dir;
  testing_support::CopyBuiltData(dir.path());
  testing_support::InProcessRun run;
  run.script = "0 press Return\n";
  run.frames = 100;
  bool checked = false;
  run.afterFrame = [&](uint64_t) {
    CScreenStage& s = *g_pScreen;
    if (checked || s.mode != 0) return;
    checked = true;
    // Scenario row 1 is the one starting row: it brings family type 0 (the members 1, 8 and 9).
    ASSERT_EQ(s.families.size(), 1u);
    const Family& f = *s.families[0];
    EXPECT_EQ(f.members, (std::vector<int16_t>{1, 8, 9}));
    EXPECT_EQ(f.processIndex, 1);
    EXPECT_EQ(f.dataRow, 0);
    EXPECT_EQ(f.texts.size(), 20u);
    EXPECT_EQ(f.stageNo, 0);
    EXPECT_EQ(f.areaNo, 0);
    ASSERT_EQ(s.defeatedFamilies.size(), s.processRows.size());
    for (size_t p = 0; p < s.defeatedFamilies.size(); ++p) EXPECT_EQ(s.defeatedFamilies[p], p == 1) << p;
    ASSERT_FALSE(s.totalSwitches.empty());
    EXPECT_TRUE(s.totalSwitches[0]);
    // The section has townspeople: they dress like the family's lead member.
    EXPECT_EQ(s.townspeopleLook, 1);
    // One movable object at each of the section's three weapon points.
    std::vector<int16_t> kinds;
    for (Chara* c : s.charas)
      if (c->status->kind >= 2) kinds.push_back(c->status->kind);
    EXPECT_EQ(kinds.size(), s.stage->weaponTypes.size());
    EXPECT_EQ(kinds.size(), 3u);
  };
  ASSERT_EQ(testing_support::RunInProcess(dir.path(), run), 0);
  EXPECT_TRUE(checked);
}
