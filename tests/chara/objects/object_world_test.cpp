// Movable objects in the headless world with the real hold code: picked up, dropped, thrown, crumbling
// under a rider, and a bomb that goes off in a hand and leaves the world.
#include <gtest/gtest.h>

#include "chara/boxes/base_sphere.h"
#include "chara/boxes/guard_sphere.h"
#include "chara/boxes/hit_sphere.h"
#include "chara/boxes/hold_sphere.h"
#include "object_fixture.h"
#include "support/test_world.h"

namespace {

using objtest::Lead;

class ObjectWorld : public objtest::Objects {
 protected:
  testworld::TestWorld world;
  // A fighter that only does what the test sets in its record: its take type stands in for the
  // pick-up, drop and throw actions.
  Human* StandIn(double x, double z = 0) {
    testworld::FighterArgs args;
    args.x = x;
    args.y = 390;
    args.z = z;
    args.facing = 1;
    return world.AddFighter(args);
  }
};

TEST_F(ObjectWorld, AStandInFighterPicksUpDropsAndThrowsAStone) {
  Human* fighter = StandIn(90);
  Weapon* stone = world.AddObject(11, 100, 390, 0, 0);
  Status& s = *stone->status;
  world.Step();
  EXPECT_EQ(s.hitType, 11);

  fighter->status->takeType = 2;
  world.Step(3);
  EXPECT_EQ(s.hitType, 12);
  EXPECT_EQ(s.holdStatus, fighter->status);
  EXPECT_EQ(s.facing, 0) << "opposite to its holder";
  EXPECT_TRUE(stone->guardSpheres.empty());

  fighter->status->takeType = 0;
  world.Step();
  EXPECT_EQ(s.hitType, 17);
  EXPECT_EQ(s.holdStatus, nullptr);
  EXPECT_EQ(fighter->status->takeStatus, nullptr);

  // Back on the ground (the physics' part), it is picked up again and thrown.
  s.z = s.topographyZ;
  s.onSlope = 0;
  s.hitType = 11;
  fighter->status->takeType = 2;
  world.Step(2);
  ASSERT_EQ(s.hitType, 12);
  fighter->status->takeType = 5;
  world.Step();
  EXPECT_EQ(s.hitType, 13);
  EXPECT_EQ(fighter->status->takeStatus, nullptr);
  world.Step();
  EXPECT_EQ(s.hitType, 13);
  ASSERT_EQ(stone->guardSpheres.size(), 1u);
  EXPECT_EQ(Lead(*stone->guardSpheres[0]), 12);
  EXPECT_EQ(stone->hitSpheres.size(), 1u);
}

TEST_F(ObjectWorld, ACrumblingCrateBecomesAStoneUnderItsRider) {
  Weapon* crate = world.AddObject(5, 100, 390, 0, 0);
  Human* rider = StandIn(100, 16);
  Status& s = *crate->status;
  crate->baseSphere->riders.push_back(rider->status);
  rider->status->onStandingBox = 1;
  s.hitType = 87;
  s.count = 5;
  s.objectState = 26;
  world.Step();
  EXPECT_EQ(s.kind, 5);
  world.Step();  // the timer reaches 24
  EXPECT_EQ(s.kind, 11);
  EXPECT_EQ((std::array{s.boxX, s.boxWidth, s.boxCentre, s.boxDepth, s.boxHeight}),
            (std::array<int16_t, 5>{0, 8, 8, 4, 8}));
  EXPECT_EQ(s.hitType, 87);
  ASSERT_NE(crate->holdSphere, nullptr);
  EXPECT_EQ(crate->holdSphere->offsetX, 4) << "a stone's grab box";
  ASSERT_NE(crate->baseSphere, nullptr);
  EXPECT_TRUE(crate->baseSphere->riders.empty());

  // The rider goes on with its frames over the new boxes (the sanitizer build checks the reads).
  world.Step(24);
  EXPECT_EQ(s.hitType, 11);
  EXPECT_EQ(s.kind, 11);
  world.Step(5);
}

TEST_F(ObjectWorld, ABombThatGoesOffInAHandLeavesTheWorld) {
  Human* fighter = StandIn(90);
  Weapon* bomb = world.AddObject(17, 100, 390, 0, 0);
  fighter->status->takeType = 2;
  world.Step(2);
  ASSERT_EQ(bomb->status->hitType, 12);
  bomb->status->itemEffect7() = 1;
  bomb->status->setItemTimer(2);
  world.Step(2);
  EXPECT_EQ(bomb->status->hitType, 30);
  EXPECT_EQ(bomb->status->holdStatus, nullptr);
  world.Step(10);
  ASSERT_EQ(world.charas.size(), 2u);
  EXPECT_EQ(bomb->status->removed, 0);
  world.Step();
  ASSERT_EQ(world.charas.size(), 2u);
  EXPECT_EQ(bomb->status->removed, 1);
  world.Step();
  EXPECT_EQ(world.charas.size(), 1u);
  EXPECT_EQ(fighter->status->takeStatus, nullptr);
}

}  // namespace
