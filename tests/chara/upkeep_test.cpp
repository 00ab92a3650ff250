// The fighter's upkeep in every action step: regeneration, boosts, take-off, the boxes of an interrupted
// action, damage numbers and the balance.
#include <gtest/gtest.h>

#include <vector>

#include "action_fixture.h"
#include "chara/actions/action_steps.h"
#include "chara/damage_chara.h"
#include "chara/guard_sphere.h"
#include "chara/hit_sphere.h"
#include "chara/hold_sphere.h"

namespace {

using actiontest::ActionTest;
using fighteractions::Upkeep;

// Each test works on one new fighter, and s is a reference to that fighter's state record.
class UpkeepTest : public ActionTest {
 protected:
  Human* f = NewFighter();
  Status& s = *f->status;
};

// Each case gives spirit, stamina, spiritMax, reactionTimer, byte 28, and the pool and timer
// expected after one upkeep. The pool starts at 7 every time.
TEST_F(UpkeepTest, TheBalanceRefillsFromSpiritAndStamina) {
  struct Case {
    int16_t spirit, stamina, spiritMax;
    int32_t delay;
    uint8_t item28;
    int32_t pool, delayAfter;
  } cases[] = {
      {40, 100, 80, 0, 0, 85, 0}, {40, 100, 80, 0, 1, 0, 0}, {0, 0, 80, 0, 0, 0, 0},
      {0, 3, 80, 0, 0, 20, 0},    {40, 100, 80, 3, 0, 7, 2},
  };
  for (const Case& c : cases) {
    s.spirit = c.spirit, s.stamina = c.stamina, s.spiritMax = c.spiritMax;
    s.reactionTimer = c.delay;
    s.itemEffects[28] = c.item28;
    s.recoveryPool = 7;
    Upkeep(*f);
    EXPECT_EQ(s.recoveryPool, c.pool) << c.spirit << " " << c.stamina << " " << c.delay;
    EXPECT_EQ(s.reactionTimer, c.delayAfter);
  }
}

// While messageTimer is 3 nothing changes. At 0, punch drops from 60 to 35 and agility from 70 to
// 45, 25 each, while defence stays at 30 and every switch bit is cleared.
TEST_F(UpkeepTest, BoostsExpireTogether) {
  s.punch = 60, s.agility = 70, s.defence = 30;
  s.switches[0] = s.switches[4] = s.switches[8] = true;
  s.messageTimer = 3;
  Upkeep(*f);
  EXPECT_EQ(s.punch, 60);
  s.messageTimer = 0;
  Upkeep(*f);
  EXPECT_EQ(s.punch, 35);
  EXPECT_EQ(s.agility, 45);
  EXPECT_EQ(s.defence, 30);
  for (bool bit : s.switches) EXPECT_FALSE(bit);
}

// Byte 5 (itemEffect6) gains 4 stamina and sets the timer to 960. A second call with the timer
// running gives nothing.
TEST_F(UpkeepTest, RegenerationEvery960Frames) {
  s.itemEffects[5] = 1;
  s.stamina = 30, s.staminaMax = 40;
  Upkeep(*f);
  EXPECT_EQ(s.stamina, 34);
  EXPECT_EQ(s.itemTimer(), 960);
  Upkeep(*f);
  EXPECT_EQ(s.stamina, 34);
  s.setItemTimer(0);
  s.switches[8] = true;
  s.messageTimer = 1;  // keeps the luck bit
  // With the timer at 0 and bit 8 held by messageTimer 1, the gain is 8. 34 + 8 = 42 is cut to
  // staminaMax 40.
  Upkeep(*f);
  EXPECT_EQ(s.stamina, 40) << "eight with the luck bit, cut to the maximum";
}

// A damage of 12.7 shows as 12. lastDamage is zeroed, so the next upkeep adds no second number.
TEST_F(UpkeepTest, ADamageTakenShowsAsOneNumber) {
  s.lastDamage = 12.7;
  Upkeep(*f);
  ASSERT_EQ(f->damageCharas.size(), 1u);
  EXPECT_EQ(f->damageCharas[0]->value, 12);
  EXPECT_EQ(s.lastDamage, 0);
  Upkeep(*f);
  EXPECT_EQ(f->damageCharas.size(), 1u);
}

// Numbers 2 and 3 are expired and removed, while 1 and 4 stay in their order.
TEST_F(UpkeepTest, ExpiredNumbersGoAndTheOthersKeepTheirOrder) {
  for (int v : {1, 2, 3, 4}) {
    auto* n = new DamageChara();
    n->value = v;
    n->expired = (v == 2 || v == 3) ? 1 : 0;
    f->damageCharas.push_back(n);
  }
  Upkeep(*f);
  ASSERT_EQ(f->damageCharas.size(), 2u);
  EXPECT_EQ(f->damageCharas[0]->value, 1);
  EXPECT_EQ(f->damageCharas[1]->value, 4);
}

// At height 8, standing (0) becomes 3 and state 2 becomes 4. Being on a standing box keeps state
// 1, and being carried by a holder keeps state 0.
TEST_F(UpkeepTest, LeavingTheGroundWithoutAJump) {
  struct Case {
    int16_t movestate;
    uint8_t onBox;
    bool carried;
    int16_t after;
  } cases[] = {{0, 0, false, 3}, {2, 0, false, 4}, {1, 1, false, 1}, {0, 0, true, 0}};
  Status holder;
  for (const Case& c : cases) {
    // The hold sphere is deleted and reset each case, so a carried case's sphere does not reach
    // the next case.
    delete f->holdSphere;
    f->holdSphere = nullptr;
    if (c.carried) {
      f->holdSphere = new HoldSphere(f->status);
      f->holdSphere->holder = &holder;
      s.holdType = 5;
    } else {
      s.holdType = 0;
    }
    s.movestate = c.movestate;
    s.onStandingBox = c.onBox;
    s.z = 8;
    Upkeep(*f);
    EXPECT_EQ(s.movestate, c.after) << c.movestate;
    // A fighter that has left the ground keeps a hold sphere, so it can still be caught.
    if (c.after == 3 || c.after == 4) { EXPECT_NE(f->holdSphere, nullptr) << "catchable in the air"; }
  }
  // The sphere's holder is cleared before the local holder record goes out of scope.
  f->holdSphere->holder = nullptr;
}

// The boxes stay while attackType 1 runs, and stay while hitType 2 comes with a held partner. With
// take 38 and no partner, both box lists and the attack end, and the take ends too.
TEST_F(UpkeepTest, AnActionLosesItsBoxesWhenAReactionCutsItShort) {
  auto give = [&] {
    f->guardSpheres.push_back(new GuardSphere());
    f->hitSpheres.push_back(new HitSphere());
  };
  give();
  s.attackType = 1;
  Upkeep(*f);
  EXPECT_EQ(f->hitSpheres.size(), 1u);
  EXPECT_EQ(s.attackType, 1);

  Status partner;
  s.hitType = 2;
  s.holdType = 1;
  s.holdStatus = &partner;
  Upkeep(*f);
  EXPECT_EQ(f->hitSpheres.size(), 1u) << "kept while holding someone";

  s.holdStatus = nullptr;
  s.holdType = 0;
  s.takeType = 38;
  Upkeep(*f);
  EXPECT_TRUE(f->hitSpheres.empty());
  EXPECT_TRUE(f->guardSpheres.empty());
  EXPECT_EQ(s.attackType, 0);
  EXPECT_EQ(s.takeType, 0) << "38 becomes 36, then the take ends with no count left";
}

// The take stays while the taken record is unhurt. Once that record's hitType is 25, the take
// code, the pointer, heldKind and comboCount are all cleared.
TEST_F(UpkeepTest, ATakeEndsWhenTheTakenOneIsBeaten) {
  Status taken;
  s.takeStatus = &taken;
  s.takeType = 12, s.heldKind = 1, s.comboCount = 2;
  Upkeep(*f);
  EXPECT_EQ(s.takeType, 12);
  taken.hitType = 25;
  Upkeep(*f);
  EXPECT_EQ(s.takeType, 0);
  EXPECT_EQ(s.takeStatus, nullptr);
  EXPECT_EQ(s.heldKind, 0);
  EXPECT_EQ(s.comboCount, 0);
}

// With stageFlag set, a defeat with hitType 26 is lifted: outOfPlay is cleared and hitType becomes
// 11.
TEST_F(UpkeepTest, RevivalLiftsADefeat) {
  s.stageFlag = 1;
  s.outOfPlay = 1;
  s.hitType = 26;
  Upkeep(*f);
  EXPECT_EQ(s.outOfPlay, 0);
  EXPECT_EQ(s.hitType, 11);
}

}  // namespace
