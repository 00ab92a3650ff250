// The ending from the title, headless and in process: the kept ending save is loaded through the load
// screen, the party walks into the home and the ending plays; each path is answered by the kept script
// with its own last keys, and the progress file holds the raised record afterwards.
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "chara/chara.h"
#include "chara/status.h"
#include "game/screen_stage.h"
#include "scene/ending_state.h"
#include "shell/winmain.h"
#include "stage/stage.h"
#include "support/build_paths.h"
#include "support/headless_run.h"
#include "support/kept_saves.h"
#include "support/temp_dir.h"

namespace ending_run_test {

// A pixel that differs from kDark counts as drawn. The page, beat and walk checks below count such
// pixels.
const gdi::COLORREF kDark = gdi::RGB(5, 5, 5);
constexpr int kHomeDoorLine = 2;  // the third door of the town's street: the home

gdi::COLORREF At(const gdi::HDC dc, int x, int y) { return dc->bitmap->PixelColor(x, y); }

// Scans the w by h rectangle whose top left is (x, y) on the back buffer and counts each pixel
// that is not `colour`. For example, the page strip of 78 by 74 can give at most 5772. Any count
// above zero means something was drawn there.
int CountNot(const CScreenStage& s, gdi::COLORREF colour, int x, int y, int w, int h) {
  int n = 0;
  for (int j = y; j < y + h; ++j)
    for (int i = x; i < x + w; ++i) n += At(s.backDC, i, j) != colour;
  return n;
}

// Describes one run. lowestDifficulty is written into the save before the run and looked for in
// the progress file after it. keys is appended to the kept script, and frames is how many frames
// the run lasts.
struct Path {
  const char* what;
  int lowestDifficulty;
  std::string keys;  // added to the kept script
  int64_t frames;
};

// Each field keeps its starting value (0, -1, 999 or false) if the moment it watches never comes.
// That lets a test tell an unreached moment from a measured one.
struct Seen {
  uint64_t ending = 0;
  int pageStrip = 0, pageCentre = -1, beatPicture = 0, cursorChanged = 0, walkPlain = -1, walkPicture = 0;
  bool question = false, dimmed = false, pose = false;
  int dimError = 999;
  // Indexed by modeStep 0 to 12. A zero means the step was never seen, which is what the tests
  // check for skipped steps.
  std::array<int32_t, 13> stepFrames{};  // first frame of each step
  // Holds the 16 by 16 block at (192, 448), taken before the question shows whole. It is compared
  // pixel by pixel with the frame in which the cursor is drawn.
  std::array<gdi::COLORREF, 16 * 16> beforeCursor{};
};

Seen Play(const Path& path) {
  testing_support::TempDir dir;
  testing_support::CopyBuiltData(dir.path());
  std::string sections = testing_support::FixtureBytes("ending_save_sections.txt");
  const std::string marker = "#EVENTDATASTART#\r\n, 0, 0, 1, 6,";
  const size_t at = sections.find(marker);
  EXPECT_NE(at, std::string::npos);
  // marker.size() - 2 points at the digit just before the marker's last comma. Writing '0' +
  // lowestDifficulty there turns, for example, "6," into "2,", so only single digits fit.
  if (at != std::string::npos) sections[at + marker.size() - 2] = char('0' + path.lowestDifficulty);
  // The sections are signed only after the digit is edited, so the installed save carries the
  // changed difficulty.
  testing_support::InstallSave(dir.path(), testing_support::SignedSave(sections));

  Seen seen;
  // Latches the placement so it happens once: on the first frame of mode 0 in area 3 with a stage
  // loaded.
  bool placed = false;
  int shown = 0;
  testing_support::InProcessRun run;
  run.script = testing_support::FixtureBytes("ending.keys") + path.keys;
  run.frames = path.frames;
  // Runs after every frame n against the global screen. Each observation is taken once, guarded by
  // its own flag or sentinel.
  run.afterFrame = [&](uint64_t n) {
    CScreenStage& s = *g_pScreen;
    if (s.mode == 0 && s.stage && s.areaNumber == 3 && !placed) {
      placed = true;
      // Only charas whose status side is positive are moved to the door line. All others stay
      // where the area put them.
      for (Chara* c : s.charas)
        if (c->status->side > 0) s.stage->PlaceAtShopPoint(*c->status, kHomeDoorLine);
    }
    // Nothing is recorded outside mode -6 or while endingDelay is still positive. seen.ending
    // therefore gets the first frame in which both hold.
    if (s.mode != -6 || s.endingDelay > 0) return;
    if (!seen.ending) seen.ending = n;
    if (s.modeStep >= 0 && s.modeStep <= 12 && !seen.stepFrames[size_t(s.modeStep)])
      seen.stepFrames[size_t(s.modeStep)] = int32_t(n);
    // At loadingCount 40 of step 0, the strip must hold drawing while the centre pixel is still
    // dark.
    if (s.modeStep == 0 && s.loadingCount == 40 && seen.pageCentre < 0) {
      seen.pageStrip = CountNot(s, kDark, 472, 392, 78, 74);
      seen.pageCentre = At(s.backDC, 300, 200) == kDark;
    }
    if (s.modeStep == 1 && !s.balloons.empty() && s.loadingCount == 100)
      seen.beatPicture = CountNot(s, kDark, 0, 100, 640, 100);
    // Every frame before the speech shows whole overwrites the snapshot. It therefore holds the
    // last frame before the question appeared.
    if (s.modeStep == 2 && !s.speechShown)
      for (int k = 0; k < 256; ++k) seen.beforeCursor[size_t(k)] = At(s.backDC, 192 + k % 16, 448 + k / 16);
    // The cursor is drawn from the frame after the one in which the question shows whole.
    if (s.modeStep == 2 && s.speechShown && ++shown == 2) {
      seen.question = true;
      for (int k = 0; k < 256; ++k)
        seen.cursorChanged += At(s.backDC, 192 + k % 16, 448 + k / 16) != seen.beforeCursor[size_t(k)];
    }
    if (s.modeStep == 7 && s.endingCounter == 100) {
      seen.walkPicture = CountNot(s, kDark, 0, 100, 640, 100);
      // walkPlain is 1 when the back buffer pixel equals the credits pixel, that is, when the
      // scene was copied without blending.
      seen.walkPlain = At(s.backDC, 320, 150) == At(s.creditsDC, 320, 150);
    }
    const int32_t fade = scene::EndingOf(s).fadeCount;
    // Any of the three roll steps qualifies, but only the first frame with a fade count of 40 is
    // measured.
    if ((s.modeStep == 4 || s.modeStep == 8 || s.modeStep == 12) && fade == 40 && !seen.dimmed) {
      seen.dimmed = true;
      const gdi::COLORREF scene = At(s.creditsDC, 320, 150), shown = At(s.backDC, 320, 150);
      // This is a blend at 191 of 255 over the dark fill, whose red is 5. For scene red 255:
      // (255*191 + 320)/255 = 49025/255, which truncates to 192.
      const int expected = (gdi::GetRValue(scene) * 191 + 5 * 64) / 255;
      // The test allows a difference of 2 for rounding in the blend.
      seen.dimError = std::abs(int(gdi::GetRValue(shown)) - expected);
    }
    // State 7 of figure 0 is the pose that EndingLastScene tests at the hardest difficulty.
    if (s.modeStep == 12 && !s.figureStates.empty() && s.figureStates[0] == 7) seen.pose = true;
  };
  EXPECT_EQ(testing_support::RunInProcess(dir.path(), run), 0);
  std::ifstream progress(dir.path() / "Datas/TotalSave.txt", std::ios::binary);
  std::ostringstream text;
  text << progress.rdbuf();
  // The raised record is searched for as ", d, " and only after the section marker. The same digit
  // appearing earlier in the file does not count.
  const size_t section = text.str().find("#ENDINGDATASTART#");
  EXPECT_NE(section, std::string::npos) << path.what;
  if (section != std::string::npos) {
    EXPECT_NE(text.str().find(", " + std::to_string(path.lowestDifficulty) + ", ", section), std::string::npos)
        << path.what << ": " << text.str();
  }
  return seen;
}

TEST(EndingRun, TheYesPathFromTheHomeToTheDimmedRollStep) {
  // Return at frame 2800 answers the question with the cursor left where it was, and the run stops
  // at frame 3700.
  const Seen seen = Play({"yes", 6, "2800 press Return\n", 3700});
  ASSERT_NE(seen.ending, 0u) << "the party walked into the home";
  EXPECT_GT(seen.pageStrip, 0);
  EXPECT_EQ(seen.pageCentre, 1);
  EXPECT_GT(seen.beatPicture, 0);
  EXPECT_TRUE(seen.question);
  EXPECT_GT(seen.cursorChanged, 0) << "the cursor stands under the answer";
  // Step 2 must begin before frame 2800. Otherwise the key would land in an earlier step and the
  // answer checks would mean nothing.
  ASSERT_LT(seen.stepFrames[2], 2800) << "the answer came while the question was shown";
  EXPECT_NE(seen.stepFrames[3], 0);
  // Step 3 is reached and step 5 is not: the steps tests send a yes to step 3 and a no to step 5.
  EXPECT_EQ(seen.stepFrames[5], 0);
  EXPECT_NE(seen.stepFrames[4], 0);
  EXPECT_TRUE(seen.dimmed);
  EXPECT_LE(seen.dimError, 2);
}

TEST(EndingRun, TheNoPathAtALowDifficultyEndsInTheRollsAfterTheWalk) {
  // Difficulty 2 is written into the save, and key 54 at frame 2800 is the answer. The run lasts
  // 5000 frames so that the walk and step 8 fit.
  const Seen seen = Play({"no, difficulty 2", 2, "2800 press 54\n", 5000});
  ASSERT_LT(seen.stepFrames[2], 2800);
  EXPECT_NE(seen.stepFrames[5], 0);
  EXPECT_NE(seen.stepFrames[7], 0);
  EXPECT_GT(seen.walkPicture, 0);
  EXPECT_EQ(seen.walkPlain, 1);
  EXPECT_NE(seen.stepFrames[8], 0);
  // Step 8 is reached and step 9 is not, so the walk ended in the rolls instead of the last scene.
  EXPECT_EQ(seen.stepFrames[9], 0);
  EXPECT_TRUE(seen.dimmed);
}

TEST(EndingRun, TheNoPathAtTheHardestDifficultyPlaysTheLastSceneAndThePose) {
  // Right at 2800 moves the cursor and Return at 2810 answers. The two keys at 5600 fall in one
  // frame, and only a push and a kick together in one frame make the pose.
  const Seen seen = Play({"no, difficulty 6", 6, "2800 press Right\n2810 press Return\n5600 press Return\n5600 press 54\n",
                          5700});
  ASSERT_LT(seen.stepFrames[2], 2800);
  EXPECT_NE(seen.stepFrames[5], 0) << "Right then Punch answers no";
  for (int step : {7, 9, 10, 11, 12}) EXPECT_NE(seen.stepFrames[size_t(step)], 0) << step;
  // Here step 7 forks straight to step 9, so step 8 is skipped.
  EXPECT_EQ(seen.stepFrames[8], 0);
  // Step 12 must have begun before frame 5600, so that the keys at 5600 act on the pose and not on
  // an earlier step.
  ASSERT_LT(seen.stepFrames[12], 5600);
  EXPECT_TRUE(seen.pose);
}

}  // namespace ending_run_test
