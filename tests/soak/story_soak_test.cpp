// Computer-against-computer play on the real game object from a fixed seed, in rounds of one long run.
// Story rounds start a new story from the title through the player set-up with a party size that
// changes from round to round; the players' fighters are driven by their own party planners, which the
// harness adds to the stage's planners beside the computer partners, and the first family is put on the
// section being played. Survival rounds put four computer fighters on sides 1 to 4 on the first duel stage
// against a survival family. A round ends when the game leaves stage play or its frames run out; the
// harness then returns to the title as F1 does and starts the next. After every stage-play frame the
// links between the charas must hold. SOAK_FRAMES sets the total number of stage-play frames.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "chara/attack_status.h"
#include "chara/base_sphere.h"
#include "chara/chara.h"
#include "chara/damage_chara.h"
#include "chara/finish_sphere.h"
#include "chara/guard_sphere.h"
#include "chara/hit_sphere.h"
#include "chara/hold_sphere.h"
#include "chara/human.h"
#include "chara/status.h"
#include "com/com_action.h"
#include "duel/duel_start.h"
#include "duel/roster_counts.h"
#include "duel/setup_pages.h"
#include "game/screen_stage.h"
#include "menu/player_setup.h"
#include "platform/events.h"
#include "platform/headless/input_script.h"
#include "platform/window.h"
#include "shell/game_random.h"
#include "shell/winmain.h"
#include "stage/stage.h"
#include "support/headless_run.h"
#include "support/planner_players.h"
#include "support/story_start.h"
#include "support/temp_dir.h"

namespace story_soak_test {

constexpr int64_t kRoundFrames = 5000;
constexpr size_t kMostCharas = 256;
// A round that has not reached stage play this many frames after its start is broken.
constexpr uint64_t kMostStartFrames = 600;

int64_t TotalFrames() {
  const char* text = std::getenv("SOAK_FRAMES");
  const int64_t frames = text ? std::atoll(text) : 0;
  return frames > 0 ? frames : 10000;
}

struct Round {
  bool survival = false;
  int32_t players = 1;   // story rounds: players and computer partners chosen in the set-up
  int32_t partners = 0;
};

// The rounds in turn: story parties of every size the set-up offers without special items, with
// survival rounds among them; the short soak of the test command meets a story and a survival round.
const std::vector<Round>& Rounds() {
  static const std::vector<Round> rounds = {
      {false, 1, 1}, {true, 0, 0}, {false, 4, 0}, {false, 1, 0}, {false, 2, 1}, {true, 0, 0}, {false, 3, 0}, {false, 3, 1},
      {false, 2, 0}};
  return rounds;
}

// The keys of a new story from the title with this party, frames counted from the title's first frame:
// Return starts the story, a held Left and Start twice leave the opening, then the set-up rows.
std::string StoryKeys(const Round& r) {
  std::string keys = "0 press Return\n24 down Left\n27 up Left\n52 press Space\n56 press Space\n";
  int frame = 61;
  auto press = [&](const char* key) {
    keys += std::to_string(frame) + " press " + key + "\n";
    frame += 6;
  };
  for (int32_t k = 1; k < r.players; ++k) press("Right");
  press("Return");
  if (r.players < 4) {
    // The partner cursor starts on the most partners allowed: one without special items.
    for (int32_t k = setup::PartnerLimit(r.players, {}); k > r.partners; --k) press("Left");
    press("Return");
  }
  for (int32_t k = 0; k < r.players + r.partners; ++k) press("Return");
  press("Return");  // friendly fire off
  press("Return");  // OK
  return keys;
}

// Delivers a key script while the game runs, its frames counted from `base`.
struct KeyFeed {
  std::vector<plat::ScriptEvent> events;
  size_t next = 0;
  uint64_t base = 0;

