// The fighter's physics: falls and jumps frame by frame in the test world (landing exactly on the
// ground), walking and running by the controls, slow floors, water and ice, currents and conveyors,
// and the move with its water-entry splash and wading ripples.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "chara/human.h"
#include "chara/status.h"
#include "shell/inputconvert.h"
#include "stage/slot_sound.h"
#include "support/test_world.h"

namespace {

using testworld::FighterArgs;
using testworld::TestWorld;

constexpr double w = 1.75;  // walking speed at agility 0
constexpr double j = 8;     // jumping speed at jump 0

struct FrameZ {
  int frame;
  double z;
};

// Steps the world frame by frame and checks the height after each listed frame; the fighter never
// goes below `ground`.
void ExpectHeights(TestWorld& world, Human& fighter, const std::vector<FrameZ>& table, double ground) {
  int frame = 0;
  for (const FrameZ& row : table) {
    while (frame < row.frame) {
      world.Step();
      ++frame;
      ASSERT_GE(fighter.status->z, ground) << "frame " << frame;
    }
    EXPECT_EQ(fighter.status->z, row.z) << "frame " << row.frame;
  }
}

TEST(FighterFall, DroppedFighterLandsExactlyOnTheGround) {
  // Ground height 8 units: 16 pixels.
  TestWorld world(testworld::FlatStage(40, 10, 8));
  FighterArgs args;
  args.z = 100;
  args.topographyZ = 16;
  Human* fighter = world.AddFighter(args);
  // The fall speeds up by 0.5 a frame; frame 18 would pass the ground and stops on it instead.
  ExpectHeights(
      world, *fighter,
      {{1, 99.5}, {2, 98.5}, {3, 97}, {4, 95}, {10, 72.5}, {16, 32}, {17, 23.5}, {18, 16}, {19, 16}, {40, 16}}, 16);
  EXPECT_EQ(fighter->status->topographyZ, 16);
  EXPECT_EQ(fighter->status->moveZ, 0);
}

TEST(FighterFall, HeavyGravityAndTheDiveFallFaster) {
  struct Case {
    bool heavy;
    int16_t attackType;
    std::vector<FrameZ> heights;
  } cases[] = {
      // The heavy-gravity item takes effect from the second frame on.
      {true, 0, {{1, 99.5}, {2, 99.5 + (-0.5 - 0.8)}, {3, 99.5 + (-0.5 - 0.8) + (-0.5 - 0.8 - 0.8)}}},
      // Action 105 falls two and a half times as fast.
      {false, 105, {{1, 98.75}, {2, 96.25}, {3, 92.5}}},
  };
  for (const Case& c : cases) {
    TestWorld world;
    FighterArgs args;
    args.z = 100;
    Human* fighter = world.AddFighter(args);
    fighter->status->itemEffect26() = c.heavy;
    fighter->status->attackType = c.attackType;
    // Already in the air: a fighter that leaves the ground without a jump would end its action.
    fighter->status->movestate = 3;
    ExpectHeights(world, *fighter, c.heights, 0);
  }
}

// The test's action on the world's first frame: a jump of `movestate` starts.
void StartJump(TestWorld& world, Human* fighter, int16_t movestate, int32_t runFrames = 0) {
  world.actions = [&world, fighter, movestate, runFrames](Chara& chara) {
    if (&chara != fighter || world.frames != 0) return;
    fighter->status->movestate = movestate;
    fighter->status->actionStart = 1;
    fighter->status->runFrames = runFrames;
  };
}

TEST(FighterJump, FullJumpRisesAndFallsByHalfAPixelAFrame) {
  TestWorld world;
  Human* fighter = world.AddFighter({});
  fighter->input->punchHeld = 1;  // held through the jump: no short jump
  StartJump(world, fighter, 3);
  ExpectHeights(world, *fighter,
                {{1, 8}, {2, 15.5}, {3, 22.5}, {8, 50}, {16, 68}, {17, 68}, {18, 67.5}, {32, 8}, {33, 0}, {40, 0}}, 0);
  EXPECT_EQ(fighter->status->moveZ, 0);
}

TEST(FighterJump, LettingGoOfTheButtonsCutsTheRise) {
  TestWorld world;
  Human* fighter = world.AddFighter({});
  fighter->input->punchHeld = 1;
  StartJump(world, fighter, 3);
  world.Step();
  EXPECT_EQ(fighter->status->z, 8);
  fighter->input->punchHeld = 0;
  // Each frame loses a third of what is left of the rise after gravity.
  ExpectHeights(world, *fighter, {{1, 13}, {2, 16}}, 0);
  const double rising = fighter->status->moveZ;
  world.Step();
  EXPECT_EQ(fighter->status->moveZ, (rising - 0.5) * (2.0 / 3.0));
}

TEST(FighterJump, RunningJumpStartsHigherAfterALongRun) {
  struct Case {
    int32_t runFrames;
    double rise;
  } cases[] = {{79, j * 1.2}, {80, j * 1.2 * 1.2}};
  for (const Case& c : cases) {
    TestWorld world;
    Human* fighter = world.AddFighter({});
    fighter->input->kickHeld = 1;
    StartJump(world, fighter, 4, c.runFrames);
    world.Step();
    EXPECT_EQ(fighter->status->z, c.rise);
    EXPECT_EQ(fighter->status->x, 100 + 2 * w);  // forward at twice the walking speed
  }
}

// One fighter on the ground, stepped through its physics alone.
class PhysicsTest : public testing::Test {
 protected:
  void SetUp() override {
    fighter.reset(testworld::NewFighter(FighterArgs{}));
    fighter->walkSpeed = w;
    fighter->jumpSpeed = j;
  }
  Status& s() { return *fighter->status; }
  Inputconvert& in() { return *fighter->input; }
  void Frame() { fighter->ApplyPhysics(); }
  std::unique_ptr<Human> fighter;
};

TEST_F(PhysicsTest, StandingStillStaysStill) {
  s().moveX = 3;
  s().moveY = -1;
  s().moveZ = -2;
  Frame();
  EXPECT_EQ(s().moveX, 0);
  EXPECT_EQ(s().moveY, 0);
  EXPECT_EQ(s().moveZ, 0);
  EXPECT_EQ(s().stepHeight, 0);
}

TEST_F(PhysicsTest, AFallEndsExactlyOnTheLevel) {
  s().z = 3;
  s().moveZ = -4;
  Frame();
  EXPECT_EQ(s().moveZ, -3);
  EXPECT_EQ(s().stepHeight, 3);
  fighter->Move();
  EXPECT_EQ(s().z, 0);
  // Floating on water: the level is the float height.
  s().z = 10.25;
  s().topographyZ = 2;
  s().floatZ = 5.5;
  s().moveZ = -8;
  Frame();
  fighter->Move();
  const double h = s().z - s().topographyZ - s().floatZ;
  EXPECT_EQ(h, 0);
}

TEST_F(PhysicsTest, WalkingByTheControls) {
  struct Case {
    int16_t movestate, x, y, aux;
    double moveX, moveY;
  } cases[] = {
      {1, 1, 0, 0, w, 0},
      {1, -1, 0, 0, -w, 0},
      {1, 0, 1, 0, 0, 0.75 * w},
      {1, 1, 1, 0, 5.0 / 7.0 * w, 5.0 / 7.0 * 0.75 * w},
      {1, -1, -1, 0, -(5.0 / 7.0 * w), -(5.0 / 7.0 * 0.75 * w)},
      {7, 0, 0, 1, 0.75 * w, 0},
      {7, 0, -1, 1, 5.0 / 7.0 * 0.75 * w, -(5.0 / 7.0 * 0.75 * w)},
      {7, 1, 0, 0, 0, 0},  // the auxiliary walk does not take the main axis
  };
  for (const Case& c : cases) {
    s().movestate = c.movestate;
    in().moveXHeld = c.x;
    in().moveYHeld = c.y;
    in().auxXHeld = c.aux;
    s().moveX = s().moveY = 0;
    Frame();
    EXPECT_EQ(s().moveX, c.moveX) << c.movestate << ": " << c.x << ", " << c.y << ", aux " << c.aux;
    EXPECT_EQ(s().moveY, c.moveY) << c.movestate << ": " << c.x << ", " << c.y << ", aux " << c.aux;
  }
}

TEST_F(PhysicsTest, RunningCoastingAndLanding) {
  // Running forward at twice the walking speed; steering in depth only without an action.
  s().movestate = 2;
  s().facing = 0;
  in().moveYHeld = 1;
  Frame();
  EXPECT_EQ(s().moveX, -2 * w);
  EXPECT_EQ(s().moveY, w);
  s().attackType = 5;
  Frame();
  EXPECT_EQ(s().moveY, 0);

  // Coasting out of the run at walking speed; the action carries on afterwards.
  s().runTimer = 2;
  Frame();
  EXPECT_EQ(s().moveX, -w);
  EXPECT_EQ(s().runTimer, 1);
  Frame();
  EXPECT_EQ(s().runTimer, 0);
  EXPECT_EQ(s().movestate, 2);
  EXPECT_EQ(s().runCarry, 1);
  s().attackType = 0;
  Frame();
  EXPECT_EQ(s().movestate, 0);
  EXPECT_EQ(s().runCarry, 0);

  // Landing from a jump without x speed slides on in the jump's direction.
  for (int16_t kind : {0, 1}) {
    s().movestate = 6;
    s().moveX = 0;
    s().jumpKind = kind;
    Frame();
    EXPECT_EQ(s().moveX, kind ? w : -w);
  }
}

TEST_F(PhysicsTest, AirSteeringGrowsUpToItsLimit) {
  in().punchHeld = 1;
  in().moveXHeld = 1;
  s().movestate = 3;
  s().actionStart = 1;
  Frame();
  EXPECT_EQ(s().moveX, w);
  EXPECT_EQ(s().moveZ, j);
  s().actionStart = 0;
  s().z = 20;
  const double expected[] = {w + 0.125 * w, 1.25 * w, 1.25 * w};
  for (double moveX : expected) {
    Frame();
    EXPECT_EQ(s().moveX, moveX);
  }
}

TEST_F(PhysicsTest, GlidingAndHoveringInTheAir) {
  s().movestate = 3;
  s().z = 40;
  s().moveZ = 1;
  // With the glide item and both buttons held the fall slows from the next frame on.
  s().itemEffect5() = 1;
  in().punchHeld = in().kickHeld = 1;
  Frame();
  EXPECT_EQ(s().moveZ, 0.5);
  EXPECT_EQ(s().gravity, 0.15);
  Frame();
  EXPECT_EQ(s().moveZ, 0.5 - 0.15);
  // Action 112 hovers down slowly without depth motion.
  s().itemEffect5() = 0;
  s().attackType = 112;
  s().moveY = 2;
  Frame();
  EXPECT_EQ(s().moveZ, -0.4);
  EXPECT_EQ(s().moveY, 0);
  EXPECT_EQ(s().gravity, 0.01);
}

TEST_F(PhysicsTest, SlowFloorsAndWaterRampTheSpeedUp) {
  struct Case {
    int16_t floor;
    int limit;
    double step;
  } cases[] = {{2, 10, 0.1}, {21, 40, 0.025}, {24, 20, 0.05}};
  for (const Case& c : cases) {
    s().resistType = c.floor;
    s().rampFrames = 0;
    s().moveX = 0;
    s().movestate = 1;
    in().moveXHeld = 1;
    // From a standstill the first frame still walks at full speed.
    Frame();
    EXPECT_EQ(s().moveX, w) << "floor " << c.floor;
    for (int k = 1; k <= c.limit + 2; ++k) {
      Frame();
      const int frames = std::min(k, c.limit);
      EXPECT_EQ(s().friction, c.step * frames) << "floor " << c.floor << " frame " << k;
      EXPECT_EQ(s().moveX, w * (c.step * frames));
    }
    // A frame without motion starts the ramp again.
    in().moveXHeld = 0;
    Frame();
    Frame();
    EXPECT_EQ(s().rampFrames, 0);
    EXPECT_EQ(s().friction, 1);
  }
  // The item for that floor makes it an ordinary one.
  s().resistType = 21;
  s().itemEffect2() = 1;
  in().moveXHeld = 1;
  Frame();
  Frame();
  EXPECT_EQ(s().moveX, w);
}

TEST_F(PhysicsTest, IceKeepsTheFighterSliding) {
  s().resistType = 23;
  s().movestate = 1;
  in().moveXHeld = 1;
  Frame();
  Frame();
  EXPECT_EQ(s().frictionX, 1);
  EXPECT_EQ(s().rampFrames, 56);  // trunc(32 w)
  // Let go: the carried share falls by 1/57 a frame and stops below a half.
  in().moveXHeld = 0;
  double carried = 1;
  double speed = w;
  int frames = 0;
  while (s().moveX != 0 && frames < 100) {
    Frame();
    ++frames;
    carried -= 1.0 / 57;
    if (carried < 0.5) carried = 0;
    speed *= carried;
    EXPECT_EQ(s().frictionX, carried) << "frame " << frames;
    EXPECT_EQ(s().moveX, speed) << "frame " << frames;
  }
  EXPECT_EQ(frames, 29);
  // Running on ice keeps 0.99 of the speed.
  s().movestate = 2;
  Frame();
  EXPECT_EQ(s().frictionX, 0.99);
  EXPECT_EQ(s().frictionY, 0.99);
  // The ice item makes it an ordinary floor.
  s().itemEffect1() = 1;
  Frame();
  EXPECT_EQ(s().frictionX, 0);
}

TEST_F(PhysicsTest, CurrentsBuildUpToTheirLimit) {
  struct Case {
    int16_t floor, speed, influence;
    bool reversed;
    double step, limit;
    bool acrossX;
  } cases[] = {
      {6, 4, 2, false, 0.04, 4, true},  {6, 4, 1, false, 0.02, 2, true},    {6, 4, 2, true, -0.04, -4, true},
      {6, 4, 1, true, -0.02, -2, true}, {10, 2, 2, false, -0.02, -2, true}, {14, 1, 2, false, 0.01, 1, false},
      {18, 3, 2, true, 0.03, 3, false}, {6, 4, 0, false, 0, 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "floor " << c.floor << " speed " << c.speed << " influence " << c.influence
                                    << (c.reversed ? " reversed" : ""));
    fighter.reset(testworld::NewFighter(FighterArgs{}));
    fighter->walkSpeed = w;
    s().resistType = c.floor;
    s().itemEffect33() = c.reversed;
    fighter->SetWaterFlow(c.speed, 0, c.influence);
    double push = 0;
    for (int frame = 0; frame < 400; ++frame) {
      Frame();
      const double now = c.acrossX ? s().pushX : s().pushY;
      const double expected = std::fabs(push) < std::fabs(c.limit) ? push + c.step : push;
      ASSERT_EQ(now, expected) << "frame " << frame;
      EXPECT_EQ(c.acrossX ? s().moveX : s().moveY, c.acrossX ? now : 0.5 * now);
      push = now;
    }
    EXPECT_GE(std::fabs(push), std::fabs(c.limit));
    EXPECT_LT(std::fabs(push), std::fabs(c.limit) + std::fabs(c.step) + 1e-9);
  }
}

TEST_F(PhysicsTest, ConveyorsPushWhateverTheSettings) {
  struct Case {
    int16_t floor;
    bool reversed;
    double moveX, moveY;
  } cases[] = {{29, false, 1, 0},    {30, false, -1, 0}, {31, false, 0, 0.5},
               {32, false, 0, -0.5}, {29, true, -1, 0},  {31, true, 0, -0.5}};
  for (const Case& c : cases) {
    s().resistType = c.floor;
    s().itemEffect33() = c.reversed;
    fighter->SetWaterFlow(0, 0, 0);
    for (int frame = 0; frame < 3; ++frame) {
      Frame();
      EXPECT_EQ(s().moveX, c.moveX) << "floor " << c.floor;
      EXPECT_EQ(s().moveY, c.moveY) << "floor " << c.floor;
    }
  }
  // In the air the push is gone.
  s().z = 5;
  Frame();
  EXPECT_EQ(s().pushX, 0);
  EXPECT_EQ(s().pushY, 0);
}

TEST_F(PhysicsTest, StandingOnAnotherCharaStopsTheOwnMotion) {
  s().z = 40;
  s().topographyZ = 0;
  s().moveX = 2;
  s().moveZ = -3;
  s().onStandingBox = 1;
  Frame();
  EXPECT_EQ(s().moveX, 0);
  EXPECT_EQ(s().moveZ, -0.5);  // gravity still pulls; the standing box holds it up
  EXPECT_EQ(s().onStandingBox, 0);
}

TEST_F(PhysicsTest, ActionsSlideOnlyWhereTheListSays) {
  struct Case {
    int16_t attackType, facing, knockSide;
    int32_t count;
    double z;
    double moveX;
  } cases[] = {
      {3, 1, 0, 0, 0, 4 * 0.9},  // a punch on the ground slides with the floor's carried share
      {3, 1, 0, 0, 5, w},        // in the air it walks by the controls
      {11, 1, 0, 0, 0, -2},      // backs off 2 pixels a frame
      {11, 0, 0, 0, 0, 2},      {-151, 1, 1, 12, 0, 4 * 0.9}, {-151, 1, 1, 13, 0, -2},  // toward the knock side
      {9, 1, 0, 0, 0, w},                                                               // without a rule: walks
  };
  for (const Case& c : cases) {
    s().resistType = 23;  // ice, with a slide so long that the carried share hardly wears off
    s().attackType = c.attackType;
    s().facing = c.facing;
    s().knockSide = c.knockSide;
    s().count = c.count;
    s().z = c.z;
    s().movestate = 0;
    s().frictionX = 0.9;
    s().rampFrames = 1000000;
    s().moveX = 4;
    in().moveXHeld = 1;
    Frame();
    EXPECT_NEAR(s().moveX, c.moveX, 0.001) << "action " << c.attackType << " count " << c.count << " z " << c.z;
  }
}

class MoveTest : public PhysicsTest {};

TEST_F(MoveTest, FeetPassingTheWaterSurfaceSplash) {
  stagetest::SlotSound waterSound(21);
  struct Case {
    int16_t holdType, floor, movestate;
    uint8_t fallen, outOfPlay;
    int32_t timer;
    int sounds;  // voices sounding after the case
  } cases[] = {
      {0, 2, 3, 0, 0, 26, 1}, {0, 2, 4, 0, 0, 26, 2}, {0, 2, 0, 0, 0, 0, 2},  {5, 2, 3, 0, 0, 0, 2},
      {0, 22, 3, 0, 0, 0, 2}, {0, 2, 3, 1, 0, 26, 2}, {0, 2, 3, 0, 1, 26, 2},
  };
  for (const Case& c : cases) {
    s().holdType = c.holdType;
    s().resistType = c.floor;
    s().movestate = c.movestate;
    s().fallen = c.fallen;
    s().outOfPlay = c.outOfPlay;
    s().waterEntryTimer = 0;
    s().waterDepth = 8;
    s().topographyZ = 0;
    s().stepHeight = s().z = 10;
    s().moveX = 1;
    s().moveZ = -3;
    fighter->Move();
    EXPECT_EQ(s().waterEntryTimer, c.timer) << "hold " << c.holdType << " floor " << c.floor;
    EXPECT_EQ(waterSound.Playing(), c.sounds);
    EXPECT_EQ(s().z, c.holdType ? 10 : 7);
    if (c.holdType) {
      EXPECT_EQ(s().moveX, 0);
      EXPECT_EQ(s().moveZ, 0);
    }
  }
}

TEST_F(MoveTest, WadingRipplesCycleWhileMovingInWater) {
  s().waterDepth = 8;
  s().resistType = 3;
  s().moveX = 1;
  const int32_t expected[] = {24, 23, 22};
  for (int32_t timer : expected) {
    fighter->Move();
    EXPECT_EQ(s().wadeTimer, timer);
  }
  s().wadeTimer = 1;
  fighter->Move();
  EXPECT_EQ(s().wadeTimer, 24);
  s().moveX = 0;
  fighter->Move();
  EXPECT_EQ(s().wadeTimer, 0);
}

}  // namespace
