// The speeds of the flights a held object is sent on: placed at the aim point, timed dashes, homing,
// scatters, steered and spiral flights, charges and the shattered slide; and no flight gets an
// infinite or undefined speed when the object already sits where its aim heads.
#include <gtest/gtest.h>

#include <cmath>

#include "chara/sphere_rules.h"
#include "object_fixture.h"
#include "shell/game_random.h"

namespace {

using objtest::NewObject;

// Gives the flight tests their own fixture name; everything they use comes from objtest::Objects.
class ObjectFlight : public objtest::Objects {};

// An object in flight state `state` with its timer at `timer`, 50 px up unless placed elsewhere.
std::unique_ptr<Weapon> InFlight(int state, int timer, int kind = 11, int facing = 0) {
  // Every object starts at x 100, y 300 and height 50, so tests that want it on the ground set z
  // to 0 afterward.
  auto object = NewObject(kind, 100, 300, 50, facing);
  // The flight state is kept in hitType, narrowed to int16_t, and its timer in objectState;
  // ApplyPhysics reads both.
  object->status->hitType = int16_t(state);
  object->status->objectState = timer;
  return object;
}

TEST_F(ObjectFlight, PlacedBesideTheAimPointInsideTheStageDepth) {
  struct Case {
    int facing, mapRows;
    double footY, x, y;
  };
  // Only the first two cases have their aim's y moved, to 401.9 and 330.1; the last two keep the y
  // they were given. The x lands 2 before the aim when facing 0 and 34 past it when facing 1.
  const Case cases[] = {
      {0, 10, 410, 198, 401.9}, {1, 20, 300, 234, 330.1}, {0, 20, 350, 198, 350}, {0, 20, 330, 198, 330},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "aim y " << c.footY);
    auto object = InFlight(24, 0, 11, c.facing);
    Status& s = *object->status;
    s.mapRows = c.mapRows;
    s.footX = 200, s.footY = c.footY, s.footZ = 10;
    // A sideways speed left over from before must be cleared by the placement, as the moveX check
    // below shows.
    s.moveX = 5;
    object->ApplyPhysics();
    EXPECT_EQ(s.x, c.x);
    EXPECT_EQ(s.y, c.y);
    EXPECT_EQ(s.z, 58);
    EXPECT_EQ(s.moveX, 0);
    EXPECT_EQ(s.moveZ, 0);
    EXPECT_EQ(s.footX + s.footY + s.footZ, 0) << "the aim is used up";
  }
  auto plain = InFlight(24, 0, 11, 1);
  plain->status->hitValue4 = 40;
  plain->ApplyPhysics();
  EXPECT_EQ(plain->status->moveX, -9) << "no aim: thrown on at T/20 + 7";
}

TEST_F(ObjectFlight, TheTimedDashFliesSixteenFramesHangsThenHeadsForTheAim) {
  // The timer starts at 0 and the dash is driven by count alone, which the loop walks down from
  // 140.
  auto object = InFlight(29, 0);
  Status& s = *object->status;
  s.count = 140;
  s.hitValue4 = 40, s.hitValue2 = 80;  // 1 + 2 + 7 a frame
  s.footX = 140.5, s.footY = 310, s.footZ = 5;
  s.actionStart = 1;
  int flying = 0;
  // The loop ends only because Tick lowers count. Exactly 16 of these frames may show a moveX,
  // each of 10, and only the first of them rises by 1.
  while (s.count > 1) {
    object->ApplyPhysics();
    if (s.moveX != 0) {
      ++flying;
      EXPECT_EQ(s.moveX, 10);
      EXPECT_EQ(s.moveZ, flying == 1 ? 1 : 0);
    } else {
      EXPECT_EQ(s.moveZ, 0) << "hangs at count " << s.count;
    }
    object->Tick();
  }
  EXPECT_EQ(flying, 16);
  // Putting the object back at (100, 300) leaves the aim 40.5 across and 10 deep. The expected
  // speeds keep that proportion: 12.96 / 3.2 equals 40.5 / 10.
  s.x = 100, s.y = 300;
  object->ApplyPhysics();
  EXPECT_DOUBLE_EQ(s.moveX, 12.96) << "N = 40 + 10 whole pixels";
  EXPECT_DOUBLE_EQ(s.moveY, 3.2);
  object->Tick();
  object->ApplyPhysics();
  EXPECT_EQ(s.moveZ, -4);
}