  void Start(const std::string& script, uint64_t from) {
    std::string error;
    events.clear();
    next = 0;
    base = from;
    if (!plat::ParseInputScript(script, events, error)) ADD_FAILURE() << error;
  }
  // Called after frame n: what is due before the next frame arrives now.
  void Deliver(uint64_t n) {
    for (; next < events.size() && base + events[next].frame <= n; ++next) {
      const plat::ScriptEvent& e = events[next];
      if (e.kind == plat::ScriptEvent::Kind::KeyDown || e.kind == plat::ScriptEvent::Kind::KeyUp)
        plat::events::Key(e.key, e.kind == plat::ScriptEvent::Kind::KeyDown);
    }
  }
};

// Four computer places of one fighter each on the first duel stage, a survival round of one, the
// team pool as the set-up builds it; the battle starts at once.
void StartSurvival(CScreenStage& s) {
  duel::EnterSetup(s);
  s.duelMode = 1;
  s.duelFighterCount = 4;
  s.playerCount = 0;
  s.teamSizes = {1, 1, 1, 1};
  s.placePlayers = {0, 0, 0, 0};
  s.survivalRounds = 1;
  s.survivalRoundsPlayed = 1;
  std::fill(s.teamPoolOn.begin(), s.teamPoolOn.end(), true);
  s.duelScores.assign(s.teamSizes.size(), 0);
  duel::FillPlaces(s, duel::CountRoster(s).Size());
  s.duelStageFlag = 1;
  s.stageNumber = 0;
  s.areaNumber = 0;
  delete s.stage;
  s.stage = new Stage(0, 0, true, false);
  duel::StartFreeBattle(s);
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
    // Every box belongs to its chara, and what it keeps of others names live charas.
    std::vector<const Sphere*> boxes(c->hitSpheres.begin(), c->hitSpheres.end());
    boxes.insert(boxes.end(), c->guardSpheres.begin(), c->guardSpheres.end());
    boxes.insert(boxes.end(), c->damageCharas.begin(), c->damageCharas.end());
    for (const Sphere* box : {static_cast<const Sphere*>(c->finishSphere), static_cast<const Sphere*>(c->holdSphere),
                              static_cast<const Sphere*>(c->baseSphere)})
      if (box) boxes.push_back(box);
    for (const Sphere* box : boxes) {
      if (!box) return "an empty box: " + st.name;
      if (box->owner != c->status) return "a box names another owner: " + st.name;
      if (box->attack && !named(box->attack->owner)) return "an attack names a chara that is gone: " + st.name;
    }
    for (const HitSphere* box : c->hitSpheres)
      for (const Status* hit : box->hitList)
        if (!hit || !liveStatus.count(hit)) return "an attack box's hit list names a chara that is gone: " + st.name;
    if (c->holdSphere && !named(c->holdSphere->holder)) return "a grab box names a holder that is gone: " + st.name;
    if (c->baseSphere)
      for (const Status* rider : c->baseSphere->riders)
        if (!rider || !liveStatus.count(rider)) return "a standing box names a rider that is gone: " + st.name;
  }
  for (const COMAction* planner : s.comActions) {
    if (!planner) return "an empty planner";
    if (!onStage.count(planner->fighter)) return "a planner's fighter is not on the stage";
    if (planner->target && !live.count(planner->target)) return "a planner's target is gone";
    if (planner->fetchTarget && !live.count(planner->fetchTarget)) return "a planner's object is gone";
    for (const Chara* seen : planner->charas)
      if (seen && !live.count(seen)) return "a planner's list of charas names one that is gone";
  }
  return {};
}

