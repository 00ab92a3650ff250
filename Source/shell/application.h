// The binding to the engine library: loads "Ostevran/libOstevran.so" from the program's own folder,
// fetches its entry points by name in their fixed order and creates the engine objects (all of them or
// none); at the end destroys them in reverse order and lets the library go. Every call into the engine
// goes through this table (ostevran.h).
#pragma once
#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>

#include "engine/entry_points.h"

// The folder of the running program.
std::filesystem::path ProgramFolder();

// The logs the engine's error object keeps in the working folder (the data folder).
constexpr const char* kErrorLogFile = "Error.log";
constexpr const char* kTraceLogFile = "Trace.log";

class CApplication {
 public:
  // Binds the library in `programFolder`/Ostevran. There is no COM on this system; `comStarts` false
  // stands in for COM refusing to start (for tests).
  explicit CApplication(const std::filesystem::path& programFolder = ProgramFolder(), bool comStarts = true);
  ~CApplication();
  CApplication(const CApplication&) = delete;
  CApplication& operator=(const CApplication&) = delete;

  uint8_t comInitialized = 0;
  void* libraryModule = nullptr;
  std::array<void*, ostevran::kEntryNames.size()> entryPoints{};

 private:
  void CreateEngineObjects();
};

// The one binding: constructed first of the start-up objects, destroyed last (startup_objects.h).
extern std::optional<CApplication> g_application;
