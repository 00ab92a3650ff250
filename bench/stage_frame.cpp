// One whole stage-play frame, the update and the drawing, headless on the built data folder: a new
// story started from the title with four players on its first section, then computer fighters of the first
// family brought in and kept at their number (a fighter that leaves is replaced between iterations, outside
// the timing; the players' stamina is topped up there too).
// - StageFrame: the players stand on idle controls; twelve computer fighters. Goal: at most 0.5 ms a frame.
// - StageFrameBusy/N: the players walk about the view, up onto the raised ground, jump, punch and kick
//   through their keys, as a script presses them; N computer fighters chase them. The whole frame of the
//   game object (input, update, drawing). Goals: at most 0.4 ms with 12; 48 at most 4 times 12.
// - StageFramePainted: the busy frame with 12 fighters and the window's paint at 1920 x 1080: the frame
//   stretched into the window and presented through SDL. Needs a display (e.g. under xvfb-run).
// - WindowPaint: the paint alone (the busy frames drawn outside the timing). Goal: at most 1.5 ms at
//   1920 x 1080 without a graphics device.
// One iteration is one frame, so the reported time is the time per frame. Benchmarks report; they do
// not judge. Run from the build folder.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "catalogue/family.h"
#include "chara/chara.h"
#include "chara/status.h"
#include "game/game_globals.h"
#include "game/screen_stage.h"
#include "platform/raster.h"
#include "platform/sdl/sdl_backend.h"
#include "play/spawn_fighter.h"
#include "shell/game_random.h"
#include "shell/keyinput.h"
#include "shell/winmain.h"
#include "support/headless_run.h"
#include "support/story_start.h"
#include "support/temp_dir.h"

namespace {

constexpr uint32_t kSeed = 20261214;
constexpr int kWarmUpFrames = 120;
constexpr int kPaintWidth = 1920, kPaintHeight = 1080;

size_t EnemiesInPlay(const CScreenStage& s) {
  size_t n = 0;
  for (const Chara* c : s.charas) {
    const Status& st = *c->status;
    if (st.kind == 1 && st.side < 0 && !st.outOfPlay && !st.removed && !st.collectable && !st.fallen) ++n;
  }
  return n;
}

// Brings the enemies back to their number and the players back to full stamina.
void KeepStrength(CScreenStage& s, size_t enemies, int32_t& spawned) {
  if (s.families.empty()) return;
  const int32_t row = s.families[0]->dataRow;
  for (size_t n = EnemiesInPlay(s); n < enemies; ++n)
    play::SpawnFighter(s, {true, 0, row, spawned++ % 10}, play::Placement::FollowerArea);
  for (Chara* c : s.charas)
    if (c->status->kind == 1 && c->status->side >= 1) c->status->stamina = c->status->staminaMax;
}

// The players' keys as a script presses them: each player walks toward a spot that changes every few
// seconds (spots across the view, on the ground and up on the raised ground), jumps now and then, and
// punches and kicks in bursts.
class PlayerScript {
 public:
  void Step(CScreenStage& s, uint64_t frame) {
    g_pKeyinput->ClearEdges();
    for (const Chara* c : s.charas) {
      const Status& st = *c->status;
      if (st.kind != 1 || st.playerNo < 1 || st.playerNo > 4) continue;
      const size_t slot = size_t(st.playerNo - 1);
      if (slot >= s.keyRows.size() || s.keyRows[slot].size() < 9) continue;
      const std::vector<int16_t>& keys = s.keyRows[slot];
      const uint64_t phase = frame + slot * 37;
      // Spots across the view (x from the scroll) and the depth rows of the ground.
      const double spotX = s.scrollX + 80 + double((phase / 150 * 7 + slot * 3) % 8) * 60;
      const double spotY = 330 + double((phase / 150 * 5 + slot) % 4) * 18;
      const bool left = st.x > spotX + 12, right = st.x < spotX - 12;
      const bool back = st.y > spotY + 4, front = st.y < spotY - 4;
      const bool jump = phase % 90 < 2;
      const bool punch = phase % 24 < 8 && phase % 4 < 2;
      const bool kick = phase % 60 > 50 && phase % 4 >= 2;
      Hold(keys[0], back);
      Hold(keys[1], front);
      Hold(keys[2], left);
      Hold(keys[3], right);
      Hold(keys[6], kick);
      Hold(keys[7], punch);
      Hold(keys[8], jump);
    }
  }

