// The built game, run headless as a player would start it.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "game/data/key_config.h"
#include "game/tables/progress_file.h"
#include "platform/folder_lock.h"
#include "platform/image_files.h"
#include "platform/text_file.h"
#include "support/headless_run.h"
#include "support/temp_dir.h"

namespace {

using testing_support::CanRunGameWithoutRoot;
using testing_support::CopyBuiltData;
using testing_support::RunGame;
using testing_support::TempDir;
namespace fs = std::filesystem;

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
  // An option that cannot be used ends the start with a line naming it; an empty value names nothing
  // (an empty data folder would have been the one beside the program).
  const struct {
    std::vector<std::string> arguments;
    const char* line;
  } badOptions[] = {
      {{"--data", ""}, "--data: its value is empty"},
      {{"--input", ""}, "--input: its value is empty"},
      {{"--frames", "ten"}, "--frames: \"ten\" is not a number of 0 or more"},
      {{"--seed", "4294967296"}, "--seed: \"4294967296\" is not a number of 0 to 4294967295"},
      {{"--screenshot", "5"}, "--screenshot: \"5\" is not a frame number, a colon and a path"},
      {{"--data"}, "--data: its value is missing"},
      {{"--window"}, "--window: no such option"},
  };
  for (const auto& [arguments, line] : badOptions) {
    std::vector<std::string> run = {"--headless", "--frames", "1"};
    run.insert(run.end(), arguments.begin(), arguments.end());
    auto result = RunGame(run);
    EXPECT_EQ(result.exitCode, 2) << line;
    EXPECT_TRUE(result.output.starts_with(std::string("morvantis: ") + line + "\nusage: ")) << result.output;
  }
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

// At start, what interrupted writes of the game left beside its own files goes, named in one line;
// a file of another name that looks like one (a player's notes.tmp-backup) stays.
TEST(HeadlessGame, LeftoversOfInterruptedWritesGoInOneLineAndNothingElse) {
  TempDir dir;
  const std::vector<std::string> ours = {"Datas/config.txt.tmp-Ab12Cd", "Datas/Save2.txt.tmp-000000"};
  const std::vector<std::string> others = {"Datas/notes.tmp-backup", "Datas/Save2.txt.tmp-12345",
                                           "Datas/config.tmp-Ab12Cd", "Datas/config.txt.tmp-Ab12C~"};
  for (const std::string& name : ours) dir.Write(name, "half written");
  for (const std::string& name : others) dir.Write(name, "a player's");
  testing_support::InProcessRun run;
  run.frames = 1;
  testing::internal::CaptureStderr();
  EXPECT_EQ(testing_support::RunInProcess(dir.path(), run), 0);
  std::vector<std::string> said;
  std::istringstream output(testing::internal::GetCapturedStderr());
  for (std::string line; std::getline(output, line);)
    if (line.starts_with("morvantis: Datas: ")) said.push_back(line);
  EXPECT_EQ(said, std::vector<std::string>{"morvantis: Datas: removed what interrupted writes of the game left "
                                           "there: Save2.txt.tmp-000000, config.txt.tmp-Ab12Cd"});
  for (const std::string& name : ours) EXPECT_FALSE(fs::exists(dir / name)) << name;
  for (const std::string& name : others) EXPECT_EQ(dir.Read(name), "a player's") << name;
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
  } expected[] = {{"Datas/Save3.txt", "is a named pipe, not a plain file; nothing is shown or loaded from it, and the "
                                      "file is kept as it is (moved aside before a save is written into the slot)"},
                  {"Datas/Save0.txt", "is a character device, not a plain file; nothing is shown or loaded from it, "
                                      "and the file is kept as it is (moved aside before a save is written into the "
                                      "slot)"},
                  {"Datas/colordata.txt", "is a named pipe, not a plain file; its defaults are used"},
                  {"Datas/palette.txt", "is a character device, not a plain file; its defaults are used"}};
  for (const auto& [path, problem] : expected) {
    const std::string line = std::string("morvantis: ") + path + ": " + problem + "\n";
    const size_t at = result.output.find(line);
    EXPECT_NE(at, std::string::npos) << line << result.output;
    EXPECT_EQ(result.output.find(std::string("morvantis: ") + path, at + 1), std::string::npos) << result.output;
  }
}

// The display settings of the built data folder, in the drawing mode `drawMode`.
std::string SettingsInDrawingMode(int drawMode) {
  return "#SCREENMODESTART#\r\n,1,\r\n#SCREENMODEEND#\r\n#WINDOWSIZESTART#\r\n,640,480,\r\n#WINDOWSIZEEND#\r\n"
         "#DRAWSTART#\r\n," +
         std::to_string(drawMode) + ",0,1,\r\n#DRAWEND#\r\n#FPSSTART#\r\n,1,60,\r\n#FPSEND#\r\n" +
         "#3DSOUNDSTART#\r\n,1,\r\n#3DSOUNDEND#\r\n";
}

