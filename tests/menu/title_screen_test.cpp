// The built game run headless on a copy of its data folder: what the title shows in its frames.
#include <gtest/gtest.h>

#include "menu/title_fixture.h"
#include "platform/image_files.h"
#include "support/headless_run.h"
#include "support/temp_dir.h"

using testing_support::RunGame;
using testing_support::TempDir;

namespace title_screen_test {

using namespace title_fixture;

// Runs 21 frames without input and reads the frames after frame 10 and frame 20.
struct TitleShots {
  plat::RgbImage at10, at20;
  FramePixel Frame10() const {
    return [this](int32_t x, int32_t y) { return at10.at(x, y); };
  }
  FramePixel Frame20() const {
    return [this](int32_t x, int32_t y) { return at20.at(x, y); };
  }
};

void RunTitle(const TempDir& dir, TitleShots& shots) {
  const std::string shot10 = (dir / "10.png").string(), shot20 = (dir / "20.png").string();
  auto result = RunGame({"--headless", "--data", (dir / "data").string(), "--frames", "21", "--screenshot",
                         "10:" + shot10, "--screenshot", "20:" + shot20});
  ASSERT_EQ(result.exitCode, 0) << result.output;
  ASSERT_TRUE(plat::ReadPng(shot10, shots.at10));
  ASSERT_TRUE(plat::ReadPng(shot20, shots.at20));
  ASSERT_EQ(shots.at20.width, 640);
  ASSERT_EQ(shots.at20.height, 480);
}

int CursorInk(const FramePixel& frame, int row) {
  return CountColour(frame, kCursorX, kItemTop + kRowHeight * row, 16, 16, kWhite);
}

TEST(TitleScreen, ShowsTheItemsInChineseAndBlinksTheCursorOnTheFirstItem) {
  TempDir dir;
  MakeTitleData(dir / "data");
  TitleShots shots;
  RunTitle(dir, shots);
  const FramePixel frame = shots.Frame20();

  EXPECT_EQ(frame(10, 10), kBackground);
  EXPECT_EQ(frame(10, 100), kPanel);
  EXPECT_EQ(frame(639, 479), kBackground);
  EXPECT_EQ(frame(639, 399), kPanel);
  EXPECT_EQ(frame(0, 400), kBackground);

  const char* const items[5] = {"开始游戏", "继续游戏", "自由对战", "编辑模式", "操作设定"};
  for (int row = 0; row < 5; ++row) {
    GbkReference text(items[row]);
    for (int32_t k = 0; k < text.cells(); ++k) EXPECT_GT(text.Ink(k), 20) << items[row] << " " << k;
    EXPECT_EQ(text.Mismatches(frame, kItemX, kItemTop + kRowHeight * row), 0) << items[row];
  }

  // Shown on frames 15 to 30 of every 32 (the counter runs before the drawing), only on its row.
  EXPECT_GT(CursorInk(frame, 0), 0);
  for (int row = 1; row < 5; ++row)
    EXPECT_EQ(CountColour(frame, kCursorX, kItemTop + kRowHeight * row, 16, 16, kPanel), 256);
  EXPECT_EQ(CountColour(shots.Frame10(), kCursorX, kItemTop, 16, 16, kPanel), 256);
}

// The edition line: the year, the name and the edition each drawn whole in their cells, the name's
// letters included, and nothing after the line.
TEST(TitleScreen, EditionLineShowsTheYearTheNameAndTheEdition) {
  TempDir dir;
  MakeTitleData(dir / "data");
  TitleShots shots;
  RunTitle(dir, shots);
  const FramePixel frame = shots.Frame20();
  GbkReference year("２０１７"), name("Ｔａｖｏｒｉｎ"), edition("重置版");
  EXPECT_EQ(year.Mismatches(frame, 144, 368), 0);
  EXPECT_EQ(name.Mismatches(frame, 144 + 16 * 5, 368), 0);
  for (int32_t k = 0; k < name.cells(); ++k) EXPECT_GT(name.Ink(k), 10) << "letter " << k << " of the name";
  EXPECT_EQ(edition.Mismatches(frame, 144 + 16 * 13, 368), 0);
  for (int32_t blank : {4, 12}) EXPECT_EQ(CountColour(frame, 144 + 16 * blank, 368, 16, 16, kPanel), 256) << blank;
  EXPECT_EQ(CountColour(frame, 144 + 16 * 16, 368, 640 - 144 - 16 * 16, 16, kPanel), (640 - 144 - 16 * 16) * 16);
}

TEST(TitleScreen, AnySaveFileStartsTheCursorOnContinue) {
  for (int slot : {0, 7}) {
    TempDir dir;
    MakeTitleData(dir / "data");
    dir.Write("data/Datas/Save" + std::to_string(slot) + ".txt", "");
    TitleShots shots;
    RunTitle(dir, shots);
    EXPECT_EQ(CursorInk(shots.Frame20(), 0), 0) << slot;
    EXPECT_GT(CursorInk(shots.Frame20(), 1), 0) << slot;
  }
}

}  // namespace title_screen_test
