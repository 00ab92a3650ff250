// The built game, started on a data folder whose files or whose Datas folder stand there only as symbolic
// links to nothing, or not at all: each is named for what stands there, the Datas folder once for all the
// files kept in it (and left unused for the run, whatever comes to stand there), and nothing is written
// through a link.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "support/headless_run.h"
#include "support/kept_saves.h"
#include "support/story_start.h"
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

// The built game on `data`, as a player: the title's continue item opens the load screen and Kick goes back;
// then a new story starts, pauses and saves to slot 0. Screenshots go to `shots`: the title (the first
// picture made, when support/preload/changed_meanwhile.c changes a folder), the load screen, the save screen
// and the save's message.
testing_support::ProcessResult VisitLoadScreenThenSave(const fs::path& data, const fs::path& shots, bool asPlayer,
                                                       const std::vector<std::string>& environment) {
  constexpr uint64_t kBack = 30;  // the frames the visit takes before the new story's keys
  const std::string story = testing_support::NewStoryKeys() + testing_support::PauseAndSaveKeys();
  // Down and Punch take the continue item, Kick (Right Shift) goes back, Up returns to the new story item.
  const std::string keys = "2 press Down\n5 press Return\n16 press 54\n24 press Up\n" +
                           testing_support::Later(story, kBack);
  std::ofstream(shots / "keys.txt") << keys;
  std::vector<std::string> arguments = {"--headless", "--data", data.string(), "--input", (shots / "keys.txt").string(),
                                        "--frames", std::to_string(testing_support::kSaveMessageFrame + kBack + 5)};
  for (const auto& [frame, name] : std::vector<std::pair<uint64_t, std::string>>{
           {3, "title"},
           {12, "load"},
           {testing_support::kSaveScreenFrame + kBack, "save"},
           {testing_support::kSaveMessageFrame + kBack, "saved"}}) {
    arguments.push_back("--screenshot");
    arguments.push_back(std::to_string(frame) + ":" + (shots / (name + ".png")).string());
  }
  return testing_support::RunGame(arguments, asPlayer, environment);
}

