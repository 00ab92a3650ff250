// Program entry: options, the data folder, the backend, the objects that outlive the frame loop, and
// the entry point with its frame loop.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "menu/title_stage.h"
#include "platform/backend.h"
#include "platform/encoding.h"
#include "platform/fonts.h"
#include "platform/headless/headless_backend.h"
#include "platform/headless/input_script.h"
#include "platform/image_files.h"
#include "platform/problem_log.h"
#include "platform/sdl/sdl_backend.h"
#include "platform/text_file.h"
#include "shell/game_random.h"
#include "shell/kept_files.h"
#include "shell/startup_objects.h"
#include "shell/winmain.h"
#include "text/glyph_table.h"

namespace {

// A screenshot asked for: its path as given, for the lines that name it, the folder it is written in (by
// its place among the held folders) and its name there.
struct Screenshot {
  std::string path;
  size_t folder;
  std::string name;
};

// A folder screenshots are written in, held open once however many screenshots it takes and however their
// paths name it (a long run of screenshots costs the game one descriptor a folder, never one a screenshot),
// with what tells it apart from the others: its device and inode.
struct ScreenshotFolder {
  plat::HeldFolder held;
  dev_t device;
  ino_t inode;
};
using ScreenshotFolders = std::vector<ScreenshotFolder>;

struct Options {
  std::string data;
  bool headless = false;
  long long frames = -1;
  std::optional<uint32_t> seed;
  std::string input;
  std::map<uint64_t, std::vector<std::string>> screenshots;  // frame index → paths
};

void Usage() {
  std::fprintf(stderr,
               "usage: morvantis [--data DIR] [--headless] [--frames N] [--seed N] [--input FILE]\n"
               "                 [--screenshot F:PATH]...\n");
}

bool ParseNumber(const char* text, long long& out) {
  char* end = nullptr;
  errno = 0;
  out = std::strtoll(text, &end, 10);
  return errno == 0 && end != text && *end == '\0' && out >= 0;
}

// Reads the options; false with `bad` naming the option that cannot be used and why.
bool ParseOptions(int argc, char** argv, Options& o, std::string& bad) {
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    auto refuse = [&](const std::string& why) {
      bad = plat::NamedFile(arg) + ": " + why;
      return false;
    };
    if (arg == "--headless") {
      o.headless = true;
      continue;
    }
    if (arg != "--data" && arg != "--frames" && arg != "--seed" && arg != "--input" && arg != "--screenshot")
      return refuse("no such option");
    if (i + 1 == argc) return refuse("its value is missing");
    const std::string v = argv[++i];
    // An empty value names nothing; taken as "not given", it would quietly use the defaults instead.
    if (v.empty()) return refuse("its value is empty");
    long long number = 0;
    if (arg == "--data") {
      o.data = v;
    } else if (arg == "--frames") {
      if (!ParseNumber(v.c_str(), number)) return refuse(plat::Quoted(v) + " is not a number of 0 or more");
      o.frames = number;
    } else if (arg == "--seed") {
      if (!ParseNumber(v.c_str(), number) || number > UINT32_MAX)
        return refuse(plat::Quoted(v) + " is not a number of 0 to 4294967295");
      o.seed = uint32_t(number);
    } else if (arg == "--input") {
      o.input = v;
    } else {
      const size_t colon = v.find(':');
      if (colon == std::string::npos || !ParseNumber(v.substr(0, colon).c_str(), number) || colon + 1 == v.size())
        return refuse(plat::Quoted(v) + " is not a frame number, a colon and a path");
      o.screenshots[uint64_t(number)].push_back(v.substr(colon + 1));
    }
  }
  return true;
}

// Holds the folder at `path` for screenshots, or finds it among those already held (the same folder,
// whatever path named it): its place among them. Nothing, with errno telling why, when it cannot be opened.
std::optional<size_t> HoldFolder(const std::string& path, ScreenshotFolders& folders) {
  std::optional<plat::HeldFolder> folder = plat::HeldFolder::Open(path);
  struct stat opened;
  if (!folder || ::fstat(folder->Descriptor(), &opened) != 0) return std::nullopt;
  for (size_t i = 0; i < folders.size(); ++i)
    if (folders[i].device == opened.st_dev && folders[i].inode == opened.st_ino) return i;
  folders.push_back({std::move(*folder), opened.st_dev, opened.st_ino});
  return folders.size() - 1;
}

// Takes the screenshot paths from where the program was started (a path named twice for a frame is written
// once) and checks each before the run: a new name or a plain file only (a link, a pipe, a device or a
// folder standing at one is never replaced), in a folder this user may write in, and none of the files the
// game keeps in its data folder (the working folder by now), however the path spells it. Each folder is
// held open from its first check on, once for all its screenshots, so a screenshot is written in the
// folder that was checked, whatever its path names by then. Gives back the line that refuses the start, or nothing.
std::string TakeScreenshotPaths(const Options& o, const std::filesystem::path& startFolder, ScreenshotFolders& folders,
                                std::map<uint64_t, std::vector<Screenshot>>& screenshots) {
  for (const auto& [frame, paths] : o.screenshots) {
    std::vector<Screenshot>& taken = screenshots[frame];
    for (const std::string& path : paths) {
      const std::filesystem::path full = std::filesystem::absolute(startFolder / path);
      if (std::any_of(taken.begin(), taken.end(), [&](const Screenshot& shot) { return shot.path == full.string(); }))
        continue;
      const std::string refused = "screenshot " + plat::NamedFile(path) + ": ";
      std::optional<size_t> held = HoldFolder(full.parent_path().string(), folders);
      if (!held) {
        const int error = errno;
        return refused + "cannot be written" + plat::Cause(error);
      }
      const plat::HeldFolder& folder = folders[*held].held;
      // A path that ends in a slash names its folder.
      const std::string name = full.has_filename() ? full.filename().string() : ".";
      struct stat info;
      if (::fstatat(folder.Descriptor(), name.c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0) {
        if (!S_ISREG(info.st_mode))
          return refused + plat::NotAPlainFile(info.st_mode) +
                 "; a screenshot is written only to a new name or over a plain file";
      } else if (const int error = errno; error != ENOENT) {
        return refused + "cannot be written" + plat::Cause(error);  // a name longer than its folder takes, say
      }
      if (::faccessat(folder.Descriptor(), ".", W_OK | X_OK, 0) != 0) {
        const int error = errno;
        return refused + "cannot be written" + plat::Cause(error);
      }
      if (std::optional<std::string> kept = FileTheGameKeepsAt(folder.Descriptor(), name))
        return refused + "is " + plat::NamedFile(*kept) +
               " in the data folder, a file the game keeps; a screenshot is never written over one";
      taken.push_back({full.string(), *held, name});
    }
  }
  return {};
}

std::filesystem::path ExecutableFolder() {
  std::error_code error;
  std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::filesystem::current_path() : self.parent_path();
}

}  // namespace

