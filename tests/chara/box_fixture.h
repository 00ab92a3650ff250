// Records for the box tests: fighters and objects standing where a test puts them, the game settings
// the boxes read at their defaults, and the random draws a test expects.
#pragma once
#include "support/idle_chara.h"
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "chara/chara.h"
#include "chara/status.h"
#include "game/game_globals.h"
#include "shell/game_random.h"

namespace boxtest {

// A fighter with the standard body box (32 x 64 pixels from x, 16 deep either way), its move lists
// and counters, no stats.
inline Status Fighter(double x, double y = 300, int16_t facing = 1, int16_t side = 1) {
  Status s;
  s.kind = 1;
  s.side = side;
  s.x = x;
  s.y = y;
  s.facing = facing;
  s.boxX = 0;
  s.boxWidth = 16;
  s.boxCentre = 16;
  s.boxDepth = 16;
  s.boxHeight = 32;
  s.learnedMoves.assign(180, 0);
  s.masteredMoves.assign(180, 0);
  s.specialPoint.assign(36, 0);
  s.switches.assign(9, false);
  s.stamina = s.staminaMax = 100;
  s.spirit = s.spiritMax = 100;
  s.recoveryPool = 100;
  return s;
}

// A movable object or weapon of `kind` lying at x.
inline Status Object(int16_t kind, double x, double y = 300) {
  Status s;
  s.kind = kind;
  s.x = x;
  s.y = y;
  s.boxWidth = 8;
  s.boxCentre = 8;
  s.boxDepth = 8;
  s.boxHeight = 8;
  return s;
}

// The game settings at their defaults for every test: levels 2, story play, no friendly fire.
class Settings : public testing::Test {
 protected:
  void SetUp() override {
    g_attackLevel = g_defenceLevel = g_hardnessLevel = 2;
    g_versus = 0;
    g_partyHit = 0;
    g_enemyAttackJudge = 0;
    g_duelPartyHit = 0;
    g_learnWindow = 0;
    g_difficulty = 0;
    g_lowestDifficulty = 6;
    SeedRandom(12345);
  }
};

// The next n draws below `below` of the generator seeded with `seed`, leaving the generator seeded
// with `seed` again.
inline std::vector<int> Draws(uint32_t seed, int n, int below) {
  SeedRandom(seed);
  std::vector<int> out;
  for (int i = 0; i < n; ++i) out.push_back(int(int64_t(Random()) * below / 32768));
  SeedRandom(seed);
  return out;
}

// Whether the generator has given exactly `n` numbers since it was seeded with `seed`.
inline bool DrawnSince(uint32_t seed, int n) {
  const int32_t next = Random();
  SeedRandom(seed);
  for (int i = 0; i < n; ++i) Random();
  return Random() == next;
}

// A chara that does nothing by itself: the tests move its record and its boxes.
class Still : public testing_support::IdleChara<> {};

}  // namespace boxtest
