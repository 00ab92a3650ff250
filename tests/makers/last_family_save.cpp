// Makes the kept save before the story's last family (tests/fixtures/last_family_save.txt) by playing: a
// new story from the title, played by the test autopilot with the computer planners fighting for the
// player, until the last family is out; then the game is saved to slot 0 from the pause menu and the
// slot's file is copied over the fixture. Run by scripts/story-save after the story's content changes.
// Given a seed (`make_last_family_save SEED`), it plays the story with that seed and only reports how
// far it came: the kept save is always made with the fixed seed.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "catalogue/family.h"
#include "game/screen_stage.h"
#include "platform/window.h"
#include "shell/game_random.h"
#include "shell/winmain.h"
#include "support/build_paths.h"
#include "support/headless_run.h"
#include "support/kept_saves.h"
#include "support/player_one.h"
#include "support/story_autopilot.h"
#include "support/story_start.h"
#include "support/temp_dir.h"

namespace {

// A fixed seed: the run goes the same way every time.
constexpr uint32_t kSeed = 20261214;
// Frames after which the story is taken to be stuck; so it is after as many frames without a row done
// or a family moving, or with player 1 standing on one spot.
constexpr int64_t kMostFrames = 2000000;
constexpr uint64_t kMostFramesStill = 150000;
constexpr uint64_t kMostFramesOnOneSpot = 20000;

// A line on the standard output whenever a scenario row is done or a family comes out or goes; tells
// whether there was one.
bool ReportProgress(const CScreenStage& s, uint64_t frame) {
  static std::string last;
  std::string now = "rows done:";
  for (size_t i = 0; i < s.defeatedFamilies.size(); ++i)
    if (s.defeatedFamilies[i]) now += " " + std::to_string(i);
  now += "; families (type at stage-area):";
  for (const Family* f : s.families)
    now += " " + std::to_string(f->typeIndex) + "@" + std::to_string(f->stageNo) + "-" + std::to_string(f->areaNo);
  if (now == last) return false;
  last = now;
  std::printf("frame %llu, %s\n", (unsigned long long)frame, now.c_str());
  std::fflush(stdout);
  return true;
}

// Where player 1 stands: section, column, row and pixels.
std::string WhereIsPlayerOne(const CScreenStage& s) {
  const Chara* me = testing_support::PlayerOne(s);
  if (!me) return "nowhere (mode " + std::to_string(s.mode) + ")";
  char pixels[64];
  std::snprintf(pixels, sizeof pixels, " (%.1f, %.1f, %.1f)", me->status->x, me->status->y, me->status->z);
  return "on section " + std::to_string(s.stageNumber) + "-" + std::to_string(s.areaNumber) + ", column " +
         std::to_string(me->status->areaXMA) + ", row " + std::to_string(me->status->areaYA) + pixels;
}

}  // namespace

int main(int argc, char** argv) {
  namespace fs = std::filesystem;
  const bool keep = argc < 2;
  const uint32_t seed = keep ? kSeed : uint32_t(std::strtoul(argv[1], nullptr, 10));
  testing_support::TempDir dir;
  testing_support::CopyBuiltData(dir.path());
  testing_support::RemoveSaves(dir.path());

  std::unique_ptr<testing_support::StoryAutopilot> pilot;
  int32_t lastRow = -1;
  uint64_t frames = 0, moved = 0, stepped = 0;
  std::string where;
  testing_support::InProcessRun run;
  run.script = testing_support::NewStoryKeys();
  run.frames = kMostFrames;
  run.prepare = [seed](plat::HeadlessBackend&) { g_seedOverride = seed; };
  run.afterFrame = [&](uint64_t n) {
    CScreenStage& s = *g_pScreen;
    frames = n;
    std::string now = WhereIsPlayerOne(s);
    if (now != where) stepped = n;
    where = std::move(now);
    if (!pilot && s.mode == 0 && s.stage) {
      pilot = std::make_unique<testing_support::StoryAutopilot>(s);
      lastRow = testing_support::LastFamilyRow(s);
    }
    if (!pilot) return;
    if (ReportProgress(s, n)) moved = n;
    if (n - moved > kMostFramesStill || n - stepped > kMostFramesOnOneSpot) win::PostQuitMessage(0);
    if (testing_support::LastFamilyOut(s, lastRow)) pilot->SaveSoon();
    if (pilot->Saved() && s.mode == 0) win::PostQuitMessage(0);
    pilot->AfterFrame(s);
  };
  testing_support::RunInProcess(dir.path(), run);
  g_seedOverride.reset();
  if (!pilot || !pilot->Saved()) {
    std::fprintf(stderr, "seed %u: the story did not reach its last family in %llu frames; player 1 %s\n", seed,
                 (unsigned long long)frames, where.c_str());
    return 1;
  }
  if (!keep) {
    std::printf("seed %u: the last family was out and the game saved after %llu frames\n", seed,
                (unsigned long long)frames);
    return 0;
  }
  const fs::path target = testing_support::SourceDir() / "tests/fixtures/last_family_save.txt";
  fs::copy_file(dir.path() / "Datas/Save0.txt", target, fs::copy_options::overwrite_existing);
  std::printf("%s written after %llu frames\n", target.c_str(), (unsigned long long)frames);
  return 0;
}