// A Datas folder that cannot be used at start (not there, a symbolic link to nothing, a plain file, a folder
// the player may not look in) is named once, in one line that says what stands there, and is not used for
// the whole run, even when it comes to be there (the link's end, or the folder itself, put in place with the
// player's progress and a save in it before the load screen opens): none of the tables, the player's files
// and the save slots in it gets a line of its own; the load and save screens show every slot empty, as
// without the folder; the save fails with its message on the screen; and nothing is made or changed in the
// data folder, at the link's end or in the folder put in place.
TEST(UnusableFilesRun, ADatasFolderThatCannotBeUsedAtStartIsNamedOnceAndNotUsedForTheRun) {
  const std::string consequence = "; the tables and the player's files kept in it are neither read nor written, "
                                  "and the game goes on with their defaults";
  const std::string missing = "cannot be opened (No such file or directory)";
  const std::string linkToNothing = "is a symbolic link to nothing";
  const struct {
    const char* name;
    std::function<void(const fs::path& data)> prepare;
    std::string problem;
    bool needsPermissions = false;  // holds only for a game not run as root
    const char* putAt = nullptr;    // where a Datas folder comes to be during the run, from the test's folder
  } cases[] = {
      // First: what every other case must show.
      {"missing", [](const fs::path&) {}, missing},
      {"a link to nothing", [](const fs::path& data) { fs::create_symlink("gone", data / "Datas"); }, linkToNothing},
      {"a plain file", [](const fs::path& data) { std::ofstream(data / "Datas") << "notes"; },
       "is a plain file, not a folder"},
      {"closed",
       [](const fs::path& data) {
         fs::create_directory(data / "Datas");
         fs::permissions(data / "Datas", fs::perms::none);
       },
       "cannot be opened (Permission denied)", true},
      {"a link whose end comes to be there",
       [](const fs::path& data) { fs::create_symlink("../later", data / "Datas"); }, linkToNothing, false, "later"},
      {"missing, then there", [](const fs::path&) {}, missing, false, "data/Datas"},
  };
  const bool asPlayer = testing_support::CanRunGameWithoutRoot();
  // The library that puts a folder in place while the game runs.
  const std::optional<std::string> whyNotPut = testing_support::WhyNotLoadable(testing_support::ChangedMeanwhile());
  std::map<std::string, std::string> shown;  // the screenshots of the first case
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.needsPermissions && !asPlayer) continue;
    if (c.putAt && whyNotPut) {
      std::cout << "not checked: " << c.name << ": " << *whyNotPut << "\n";
      continue;
    }
    TempDir dir;
    fs::permissions(dir.path(), fs::perms::others_read | fs::perms::others_exec, fs::perm_options::add);
    const fs::path data = dir / "data";
    testing_support::CopyBuiltData(data);
    fs::permissions(data, fs::perms::all);  // the logs and the lock, for a game run as another user
    fs::create_directory(dir / "shots");
    fs::permissions(dir / "shots", fs::perms::all);
    fs::remove_all(data / "Datas");
    for (const char* log : {"Error.log", "Trace.log", "Ostevran.lock"}) fs::remove(data / log);
    c.prepare(data);
    // The folder put in place holds the tables, the player's progress and a save.
    std::map<std::string, std::string> put;
    std::vector<std::string> environment;
    if (c.putAt) {
      fs::copy(testing_support::BuiltDataFolder() / "Datas", dir / "ready", fs::copy_options::recursive);
      std::ofstream(dir / "ready/TotalSave.txt") << "the player's progress";
      std::ofstream(dir / "ready/Save0.txt", std::ios::binary) << testing_support::EndingSave();
      put = testing_support::FolderContents(dir / "ready");
      environment = {"LD_PRELOAD=" + testing_support::ChangedMeanwhile().string(),
                     "MORVANTIS_PUT_FROM=" + (dir / "ready").string(),
                     "MORVANTIS_PUT_FOLDER=" + (dir / c.putAt).string()};
    }
    const auto before = testing_support::FolderContents(data);
    const auto result = VisitLoadScreenThenSave(data, dir / "shots", c.needsPermissions, environment);
    EXPECT_EQ(result.exitCode, 0) << result.output;
    EXPECT_EQ(OutputLines(result.output), std::vector<std::string>{"morvantis: Datas: " + c.problem + consequence});
    auto after = testing_support::FolderContents(data);
    if (c.putAt) {
      ASSERT_TRUE(fs::is_directory(dir / c.putAt)) << "the folder was not put in place";
      EXPECT_EQ(testing_support::ContentChanges(put, testing_support::FolderContents(dir / c.putAt)),
                std::vector<std::string>{});
      // A folder put in place at Datas was looked at above.
      std::erase_if(after, [&before](const auto& entry) {
        return !before.count(entry.first) && (entry.first == "Datas" || entry.first.starts_with("Datas/"));
      });
    }
    EXPECT_EQ(ChangesButLogs(before, after), std::vector<std::string>{});
    EXPECT_FALSE(fs::exists(dir / "data/gone"));
    for (const char* frame : {"load", "save", "saved"}) {
      const std::string bytes = dir.Read(std::string("shots/") + frame + ".png");
      if (shown.size() < 3)
        shown[frame] = bytes;
      else
        EXPECT_TRUE(bytes == shown[frame]) << "the " << frame << " screen differs from the one without Datas";
    }
    if (fs::exists(data / "Datas")) fs::permissions(data / "Datas", fs::perms::owner_all, fs::perm_options::add);
  }
  ASSERT_EQ(shown.size(), 3u);
  EXPECT_NE(shown["save"], shown["saved"]) << "the save showed no message";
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
