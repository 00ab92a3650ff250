// Reading a large stage file: 2 MB, nearly all of it air objects whose blocks have no markers, so that
// every block search finds nothing. Read through the stage reader on bytes in memory, as the start reads
// each stage file. Benchmarks report; they do not judge.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/problem_log.h"
#include "stage/stage.h"

namespace {

std::string LargeStageFile(size_t bytes) {
  std::string file = "#HEIGHTSTART#\r\n";
  for (int r = 0; r < 20; ++r) file += ",0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,\r\n";
  file += "#HEIGHTEND#\r\n#AIROBJECTCOORDINATESTART#\r\n";
  while (file.size() < bytes) file += ",1,2,3,\r\n";
  file += "#AIROBJECTCOORDINATEEND#\r\n";
  return file;
}

void BM_StageFileWithoutBlockMarkers(benchmark::State& state) {
  const std::string file = LargeStageFile(size_t(2) << 20);
  // The file's one line is reported once; the reports are not what is measured.
  const plat::ReportKeeper previous =
      plat::KeepThisThreadsReports([](std::string_view, size_t, std::string_view) {});
  size_t objects = 0;
  for (auto _ : state) {
    const Stage stage("Stages/Stage9-1.txt", file);
    objects = stage.airColumns.size();
    benchmark::DoNotOptimize(objects);
  }
  plat::KeepThisThreadsReports(previous);
  state.counters["air objects"] = double(objects);
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(file.size()));
}
BENCHMARK(BM_StageFileWithoutBlockMarkers)->Unit(benchmark::kMillisecond);

}  // namespace