int main(int argc, char** argv) {
  // Every text of the game goes through these: one that cannot be opened ends the run here, before
  // anything is read or written.
  enc::OpenConverters();
  Options options;
  std::string badOption;
  if (!ParseOptions(argc, argv, options, badOption)) {
    std::fprintf(stderr, "morvantis: %s\n", badOption.c_str());
    Usage();
    return 2;
  }
  if (!options.headless) plat::SdlBackend::PrepareEnvironment();
  // Paths given on the command line are taken from where the program was started.
  std::filesystem::path startFolder = std::filesystem::current_path();
  auto absolute = [&](const std::string& path) { return std::filesystem::absolute(startFolder / path).string(); };

  std::vector<plat::ScriptEvent> script;
  if (!options.input.empty()) {
    plat::ReadResult unread;
    auto text = plat::ReadFileBytes(absolute(options.input), plat::kScriptFileLimit, &unread);
    std::string error;
    if (!text || !plat::ParseInputScript(*text, script, error)) {
      std::fprintf(stderr, "morvantis: input script %s: %s\n", plat::NamedFile(options.input).c_str(),
                   text ? error.c_str() : unread.problem.c_str());
      return 2;
    }
  }

  std::filesystem::path data = options.data.empty() ? ExecutableFolder() / "data" : std::filesystem::path(absolute(options.data));
  if (chdir(data.c_str()) != 0) {
    const int error = errno;
    std::fprintf(stderr, "morvantis: cannot open the data folder %s%s\n", plat::NamedFile(data.string()).c_str(),
                 plat::Cause(error).c_str());
    return 2;
  }
  ScreenshotFolders screenshotFolders;
  std::map<uint64_t, std::vector<Screenshot>> screenshotsDue;
  if (const std::string refused = TakeScreenshotPaths(options, startFolder, screenshotFolders, screenshotsDue);
      !refused.empty()) {
    std::fprintf(stderr, "morvantis: %s\n", refused.c_str());
    return 2;
  }
  // The font face and the title's characters are made ready while the data loads.
  plat::StartFontLookup(title::FirstFrameCharacters(), text::kCellSize);

  if (options.headless) {
    plat::UseBackend(std::make_unique<plat::HeadlessBackend>(std::move(script)));
  } else {
    auto sdl = std::make_unique<plat::SdlBackend>();
    std::string error;
    if (!sdl->Start(error)) {
      std::fprintf(stderr, "morvantis: no display (%s); try --headless\n", error.c_str());
      return 2;
    }
    plat::UseBackend(std::move(sdl));
  }
  // From here the data folder is this copy's, its lock held until the program ends: one refused here
  // leaves it as it was.
  std::optional<plat::FolderLockForTheRun> folderLock;
  if (std::optional<int> refused = TakeDataFolderForTheRun(folderLock)) {
    plat::UseBackend(nullptr);
    return *refused;
  }
  g_seedOverride = options.seed;

  bool screenshotFailed = false;
  g_afterFrame = [&](uint64_t framesRun) {
    auto shots = screenshotsDue.find(framesRun - 1);
    if (shots != screenshotsDue.end()) {
      const gdi::Bitmap* frame = FrameBitmap();
      for (const Screenshot& shot : shots->second) {
        if (frame && plat::WritePng(*frame, screenshotFolders[shot.folder].held, shot.name)) continue;
        const int error = errno;
        const std::string cause = frame ? plat::Cause(error) : " (no frame was drawn)";
        std::fprintf(stderr, "morvantis: cannot write the screenshot %s%s\n", plat::NamedFile(shot.path).c_str(),
                     cause.c_str());
        screenshotFailed = true;
      }
      screenshotsDue.erase(shots);
    }
    if (options.frames >= 0 && framesRun >= uint64_t(options.frames)) win::PostQuitMessage(0);
  };
  if (options.frames == 0) win::PostQuitMessage(0);

  ConstructStartupObjects();
  int result = WinMain(nullptr, nullptr, "", 1);
  DestroyStartupObjects();
  plat::UseBackend(nullptr);
  // A screenshot asked for a frame the run never reached is as missing as one that failed.
  for (const auto& [frame, shots] : screenshotsDue)
    for (const Screenshot& shot : shots) {
      std::fprintf(stderr, "morvantis: the run ended before frame %llu; no screenshot %s\n",
                   static_cast<unsigned long long>(frame), plat::NamedFile(shot.path).c_str());
      screenshotFailed = true;
    }
  if (screenshotFailed && result == 0) result = 1;
  return result;
}
