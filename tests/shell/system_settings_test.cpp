#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "platform/backend.h"
#include "platform/headless/headless_backend.h"
#include "platform/image_files.h"
#include "platform/clock.h"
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

// The lines of a run's standard error that name system.txt.
std::vector<std::string> SystemFileLines(const std::string& output) {
  std::vector<std::string> lines;
  std::istringstream in(output);
  for (std::string line; std::getline(in, line);)
    if (line.starts_with("morvantis: system.txt: ")) lines.push_back(line.substr(23));
  return lines;
}

std::string SystemFile(const std::string& width, const std::string& height, const std::string& drawMode) {
  return "#SCREENMODESTART#\r\n,1,\r\n#WINDOWSIZESTART#\r\n," + width + "," + height + ",\r\n#DRAWSTART#\r\n," +
         drawMode + ",0,1,\r\n#FPSSTART#\r\n,1,60,\r\n#3DSOUNDSTART#\r\n,0,\r\n";
}

// Whatever sizes and drawing mode the file gives, the game opens a window it can make, no larger than the
// display (a headless run's is 1280 x 1024), and runs its frames; a value it cannot use as it stands is
// named once on standard error, quoted as the file holds it.
TEST(SystemSettingsFile, OutOfRangeValuesStillStartASaneWindow) {
  using testing_support::InProcessRun;
  using testing_support::RunInProcess;
  const std::string notTwoSizes = " is not two sizes of 1 to 16384; 640 x 480 is used";
  const std::string larger = " is larger than the display (1280 x 1024); ";
  const std::string notAMode = " is neither 0 nor 1; mode 0 is used";
  struct Case {
    const char* width;
    const char* height;
    std::string drawMode;
    int32_t expectWidth, expectHeight;
    uint8_t expectDrawMode;
    std::string said;  // empty: nothing
  } cases[] = {
      {"0", "480", "1", 640, 480, 1, "the window size \"0\", \"480\"" + notTwoSizes},
      {"-1", "480", "1", 640, 480, 1, "the window size \"-1\", \"480\"" + notTwoSizes},
      {"1", "1", "1", 1, 1, 1, ""},
      {"1280", "1024", "1", 1280, 1024, 1, ""},
      {"16384", "480", "1", 1280, 37, 1,
       "the window size \"16384\", \"480\"" + larger + "1280 x 37 of the same shape is used"},
      {"16384", "16384", "1", 1024, 1024, 1,
       "the window size \"16384\", \"16384\"" + larger + "1024 x 1024 of the same shape is used"},
      {"16384", "16384", "0", 1024, 1024, 0,
       "the window size \"16384\", \"16384\"" + larger + "1024 x 1024 of the same shape is used"},
      {"1000", "2048", "1", 500, 1024, 1,
       "the window size \"1000\", \"2048\"" + larger + "500 x 1024 of the same shape is used"},
      {"800", "", "1", 640, 480, 1, "the window size \"800\"" + notTwoSizes},
      {"", "", "1", 640, 480, 1, "no window size is given; 640 x 480 is used"},
      {"16385", "480", "1", 640, 480, 1, "the window size \"16385\", \"480\"" + notTwoSizes},
      {"640", "4294967297", "1", 640, 480, 1, "the window size \"640\", \"4294967297\"" + notTwoSizes},
      {"99999999999", "480", "1", 640, 480, 1, "the window size \"99999999999\", \"480\"" + notTwoSizes},
      {"640", "480", "-1", 640, 480, 0, "drawing mode \"-1\"" + notAMode},
      {"640", "480", "2", 640, 480, 0, "drawing mode \"2\"" + notAMode},
      {"640", "480", "255", 640, 480, 0, "drawing mode \"255\"" + notAMode},
      {"640", "480", "99999999999999999999999", 640, 480, 0, "drawing mode \"99999999999999999999999\"" + notAMode},
      {"640", "480", " " + std::string(40, '9'), 640, 480, 0,
       "drawing mode \" " + std::string(31, '9') + "...\" (41 bytes)" + notAMode},
  };
  for (const Case& c : cases) {
    const std::string name = std::string(c.width) + " x " + c.height + ", drawing mode " + c.drawMode;
    testing_support::TempDir folder;
    folder.Write("system.txt", SystemFile(c.width, c.height, c.drawMode));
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
    const std::vector<std::string> said = SystemFileLines(testing::internal::GetCapturedStderr());
    EXPECT_EQ(result, 0) << name;
    EXPECT_EQ(frames, 3u) << name;
    EXPECT_EQ(g_systemSettings.windowWidth, c.expectWidth) << name;
    EXPECT_EQ(g_systemSettings.windowHeight, c.expectHeight) << name;
    EXPECT_EQ(surfaceWidth, c.expectWidth) << name;
    EXPECT_EQ(surfaceHeight, c.expectHeight) << name;
    EXPECT_EQ(g_drawMode, c.expectDrawMode) << name;
    EXPECT_EQ(said, c.said.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.said}) << name;
  }
}

