// Files the game reads: a plain file (its links followed) of at most the limit for its kind is read
// whole; anything else at the path is refused at once, with a problem text that says what stands there,
// and is never waited on.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/problem_log.h"
#include "platform/text_file.h"
#include "support/temp_dir.h"

namespace file_reading_test {

namespace fs = std::filesystem;
using plat::ReadFailure;
using testing_support::TempDir;

TEST(FileReading, OnlyPlainFilesWithinTheLimitAreRead) {
  TempDir dir;
  dir.Write("plain.txt", "12345");
  dir.Write("exact.txt", std::string(16, 'x'));
  dir.Write("large.txt", std::string(17, 'x'));
  fs::create_symlink(dir / "plain.txt", dir / "link.txt");
  fs::create_directories(dir / "folder.txt");
  ASSERT_EQ(mkfifo((dir / "pipe.txt").c_str(), 0644), 0);
  fs::create_symlink("/dev/zero", dir / "zero.txt");
  fs::create_symlink(dir / "nowhere.txt", dir / "dangling.txt");
  fs::create_symlink("dangling.txt", dir / "chained.txt");
  fs::create_symlink("gone/nowhere.txt", dir / "into-gone.txt");

  struct Case {
    const char* name;
    ReadFailure failure;
    const char* problem;
    const char* bytes;
  } cases[] = {
      {"plain.txt", ReadFailure::kNone, "", "12345"},
      {"link.txt", ReadFailure::kNone, "", "12345"},
      {"exact.txt", ReadFailure::kNone, "", "xxxxxxxxxxxxxxxx"},
      {"large.txt", ReadFailure::kTooLarge, "is 17 bytes long, more than the 16 such a file may hold", nullptr},
      {"missing.txt", ReadFailure::kMissing, "cannot be opened (No such file or directory)", nullptr},
      // A link whose end is missing is no missing file: it says what stands there.
      {"dangling.txt", ReadFailure::kLinkToNothing, "is a symbolic link to nothing", nullptr},
      {"chained.txt", ReadFailure::kLinkToNothing, "is a symbolic link to nothing", nullptr},
      {"into-gone.txt", ReadFailure::kLinkToNothing, "is a symbolic link to nothing", nullptr},
      {"gone/inside.txt", ReadFailure::kMissing, "cannot be opened (No such file or directory)", nullptr},
      // Not missing, yet not to be opened: a path that goes on through a plain file (root meets it too).
      {"plain.txt/inside", ReadFailure::kUnopened, "cannot be opened (Not a directory)", nullptr},
      {"folder.txt", ReadFailure::kNotAFile, "is a folder, not a plain file", nullptr},
      {"pipe.txt", ReadFailure::kNotAFile, "is a named pipe, not a plain file", nullptr},
      {"zero.txt", ReadFailure::kNotAFile, "is a character device, not a plain file", nullptr},
  };
  for (const Case& c : cases) {
    const std::string path = (dir / c.name).string();
    plat::ReadResult result;
    const auto bytes = plat::ReadFileBytes(path, 16, &result);
    EXPECT_EQ(result.failure, c.failure) << c.name;
    EXPECT_EQ(result.problem, c.problem) << c.name;
    EXPECT_EQ(bytes.has_value(), c.bytes != nullptr) << c.name;
    if (bytes && c.bytes) { EXPECT_EQ(*bytes, c.bytes) << c.name; }
    const plat::ReadResult probe = plat::ProbeFile(path, 16);
    EXPECT_EQ(probe.failure, c.failure) << c.name;
    EXPECT_EQ(probe.problem, c.problem) << c.name;
  }
}

// A folder the files in it are opened through: anything else at its path is named in the same terms.
TEST(FileReading, AFolderIsProbedForWhatStandsThere) {
  TempDir dir;
  dir.Write("plain.txt", "12345");
  fs::create_directories(dir / "folder");
  fs::create_symlink("folder", dir / "linked");
  fs::create_symlink("nowhere", dir / "dangling");
  const struct {
    const char* name;
    ReadFailure failure;
    const char* problem;
  } cases[] = {
      {"folder", ReadFailure::kNone, ""},
      {"linked", ReadFailure::kNone, ""},
      {"dangling", ReadFailure::kLinkToNothing, "is a symbolic link to nothing"},
      {"missing", ReadFailure::kMissing, "cannot be opened (No such file or directory)"},
      {"plain.txt", ReadFailure::kNotAFile, "is a plain file, not a folder"},
  };
  for (const auto& c : cases) {
    const plat::ReadResult result = plat::ProbeFolder((dir / c.name).string());
    EXPECT_EQ(result.failure, c.failure) << c.name;
    EXPECT_EQ(result.problem, c.problem) << c.name;
  }
}

// A folder that cannot be used when the run checks it is named once, and is not used for the rest of the
// run even once it is there: its files count as missing to every read and probe, and no write or rename
// reaches it. A folder whose name only begins the same is used, and so is every folder once the run ends.
TEST(FileReading, AFolderUnusableWhenCheckedIsNotUsedForTheRun) {
  TempDir dir;
  testing_support::InFolder inDir(dir.path());
  std::vector<std::string> named;
  const plat::ReportKeeper outer =
      plat::KeepThisThreadsReports([&named](std::string_view path, size_t, std::string_view problem) {
        named.push_back(std::string(path) + ": " + std::string(problem));
      });
  EXPECT_FALSE(plat::CheckFolderForTheRun("Datas", "; so it is"));
  dir.Write("Datas/kept.txt", "the player's");
  dir.Write("Datas2/other.txt", "other");
  EXPECT_FALSE(plat::CheckFolderForTheRun("Datas", "; so it is"));
  plat::ReadResult result;
  EXPECT_FALSE(plat::ReadFileBytes("Datas/kept.txt", 100, &result));
  EXPECT_TRUE(result.Missing());
  EXPECT_TRUE(plat::ProbeFile("Datas/kept.txt", 100).Missing());
  EXPECT_TRUE(plat::ReadFileBytes("Datas2/other.txt", 100));
  errno = 0;
  EXPECT_FALSE(plat::WriteFileAtomically("Datas/new.txt", "new"));
  EXPECT_EQ(errno, ENOENT);
  for (const char* from : {"Datas/kept.txt", "Datas2/other.txt"})
    EXPECT_EQ(plat::RenameWithoutReplacing(AT_FDCWD, from, AT_FDCWD, "Datas/aside.txt"), plat::Renamed::kNot) << from;
  EXPECT_EQ(testing_support::FileNames(dir / "Datas"), (std::set<std::string>{"kept.txt"}));
  EXPECT_EQ(named, std::vector<std::string>{"Datas: cannot be opened (No such file or directory); so it is"});

  plat::ForgetFoldersNotUsed();
  EXPECT_EQ(plat::ReadFileBytes("Datas/kept.txt", 100).value_or(""), "the player's");
  EXPECT_TRUE(plat::CheckFolderForTheRun("Datas", "; so it is"));
  plat::KeepThisThreadsReports(outer);
}

// A plain file whose size is not known before it is read (the system's own files say 0) is read to its end,
// and held to the limit as it is read.
TEST(FileReading, AFileLongerThanItsSizeSaysIsReadWhole) {
  plat::ReadResult result;
  const auto whole = plat::ReadFileBytes("/proc/self/maps", size_t(1) << 24, &result);
  ASSERT_TRUE(whole) << result.problem;
  EXPECT_GT(whole->size(), 64u);
  EXPECT_EQ(whole->back(), '\n');
  EXPECT_FALSE(plat::ReadFileBytes("/proc/self/maps", 16, &result));
  EXPECT_EQ(result.failure, ReadFailure::kTooLarge);
  EXPECT_EQ(result.problem, "holds more than the 16 bytes such a file may hold");
}

// A file its owner may not read (root reads it all the same, so the case needs another user).
TEST(FileReading, AFileThatMayNotBeReadIsNotMissing) {
  if (geteuid() == 0) GTEST_SKIP() << "root reads every file";
  TempDir dir;
  dir.Write("closed.txt", "secret");
  fs::permissions(dir / "closed.txt", fs::perms::none);
  plat::ReadResult result;
  EXPECT_FALSE(plat::ReadFileBytes((dir / "closed.txt").string(), 100, &result));
  EXPECT_EQ(result.failure, ReadFailure::kUnopened);
  EXPECT_EQ(result.problem, "cannot be opened (Permission denied)");
  EXPECT_FALSE(result.Missing());
}

}  // namespace file_reading_test
