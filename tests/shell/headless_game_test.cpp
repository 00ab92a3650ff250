// The built game, run headless as a player would start it.
#include <gtest/gtest.h>

#include <filesystem>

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

TEST(HeadlessGame, AScreenshotOfAFrameNeverReachedFailsTheRun) {
  TempDir dir;
  CopyBuiltData(dir / "data");
  const std::string shot = (dir / "late.png").string();
  auto result = RunGame({"--headless", "--data", (dir / "data").string(), "--frames", "5", "--screenshot", "50:" + shot});
  EXPECT_NE(result.exitCode, 0) << result.output;
  EXPECT_NE(result.output.find("before frame 50"), std::string::npos) << result.output;
  EXPECT_FALSE(std::filesystem::exists(shot));
}

// Links planted at the logs, the lock and a temporary name of the files the game writes at start are
// never followed; what an interrupted write left is gone.
TEST(HeadlessGame, WritesNothingThroughPlantedLinks) {
  TempDir dir;
  CopyBuiltData(dir / "data");
  dir.Write("outside.txt", "keep");
  std::filesystem::remove(dir / "data/Datas/config.txt");
  std::filesystem::remove(dir / "data/Datas/TotalSave.txt");
  std::filesystem::remove(dir / "data/Datas/colordata.txt");  // a report for the error log
  // A log left in the build's data by a run by hand is replaced by the link as well.
  for (const char* name : {"Error.log", "Trace.log", "Ostevran.lock", "Datas/config.txt.tmp", "Datas/TotalSave.txt.tmp"}) {
    std::filesystem::remove(dir / "data" / name);
    std::filesystem::create_symlink(dir / "outside.txt", dir / "data" / name);
  }
  dir.Write("data/Datas/config.txt.tmp-Ab12Cd", "half written");
  auto result = RunGame({"--headless", "--data", (dir / "data").string(), "--frames", "3"});
  EXPECT_EQ(result.exitCode, 0) << result.output;
  EXPECT_EQ(dir.Read("outside.txt"), "keep");
  EXPECT_TRUE(std::filesystem::is_regular_file(dir / "data/Datas/config.txt"));
  EXPECT_TRUE(std::filesystem::is_regular_file(dir / "data/Datas/TotalSave.txt"));
  EXPECT_FALSE(std::filesystem::exists(dir / "data/Datas/config.txt.tmp-Ab12Cd"));
}

TEST(HeadlessGame, EscapeEndsTheGameWithZero) {
  TempDir dir;
  CopyBuiltData(dir / "data");
  dir.Write("keys.txt", "10 press Escape\n");
  auto result = RunGame({"--headless", "--data", (dir / "data").string(), "--input", (dir / "keys.txt").string()});
  EXPECT_EQ(result.exitCode, 0) << result.output;
}

}  // namespace