// A frame rate the game cannot use, and a window size or frame rate whose section is missing: the game
// runs at 60 frames a second in a 640 x 480 window and names each once, quoting the value as the file
// holds it and never a value of another section.
TEST(SystemSettingsFile, UnusableFrameRatesAndMissingSectionsAreNamedAsWritten) {
  using testing_support::InProcessRun;
  using testing_support::RunInProcess;
  const std::string mode = "#SCREENMODESTART#\r\n,1,\r\n", size = "#WINDOWSIZESTART#\r\n,640,480,\r\n";
  const std::string drawing = "#DRAWSTART#\r\n,1,0,1,\r\n";
  const std::string notAbove0 = " is not a number above 0; 60 is used";
  const struct {
    const char* what;
    std::string file;
    std::string said;
  } cases[] = {
      {"rate 0", mode + size + drawing + "#FPSSTART#\r\n,1,0,\r\n", "the frame rate \"0\"" + notAbove0},
      {"rate -30", mode + size + drawing + "#FPSSTART#\r\n,1, -30,\r\n", "the frame rate \" -30\"" + notAbove0},
      {"rate not a number", mode + size + drawing + "#FPSSTART#\r\n,1,fast\x1B[2J,\r\n",
       "the frame rate \"fast\\x1B[2J\"" + notAbove0},
      {"no rate", mode + size + drawing + "#FPSSTART#\r\n,1,\r\n", "no frame rate is given; 60 is used"},
      {"no rate section", mode + size + drawing, "no frame rate is given (no line \"#FPSSTART#\"); 60 is used"},
      // The second line, the window size's, would give a rate of 480 frames a second.
      {"no rate section, the size line second", size + mode + drawing,
       "no frame rate is given (no line \"#FPSSTART#\"); 60 is used"},
      // The second line holds the screen mode, and then the pacing section's line two sizes: neither is a size.
      {"no window size section", mode + drawing + "#FPSSTART#\r\n,1,60,\r\n",
       "no window size is given (no line \"#WINDOWSIZESTART#\"); 640 x 480 is used"},
      {"no window size section, the pacing line second", "#FPSSTART#\r\n,1,60,\r\n" + mode + drawing,
       "no window size is given (no line \"#WINDOWSIZESTART#\"); 640 x 480 is used"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    testing_support::TempDir folder;
    folder.Write("system.txt", c.file);
    ResetGlobals();  // as a new process starts
    std::vector<uint32_t> times;
    InProcessRun run;
    run.frames = 3;
    run.afterFrame = [&](uint64_t) { times.push_back(win::timeGetTime()); };
    testing::internal::CaptureStderr();
    EXPECT_EQ(RunInProcess(folder.path(), run), 0);
    EXPECT_EQ(SystemFileLines(testing::internal::GetCapturedStderr()), std::vector<std::string>{c.said});
    EXPECT_EQ(g_systemSettings.windowWidth, 640);
    EXPECT_EQ(g_systemSettings.windowHeight, 480);
    ASSERT_EQ(times.size(), 3u);
    EXPECT_NEAR(double(times[2] - times[1]), 1000.0 / 60, 1.0);
  }
}

// The built game with a window far larger than the display, in both drawing modes: it names the change
// once and runs its frames at the size it chose.
TEST(SystemSettingsFile, TheBuiltGameBoundsAWindowTheDisplayCannotShow) {
  for (const char* drawMode : {"1", "0"}) {
    SCOPED_TRACE(std::string("drawing mode ") + drawMode);
    testing_support::TempDir dir;
    testing_support::CopyBuiltData(dir / "data");
    dir.Write("data/system.txt", SystemFile("16384", "16384", drawMode));
    const std::string shot = (dir / "shot.png").string();
    auto result = testing_support::RunGame(
        {"--headless", "--data", (dir / "data").string(), "--frames", "4", "--screenshot", "3:" + shot});
    EXPECT_EQ(result.exitCode, 0) << result.output;
    EXPECT_EQ(SystemFileLines(result.output),
              std::vector<std::string>{"the window size \"16384\", \"16384\" is larger than the display (1280 x 1024); "
                                       "1024 x 1024 of the same shape is used"});
    plat::RgbImage image;
    ASSERT_TRUE(plat::ReadPng(shot, image));
    EXPECT_EQ(image.width, 640);
    EXPECT_EQ(image.height, 480);
  }
}

}  // namespace system_settings_test
