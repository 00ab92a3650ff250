// A new story from the title, headless and in process: the family of the first scenario row stands on
// the first section, so its minor enemies come, and after them its members with the boss music.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "catalogue/family.h"
#include "chara/chara.h"
#include "chara/status.h"
#include "game/screen_stage.h"
#include "shell/game_random.h"
#include "shell/sound.h"
#include "shell/winmain.h"
#include "stage/stage.h"
#include "support/headless_run.h"
#include "support/temp_dir.h"

TEST(StoryFightRun, MinorEnemiesComeFourAtATimeAndThenTheMembersWithTheBossMusic) {
  testing_support::TempDir dir;
  testing_support::CopyBuiltData(dir.path());
  testing_support::InProcessRun run;
  run.script = "0 press Return\n";
  run.frames = 3000;
  run.prepare = [](plat::HeadlessBackend&) { g_seedOverride = 20261214; };
  uint64_t start = 0;
  std::map<Chara*, uint64_t> seenAt;
  size_t mostAtOnce = 0, minorSeen = 0, offScreenEntries = 0, laterEntries = 0;
  uint64_t waveFrame = 0;
  size_t slotsUsed = 0;
  std::vector<int16_t> memberPersons;
  std::vector<std::pair<double, double>> memberPlaces;
  bool bossMusic = false;
  run.afterFrame = [&](uint64_t n) {
    CScreenStage& s = *g_pScreen;
    if (!start && s.mode == 0) start = n;
    if (!start || waveFrame) return;
    size_t enemies = 0;
    for (Chara* c : s.charas) {
      Status& st = *c->status;
      if (st.kind != 1 || st.side >= 0) continue;
      ++enemies;
      if (st.personNo >= 0) {
        memberPersons.push_back(int16_t(st.personNo));
        memberPlaces.push_back({st.x, st.y});
        continue;
      }
      if (!seenAt.count(c)) {
        seenAt[c] = n;
        ++minorSeen;
        if (n > start + 1) ++laterEntries;
        if (n > start + 1 && (st.screenX < 0 || st.screenX >= 640)) ++offScreenEntries;
      }
      // Beaten as soon as it shows in the view. One that stays outside it (the planners do not walk
      // their fighters in yet) is beaten after five seconds.
      if ((st.screenX >= 0 && st.screenX < 640) || n - seenAt[c] > 300) {
        st.removed = 1;
        seenAt.erase(c);  // deleted in the next frame; a new fighter may take its place in memory
      }
    }
    mostAtOnce = std::max(mostAtOnce, enemies);
    if (!memberPersons.empty()) {
      waveFrame = n;
      slotsUsed = s.minorEnemySlotsUsed.size();
      bossMusic = s.bgm2Active && s.bgm2 && s.bgm2->IsPlaying() && !(s.bgm && s.bgm->IsPlaying());
    }
  };
  const int result = testing_support::RunInProcess(dir.path(), run);
  g_seedOverride.reset();
  ASSERT_EQ(result, 0);
  ASSERT_NE(start, 0u);
  EXPECT_EQ(minorSeen, 10u);
  EXPECT_EQ(mostAtOnce, 4u);
  // After the first stage frame every one comes from a follower area outside the view.
  EXPECT_EQ(laterEntries, 6u);
  EXPECT_EQ(offScreenEntries, laterEntries);
  ASSERT_NE(waveFrame, 0u) << "the members never came";
  EXPECT_EQ(memberPersons, (std::vector<int16_t>{1, 8, 9}));
  EXPECT_EQ(slotsUsed, 10u);
  // They come at the boss points farthest from the middle of the view: the right end (columns 78, 79).
  for (const auto& [x, y] : memberPlaces) EXPECT_GE(x, (78 - 2) * 16 - 1);
  EXPECT_TRUE(bossMusic);
}
