// The game in the engine drawing mode: the frame drawn on the offscreen surface, copied to the device and
// presented, the render states, the menu-select frame end, and the single-instance check at start.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <string>

#include "game/screen_stage.h"
#include "platform/d3d9.h"
#include "platform/image_files.h"
#include "shell/winmain.h"
#include "support/headless_run.h"
#include "support/temp_dir.h"

namespace engine_mode_test {

using testing_support::CurrentHeadless;
using testing_support::InProcessRun;
using testing_support::RunInProcess;
using testing_support::TempDir;

// Builds system.txt with CR LF line ends and a marker line before each section. Only the screen
// mode and the drawing mode vary; the 640×480 window and the other fields stay fixed.
std::string Settings(int screenMode, int drawMode) {
  return "#SCREENMODESTART#\r\n," + std::to_string(screenMode) + ",\r\n#WINDOWSIZESTART#\r\n,640,480,\r\n" +
         "#DRAWSTART#\r\n," + std::to_string(drawMode) + ",1,1,\r\n#FPSSTART#\r\n,1,60,\r\n" +
         "#3DSOUNDSTART#\r\n,0,\r\n";
}

// Compares only the low 24 bits of each pixel, so the top byte never decides. A bitmap with no
// pixels counts as uniform, because all_of is true on an empty range.
bool Uniform(const gdi::Bitmap& bitmap, uint32_t rgb) {
  return std::all_of(bitmap.pixels32.begin(), bitmap.pixels32.end(),
                     [rgb](uint32_t p) { return (p & 0xFFFFFF) == rgb; });
}

class EngineMode : public ::testing::Test {
 protected:
  // Every test in this fixture starts from screen mode 1 and drawing mode 0. RunInProcess is
  // handed this folder, so it is where system.txt is read.
  void SetUp() override { folder.Write("system.txt", Settings(1, 0)); }
  TempDir folder;
};

TEST_F(EngineMode, ClearFrameCopiesTheDarkFrameToTheDevice) {
  bool checked = false;
  InProcessRun run;
  run.frames = 3;
  run.afterFrame = [&](uint64_t n) {
    // From frame 2 on, the screen has no mode to draw. Frames 2 and 3 therefore show only the
    // clear colour, and frame 3 checks them.
    if (n == 1) g_pScreen->mode = 999;  // a mode without a screen: a blank frame
    if (n != 3) return;
    checked = true;
    ASSERT_NE(g_pDevice, nullptr);
    ASSERT_TRUE(g_pScreen->drawSurface && g_pScreen->renderTarget);
    EXPECT_EQ(g_pScreen->getDCResult, d3d::D3D_OK);
    EXPECT_EQ(g_pScreen->lastResult, d3d::D3D_OK);
    EXPECT_FALSE(g_pScreen->drawSurface->dcLent());
    EXPECT_FALSE(g_pDevice->inScene());
    // 0x050505 is the background RGB(5, 5, 5) that the whole render target must hold after the
    // blank frames.
    EXPECT_TRUE(Uniform(g_pScreen->renderTarget->bitmap(), 0x050505));
    EXPECT_EQ(FrameBitmap(), &g_pScreen->renderTarget->bitmap());
    // Three frames have run by now, and each one presented once.
    EXPECT_EQ(CurrentHeadless().presents(), 3);
    uint32_t blending = 0, destination = 0;
    g_pDevice->GetRenderState(d3d::D3DRS_ALPHABLENDENABLE, &blending);
    g_pDevice->GetRenderState(d3d::D3DRS_DESTBLEND, &destination);
    EXPECT_EQ(blending, 1u);
    EXPECT_EQ(destination, d3d::D3DBLEND_INVSRCALPHA);
  };
  EXPECT_EQ(RunInProcess(folder.path(), run), 0);
  // Without this flag a run that never reached frame 3 would pass, since the assertions inside the
  // callback would never execute.
  EXPECT_TRUE(checked);
}

// Without the device's stretch copy only the fallback copy can replace the red of the clear.
TEST_F(EngineMode, FallbackCopyTakesOverWhenTheStretchIsMissing) {
  bool dark = false;
  int32_t result = -1;
  InProcessRun run;
  run.frames = 3;
  run.afterFrame = [&](uint64_t n) {
    if (n == 1) {
      // Frames 2 and 3 are drawn with the stretch copy reported as unsupported, so only the
      // fallback path can fill the render target.
      g_pDevice->SetStretchRectSupportedForTesting(false);
      g_pScreen->mode = 999;  // a mode without a screen: a blank frame
    }
    if (n == 3) {
      dark = Uniform(g_pScreen->renderTarget->bitmap(), 0x050505);
      result = g_pScreen->lastResult;
    }
  };
  RunInProcess(folder.path(), run);
  EXPECT_TRUE(dark);
  // The fallback copy must report success, as well as leave the right pixels.
  EXPECT_EQ(result, d3d::D3D_OK);
}

TEST_F(EngineMode, MenuSelectEndsTheFrameOnlyWhileTheDeviceCanDraw) {
  std::vector<int> presents, counted;
  InProcessRun run;
  run.frames = 2;
  // All three notes are taken inside frame 2. The menu select ends a frame, so presents and the
  // counter both go from 2 to 3. Once the device is marked lost, a second menu select leaves both
  // at 3.
  run.afterFrame = [&](uint64_t n) {
    if (n != 2) return;
    auto note = [&] {
      presents.push_back(CurrentHeadless().presents());
      counted.push_back(g_pScreen->fpsFrames);
    };
    note();
    win::SendMessage(g_hWnd, win::WM_MENUSELECT, 0, 0);
    note();
    g_pDevice->SetLostForTesting(true);
    win::SendMessage(g_hWnd, win::WM_MENUSELECT, 0, 0);
    note();
  };
  RunInProcess(folder.path(), run);
  EXPECT_EQ(presents, (std::vector<int>{2, 3, 3}));
  EXPECT_EQ(counted, (std::vector<int>{2, 3, 3}));
}

// The engine keeps the activity: losing the focus stops the frames, a quit ends the wait.
TEST_F(EngineMode, NoFramesWhileInactive) {
  uint64_t frames = 0;
  InProcessRun run;
  // Focus leaves at 3, so no frame runs after frame 3, although 100 are allowed. Only the quit
  // entry ends the run, and the exit code is still 0.
  run.script = "3 focus off\n3 command 12345\n8 quit\n";
  run.frames = 100;
  run.afterFrame = [&](uint64_t n) { frames = n; };
  EXPECT_EQ(RunInProcess(folder.path(), run), 0);
  EXPECT_EQ(frames, 3u);
}

TEST_F(EngineMode, FramesResumeWhenTheFocusReturns) {
  uint64_t frames = 0;
  InProcessRun run;
  // The focus comes back, so the run reaches all 20 requested frames.
  run.script = "3 focus off\n9 focus on\n";
  run.frames = 20;
  run.afterFrame = [&](uint64_t n) { frames = n; };
  EXPECT_EQ(RunInProcess(folder.path(), run), 0);
  EXPECT_EQ(frames, 20u);
}

TEST_F(EngineMode, AnotherRunningProgramStopsTheStart) {
  // Takes the folder's lock file with a non-blocking exclusive flock, as a second copy of the game
  // would. The start must then refuse with -2 and show exactly one message.
  int fd = ::open((folder / "Ostevran.lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  ASSERT_GE(fd, 0);
  ASSERT_EQ(::flock(fd, LOCK_EX | LOCK_NB), 0);
  InProcessRun run;
  run.frames = 3;
  EXPECT_EQ(RunInProcess(folder.path(), run), -2);
  EXPECT_EQ(CurrentHeadless().messages(),
            (std::vector<std::string>{"エラー: すでに同じプログラムが実行されています。"}));
  ::close(fd);
}

TEST_F(EngineMode, EngineErrorEndsTheLoopAfterItsFrame) {
  uint64_t frames = 0;
  InProcessRun run;
  run.frames = 50;
  // The error is raised during frame 2 and ends the loop right after it, out of the 50 allowed.
  // Its file and line show in the message box and at the end of Error.log.
  run.afterFrame = [&](uint64_t n) {
    frames = n;
    if (n == 2) {
      OstevranErrorSetFileLine(g_pError->handle, "town.cpp", 88, 0);
      g_pError->SetErrMsg("lost");
    }
  };
  RunInProcess(folder.path(), run);
  EXPECT_EQ(frames, 2u);
  EXPECT_EQ(CurrentHeadless().messages(), (std::vector<std::string>{"Error: town.cpp(88) lost"}));
  // After the reports of the files this folder lacks.
  EXPECT_TRUE(folder.Read("Error.log").ends_with("\ntown.cpp(88): lost\n")) << folder.Read("Error.log");
}

// The built program, headless, in either drawing mode and either screen mode: the title's frame is the
// same picture, the background RGB(5, 5, 5) around the panel RGB(27, 63, 95).
TEST(EngineModeGame, TitleFrameIsTheSameInBothDrawingModes) {
  // Holds the pixels of the first combination. Each of the other three must match them exactly.
  std::vector<uint32_t> first;
  for (int drawMode : {0, 1}) {
    for (int screenMode : {0, 1}) {
      TempDir dir;
      testing_support::CopyBuiltData(dir / "data");
      // The copied data is overwritten with the combination under test.
      dir.Write("data/system.txt", Settings(screenMode, drawMode));
      std::string shot = (dir / "frame.png").string();
      auto result = testing_support::RunGame(
          {"--headless", "--data", (dir / "data").string(), "--frames", "4", "--screenshot", "2:" + shot});
      ASSERT_EQ(result.exitCode, 0) << result.output;
      plat::RgbImage image;
      ASSERT_TRUE(plat::ReadPng(shot, image)) << drawMode;
      EXPECT_EQ(image.width, 640);
      EXPECT_EQ(image.height, 480);
      const std::string where =
          "drawing mode " + std::to_string(drawMode) + ", screen mode " + std::to_string(screenMode);
      // Two sample points: one lies in the background and one in the panel.
      EXPECT_EQ(image.at(10, 10), 0x050505u) << where;
      EXPECT_EQ(image.at(10, 100), 0x1B3F5Fu) << where;
      if (first.empty()) first = image.pixels;
      EXPECT_TRUE(image.pixels == first) << where;
    }
  }
}

}  // namespace engine_mode_test
