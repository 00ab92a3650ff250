// The frame loop and the window procedures, run headless inside the test process.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/screen_stage.h"
#include "platform/clock.h"
#include "shell/ostevran.h"
#include "shell/system_settings.h"
#include "shell/winmain.h"
#include "support/headless_run.h"
#include "support/temp_dir.h"

namespace {

using testing_support::CurrentHeadless;
using testing_support::InProcessRun;
using testing_support::RunInProcess;
using testing_support::TempDir;

// Builds system.txt with CRLF line ends: the screen mode (0 starts full screen, 1 a window), a 640
// by 480 window, the drawing mode (0 is the one that ignores Tab), and the frame rate, 60 unless
// given.
std::string Settings(int screenMode, int drawMode, int fps = 60) {
  return "#SCREENMODESTART#\r\n," + std::to_string(screenMode) + ",\r\n#WINDOWSIZESTART#\r\n,640,480,\r\n" +
         "#DRAWSTART#\r\n," + std::to_string(drawMode) + ",0,1,\r\n#FPSSTART#\r\n,1," + std::to_string(fps) +
         ",\r\n#3DSOUNDSTART#\r\n,0,\r\n";
}

class FrameLoop : public ::testing::Test {
 protected:
  // Each test starts from a window in drawing mode 1 at 60 frames a second, and rewrites
  // system.txt before its run to change that.
  void SetUp() override { folder.Write("system.txt", Settings(1, 1)); }
  TempDir folder;
};

TEST_F(FrameLoop, RunsTheRequestedFramesAndEndsWithZero) {
  std::vector<uint32_t> times;
  InProcessRun run;
  run.frames = 120;
  // afterFrame gets the frame number and runs after each frame; here it stamps each frame with the
  // headless clock.
  run.afterFrame = [&](uint64_t) { times.push_back(win::timeGetTime()); };
  EXPECT_EQ(RunInProcess(folder.path(), run), 0);
  ASSERT_EQ(times.size(), 120u);
  // The first frame runs at once; then 119 frames at 60 a second take 119 × 1000 / 60 ms, give or take one.
  EXPECT_EQ(times.front(), 60000u);
  // 119 × 1000 / 60 is about 1983.3 ms, and the 1 ms leeway covers the millisecond clock's
  // rounding.
  EXPECT_NEAR(double(times.back() - times.front()), 119 * 1000.0 / 60, 1.0);
}

TEST_F(FrameLoop, LateWakeUpsDoNotSlowTheFrameRate) {
  // Every sleep ends 3 ms late, yet 120 frames still take 119 frame times at 60 a second.
  std::vector<uint32_t> times;
  InProcessRun run;
  run.frames = 120;
  // Each sleep in the headless backend now lasts 3 ms longer than asked.
  run.prepare = [](plat::HeadlessBackend& b) { b.SetOversleep(3); };
  run.afterFrame = [&](uint64_t) { times.push_back(win::timeGetTime()); };
  EXPECT_EQ(RunInProcess(folder.path(), run), 0);
  ASSERT_EQ(times.size(), 120u);
  // If each 3 ms delay added up, 119 sleeps would run about 357 ms over. Staying within 3 ms shows
  // the lateness is absorbed, not carried forward.
  EXPECT_NEAR(double(times.back() - times.front()), 119 * 1000.0 / 60, 3.0);
  // A stall longer than a frame starts afresh: the frame after it runs at once, and the next one a frame later,
  // with no burst of frames to catch up.
  times.clear();
  run.afterFrame = [&](uint64_t n) {
    times.push_back(win::timeGetTime());
    // n counts from 1, so this runs after the tenth frame, stamped times[9]. It moves the clock
    // 500 ms on, well over a 16.7 ms frame.
    if (n == 10) CurrentHeadless().SetClock(win::timeGetTime() + 500);
  };
  // The 3 ms oversleep set in prepare still applies to these 13 frames.
  run.frames = 13;
  EXPECT_EQ(RunInProcess(folder.path(), run), 0);
  ASSERT_EQ(times.size(), 13u);
  // The eleventh frame runs at once, so its stamp is exactly 500 ms after the tenth.
  EXPECT_EQ(times[10] - times[9], 500u);
  // The twelfth frame waits a whole frame rather than running at once to catch up.
  EXPECT_GE(times[11] - times[10], 16u);
}

TEST_F(FrameLoop, FrameRateCounterReadsTheConfiguredRate) {
  int fps = -1;
  InProcessRun run;
  run.frames = 200;
  // g_pScreen->fps is read after each frame, so the last read, taken after 200 frames, is the one
  // checked.
  run.afterFrame = [&](uint64_t) { fps = g_pScreen->fps; };
  // The exit code is not checked here.
  RunInProcess(folder.path(), run);
  EXPECT_EQ(fps, 60);
}

TEST_F(FrameLoop, ZeroFrameRateStillRuns) {
  // A frame rate of 0 neither stops the loop nor keeps it waiting: all 10 frames run.
  folder.Write("system.txt", Settings(1, 1, 0));
  uint64_t frames = 0;
  InProcessRun run;
  run.frames = 10;
  run.afterFrame = [&](uint64_t n) { frames = n; };
  EXPECT_EQ(RunInProcess(folder.path(), run), 0);
  EXPECT_EQ(frames, 10u);
}

TEST_F(FrameLoop, MillisecondWrapRunsTheNextFrameWithoutWaiting) {
  std::vector<uint32_t> times;
  InProcessRun run;
  run.frames = 6;
  // 0xFFFFFFF0 is 16 ms short of the 32-bit millisecond counter wrapping, so the wrap comes within
  // the first of six frames at about 16.7 ms each.
  run.prepare = [](plat::HeadlessBackend& b) { b.SetClock(0xFFFFFFF0u); };
  run.afterFrame = [&](uint64_t) { times.push_back(win::timeGetTime()); };
  EXPECT_EQ(RunInProcess(folder.path(), run), 0);
  ASSERT_EQ(times.size(), 6u);
  // After the counter wraps, a frame runs at the very time the wrap was seen.
  bool wrapped = false;
  for (size_t i = 1; i < times.size(); ++i) {
    if (times[i] < times[i - 1]) {
      wrapped = true;
      // A stamp below 20 means the frame came within about a frame time of the wrap, not after a
      // long wait.
      EXPECT_LT(times[i], 20u);
    }
  }
  EXPECT_TRUE(wrapped);
}

TEST_F(FrameLoop, NoFramesWhileInactiveAndQuitEndsTheWait) {
  int inactiveFrames = 0;
  uint64_t frames = 0;
  InProcessRun run;
  // Focus leaves at 3, a command numbered 12345 comes while the game is inactive, and quit at 8
  // ends the wait.
  run.script = "3 focus off\n3 command 12345\n8 quit\n";
  run.frames = 100;
  run.afterFrame = [&](uint64_t n) {
    frames = n;
    if (g_systemSettings.active == 0) ++inactiveFrames;
  };
  EXPECT_EQ(RunInProcess(folder.path(), run), 0);
  // afterFrame never sees the game inactive and frames stays at 3. So no frame runs between losing
  // focus and quitting, and the quit still ends the run with 0.
  EXPECT_EQ(inactiveFrames, 0);
  EXPECT_EQ(frames, 3u);
}

TEST_F(FrameLoop, FramesResumeWhenTheFocusReturns) {
  uint64_t frames = 0;
  InProcessRun run;
  // With focus back at 9, frames run again until all 20 are done.
  run.script = "3 focus off\n9 focus on\n";
  run.frames = 20;
  run.afterFrame = [&](uint64_t n) { frames = n; };
  EXPECT_EQ(RunInProcess(folder.path(), run), 0);
  EXPECT_EQ(frames, 20u);
}

TEST_F(FrameLoop, EscapeClosesWithZero) {
  uint64_t frames = 0;
  InProcessRun run;
  run.script = "5 press Escape\n";
  run.frames = 100;
  run.afterFrame = [&](uint64_t n) { frames = n; };
  EXPECT_EQ(RunInProcess(folder.path(), run), 0);
  // Escape at 5 ends the run well before its 100 frames, still with 0.
  EXPECT_LT(frames, 10u);
}

TEST_F(FrameLoop, CloseBoxAndWindowCommandsClose) {
  // The close box and the window commands 40001 and 40002 each end a fresh run early with 0.
  for (const char* script : {"4 close\n", "4 command 40001\n", "4 command 40002\n"}) {
    uint64_t frames = 0;
    InProcessRun run;
    run.script = script;
    run.frames = 100;
    run.afterFrame = [&](uint64_t n) { frames = n; };
    EXPECT_EQ(RunInProcess(folder.path(), run), 0) << script;
    EXPECT_LT(frames, 10u) << script;
  }
}

TEST_F(FrameLoop, TabSwitchesFullScreenOnRelease) {
  std::vector<int> fullScreen;
  std::vector<bool> backendFull, cursor;
  InProcessRun run;
  // Tab goes down at 3 and up at 6, then is pressed and released at 10. Samples after frames 5, 8
  // and 13 see it held, released once and released twice.
  run.script = "3 down Tab\n6 up Tab\n10 press Tab\n";
  run.frames = 14;
  run.afterFrame = [&](uint64_t n) {
    if (n == 5 || n == 8 || n == 13) {
      fullScreen.push_back(g_systemSettings.fullScreen);
      backendFull.push_back(CurrentHeadless().fullScreen());
      cursor.push_back(CurrentHeadless().cursorShown());
    }
  };
  RunInProcess(folder.path(), run);
  // Held down: nothing yet; released: full screen without cursor; again: back to the window.
  EXPECT_EQ(fullScreen, (std::vector<int>{0, 1, 0}));
  EXPECT_EQ(backendFull, (std::vector<bool>{false, true, false}));
  EXPECT_EQ(cursor, (std::vector<bool>{true, false, true}));
}

TEST_F(FrameLoop, FullScreenModeStartsFullScreen) {
  // Screen mode 0 starts full screen with the cursor hidden and fullScreen set to 1, without any
  // Tab.
  folder.Write("system.txt", Settings(0, 1));
  bool full = false, cursorShown = true;
  InProcessRun run;
  run.frames = 2;
  run.afterFrame = [&](uint64_t) {
    full = CurrentHeadless().fullScreen();
    cursorShown = CurrentHeadless().cursorShown();
  };
  RunInProcess(folder.path(), run);
  EXPECT_TRUE(full);
  EXPECT_FALSE(cursorShown);
  EXPECT_EQ(g_systemSettings.fullScreen, 1);
}

TEST_F(FrameLoop, EngineDrawingModeIgnoresTab) {
  folder.Write("system.txt", Settings(1, 0));
  bool full = true;
  uint64_t frames = 0;
  InProcessRun run;
  // In drawing mode 0 a Tab at 3 changes nothing, and all 8 frames run in a window.
  run.script = "3 press Tab\n";
  run.frames = 8;
  run.afterFrame = [&](uint64_t n) {
    frames = n;
    full = CurrentHeadless().fullScreen();
  };
  EXPECT_EQ(RunInProcess(folder.path(), run), 0);
  EXPECT_EQ(frames, 8u);
  EXPECT_FALSE(full);
}

TEST_F(FrameLoop, EngineErrorEndsTheLoopAfterItsFrameAndIsShown) {
  uint64_t frames = 0;
  InProcessRun run;
  run.frames = 100;
  run.afterFrame = [&](uint64_t n) {
    frames = n;
    // After the fourth frame an error is set on the engine's error object: first its file and line
    // through the entry point on the handle, then the message, formatted to "broken 7".
    if (n == 4) {
      OstevranErrorSetFileLine(g_pError->handle, "stage.cpp", 321, 0);
      g_pError->SetErrMsg("broken %d", 7);
    }
  };
  RunInProcess(folder.path(), run);
  // The loop ends after the frame that raised the error, so no fifth frame runs. The message is
  // shown last, and Error.log gets the file, the line and the message.
  EXPECT_EQ(frames, 4u);
  ASSERT_FALSE(CurrentHeadless().messages().empty());
  EXPECT_NE(CurrentHeadless().messages().back().find("broken 7"), std::string::npos);
  std::string log = folder.Read("Error.log");
  EXPECT_NE(log.find("stage.cpp"), std::string::npos);
  EXPECT_NE(log.find("321"), std::string::npos);
  EXPECT_NE(log.find("broken 7"), std::string::npos);
}

}  // namespace
