// The built game, started on a data folder whose files or whose Datas folder stand there only as symbolic
// links to nothing, or not at all: each is named for what stands there, the Datas folder once for all the
// files kept in it, and nothing is written through a link.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "support/headless_run.h"
#include "support/temp_dir.h"

namespace unusable_files_run_test {

namespace fs = std::filesystem;
using testing_support::TempDir;

std::vector<std::string> OutputLines(const std::string& output) {
  std::vector<std::string> lines;
  std::istringstream in(output);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// What a run changed in the data folder, but for the logs and the lock that every run writes.
std::vector<std::string> ChangesButLogs(std::map<std::string, std::string> before, std::map<std::string, std::string> after) {
  for (auto* contents : {&before, &after})
    for (const char* log : {"Error.log", "Trace.log", "Ostevran.lock"}) contents->erase(log);
  return testing_support::ContentChanges(before, after);
}

// A Datas folder that cannot be used (not there, a symbolic link to nothing, a plain file, a folder the
// player may not look in) is named once, in one line that says what stands there; none of the tables,
// the player's files and the save slots in it gets a line of its own, at start or on the title, and
// nothing is made in the data folder or at the link's end.
TEST(UnusableFilesRun, ADatasFolderThatCannotBeUsedIsNamedOnce) {
  const std::string consequence = "; the tables and the player's files kept in it are neither read nor written, "
                                  "and the game goes on with their defaults";
  const struct {
    const char* name;
    std::function<void(const fs::path& data)> prepare;
    const char* problem;
    bool needsPermissions = false;  // holds only for a game not run as root
  } cases[] = {
      {"a link to nothing", [](const fs::path& data) { fs::create_symlink("gone", data / "Datas"); },
       "is a symbolic link to nothing"},
      {"missing", [](const fs::path&) {}, "cannot be opened (No such file or directory)"},
      {"a plain file", [](const fs::path& data) { std::ofstream(data / "Datas") << "notes"; },
       "is a plain file, not a folder"},
      {"closed",
       [](const fs::path& data) {
         fs::create_directory(data / "Datas");
         fs::permissions(data / "Datas", fs::perms::none);
       },
       "cannot be opened (Permission denied)", true},
  };
  const bool asPlayer = testing_support::CanRunGameWithoutRoot();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.needsPermissions && !asPlayer) continue;
    TempDir dir;
    fs::permissions(dir.path(), fs::perms::others_read | fs::perms::others_exec, fs::perm_options::add);
    const fs::path data = dir / "data";
    testing_support::CopyBuiltData(data);
    fs::permissions(data, fs::perms::all);  // the logs and the lock, for a game run as another user
    fs::remove_all(data / "Datas");
    for (const char* log : {"Error.log", "Trace.log", "Ostevran.lock"}) fs::remove(data / log);
    c.prepare(data);
    const auto before = testing_support::FolderContents(data);
    const auto result = testing_support::RunGame({"--headless", "--data", data.string(), "--frames", "10"}, asPlayer);
    EXPECT_EQ(result.exitCode, 0) << result.output;
    EXPECT_EQ(OutputLines(result.output), std::vector<std::string>{"morvantis: Datas: " + std::string(c.problem) + consequence});
    EXPECT_EQ(ChangesButLogs(before, testing_support::FolderContents(data)), std::vector<std::string>{});
    EXPECT_FALSE(fs::exists(dir / "data/gone"));
    if (fs::exists(data / "Datas")) fs::permissions(data / "Datas", fs::perms::owner_all, fs::perm_options::add);
  }
}

// A table and a stage file that are symbolic links to nothing are named as such, not as missing files;
// the links stay as they are.
TEST(UnusableFilesRun, ATableAndAStageFileThatLinkToNothingAreNamedSo) {
  TempDir dir;
  const fs::path data = dir / "data";
  testing_support::CopyBuiltData(data);
  for (const char* file : {"Datas/familydata.txt", "Stages/Stage1-0.txt"}) {
    fs::remove(data / file);
    fs::create_symlink("gone.txt", data / file);
  }
  const auto result = testing_support::RunGame({"--headless", "--data", data.string(), "--frames", "5"});
  EXPECT_EQ(result.exitCode, 0) << result.output;
  for (const char* line : {"morvantis: Datas/familydata.txt: is a symbolic link to nothing; its defaults are used\n",
                           "morvantis: Stages/Stage1-0.txt: is a symbolic link to nothing; "})
    EXPECT_NE(result.output.find(line), std::string::npos) << line << result.output;
  EXPECT_EQ(result.output.find("No such file or directory"), std::string::npos) << result.output;
  for (const char* file : {"Datas/familydata.txt", "Stages/Stage1-0.txt"}) {
    EXPECT_EQ(fs::read_symlink(data / file), "gone.txt") << file;
  }
  EXPECT_FALSE(fs::exists(data / "Datas/gone.txt"));
  EXPECT_FALSE(fs::exists(data / "Stages/gone.txt"));
}

}  // namespace unusable_files_run_test
