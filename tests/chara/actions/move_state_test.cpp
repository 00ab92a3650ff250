// Motion state changes: the take-off into a jump and the landings.
#include <gtest/gtest.h>

#include <vector>

#include "../action_fixture.h"
#include "chara/boxes/guard_sphere.h"
#include "chara/boxes/hit_sphere.h"

namespace {

using actiontest::ActionTest;

// Each test gets a fresh fighter from the fixture; f and the reference s reach the same status, so
// a change made through either one is seen by both.
class MoveState : public ActionTest {
 protected:
  Human* f = NewFighter();
  Status& s = *f->status;

  // Replaces both box lists with two boxes each. The first box carries the given type and
  // lifetime, and the second is default-built. Assigning over a list drops the old pointers
  // without deleting them, so a test that calls this again deletes the earlier boxes itself first.
  void GiveBoxes(int guardType, int guardLife, int attackType, int attackLife) {
    auto* g = new GuardSphere();
    g->boxType = guardType, g->lifetime = guardLife;
    auto* h = new HitSphere();
    h->boxType = attackType, h->lifetime = attackLife;
    f->guardSpheres = {g, new GuardSphere()};
    f->hitSpheres = {h, new HitSphere()};
  }
};

TEST_F(MoveState, AJumpEndsAnOrdinaryAction) {
  f->SetAttackType(1);
  s.airAttackState = 3, s.airAttackTimer = 2, s.moveY = 4;
  GiveBoxes(1, 0, 1, 0);
  // Drains the sound that SetAttackType(1) queued (slot 0 in the start table of
  // attack_start_test), so the check below sees only what the jump adds.
  TakeSlots();
  // State 3 with an ordinary action clears the action, the air-attack fields, the count and moveY.
  // It also empties both box lists even though they held boxes.
  f->SetMoveState(3);
  EXPECT_EQ(s.movestate, 3);
  EXPECT_EQ(TakeSlots(), std::vector<int>{15});
  EXPECT_EQ(s.attackType, 0);
  EXPECT_EQ(s.airAttackState, 0);
  EXPECT_EQ(s.airAttackTimer, 0);
  EXPECT_EQ(s.count, 0);
  EXPECT_EQ(s.moveY, 0);
  EXPECT_TRUE(f->guardSpheres.empty());
  EXPECT_TRUE(f->hitSpheres.empty());
}

TEST_F(MoveState, ActionsThatTakeOffThemselvesGoOn) {
  struct Case {
    int16_t attackType;
    // The first three types take off silently, and the other four each add one sound.
    bool sound;
  } cases[] = {{117, false}, {106, false}, {133, false}, {107, true}, {114, true}, {-114, true}, {201, true}};
  for (const Case& c : cases) {
    s.attackType = c.attackType;
    s.count = 9;
    GiveBoxes(1, 0, 1, 0);
    // Clears the sound log before each case, because the assertion counts only what this jump
    // adds.
    TakeSlots();
    f->SetMoveState(3);
    EXPECT_EQ(s.attackType, c.attackType);
    EXPECT_EQ(s.count, 9);
    EXPECT_EQ(f->hitSpheres.size(), 2u);
    EXPECT_EQ(TakeSlots().size(), c.sound ? 1u : 0u) << c.attackType;
    // The kept boxes are deleted here before GiveBoxes overwrites the lists in the next round.
    for (auto* b : f->guardSpheres) delete b;
    for (auto* b : f->hitSpheres) delete b;
  }
  // After the last round the lists still hold the deleted pointers, so they are emptied here.
  f->guardSpheres.clear();
  f->hitSpheres.clear();
}

TEST_F(MoveState, TheWarpMoveTakesItsSpeedFromAgility) {
  s.attackType = 107;
  s.agility = 60;
  for (int16_t facing : {0, 1}) {
    s.facing = facing;
    // With agility 60 the speed comes out as 5.5, negative when facing 0 and positive when facing
    // 1. jumpKind takes the facing value.
    f->SetMoveState(4);
    EXPECT_DOUBLE_EQ(s.moveX, facing ? 5.5 : -5.5);
    EXPECT_EQ(s.attackType, 107);
    EXPECT_EQ(s.jumpKind, facing);
  }
}

TEST_F(MoveState, AJumpInAReactionKeepsTheActionAndIsSilent) {
  s.hitType = 11;
  s.attackType = 1, s.count = 6, s.moveY = 2;
  // A nonzero hitType makes the jump keep the action, count and moveY, and play nothing.
  f->SetMoveState(3);
  EXPECT_EQ(s.attackType, 1);
  EXPECT_EQ(s.count, 6);
  EXPECT_EQ(s.moveY, 2);
  EXPECT_TRUE(TakeSlots().empty());
}

TEST_F(MoveState, ALiveTravellingBoxKeepsItsListWhole) {
  s.attackType = 1;
  GiveBoxes(1, 0, 167, 10);
  // The hit list, whose first box has type 167 and life 10, stays whole, second box included. The
  // guard list, whose first box is an ordinary type 1, is emptied as usual.
  f->SetMoveState(3);
  EXPECT_EQ(f->hitSpheres.size(), 2u);
  EXPECT_TRUE(f->guardSpheres.empty());

  // The first jump cleared the attack type, so it is set again for the second half.
  s.attackType = 1;
  // Only the hit boxes survived the first half; the guard list was already emptied, so there is
  // nothing of it to delete.
  for (auto* b : f->hitSpheres) delete b;
  GiveBoxes(167, 1, 167, 0);
  f->SetMoveState(4);
  EXPECT_EQ(f->guardSpheres.size(), 2u);
  EXPECT_TRUE(f->hitSpheres.empty()) << "a travelling box without life keeps nothing";
}

TEST_F(MoveState, WhatIsCarriedTakesItsAirborneForm) {
  struct Case {
    int16_t take, airborne;
  } cases[] = {{82, 2}, {8, 6},   {35, 35}, {167, 167}, {172, 172}, {200, 2}, {83, 6}, {1, 2},   {30, 2}, {31, 31},
               {39, 2}, {72, 72}, {77, 2},  {155, 2},   {156, 156}, {160, 2}, {11, 6}, {12, 12}, {0, 0},  {-3, -3}};
  // Every pair agrees with the HoldPoseReset table in reaction_frames_test wherever both list the
  // same carried value. Examples are 83 to 6, 1 to 2, and 72 kept.
  for (const Case& c : cases) {
    s.takeType = c.take;
    f->SetMoveState(3);
    EXPECT_EQ(s.takeType, c.airborne) << c.take;
  }
}

TEST_F(MoveState, AJumpFromAboveTheGroundUsesTheAirJump) {
  // The fighter stands at 10.5, above the ground plus float height of 6 + 4 = 10, so the jump
  // counts as starting in the air. At exactly 10, checked below, it does not.
  s.z = 10.5, s.topographyZ = 6, s.floatZ = 4;
  f->SetMoveState(3);
  EXPECT_EQ(s.moveStartFlag, 1);
  // State 5 clears the air-start flag and sets a count of 10.
  f->SetMoveState(5);
  EXPECT_EQ(s.moveStartFlag, 0);
  EXPECT_EQ(s.count, 10);

  s.z = 10;
  f->SetMoveState(4);
  EXPECT_EQ(s.moveStartFlag, 0);
}

TEST_F(MoveState, TheRunningLandingLastsByTheFloor) {
  struct Case {
    int16_t floor;
    std::vector<size_t> items;
    // Floor 21 gives 10, or 12 with item slot 1. Floors 5, 23 and 24 give 18, 24 and 18, and drop
    // to 12 when slots 3, 0 and 2 are set. In the floor-21 rows slot 31 doubles the count: 10
    // becomes 20 and 12 becomes 24.
    int32_t count;
  } cases[] = {
      {21, {}, 10}, {21, {1}, 12}, {21, {1, 31}, 24}, {21, {31}, 20}, {22, {}, 12},  {5, {}, 18},
      {5, {3}, 12}, {23, {}, 24},  {23, {0}, 12},     {24, {}, 18},   {24, {2}, 12}, {0, {31}, 24},
  };
  for (const Case& c : cases) {
    // Item effects are cleared before each case, because the cases share one status.
    s.itemEffects.fill(0);
    for (size_t k : c.items) s.itemEffects[k] = 1;
    s.resistType = c.floor;
    s.moveStartFlag = 1;
    f->SetMoveState(6);
    EXPECT_EQ(s.count, c.count) << c.floor;
    EXPECT_EQ(s.moveStartFlag, 0);
  }
}

TEST_F(MoveState, OtherStatesAreOnlyStored) {
  s.count = 7, s.moveStartFlag = 1, s.attackType = 1;
  // For state 0 the new state is only stored, and count, flag and action keep their values.
  f->SetMoveState(0);
  EXPECT_EQ(s.movestate, 0);
  EXPECT_EQ(s.count, 7);
  EXPECT_EQ(s.moveStartFlag, 1);
  EXPECT_EQ(s.attackType, 1);
}

}  // namespace
