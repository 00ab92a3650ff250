// Object physics in the headless world with the stage's movement and the real hold code: a stone
// thrown by a stand-in fighter, and a tyre rolling down a slope.
#include <gtest/gtest.h>

#include "object_fixture.h"
#include "stage/slot_sound.h"
#include "support/test_world.h"

namespace {

class ObjectPhysicsWorld : public objtest::Objects {};

TEST_F(ObjectPhysicsWorld, AThrownStoneFliesLandsSlidesAndLies) {
  testworld::TestWorld world;
  testworld::FighterArgs args;
  args.x = 90;
  args.y = 390;
  args.facing = 1;
  args.stats[3] = 60;  // throwing
  Human* fighter = world.AddFighter(args);
  Weapon* stone = world.AddObject(11, 100, 390, 0, 0);
  Status& s = *stone->status;
  world.Step();
  fighter->status->takeType = 2;
  world.Step(2);
  ASSERT_EQ(s.hitType, 12);

  stagetest::SlotSound weapon07(14);
  fighter->status->takeType = 5;
  world.Step();
  ASSERT_EQ(s.hitType, 13);
  EXPECT_EQ(s.hitValue4, 60);
  EXPECT_EQ(s.moveX, 38) << "T/20 + 35 the thrower's way";
  EXPECT_EQ(s.moveZ, -24);
  world.Step();
  EXPECT_EQ(s.moveX, 14) << "T/15 + 10";
  EXPECT_EQ(s.moveZ, 0);
  int frames = 0;
  while (s.hitType == 13 && frames++ < 30) {
    world.Step();
    EXPECT_GE(s.z, 0);
  }
  EXPECT_EQ(s.hitType, 10);
  EXPECT_EQ(s.z, 0);
  EXPECT_EQ(weapon07.Playing(), 1) << "the stone's landing";
  const double landedAt = s.x;
  while (s.hitType == 10 && frames++ < 60) world.Step();
  EXPECT_EQ(s.hitType, 11);
  EXPECT_GT(s.x, landedAt) << "slid on";
  const double restX = s.x;
  world.Step(5);
  EXPECT_EQ(s.x, restX);
  EXPECT_EQ(s.moveX, 0);
}

TEST_F(ObjectPhysicsWorld, ARollingTyreSpeedsUpDownhill) {
  // A ramp rising toward +x: every cell rises 4 height units over its width.
  auto desc = testworld::FlatStage(20, 10);
  for (size_t r = 0; r < desc.slopes.size(); ++r) {
    for (size_t c = 0; c < desc.slopes[r].size(); ++c) {
      desc.slopes[r][c] = 3;
      desc.heights[r][c] = 20 + 4 * int(c);
    }
  }
  testworld::TestWorld world(desc);
  Weapon* tyre = world.AddObject(4, 300, 390, 200, 0);
  Status& s = *tyre->status;
  world.Step(10);  // falls onto the ramp and lies
  ASSERT_EQ(s.hitType, 11);
  ASSERT_EQ(s.floorCode, 3);

  s.hitType = 10;
  s.bounceFlag = 0;  // no slide start: it keeps its own speed
  s.objectFlag1 = 1;
  s.moveX = -0.5;
  double x = s.x, z = s.z, speed = s.moveX;
  for (int frame = 0; frame < 20; ++frame) {
    world.Step();
    SCOPED_TRACE(frame);
    EXPECT_LT(s.moveX, speed) << "faster down the ramp";
    EXPECT_LT(s.x, x);
    EXPECT_LT(s.z, z) << "on its way down";
    EXPECT_EQ(s.z, s.topographyZ);
    x = s.x, z = s.z, speed = s.moveX;
  }
  EXPECT_EQ(s.hitType, 10);

  // Lying flat it gets nothing from the slope and slows down.
  s.objectFlag1 = 0;
  world.Step(40);
  EXPECT_GT(s.moveX, -0.1);
  EXPECT_LT(s.moveX, 0);
}

}  // namespace
