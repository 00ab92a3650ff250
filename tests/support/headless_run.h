// Running the game headless: inside the test process (the entry point with a scripted backend, for
// tests that look at globals) and as the real executable (for end-to-end tests).
#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/headless/headless_backend.h"

namespace testing_support {

// The data folder the build made.
std::filesystem::path BuiltDataFolder();
// Copies the built data folder into `target` (the game writes files at start).
void CopyBuiltData(const std::filesystem::path& target);

struct InProcessRun {
  std::string script;             // input script text
  int64_t frames = -1;            // end after this many frames (-1: run until the script ends it)
  std::function<void(uint64_t)> afterFrame;  // called after every frame, before the end check
  std::function<void(plat::HeadlessBackend&)> prepare;  // before the entry point runs
  // Makes the picture sheets that wait before every check between frames (off: the game's frames alone make
  // them, as in a run of the program).
  bool prepareSheets = true;
};

// Runs the program's start (the data folder's lock) and the entry point once with the working folder
// `folder`, and gives back the result the program would end with. Globals left by an earlier run are
// cleared first.
int RunInProcess(const std::filesystem::path& folder, const InProcessRun& run);
plat::HeadlessBackend& CurrentHeadless();

struct ProcessResult {
  int exitCode = -1;
  std::string output;  // standard output and error together
};
// Runs the built executable with these arguments. `withoutRoot`: a test run as root runs the game as the
// user nobody, so that the file permissions a test sets hold for the game as they do for a player.
// `environment`: NAME=VALUE settings added to the game's environment.
ProcessResult RunGame(const std::vector<std::string>& arguments, bool withoutRoot = false,
                      const std::vector<std::string>& environment = {});
// A library that, loaded into the game (LD_PRELOAD in RunGame's environment), makes every folder act as
// one on a file system that cannot rename without replacing, and that refuses to remove a temporary file
// of a write (a name holding ".tmp-").
std::filesystem::path FileSystemWithoutNoReplaceRename();
// A library that, loaded into the game, changes a folder while it runs as its settings say
// (support/preload/changed_meanwhile.c): a screenshot's folder swapped for a link just before the
// screenshot is made, a name taken just before a file is renamed to it.
std::filesystem::path ChangedMeanwhile();
// Why `library` cannot be loaded into the built game: it is missing, or a run under it shows no mark of it
// (a sanitizer runtime that must come first refuses it, say); nothing when it can. A test that needs it
// skips with this reason.
std::optional<std::string> WhyNotLoadable(const std::filesystem::path& library);
// A library that, loaded into the game, makes every copy of an open descriptor fail as it does when the
// program has used up the descriptors it may hold (EMFILE).
std::filesystem::path ProgramWithoutDescriptorCopies();
// A library that, loaded into the game, makes the opening of the text converters to and from one encoding
// fail with a given errno (support/preload/without_converter.c).
std::filesystem::path WithoutConverter();
// False when the tests run as root and the user nobody cannot reach the built executable.
bool CanRunGameWithoutRoot();

}  // namespace testing_support