// A second copy on a data folder that a running copy holds says why it ends, ends with a code that is
// not 0, and changes nothing there but its own line in the error log: the running copy's trace log, the
// player's files and a leftover of the running copy's writes stay as they are, and nothing is made. So in
// either drawing mode.
TEST(HeadlessGame, ASecondCopyOnTheSameDataFolderEndsAndSaysWhy) {
  for (int drawMode : {1, 0}) {
    SCOPED_TRACE("drawing mode " + std::to_string(drawMode));
    TempDir dir;
    CopyBuiltData(dir / "data");
    dir.Write("data/system.txt", SettingsInDrawingMode(drawMode));
    ASSERT_EQ(RunGame({"--headless", "--data", (dir / "data").string(), "--frames", "3"}).exitCode, 0);
    std::filesystem::remove(dir / "data/Datas/config.txt");
    dir.Write("data/Datas/TotalSave.txt.tmp-Ab12Cd", "a write in progress");
    dir.Write("data/Error.log", "an earlier line\n");
    ASSERT_FALSE(dir.Read("data/Trace.log").empty());
    auto before = testing_support::FolderContents(dir / "data");
    int held = -1;
    ASSERT_EQ(plat::TakeFolderLock((dir / "data/Ostevran.lock").c_str(), held), plat::FolderLock::kTaken);
    auto result = RunGame({"--headless", "--data", (dir / "data").string(), "--frames", "3"});
    close(held);
    EXPECT_NE(result.exitCode, 0) << result.output;
    const std::string line = (dir / "data").string() + ": another copy of the game is running on this data folder "
                                                       "(it holds Ostevran.lock); this copy ends\n";
    EXPECT_EQ(result.output, "morvantis: " + line + "エラー: すでに同じプログラムが実行されています。\n");
    auto after = testing_support::FolderContents(dir / "data");
    EXPECT_EQ(after["Error.log"], before["Error.log"] + line);
    before["Error.log"] = after["Error.log"];
    EXPECT_EQ(testing_support::ContentChanges(before, after), std::vector<std::string>{});
  }
}

// A game that cannot copy a descriptor (it has used up the ones it may hold, say) holds its data folder
// all the same, in either drawing mode: it plays, and never takes itself for a second copy.
TEST(HeadlessGame, AGameThatCannotCopyADescriptorIsNoSecondCopyOfItself) {
  if (const std::optional<std::string> why =
          testing_support::WhyNotLoadable(testing_support::ProgramWithoutDescriptorCopies()))
    GTEST_SKIP() << *why;
  for (int drawMode : {1, 0}) {
    SCOPED_TRACE("drawing mode " + std::to_string(drawMode));
    TempDir dir;
    CopyBuiltData(dir / "data");
    dir.Write("data/system.txt", SettingsInDrawingMode(drawMode));
    auto result = RunGame({"--headless", "--data", (dir / "data").string(), "--frames", "3"}, false,
                          {"LD_PRELOAD=" + testing_support::ProgramWithoutDescriptorCopies().string()});
    EXPECT_EQ(result.exitCode, 0) << result.output;
    EXPECT_EQ(result.output.find("another copy"), std::string::npos) << result.output;
    EXPECT_EQ(result.output.find("Ostevran.lock"), std::string::npos) << result.output;
  }
}

// The player's own files, damaged (cut short, random bytes): each is named once, in one line that says it
// is kept, and the start writes nothing over it.
TEST(HeadlessGame, DamagedFilesOfThePlayerAreNamedOnceAndKept) {
  using namespace std::literals;
  TempDir dir;
  CopyBuiltData(dir / "data");
  const std::string keys = plat::ToCrLf(keyconfig::FileText(keyconfig::Defaults(0)));
  const struct {
    const char* path;
    std::string bytes;
  } damaged[] = {
      {"Datas/config.txt", keys.substr(0, keys.size() / 2)},
      {"Datas/duelsetting.txt", std::string("\x8F\x02#SETTING\xFF\r\n\x1A\x00\x9C"sv)},
      {"Datas/TotalSave.txt", std::string("\x00\x01\x02\r\n#TOTALSWITCHSTART#\r\n, -1-2"sv)},
  };
  for (const auto& [path, bytes] : damaged) dir.Write(std::string("data/") + path, bytes);
  auto result = RunGame({"--headless", "--data", (dir / "data").string(), "--frames", "5"});
  EXPECT_EQ(result.exitCode, 0) << result.output;
  for (const auto& [path, bytes] : damaged) {
    const std::string named = std::string("morvantis: ") + path + ":";
    const size_t at = result.output.find(named);
    ASSERT_NE(at, std::string::npos) << result.output;
    EXPECT_NE(result.output.find("kept as it is", at), std::string::npos) << result.output;
    EXPECT_LT(result.output.find("kept as it is", at), result.output.find('\n', at)) << result.output;
    EXPECT_EQ(result.output.find(named, at + 1), std::string::npos) << result.output;
    EXPECT_EQ(dir.Read(std::string("data/") + path), bytes) << path;
  }
}

