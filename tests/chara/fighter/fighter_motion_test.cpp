// The motion rows of hit reactions and actions: velocities set for the frame, by row.
#include <gtest/gtest.h>

#include <cmath>

#include "../fighter_fixture.h"
#include "chara/status.h"
#include "shell/inputconvert.h"

namespace {

class FighterMotionTest : public testing::Test {
 protected:
  charatest::TestFighter fighter;
  Status& s = *fighter.status;
  Inputconvert& controls = *fighter.input;  // the fighter's own controls

  void SetUp() override {
    fighter.walkSpeed = 2;
    fighter.jumpSpeed = 8;
    s.friction = 1;
  }
};

// Each of the four facing and knock-side pairs is tried; moveZ is 10 every time and moveX is +4
// for knock side 0 and -4 for side 1, so the facing has no say in the push.
TEST_F(FighterMotionTest, KnockDownPushesByTheKnockSideOnly) {
  for (int facing : {0, 1})
    for (int side : {0, 1}) {
      s.hitType = 2, s.knockDownFlag = 1, s.actionStart = 1;
      s.facing = int16_t(facing), s.knockSide = int16_t(side);
      fighter.ApplyReactionMotion();
      EXPECT_EQ(s.moveZ, 10);
      EXPECT_EQ(s.moveX, side == 0 ? 4 : -4);
    }
}

// Reaction 40 is not symmetric: knock side 0 gives +4 and knock side 1 gives -6.
TEST_F(FighterMotionTest, Reaction40IsFasterTowardSmallerX) {
  s.hitType = 40;
  s.knockSide = 0;
  fighter.ApplyReactionMotion();
  EXPECT_EQ(s.moveX, 4);
  s.knockSide = 1;
  fighter.ApplyReactionMotion();
  EXPECT_EQ(s.moveX, -6);
}

// At screenX 640 the fighter is moved back by 640 plus twice the box width, 1000 - 32 - 640 = 328;
// at screenX -32 it is moved forward by the same 672, 500 + 672 = 1172.
TEST_F(FighterMotionTest, Reaction48WrapsAcrossTheScreen) {
  s.hitType = 48, s.boxWidth = 16, s.knockSide = 0;
  s.x = 1000, s.screenX = 640;
  fighter.ApplyReactionMotion();
  EXPECT_EQ(s.x, 1000 - 32 - 640);
  s.knockSide = 1, s.x = 500, s.screenX = -32;
  fighter.ApplyReactionMotion();
  EXPECT_EQ(s.x, 500 + 640 + 32);
}

// Standing exactly on the target point, the pull of reaction 68 has no direction: no motion, no
// division by zero.
TEST_F(FighterMotionTest, PullOntoTheTargetPointStopsOnIt) {
  // The position equals the target foot point, so the pull has zero length; all three velocities
  // must come out 0, actionStart must be cleared and gravity must be set to 0.1.
  s.hitType = 68, s.count = 5, s.actionStart = 1, s.hitValue4 = 50;
  s.x = s.footX = 100, s.y = s.footY = 300, s.z = s.footZ = 0;
  s.moveX = s.moveY = s.moveZ = 3;
  fighter.ApplyReactionMotion();
  EXPECT_EQ(s.moveX, 0);
  EXPECT_EQ(s.moveY, 0);
  EXPECT_EQ(s.moveZ, 0);
  EXPECT_EQ(s.actionStart, 0);
  EXPECT_EQ(s.gravity, 0.1);
  // Only the first call has actionStart set; this second call runs with it already cleared.
  s.footX = 140;  // 40 pixels away: pulled toward it
  fighter.ApplyReactionMotion();
  EXPECT_TRUE(std::isfinite(s.moveZ));
  EXPECT_GT(s.moveX, 0);
}

TEST_F(FighterMotionTest, Action201DashesThenStandsStill) {
  s.attackType = 201, s.facing = 1;
  double travelled = 0;
  // The count runs from 16 down to 0; the only frames that move are counts 13 to 16 and count 1,
  // and together they travel 137.
  for (int c = 16; c >= 0; --c) {
    s.count = c;
    ASSERT_TRUE(fighter.ApplyActionMotion());
    travelled += s.moveX;
    if (c < 13 && c != 1) {
      EXPECT_EQ(s.moveX, 0) << c;
    }
  }
  EXPECT_EQ(travelled, 64 + 48 + 16 + 8 + 1);
}

// Action 132 dives forward in the frame where moveZ is exactly 4: the 16th frame after take-off.
TEST_F(FighterMotionTest, Action132DivesWhenItsRiseIsSpent) {
  s.attackType = 132, s.facing = 0, s.actionStart = 1;
  int dive = 0;
  for (int frame = 0; frame < 30 && dive == 0; ++frame) {
    // Gravity is applied by hand before the row, as the physics would do, so moveZ falls by 0.5
    // each frame from the take-off value that the row sets.
    if (frame > 0) s.moveZ -= 0.5;  // the physics' gravity, before the row
    fighter.ApplyActionMotion();
    s.actionStart = 0;
    // Facing 0 dives toward -x, so the dive is the first frame whose moveX is -6; the loop stops
    // there, or after 30 frames with dive still 0.
    if (s.moveX == -6) dive = frame;
  }
  EXPECT_EQ(dive, 16);
}

TEST_F(FighterMotionTest, Action171ForgetsATargetOutOfReach) {
  // The target is 100 away in x and off by 1 in y and z, so it is out of reach: velocities are
  // zeroed and footX is cleared. From 50 away on the same y and z the row sets moveX 56 and moveZ
  // 44.
  s.attackType = 171, s.cleanHit = 1, s.facing = 1;
  s.x = 100, s.footX = 200, s.footY = 1, s.footZ = 1;
  fighter.ApplyActionMotion();
  EXPECT_EQ(s.moveX, 0);
  EXPECT_EQ(s.moveY, 0);
  EXPECT_EQ(s.moveZ, 0);
  EXPECT_EQ(s.footX, 0);
  s.footX = 150, s.footY = 0, s.footZ = 0, s.y = 0, s.z = 0;
  fighter.ApplyActionMotion();
  EXPECT_EQ(s.moveX, 56);
  EXPECT_EQ(s.moveZ, 44);
}

TEST_F(FighterMotionTest, Action176WithoutATargetKeepsItsVelocity) {
  // Here the foot point is all zero, so there is no target and the old velocity is kept. Once a
  // foot point is set, the fighter is placed on it, stopped, and given screenX 304.
  s.attackType = 176, s.count = 1;
  s.moveX = 3, s.moveY = 2, s.moveZ = 1;
  fighter.ApplyActionMotion();
  EXPECT_EQ(s.moveX, 3);
  EXPECT_EQ(s.moveZ, 1);
  s.footX = 50, s.footY = 380, s.footZ = 4, s.mapColumns = 40, s.mapRows = 20;
  fighter.ApplyActionMotion();
  EXPECT_EQ(s.x, 50);
  EXPECT_EQ(s.y, 380);
  EXPECT_EQ(s.moveX, 0);
  EXPECT_EQ(s.screenX, 304);
}

TEST_F(FighterMotionTest, ActionsWithoutARowLeaveTheWalkingRules) {
  // Returning false sends the fighter back to the walking rules. Action codes with no row do this,
  // and so do 107 at count 23 and 117 in movestate 3.
  for (int code : {0, 1, 2, 105, 999}) {
    s.attackType = int16_t(code);
    EXPECT_FALSE(fighter.ApplyActionMotion()) << code;
  }
  s.attackType = 107, s.count = 23;
  EXPECT_FALSE(fighter.ApplyActionMotion());
  s.attackType = 117, s.movestate = 3;
  EXPECT_FALSE(fighter.ApplyActionMotion());
}

}  // namespace