TEST_F(ObjectFlight, TowardTheMiddleOfTheScreen) {
  // The turn point lies between 304 and 304.5: a screen x of 304 or less flies at +6, and anything
  // past it at -6.
  for (auto [screenX, moveX] : {std::pair{304.0, 6.0}, {304.5, -6.0}, {10.0, 6.0}}) {
    auto object = InFlight(48, 0, 11, 1);
    Status& s = *object->status;
    s.screenX = screenX;
    s.actionStart = 1;
    object->ApplyPhysics();
    EXPECT_EQ(s.moveX, moveX) << screenX;
    EXPECT_EQ(s.moveZ, 4);
  }
}

TEST_F(ObjectFlight, TheForwardStrikeNeverTurnsBack) {
  for (int facing : {0, 1}) {
    auto object = InFlight(50, 12, 11, facing);
    Status& s = *object->status;
    // For each facing the aim lies 60 px away, on the side that would reverse the object's motion.
    // The strike keeps a speed of 1 in its facing's sign and does not head for the aim.
    s.footX = facing == 0 ? 40 : 160, s.footY = 300, s.footZ = 1;
    object->ApplyPhysics();
    EXPECT_EQ(s.moveX, facing == 0 ? 1 : -1);
    EXPECT_EQ(s.moveZ, -2);
  }
  auto ahead = InFlight(50, 12, 11, 0);
  Status& s = *ahead->status;
  s.hitValue4 = 20;  // v = 12
  // The aim is only 9 by 3 away, nearer than v = 12, so the speeds come out equal to that offset.
  s.footX = 109, s.footY = 303, s.footZ = 1;
  ahead->ApplyPhysics();
  EXPECT_DOUBLE_EQ(s.moveX, 9);
  EXPECT_DOUBLE_EQ(s.moveY, 3);
}

TEST_F(ObjectFlight, TheLowFlightLaunchesDownByKind) {
  struct Case {
    int kind;
    double moveZ;
  };
  // Only the first frame's moveZ depends on the kind. moveX goes from -27.5 to -7.5 on the second
  // call for every kind, and moveZ then drops to 0.
  for (const Case& c : {Case{15, -34}, Case{4, -20}, Case{12, -28}, Case{13, -22}, Case{16, -24}}) {
    auto object = InFlight(56, 64, c.kind, 1);
    Status& s = *object->status;
    s.hitValue5 = 50, s.hitValue4 = 75;  // A/100 + T/25 = 3.5
    s.actionStart = 1;
    object->ApplyPhysics();
    EXPECT_EQ(s.moveX, -27.5) << c.kind;
    EXPECT_EQ(s.moveZ, c.moveZ) << c.kind;
    object->ApplyPhysics();
    EXPECT_EQ(s.moveX, -7.5);
    EXPECT_EQ(s.moveZ, 0);
  }
  // Spent: slows and sinks; a crawl ends in a plain fall.
  auto spent = InFlight(56, 0);
  Status& s = *spent->status;
  // A leftover speed of 0.00005 counts as stopped: it is zeroed and the object falls at -1.
  s.moveX = 0.00005, s.moveZ = 0;
  spent->ApplyPhysics();
  EXPECT_EQ(s.moveX, 0);
  EXPECT_EQ(s.moveZ, -1);
}