TEST(Soak, RoundsFromTheTitleKeepTheLinksBetweenCharas) {
  const int64_t total = TotalFrames();
  testing_support::TempDir dir;
  testing_support::CopyBuiltData(dir.path());

  struct Progress {
    size_t round = 0;
    uint64_t roundStart = 0;   // frame the round's start was given
    uint64_t playStart = 0;    // first stage-play frame of the round, 0 before
    int64_t roundFrames = 0;   // stage-play frames of the round
    size_t mostEnemies = 0;    // most enemies on the stage at once in the round
    int64_t played = 0;        // stage-play frames of every round
    std::string rounds;        // each round played: its kind, fighters on the players' sides, frames
    uint32_t survivalRounds = 0;
    std::string broken;
    bool done = false;
  } p;
  KeyFeed feed;

  auto beginRound = [&](CScreenStage& s, uint64_t n) {
    const Round& r = Rounds()[p.round % Rounds().size()];
    p.roundStart = n;
    p.playStart = 0;
    p.roundFrames = 0;
    p.mostEnemies = 0;
    const uint32_t seed = 20261214 + uint32_t(p.round) * 7919;
    SeedRandom(seed);
    if (r.survival) {
      StartSurvival(s);
      ++p.survivalRounds;
    } else {
      feed.Start(StoryKeys(r), n);
    }
  };

  testing_support::InProcessRun run;
  run.prepare = [](plat::HeadlessBackend&) { g_seedOverride = 20261214; };
  run.afterFrame = [&](uint64_t n) {
    if (p.done) return;
    CScreenStage& s = *g_pScreen;
    const Round& r = Rounds()[p.round % Rounds().size()];
    if (n == 1) beginRound(s, n);
    feed.Deliver(n);
    if (!p.playStart) {
      if (s.mode == 0 && s.stage && !s.charas.empty()) {
        p.playStart = n;
        std::set<int16_t> sides;
        for (const Chara* c : s.charas)
          if (c->status->kind == 1 && c->status->side >= 1) sides.insert(c->status->side);
        p.rounds += std::string(r.survival ? " survival/" : " story/") + std::to_string(sides.size());
        if (!r.survival) {
          testing_support::BringFirstFamilyToSection(s);
          testing_support::HandPlayersToPlanners(s);
        }
      } else if (n - p.roundStart > kMostStartFrames) {
        p.broken = "round " + std::to_string(p.round) + " never reached stage play";
        p.done = true;
      }
      return;
    }
    const bool over = s.mode != 0 || p.roundFrames >= kRoundFrames || p.played >= total;
    if (!over) {
      size_t enemies = 0;
      for (const Chara* c : s.charas) enemies += c->status->kind == 1 && c->status->side < 0;
      p.mostEnemies = std::max(p.mostEnemies, enemies);
      ++p.roundFrames;
      ++p.played;
      p.broken = BrokenLink(s);
      if (!p.broken.empty()) {
        p.broken += " (round " + std::to_string(p.round) + ", frame " + std::to_string(n) + ")";
        p.done = true;
      }
      return;
    }
    p.rounds += "/" + std::to_string(p.mostEnemies) + "/" + std::to_string(p.roundFrames);
    // Every round meets enemies: the family on the section, or the survival family.
    if (p.roundFrames > 600 && p.mostEnemies == 0) ADD_FAILURE() << "round " << p.round << " met no enemy";
    if (p.played >= total) {
      p.done = true;
      return;
    }
    s.ReturnToTitle();
    ++p.round;
    beginRound(s, n);
  };
  // The run ends once the frames are played; a generous frame limit stops a run that stalls.
  run.frames = int64_t(total) * 2 + 20000;
  const auto stop = run.afterFrame;
  run.afterFrame = [&](uint64_t n) {
    stop(n);
    if (p.done) win::PostQuitMessage(0);
  };
  const int result = testing_support::RunInProcess(dir.path(), run);
  g_seedOverride.reset();
  ASSERT_EQ(result, 0);
  ASSERT_EQ(p.broken, "");
  EXPECT_EQ(p.played, total);
  std::printf("soak: %lld stage-play frames in %zu rounds (%u survival); kind/players' sides/most enemies/frames:%s\n",
              static_cast<long long>(p.played), p.round + 1, p.survivalRounds, p.rounds.c_str());
}

}  // namespace story_soak_test
