// The in-game screen seen from the title, headless and in process: the stage with player 1's name and
// gauges in the first strip cell, the pause panel sliding in with Space, and play resuming with it.
#include <gtest/gtest.h>

#include "game/screen_stage.h"
#include "shell/winmain.h"
#include "support/headless_run.h"
#include "support/story_start.h"
#include "support/temp_dir.h"

namespace stage_screen_run_test {

const gdi::COLORREF kWhite = gdi::RGB(255, 255, 255);

// Pixels of the rectangle [x, x + w) x [y, y + h) in the colour.
int Count(const CScreenStage& s, int x, int y, int w, int h, gdi::COLORREF colour) {
  int n = 0;
  for (int j = y; j < y + h; ++j)
    for (int i = x; i < x + w; ++i) n += s.backDC->bitmap->PixelColor(i, j) == colour;
  return n;
}

struct Seen {
  uint64_t playFrame = 0, pauseFrame = 0;
  int nameLeft = -1, nameRight = -1, nameLeftOfCell = -1, gauges = -1;
  std::vector<int> labels, gaps;
  int cursor = -1, leftOfCursor = -1;
  int32_t modeAfterResume = -100;
};

TEST(StageScreenRun, TheStageShowsTheStripAndSpaceOpensAndClosesThePausePanel) {
  testing_support::TempDir dir;
  testing_support::CopyBuiltData(dir.path());
  testing_support::InProcessRun run;
  const uint64_t k = testing_support::kOpeningFrames;
  run.script = testing_support::NewStoryKeys() + std::to_string(k + 100) + " press Space\n" +
               std::to_string(k + 160) + " press Space\n";
  run.frames = int64_t(k + 170);
  Seen seen;
  run.afterFrame = [&](uint64_t n) {
    CScreenStage& s = *g_pScreen;
    if (!seen.playFrame && s.mode == 0) seen.playFrame = n;
    if (seen.playFrame && n == seen.playFrame + 20) {
      // The dark band under the strip: the name's white cells from (8, 16), the gauges right of it.
      seen.nameLeft = Count(s, 8, 16, 16, 16, kWhite);
      seen.nameRight = Count(s, 24, 16, 16, 16, kWhite);
      seen.nameLeftOfCell = Count(s, 0, 16, 8, 16, kWhite);
      const gdi::COLORREF band = s.backDC->bitmap->PixelColor(4, 4);
      seen.gauges = 80 * 40 - Count(s, 80, 0, 80, 40, band);
    }
    if (!seen.pauseFrame && s.mode == 2) seen.pauseFrame = n;
    if (seen.pauseFrame && n == seen.pauseFrame + 45) {
      for (int y : {416, 448})
        for (int x : {32, 144, 256, 368}) {
          seen.labels.push_back(Count(s, x, y, 16, 16, kWhite));
          seen.gaps.push_back(Count(s, x + 80, y, 16, 16, kWhite));
        }
      seen.labels.push_back(Count(s, 480, 416, 16, 16, kWhite));
      seen.cursor = Count(s, 16, 416, 16, 16, kWhite);
      seen.leftOfCursor = Count(s, 0, 416, 16, 16, kWhite);
    }
    if (n == k + 170) seen.modeAfterResume = s.mode;
  };
  ASSERT_EQ(testing_support::RunInProcess(dir.path(), run), 0);
  ASSERT_NE(seen.playFrame, 0u);
  EXPECT_GT(seen.nameLeft, 0);
  EXPECT_GT(seen.nameRight, 0);
  EXPECT_EQ(seen.nameLeftOfCell, 0);
  EXPECT_GT(seen.gauges, 0);
  ASSERT_NE(seen.pauseFrame, 0u);
  ASSERT_EQ(seen.labels.size(), 9u);
  for (size_t i = 0; i < seen.labels.size(); ++i) EXPECT_GT(seen.labels[i], 0) << i;
  for (size_t i = 0; i < seen.gaps.size(); ++i) EXPECT_EQ(seen.gaps[i], 0) << i;
  EXPECT_GT(seen.cursor, 0);
  EXPECT_EQ(seen.leftOfCursor, 0);
  EXPECT_EQ(seen.modeAfterResume, 0);
}

}  // namespace stage_screen_run_test
