// The guard box: where a coming blow is announced, the threshold that falls frame by frame, and the
// front and back guard decisions with their first-test rolls.
#include "chara/boxes/guard_sphere.h"

#include <gtest/gtest.h>

#include <cmath>

#include "../box_fixture.h"
#include "chara/status.h"

namespace {

class Guard : public boxtest::Settings {
 protected:
  // A puncher at x 100 facing 0 and a defender at x 60 facing it, in the front span only.
  Status attacker = Attacker();
  Status defender = boxtest::Fighter(60, 300, 1, -1);

  static Status Attacker() {
    Status s = boxtest::Fighter(100, 300, 0, 1);
    s.attackType = 1;
    s.punch = 60;
    return s;
  }
  static double GuardValue(int guard) { return 0.3125 * std::pow(guard + 1.0, 0.65); }
};

TEST_F(Guard, TheBoxWidensTheBlowByOne) {
  GuardSphere box(&attacker, 4);
  EXPECT_EQ(box.frontX, 74);
  EXPECT_EQ(box.frontWidth, 11);
  EXPECT_EQ(box.backX, 96);
  EXPECT_EQ(box.backWidth, 11);
  EXPECT_EQ(box.depth, 9);
  EXPECT_EQ(box.height, 24);
  EXPECT_EQ(box.posZ, 14);
  // A running attacker's box reaches ahead of it.
  attacker.moveX = -4;
  GuardSphere running(&attacker, 4);
  EXPECT_EQ(running.frontX, 74 - 24);
  EXPECT_EQ(running.frontWidth, 11 + 12);
}

TEST_F(Guard, TheThresholdFallsToZeroInWarningFramesPlusOneSteps) {
  for (int n : {1, 4, 12, 256}) {
    GuardSphere box(&attacker, n);
    const double start = box.guardThreshold;
    const double expectedStart = 0.05 * (n + 12) * std::sqrt((0 + 2 * 61.0) / 3);
    EXPECT_DOUBLE_EQ(start, expectedStart) << n;
    box.Update();
    EXPECT_EQ(box.guardThreshold, box.firstThreshold) << n;
    for (int k = 2; k <= n + 1; ++k) box.Update();
    EXPECT_NEAR(box.guardThreshold, 0, 1e-12) << n;
  }
  // From then on any defender with a guard value above 0 guards.
  GuardSphere box(&attacker, 1);
  box.Update();
  box.Update();
  box.Update();
  box.Test(&defender);
  EXPECT_EQ(defender.guarding, 1);
}

TEST_F(Guard, AGuardOfZeroHasAGuardValueOfAFifth) {
  GuardSphere box(&attacker, 4);
  box.DecideGuard(&defender);
  EXPECT_EQ(box.guardValue, 0.3125);
}

TEST_F(Guard, StatsBelowZeroGiveADefinedDecision) {
  attacker.punch = -1000;
  attacker.guard = -1000;
  GuardSphere box(&attacker, 4);
  EXPECT_EQ(box.guardThreshold, 0);
  defender.guard = -20;
  box.DecideGuard(&defender);
  EXPECT_EQ(box.guardValue, 0);
  EXPECT_EQ(defender.guarding, 1);
}

TEST_F(Guard, FrontAndBackDecisions) {
  defender.guard = 200;  // guards against anything this punch threatens
  {
    // Facing the attacker with the back guard learned: both decisions, the front one last.
    Status d = defender;
    d.learnedMoves[51] = 2;
    GuardSphere box(&attacker, 4);
    box.Update();
    box.Update();
    box.Test(&d);
    EXPECT_EQ(d.guardSide, 1);
    EXPECT_EQ(d.guarding, 1);
    EXPECT_EQ(d.backGuarded, 1);
  }
  {
    // With its back to the attacker and no back guard: only the side is told.
    Status d = defender;
    d.facing = 0;
    GuardSphere box(&attacker, 4);
    box.Update();
    box.Update();
    box.Test(&d);
    EXPECT_EQ(d.guardSide, 2);
    EXPECT_EQ(d.guarding, 0);
    EXPECT_EQ(d.backGuarded, 0);
  }
  {
    // A running attacker is stopped by the guard.
    Status d = defender;
    attacker.movestate = 2;
    GuardSphere box(&attacker, 4);
    box.Update();
    box.Update();
    box.Test(&d);
    EXPECT_EQ(d.guardedThisFrame, 1);
  }
}

TEST_F(Guard, FirstTestRollsByHowCloseTheGuardValueIs) {
  const double value = GuardValue(50);
  struct Case {
    const char* what;
    double first;  // the threshold after the first update
    int below;     // the draw it makes, 0 for none
  };
  const double step = 0.5;
  const Case cases[] = {
      {"well above", value - step - 0.1, 3},
      {"just above", value - 0.1, 2},
      {"just below", value / 0.9, 4},
      {"far below", value * 2, 0},
  };
  for (const Case& c : cases) {
    for (uint32_t seed = 1; seed <= 8; ++seed) {
      Status d = defender;
      d.guard = 50;
      GuardSphere box(&attacker, 4);
      box.guardThreshold = box.firstThreshold = c.first;
      box.thresholdStep = step;
      SeedRandom(seed);
      const int roll = c.below ? boxtest::Draws(seed, 1, c.below)[0] : -1;
      box.DecideGuard(&d);
      EXPECT_TRUE(boxtest::DrawnSince(seed, c.below ? 1 : 0)) << c.what;
      // The 3-way roll succeeds on 1 and 2; the others on 0, and the 4-way one also guards.
      const int expected = c.below == 0 ? 0 : c.below == 3 ? (roll > 0 ? 1 : 0) : (roll == 0 ? 1 : 0);
      EXPECT_EQ(d.guardSuccess, expected) << c.what;
      if (c.below == 4) {
        EXPECT_EQ(d.guarding, expected) << c.what;
      }
      if (c.below) {
        EXPECT_EQ(box.lastRoll, roll) << c.what;
      }
    }
  }
  // After the first test no roll is made.
  Status d = defender;
  GuardSphere box(&attacker, 4);
  box.Update();
  box.Update();
  const uint32_t seed = 3;
  SeedRandom(seed);
  box.DecideGuard(&d);
  EXPECT_TRUE(boxtest::DrawnSince(seed, 0));
}

TEST_F(Guard, AWholeStageBlowCoversTheStage) {
  attacker.attackType = 123;
  attacker.mapColumns = 40;
  attacker.mapRows = 30;
  GuardSphere box(&attacker, 8);
  EXPECT_EQ(box.frontX, 0);
  EXPECT_EQ(box.backX + 2 * box.backWidth, 640);
  EXPECT_EQ(box.depth, 120);
  Status far = boxtest::Fighter(600, 300 + 100, 1, -1);
  box.Update();
  box.Test(&far);
  EXPECT_EQ(far.guardSide, 2);
}

TEST_F(Guard, TravellingBlowsKeepThePlaceTheyWereLaunchedFrom) {
  for (int16_t type : {167, 201}) {
    attacker.attackType = type;
    attacker.x = 100;
    attacker.y = 300;
    GuardSphere box(&attacker, 8);
    const double frontX = box.frontX, backX = box.backX, posY = box.posY, posZ = box.posZ;
    attacker.x = 400;
    attacker.y = 200;
    attacker.z = 30;
    box.Update();
    EXPECT_EQ(box.frontX, frontX) << type;
    EXPECT_EQ(box.backX, backX) << type;
    EXPECT_EQ(box.posY, posY) << type;
    EXPECT_EQ(box.posZ, posZ) << type;
    EXPECT_EQ(box.lifetime, type == 167 ? 63 : 0) << type;
  }
}

}  // namespace
