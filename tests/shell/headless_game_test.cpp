// The built game, run headless as a player would start it.
#include <gtest/gtest.h>

#include "platform/image_files.h"
#include "support/headless_run.h"
#include "support/temp_dir.h"

namespace {

using testing_support::CopyBuiltData;
using testing_support::RunGame;
using testing_support::TempDir;

TEST(HeadlessGame, RunsItsFramesAndWritesAScreenshot) {
  TempDir dir;
  CopyBuiltData(dir / "data");
  std::string shot = (dir / "out.png").string();
  auto result = RunGame({"--headless", "--data", (dir / "data").string(), "--frames", "120", "--screenshot",
                         "60:" + shot});
  ASSERT_EQ(result.exitCode, 0) << result.output;
  plat::RgbImage image;
  ASSERT_TRUE(plat::ReadPng(shot, image));
  EXPECT_EQ(image.width, 640);
  EXPECT_EQ(image.height, 480);
}

TEST(HeadlessGame, BadOptionsAndScriptsAreRefused) {
  TempDir dir;
  dir.Write("bad.txt", "1 dance\n");
  EXPECT_EQ(RunGame({"--frames", "ten"}).exitCode, 2);
  EXPECT_EQ(RunGame({"--headless", "--input", (dir / "missing.txt").string()}).exitCode, 2);
  auto bad = RunGame({"--headless", "--input", (dir / "bad.txt").string()});
  EXPECT_EQ(bad.exitCode, 2);
  EXPECT_NE(bad.output.find("line 1"), std::string::npos);
}

TEST(HeadlessGame, EscapeEndsTheGameWithZero) {
  TempDir dir;
  CopyBuiltData(dir / "data");
  dir.Write("keys.txt", "10 press Escape\n");
  auto result = RunGame({"--headless", "--data", (dir / "data").string(), "--input", (dir / "keys.txt").string()});
  EXPECT_EQ(result.exitCode, 0) << result.output;
}

}  // namespace
