// Computer-against-computer play on the real game object from a fixed seed, in rounds: each round starts
// a new story from the title, puts the first family on the section being played and lets the fighters
// fight (player 1 stands idle) until the game leaves stage play or the round's frames run out. After
// every frame the links between the charas must hold. SOAK_FRAMES sets the total number of frames.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>

#include "chara/chara.h"
#include "chara/human.h"
#include "chara/status.h"
#include "com/com_action.h"
#include "game/screen_stage.h"
#include "shell/game_random.h"
#include "shell/winmain.h"
#include "support/headless_run.h"
#include "support/story_start.h"
#include "support/temp_dir.h"

namespace {

constexpr int64_t kRoundFrames = 5000;
constexpr size_t kMostCharas = 256;

int64_t TotalFrames() {
  const char* text = std::getenv("SOAK_FRAMES");
  const int64_t frames = text ? std::atoll(text) : 0;
  return frames > 0 ? frames : 10000;
}

// The links that must hold after a frame; the first broken one is described.
std::string BrokenLink(const CScreenStage& s) {
  if (s.charas.size() >= kMostCharas) return "too many charas: " + std::to_string(s.charas.size());
  std::set<const Chara*> live;
  std::set<const Status*> liveStatus;
  for (const auto* list : {&s.charas, &s.party, &s.outsiders})
    for (const Chara* c : *list) {
      live.insert(c);
      liveStatus.insert(c->status);
    }
  const std::set<const Chara*> onStage(s.charas.begin(), s.charas.end());
  auto named = [&](const Status* p) { return !p || liveStatus.count(p); };
  for (const Chara* c : s.charas) {
    const Status& st = *c->status;
    if (!named(st.takeStatus) || !named(st.holdStatus) || !named(st.lastAttacker) || !named(st.pairedStatus))
      return "a state record names a chara that is gone: " + st.name;
  }
  for (const COMAction* planner : s.comActions) {
    if (!planner) return "an empty planner";
    if (!onStage.count(planner->fighter)) return "a planner's fighter is not on the stage";
    if (planner->target && !live.count(planner->target)) return "a planner's target is gone";
    if (planner->fetchTarget && !live.count(planner->fetchTarget)) return "a planner's object is gone";
  }
  return {};
}

}  // namespace

TEST(Soak, StoryRoundsKeepTheLinksBetweenCharas) {
  const int64_t total = TotalFrames();
  int64_t played = 0;
  uint32_t rounds = 0;
  // A round that leaves stage play early is followed by another; a bounded number of rounds in all.
  for (uint32_t round = 0; played < total && round < 100; ++round) {
    testing_support::TempDir dir;
    testing_support::CopyBuiltData(dir.path());
    testing_support::InProcessRun run;
    run.script = testing_support::NewStoryKeys();
    const int64_t frames = std::min(kRoundFrames, total - played);
    run.frames = int64_t(testing_support::kStoryStartFrame) + 1 + frames;
    const uint32_t seed = 20261214 + round * 7919;
    run.prepare = [seed](plat::HeadlessBackend&) { g_seedOverride = seed; };
    uint64_t start = 0;
    bool left = false;
    std::string broken;
    run.afterFrame = [&](uint64_t n) {
      CScreenStage& s = *g_pScreen;
      if (!start && s.mode == 0) {
        start = n;
        testing_support::BringFirstFamilyToSection(s);
      }
      if (!start || left || !broken.empty() || played >= total) return;
      if (s.mode != 0) {
        left = true;  // the round ends once the game leaves stage play
        return;
      }
      ++played;
      broken = BrokenLink(s);
      if (!broken.empty()) broken += " (round " + std::to_string(round) + ", frame " + std::to_string(n) + ")";
    };
    const int result = testing_support::RunInProcess(dir.path(), run);
    g_seedOverride.reset();
    ASSERT_EQ(result, 0);
    ASSERT_NE(start, 0u) << "round " << round << " never reached stage play";
    ASSERT_EQ(broken, "");
    ++rounds;
  }
  std::printf("soak: %lld stage-play frames in %u rounds\n", static_cast<long long>(played), rounds);
}