TEST_F(ObjectFlight, TheSpiralLoopsThenStrikesDown) {
  auto object = InFlight(66, 130, 11, 1);
  Status& s = *object->status;
  s.hitValue9 = 80, s.hitValue4 = 80;  // v = 14
  // While the timer is high, the loop's speeds come out as a quarter and a half of v = 14, with a
  // rise of 1.
  object->ApplyPhysics();
  EXPECT_DOUBLE_EQ(s.moveX, -3.5);
  EXPECT_DOUBLE_EQ(s.moveY, -7);
  EXPECT_EQ(s.moveZ, 1);

  // With the timer at 1 the loop is over. An aim 0.0005 off in x gives no sideways speed, only the
  // -2 drop.
  s.objectState = 1;
  s.footX = 100.0005, s.footY = 300, s.footZ = 50;
  object->ApplyPhysics();
  EXPECT_EQ(s.moveX, 0);
  EXPECT_EQ(s.moveY, 0);
  EXPECT_EQ(s.moveZ, -2);

  s.footX = 100, s.footZ = 10;
  object->ApplyPhysics();
  EXPECT_EQ(s.moveX, 0);
  EXPECT_EQ(s.moveY, 0);
  EXPECT_DOUBLE_EQ(s.moveZ, -2.8) << "straight down, to 32 above the aim";
}

TEST_F(ObjectFlight, TheScatterDrawsTwiceFromTheGameGenerator) {
  // The object draws the offset first and the side second. Reseeding with the same value makes its
  // draws match the two taken here, so the expected speeds can be computed from them.
  SeedRandom(77);
  const int r = boxrules::RandomBelow(4);
  const int side = boxrules::RandomBelow(2);
  SeedRandom(77);
  auto object = InFlight(47, 80);
  Status& s = *object->status;
  s.hitValue4 = 120;  // v = 12
  object->ApplyPhysics();
  EXPECT_DOUBLE_EQ(s.moveX, (6 - r) * 2.0);
  EXPECT_DOUBLE_EQ(s.moveY, (side == 0 ? -r : r) * 2.0);
  EXPECT_EQ(s.randomValue, side);
  EXPECT_EQ(s.moveZ, 0);
}

TEST_F(ObjectFlight, TheHolderSteersTheObjectInDepthWithItsStick) {
  Status holder;
  struct Case {
    uint8_t stick;
    double moveY;
  };
  // A stick value of 128 and above steers to -1.5 and 1 to 127 steers to +1.5. Zero leaves moveY
  // at 0.
  for (const Case& c : {Case{255, -1.5}, Case{1, 1.5}, Case{128, -1.5}, Case{0, 0}}) {
    auto object = InFlight(52, 3);
    Status& s = *object->status;
    s.hitValue3 = 60;
    s.holdStatus = &holder;
    holder.lastInputY = c.stick;
    object->ApplyPhysics();
    EXPECT_EQ(s.moveY, c.moveY) << int(c.stick);
  }
  // Timer 1 with no holder set: the depth speed is dropped and the object drifts forward at 1
  // while sinking at 0.2.
  auto loose = InFlight(52, 1);
  loose->status->moveY = 3;
  loose->ApplyPhysics();
  EXPECT_EQ(loose->status->moveY, 0);
  EXPECT_EQ(loose->status->moveX, 1);
  EXPECT_EQ(loose->status->moveZ, -0.2);
}

TEST_F(ObjectFlight, HomingTooHighGivesUpAndLies) {
  auto object = InFlight(41, 0);
  Status& s = *object->status;
  s.z = 950;
  // An aim 1050 above an object already at 950 is given up on. The flight switches to state 11 and
  // falls at -1.
  s.footX = 100, s.footY = 300, s.footZ = 2000;
  s.actionStart = 1;
  object->ApplyPhysics();
  EXPECT_EQ(s.moveZ, -1);
  EXPECT_EQ(s.hitType, 11);
}

TEST_F(ObjectFlight, OffTheGroundTheSpinStartsAwayFromItsFacing) {
  auto object = InFlight(59, 100, 11, 0);
  Status& s = *object->status;
  // On the ground the spin's first speed is -12 for facing 0, with a rise of 8.
  s.z = 0;
  s.hitValue4 = 50;  // v = 12
  s.actionStart = 1;
  object->ApplyPhysics();
  EXPECT_EQ(s.moveX, -12);
  EXPECT_EQ(s.moveZ, 8);
}

