// The binding to the engine library: loading it, fetching its entry points in order, creating the engine
// objects all or nothing, and the teardown in reverse order.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "platform/backend.h"
#include "platform/headless/headless_backend.h"
#include "shell/application.h"
#include "shell/ostevran.h"
#include "shell/winmain.h"
#include "support/headless_run.h"
#include "support/build_paths.h"
#include "support/temp_dir.h"

namespace {

using testing_support::CurrentHeadless;
using testing_support::TempDir;

// The build folder, read once when the tests load. It holds the complete library, and under
// engine-variants it holds one program folder for each broken library.
const std::filesystem::path kBuild = testing_support::BuildDir();

// The library sits in an Ostevran subfolder of the program folder: for
// engine-variants/missing-first that is engine-variants/missing-first/Ostevran/libOstevran.so.
std::filesystem::path LibraryIn(const std::filesystem::path& folder) { return folder / "Ostevran" / "libOstevran.so"; }

// Whether the library at this path is loaded in the process now.
bool Loaded(const std::filesystem::path& library) {
  // RTLD_NOLOAD makes dlopen return a handle only for a library already in the process, without
  // loading it. A returned handle counts as one more reference, so it is closed at once; otherwise
  // the check itself would keep the library loaded and no later call could answer false.
  void* handle = dlopen(library.c_str(), RTLD_NOW | RTLD_NOLOAD);
  if (handle) dlclose(handle);
  return handle != nullptr;
}

// Splits on newlines; a trailing newline adds no empty last line, so a trace that ends in one
// compares equal to the expected list.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// True if any of the seven global engine proxies is set. The tests use it both to check
// all-or-nothing creation and to check that teardown clears them.
bool AnyEngineObject() {
  return g_pError || g_pFormat || g_pFilePack || g_pInput || g_pMusic || g_pOggVorbis || g_pChar;
}

// Runs in a fresh working folder with a headless backend; the binding is made by each test.
class EngineBinding : public ::testing::Test {
 protected:
  // The working folder moves to a fresh temporary one, so files the engine writes there, such as
  // Trace.log, are read back through folder. The headless backend collects messages instead of
  // showing them.
  void SetUp() override {
    before_ = std::filesystem::current_path();
    std::filesystem::current_path(folder.path());
    plat::UseBackend(std::make_unique<plat::HeadlessBackend>());
  }
  // The application goes first, while the headless backend and the temporary working folder it ran
  // with are still in place; the old working folder comes back last.
  void TearDown() override {
    g_application.reset();
    plat::UseBackend(nullptr);
    std::filesystem::current_path(before_);
  }
  TempDir folder;

