// The in-game menus seen from the title, headless and in process: the kept script starts the story,
// Space pauses, the arrows choose an entry of the pause menu, Punch (Return) opens it and Kick (Right
// Shift) or Punch goes back to the pause menu with the stage music waiting.
#include <gtest/gtest.h>

#include "game/game_globals.h"
#include "game/screen_stage.h"
#include "shell/winmain.h"
#include "support/headless_run.h"
#include "support/story_start.h"
#include "support/temp_dir.h"

namespace {

int Count(const CScreenStage& s, int x, int y, int w, int h, gdi::COLORREF colour) {
  int n = 0;
  for (int j = y; j < y + h; ++j)
    for (int i = x; i < x + w; ++i) n += s.backDC->bitmap->PixelColor(i, j) == colour;
  return n;
}

TEST(IngameMenuRun, ThePauseMenuOpensTheBagAndKickReturns) {
  testing_support::TempDir dir;
  testing_support::CopyBuiltData(dir.path());
  testing_support::InProcessRun run;
  const uint64_t k = testing_support::kOpeningFrames;
  run.script = testing_support::NewStoryKeys() + std::to_string(k + 100) + " press Space\n" +
               std::to_string(k + 150) + " press Return\n" + std::to_string(k + 200) + " press 54\n";
  run.frames = int64_t(k + 205);
  int32_t modeInBag = -100, modeAfter = -100;
  int band = -1, black = -1, name = -1, empty = -1;
  run.afterFrame = [&](uint64_t n) {
    CScreenStage& s = *g_pScreen;
    if (n == k + 195) {
      modeInBag = s.mode;
      band = Count(s, 0, 80, 640, 320, gdi::RGB(27, 63, 95));
      black = Count(s, 0, 0, 640, 80, gdi::RGB(5, 5, 5));
      name = Count(s, 192, 96, 32, 16, gdi::RGB(255, 255, 255));
      empty = Count(s, 160, 144, 32, 16, gdi::RGB(255, 255, 255));
    }
    if (n == k + 205) modeAfter = s.mode;
  };
  ASSERT_EQ(testing_support::RunInProcess(dir.path(), run), 0);
  EXPECT_EQ(modeInBag, 3);
  EXPECT_GT(band, 640 * 320 / 2);
  EXPECT_EQ(black, 640 * 80);
  EXPECT_GT(name, 0);
  EXPECT_GT(empty, 0);
  EXPECT_EQ(modeAfter, 2);
}

// Down picks the right-hand line of the pause menu and Right twice its settings entry: Right there
// raises the difficulty of the new story from 3 to 4, and Punch goes back.
TEST(IngameMenuRun, ThePauseMenuOpensTheSettingsWhereRightRaisesTheDifficulty) {
  testing_support::TempDir dir;
  testing_support::CopyBuiltData(dir.path());
  testing_support::InProcessRun run;
  const uint64_t k = testing_support::kOpeningFrames;
  run.script = testing_support::NewStoryKeys() + testing_support::AfterOpening(
               "100 press Space\n150 press Down\n154 press Right\n158 press Right\n162 press Return\n"
               "170 press Right\n180 press Return\n");
  run.frames = int64_t(k + 185);
  int32_t modeIn = -100, modeAfter = -100, difficultyBefore = -1, difficultyAfter = -1;
  int band = -1, label = -1;
  run.afterFrame = [&](uint64_t n) {
    CScreenStage& s = *g_pScreen;
    if (n == k + 168) {
      modeIn = s.mode;
      difficultyBefore = g_difficulty;
      band = Count(s, 0, 80, 640, 320, gdi::RGB(27, 63, 95));
      label = Count(s, 288, 96, 32, 16, gdi::RGB(255, 255, 255));  // "难度" of the first row
    }
    if (n == k + 175) difficultyAfter = g_difficulty;
    if (n == k + 185) modeAfter = s.mode;
  };
  ASSERT_EQ(testing_support::RunInProcess(dir.path(), run), 0);
  EXPECT_EQ(modeIn, 10);
  EXPECT_GT(band, 640 * 320 / 2);
  EXPECT_GT(label, 0);
  EXPECT_EQ(difficultyBefore, 3);
  EXPECT_EQ(difficultyAfter, 4);
  EXPECT_EQ(modeAfter, 2);
}

// With the revival book switched on, the last entry of the right-hand line opens the team revival
// screen; Kick goes back and empties its list.
TEST(IngameMenuRun, ThePauseMenuOpensTheTeamRevivalWithTheBookSwitchedOn) {
  testing_support::TempDir dir;
  testing_support::CopyBuiltData(dir.path());
  testing_support::InProcessRun run;
  const uint64_t k = testing_support::kOpeningFrames;
  run.script = testing_support::NewStoryKeys() + testing_support::AfterOpening(
               "100 press Space\n150 press Down\n154 press Right\n158 press Right\n162 press Right\n"
               "166 press Right\n170 press Return\n185 press 54\n");
  run.frames = int64_t(k + 190);
  int32_t modeIn = -100, modeAfter = -100;
  int band = -1, title = -1;
  bool listEmptied = false;
  run.afterFrame = [&](uint64_t n) {
    CScreenStage& s = *g_pScreen;
    if (n == k + 140) {
      if (s.specialItems.size() < 18) s.specialItems.resize(18, 0);
      s.specialItems[4] = 2;
    }
    if (n == k + 180) {
      modeIn = s.mode;
      band = Count(s, 0, 80, 640, 320, gdi::RGB(27, 63, 95));
      title = Count(s, 192, 96, 64, 16, gdi::RGB(255, 255, 255));  // "至今为止" of the title
    }
    if (n == k + 190) {
      modeAfter = s.mode;
      listEmptied = s.revivalList.empty();
    }
  };
  ASSERT_EQ(testing_support::RunInProcess(dir.path(), run), 0);
  EXPECT_EQ(modeIn, 12);
  EXPECT_GT(band, 640 * 320 / 2);
  EXPECT_GT(title, 0);
  EXPECT_EQ(modeAfter, 2);
  EXPECT_TRUE(listEmptied);
}

}  // namespace