TEST_F(ObjectFlight, TheSecondPushStartsSlowerOnARoughFloor) {
  double air = 0, ground = 0;
  // z 10 is the airborne case and z 0 the grounded one. Both use friction 2.0, and the grounded
  // push starts at half the airborne one.
  for (double z : {10.0, 0.0}) {
    auto object = InFlight(81, 16);
    Status& s = *object->status;
    s.z = z;
    s.resistType = 21;
    s.moveX = 1;  // moving: friction 2.0
    s.hitValue4 = 60;
    object->ApplyPhysics();
    EXPECT_EQ(s.friction, 2.0);
    (z > 0 ? air : ground) = s.moveX;
  }
  EXPECT_EQ(air, 4);
  EXPECT_EQ(ground, 2);
}

TEST_F(ObjectFlight, AShatteredObjectSlidesToAStopWithoutTurningBack) {
  struct Case {
    double z, moveX, moveY;
    int timer;
    double endX, endY;
  };
  const Case cases[] = {
      {0, 0.3, 0, 60, 0, 0},    {0, -0.3, 0.2, 60, 0, 0}, {0, 2, -1, 49, 1.5, -0.75},
      {5, 2, -1, 60, 2, -1},    {0, 2, -1, 48, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "z " << c.z << " x " << c.moveX << " timer " << c.timer);
    auto object = InFlight(86, c.timer, 5);
    Status& s = *object->status;
    s.z = c.z;
    s.moveX = c.moveX, s.moveY = c.moveY;
    object->ApplyPhysics();
    EXPECT_EQ(s.friction, 1.0);
    EXPECT_EQ(s.moveX, c.endX);
    EXPECT_EQ(s.moveY, c.endY);
  }
}

// Every flight that heads for a point gets finite speeds when the object already sits on that point.
TEST_F(ObjectFlight, NoInfiniteSpeedWhenTheObjectSitsOnItsAim) {
  struct Case {
    int state, timer;
    double lift;  // the object's height above the aim point's
    bool launch;
    int count = 0;
    int spin = 0;
  };
  // lift sets the object's height above the aim point, which is always (100, 300, 0). launch sets
  // actionStart, and count and spin only matter to the states that read them.
  const Case cases[] = {
      {23, 0, 0, false},  {29, 0, 0, false, 1}, {39, 63, 0, false}, {41, 0, 32, true},  {42, 1, 48, false},
      {46, 1, 64, false}, {47, 1, 0, false},    {50, 12, 0, false}, {51, 1, 64, false}, {52, 1, 10, false},
      {55, 1, 48, false}, {59, 100, 0, true},   {60, 1, 0, false},  {80, 200, 0, false}, {81, 16, 0, false},
      {82, 0, 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "state " << c.state);
    auto object = NewObject(11, 100, 300, 0, 0);
    Status& s = *object->status;
    s.hitType = int16_t(c.state);
    s.objectState = c.timer;
    s.count = c.count;
    s.objectTimer = c.spin;
    s.actionStart = c.launch;
    s.hitValue4 = 40;
    s.footX = c.state == 29 ? 100.5 : 100;  // within a pixel counts as there for the dash
    s.footY = 300;
    s.footZ = 0;
    s.z = c.lift;
    object->ApplyPhysics();
    EXPECT_TRUE(std::isfinite(s.moveX));
    EXPECT_TRUE(std::isfinite(s.moveY));
    EXPECT_TRUE(std::isfinite(s.moveZ));
    // Only the dash and the scatter must come out fully still; the other states need only finite
    // speeds.
    if (c.state == 29 || c.state == 47) {
      EXPECT_EQ(s.moveX, 0);
      EXPECT_EQ(s.moveY, 0);
    }
    if (c.state == 52) { EXPECT_EQ(s.moveZ, -0.1); }
    if (c.state == 23) { EXPECT_LT(s.moveX, 0) << "comes back as if it had no aim"; }
  }
}

}  // namespace
