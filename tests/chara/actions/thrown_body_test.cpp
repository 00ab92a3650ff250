// Thrown bodies: the damage a throw deals on landing, the spirit that covers it, the thrower's share
// and reward, the slam and the strangle hold, and a whole throw through the hold code.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "../action_fixture.h"
#include "chara/actions/action_steps.h"
#include "chara/actions/reactions.h"
#include "chara/boxes/guard_sphere.h"
#include "chara/boxes/hit_sphere.h"
#include "chara/boxes/hold_sphere.h"

namespace {

using actiontest::ActionTest;
using fighteractions::LandingDamage;
using fighteractions::RunHitReaction;

// Fixture whose fighter has 100 of 100 stamina. It raises the global attack and defence levels for
// each test and sets them back afterwards.
class ThrownBody : public ActionTest {
 protected:
  ThrownBody() {
    g_attackLevel = 2;
    g_defenceLevel = 2;
  }
  // Resets both globals to 0 so that no level set here reaches other tests.
  ~ThrownBody() override { g_attackLevel = g_defenceLevel = 0; }

  Human* f = NewFighter({.stamina = 100, .staminaMax = 100});
  Status& s = *f->status;
};

TEST_F(ThrownBody, TheThrowersMovementScalesTheThrow) {
  struct Case {
    int16_t state;
    int32_t agility, jump;
    double factor;
  } cases[] = {{0, 50, 50, 1}, {2, 50, 0, 2.5}, {3, 0, 20, 1.5}, {4, 50, 50, 4}, {1, 50, 50, 1}};
  for (const Case& c : cases) {
    s.throwState = c.state, s.hitValue5 = c.agility, s.hitValue6 = c.jump;
    // Stamina is restored each round so that earlier damage cannot mend or floor later results.
    s.stamina = 100;
    LandingDamage(*f, 9, true, false, 0.3);
    // With base 9 the throw damage is 2 * (10 * factor)^0.6. For example, factor 1 gives about
    // 7.96.
    EXPECT_DOUBLE_EQ(s.lastDamage, 2 * std::pow(10 * c.factor, 0.6)) << c.state;
    LandingDamage(*f, 9, false, false, 0.3);
    // When the third argument is false, the factor is ignored and every state gives 2 * 10^0.6.
    EXPECT_DOUBLE_EQ(s.lastDamage, 2 * std::pow(10, 0.6)) << "the strangle hold ignores it";
  }
}

TEST_F(ThrownBody, SmallAndBrokenDamagesAreMended) {
  struct Case {
    int16_t guard;
    int16_t staminaAfter, spiritAfter;
  } cases[] = {
      {213, 99, 40},  // 2 / 214^0.4 is about 0.4: it deals 1
      {-2, 99, 40},   // the divisor is not a number: it deals 1
      {-1, 0, 0},     // the divisor is 0: an endless throw defeats
  };
  for (const Case& c : cases) {
    s.guard = c.guard, s.stamina = 100, s.spirit = 40;
    // The damage before dividing is 2 * (0 + 1)^0.6 = 2. The guard then divides it as the cases
    // above describe.
    LandingDamage(*f, 0, false, true, 0.4);
    EXPECT_EQ(s.stamina, c.staminaAfter) << c.guard;
    EXPECT_EQ(s.spirit, c.spiritAfter) << c.guard;
  }
}

TEST_F(ThrownBody, SpiritCoversALethalThrow) {
  // Base 93: 2 * 94^0.6 = 30.6, so 30 is taken from 10 stamina.
  struct Case {
    int16_t spirit, stamina, spiritAfter;
  } cases[] = {{100, 20, 20}, {50, 2, 0}, {30, 0, 0}};
  for (const Case& c : cases) {
    s.stamina = 10, s.spirit = c.spirit;
    LandingDamage(*f, 93, false, false, 0.3);
    EXPECT_EQ(s.stamina, c.stamina) << c.spirit;
    EXPECT_EQ(s.spirit, c.spiritAfter) << c.spirit;
  }
}

TEST_F(ThrownBody, BroughtBackAFighterLosesNoStaminaButEmptyStillCosts) {
  s.stageFlag = 1;
  s.stamina = 10, s.spirit = 50;
  // With stageFlag set, stamina of 10 is not lowered.
  LandingDamage(*f, 93, false, false, 0.3);
  EXPECT_EQ(s.stamina, 10);
  s.stamina = 0;
  // From empty stamina the fighter ends on 1, and 4 of its 50 spirit are spent.
  LandingDamage(*f, 93, false, false, 0.3);
  EXPECT_EQ(s.stamina, 1);
  EXPECT_EQ(s.spirit, 46);
}

TEST_F(ThrownBody, TheThrowerTakesItsShareAndItsReward) {
  Status thrower;
  thrower.side = 1;
  thrower.spirit = 10, thrower.spiritMax = 15;
  thrower.itemEffects[14] = 1;
  thrower.itemEffects[17] = 1;
  // The thrower gets six special counters of 7 and 180 move slots, so that changes to any of them
  // show.
  thrower.specialPoint.assign(6, 7);
  thrower.learnedMoves.assign(180, 0);
  thrower.masteredMoves.assign(180, 0);
  // The victim knows moves 5, 143 and 144, and the defeat below passes some of them to the
  // thrower.
  s.masteredMoves[5] = s.masteredMoves[143] = s.masteredMoves[144] = 2;
  s.holdStatus = &thrower;

  s.stamina = 10, s.spirit = 100;  // survives: share 20, capped
  LandingDamage(*f, 93, false, false, 0.3);
  // The thrower's spirit rises only as far as its maximum of 15.
  EXPECT_EQ(thrower.spirit, 15);
  EXPECT_EQ(thrower.experience, 0) << "no reward for a survivor";

  s.side = -1;
  s.basePunch = 50, s.baseKick = 46;  // the rest 0: reward (96 + 4) / 10
  // Subtracts every other base stat from the punch, so the stats sum to exactly 96 whatever the
  // defaults.
  s.basePunch -= s.baseWeapon + s.baseThrow + s.baseAgility + s.baseJump + s.baseGuard + s.baseDefence +
                 s.baseSpirit + s.baseStamina;
  // The current difficulty of 1 is below the recorded lowest of 5, so the defeat lowers the record
  // to 1.
  g_difficulty = 1;
  g_lowestDifficulty = 5;
  s.stamina = 10, s.spirit = 30;
  LandingDamage(*f, 93, false, false, 0.3);
  EXPECT_EQ(thrower.experience, 10);
  EXPECT_EQ(g_lowestDifficulty, 1);
  // Counters 0 and 4 are emptied, while counter 1 keeps its 7.
  EXPECT_EQ(thrower.specialPoint[0], 0);
  EXPECT_EQ(thrower.specialPoint[4], 0);
  EXPECT_EQ(thrower.specialPoint[1], 7);
  EXPECT_EQ(thrower.masteredMoves[5], 1);
  // Move 5 is passed on as mastered (1) and move 143 as learned (1).
  EXPECT_EQ(thrower.learnedMoves[143], 1);
  EXPECT_EQ(thrower.masteredMoves[144], 0) << "moves above 143 are not passed on";

  g_versus = 1;
  // Move 5 is cleared so that the versus defeat shows what it passes on.
  thrower.masteredMoves[5] = 0;
  s.stamina = 10, s.spirit = 30;
  LandingDamage(*f, 93, false, false, 0.3);
  // In versus play the reward of 10 goes to versus points with a timer of 32, and experience stays
  // at 10. Move 5 comes back as 2.
  EXPECT_EQ(thrower.versusPoints, 10);
  EXPECT_EQ(thrower.pointsTimer, 32);
  EXPECT_EQ(thrower.masteredMoves[5], 2);
  EXPECT_EQ(thrower.experience, 10);
}

TEST_F(ThrownBody, WithoutAThrowerTheDamageIsDealtAlone) {
  s.stamina = 10, s.spirit = 30;
  s.side = -1;
  // With no holdStatus, the whole 30 damage falls on 30 spirit and 10 stamina, and both end at 0.
  LandingDamage(*f, 93, false, false, 0.3);
  EXPECT_EQ(s.stamina, 0);
  EXPECT_EQ(s.spirit, 0);
}

TEST_F(ThrownBody, AStrangledVictimLiftedLateSlipsOut) {
  s.hitType = 62;
  s.hitValue4 = 40, s.hitValue9 = 3, s.throwState = 4;
  s.z = s.topographyZ + 10;
  s.count = 185;
  // At count 185 the strangle goes on and keeps its single hit box.
  RunHitReaction(*f);
  EXPECT_EQ(s.hitType, 62);
  EXPECT_EQ(f->hitSpheres.size(), 1u);
  s.count = 179;
  // At count 179, still in the air, the victim slips out to reaction 2. The hold values,
  // throwState and boxes are cleared.
  RunHitReaction(*f);
  EXPECT_EQ(s.hitType, 2);
  EXPECT_EQ(s.hitValue4, 0);
  EXPECT_EQ(s.hitValue9, 0);
  EXPECT_EQ(s.throwState, 0);
  EXPECT_TRUE(f->hitSpheres.empty());

  s.hitType = 62;
  s.count = 196;
  s.hitValue4 = 40;
  RunHitReaction(*f);
  // At count 196 with hitValue4 at 40 the strangle deals 2 * (1.3 * 40 + 1)^0.6, which is about
  // 21.5.
  EXPECT_DOUBLE_EQ(s.lastDamage, 2 * std::pow(1.3 * 40 + 1, 0.6));
  s.count = 0;
  s.z = s.topographyZ;
  // When the count runs out on the ground, the strangle ends in reaction 10.
  RunHitReaction(*f);
  EXPECT_EQ(s.hitType, 10);
}

TEST_F(ThrownBody, ASlammedVictimBouncesUntilItIsDownOnTheGround) {
  s.hitType = 44;
  s.count = 40;
  s.downCount = 1;
  s.z = s.topographyZ + 5;
  // In the air the slam keeps one hit box and the hold box.
  RunHitReaction(*f);
  EXPECT_EQ(s.hitType, 44) << "still airborne";
  EXPECT_EQ(f->hitSpheres.size(), 1u);
  EXPECT_NE(f->holdSphere, nullptr);
  s.z = s.topographyZ;
  // On the ground with time down left, it ends in the landing crouch (5) and drops both boxes.
  RunHitReaction(*f);
  EXPECT_EQ(s.hitType, 0);
  EXPECT_EQ(s.movestate, 5);
  EXPECT_TRUE(f->hitSpheres.empty());
  EXPECT_EQ(f->holdSphere, nullptr);
}

TEST_F(ThrownBody, AThrownFighterFliesLandsHurtsAndGetsUp) {
  // The fourth base stat of 40 is the one that sets the 27.93 damage checked below.
  Human* thrower = NewFighter({.x = 80, .stats = {0, 0, 0, 40, 0, 0, 0, 0}});
  Status& t = *thrower->status;
  // The hold as the grab leaves it.
  if (!f->holdSphere) f->holdSphere = new HoldSphere(f->status);
  f->holdSphere->holder = &t;
  t.takeStatus = &s;
  t.takeType = 5;
  s.holdStatus = &t;
  s.holdType = 5;
  s.knockedAway = 1;

  // The first world step turns the grab into the flight 13.
  world.Step();
  ASSERT_EQ(s.hitType, 13);
  bool flew = false;
  int frames = 0;
  int16_t staminaBefore = s.stamina;
  // Stamina is recorded before each step so that the loss on the landing frame can be measured
  // alone. 200 frames bound the flight.
  while (s.hitType == 13 && frames++ < 200) {
    staminaBefore = s.stamina;
    world.Step();
    if (s.hitType == 13) {
      EXPECT_EQ(f->hitSpheres.size(), 1u);
      EXPECT_EQ(f->guardSpheres.size(), 1u);
      flew = true;
    }
  }
  EXPECT_TRUE(flew);
  ASSERT_EQ(s.hitType, 11);
  // 2 * (2 * 40 + 1)^0.6, guard 0
  EXPECT_NEAR(s.lastDamage, 27.93, 0.01);
  // 27.93 takes 27 stamina, so the fraction is dropped.
  EXPECT_EQ(s.stamina, staminaBefore - 27);
  // The throw leaves a negative time down: it has run out in the first frame of lying.
  EXPECT_LT(s.downCount, 0);
  world.Step();
  EXPECT_EQ(s.downCount, 0);
  EXPECT_NE(s.hitType, 11) << "up again once the time down has run out";
}

}  // namespace
