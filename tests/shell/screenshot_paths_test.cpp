// Where the built game, run headless, writes its screenshots: a new name or a plain file only, in the folder
// checked at start, and every screenshot asked for, several of one frame too, and thousands of one folder.
#include <gtest/gtest.h>
#include <sys/inotify.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/image_files.h"
#include "support/file_size_limit.h"
#include "support/headless_run.h"
#include "support/temp_dir.h"

namespace screenshot_paths_test {

namespace fs = std::filesystem;
using testing_support::CopyBuiltData;
using testing_support::FileNames;
using testing_support::RunGame;
using testing_support::TempDir;

// A link (to a file or to nothing), a named pipe or a folder at a screenshot's path: the start is refused in
// one line before any frame, and what stands there is left as it was.
TEST(ScreenshotPaths, WhatIsNotAPlainFileIsRefusedAtStartAndLeftAlone) {
  TempDir dir;
  CopyBuiltData(dir / "data");
  dir.Write("outside.txt", "keep");
  fs::create_directories(dir / "shots/folder.png");
  fs::create_symlink(dir / "outside.txt", dir / "shots/link.png");
  fs::create_symlink(dir / "nowhere.png", dir / "shots/dangling.png");
  ASSERT_EQ(mkfifo((dir / "shots/pipe.png").c_str(), 0644), 0);
  const struct {
    const char* name;
    const char* kind;
  } refused[] = {{"link.png", "a symbolic link"},
                 {"dangling.png", "a symbolic link"},
                 {"pipe.png", "a named pipe"},
                 {"folder.png", "a folder"}};
  for (const auto& [name, kind] : refused) {
    const std::string path = (dir / "shots" / name).string();
    // A good screenshot before it changes nothing: the start is refused as a whole.
    auto result = RunGame({"--headless", "--data", (dir / "data").string(), "--frames", "1", "--screenshot",
                           "0:" + (dir / "first.png").string(), "--screenshot", "0:" + path});
    EXPECT_EQ(result.exitCode, 2) << name;
    EXPECT_EQ(result.output, "morvantis: screenshot " + path + ": is " + kind +
                                 ", not a plain file; a screenshot is written only to a new name or over a plain "
                                 "file\n");
  }
  EXPECT_EQ(dir.Read("outside.txt"), "keep");
  EXPECT_FALSE(fs::exists(dir / "nowhere.png"));
  EXPECT_FALSE(fs::exists(dir / "first.png"));
  EXPECT_TRUE(fs::is_symlink(dir / "shots/link.png"));
  EXPECT_TRUE(fs::is_symlink(dir / "shots/dangling.png"));
  EXPECT_TRUE(fs::is_fifo(fs::symlink_status(dir / "shots/pipe.png")));
  EXPECT_TRUE(fs::is_directory(fs::symlink_status(dir / "shots/folder.png")));
  EXPECT_EQ(FileNames(dir / "shots"), (std::set<std::string>{"folder.png", "link.png", "dangling.png", "pipe.png"}));
}

// The names of a folder's files, once for every time a finished file appeared there from its construction
// on: closed after writing (a file created and then closed after writing counts once), moved in, or made
// as a new link to a file.
class FinishedWrites {
 public:
  explicit FinishedWrites(const fs::path& folder) : fd_(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
    if (fd_ >= 0 && inotify_add_watch(fd_, folder.c_str(), IN_CLOSE_WRITE | IN_MOVED_TO | IN_CREATE) < 0) {
      error_ = errno;
      ::close(fd_);
      fd_ = -1;
    } else if (fd_ < 0) {
      error_ = errno;
    }
  }
  ~FinishedWrites() {
    if (fd_ >= 0) ::close(fd_);
  }
  // Why the folder cannot be watched, or nothing.
  std::optional<std::string> WhyNotWatching() const {
    if (fd_ >= 0) return std::nullopt;
    return "inotify cannot watch the folder (" + std::string(std::strerror(error_)) + ")";
  }
  std::multiset<std::string> Names() const {
    std::multiset<std::string> names;
    std::set<std::string> created;  // made and not yet closed after writing
    alignas(inotify_event) char buffer[8192];
    for (ssize_t n; (n = ::read(fd_, buffer, sizeof buffer)) > 0;)
      for (const char* at = buffer; at < buffer + n;) {
        const auto* event = reinterpret_cast<const inotify_event*>(at);
        at += sizeof(inotify_event) + event->len;
        if (event->len == 0) continue;
        const std::string name = event->name;
        if (event->mask & IN_CREATE) created.insert(name);
        if (!(event->mask & IN_CLOSE_WRITE) || created.erase(name) == 0) names.insert(name);
      }
    return names;
  }

