// Files the game writes: whole or not at all, through a temporary file of its own, never through a
// symbolic link; the logs likewise; and what interrupted writes left behind.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "platform/problem_log.h"
#include "platform/text_file.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using testing_support::FileNames;
using testing_support::TempDir;

TEST(FileWriting, WriterNeverFollowsALinkAndLeavesNoTemporary) {
  TempDir dir;
  dir.Write("outside/secret.txt", "keep");
  dir.Write("Datas/config.txt", "old");
  // A link where the writer once put its temporary file, and one standing at the target itself.
  fs::create_symlink(dir / "outside/secret.txt", dir / "Datas/config.txt.tmp");
  fs::create_symlink(dir / "outside/secret.txt", dir / "Datas/TotalSave.txt");

  ASSERT_TRUE(plat::WriteFileAtomically((dir / "Datas/config.txt").string(), "new"));
  ASSERT_TRUE(plat::WriteFileAtomically((dir / "Datas/TotalSave.txt").string(), "saved"));
  EXPECT_EQ(dir.Read("outside/secret.txt"), "keep");
  EXPECT_EQ(dir.Read("Datas/config.txt"), "new");
  EXPECT_EQ(dir.Read("Datas/TotalSave.txt"), "saved");
  EXPECT_FALSE(fs::is_symlink(dir / "Datas/TotalSave.txt"));  // the link was replaced, not followed
  EXPECT_EQ(FileNames(dir / "Datas"), (std::set<std::string>{"config.txt", "config.txt.tmp", "TotalSave.txt"}));

  // Readable by others as a plain create would make it.
  struct stat info;
  ASSERT_EQ(stat((dir / "Datas/config.txt").c_str(), &info), 0);
  mode_t mask = umask(0);
  umask(mask);
  EXPECT_EQ(info.st_mode & 0777, 0666 & ~mask);
}

TEST(FileWriting, OnlyLeftoverTemporariesOfTheFilesNamedAreRemoved) {
  TempDir dir;
  dir.Write("outside/secret.txt", "keep");
  dir.Write("Datas/config.txt", "config");
  dir.Write("Datas/config.txt.tmp-a1B2c3", "half");
  dir.Write("Datas/Save1.txt.tmp-ZZZZZZ", "half");
  dir.Write("Datas/notes.tmp-backup", "a player's");       // not a file the game writes
  dir.Write("Datas/config.txt.tmp-x", "not ours");         // no six-character tail
  dir.Write("Datas/config.txt.tmp-a1_2c3", "not ours");    // not what a temporary name is made of
  dir.Write("Datas/Save1.txt.tmp-ZZZZZZ.bak", "not ours");
  fs::create_symlink(dir / "outside/secret.txt", dir / "Datas/TotalSave.txt.tmp-zzzzzz");
  fs::create_directories(dir / "Datas/TotalSave.txt.tmp-abcdef");
  const std::string datas = (dir / "Datas").string();

  EXPECT_EQ(plat::RemoveLeftoverTemporaries({datas + "/config.txt", datas + "/TotalSave.txt", datas + "/Save1.txt"}),
            (std::vector<std::string>{datas + "/Save1.txt.tmp-ZZZZZZ", datas + "/config.txt.tmp-a1B2c3"}));
  EXPECT_EQ(FileNames(dir / "Datas"),
            (std::set<std::string>{"config.txt", "notes.tmp-backup", "config.txt.tmp-x", "config.txt.tmp-a1_2c3",
                                   "Save1.txt.tmp-ZZZZZZ.bak", "TotalSave.txt.tmp-zzzzzz", "TotalSave.txt.tmp-abcdef"}));
  EXPECT_EQ(dir.Read("outside/secret.txt"), "keep");
  // No folder: nothing happens.
  EXPECT_TRUE(plat::RemoveLeftoverTemporaries({(dir / "missing/config.txt").string()}).empty());
}

TEST(FileWriting, LogsAreNeverWrittenThroughALink) {
  TempDir dir;
  dir.Write("outside/secret.txt", "keep");
  for (const char* name : {"Error.log", "Trace.log"})
    fs::create_symlink(dir / "outside/secret.txt", dir / name);
  const std::string error = (dir / "Error.log").string(), trace = (dir / "Trace.log").string();
  plat::StartLogFile(trace);
  plat::AppendLogLine(trace, "line");
  plat::SetErrorLog(error);
  testing::internal::CaptureStderr();
  plat::ReportFileProblem("Datas/palette.txt", 3, "too short");
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "morvantis: Datas/palette.txt line 3: too short\n");
  EXPECT_EQ(dir.Read("outside/secret.txt"), "keep");

  // A plain log file takes the lines.
  fs::remove(dir / "Error.log");
  testing::internal::CaptureStderr();
  plat::ReportFileProblem("Datas/palette.txt", 0, "cannot be opened");
  testing::internal::GetCapturedStderr();
  plat::SetErrorLog({});
  EXPECT_EQ(dir.Read("Error.log"), "Datas/palette.txt: cannot be opened\n");
}

}  // namespace
