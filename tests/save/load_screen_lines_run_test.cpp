// The load screen's developer list on the built data in the engine drawing mode: the lines of the file
// read last, "strvec[i] = line" in red over the finished frame, 15 pixels apart from 200 pixels above
// the top. Reading leaves no lines behind, so a player never sees it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/screen_stage.h"
#include "platform/raster.h"
#include "shell/winmain.h"
#include "support/headless_run.h"
#include "support/temp_dir.h"

namespace load_screen_lines_run_test {

constexpr char kEngineDrawing[] =
    "#SCREENMODESTART#\r\n,1,\r\n#WINDOWSIZESTART#\r\n,640,480,\r\n#DRAWSTART#\r\n,0,1,1,\r\n"
    "#FPSSTART#\r\n,1,60,\r\n#3DSOUNDSTART#\r\n,0,\r\n";

// Pixels of the shown frame in rows [top, bottom) that are plainly red.
int RedPixels(int top, int bottom) {
  const gdi::Bitmap& frame = *FrameBitmap();
  int n = 0;
  for (int y = top; y < bottom; ++y)
    for (int x = 0; x < frame.width(); ++x) {
      const uint32_t p = frame.PixelValue(x, y);
      n += (p >> 16 & 0xFF) > 160 && (p >> 8 & 0xFF) < 80 && (p & 0xFF) < 80;
    }
  return n;
}

TEST(LoadScreenLinesRun, TheLinesReadLastShowInRedFromTheFifteenthOn) {
  testing_support::TempDir dir;
  testing_support::CopyBuiltData(dir.path());
  dir.Write("system.txt", kEngineDrawing);
  constexpr uint64_t kOnList = 10;  // the load screen has run a few frames
  testing_support::InProcessRun run;
  run.script = "2 press Down\n5 press Return\n";  // the title's continue item
  run.frames = kOnList + 2;
  bool listedNothing = false;
  int redBefore = -1, redInTopRows = -1, redBelow = -1;
  run.afterFrame = [&](uint64_t n) {
    CScreenStage& s = *g_pScreen;
    if (n == kOnList) {
      ASSERT_EQ(s.mode, -4);
      listedNothing = s.fileLines.empty();
      redBefore = RedPixels(0, 480);
      s.fileLines.clear();
      for (int i = 0; i < 16; ++i) s.fileLines.push_back("line " + std::to_string(i));
    }
    if (n == kOnList + 1) {
      // Lines 0 to 13 lie above the top; line 14 starts at y 10 and line 15 at y 25.
      redInTopRows = RedPixels(10, 40);
      redBelow = RedPixels(45, 480);
      s.fileLines.clear();
    }
  };
  EXPECT_EQ(testing_support::RunInProcess(dir.path(), run), 0);
  EXPECT_TRUE(listedNothing) << "reading left lines for the list";
  EXPECT_EQ(redBefore, 0);
  EXPECT_GT(redInTopRows, 20);
  EXPECT_EQ(redBelow, 0);
}

}  // namespace load_screen_lines_run_test
