// The built game, run headless with the kept key script: from the title through the name entry and the
// player set-up to stage play of the first stage, with the new name in the strip at the top.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "platform/image_files.h"
#include "support/headless_run.h"
#include "support/story_start.h"
#include "support/temp_dir.h"

namespace {

using testing_support::kStoryStartFrame;
using testing_support::TempDir;

constexpr uint64_t kShotFrame = kStoryStartFrame + 20;

// Runs the game on `keys` and reads the frame kShotFrame.
plat::RgbImage Play(const TempDir& dir, const std::string& keys, const std::string& name) {
  const std::filesystem::path script = dir / (name + ".keys"), shot = dir / (name + ".png");
  dir.Write(name + ".keys", keys);
  auto result = testing_support::RunGame({"--headless", "--data", (dir / "data").string(), "--seed", "7",
                                          "--input", script.string(), "--frames", std::to_string(kShotFrame + 2),
                                          "--screenshot", std::to_string(kShotFrame) + ":" + shot.string()});
  EXPECT_EQ(result.exitCode, 0) << result.output;
  plat::RgbImage image;
  EXPECT_TRUE(plat::ReadPng(shot.string(), image)) << name;
  return image;
}

int Differences(const plat::RgbImage& a, const plat::RgbImage& b, int x, int y, int w, int h) {
  int n = 0;
  for (int j = y; j < y + h; ++j)
    for (int i = x; i < x + w; ++i) n += a.at(i, j) != b.at(i, j);
  return n;
}

// The share of sampled pixels below the strip that show the stage picture at double size, drawn from the
// top left corner of the view.
double StageShare(const plat::RgbImage& frame, const gdi::Bitmap& stage) {
  int same = 0, all = 0;
  for (int y = 84; y < 480; y += 4)
    for (int x = 0; x < 640; x += 4) {
      const int sy = y / 2, sx = x / 2;
      if (sy >= stage.height() || sx >= stage.width()) continue;
      const gdi::COLORREF c = stage.PixelColor(sx, sy);
      const uint32_t rgb = uint32_t(gdi::GetRValue(c)) << 16 | uint32_t(gdi::GetGValue(c)) << 8 | gdi::GetBValue(c);
      ++all;
      same += frame.at(x, y) == rgb;
    }
  return all ? double(same) / all : 0;
}

// The kept script without the two characters written in the name entry.
std::string WithoutNaming(const std::string& keys) {
  std::istringstream in(keys);
  std::string out, line;
  while (std::getline(in, line))
    if (line.rfind("87 ", 0) != 0 && line.rfind("95 ", 0) != 0) out += line + "\n";
  return out;
}

TEST(NewStoryRun, TheKeptScriptReachesTheFirstStageWithTheNewNameInTheStrip) {
  TempDir dir;
  testing_support::CopyBuiltData(dir / "data");
  const std::string keys = testing_support::NewStoryKeys();
  ASSERT_FALSE(keys.empty()) << testing_support::NewStoryKeysFile();
  const plat::RgbImage named = Play(dir, keys, "named"), plain = Play(dir, WithoutNaming(keys), "plain");
  ASSERT_EQ(named.width, 640);
  ASSERT_EQ(plain.width, 640);
  // The name cells from (8, 16) differ; right of the name and below the strip the two frames agree.
  EXPECT_GT(Differences(named, plain, 8, 16, 32, 16), 0);
  EXPECT_EQ(Differences(named, plain, 0, 0, 8, 480), 0);
  EXPECT_EQ(Differences(named, plain, 0, 80, 640, 400), 0);
  // Below the strip: the first stage's picture.
  gdi::HBITMAP stage = gdi::LoadImage(nullptr, (dir / "data/Stages/Stage0-0.bmp").string().c_str(), gdi::IMAGE_BITMAP,
                                      0, 0, gdi::LR_LOADFROMFILE);
  ASSERT_NE(stage, nullptr);
  // The fighters, objects and shadows cover a little of it.
  EXPECT_GT(StageShare(named, *stage), 0.8);
  gdi::DeleteObject(stage);
}

}  // namespace
