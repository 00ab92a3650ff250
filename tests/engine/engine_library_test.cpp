// The engine library's objects, called through the binding as the game calls them: the error object and
// its log, the format object's window, single-instance answer, activity and frame clock, and 2-D text.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/backend.h"
#include "platform/clock.h"
#include "platform/d3d9.h"
#include "platform/folder_lock.h"
#include "platform/headless/headless_backend.h"
#include "platform/image_files.h"
#include "shell/application.h"
#include "shell/ostevran.h"
#include "support/headless_run.h"
#include "support/temp_dir.h"

namespace {

using testing_support::CurrentHeadless;
using testing_support::TempDir;

win::LRESULT PlainProcedure(win::HWND window, uint32_t message, win::WPARAM wParam, win::LPARAM lParam) {
  return win::DefWindowProc(window, message, wParam, lParam);
}

// Holds the single-instance lock of a folder, as another running program would.
class ForeignLock {
 public:
  explicit ForeignLock(const std::filesystem::path& folder)
      : fd_(::open((folder / "Ostevran.lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644)) {}
  ~ForeignLock() {
    if (fd_ >= 0) ::close(fd_);
  }
  bool Take() { return fd_ >= 0 && ::flock(fd_, LOCK_EX | LOCK_NB) == 0; }

 private:
  int fd_;
};

class EngineLibrary : public ::testing::Test {
 protected:
  void SetUp() override {
    before_ = std::filesystem::current_path();
    std::filesystem::current_path(folder.path());
    plat::UseBackend(std::make_unique<plat::HeadlessBackend>());
    g_application.emplace();
    ASSERT_NE(g_pFormat, nullptr);
    format = g_pFormat->handle;
  }
  void TearDown() override {
    g_application.reset();
    if (win::HWND window = win::MainWindow()) win::DestroyWindow(window);
    win::MSG msg;
    while (win::PeekMessage(&msg, nullptr, 0, 0, win::PM_REMOVE)) {
    }
    plat::UseBackend(nullptr);
    std::filesystem::current_path(before_);
  }
  int Init(bool windowed, win::WNDPROC procedure = PlainProcedure) {
    uint16_t word = 7;
    int result = OstevranFormatInit(format, procedure, nullptr, 1, "morvantis", 3, 0, "Data/Config.dat", 1, windowed,
                                    640, 480, 0, 1, &word);
    EXPECT_EQ(word, 0);
    return result;
  }

  TempDir folder;
  EngineHandle format = nullptr;

 private:
  std::filesystem::path before_;
};

TEST_F(EngineLibrary, ErrorObjectKeepsLogsAndShowsThePendingMessage) {
  EngineHandle error = g_pError->handle;
  EXPECT_FALSE(OstevranErrorIsString(error));
  OstevranErrorMessageBox(error, nullptr);
  EXPECT_TRUE(CurrentHeadless().messages().empty());

  OstevranErrorSetFileLine(error, "stage.cpp", 321, 0);
  g_pError->SetErrMsg("broken %d %s", 7, "badly");
  OstevranErrorSetFileLine(error, "menu.cpp", 12, 0);
  g_pError->SetErrMsg("%s", "second");
  EXPECT_TRUE(OstevranErrorIsString(error));
  EXPECT_EQ(folder.Read("Error.log"), "stage.cpp(321): broken 7 badly\nmenu.cpp(12): second\n");

  OstevranErrorMessageBox(error, nullptr);
  EXPECT_EQ(CurrentHeadless().messages(), (std::vector<std::string>{"Error: menu.cpp(12) second"}));
}

// The frame loop runs a frame once the time since the last one reaches the frame time. Paced that way,
// a second holds exactly the configured number of frames, each a whole number of milliseconds apart.
TEST_F(EngineLibrary, FrameTimesPaceTheConfiguredRate) {
  struct Case {
    int configured;
    uint32_t frames;
  };
  for (Case c : {Case{60, 60}, Case{30, 30}, Case{50, 50}, Case{144, 144}, Case{0, 60}, Case{-5, 60}}) {
    const uint32_t start = 0xFFFFFF00u;  // the second runs across the wrap of the millisecond counter
    CurrentHeadless().SetClock(start);
    OstevranFormatSetFPS(format, c.configured);
    uint32_t last = start, frames = 1;  // a frame at the start
    for (uint32_t t = 1; t < 1000; ++t) {
      win::Sleep(1);
      uint32_t frameTime = OstevranFormatGetFlameTime(format);
      ASSERT_TRUE(frameTime == 1000 / c.frames || frameTime == 1000 / c.frames + 1) << c.configured;
      if (win::timeGetTime() - last >= frameTime) {
        last = win::timeGetTime();
        ++frames;
      }
    }
    EXPECT_EQ(frames, c.frames) << c.configured;
    EXPECT_EQ(last - start, (c.frames - 1) * 1000 / c.frames) << c.configured;  // the last frame on the grid
  }
  OstevranFormatSetFPS(format, 5000);
  EXPECT_EQ(OstevranFormatGetFlameTime(format), 1u);
}

TEST_F(EngineLibrary, FormatIsActiveWithoutWindowAndFollowsTheEvents) {
  EXPECT_TRUE(OstevranFormatIsActive(format));
  EXPECT_EQ(OstevranFormatGetHWND(format), nullptr);
  EXPECT_EQ(OstevranFormatGetLPDIRECT3DDEVICE9(format), nullptr);
  OstevranFormatEventIsActive(format, false);
  EXPECT_FALSE(OstevranFormatIsActive(format));
  OstevranFormatEventIsActive(format, true);
  EXPECT_TRUE(OstevranFormatIsActive(format));
}

TEST_F(EngineLibrary, InitOpensTheWindowAndDevice) {
  ASSERT_EQ(Init(true), 0);
  EXPECT_EQ(OstevranFormatGetHWND(format), win::MainWindow());
  d3d::Device* device = OstevranFormatGetLPDIRECT3DDEVICE9(format);
  ASSERT_NE(device, nullptr);
  EXPECT_TRUE(device->windowed());
  EXPECT_TRUE(OstevranFormatIsWindowed(format));
  EXPECT_FALSE(CurrentHeadless().fullScreen());
  EXPECT_EQ(OstevranFormatGetFlags(format), d3d::D3DCLEAR_TARGET | d3d::D3DCLEAR_ZBUFFER);
  EXPECT_EQ(Init(true), -1);  // a format opens one window
}

TEST_F(EngineLibrary, FullScreenInitCoversTheScreenUntilTheFormatGoes) {
  ASSERT_EQ(Init(false), 0);
  EXPECT_FALSE(OstevranFormatIsWindowed(format));
  EXPECT_FALSE(OstevranFormatGetLPDIRECT3DDEVICE9(format)->windowed());
  EXPECT_TRUE(CurrentHeadless().fullScreen());
  g_application.reset();
  EXPECT_FALSE(CurrentHeadless().fullScreen());
  EXPECT_EQ(win::MainWindow(), nullptr);
}

TEST_F(EngineLibrary, InitFailsWithoutWindowProcedure) {
  EXPECT_EQ(Init(true, nullptr), -1);
  EXPECT_EQ(win::MainWindow(), nullptr);
  EXPECT_EQ(OstevranFormatGetLPDIRECT3DDEVICE9(format), nullptr);
  // Nothing holds the folder after it.
  ForeignLock other(folder.path());
  EXPECT_TRUE(other.Take());
}

// The format answers from the data folder's lock that the program's start took for the run: refused when
// another program held it then, and never by the run's own lock, since it takes none of its own.
TEST_F(EngineLibrary, SecondProgramInTheSameFolderIsRefused) {
  {
    ForeignLock other(folder.path());
    ASSERT_TRUE(other.Take());
    plat::FolderLockForTheRun run(plat::kFolderLockFile);
    ASSERT_EQ(run.answer(), plat::FolderLock::kHeldElsewhere);
    EXPECT_EQ(Init(true), -2);
    EXPECT_EQ(win::MainWindow(), nullptr);
  }
  {
    plat::FolderLockForTheRun run(plat::kFolderLockFile);
    ASSERT_EQ(run.answer(), plat::FolderLock::kTaken);
    ASSERT_EQ(Init(true), 0);
    ForeignLock late(folder.path());
    EXPECT_FALSE(late.Take());
  }
  // The window stays; the folder is free once the run's lock goes.
  EXPECT_NE(OstevranFormatGetHWND(format), nullptr);
  ForeignLock late(folder.path());
  EXPECT_TRUE(late.Take());
}

TEST_F(EngineLibrary, CloseEventClosesTheWindowAndEndsTheLoop) {
  ASSERT_EQ(Init(true), 0);
  OstevranFormatEventClose(format);
  EXPECT_EQ(win::MainWindow(), nullptr);
  EXPECT_EQ(OstevranFormatGetHWND(format), nullptr);
  win::MSG msg;
  EXPECT_FALSE(win::GetMessage(&msg, nullptr, 0, 0));
  EXPECT_EQ(msg.message, win::WM_QUIT);
}

TEST_F(EngineLibrary, CaptureSavesTheBackBufferUnderFreeNames) {
  ASSERT_EQ(Init(true), 0);
  d3d::Device* device = OstevranFormatGetLPDIRECT3DDEVICE9(format);
  device->Clear(0, nullptr, d3d::D3DCLEAR_TARGET, d3d::D3DCOLOR_ARGB(255, 1, 2, 3), 1.0f, 0);
  OstevranFormatCaptureScreen(format);
  OstevranFormatCaptureScreen(format);
  plat::RgbImage image;
  ASSERT_TRUE(plat::ReadPng((folder / "capture000.png").string(), image));
  EXPECT_EQ(image.width, 640);
  EXPECT_EQ(image.at(17, 33), 0x010203u);
  EXPECT_TRUE(std::filesystem::exists(folder / "capture001.png"));
}

// The line height the text reports tells whether and at which size it was drawn; its pixels come from
// the font renderer.
TEST_F(EngineLibrary, TextDrawsOnlyWithAFontOnADevice) {
  OstevranDll::CText2D text;
  EXPECT_EQ(text.Draw(0, 460, 0xFFFFFFFF, "FPS = %d", 60), 0);  // no font yet
  OstevranText2DInitFont(text.handle, nullptr, 15, 0, "gothic");
  EXPECT_EQ(text.Draw(0, 460, 0xFFFFFFFF, "FPS = %d", 60), 0);  // no device

  ASSERT_EQ(Init(true), 0);
  OstevranText2DInitFont(text.handle, OstevranFormatGetLPDIRECT3DDEVICE9(format), 15, 0, "gothic");
  EXPECT_EQ(text.Draw(0, 460, 0xFFFFFFFF, "FPS = %d", 60), 15);
  EXPECT_EQ(text.Draw(0, 460, 0x00FFFFFF, "invisible"), 0);  // fully transparent
  OstevranText2DBegin(text.handle, 48);
  EXPECT_EQ(text.Draw(5, 5, 0xFFFF00FF, "%s", "queued"), 15);
  OstevranText2DEnd(text.handle);
}

TEST_F(EngineLibrary, FullScreenTextIsSizedInScreenPixels) {
  CurrentHeadless().SetDesktopSize(1920, 1080);
  ASSERT_EQ(Init(false), 0);
  OstevranDll::CText2D text;
  OstevranText2DInitFont(text.handle, OstevranFormatGetLPDIRECT3DDEVICE9(format), 1080 * 15 / 480, 0, "gothic");
  EXPECT_EQ(text.Draw(0, 1080 * 460 / 480, 0xFFFFFFFF, "FPS = %d", 60), 15);
}

}  // namespace