 private:
  std::filesystem::path before_;
};

// One broken library variant: name becomes the test name, folder is its program folder under
// engine-variants, and entriesFetched is how many leading entry points the binding gets before it
// stops.
struct BrokenLibrary {
  const char* name;
  const char* folder;
  // With 393, entries 0 to 392 must be set and every one after them null; with 0, none may be set.
  size_t entriesFetched;
};

class BrokenLibraries : public EngineBinding, public ::testing::WithParamInterface<BrokenLibrary> {};

TEST_P(BrokenLibraries, LeaveTheProgramWithoutEngineObjects) {
  std::filesystem::path programFolder = kBuild / "engine-variants" / GetParam().folder;
  ASSERT_TRUE(std::filesystem::exists(LibraryIn(programFolder)));
  g_application.emplace(programFolder);

  EXPECT_EQ(g_application->comInitialized, 1);
  EXPECT_NE(g_application->libraryModule, nullptr);
  const auto& entries = g_application->entryPoints;
  // Entry points are fetched in order and fetching stops at the first missing one, so exactly the
  // first entriesFetched are non-null.
  for (size_t i = 0; i < entries.size(); ++i)
    EXPECT_EQ(entries[i] != nullptr, i < GetParam().entriesFetched) << "entry " << i;
  // Objects are created all or nothing: a library short of even its last entry point creates none
  // of them.
  EXPECT_FALSE(AnyEngineObject());

  // Without engine objects WinMain returns -1. A broken library shows no message, unlike a missing
  // one.
  EXPECT_EQ(WinMain(nullptr, nullptr, "", 1), -1);
  EXPECT_TRUE(CurrentHeadless().messages().empty());

  // The partly bound library stays loaded as long as the application lives and is unloaded along
  // with it.
  ASSERT_TRUE(Loaded(LibraryIn(programFolder)));
  g_application.reset();
  EXPECT_FALSE(Loaded(LibraryIn(programFolder)));
}

// The name field gives each instance its test name, such as
// LeaveTheProgramWithoutEngineObjects/MissingLast.
INSTANTIATE_TEST_SUITE_P(Variants, BrokenLibraries,
                         ::testing::Values(BrokenLibrary{"MissingLast", "missing-last", 393},
                                           BrokenLibrary{"MissingFirst", "missing-first", 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(EngineBinding, MissingLibraryIsReported) {
  // The fresh temporary folder holds no library, so loading fails after COM was set up, and the
  // failure is shown as one message.
  g_application.emplace(folder.path());
  EXPECT_EQ(g_application->comInitialized, 1);
  EXPECT_EQ(g_application->libraryModule, nullptr);
  EXPECT_FALSE(AnyEngineObject());
  EXPECT_EQ(CurrentHeadless().messages(), (std::vector<std::string>{"エラー: LoadLibrary FAILED"}));
  EXPECT_EQ(WinMain(nullptr, nullptr, "", 1), -1);
}

TEST_F(EngineBinding, RefusedComLoadsNothing) {
  // The program folder holds a good library: only the refusal keeps it from being loaded.
  g_application.emplace(kBuild, false);
  // With COM refused, comInitialized stays 0 and the library is never tried.
  EXPECT_EQ(g_application->comInitialized, 0);
  EXPECT_EQ(g_application->libraryModule, nullptr);
  EXPECT_FALSE(AnyEngineObject());
  EXPECT_FALSE(Loaded(LibraryIn(kBuild)));
  EXPECT_EQ(CurrentHeadless().messages(), (std::vector<std::string>{"エラー: CoInitialize FAILED"}));
  EXPECT_EQ(WinMain(nullptr, nullptr, "", 1), -1);
}

TEST_F(EngineBinding, CompleteLibraryCreatesEveryObjectAndTearsDownInReverse) {
  g_application.emplace();
  ASSERT_NE(g_application->libraryModule, nullptr);
  // A complete library yields every entry point and all seven proxies.
  for (void* entry : g_application->entryPoints) ASSERT_NE(entry, nullptr);
  ASSERT_TRUE(g_pError && g_pFormat && g_pFilePack && g_pInput && g_pMusic && g_pOggVorbis && g_pChar);
  ASSERT_TRUE(g_pFormat->pConfig && g_pInput->pMouse);
  EXPECT_NE(g_pFormat->pConfig->config, nullptr);
  // The mouse proxy shares the input's engine object rather than holding one of its own.
  EXPECT_EQ(g_pInput->pMouse->handle, g_pInput->handle);
  // Each proxy holds its own engine object.
  std::vector<void*> handles = {g_pError->handle, g_pFormat->handle,    g_pFilePack->handle, g_pInput->handle,
                                g_pMusic->handle, g_pOggVorbis->handle, g_pChar->handle};
  for (size_t i = 0; i < handles.size(); ++i) {
    ASSERT_NE(handles[i], nullptr);
    // Each handle is compared with every one before it, so any two equal handles fail the test.
    for (size_t j = 0; j < i; ++j) EXPECT_NE(handles[i], handles[j]);
  }
  EXPECT_TRUE(CurrentHeadless().messages().empty());

  // Reset clears every proxy pointer and unloads the library. The trace lists the constructors in
  // creation order, with the input's joystick and key index queries and the config's key
  // assignment falling between input and music, and then the destructors in exactly the reverse
  // order.
  g_application.reset();
  EXPECT_FALSE(AnyEngineObject());
  EXPECT_FALSE(Loaded(LibraryIn(kBuild)));
  // The engine's trace shows what it was asked, in order.
  EXPECT_EQ(
      Lines(folder.Read("Trace.log")),
      (std::vector<std::string>{"OstevranErrorConstructor", "OstevranFormatConstructor", "OstevranFilePackConstructor",
                                "OstevranInputConstructor", "OstevranInputGetJoyIndex", "OstevranInputGetKeyIndex",
                                "OstevranFormatConfigSetKeyAndJoy", "OstevranMusicConstructor",
                                "OstevranOggVorbisConstructor", "OstevranCharConstructor", "OstevranCharDestructor",
                                "OstevranOggVorbisDestructor", "OstevranMusicDestructor", "OstevranInputDestructor",
                                "OstevranFilePackDestructor", "OstevranFormatDestructor", "OstevranErrorDestructor"}));
}

// If each run appended to Trace.log instead of starting it anew, the second read would be twice as
// long as the first.
TEST_F(EngineBinding, EachRunStartsANewTrace) {
  g_application.emplace();
  g_application.reset();
  std::string first = folder.Read("Trace.log");
  g_application.emplace();
  g_application.reset();
  EXPECT_EQ(folder.Read("Trace.log"), first);
}

}  // namespace
