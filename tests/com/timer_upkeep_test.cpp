// The timer upkeep: refills in a fixed order with their own draws, count-downs that stop at 0, and
// the end of a raised mood.
#include <gtest/gtest.h>

#include "chara/boxes/sphere_rules.h"
#include "com/com_action.h"
#include "shell/game_random.h"

namespace {

// Refills happen in this order, each as base + draw: decision 29 + below 90, program 9 + below 20,
// tactic 179 + below 240, replan 59 + below 120. A step timer and move cooldown at 0 stay 0 and
// take no draw. pick is untouched.
TEST(TimerUpkeep, RunOutTimersAreRefilledInOrderWithTheirOwnDraws) {
  for (uint32_t seed = 1; seed <= 8; ++seed) {
    COMAction p;
    p.pick = -9;
    p.stepTimer = 0;
    p.moveCooldown = 0;
    SeedRandom(seed);
    const int decision = boxrules::RandomBelow(90), program = boxrules::RandomBelow(20);
    const int tactic = boxrules::RandomBelow(240), replan = boxrules::RandomBelow(120);
    // The fifth value from the seed shows that KeepTimers drew exactly four times.
    const int32_t next = Random();
    SeedRandom(seed);
    p.KeepTimers();
    EXPECT_EQ(p.decisionTimer, 29 + decision);
    EXPECT_EQ(p.programTimer, 9 + program);
    EXPECT_EQ(p.tacticTimer, 179 + tactic);
    EXPECT_EQ(p.replanTimer, 59 + replan);
    EXPECT_EQ(p.stepTimer, 0);
    EXPECT_EQ(p.moveCooldown, 0);
    EXPECT_EQ(p.pick, -9);
    EXPECT_EQ(Random(), next);  // exactly four draws
  }
}

// Timers above 0 drop by one. A decision or tactic timer that reaches 0 in this call is not
// refilled yet, as the unchanged next draw shows.
TEST(TimerUpkeep, RunningTimersCountDownWithoutADraw) {
  COMAction p;
  p.decisionTimer = 1;
  p.programTimer = 5;
  p.tacticTimer = 1;
  p.replanTimer = 2;
  p.stepTimer = 3;
  p.moveCooldown = 1;
  p.moodTimer = 10;
  p.mood = 36;
  SeedRandom(7);
  const int32_t next = Random();
  SeedRandom(7);
  p.KeepTimers();
  EXPECT_EQ(p.decisionTimer, 0);
  EXPECT_EQ(p.programTimer, 4);
  EXPECT_EQ(p.tacticTimer, 0);
  EXPECT_EQ(p.replanTimer, 1);
  EXPECT_EQ(p.stepTimer, 2);
  EXPECT_EQ(p.moveCooldown, 0);
  EXPECT_EQ(p.moodTimer, 9);
  EXPECT_EQ(p.mood, 36);
  EXPECT_EQ(Random(), next);
}

// A mood timer of 1, 0 or below all end at 0 with the mood cleared. The other timers are set to 3
// so that none of them refills.
TEST(TimerUpkeep, ARaisedMoodEndsWhenItsTimerRunsOut) {
  for (int32_t start : {1, 0, -5}) {
    COMAction p;
    p.moodTimer = start;
    p.mood = 18;
    p.decisionTimer = p.programTimer = 3;
    p.tacticTimer = 3;
    p.replanTimer = 3;
    p.KeepTimers();
    EXPECT_EQ(p.moodTimer, 0) << start;
    EXPECT_EQ(p.mood, 0) << start;
  }
}

}  // namespace