 private:
  void Hold(int16_t code, bool down) {
    if (code < 0 || code > 255) return;
    if ((g_pKeyinput->keyHeld[size_t(code)] != 0) != down) g_pKeyinput->ToggleKey(code);
  }
};

// One frame of stage play: without a script the stage's update and drawing alone, with one the game
// object's whole frame after the script's keys.
void PlayFrame(CScreenStage& s, PlayerScript* script, uint64_t frame) {
  if (!script) {
    g_routePlanned = 0;  // one route plan a frame, as the game's frame allows
    s.UpdateStage();
    s.DrawStageFrame();
    return;
  }
  script->Step(s, frame);
  s.Update();
}
// A frame after the warm-up, kept apart so that a profile can single the measured frames out
// (valgrind --tool=callgrind --toggle-collect='*MeasuredFrame*').
[[gnu::noinline]] void MeasuredFrame(CScreenStage& s, PlayerScript* script, uint64_t frame) {
  PlayFrame(s, script, frame);
}

// What the busy frames did, for the label.
struct BusyCounts {
  int64_t frames = 0, routes = 0, replaced = 0, playersRaised = 0, playerFrames = 0;
  std::string Text() const {
    return std::to_string(routes) + " route plans, " + std::to_string(replaced) + " fighters replaced, players up " +
           std::to_string(playerFrames ? playersRaised * 100 / playerFrames : 0) + "% of the time, " +
           std::to_string(frames) + " frames";
  }
};

// The window's paint at a size: a window surface, its context, and SDL's window when a display is there.
class Paint {
 public:
  Paint() : surface_(std::make_unique<gdi::WindowSurface>(kPaintWidth, kPaintHeight)) {
    windowDc_.isWindow = true;
    gdi::SelectObject(&windowDc_, surface_.get());
    plat::SdlBackend::PrepareEnvironment();
    auto sdl = std::make_unique<plat::SdlBackend>();
    std::string error;
    if (sdl->Start(error) && sdl->OpenWindow("bench", kPaintWidth, kPaintHeight, false, true)) sdl_ = std::move(sdl);
  }
  bool ready() const { return sdl_ != nullptr; }
  // The paint of the game's window procedure: the back buffer stretched over the window, then shown.
  void Run(gdi::HDC backDc, int32_t width, int32_t height) {
    gdi::StretchBlt(&windowDc_, 0, 0, kPaintWidth, kPaintHeight, backDc, 0, 0, width, height, gdi::SRCCOPY);
    sdl_->Present(*surface_);
    sdl_->Pump();
  }

 private:
  std::unique_ptr<gdi::WindowSurface> surface_;  // outlives the context it is selected into
  gdi::Dc windowDc_;
  std::unique_ptr<plat::SdlBackend> sdl_;
};

enum class Variant { Calm, Busy, Painted, PaintOnly };

void RunStage(benchmark::State& state, Variant variant, size_t enemies) {
  std::unique_ptr<Paint> paint;
  if (variant == Variant::Painted || variant == Variant::PaintOnly) {
    paint = std::make_unique<Paint>();
    if (!paint->ready()) {
      state.SkipWithError("no display for the window (run under xvfb-run)");
      return;
    }
  }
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
    PlayerScript script;
    BusyCounts counts;
    uint64_t frame = 0;
    PlayerScript* scripted = variant == Variant::Calm ? nullptr : &script;
    for (int i = 0; i < kWarmUpFrames; ++i) {
      KeepStrength(s, enemies, spawned);
      PlayFrame(s, scripted, frame++);
    }
    auto oneFrame = [&] { MeasuredFrame(s, scripted, frame++); };
    spawned = 0;
    for (auto _ : state) {
      if (variant == Variant::PaintOnly) {
        state.PauseTiming();
        oneFrame();
        state.ResumeTiming();
      } else {
        oneFrame();
      }
      if (paint) paint->Run(s.backDC, s.backInfo.bmWidth, s.backInfo.bmHeight);
      state.PauseTiming();
      counts.frames++;
      counts.routes += g_routePlanned;
      for (const Chara* c : s.charas)
        if (c->status->kind == 1 && c->status->playerNo >= 1) {
          counts.playerFrames++;
          counts.playersRaised += c->status->z > 8;
        }
      KeepStrength(s, enemies, spawned);
      state.ResumeTiming();
    }
    counts.replaced = spawned;
    int32_t players = 0;
    for (const Chara* c : s.charas) players += c->status->playerNo >= 1;
    std::string label = std::to_string(players) + " players, " + std::to_string(s.charas.size()) + " charas";
    if (variant != Variant::Calm) label += "; " + counts.Text();
    state.SetLabel(label);
  };
  testing_support::RunInProcess(dir.path(), run);
  g_seedOverride.reset();
  if (!measured) state.SkipWithError("the story did not reach stage play: run from the build folder");
}

void StageFrame(benchmark::State& state) { RunStage(state, Variant::Calm, 12); }
void StageFrameBusy(benchmark::State& state) { RunStage(state, Variant::Busy, size_t(state.range(0))); }
void StageFramePainted(benchmark::State& state) { RunStage(state, Variant::Painted, 12); }
void WindowPaint(benchmark::State& state) { RunStage(state, Variant::PaintOnly, 12); }

}  // namespace

BENCHMARK(StageFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(StageFrameBusy)->Arg(12)->Arg(24)->Arg(48)->Unit(benchmark::kMicrosecond);
BENCHMARK(StageFramePainted)->Unit(benchmark::kMicrosecond);
BENCHMARK(WindowPaint)->Unit(benchmark::kMicrosecond);
