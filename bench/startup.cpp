// Start-up to the first title frame, and to the third, headless: the game run as its own process until it has
// drawn them, beside the yardstick of an empty program linked to the same libraries, in the same run. Wall time
// is what a player waits; the process's processor time shows what the waiting is made of.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace {

// Runs a program to its end; its processor time and peak memory go into the counters.
bool RunOnce(const std::vector<std::string>& command, double& cpuSeconds, double& peakMegabytes) {
  std::vector<char*> argv;
  for (const std::string& word : command) argv.push_back(const_cast<char*>(word.c_str()));
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  pid_t child = 0;
  const int failed = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (failed) return false;
  int status = 0;
  rusage usage{};
  if (wait4(child, &status, 0, &usage) != child) return false;
  cpuSeconds = double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
               double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
  peakMegabytes = double(usage.ru_maxrss) / 1024.0;
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void Run(benchmark::State& state, const std::vector<std::string>& command) {
  double cpu = 0, peak = 0, cpuTotal = 0, peakMax = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    if (!RunOnce(command, cpu, peak)) {
      state.SkipWithError(("could not run " + command[0]).c_str());
      return;
    }
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    cpuTotal += cpu;
    peakMax = std::max(peakMax, peak);
  }
  state.counters["cpu_ms"] = benchmark::Counter(cpuTotal * 1000 / double(state.iterations()));
  state.counters["peak_MB"] = benchmark::Counter(peakMax);
}

// A copy of the built data folder, so that what the runs write stays out of the build.
std::string DataCopy() {
  static const std::string folder = [] {
    const std::filesystem::path copy = std::filesystem::temp_directory_path() / "morvantis-startup-bench";
    std::filesystem::remove_all(copy);
    std::filesystem::copy(std::filesystem::path(GAME_PROGRAM).parent_path() / "data", copy,
                          std::filesystem::copy_options::recursive);
    return copy.string();
  }();
  return folder;
}

void EmptyProgramWithTheGamesLibraries(benchmark::State& state) { Run(state, {YARDSTICK_PROGRAM}); }
void HeadlessStartToFirstTitleFrame(benchmark::State& state) {
  Run(state, {GAME_PROGRAM, "--headless", "--data", DataCopy(), "--frames", "1"});
}
// The title's first frames: the second and third go on while the other picture sheets are made.
void HeadlessStartToThirdTitleFrame(benchmark::State& state) {
  Run(state, {GAME_PROGRAM, "--headless", "--data", DataCopy(), "--frames", "3"});
}

// Several repetitions of each; with --benchmark_enable_random_interleaving=true they run interleaved, so that
// a busy machine slows both alike (compare the medians).
BENCHMARK(EmptyProgramWithTheGamesLibraries)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5)->Repetitions(5);
BENCHMARK(HeadlessStartToFirstTitleFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5)->Repetitions(5);
BENCHMARK(HeadlessStartToThirdTitleFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5)->Repetitions(5);

}  // namespace
