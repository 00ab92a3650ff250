// One whole stage-play frame, the update and the drawing, headless on the built data folder: a new
// story started from the title with four players, who stand on idle controls, on its first section, then
// twelve computer fighters of the first family brought in and kept at that strength (a fighter that
// leaves is replaced between iterations, outside the timing; the players' stamina is topped up there
// too). Goal: at most 0.5 ms a frame on one core.
// One iteration is one frame, so the reported time is the time per frame. Benchmarks report; they do
// not judge. Run from the build folder.
#include <benchmark/benchmark.h>

#include "catalogue/family.h"
#include "chara/chara.h"
#include "chara/status.h"
#include "game/screen_stage.h"
#include "play/spawn_fighter.h"
#include "shell/game_random.h"
#include "shell/winmain.h"
#include "support/headless_run.h"
#include "support/story_start.h"
#include "support/temp_dir.h"

namespace {

constexpr uint32_t kSeed = 20261214;
constexpr size_t kEnemies = 12;
constexpr int kWarmUpFrames = 120;

size_t EnemiesInPlay(const CScreenStage& s) {
  size_t n = 0;
  for (const Chara* c : s.charas) {
    const Status& st = *c->status;
    if (st.kind == 1 && st.side < 0 && !st.outOfPlay && !st.removed && !st.collectable && !st.fallen) ++n;
  }
  return n;
}

// Brings the enemies back to full number and the players back to full stamina.
void KeepStrength(CScreenStage& s, int32_t& spawned) {
  if (s.families.empty()) return;
  const int32_t row = s.families[0]->dataRow;
  for (size_t n = EnemiesInPlay(s); n < kEnemies; ++n)
    play::SpawnFighter(s, {true, 0, row, spawned++ % 10}, play::Placement::FollowerArea);
  for (Chara* c : s.charas)
    if (c->status->kind == 1 && c->status->side >= 1) c->status->stamina = c->status->staminaMax;
}

void StageFrame(benchmark::State& state) {
  testing_support::TempDir dir;
  testing_support::CopyBuiltData(dir.path());
  testing_support::InProcessRun run;
  run.script = testing_support::FourPlayerKeys();
  run.frames = testing_support::kFourPlayerStartFrame + 3;
  run.prepare = [](plat::HeadlessBackend&) { g_seedOverride = kSeed; };
  bool measured = false;
  run.afterFrame = [&](uint64_t n) {
    if (measured || n < testing_support::kFourPlayerStartFrame + 2 || !g_pScreen || g_pScreen->mode != 0) return;
    measured = true;
    CScreenStage& s = *g_pScreen;
    SeedRandom(kSeed);
    int32_t spawned = 0;
    for (int frame = 0; frame < kWarmUpFrames; ++frame) {
      KeepStrength(s, spawned);
      s.UpdateStage();
      s.DrawStageFrame();
    }
    for (auto _ : state) {
      s.UpdateStage();
      s.DrawStageFrame();
      state.PauseTiming();
      KeepStrength(s, spawned);
      state.ResumeTiming();
    }
    int32_t players = 0;
    for (const Chara* c : s.charas) players += c->status->playerNo >= 1;
    state.SetLabel("time per stage frame, " + std::to_string(players) + " players, " + std::to_string(s.charas.size()) +
                   " charas");
  };
  testing_support::RunInProcess(dir.path(), run);
  g_seedOverride.reset();
  if (!measured) state.SkipWithError("the story did not reach stage play: run from the build folder");
}

}  // namespace

BENCHMARK(StageFrame)->Unit(benchmark::kMicrosecond);
