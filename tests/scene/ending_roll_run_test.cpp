// The ending's rolls from the title, headless and in process: the kept ending save is loaded, the
// party walks into the home, "是" is answered, and the roll step runs on to its hint page. Screenshots
// are taken at six roll clocks and read back: a name column, the zoomed special entry, a staff heading
// with its handle, the dedication line alone, the game-over words, and the comment over the hint line.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include "chara/chara.h"
#include "chara/status.h"
#include "game/screen_stage.h"
#include "platform/image_files.h"
#include "shell/winmain.h"
#include "stage/stage.h"
#include "support/build_paths.h"
#include "support/headless_run.h"
#include "support/kept_saves.h"
#include "support/temp_dir.h"

namespace ending_roll_run_test {

constexpr int kRollRunHomeDoor = 2;  // the third door of the town's street: the home

// A screenshot with the scene picture it was composed from.
struct Shot {
  plat::RgbImage image;
  std::vector<uint32_t> scene;  // creditsDC, 0x00RRGGBB
  bool dimmed = false;          // the scene under the texts was faded
  // Pixels of the rectangle that are text: pure white over a faded scene, otherwise any pixel that
  // is not the scene's.
  int Text(int x, int y, int w, int h) const {
    int n = 0;
    for (int j = y; j < y + h; ++j)
      for (int i = x; i < x + w; ++i) {
        const uint32_t p = image.at(i, j);
        n += dimmed ? p == 0xFFFFFFu : p != scene[size_t(j) * 640 + size_t(i)];
      }
    return n;
  }
};

TEST(EndingRollRun, TheYesPathRollsFromTheCastToTheHintPage) {
  testing_support::TempDir dir;
  testing_support::CopyBuiltData(dir.path());
  testing_support::InstallSave(dir.path(), testing_support::EndingSave());

  const std::string script = testing_support::FixtureBytes("ending_rolls.keys");
  std::smatch noted;
  ASSERT_TRUE(std::regex_search(script, noted, std::regex("Roll clock 0 is shown in frame ([0-9]+)")));
  const int64_t rollFrame = std::stoll(noted[1]);

  const std::map<int32_t, std::string> clocks = {{300, "cast"},     {7800, "special"},  {8500, "programmer"},
                                                 {10800, "dedication"}, {11000, "game_over"}, {12100, "hint"}};
  std::map<std::string, Shot> shots;
  std::map<std::string, std::filesystem::path> files;
  int64_t clockZeroFrame = -1;
  bool placed = false;
  testing_support::InProcessRun run;
  run.script = script;
  run.frames = rollFrame + 1 + 12101;
  run.afterFrame = [&](uint64_t n) {
    CScreenStage& s = *g_pScreen;
    if (s.mode == 0 && s.stage && s.areaNumber == 3 && !placed) {
      placed = true;
      for (Chara* c : s.charas)
        if (c->status->side > 0) s.stage->PlaceAtShopPoint(*c->status, kRollRunHomeDoor);
    }
    if (s.mode != -6 || s.modeStep != 4 || s.endingCounter <= 0) return;
    const int32_t shown = s.endingCounter - 1;  // the clock this frame showed
    if (shown == 0 && clockZeroFrame < 0) clockZeroFrame = int64_t(n) - 1;  // the script counts from 0
    auto at = clocks.find(shown);
    if (at == clocks.end() || shots.count(at->second) || !FrameBitmap()) return;
    const std::filesystem::path path = dir / (at->second + ".png");
    if (!plat::WritePng(*FrameBitmap(), path.string())) return;
    Shot& shot = shots[at->second];
    files[at->second] = path;
    shot.dimmed = shown < 8127;
    shot.scene.resize(640 * 480);
    for (int y = 0; y < 480; ++y)
      for (int x = 0; x < 640; ++x) {
        const gdi::COLORREF c = s.creditsDC->bitmap->PixelColor(x, y);
        shot.scene[size_t(y) * 640 + size_t(x)] =
            uint32_t(gdi::GetRValue(c)) << 16 | uint32_t(gdi::GetGValue(c)) << 8 | gdi::GetBValue(c);
      }
  };
  ASSERT_EQ(testing_support::RunInProcess(dir.path(), run), 0);
  ASSERT_TRUE(placed);
  EXPECT_EQ(clockZeroFrame, rollFrame) << "the frame the script notes for roll clock 0";
  ASSERT_EQ(shots.size(), clocks.size());
  for (auto& [what, shot] : shots) ASSERT_TRUE(plat::ReadPng(files[what].string(), shot.image)) << what;

  // A name column left of x 340 from y 160 with its caption beside it, nothing at the bottom.
  EXPECT_GT(shots["cast"].Text(300, 160, 40, 120), 60);
  EXPECT_GT(shots["cast"].Text(340, 128, 30, 30), 3);
  EXPECT_EQ(shots["cast"].Text(0, 400, 640, 80), 0);
  // The special entry at full size: five characters down from y 160, the label and given name right.
  EXPECT_GT(shots["special"].Text(300, 160, 40, 200), 100);
  EXPECT_GT(shots["special"].Text(370, 128, 30, 120), 40);
  // A role heading over its handle.
  EXPECT_GT(shots["programmer"].Text(216, 416, 208, 16), 40);
  EXPECT_GT(shots["programmer"].Text(280, 448, 80, 16), 20);
  // The dedication line alone on y 432.
  EXPECT_GT(shots["dedication"].Text(56, 432, 528, 16), 100);
  EXPECT_EQ(shots["dedication"].Text(0, 448, 640, 32), 0);
  EXPECT_EQ(shots["dedication"].Text(0, 100, 640, 300), 0);
  // The game-over words, and nothing else written.
  EXPECT_GT(shots["game_over"].Text(288, 432, 64, 16), 30);
  EXPECT_EQ(shots["game_over"].Text(0, 0, 640, 432), 0);
  // The closing comment over the hint line.
  EXPECT_GT(shots["hint"].Text(96, 416, 400, 16), 30);
  EXPECT_GT(shots["hint"].Text(96, 448, 300, 16), 30);
}

}  // namespace ending_roll_run_test
