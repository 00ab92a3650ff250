#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "platform/backend.h"
#include "platform/headless/headless_backend.h"
#include "platform/text_file.h"
#include "platform/window.h"
#include "shell/system_settings.h"
#include "support/headless_run.h"
#include "support/temp_dir.h"

namespace system_settings_test {

struct Expected {
  int32_t screenMode, width, height, pacing, fps;
  uint8_t drawMode, dib, sound3D;
};

struct Case {
  const char* name;
  std::optional<std::string> file;  // none: the file is missing
  Expected expected;
};

void ResetGlobals() {
  g_systemSettings = SystemSettings{};
  g_drawMode = g_dibBackBuffer = g_sound3D = 0;
}

// Sections missing from a file are read from its second line, so the expected values of a short file
// mix its own sections with that line's values.
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class SystemSettingsTest : public ::testing::TestWithParam<Case> {};

TEST_P(SystemSettingsTest, ReadsValuesAsTheFileGivesThem) {
  plat::UseBackend(std::make_unique<plat::HeadlessBackend>());
  static_cast<plat::HeadlessBackend&>(plat::Current()).SetDesktopSize(1920, 1080);
  ResetGlobals();
  const Case& c = GetParam();
  if (c.file)
    ApplySystemSettings(true, plat::SplitLines(plat::TextModeBytes(*c.file), 511));
  else
    ApplySystemSettings(false, {});
  const Expected& e = c.expected;
  EXPECT_EQ(g_systemSettings.screenMode, e.screenMode);
  EXPECT_EQ(g_systemSettings.windowWidth, e.width);
  EXPECT_EQ(g_systemSettings.windowHeight, e.height);
  EXPECT_EQ(g_systemSettings.pacing, e.pacing);
  EXPECT_EQ(g_systemSettings.framesPerSecond, e.fps);
  EXPECT_EQ(g_drawMode, e.drawMode);
  EXPECT_EQ(g_dibBackBuffer, e.dib);
  EXPECT_EQ(g_sound3D, e.sound3D);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SystemSettingsTest,
    ::testing::Values(
        Case{"missing_file", std::nullopt, {0, 640, 480, 1, 60, 0, 0, 0}},
        Case{"full_file_crlf",
             "#SCREENMODESTART#\r\n,1,\r\n#SCREENMODEEND#\r\n#WINDOWSIZESTART#\r\n,800,600,\r\n#WINDOWSIZEEND#\r\n"
             "#DRAWSTART#\r\n,1,0,1,\r\n#DRAWEND#\r\n#FPSSTART#\r\n,1,60,\r\n#FPSEND#\r\n#3DSOUNDSTART#\r\n,1,\r\n",
             {1, 800, 600, 1, 60, 1, 1, 1}},
        // The last of several frame rates wins.
        Case{"fps_last_value_wins", "#SCREENMODESTART#\n,1,\n#WINDOWSIZESTART#\n,640,480,\n#FPSSTART#\n,1,60,30,\n",
             {1, 640, 480, 1, 30, 1, 0, 1}},
        // Text before the first comma and after the last is never read.
        Case{"no_values_without_enclosing_commas", "#SCREENMODESTART#\n,1,\n#WINDOWSIZESTART#\n,640,480,\n"
             "#FPSSTART#\n1,60\n",
             {1, 640, 480, 0, 0, 1, 0, 1}},
        // An empty drawing value keeps its position; empty sizes do not count.
        Case{"empty_values", "#SCREENMODESTART#\n,1,\n#WINDOWSIZESTART#\n,640,,480,\n#DRAWSTART#\n,1,,1,\n",
             {1, 640, 480, 1, 0, 1, 1, 1}},
        // Full screen without the size flag takes the screen's size whatever the file says.
        Case{"full_screen_takes_screen_size", "#SCREENMODESTART#\n,0,\n#WINDOWSIZESTART#\n,640,480,\n",
             {0, 1920, 1080, 0, 0, 0, 0, 0}},
        Case{"full_screen_with_size_flag", "#SCREENMODESTART#\n,0,\n#WINDOWSIZESTART#\n,800,600,\n#DRAWSTART#\n,0,1,\n",
             {0, 800, 600, 0, 0, 0, 0, 0}},
        // The screen mode is kept as its low byte.
        // (The drawing section, read from the same line, gives 2, which is no drawing mode: 0 is used.)
        Case{"screen_mode_low_byte", "#SCREENMODESTART#\n,258,\n#WINDOWSIZESTART#\n,640,480,\n", {2, 640, 480, 258, 0, 0, 0, 1}},
        // Without a start line, the section reads the file's second line.
        Case{"missing_section_reads_second_line", "x\n,1,\n#WINDOWSIZESTART#\n,640,480,\n",
             {1, 640, 480, 1, 0, 1, 0, 1}},
        // A start text followed by a blank is not a start line; the later of two start lines counts.
        Case{"start_line_must_match_exactly",
             "x\n,1,\n#FPSSTART# \n,1,30,\n#FPSSTART#\n,1,50,\n#WINDOWSIZESTART#\n,640,480,\n",
             {1, 640, 480, 1, 50, 1, 0, 1}},
        // A line over 511 characters ends the reading: later sections are missing.
        Case{"overlong_line_ends_reading", "x\n,1,\n" + std::string(512, 'a') + "\n#FPSSTART#\n,1,30,\n",
             {1, 640, 480, 1, 0, 1, 0, 1}},
        // Sizes that cannot make a visible window fall back to the built-in size.
        Case{"negative_size_falls_back", "#SCREENMODESTART#\n,1,\n#WINDOWSIZESTART#\n,-640,480,\n", {1, 640, 480, 1, 0, 1, 0, 1}},
        Case{"single_size_falls_back", "#SCREENMODESTART#\n,1,\n#WINDOWSIZESTART#\n,800,\n", {1, 640, 480, 1, 0, 1, 0, 1}},
        // A section whose value line would lie past the end of the file reads no values.
        Case{"start_line_is_last", "#SCREENMODESTART#", {0, 1920, 1080, 0, 0, 0, 0, 0}}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

// Whatever sizes and drawing mode the file gives, the game opens a window it can make and runs its
// frames; a value it cannot use is named on standard error.
TEST(SystemSettingsFile, OutOfRangeValuesStillStartASaneWindow) {
  using testing_support::InProcessRun;
  using testing_support::RunInProcess;
  struct Case {
    const char* width;
    const char* height;
    const char* drawMode;
    int32_t expectWidth, expectHeight;
    uint8_t expectDrawMode;
  } cases[] = {
      {"0", "480", "1", 640, 480, 1},
      {"-1", "480", "1", 640, 480, 1},
      {"1", "1", "1", 1, 1, 1},
      {"16384", "480", "1", 16384, 480, 1},
      {"16385", "480", "1", 640, 480, 1},
      {"640", "4294967297", "1", 640, 480, 1},
      {"99999999999", "480", "1", 640, 480, 1},
      {"640", "480", "-1", 640, 480, 0},
      {"640", "480", "2", 640, 480, 0},
      {"640", "480", "255", 640, 480, 0},
  };
  for (const Case& c : cases) {
    const std::string name = std::string(c.width) + " x " + c.height + ", drawing mode " + c.drawMode;
    testing_support::TempDir folder;
    folder.Write("system.txt", std::string("#SCREENMODESTART#\r\n,1,\r\n#WINDOWSIZESTART#\r\n,") + c.width + "," +
                                   c.height + ",\r\n#DRAWSTART#\r\n," + c.drawMode +
                                   ",0,1,\r\n#FPSSTART#\r\n,1,60,\r\n#3DSOUNDSTART#\r\n,0,\r\n");
    uint64_t frames = 0;
    int32_t surfaceWidth = 0, surfaceHeight = 0;
    InProcessRun run;
    run.frames = 3;
    run.afterFrame = [&](uint64_t n) {
      frames = n;
      if (const gdi::Bitmap* surface = win::ClientSurface(win::MainWindow())) {
        surfaceWidth = surface->width();
        surfaceHeight = surface->height();
      }
    };
    testing::internal::CaptureStderr();
    const int result = RunInProcess(folder.path(), run);
    const std::string reported = testing::internal::GetCapturedStderr();
    EXPECT_EQ(result, 0) << name;
    EXPECT_EQ(frames, 3u) << name;
    EXPECT_EQ(g_systemSettings.windowWidth, c.expectWidth) << name;
    EXPECT_EQ(g_systemSettings.windowHeight, c.expectHeight) << name;
    EXPECT_EQ(surfaceWidth, c.expectWidth) << name;
    EXPECT_EQ(surfaceHeight, c.expectHeight) << name;
    EXPECT_EQ(g_drawMode, c.expectDrawMode) << name;
    const bool refused = c.expectWidth != std::atoll(c.width) || c.expectHeight != std::atoll(c.height) ||
                         c.expectDrawMode != std::atoi(c.drawMode);
    EXPECT_EQ(reported.find("morvantis: system.txt: ") != std::string::npos, refused) << name << "\n" << reported;
  }
}

}  // namespace system_settings_test
