/*
 * Runs the game for tests in two ways: inside the test process, through the real entry point on a
 * scripted headless backend, and as the built executable, through a shell pipe. RunInProcess
 * parses the script first, then switches the working folder, installs a fresh backend and clears
 * globals left by earlier runs. It hooks g_afterFrame so each frame can run checks and end the run
 * by posting a quit, then undoes those steps. RunGame builds one shell command from environment
 * settings, an optional switch to the user nobody, and quoted arguments. The library helpers name
 * preload libraries in the build folder, and WhyNotLoadable tries one with a short run.
 */
#include "support/headless_run.h"

#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <stdexcept>

#include "game/graphics/picture_sheets.h"
#include "game/screen_stage.h"
#include "platform/events.h"
#include "platform/folder_lock.h"
#include "platform/window.h"
#include "shell/keyinput.h"
#include "shell/startup_objects.h"
#include "shell/winmain.h"
#include "support/build_paths.h"
#include "support/temp_dir.h"

namespace testing_support {

std::filesystem::path BuiltDataFolder() { return testing_support::BuildDir() / "data"; }

void CopyBuiltData(const std::filesystem::path& target) {
  std::filesystem::create_directories(target);
  std::filesystem::copy(BuiltDataFolder(), target,
                        std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
}

// A reference dynamic_cast throws std::bad_cast when the current backend is not the headless one.
plat::HeadlessBackend& CurrentHeadless() { return dynamic_cast<plat::HeadlessBackend&>(plat::Current()); }

int RunInProcess(const std::filesystem::path& folder, const InProcessRun& run) {
  std::vector<plat::ScriptEvent> events;
  std::string error;
  // The script is parsed before any global changes, so a bad script leaves the folder and backend
  // as they were.
  if (!plat::ParseInputScript(run.script, events, error)) throw std::runtime_error("bad script: " + error);

  std::filesystem::path before = std::filesystem::current_path();
  std::filesystem::current_path(folder);
  plat::events::Reset();
  plat::UseBackend(std::make_unique<plat::HeadlessBackend>(std::move(events)));
  if (run.prepare) run.prepare(CurrentHeadless());
  // Deletes the previous run's key input object and clears the window handle, so the entry point
  // starts from nothing.
  delete g_pKeyinput;
  g_pKeyinput = nullptr;
  g_hWnd = nullptr;

  // Captures `run` by reference; the hook is cleared below before `run` can go out of scope.
  g_afterFrame = [&run](uint64_t framesRun) {
    // Checks between frames may read any picture sheet, also after a first frame drawn without them.
    if (g_pScreen && run.prepareSheets) PrepareRemainingSheets(*g_pScreen);
    if (run.afterFrame) run.afterFrame(framesRun);
    // With frames -1, the frame count never ends the run. With frames 3, the quit is posted after
    // frame 3's checks, so afterFrame sees 3.
    if (run.frames >= 0 && framesRun >= uint64_t(run.frames)) win::PostQuitMessage(0);
  };
  // afterFrame is only reached after a frame, so a run of 0 frames must queue its quit before the
  // entry point starts.
  if (run.frames == 0) win::PostQuitMessage(0);
  // The data folder's lock, taken and held as the program's start does.
  std::optional<plat::FolderLockForTheRun> folderLock;
  // A value here means the lock step already settled the result, and the entry point is not run.
  std::optional<int> result = TakeDataFolderForTheRun(folderLock);
  if (!result) {
    ConstructStartupObjects();
    result = WinMain(nullptr, nullptr, "", 1);
    DestroyStartupObjects();
  }
  folderLock.reset();
  g_afterFrame = nullptr;
  if (win::HWND window = win::MainWindow()) win::DestroyWindow(window);
  // Drain whatever the run left in the queue (a quit posted by the window's end).
  win::MSG msg;
  // The empty body: each call removes one message until none are left.
  while (win::PeekMessage(&msg, nullptr, 0, 0, win::PM_REMOVE)) {
  }
  std::filesystem::current_path(before);
  // The result is set by either the lock step or WinMain, so it always holds a value here.
  return *result;
}

namespace {
constexpr const char* kAsNobody = "setpriv --reuid=65534 --regid=65534 --clear-groups ";
}  // namespace

bool CanRunGameWithoutRoot() {
  if (geteuid() != 0) return true;
  // A build folder below a folder only root may enter (a home folder, say) cannot be run by nobody.
  std::string check = kAsNobody;
  // Running test -x as nobody checks that nobody can search every folder down to the executable
  // and run it; its messages are discarded.
  check += "test -x '" + BuildDir().string() + "/morvantis' 2>/dev/null";
  return std::system(check.c_str()) == 0;
}

ProcessResult RunGame(const std::vector<std::string>& arguments, bool withoutRoot,
                      const std::vector<std::string>& environment) {
  std::string command = testing_support::BuildDir().string() + "/morvantis";
  if (!environment.empty()) {
    std::string settings = "env";
    for (const std::string& setting : environment) settings += " '" + setting + "'";
    command = settings + " " + command;
  }
  // The switch to nobody happens only when the tests really run as root.
  if (withoutRoot && geteuid() == 0) command = kAsNobody + command;
  for (const std::string& a : arguments) command += " '" + a + "'";
  // Merges standard error into the captured output.
  command += " 2>&1";
  ProcessResult result;
  FILE* pipe = popen(command.c_str(), "r");
  // When popen fails, the result keeps exitCode -1 and an empty output.
  if (!pipe) return result;
  std::array<char, 4096> buffer;
  size_t n;
  while ((n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0) result.output.append(buffer.data(), n);
  int status = pclose(pipe);
  // A game ended by a signal reports -1.
  result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return result;
}

std::filesystem::path FileSystemWithoutNoReplaceRename() {
  return testing_support::BuildDir() / "libtest_without_noreplace.so";
}

std::filesystem::path ChangedMeanwhile() { return testing_support::BuildDir() / "libtest_changed_meanwhile.so"; }

std::optional<std::string> WhyNotLoadable(const std::filesystem::path& library) {
  if (!std::filesystem::exists(library)) return library.string() + " is missing";
  TempDir dir;
  const std::filesystem::path mark = dir / "loaded";
  // An option without its value ends the game at once, before it touches any file.
  const ProcessResult run = RunGame({"--frames"}, false,
                                    {"LD_PRELOAD=" + library.string(), "MORVANTIS_PRELOAD_MARK=" + mark.string()});
  // The library counts as loadable only when it left its mark file and the run still ended with
  // the exit code expected of the option without its value.
  if (std::filesystem::exists(mark) && run.exitCode == 2) return std::nullopt;
  // The reason quotes only the first line of the game's output.
  return library.filename().string() + " cannot be loaded into the game: " + run.output.substr(0, run.output.find('\n'));
}

std::filesystem::path ProgramWithoutDescriptorCopies() {
  return testing_support::BuildDir() / "libtest_without_descriptor_copies.so";
}

std::filesystem::path WithoutConverter() { return testing_support::BuildDir() / "libtest_without_converter.so"; }

}  // namespace testing_support
