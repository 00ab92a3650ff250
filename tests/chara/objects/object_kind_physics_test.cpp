// The physics of the ordinary object states by kind: plain throws with their launches and bonuses,
// slides and slide starts, knocks, the spun swing, the chain's homing throw and rolling down slopes.
#include <gtest/gtest.h>

#include "object_fixture.h"

namespace {

using objtest::NewObject;

// Fixture for the kind rules. Each test builds its objects with NewObject and drives them only
// through ApplyPhysics, then reads the speeds and gravity left in the status.
class ObjectKindPhysics : public objtest::Objects {};

// Kind 7 in throw state 13 keeps the gravity and speeds it was given. A board (kind 2) in state 20
// also keeps its speeds, yet its gravity still comes out 0.5.
TEST_F(ObjectKindPhysics, AnUnknownKindOrAStateWithoutARuleChangesNothingElse) {
  auto thing = NewObject(11);
  Status& s = *thing->status;
  s.kind = 7;
  s.hitType = 13;
  s.gravity = 0.3;
  s.moveX = 2;
  s.actionStart = 1;
  thing->ApplyPhysics();
  EXPECT_EQ(s.gravity, 0.3);
  EXPECT_EQ(s.moveX, 2);
  EXPECT_EQ(s.moveZ, 0);

  auto board = NewObject(2);
  Status& b = *board->status;
  b.hitType = 20;
  b.gravity = 0.3;
  b.moveX = 2, b.moveY = 1;
  b.actionStart = 1;
  board->ApplyPhysics();
  EXPECT_EQ(b.gravity, 0.5);
  EXPECT_EQ(b.moveX, 2);
  EXPECT_EQ(b.moveY, 1);
  EXPECT_EQ(b.moveZ, 0);
}

// hitValue4 60 is the T of the expected-value notes. The first frame gives 60/20 + 35 = 38 and the
// second 60/15 + 10 = 14, both negative here with the fifth NewObject argument 1. The first
// frame's -24 is spent once: the second frame has moveZ 0 and gravity 0.5, and the third frame
// falls by that 0.5.
TEST_F(ObjectKindPhysics, AThrownStoneDropsOnceThenFallsUnderGravity) {
  auto stone = NewObject(11, 100, 300, 60, 1);
  Status& s = *stone->status;
  s.hitType = 13;
  s.hitValue4 = 60;
  s.actionStart = 1;
  stone->ApplyPhysics();
  EXPECT_EQ(s.moveX, -38) << "T/20 + 35";
  EXPECT_EQ(s.moveZ, -24);
  EXPECT_EQ(s.gravity, -24);
  stone->ApplyPhysics();
  EXPECT_EQ(s.moveX, -14) << "T/15 + 10";
  EXPECT_EQ(s.moveZ, 0);
  EXPECT_EQ(s.gravity, 0.5);
  stone->ApplyPhysics();
  EXPECT_EQ(s.moveZ, -0.5);
}

// A sword (kind 12) thrown without a hitValue4 holds moveZ at 0 and moveX at 10 on every later
// frame. A bomb (kind 17) in state 77 with T 30 goes from z 60 to 36 with moveZ 4, then moves
// 30/15 + 35 = 37 and 30/5 + 18 = 24.
TEST_F(ObjectKindPhysics, LevelWeaponsKeepTheirHeightAndLobsRise) {
  auto sword = NewObject(12, 100, 300, 60);
  Status& s = *sword->status;
  s.hitType = 13;
  s.actionStart = 1;
  sword->ApplyPhysics();
  EXPECT_EQ(s.moveX, 25);
  EXPECT_EQ(s.moveZ, -28);
  EXPECT_EQ(s.gravity, 0);
  for (int frame = 0; frame < 5; ++frame) {
    sword->ApplyPhysics();
    EXPECT_EQ(s.moveZ, 0);
    EXPECT_EQ(s.moveX, 10);
  }

  auto bomb = NewObject(17, 100, 300, 60);
  Status& b = *bomb->status;
  b.hitType = 77;
  b.hitValue4 = 30;
  b.actionStart = 1;
  bomb->ApplyPhysics();
  EXPECT_EQ(b.z, 36);
  EXPECT_EQ(b.moveZ, 4);
  EXPECT_EQ(b.moveX, 37) << "T/15 + 35";
  bomb->ApplyPhysics();
  EXPECT_EQ(b.moveX, 24) << "T/5 + 18";
}

// Only throwState changes between cases, on a base of 12 from the same hitValues. States 2 and 3
// add 2 and 0.5, states 4 and 6 add both (2.5), state 5 adds 0.5, and states 0, 1 and 7 add
// nothing.
TEST_F(ObjectKindPhysics, TheThrowSpeedGainsTheRunAndJumpBonus) {
  struct Case {
    int movestate;
    double bonus;
  };
  const Case cases[] = {{0, 0}, {1, 0}, {2, 2}, {3, 0.5}, {4, 2.5}, {5, 0.5}, {6, 2.5}, {7, 0}};
  for (const Case& c : cases) {
    auto stone = NewObject(11, 100, 300, 60);
    Status& s = *stone->status;
    s.hitType = 13;
    s.hitValue4 = 30, s.hitValue5 = 50, s.hitValue6 = 20;
    s.throwState = int16_t(c.movestate);
    stone->ApplyPhysics();
    EXPECT_EQ(s.moveX, 12 + c.bonus) << "movestate " << c.movestate;
  }
}

// Each row gives kind, state, whether bounceFlag marks a slide start, height, starting speeds and
// expected speeds after one frame. bounceFlag is cleared in every case. A lying stone in state 10
// goes from (1, 2) to (0.5, 0), and a slide start turns moveX -1 into -5, keeping its sign. State
// 19 at z 5 leaves (1, -1) alone, while on the ground it becomes (0.5, -0.75).
TEST_F(ObjectKindPhysics, SlidesWearDownAndSlideStartsSetTheirSpeed) {
  struct Case {
    int kind, state;
    bool start;
    double z, moveX, moveY, endX, endY;
  };
  const Case cases[] = {
      {11, 10, false, 0, 1, 2, 0.5, 0},    {11, 10, false, 0, -0.4, 0, 0, 0},  {11, 10, true, 0, 0, 0, 0, 0},
      {11, 10, true, 0, -1, 0, -5, 0},     {4, 10, true, 0, 1, 0, 7, 0},       {16, 10, true, 0, 2, 0, 2, 0},
      {2, 22, false, 0, 1, 2, 0.5, 2},     {5, 22, false, 0, 1, 2, 0.5, 0},    {4, 22, false, 0, 1, 2, 0.9, 0},
      {4, 22, true, 0, 1, 2, 5, 0},        {11, 19, false, 0, 1, -1, 0.5, -0.75},
      {11, 19, false, 5, 1, -1, 1, -1},    {11, 19, false, 0, 0, 0, 0, 0},     {11, 31, false, 0, 1, 0, 0.9, 0},
      {11, 88, false, 0, 0, 1, 0, 0.9},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "kind " << c.kind << " state " << c.state << " x " << c.moveX);
    auto object = NewObject(c.kind, 100, 300, c.z);
    Status& s = *object->status;
    s.hitType = int16_t(c.state);
    s.bounceFlag = c.start;
    s.moveX = c.moveX, s.moveY = c.moveY;
    object->ApplyPhysics();
    EXPECT_DOUBLE_EQ(s.moveX, c.endX);
    EXPECT_DOUBLE_EQ(s.moveY, c.endY);
    EXPECT_EQ(s.bounceFlag, 0);
  }
}

