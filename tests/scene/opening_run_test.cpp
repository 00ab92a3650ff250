// The opening from the title, headless and in process with the kept script: a voiced page, the walk,
// the street, the indoor talk and the title, then the player set-up with the menu music and the
// story's stage; and Start during the walk jumping to the title in that frame.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "game/screen_stage.h"
#include "shell/sound.h"
#include "shell/winmain.h"
#include "stage/stage.h"
#include "support/build_paths.h"
#include "support/headless_run.h"
#include "support/temp_dir.h"

namespace opening_run_test {

// Any pixel different from this colour counts as drawn.
const gdi::COLORREF kDark = gdi::RGB(5, 5, 5);

// Reads the kept script from the source tree. If the file is missing the result is empty, which
// the first test asserts against.
std::string OpeningKeys() {
  std::ifstream in(testing_support::SourceDir() / "tests/fixtures/opening.keys", std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

gdi::COLORREF At(const CScreenStage& s, int x, int y) { return s.backDC->bitmap->PixelColor(x, y); }

int CountNot(const CScreenStage& s, gdi::COLORREF colour, int x, int y, int w, int h) {
  int n = 0;
  for (int j = y; j < y + h; ++j)
    for (int i = x; i < x + w; ++i) n += At(s, i, j) != colour;
  return n;
}

struct Seen {
  bool page = false, walk = false, street = false, indoor = false, title = false;
  int pageCentre = 0, pageStrip = 0, pageLeftOfStrip = -1;
  int walkPicture = 0, streetPicture = 0, indoorBand = 0, titleSame = 0, titleAll = 0;
  uint64_t handOff = 0;
  int32_t modeAfter = 0;
  std::string music;
  int32_t stageRows = -1;
};

TEST(OpeningRun, TheKeptScriptPlaysTheWholeOpeningIntoThePlayerSetup) {
  testing_support::TempDir dir;
  testing_support::CopyBuiltData(dir.path());
  testing_support::InProcessRun run;
  run.script = OpeningKeys();
  ASSERT_FALSE(run.script.empty());
  run.frames = 3800;
  Seen seen;
  run.afterFrame = [&](uint64_t n) {
    CScreenStage& s = *g_pScreen;
    // At loadingCount 40 of step 0, the centre must be dark and the strip drawn, while the 72 by
    // 20 area just left of the strip stays empty.
    if (s.mode == -5 && s.modeStep == 0 && s.loadingCount == 40 && !seen.page) {
      seen.page = true;
      seen.pageCentre = At(s, 300, 200) == kDark;
      seen.pageStrip = CountNot(s, kDark, 472, 392, 78, 74);
      seen.pageLeftOfStrip = CountNot(s, kDark, 400, 392, 72, 20);
    }
    // A step counts as talking once a balloon is up and loadingCount is above 10. Each step is
    // checked only in the first such frame.
    const bool talking = s.mode == -5 && !s.balloons.empty() && s.loadingCount > 10;
    if (talking && s.modeStep == 1 && !seen.walk) {
      seen.walk = true;
      seen.walkPicture = CountNot(s, kDark, 0, 100, 640, 100);
    }
    if (talking && s.modeStep == 2 && !seen.street) {
      seen.street = true;
      seen.streetPicture = CountNot(s, kDark, 0, 100, 640, 100);
    }
    if (talking && s.modeStep == 3 && !seen.indoor) {
      seen.indoor = true;
      // Indoors, the pixel at (600, 100) must be this exact band colour.
      seen.indoorBand = At(s, 600, 100) == gdi::RGB(27, 63, 95);
    }
    // At countdown 100 every third pixel of a 300 by 60 area is sampled, 2000 in all. Each back
    // buffer pixel at (x, 80 + y) must equal the title DC's (x, y), so the title picture is copied
    // 80 pixels down.
    if (s.mode == -5 && s.modeStep == 4 && s.talkCount == 100 && !seen.title) {
      seen.title = true;
      for (int y = 0; y < 60; y += 3)
        for (int x = 0; x < 300; x += 3) {
          ++seen.titleAll;
          seen.titleSame += At(s, x, 80 + y) == s.titleDC->bitmap->PixelColor(x, y);
        }
    }
    // Records the first frame in mode -2, with the music path and the stage's row count at that
    // moment.
    if (s.mode == -2 && !seen.handOff) {
      seen.handOff = n;
      seen.music = s.bgm ? s.bgm->path : "";
      seen.stageRows = s.stage ? s.stage->mapRows : -1;
    }
  };
  ASSERT_EQ(testing_support::RunInProcess(dir.path(), run), 0);
  EXPECT_TRUE(seen.page);
  EXPECT_EQ(seen.pageCentre, 1);
  EXPECT_GT(seen.pageStrip, 0);
  EXPECT_EQ(seen.pageLeftOfStrip, 0);
  EXPECT_TRUE(seen.walk);
  EXPECT_GT(seen.walkPicture, 0);
  EXPECT_TRUE(seen.street);
  EXPECT_GT(seen.streetPicture, 0);
  EXPECT_TRUE(seen.indoor);
  EXPECT_EQ(seen.indoorBand, 1);
  EXPECT_TRUE(seen.title);
  EXPECT_EQ(seen.titleSame, seen.titleAll);
  ASSERT_NE(seen.handOff, 0u);
  EXPECT_NE(seen.music.find("Bgms/Menu"), std::string::npos) << seen.music;
  EXPECT_GT(seen.stageRows, 0);
}

TEST(OpeningRun, StartDuringTheWalkReachesTheTitleInThatFrame) {
  testing_support::TempDir dir;
  testing_support::CopyBuiltData(dir.path());
  testing_support::InProcessRun run;
  uint64_t walkFrame = 0, titleFrame = 0;
  // Space at frame 149 is appended after the kept script's own lines.
  run.script = OpeningKeys() + "149 press Space\n";
  run.frames = 160;
  run.afterFrame = [&](uint64_t n) {
    CScreenStage& s = *g_pScreen;
    if (s.mode == -5 && s.modeStep == 1 && !walkFrame) walkFrame = n;
    if (s.mode == -5 && s.modeStep == 4 && !titleFrame) titleFrame = n;
  };
  ASSERT_EQ(testing_support::RunInProcess(dir.path(), run), 0);
  ASSERT_NE(walkFrame, 0u);
  // The walk must already have begun before frame 150, where Space acts.
  ASSERT_LT(walkFrame, 150u);
  EXPECT_EQ(titleFrame, 150u) << "Start pushed before frame 150 acts in it";
}

}  // namespace opening_run_test
