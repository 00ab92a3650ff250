// Makes the kept save before the story's last family (tests/fixtures/last_family_save.txt) by playing: a
// new story from the title, played by the test autopilot with the computer planners fighting for the
// player, until the last family is out; then the game is saved to slot 0 from the pause menu and the
// slot's file is copied over the fixture. Run by scripts/story-save after the story's content changes.
#include <cstdio>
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
#include "support/story_autopilot.h"
#include "support/story_start.h"
#include "support/temp_dir.h"

namespace {

// A fixed seed: the run goes the same way every time.
constexpr uint32_t kSeed = 20261214;
// Frames after which the story is taken to be stuck.
constexpr int64_t kMostFrames = 2000000;

// A line on the standard output whenever a scenario row is done or a family comes out or goes.
void ReportProgress(const CScreenStage& s, uint64_t frame) {
  static std::string last;
  std::string now = "rows done:";
  for (size_t i = 0; i < s.defeatedFamilies.size(); ++i)
    if (s.defeatedFamilies[i]) now += " " + std::to_string(i);
  now += "; families (type at stage-area):";
  for (const Family* f : s.families)
    now += " " + std::to_string(f->typeIndex) + "@" + std::to_string(f->stageNo) + "-" + std::to_string(f->areaNo);
  if (now == last) return;
  last = now;
  std::printf("frame %llu, %s\n", (unsigned long long)frame, now.c_str());
  std::fflush(stdout);
}

}  // namespace

int main() {
  namespace fs = std::filesystem;
  testing_support::TempDir dir;
  testing_support::CopyBuiltData(dir.path());
  testing_support::RemoveSaves(dir.path());

  std::unique_ptr<testing_support::StoryAutopilot> pilot;
  int32_t lastRow = -1;
  uint64_t frames = 0;
  testing_support::InProcessRun run;
  run.script = testing_support::NewStoryKeys();
  run.frames = kMostFrames;
  run.prepare = [](plat::HeadlessBackend&) { g_seedOverride = kSeed; };
  run.afterFrame = [&](uint64_t n) {
    CScreenStage& s = *g_pScreen;
    frames = n;
    if (!pilot && s.mode == 0 && s.stage) {
      pilot = std::make_unique<testing_support::StoryAutopilot>(s);
      lastRow = testing_support::LastFamilyRow(s);
    }
    if (!pilot) return;
    ReportProgress(s, n);
    if (testing_support::LastFamilyOut(s, lastRow)) pilot->SaveSoon();
    if (pilot->Saved() && s.mode == 0) win::PostQuitMessage(0);
    pilot->AfterFrame(s);
  };
  testing_support::RunInProcess(dir.path(), run);
  g_seedOverride.reset();
  if (!pilot || !pilot->Saved()) {
    std::fprintf(stderr, "the story did not reach its last family in %llu frames\n", (unsigned long long)frames);
    return 1;
  }
  const fs::path target = testing_support::SourceDir() / "tests/fixtures/last_family_save.txt";
  fs::copy_file(dir.path() / "Datas/Save0.txt", target, fs::copy_options::overwrite_existing);
  std::printf("%s written after %llu frames\n", target.c_str(), (unsigned long long)frames);
  return 0;
}