// State 31 with a fresh action gives a hop height by kind: 6 for kind 5, 16 for kind 13 and 12 for
// kind 3.
TEST_F(ObjectKindPhysics, KnocksHopByKind) {
  for (auto [kind, hop] : {std::pair{5, 6}, {13, 16}, {3, 12}}) {
    auto object = NewObject(kind);
    Status& s = *object->status;
    s.hitType = 31;
    s.actionStart = 1;
    object->ApplyPhysics();
    EXPECT_EQ(s.moveZ, hop) << kind;
  }
}

TEST_F(ObjectKindPhysics, TheSpunSwingGoesOutHoversAndComesBackOnce) {
  auto chain = NewObject(15, 100, 300, 40);
  Status& s = *chain->status;
  s.hitType = 23;
  s.hitValue4 = 30;
  s.objectTimer = 48;
  s.actionStart = 1;
  chain->ApplyPhysics();
  EXPECT_EQ(s.moveX, 26.5);
  EXPECT_EQ(s.moveZ, -44);
  EXPECT_EQ(s.gravity, 0);
  chain->ApplyPhysics();
  EXPECT_EQ(s.moveX, 10);
  EXPECT_EQ(s.moveZ, 2);

  // A timer of 10 stops all three speeds, so their sum is 0.
  s.objectTimer = 10;
  chain->ApplyPhysics();
  EXPECT_EQ(s.moveX + s.moveY + s.moveZ, 0);

  // The foot is 30 back and 10 deep, 40 in all. v = 17 is split by those shares: -17 × 30/40 =
  // -12.75 and 17 × 10/40 = 4.25.
  s.objectTimer = 0;
  s.footX = 70, s.footY = 310, s.footZ = 1;  // 30 back, 10 deep: v = 17
  chain->ApplyPhysics();
  EXPECT_DOUBLE_EQ(s.moveX, -12.75);
  EXPECT_DOUBLE_EQ(s.moveY, 4.25);
  EXPECT_EQ(s.gravity, 0.3);
  // Moving x does not re-aim while the return speeds are set.
  s.x = 80;
  chain->ApplyPhysics();
  EXPECT_DOUBLE_EQ(s.moveX, -12.75) << "set once";

  // Stopped on the way back, it aims again from where it is.
  s.moveX = s.moveY = s.moveZ = 0;
  s.gravity = 0;
  s.x = 70, s.y = 290;
  // From (70, 290) the foot at (70, 310) is 20 deep and 0 across, so all of v = 17 goes to moveY.
  chain->ApplyPhysics();
  EXPECT_DOUBLE_EQ(s.moveX, 0);
  EXPECT_DOUBLE_EQ(s.moveY, 17);
}

