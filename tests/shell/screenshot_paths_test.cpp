// Where the built game, run headless, writes its screenshots: a new name or a plain file only, and every
// screenshot asked for, several of one frame too.
#include <gtest/gtest.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "platform/image_files.h"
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

// The names of a folder's files, once for every time a write left one there (closed after writing, or
// moved in), from its construction on.
class FinishedWrites {
 public:
  explicit FinishedWrites(const fs::path& folder) : fd_(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
    if (fd_ >= 0 && inotify_add_watch(fd_, folder.c_str(), IN_CLOSE_WRITE | IN_MOVED_TO) < 0) {
      ::close(fd_);
      fd_ = -1;
    }
  }
  ~FinishedWrites() {
    if (fd_ >= 0) ::close(fd_);
  }
  bool Watching() const { return fd_ >= 0; }
  std::multiset<std::string> Names() const {
    std::multiset<std::string> names;
    alignas(inotify_event) char buffer[8192];
    for (ssize_t n; (n = ::read(fd_, buffer, sizeof buffer)) > 0;)
      for (const char* at = buffer; at < buffer + n;) {
        const auto* event = reinterpret_cast<const inotify_event*>(at);
        if (event->len > 0) names.insert(event->name);
        at += sizeof(inotify_event) + event->len;
      }
    return names;
  }

 private:
  int fd_;
};

// Two screenshots of one frame are both written (one over a plain file that was there); a path named twice
// for the frame is written once.
TEST(ScreenshotPaths, EveryScreenshotOfAFrameIsWritten) {
  TempDir dir;
  CopyBuiltData(dir / "data");
  dir.Write("shots/old.png", "old");
  const std::string fresh = (dir / "shots/new.png").string(), old = (dir / "shots/old.png").string();
  const FinishedWrites writes(dir / "shots");
  ASSERT_TRUE(writes.Watching());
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

}  // namespace screenshot_paths_test
