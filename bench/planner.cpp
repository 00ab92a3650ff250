// Costs of the computer planners. Goals: one route plan on each content stage within 100 us; the planner
// pass of 12 computer fighters within 250 us in a frame with a route search, and within 100 us a frame
// on average over 1,000 frames (a fifth of the 0.5 ms frame). Run from the build folder, where the
// stages are in data/Stages/. Benchmarks report; they do not judge.
#include <benchmark/benchmark.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "chara/human.h"
#include "chara/status.h"
#include "com/com_action.h"
#include "game/game_globals.h"
#include "shell/game_random.h"
#include "stage/stage.h"
#include "stage/stage_cells.h"

namespace {

const char* const kStages[] = {"Stage0-0", "Stage0-1", "Stage0-2", "DuelStage0"};

std::unique_ptr<Stage> LoadStage(const std::string& name) {
  std::ifstream file("data/Stages/" + name + ".txt", std::ios::binary);
  if (!file) return nullptr;
  std::ostringstream bytes;
  bytes << file.rdbuf();
  auto stage = std::make_unique<Stage>("Stages/" + name + ".txt", bytes.str());
  if (stage->loadFailed || stage->mapColumns < 4 || stage->mapRows < 4) return nullptr;
  return stage;
}

// A fighter with no pictures; `playerNo` 1 makes it a player the computer fighters may follow.
Human* BareFighter(int16_t playerNo, int16_t side) {
  const gdi::HDC none = nullptr;
  const gdi::BITMAP size{};
  return new Human(none, none, none, none, none, none, none, size, size, size, none, none, size, none, none, size,
                   none, none, size, none, none, size, none, none, size, none, none, size, "Fighter", nullptr,
                   playerNo, side, 0, 0, 1, 0, 0, 0, 0, 390, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 40, 40, 40, 40, {},
                   {200, 200, 200}, {250, 120, 100}, {4, 4, 4}, {250, 250, 250}, 0);
}

// Puts a fighter standing on the ground at a cell.
void PlaceAt(Status& s, const Stage& stage, int32_t column, int32_t row) {
  s.boxCentre = 16;
  s.boxHeight = 30;
  s.x = stagecell::CellX(column, stage.outsideLeft);
  s.y = 406.0 - double(stage.mapRows - row - 1) * 4;
  s.z = s.topographyZ = 2.0 * stage.heightGrid[size_t(row)][size_t(column)];
  s.areaXLA = s.areaXOA = column;
  s.areaXMA = stagecell::Column(s.x + s.boxCentre, stage.outsideLeft);
  s.areaXRA = stagecell::Column(s.x + 2 * s.boxCentre - 0.0001, stage.outsideLeft);
  s.areaYA = row;
}

void PlanRouteOnStage(benchmark::State& state) {
  auto stage = LoadStage(kStages[state.range(0)]);
  if (!stage) {
    state.SkipWithError("stage not found: run from the build folder");
    return;
  }
  state.SetLabel(kStages[state.range(0)]);
  std::unique_ptr<Human> fighter(BareFighter(0, -1));
  COMAction planner;
  planner.fighter = fighter.get();
  planner.stage = stage.get();
  const int32_t columns = stage->mapColumns, rows = stage->mapRows;
  // From cells along the stage to cells across it, in the front and back rows.
  std::vector<std::array<int32_t, 4>> trips;
  for (int32_t k = 0; k < 8; ++k)
    trips.push_back({1 + k * (columns - 2) / 8, 1 + (k % 3) * (rows - 3) / 2, columns - 2 - k * (columns - 2) / 8,
                     rows - 2 - (k % 2) * (rows - 3)});
  SeedRandom(1);
  size_t i = 0;
  for (auto _ : state) {
    const auto& t = trips[i++ % trips.size()];
    PlaceAt(*fighter->status, *stage, t[0], t[1]);
    g_routePlanned = 0;
    planner.PlanRouteToCell(t[2], t[3], 0, 68, 28);
    benchmark::DoNotOptimize(planner.waypointColumn);
  }
  planner.fighter = nullptr;
}
BENCHMARK(PlanRouteOnStage)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);

// Twelve computer fighters following a player across the largest content stage (no target: the
// following walk plans routes), a route search due in every frame for one of them.
struct Pass {
  std::unique_ptr<Stage> stage;
  std::unique_ptr<Human> player;
  std::vector<std::unique_ptr<Human>> fighters;
  std::vector<std::unique_ptr<COMAction>> planners;

  bool Build() {
    stage = LoadStage("Stage0-0");
    if (!stage) return false;
    player.reset(BareFighter(1, 1));
    PlaceAt(*player->status, *stage, stage->mapColumns - 3, stage->mapRows / 2);
    for (int k = 0; k < 12; ++k) {
      fighters.emplace_back(BareFighter(0, -1));
      PlaceAt(*fighters.back()->status, *stage, 2 + k * 3, 1 + k % (stage->mapRows - 2));
      auto planner = std::make_unique<COMAction>(fighters.back().get(), stage.get(), nullptr, nullptr,
                                                 std::vector<int16_t>(COMAction::kStyleLength, 0));
      planner->active = 1;
      planners.push_back(std::move(planner));
    }
    return true;
  }
  void Frame(int64_t frame, bool forceSearch) {
    g_routePlanned = 0;
    if (forceSearch) planners[size_t(frame % 12)]->replanTimer = 0;
    for (auto& p : planners) {
      p->charas.assign(1, player.get());
      p->Think();
    }
  }
  ~Pass() {
    for (auto& p : planners) p->fighter = nullptr;
  }
};

void PlannerPassWithSearch(benchmark::State& state) {
  Pass pass;
  if (!pass.Build()) {
    state.SkipWithError("stage not found: run from the build folder");
    return;
  }
  SeedRandom(1);
  int64_t frame = 0;
  for (auto _ : state) pass.Frame(frame++, true);
}
BENCHMARK(PlannerPassWithSearch)->Unit(benchmark::kMicrosecond);

void PlannerPassOver1000Frames(benchmark::State& state) {
  Pass pass;
  if (!pass.Build()) {
    state.SkipWithError("stage not found: run from the build folder");
    return;
  }
  SeedRandom(1);
  for (auto _ : state)
    for (int64_t frame = 0; frame < 1000; ++frame) pass.Frame(frame, false);
  state.counters["seconds_per_frame"] =
      benchmark::Counter(double(state.iterations()) * 1000, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(PlannerPassOver1000Frames)->Unit(benchmark::kMillisecond);

}  // namespace
