// The bag seen from the title, headless and in process: the kept script starts the story, Space pauses, Punch
// (Return) on the first entry opens player 1's bag page, and Kick (Right Shift) goes back to the pause
// menu with the stage music waiting.
#include <gtest/gtest.h>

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

}  // namespace
