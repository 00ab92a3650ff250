// The built game, run headless as a player would start it.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "platform/folder_lock.h"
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

// A fresh data folder: the files the game makes for the player (progress, key assignments) are not
// there yet, which is no problem to report; the next start reads them, silently too.
TEST(HeadlessGame, AFreshDataFolderStartsWithoutAWord) {
  TempDir dir;
  CopyBuiltData(dir / "data");
  for (const char* made : {"data/Datas/TotalSave.txt", "data/Datas/config.txt", "data/Error.log"})
    std::filesystem::remove(dir / made);
  for (int start = 0; start < 2; ++start) {
    auto result = RunGame({"--headless", "--data", (dir / "data").string(), "--frames", "3"});
    EXPECT_EQ(result.exitCode, 0) << result.output;
    EXPECT_EQ(result.output, "") << "start " << start;
  }
  EXPECT_TRUE(std::filesystem::is_regular_file(dir / "data/Datas/TotalSave.txt"));
  EXPECT_TRUE(std::filesystem::is_regular_file(dir / "data/Datas/config.txt"));
}

TEST(HeadlessGame, BadOptionsAndScriptsAreRefused) {
  TempDir dir;
  dir.Write("bad.txt", "1 dance\n");
  ASSERT_EQ(mkfifo((dir / "pipe.txt").c_str(), 0644), 0);
  EXPECT_EQ(RunGame({"--frames", "ten"}).exitCode, 2);
  auto bad = RunGame({"--headless", "--input", (dir / "bad.txt").string()});
  EXPECT_EQ(bad.exitCode, 2);
  EXPECT_NE(bad.output.find("line 1"), std::string::npos);
  // A script that is not a plain file ends the start with a line that says so, without waiting on it.
  const struct {
    std::string path;
    const char* problem;
  } unread[] = {{(dir / "missing.txt").string(), "cannot be opened (No such file or directory)"},
                {(dir / "pipe.txt").string(), "is a named pipe, not a plain file"},
                {"/dev/zero", "is a character device, not a plain file"}};
  for (const auto& [path, problem] : unread) {
    auto result = RunGame({"--headless", "--input", path});
    EXPECT_EQ(result.exitCode, 2) << path;
    EXPECT_EQ(result.output, "morvantis: input script " + path + ": " + problem + "\n");
  }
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

// A named pipe or a link to a device where a save slot or a table should be: the title, the load screen
// and the load itself go on without waiting on it, and each is named once.
TEST(HeadlessGame, SlotsAndTablesThatAreNoPlainFilesAreNamedNotWaitedOn) {
  TempDir dir;
  CopyBuiltData(dir / "data");
  const std::filesystem::path data = dir / "data";
  dir.Write("data/Datas/Save1.txt", "a slot to continue from");
  for (const char* name : {"Datas/colordata.txt", "Datas/palette.txt"}) std::filesystem::remove(data / name);
  ASSERT_EQ(mkfifo((data / "Datas/Save3.txt").c_str(), 0644), 0);
  ASSERT_EQ(mkfifo((data / "Datas/colordata.txt").c_str(), 0644), 0);
  std::filesystem::create_symlink("/dev/zero", data / "Datas/Save0.txt");
  std::filesystem::create_symlink("/dev/zero", data / "Datas/palette.txt");
  // Continue on the title, then the confirmed load of slot 0.
  dir.Write("keys.txt", "5 press Return\n10 press Return\n15 press Left\n20 press Return\n");
  auto result = RunGame({"--headless", "--data", data.string(), "--input", (dir / "keys.txt").string(), "--frames", "30"});
  EXPECT_EQ(result.exitCode, 0) << result.output;
  const struct {
    const char* path;
    const char* problem;
  } expected[] = {{"Datas/Save3.txt", "is a named pipe, not a plain file; the slot is shown as empty"},
                  {"Datas/Save0.txt", "is a character device, not a plain file; the slot is shown as empty"},
                  {"Datas/colordata.txt", "is a named pipe, not a plain file; its defaults are used"},
                  {"Datas/palette.txt", "is a character device, not a plain file; its defaults are used"}};
  for (const auto& [path, problem] : expected) {
    const std::string line = std::string("morvantis: ") + path + ": " + problem + "\n";
    const size_t at = result.output.find(line);
    EXPECT_NE(at, std::string::npos) << line << result.output;
    EXPECT_EQ(result.output.find(std::string("morvantis: ") + path, at + 1), std::string::npos) << result.output;
  }
}

// A second copy on a data folder that a running copy holds says why it ends, ends with a code that is
// not 0, and writes nothing there.
TEST(HeadlessGame, ASecondCopyOnTheSameDataFolderEndsAndSaysWhy) {
  TempDir dir;
  CopyBuiltData(dir / "data");
  std::filesystem::remove(dir / "data/Datas/config.txt");
  int held = -1;
  ASSERT_EQ(plat::TakeFolderLock((dir / "data/Ostevran.lock").c_str(), held), plat::FolderLock::kTaken);
  auto result = RunGame({"--headless", "--data", (dir / "data").string(), "--frames", "3"});
  close(held);
  EXPECT_NE(result.exitCode, 0) << result.output;
  EXPECT_NE(result.output.find(": another copy of the game is running on this data folder"), std::string::npos)
      << result.output;
  EXPECT_NE(result.output.find("すでに同じプログラムが実行されています。"), std::string::npos) << result.output;
  EXPECT_FALSE(std::filesystem::exists(dir / "data/Datas/config.txt"));
}

TEST(HeadlessGame, EscapeEndsTheGameWithZero) {
  TempDir dir;
  CopyBuiltData(dir / "data");
  dir.Write("keys.txt", "10 press Escape\n");
  auto result = RunGame({"--headless", "--data", (dir / "data").string(), "--input", (dir / "keys.txt").string()});
  EXPECT_EQ(result.exitCode, 0) << result.output;
}

}  // namespace
