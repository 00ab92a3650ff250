// The built game, run headless with the kept key script into the name entry: the screen shows its
// picture whole at the picture's own size, doubled, from (0, 80), cut at the screen's edges, with the
// menu's background wherever the picture does not reach. With the bundled picture and with pictures of
// other sizes a modder may put in its place.
#include <gtest/gtest.h>

#include <set>

#include "platform/image_files.h"
#include "support/bmp_bytes.h"
#include "support/headless_run.h"
#include "support/story_start.h"
#include "support/temp_dir.h"

namespace name_entry_picture_run_test {

using testing_support::TestPicture;

// The kept script stands in the name entry from frame 61 (Select in the set-up) to frame 99 (Start).
constexpr uint64_t kNamingFrame = 86;
// The menu's fills: the screen, and the panel from (0, 80) to (640, 400).
constexpr uint32_t kScreenFill = 0x050505, kPanelFill = 0x1B3F5F;
// What the screen draws over the picture in the frame shot: the figure from y 96, the name and its
// marks, the cursor on the grid's first row (down to y 192).
constexpr int kOverlayTop = 96, kOverlayBottom = 192;

TestPicture ReadPicture(const std::filesystem::path& file) {
  gdi::HBITMAP bitmap = gdi::LoadImage(nullptr, file.string().c_str(), gdi::IMAGE_BITMAP, 0, 0, gdi::LR_LOADFROMFILE);
  if (!bitmap) return TestPicture(0, 0);
  TestPicture p(bitmap->width(), bitmap->height());
  for (int32_t y = 0; y < p.height; ++y)
    for (int32_t x = 0; x < p.width; ++x) p.at(x, y) = bitmap->PixelValue(x, y) & 0xFFFFFF;
  gdi::DeleteObject(bitmap);
  return p;
}

// A picture in the colours of the bundled one (all in the game's palette), in diagonal stripes, so that
// every row and column shows where it lands.
TestPicture StripedPicture(int32_t width, int32_t height, const std::vector<uint32_t>& colours) {
  TestPicture p(width, height);
  for (int32_t y = 0; y < height; ++y)
    for (int32_t x = 0; x < width; ++x) p.at(x, y) = colours[size_t((x + 3 * y) / 4) % colours.size()];
  return p;
}

// The screen's pixel: the picture doubled from (0, 80) where it reaches, else the menu's background.
uint32_t ExpectedPixel(const TestPicture& picture, int x, int y) {
  if (y >= 80 && x / 2 < picture.width && (y - 80) / 2 < picture.height) return picture.at(x / 2, (y - 80) / 2);
  return y >= 80 && y < 400 ? kPanelFill : kScreenFill;
}

TEST(NameEntryPictureRun, TheScreenShowsThePictureWholeAtItsOwnSize) {
  testing_support::TempDir dir;
  testing_support::CopyBuiltData(dir / "data");
  const std::filesystem::path pictureFile = dir / "data/Graphics/naming.bmp";
  const TestPicture bundled = ReadPicture(pictureFile);
  ASSERT_GT(bundled.width, 0);
  const std::set<uint32_t> distinct(bundled.pixels.begin(), bundled.pixels.end());
  const std::vector<uint32_t> colours(distinct.begin(), distinct.end());
  ASSERT_GE(colours.size(), 3u);

  struct Case {
    const char* what;
    TestPicture picture;
  };
  const Case cases[] = {
      {"the bundled picture, over the panel", bundled},
      {"as tall as the screen below y 80: its last rows in the message band", StripedPicture(320, 200, colours)},
      {"taller and wider: cut at the screen's right and bottom edges", StripedPicture(360, 240, colours)},
      {"smaller: the panel and the dark band around it", StripedPicture(200, 100, colours)},
  };
  for (const Case& c : cases) {
    if (&c != &cases[0]) dir.Write("data/Graphics/naming.bmp", testing_support::BmpBytes(c.picture));
    const std::filesystem::path shot = dir / "naming.png";
    const auto result = testing_support::RunGame({"--headless", "--data", (dir / "data").string(), "--seed", "7",
                                                  "--input", testing_support::NewStoryKeysFile().string(), "--frames",
                                                  std::to_string(kNamingFrame + 1), "--screenshot",
                                                  std::to_string(kNamingFrame) + ":" + shot.string()});
    ASSERT_EQ(result.exitCode, 0) << c.what << "\n" << result.output;
    plat::RgbImage frame;
    ASSERT_TRUE(plat::ReadPng(shot.string(), frame)) << c.what;
    ASSERT_EQ(frame.width, 640);
    int wrong = 0;
    std::string first;
    for (int y = 0; y < 480; ++y) {
      if (y >= kOverlayTop && y < kOverlayBottom) continue;
      for (int x = 0; x < 640; ++x)
        if (frame.at(x, y) != ExpectedPixel(c.picture, x, y) && wrong++ == 0)
          first = " first at (" + std::to_string(x) + ", " + std::to_string(y) + ")";
    }
    EXPECT_EQ(wrong, 0) << c.what << first;
  }
}

}  // namespace name_entry_picture_run_test
