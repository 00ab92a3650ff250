// The damage of a hit: the level formula, the floor of 1, spirit covering a stamina deficit, guards,
// dodges, defeat rewards, and the random draws in their order.
#include <gtest/gtest.h>

#include <cmath>

#include "../box_fixture.h"
#include "chara/boxes/hit_sphere.h"
#include "chara/status.h"
#include "stage/slot_sound.h"

namespace {

class Damage : public boxtest::Settings {
 protected:
  // A punch of `punch` on a target of `defence`, applied straight by the damage calculation.
  void Hit(int punch, int defence) {
    attacker.punch = int16_t(punch);
    target.defence = int16_t(defence);
    HitSphere box(&attacker);
    box.CalcDamage(&target);
    value = box.attackValue;
  }
  Status attacker = Attacker();
  Status target = boxtest::Fighter(70, 300, 0, -1);
  double value = 0;

 private:
  static Status Attacker() {
    Status s = boxtest::Fighter(100, 300, 0, 1);
    s.attackType = 1;
    return s;
  }
};

TEST_F(Damage, APunchOnAGuardedDefenceFollowsTheLevelFormula) {
  Hit(60, 30);
  const double expected = 2 * std::pow(61.0, 0.6) / std::pow(31.0, 0.45);
  EXPECT_EQ(target.lastDamage, expected);
  EXPECT_NEAR(expected, 5.02, 0.01);
  EXPECT_EQ(target.stamina, 95);
}

TEST_F(Damage, AHitAlwaysDealsAtLeastOne) {
  Hit(0, 9999);
  EXPECT_EQ(target.lastDamage, 1);
  EXPECT_EQ(target.stamina, 99);
}

TEST_F(Damage, TheLevelsScaleTheFormula) {
  g_attackLevel = 4;
  g_hardnessLevel = 0;
  Hit(60, 30);
  EXPECT_EQ(target.lastDamage, 2 * std::pow(61.0, 0.8) / std::pow(31.0, 0.35));
}

TEST_F(Damage, SpiritCoversAStaminaDeficit) {
  // A punch of 28 on defence 0 does 15.
  struct Case {
    int16_t spirit, stamina, spiritLeft;
  };
  const Case cases[] = {{100, 5, 80}, {15, 1, 0}, {10, 0, 0}};
  for (const Case& c : cases) {
    target = boxtest::Fighter(70, 300, 0, -1);
    target.stamina = 10;
    target.spirit = c.spirit;
    Hit(28, 0);
    ASSERT_EQ(std::trunc(target.lastDamage), 15);
    EXPECT_EQ(target.stamina, c.stamina) << c.spirit;
    EXPECT_EQ(target.spirit, c.spiritLeft) << c.spirit;
  }
}

TEST_F(Damage, AGuardFacingTheBlowAbsorbsIt) {
  target.attackType = 10;
  target.facing = 0;
  target.knockSide = 0;
  Hit(60, 30);
  EXPECT_EQ(target.stamina, 100);
  EXPECT_EQ(target.lastDamage, 0);

  target.knockSide = 1;  // the same guard hit from behind
  Hit(60, 30);
  EXPECT_EQ(target.stamina, 95);
}

TEST_F(Damage, AGuardingTargetTakesTheBlowDividedByItsGuard) {
  target.hitType = 10;
  target.guard = 50;
  Hit(60, 30);
  EXPECT_EQ(value, 2 * std::pow(61.0 / 3, 0.6) / std::pow(31.0, 0.45));

  attacker.attackType = 14;  // a blow on a held target is not guarded
  Hit(60, 30);
  EXPECT_EQ(value, 2 * std::pow(0.9 * 60 + 1, 0.6) / std::pow(31.0, 0.45));
}

TEST_F(Damage, ADodgeLeavesTheLastDamageAndFlashes) {
  target.itemEffect22() = 1;
  uint32_t dodging = 1, hitting = 1;
  while (boxtest::Draws(dodging, 1, 8)[0] != 0) ++dodging;
  while (boxtest::Draws(hitting, 1, 8)[0] == 0) ++hitting;

  SeedRandom(dodging);
  Hit(60, 30);
  EXPECT_EQ(target.lastDamage, 0);
  EXPECT_EQ(target.stamina, 100);
  EXPECT_EQ(target.hitFlashTimer, 30);

  SeedRandom(hitting);
  target.hitFlashTimer = 0;
  Hit(60, 30);
  EXPECT_EQ(target.stamina, 95);
  EXPECT_EQ(target.hitFlashTimer, 0);

  SeedRandom(hitting);
  target.switches[8] = true;  // luck dodges every hit
  Hit(60, 30);
  EXPECT_EQ(target.stamina, 95);
  EXPECT_EQ(target.hitFlashTimer, 30);
}

TEST_F(Damage, AStagedFighterShowsTheDamageButKeepsItsStamina) {
  target.stageFlag = 1;
  Hit(60, 30);
  EXPECT_GT(target.lastDamage, 5);
  EXPECT_EQ(target.stamina, 100);
}

TEST_F(Damage, RandomDrawsComeInTheirOrder) {
  // A trap-object owner in a wall reaction: its value is drawn twice, then the target's dodge and
  // the attacker's spirit cut each draw once.
  attacker.backType = 2;
  attacker.hitType = 64;
  attacker.itemEffect44() = 1;
  target.itemEffect22() = 1;
  uint32_t seed = 1;
  for (;; ++seed) {
    const auto d = boxtest::Draws(seed, 4, 8);
    if (d[2] != 0 && d[3] == 0) break;
  }

  SeedRandom(seed);
  Random();
  const int second = int(int64_t(Random()) * 4 / 32768);
  SeedRandom(seed);
  Hit(60, 30);
  EXPECT_TRUE(boxtest::DrawnSince(seed, 4));
  EXPECT_EQ(target.lastDamage, 1 + second);
  EXPECT_EQ(target.stamina, 100 - (1 + second));
  EXPECT_EQ(target.spirit, 90);
  EXPECT_EQ(target.paletteFlag(), 1);
}

TEST_F(Damage, AnEnemyBeatenByAThrownObjectPaysItsThrower) {
  Status thrower = boxtest::Fighter(0, 300, 1, 1);
  Status stone = boxtest::Object(11, 100);
  stone.hitType = 13;
  stone.hitValue4 = 40;
  stone.holdStatus = &thrower;
  target.stamina = 1;
  target.spirit = 0;
  target.basePunch = 30;
  target.baseStamina = 40;
  g_difficulty = 3;
  HitSphere box(&stone);
  box.CalcDamage(&target);
  EXPECT_EQ(target.stamina, 0);
  EXPECT_EQ(thrower.experience, (30 + 40 + 4) / 10);
  EXPECT_EQ(g_lowestDifficulty, 3);
  EXPECT_EQ(stone.experience, 0);
}

TEST_F(Damage, VersusPointsForADefeat) {
  g_versus = 1;
  target.side = 2;
  target.stamina = 1;
  target.spirit = 0;
  Hit(60, 30);
  EXPECT_EQ(attacker.versusPoints, 10);
  EXPECT_EQ(attacker.pointsGained, 10);
  EXPECT_EQ(attacker.pointsTimer, 32);
  EXPECT_EQ(attacker.experience, 0);
}

TEST_F(Damage, RepeatedDefeatsMasterAMove) {
  stagetest::SlotSound up(38);
  attacker.attackType = 119;
  for (int i = 0; i < 50; ++i) {
    target = boxtest::Fighter(70, 300, 0, -1);
    target.stamina = 1;
    target.spirit = 0;
    Hit(60, 30);
  }
  EXPECT_EQ(attacker.masteredMoves[147], 2);
  EXPECT_EQ(attacker.learnedMoves[147], 2);
  EXPECT_EQ(attacker.masteredMove, 147);
  EXPECT_EQ(up.Playing(), 1);
}

TEST_F(Damage, StatsBelowZeroGiveADefinedDamage) {
  // Stats can only go below zero through outside data; the formulas read them as zero.
  Hit(-500, -50);
  EXPECT_EQ(value, 1);
  EXPECT_EQ(target.stamina, 99);
  Hit(60, -50);
  EXPECT_EQ(value, 2 * std::pow(61.0, 0.6));
}

TEST_F(Damage, ThornsPrickTheAttacker) {
  target.itemEffect18() = 1;
  Hit(60, 30);
  EXPECT_EQ(attacker.lastDamage, 1);
  EXPECT_EQ(attacker.stamina, 99);
}

TEST_F(Damage, ObjectsHaveNoMoveListsToCount) {
  // A thrown object of the players' side defeating enemies has no counters; nothing is read.
  Status stone = boxtest::Object(11, 100);
  stone.side = 1;
  stone.attackType = 101;
  stone.hitType = 13;
  target.stamina = 1;
  target.spirit = 0;
  HitSphere box(&stone);
  box.CalcDamage(&target);
  EXPECT_EQ(target.stamina, 0);
  EXPECT_EQ(stone.experience, (0 + 4) / 10);
}

}  // namespace
