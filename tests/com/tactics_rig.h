// A computer fighter on a flat test stage with the people and objects a test adds, for the target,
// situation, tactic and fetch stages; and a seed that makes the game's generator draw what a test needs.
#pragma once
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "chara/chara.h"
#include "chara/weapon.h"
#include "chara/human.h"
#include "chara/boxes/sphere_rules.h"
#include "chara/status.h"
#include "com/com_action.h"
#include "shell/game_random.h"
#include "support/test_world.h"

namespace comtest {

// Seeds the generator so that its next draws below each bound n give the values wanted (-1: any value).
inline void SeedDraws(const std::vector<std::pair<int, int>>& draws) {
  for (uint32_t seed = 1; seed < 5000000; ++seed) {
    SeedRandom(seed);
    bool ok = true;
    for (const auto& [n, want] : draws) {
      const int got = boxrules::RandomBelow(n);
      if (want >= 0 && got != want) {
        ok = false;
        break;
      }
    }
    if (ok) {
      SeedRandom(seed);
      return;
    }
  }
  ADD_FAILURE() << "no seed gives the draws";
}

struct TacticRig {
  explicit TacticRig(const stagegen::StageDesc& desc = testworld::FlatStage()) : world(desc) {
    testworld::FighterArgs args;
    args.side = -1;
    args.x = 100, args.y = 390;
    fighter = world.AddFighter(args);
    s = fighter->status;
    planner.fighter = fighter;
    planner.stage = &world.stage();
    planner.decisionTimer = 1;  // no obedience draw in the set-up
  }
  // A person of a side at (x, y, z), listed for the planner.
  Human* Person(int16_t side, double x, double y = 390, double z = 0) {
    testworld::FighterArgs args;
    args.side = side;
    args.x = x, args.y = y, args.z = z;
    args.name = "Other";
    Human* h = world.AddFighter(args);
    planner.AddChara(h);
    return h;
  }
  Chara* Object(int kind, double x, double y = 390, double z = 0) {
    Chara* o = world.AddObject(kind, x, y, z, 1);
    planner.AddChara(o);
    return o;
  }
  testworld::TestWorld world;
  Human* fighter = nullptr;
  Status* s = nullptr;
  COMAction planner;
};

// Sets a global for one test.
template <class T>
struct Scoped {
  Scoped(T& var, T value) : ref(var), saved(var) { var = value; }
  ~Scoped() { ref = saved; }
  T& ref;
  T saved;
};

}  // namespace comtest