 private:
  int fd_;
  int error_ = 0;
};

// Two screenshots of one frame are both written (one over a plain file that was there); a path named twice
// for the frame is written once.
TEST(ScreenshotPaths, EveryScreenshotOfAFrameIsWritten) {
  TempDir dir;
  CopyBuiltData(dir / "data");
  dir.Write("shots/old.png", "old");
  const std::string fresh = (dir / "shots/new.png").string(), old = (dir / "shots/old.png").string();
  const FinishedWrites writes(dir / "shots");
  if (const std::optional<std::string> why = writes.WhyNotWatching()) GTEST_SKIP() << *why;
  auto result = RunGame({"--headless", "--data", (dir / "data").string(), "--frames", "1", "--screenshot",
                         "0:" + fresh, "--screenshot", "0:" + old, "--screenshot", "0:" + fresh});
  EXPECT_EQ(result.exitCode, 0) << result.output;
  EXPECT_EQ(result.output, "");
  for (const std::string& path : {fresh, old}) {
    plat::RgbImage image;
    ASSERT_TRUE(plat::ReadPng(path, image)) << path;
    EXPECT_EQ(image.width, 640);
    EXPECT_EQ(image.height, 480);
  }
  EXPECT_EQ(FileNames(dir / "shots"), (std::set<std::string>{"new.png", "old.png"}));
  const std::multiset<std::string> written = writes.Names();
  EXPECT_EQ(written.count("new.png"), 1u);
  EXPECT_EQ(written.count("old.png"), 1u);
}

// The lock and the files the game keeps for the player, however a screenshot's path spells them (through
// "..", a link to the data folder, a new name the game would make, a copy it moved aside, its logs): the
// start is refused in one line that names the game's file, and the data folder is left byte for byte as it
// was.
TEST(ScreenshotPaths, TheFilesTheGameKeepsAreRefusedHoweverSpelled) {
  TempDir dir;
  CopyBuiltData(dir / "data");
  ASSERT_EQ(RunGame({"--headless", "--data", (dir / "data").string(), "--frames", "1"}).exitCode, 0);
  dir.Write("data/Datas/Save0.txt", "a player's save");
  dir.Write("data/Datas/TotalSave.refused1.txt", "a damaged progress file, kept");
  fs::create_directory_symlink(dir / "data", dir / "game");
  const struct {
    std::string path;
    const char* kept;
  } refused[] = {
      {(dir / "data/Ostevran.lock").string(), "Ostevran.lock"},
      {(dir / "data/Datas/Save0.txt").string(), "Datas/Save0.txt"},
      {(dir / "data/Stages/../Datas/./TotalSave.txt").string(), "Datas/TotalSave.txt"},
      {(dir / "game/Datas/duelsetting.txt").string(), "Datas/duelsetting.txt"},
      {(dir / "game/Datas/Save7.txt").string(), "Datas/Save7.txt"},
      {(dir / "data/Datas/TotalSave.refused1.txt").string(), "Datas/TotalSave.refused1.txt"},
      {(dir / "data/Datas/duelhandi.refused12.txt").string(), "Datas/duelhandi.refused12.txt"},
      {(dir / "data/Error.log").string(), "Error.log"},
      {(dir / "game/Trace.log").string(), "Trace.log"},
  };
  const auto before = testing_support::FolderContents(dir.path());
  for (const auto& [path, kept] : refused) {
    auto result = RunGame({"--headless", "--data", (dir / "data").string(), "--frames", "2", "--screenshot",
                           "1:" + path});
    EXPECT_EQ(result.exitCode, 2) << path;
    EXPECT_EQ(result.output, "morvantis: screenshot " + path + ": is " + kept +
                                 " in the data folder, a file the game keeps; a screenshot is never written over "
                                 "one\n");
  }
  EXPECT_EQ(testing_support::ContentChanges(before, testing_support::FolderContents(dir.path())),
            std::vector<std::string>{});
  // A name beside the kept ones is written, and so is another hard link to a kept file: the screenshot takes
  // that name's place, and the kept file stays as it was.
  fs::create_hard_link(dir / "data/Datas/config.txt", dir / "keys.png");
  const std::string keys = dir.Read("data/Datas/config.txt");
  for (const std::string& path : {(dir / "data/Datas/Save0.txt.png").string(), (dir / "keys.png").string()}) {
    auto written = RunGame({"--headless", "--data", (dir / "data").string(), "--frames", "2", "--screenshot",
                            "1:" + path});
    EXPECT_EQ(written.exitCode, 0) << written.output;
    plat::RgbImage image;
    EXPECT_TRUE(plat::ReadPng(path, image)) << path;
  }
  EXPECT_EQ(dir.Read("data/Datas/config.txt"), keys);
}

// A screenshot that cannot be written says why: found out at start where it can be (a missing folder, a
// name longer than a folder takes), else after the frame with the cause the system gave. A name as long as
// a folder takes is written, and so is a path as long as the system takes.
TEST(ScreenshotPaths, AScreenshotThatCannotBeWrittenSaysWhy) {
  TempDir dir;
  CopyBuiltData(dir / "data");
  fs::create_directories(dir / "shots");
  const std::string data = (dir / "data").string();
  const struct {
    std::string path;
    const char* cause;
  } atStart[] = {{(dir / "missing/shot.png").string(), "No such file or directory"},
                 {(dir / "shots" / (std::string(252, 'n') + ".png")).string(), "File name too long"}};
  for (const auto& [path, cause] : atStart) {
    auto result = RunGame({"--headless", "--data", data, "--frames", "2", "--screenshot", "1:" + path});
    EXPECT_EQ(result.exitCode, 2) << path;
    EXPECT_EQ(result.output, "morvantis: screenshot " + path + ": cannot be written (" + cause + ")\n");
  }

  // A file that grows past the limit on file sizes fails only as it is written.
  const std::string big = (dir / "shots/big.png").string();
  {
    testing_support::FileSizeLimit limit(2048);
    ASSERT_TRUE(limit.active());
    auto result = RunGame({"--headless", "--data", data, "--frames", "2", "--screenshot", "1:" + big});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_NE(result.output.find("morvantis: cannot write the screenshot " + big + " (File too large)\n"),
              std::string::npos)
        << result.output;
  }

  // The longest name a folder takes: its temporary file's name is cut to fit there.
  const std::string longest = (dir / "shots" / (std::string(251, 'n') + ".png")).string();
  auto result = RunGame({"--headless", "--data", data, "--frames", "2", "--screenshot", "1:" + longest});
  EXPECT_EQ(result.exitCode, 0) << result.output;
  plat::RgbImage image;
  EXPECT_TRUE(plat::ReadPng(longest, image));

  // The longest path the system takes (4,095 bytes, deep in folders): only the name counts against a limit
  // as it is written, so what passed the start is written.
  std::string deep = (dir / "deep").string();
  const std::string name = "shot.png";
  while (deep.size() + 1 + 255 + 1 + name.size() < 4095) deep += "/" + std::string(250, 'd');
  deep += "/" + std::string(4095 - deep.size() - 2 - name.size(), 'e');
  fs::create_directories(deep);
  const std::string deepest = deep + "/" + name;
  ASSERT_EQ(deepest.size(), 4095u);
  auto deepRun = RunGame({"--headless", "--data", data, "--frames", "2", "--screenshot", "1:" + deepest});
  EXPECT_EQ(deepRun.exitCode, 0) << deepRun.output;
  EXPECT_EQ(deepRun.output, "");
  EXPECT_TRUE(plat::ReadPng(deepest, image));
  EXPECT_EQ(FileNames(deep), std::set<std::string>{name});
}

// On a file system that puts a new file in place by a second link, the screenshot is whole, and a
// temporary file that cannot be removed afterwards is named with the cause.
TEST(ScreenshotPaths, AScreenshotPutInPlaceByALinkIsWholeAndItsTemporaryNamed) {
  const fs::path library = testing_support::FileSystemWithoutNoReplaceRename();
  if (const std::optional<std::string> why = testing_support::WhyNotLoadable(library)) GTEST_SKIP() << *why;
  TempDir dir;
  CopyBuiltData(dir / "data");
  fs::create_directories(dir / "shots");
  const std::string linked = (dir / "shots/linked.png").string();
  auto kept = RunGame({"--headless", "--data", (dir / "data").string(), "--frames", "2", "--screenshot",
                       "1:" + linked},
                      false, {"LD_PRELOAD=" + library.string()});
  EXPECT_EQ(kept.exitCode, 0) << kept.output;
  plat::RgbImage image;
  EXPECT_TRUE(plat::ReadPng(linked, image));
  std::set<std::string> left = FileNames(dir / "shots");
  ASSERT_EQ(left.erase("linked.png"), 1u);
  ASSERT_EQ(left.size(), 1u);
  const std::string temporary = *left.begin();
  EXPECT_TRUE(temporary.starts_with("linked.png.tmp-")) << temporary;
  EXPECT_EQ(kept.output, "morvantis: " + (dir / "shots" / temporary).string() +
                             ": cannot be removed (Operation not permitted); this temporary file of a write to " +
                             linked + " is left there\n");
}

// The folder a screenshot's path named at start is the one it is written in: swapped for a link to the data
// folder's Datas while the game runs, the player's save there stays as it was, and the screenshot lands in
// the folder that was checked (by now under another name).
TEST(ScreenshotPaths, AScreenshotIsWrittenInTheFolderThatWasChecked) {
  const fs::path library = testing_support::ChangedMeanwhile();
  if (const std::optional<std::string> why = testing_support::WhyNotLoadable(library)) GTEST_SKIP() << *why;
  TempDir dir;
  CopyBuiltData(dir / "data");
  dir.Write("data/Datas/Save0.txt", "a player's save");
  fs::create_directories(dir / "shots");
  auto result = RunGame({"--headless", "--data", (dir / "data").string(), "--frames", "3", "--screenshot",
                         "1:" + (dir / "shots/Save0.txt").string()},
                        false,
                        {"LD_PRELOAD=" + library.string(), "MORVANTIS_SWAP_FOLDER=" + (dir / "shots").string(),
                         "MORVANTIS_SWAP_TO=" + (dir / "data/Datas").string()});
  EXPECT_EQ(result.exitCode, 0) << result.output;
  EXPECT_EQ(result.output, "");
  ASSERT_TRUE(fs::is_symlink(dir / "shots")) << "the folder was not swapped";
  EXPECT_TRUE(dir.Read("data/Datas/Save0.txt") == "a player's save") << "the player's save, as it was";
  plat::RgbImage image;
  EXPECT_TRUE(plat::ReadPng((dir / "shots.checked/Save0.txt").string(), image));
  EXPECT_EQ(FileNames(dir / "shots.checked"), std::set<std::string>{"Save0.txt"});
}

// Screenshots of one folder share one descriptor of it, however many they are and however their paths name
// the folder: under a limit of open files far below their number, a frame-by-frame capture writes every one
// of them, and the game's own files are read as ever (no line names one of them as unreadable).
TEST(ScreenshotPaths, ScreenshotsOfOneFolderShareItsHeldFolder) {
  TempDir dir;
  CopyBuiltData(dir / "data");
  fs::create_directories(dir / "shots");
  fs::create_directories(dir / "more");
  fs::create_directory_symlink(dir / "shots", dir / "linked");
  constexpr int kOpenFiles = 32, kShots = 2 * kOpenFiles;
  std::vector<std::string> arguments = {"--headless", "--data", (dir / "data").string(), "--frames",
                                        std::to_string(kShots)};
  std::set<std::string> inShots, inMore;
  for (int frame = 0; frame < kShots; ++frame) {
    // Every third path names the folder through a link to it; a few screenshots go to a second folder.
    const std::string name = "shot" + std::to_string(frame) + ".png";
    const bool more = frame % 16 == 15;
    const fs::path folder = more ? dir / "more" : frame % 3 == 0 ? dir / "linked" : dir / "shots";
    arguments.insert(arguments.end(), {"--screenshot", std::to_string(frame) + ":" + (folder / name).string()});
    (more ? inMore : inShots).insert(name);
  }
  testing_support::ProcessResult result;
  {
    testing_support::LoweredLimit limit(RLIMIT_NOFILE, kOpenFiles);
    ASSERT_TRUE(limit.active());
    result = RunGame(arguments);
  }
  EXPECT_EQ(result.exitCode, 0) << result.output;
  EXPECT_EQ(result.output, "");
  ASSERT_EQ(FileNames(dir / "shots"), inShots);
  ASSERT_EQ(FileNames(dir / "more"), inMore);
  for (const auto& [folder, names] : {std::pair{dir / "shots", inShots}, std::pair{dir / "more", inMore}})
    for (const std::string& name : names) {
      plat::RgbImage image;
      EXPECT_TRUE(plat::ReadPng((folder / name).string(), image) && image.width == 640) << name;
    }
}

}  // namespace screenshot_paths_test
