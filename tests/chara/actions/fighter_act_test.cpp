// The fighter's action step frame by frame in the headless world: walking, the run double tap, landings,
// leaving a daze with move 23, tripping, and the attack types without an action branch.
#include <gtest/gtest.h>

#include <vector>

#include "../action_fixture.h"
#include "shell/game_random.h"

namespace {

using actiontest::ActionTest;

class FighterAct : public ActionTest {
 protected:
  Human* f = NewPlayer();
  Status& s = *f->status;
  testworld::Pad& pad = world.pad(*f);
};

TEST_F(FighterAct, AFighterWalksWhileTheAxisIsHeld) {
  pad.x = -1;
  world.Step();
  EXPECT_EQ(s.movestate, 1);
  EXPECT_EQ(s.count, 24);
  EXPECT_EQ(s.lastInputX, 255);
  world.Step(5);
  EXPECT_EQ(s.movestate, 1);
  EXPECT_EQ(s.count, 19);
  pad.x = 0;
  world.Step();
  EXPECT_EQ(s.movestate, 0);
  EXPECT_EQ(s.count, 0);
  EXPECT_EQ(s.lastInputX, 0);
}

TEST_F(FighterAct, TheWalkCycleRestartsAndTheDepthAxisWalksToo) {
  pad.y = 1;
  world.Step(25);
  EXPECT_EQ(s.movestate, 1);
  EXPECT_EQ(s.count, 24);
  EXPECT_EQ(s.lastInputY, 1);
}

// Two pushes toward the facing start a run when the second comes within 15 frames.
TEST_F(FighterAct, TwoPushesTowardTheFacingStartARun) {
  for (int gap : {15, 16}) {
    testworld::TestWorld local;
    Human* p = local.AddPlayer({});
    testworld::Pad& pp = local.pad(*p);
    ASSERT_EQ(p->status->facing, 1);
    pp.x = 1;
    local.Step();
    pp.x = 0;
    local.Step(gap - 1);
    pp.x = 1;
    local.Step();
    EXPECT_EQ(p->status->movestate, gap == 15 ? 2 : 1) << gap;
    EXPECT_EQ(p->status->count, gap == 15 ? 8 : 24) << gap;
  }
}

// The first push turns the fighter before the double tap is tested, so it already counts toward a run.
TEST_F(FighterAct, APushAgainstTheFacingTurnsTheFighterAndCountsTowardARun) {
  pad.x = -1;
  world.Step();
  EXPECT_EQ(s.facing, 0);
  pad.x = 0;
  world.Step(3);
  pad.x = -1;
  world.Step();
  EXPECT_EQ(s.movestate, 2);
}

TEST_F(FighterAct, ALandingWaitsForTheActionToEnd) {
  for (int16_t air : {3, 4}) {
    s.movestate = air;
    s.attackType = 1;
    s.count = 40;
    world.Step(3);
    EXPECT_EQ(s.movestate, air);
    s.attackType = 0;
    world.Step();
    EXPECT_EQ(s.movestate, air == 3 ? 5 : 6);
    world.Step(12);
    EXPECT_EQ(s.movestate, 0);
  }
}

TEST_F(FighterAct, Move23LeavesTheDazeInTheFrameItIsAskedFor) {
  s.learnedMoves[23] = 2;
  s.hitType = 3;
  s.count = 100;  // the daze lasts through the test
  pad.y = -1;
  world.Step();
  pad.y = 0;
  world.Step();
  EXPECT_EQ(s.hitType, 3);
  EXPECT_EQ(s.commandTimer2, -15);
  pad.y = -1;
  const uint64_t frame = world.frames;
  world.Step();
  EXPECT_EQ(s.hitType, 0);
  EXPECT_EQ(s.attackType, 123);
  EXPECT_EQ(s.count, 62);
  EXPECT_EQ(s.commandTimer2, -16) << "the tap timers still refresh";
  EXPECT_EQ(world.SlotsInFrame(frame), std::vector<int>{32});
}

TEST_F(FighterAct, MashingShortensTheTimeDown) {
  // Lying down also counts one frame off in every step.
  s.hitType = 11;
  s.downCount = 50;
  pad.punch = 1;
  world.Step();
  EXPECT_EQ(s.downCount, 46);
  EXPECT_EQ(f->cooldownTimer, 2);
  pad.punch = 0;
  world.Step();
  f->cooldownTimer = 3;
  pad.punch = 1;
  world.Step();
  EXPECT_EQ(s.downCount, 44) << "no mash before the delay has run out";
  pad.punch = 0;
  world.Step();
  pad.kick = 1;
  world.Step();
  EXPECT_EQ(s.downCount, 39);
}

TEST_F(FighterAct, AnyControlEndsTheExhaustedPause) {
  s.hitType = 33;
  s.count = 50;
  world.Step();
  EXPECT_EQ(s.hitType, 33);
  pad.kick = 1;
  world.Step();
  EXPECT_EQ(s.hitType, 0);
  EXPECT_EQ(s.movestate, 0);
}

TEST_F(FighterAct, AttackTypesFrom300OnFallThroughToTheRun) {
  s.attackType = 300;
  s.movestate = 2;
  s.runFrames = 5;
  world.Step();
  EXPECT_EQ(s.runFrames, 6);
  EXPECT_EQ(s.attackType, 300);
}

// The tripping item fells a fighter that lands exactly on the ground on a fifth of its landings.
TEST_F(FighterAct, TrippingOnLanding) {
  uint32_t seed = 1;
  for (;; ++seed) {
    SeedRandom(seed);
    if (Random() * 5 / 32768 == 0) break;
  }
  struct Case {
    int16_t facing;
    double moveX;
    int16_t side;
  } cases[] = {{0, -1, 1}, {0, 0, 0}, {1, 0, 1}, {1, 2, 0}};
  for (const Case& c : cases) {
    s.hitType = 0, s.attackType = 0, s.movestate = 3, s.z = 0, s.actionStart = 0;
    s.itemEffects[45] = 1;
    s.facing = c.facing, s.moveX = c.moveX;
    SeedRandom(seed);
    f->Act();
    EXPECT_EQ(s.hitType, 10);
    EXPECT_EQ(s.knockSide, c.side) << c.facing << " " << c.moveX;
  }
  s.hitType = 0, s.movestate = 3, s.z = 0.5;
  SeedRandom(seed);
  f->Act();
  EXPECT_EQ(s.hitType, 0) << "not while above the ground";
}

}  // namespace
