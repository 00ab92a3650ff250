// The frame of the object's physics step: held objects, gravity and the ground clamp, the floor's
// friction, the wall rebound worn down on the ground, and the drift of flowing water and conveyors.
#include <gtest/gtest.h>

#include "object_fixture.h"

namespace {

using objtest::NewObject;

// Fixture for the frame shared by all kinds. Most cases use a kind 11 stone or a kind 5 crate,
// whose state rules leave the speeds to this frame.
class ObjectPhysicsFrame : public objtest::Objects {};

// With holdType 2 the three speeds are zeroed. The launch flag, drift, rebound and gravity are
// left as they were, and stepHeight takes the height 40.
TEST_F(ObjectPhysicsFrame, AHeldObjectStopsAndKeepsItsLaunchDriftAndRebound) {
  auto stone = NewObject(11, 100, 300, 40);
  Status& s = *stone->status;
  s.holdType = 2;
  s.hitType = 13;
  s.moveX = 3, s.moveY = -1, s.moveZ = 2;
  s.actionStart = 1;
  s.pushX = 0.3, s.pushY = -0.2;
  s.reboundSpeed = 4;
  s.gravity = 0.7;
  stone->ApplyPhysics();
  EXPECT_EQ(s.moveX, 0);
  EXPECT_EQ(s.moveY, 0);
  EXPECT_EQ(s.moveZ, 0);
  EXPECT_EQ(s.actionStart, 1);
  EXPECT_EQ(s.pushX, 0.3);
  EXPECT_EQ(s.pushY, -0.2);
  EXPECT_EQ(s.reboundSpeed, 4);
  EXPECT_EQ(s.gravity, 0.7);
  EXPECT_EQ(s.stepHeight, 40);
}

TEST_F(ObjectPhysicsFrame, GravityLandsExactlyOnTheGround) {
  // Lying (state 11) leaves the height speed to the frame.
  auto stone = NewObject(11, 100, 300, 13);
  Status& s = *stone->status;
  s.topographyZ = 10;
  s.moveZ = -5;
  // From z 13 over ground 10, the fall is cut from -5 to -3 so it ends exactly on the ground.
  stone->ApplyPhysics();
  EXPECT_EQ(s.moveZ, -3);

  s.z = 20;
  s.moveZ = 1;
  stone->ApplyPhysics();
  EXPECT_EQ(s.moveZ, 0.5) << "in the air gravity takes 0.5";

  // On the ground a downward speed is cleared at the end.
  s.z = 10;
  s.moveZ = -2;
  stone->ApplyPhysics();
  EXPECT_EQ(s.moveZ, 0);
}

// Each case starts at friction 3, which is always replaced. Floor 21 gives 2.0 only with a nonzero
// moveX or moveY, and 1.0 when still or floating at floatZ 2. Floors 1 and 20 give 1.2, 23 gives
// 0.5, 24 gives 0.7, and 0 and 22 give 1.0.
TEST_F(ObjectPhysicsFrame, FrictionFollowsTheFloorOnlyWhileMovingAndNotAfloat) {
  struct Case {
    int floor;
    double floatZ, moveX, moveY, friction;
  };
  const Case cases[] = {
      {21, 0, 0, 0, 1.0}, {21, 0, 1, 0, 2.0},   {21, 0, 0, -1, 2.0}, {21, 2, 1, 0, 1.0},
      {1, 0, 1, 0, 1.2},  {20, 0, 1, 0, 1.2},   {23, 0, 1, 0, 0.5},  {24, 0, 1, 0, 0.7},
      {0, 0, 1, 0, 1.0},  {22, 0, 1, 0, 1.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "floor " << c.floor << " float " << c.floatZ << " moving " << c.moveX);
    auto crate = NewObject(5);
    Status& s = *crate->status;
    s.hitType = 20;  // no rule for a crate: the speeds stay
    s.friction = 3;
    s.resistType = int16_t(c.floor);
    s.floatZ = c.floatZ;
    s.z = c.floatZ;
    s.moveX = c.moveX, s.moveY = c.moveY;
    crate->ApplyPhysics();
    EXPECT_EQ(s.friction, c.friction);
  }
}

// On a standing box at its ground height the speeds are zeroed. Friction is not recomputed though
// floor 6 is set, the rebound of 3 drops to 1.5, and no water drift builds.
TEST_F(ObjectPhysicsFrame, OnAStandingBoxTheSpeedsStopAndFrictionStays) {
  auto crate = NewObject(5, 100, 300, 30);
  Status& s = *crate->status;
  s.onStandingBox = 1;
  s.topographyZ = 30;
  s.friction = 2.0;
  s.moveX = 4, s.moveZ = -3;
  s.pushX = 0.5;
  s.reboundSpeed = 3;
  s.resistType = 6;
  s.flowSpeed = 2;
  crate->ApplyPhysics();
  EXPECT_EQ(s.friction, 2.0);
  EXPECT_EQ(s.moveX, 0);
  EXPECT_EQ(s.moveZ, 0);
  EXPECT_EQ(s.reboundSpeed, 1.5) << "worn by friction 2.0 and the drift the object had";
  EXPECT_EQ(s.pushX, 0) << "no drift on a chara";
}

// Floor 6 with flow 2 adds 0.02 to pushX each grounded frame, so ten frames reach 0.2, and moveX
// takes that drift.
TEST_F(ObjectPhysicsFrame, FlowingWaterBuildsADriftOnlyOnTheGround) {
  auto stone = NewObject(11);
  Status& s = *stone->status;
  s.resistType = 6;
  s.flowSpeed = 2;
  for (int frame = 0; frame < 10; ++frame) stone->ApplyPhysics();
  EXPECT_NEAR(s.pushX, 0.2, 1e-12);
  EXPECT_EQ(s.pushY, 0);
  EXPECT_EQ(s.moveX, s.pushX) << "lying still, it drifts";

  // Still water keeps the drift and still adds it.
  s.resistType = 3;
  stone->ApplyPhysics();
  EXPECT_NEAR(s.pushX, 0.2, 1e-12);
  EXPECT_EQ(s.moveX, s.pushX);

  // A flow setting outside 1..4 builds nothing.
  s.resistType = 6;
  s.flowSpeed = 5;
  stone->ApplyPhysics();
  EXPECT_NEAR(s.pushX, 0.2, 1e-12);

  // Lifting to z 5 clears both the drift and moveX.
  s.z = 5;
  stone->ApplyPhysics();
  EXPECT_EQ(s.pushX, 0);
  EXPECT_EQ(s.moveX, 0);

  // A floor without flow or conveyor clears the drift.
  s.z = 0;
  s.pushX = 0.4;
  s.resistType = 22;
  stone->ApplyPhysics();
  EXPECT_EQ(s.pushX, 0);
  EXPECT_EQ(s.moveX, 0);
}

// Flow floors 5, 10, 14 and 18 build flowSpeed/100 a frame along +x, -x, +y and -y, and a drift in
// y goes into moveY at half. Floor 2 builds nothing. Floors 29 to 32 set a drift of 1 whatever
// flowSpeed is, with the same halving in y.
TEST_F(ObjectPhysicsFrame, FlowDirectionsAndConveyors) {
  struct Case {
    int floor, flowSpeed;
    double pushX, pushY, moveX, moveY;
  };
  const Case cases[] = {
      {5, 1, 0.01, 0, 0.01, 0},      {10, 3, -0.03, 0, -0.03, 0},   {14, 4, 0, 0.04, 0, 0.02},
      {18, 2, 0, -0.02, 0, -0.01},   {2, 4, 0, 0, 0, 0},            {29, 0, 1, 0, 1, 0},
      {30, 3, -1, 0, -1, 0},         {31, 0, 0, 1, 0, 0.5},         {32, 0, 0, -1, 0, -0.5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "floor " << c.floor);
    auto stone = NewObject(11);
    Status& s = *stone->status;
    s.resistType = int16_t(c.floor);
    s.flowSpeed = int16_t(c.flowSpeed);
    stone->ApplyPhysics();
    EXPECT_DOUBLE_EQ(s.pushX, c.pushX);
    EXPECT_DOUBLE_EQ(s.pushY, c.pushY);
    EXPECT_DOUBLE_EQ(s.moveX, c.moveX);
    EXPECT_DOUBLE_EQ(s.moveY, c.moveY);
  }
}

// On the ground the rebound loses 0.5 a frame: 5, then 4.5, then 4.0, and 0 by the tenth frame.
TEST_F(ObjectPhysicsFrame, TheWallReboundWearsOffOnTheGround) {
  auto stone = NewObject(11);
  Status& s = *stone->status;
  s.reboundSpeed = 5;
  stone->ApplyPhysics();
  EXPECT_EQ(s.reboundSpeed, 4.5);
  stone->ApplyPhysics();
  EXPECT_EQ(s.reboundSpeed, 4.0);
  for (int frame = 2; frame < 10; ++frame) stone->ApplyPhysics();
  EXPECT_EQ(s.reboundSpeed, 0);

  s.reboundSpeed = -0.3;
  stone->ApplyPhysics();
  EXPECT_EQ(s.reboundSpeed, 0) << "never past 0";

  s.z = 10;
  s.reboundSpeed = 5;
  stone->ApplyPhysics();
  EXPECT_EQ(s.reboundSpeed, 5) << "kept in the air";
}

// objectHit 1 zeroes the speeds and clears actionStart without running state 13's rule. The floor
// 29 conveyor still adds its drift of 1, and the rebound still wears from 2 to 1.5.
TEST_F(ObjectPhysicsFrame, AnExplodedObjectStopsButStillDriftsAndEndsItsLaunch) {
  auto bomb = NewObject(17);
  Status& s = *bomb->status;
  s.objectHit = 1;
  s.hitType = 13;
  s.actionStart = 1;
  s.moveX = 6, s.moveY = 2;
  s.reboundSpeed = 2;
  s.resistType = 29;
  s.gravity = 0.7;
  bomb->ApplyPhysics();
  EXPECT_EQ(s.moveX, 1) << "the conveyor's drift only";
  EXPECT_EQ(s.moveY, 0);
  EXPECT_EQ(s.moveZ, 0);
  EXPECT_EQ(s.actionStart, 0);
  EXPECT_EQ(s.reboundSpeed, 1.5);
  EXPECT_EQ(s.gravity, 0.7) << "no state rule ran";
}

}  // namespace