// The steps are capped by the distance left. Only 3 of depth remains (303 - 300), so moveY is 3
// instead of 9, and moveX is slowed to -7.5.
TEST_F(ObjectKindPhysics, TheChainHomesWithoutOvershooting) {
  auto chain = NewObject(15, 100, 300, 40, 1);
  Status& s = *chain->status;
  s.hitType = 26;
  s.hitValue4 = 75;  // across 15, depth 9, height 3
  s.footX = 10, s.footY = 303, s.footZ = 20;
  chain->ApplyPhysics();
  EXPECT_DOUBLE_EQ(s.moveX, -7.5) << "slowed by 3 px of depth to go";
  EXPECT_DOUBLE_EQ(s.moveY, 3) << "no further than the aim";
  EXPECT_DOUBLE_EQ(s.moveZ, 3);

  // With the foot far off, the full steps of -9 in depth and -3 in height apply.
  s.footY = 200, s.footZ = 0;  // more than 32 below
  chain->ApplyPhysics();
  EXPECT_DOUBLE_EQ(s.moveY, -9);
  EXPECT_DOUBLE_EQ(s.moveZ, -3);

  // A fresh action replaces homing with a launch: 75/20 - 15 = -11.25, which comes out positive
  // here.
  s.actionStart = 1;
  chain->ApplyPhysics();
  EXPECT_EQ(s.moveX, 11.25) << "T/20 - 15 toward the facing";
  EXPECT_EQ(s.moveZ, -2);
}

TEST_F(ObjectKindPhysics, TyresAndShotBallsRollDownSlopes) {
  struct Case {
    int kind;
    bool rolling;
    int slope;
    double ax, ay;
  };
  const Case cases[] = {
      {4, true, 3, -0.05, 0},   {4, false, 3, 0, 0},     {16, false, 3, -0.025, 0}, {16, true, 3, -0.025, 0},
      {4, true, 10, 0.2, 0},    {16, true, 6, 0.00625, 0}, {4, true, 11, 0, 0.025}, {16, false, 18, 0, -0.2},
      {4, true, 0, 0, 0},       {11, true, 3, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "kind " << c.kind << " slope " << c.slope << " rolling " << c.rolling);
    auto object = NewObject(c.kind);
    Status& s = *object->status;
    s.hitType = 20;  // without a launch nothing but the slope acts
    s.objectFlag1 = c.rolling;
    s.floorCode = int16_t(c.slope);
    object->ApplyPhysics();
    object->ApplyPhysics();
    EXPECT_DOUBLE_EQ(s.moveX, 2 * c.ax);
    EXPECT_DOUBLE_EQ(s.moveY, 2 * c.ay);
  }
  // Not while on a chara's standing box, nor in the air.
  auto tyre = NewObject(4, 100, 300, 5);
  tyre->status->objectFlag1 = 1;
  tyre->status->floorCode = 3;
  tyre->status->hitType = 20;
  // At z 5 the slope adds nothing.
  tyre->ApplyPhysics();
  EXPECT_EQ(tyre->status->moveX, 0);
}

// A rolling tyre in state 10 slows from 1.02 to 1, and its small moveY is cleared on the flat
// floor.
TEST_F(ObjectKindPhysics, RollersSlowByDivisionAndStopOnTheFlat) {
  auto tyre = NewObject(4);
  Status& t = *tyre->status;
  t.hitType = 10;
  t.objectFlag1 = 1;
  t.moveX = 1.02, t.moveY = 0.102;
  tyre->ApplyPhysics();
  EXPECT_DOUBLE_EQ(t.moveX, 1);
  EXPECT_EQ(t.moveY, 0) << "below 0.1 on the flat";

  auto ball = NewObject(16);
  Status& b = *ball->status;
  b.hitType = 10;
  b.moveX = 0.402, b.moveY = 1.02;
  // On slope code 1 the ball's small moveX is kept and takes the slope's pull on top.
  b.floorCode = 1;  // on a slope nothing stops; the slope adds -0.00625
  ball->ApplyPhysics();
  EXPECT_DOUBLE_EQ(b.moveX, 0.4 - 0.00625);
  EXPECT_DOUBLE_EQ(b.moveY, 1);

  // State 19 on the flat takes the ball from 1.1 down to 1.
  b.hitType = 19;
  b.floorCode = 0;
  b.moveX = 1.1, b.moveY = 0;
  ball->ApplyPhysics();
  EXPECT_DOUBLE_EQ(b.moveX, 1);
}

}  // namespace