// A lock file that cannot be had is named in one line, and the game plays without it: in a read-only data
// folder too. One that only cannot be written to still keeps a second copy out.
TEST(HeadlessGame, ALockThatCannotBeHadIsNamedAndTheGamePlays) {
  const std::string consequence = "; this copy runs without the lock, so a second copy of the game on this data "
                                  "folder would not be stopped\n";
  const struct {
    const char* name;
    std::function<void(const fs::path& data)> prepare;
    const char* problem;
    bool needsPermissions = false;  // holds only for a game not run as root
  } cases[] = {
      {"a folder", [](const fs::path& data) { fs::create_directory(data / "Ostevran.lock"); },
       "is a folder, not a plain file"},
      {"a named pipe", [](const fs::path& data) { ASSERT_EQ(mkfifo((data / "Ostevran.lock").c_str(), 0644), 0); },
       "is a named pipe, not a plain file"},
      {"a link", [](const fs::path& data) { fs::create_symlink(data / "Error.log", data / "Ostevran.lock"); },
       "is a symbolic link, not a plain file"},
      {"a read-only data folder",
       [](const fs::path& data) {
         fs::permissions(data, fs::perms::owner_all | fs::perms::group_all | fs::perms::others_all,
                         fs::perm_options::remove);
         fs::permissions(data, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                   fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
       },
       "cannot be made (Permission denied)", true},
  };
  const bool asPlayer = CanRunGameWithoutRoot();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.needsPermissions && !asPlayer) continue;
    TempDir dir;
    fs::permissions(dir.path(), fs::perms::others_read | fs::perms::others_exec, fs::perm_options::add);
    const fs::path data = dir / "data";
    CopyBuiltData(data);
    // The files the game makes at start are there: only the lock is missing in a read-only folder.
    dir.Write("data/Datas/config.txt", keyconfig::FileText(keyconfig::Defaults(0)));
    dir.Write("data/Datas/TotalSave.txt", progress::FileText({0}, {0, 0, 0}));
    fs::remove(data / "Ostevran.lock");  // one a run by hand left in the build's data
    c.prepare(data);
    auto result = RunGame({"--headless", "--data", data.string(), "--frames", "10"}, asPlayer);
    EXPECT_EQ(result.exitCode, 0) << result.output;
    const std::string line = std::string("morvantis: Ostevran.lock: ") + c.problem + consequence;
    const size_t at = result.output.find(line);
    EXPECT_NE(at, std::string::npos) << result.output;
    EXPECT_EQ(result.output.find("Ostevran.lock", at + line.size()), std::string::npos) << result.output;
    fs::permissions(data, fs::perms::owner_all, fs::perm_options::add);
  }
  if (!asPlayer) GTEST_SKIP() << "run as root, and the user nobody cannot reach the built game: file permissions "
                                 "cannot be tried";

  TempDir dir;
  fs::permissions(dir.path(), fs::perms::others_read | fs::perms::others_exec, fs::perm_options::add);
  CopyBuiltData(dir / "data");
  dir.Write("data/Ostevran.lock", "");
  fs::permissions(dir / "data/Ostevran.lock", fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  int held = -1;
  ASSERT_EQ(plat::TakeFolderLock((dir / "data/Ostevran.lock").c_str(), held), plat::FolderLock::kTaken);
  auto second = RunGame({"--headless", "--data", (dir / "data").string(), "--frames", "3"}, true);
  close(held);
  EXPECT_NE(second.exitCode, 0) << second.output;
  EXPECT_NE(second.output.find(": another copy of the game is running on this data folder"), std::string::npos)
      << second.output;
}

TEST(HeadlessGame, EscapeEndsTheGameWithZero) {
  TempDir dir;
  CopyBuiltData(dir / "data");
  dir.Write("keys.txt", "10 press Escape\n");
  auto result = RunGame({"--headless", "--data", (dir / "data").string(), "--input", (dir / "keys.txt").string()});
  EXPECT_EQ(result.exitCode, 0) << result.output;
}

}  // namespace
