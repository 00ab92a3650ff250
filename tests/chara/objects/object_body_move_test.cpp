// The object's body box by state and kind, and its movement: ripples, splashes, the position step.
#include <gtest/gtest.h>

#include "object_fixture.h"
#include "stage/slot_sound.h"

namespace {

using objtest::NewObject;

// Body-box and Move tests need no set-up beyond the shared settings.
class ObjectBody : public objtest::Objects {};

TEST_F(ObjectBody, TheBodyBoxFollowsStateKindAndFacing) {
  struct Case {
    int kind, state, facing;
    int32_t count;
    uint8_t rolling, pose;
    int16_t boxCentre;
    std::array<int16_t, 4> box;  // boxX, boxWidth, boxDepth, boxHeight
  };
  // For kind 11 in state 46 the box is 12 wide at count 3 and 4 but 8 at count 5, and the facing
  // moves boxX between 8 and -4.
  const Case cases[] = {
      {4, 11, 0, 0, 0, 0, 16, {0, 16, 4, 8}},     // a lying tyre
      {4, 11, 0, 0, 1, 0, 16, {0, 16, 4, 16}},    // rolling
      {4, 12, 0, 0, 0, 4, 16, {0, 16, 4, 16}},    // held upright
      {5, 11, 0, 0, 0, 0, 16, {0, 16, 4, 16}},    // a crate is 16 high from its first frame
      {12, 13, 0, 0, 0, 0, 12, {0, 12, 4, 8}},
      {11, 46, 1, 3, 0, 0, 8, {8, 12, 4, 12}},     // 12 - 8 + 4
      {11, 46, 1, 5, 0, 0, 8, {0, 8, 4, 8}},
      {11, 46, 0, 4, 0, 0, 8, {-4, 12, 4, 12}},
      {2, 11, 1, 0, 0, 0, 24, {0, 24, 4, 4}},
      {13, 28, 0, 0, 0, 0, 16, {0, 24, 15, 24}},
      {13, 42, 1, 0, 0, 0, 16, {-4, 12, 4, 12}},
      {6, 73, 0, 0, 0, 0, 24, {0, 15, 4, 13}},
      {5, 82, 0, 0, 0, 0, 16, {0, 22, 15, 22}},
  };
  for (const Case& c : cases) {
    auto object = NewObject(c.kind, 100, 300, 0, c.facing);
    Status& s = *object->status;
    s.hitType = int16_t(c.state);
    s.count = c.count;
    s.objectFlag1 = c.rolling;
    s.objectFrame = c.pose;
    // boxCentre is set for each case and expected unchanged at the end, so UpdateBodySize may read
    // it but must not write it.
    s.boxCentre = c.boxCentre;
    object->UpdateBodySize();
    EXPECT_EQ((std::array{s.boxX, s.boxWidth, s.boxDepth, s.boxHeight}), c.box)
        << "kind " << c.kind << " state " << c.state << " count " << c.count;
    EXPECT_EQ(s.boxCentre, c.boxCentre);
  }
}

// Kind 9 has no body-box entry, so all four box fields must keep the values set below.
TEST_F(ObjectBody, AKindOutsideTheTableKeepsItsBox) {
  auto odd = NewObject(9);
  Status& s = *odd->status;
  s.boxX = 2;
  s.boxWidth = 10;
  s.boxDepth = 6;
  s.boxHeight = 7;
  odd->UpdateBodySize();
  EXPECT_EQ((std::array{s.boxX, s.boxWidth, s.boxDepth, s.boxHeight}), (std::array<int16_t, 4>{2, 10, 6, 7}));
}

TEST_F(ObjectBody, AMovingObjectStepsAndAHeldOneStaysPut) {
  auto crate = NewObject(5, 100, 300, 10);
  Status& s = *crate->status;
  // One Move adds each speed to its coordinate: (100, 300, 10) + (2, -1, -3) = (102, 299, 7), and
  // clears onStandingBox.
  s.moveX = 2;
  s.moveY = -1;
  s.moveZ = -3;
  s.onStandingBox = 1;
  crate->Move();
  EXPECT_EQ((std::array{s.x, s.y, s.z}), (std::array{102.0, 299.0, 7.0}));
  EXPECT_EQ(s.onStandingBox, 0);

  // Held in state 12: Move must leave the position as it is, zero all three speeds and clear
  // wadeTimer even though floating is set.
  s.holdType = 2;
  s.hitType = 12;
  s.floating = 1;
  s.wadeTimer = 9;
  crate->Move();
  EXPECT_EQ((std::array{s.x, s.y, s.z}), (std::array{102.0, 299.0, 7.0}));
  EXPECT_EQ((std::array{s.moveX, s.moveY, s.moveZ}), (std::array{0.0, 0.0, 0.0}));
  EXPECT_EQ(s.wadeTimer, 0);
}

TEST_F(ObjectBody, DroppingThroughTheWaterSurfaceSplashes) {
  struct Case {
    double start;  // height at the start of the frame
    int floor;
    int32_t splash;
    int water, down;
  };
  // The surface lies at waterDepth 16; a splash needs the start height above 16 and the height
  // after the -20 step at or below 16; floor 22 gives a slot-10 thud and no splash timer instead.
  const Case cases[] = {
      {30, 0, 26, 1, 0},  // 30 - 16 > 0 and 10 - 16 <= 0
      {30, 22, 0, 0, 1},  // a thud on floor 22
      {16, 0, 0, 0, 0},   // already at the surface
      {40, 0, 0, 0, 0},   // still above it after the step: 20 - 16 > 0
      {36, 0, 26, 1, 0},  // ends right at the surface
  };
  for (const Case& c : cases) {
    stagetest::SlotSound water(21), down(10);
    auto stone = NewObject(11, 100, 300, c.start);
    Status& s = *stone->status;
    s.stepHeight = c.start;
    s.moveZ = -20;
    s.waterDepth = 16;
    // onSlope 1 marks a flight; the last block leaves it 0 and expects no splash.
    s.onSlope = 1;
    s.resistType = int16_t(c.floor);
    stone->Move();
    SCOPED_TRACE(testing::Message() << c.start << " on " << c.floor);
    EXPECT_EQ(s.waterEntryTimer, c.splash);
    EXPECT_EQ(water.Playing(), c.water);
    EXPECT_EQ(down.Playing(), c.down);
    // Whatever sound plays, the step itself always applies: z ends at start - 20.
    EXPECT_EQ(s.z, c.start - 20);
  }

  // Not in flight (resting or wading): no splash.
  stagetest::SlotSound water(21);
  auto stone = NewObject(11, 100, 300, 30);
  stone->status->stepHeight = 30;
  stone->status->moveZ = -20;
  stone->status->waterDepth = 16;
  stone->Move();
  EXPECT_EQ(water.Playing(), 0);
}

TEST_F(ObjectBody, AFloatingObjectAtRestRipples) {
  auto crate = NewObject(5);
  Status& s = *crate->status;
  s.floating = 1;
  std::vector<int32_t> phases;
  for (int frame = 0; frame < 26; ++frame) {
    crate->Move();
    phases.push_back(s.wadeTimer);
  }
  // The ripple counts down from 24 to 1 and starts again: phases[23] is 1 and phases[24] is 24
  // again.
  EXPECT_EQ(phases.front(), 24);
  EXPECT_EQ(phases[23], 1);
  EXPECT_EQ(phases[24], 24);
  EXPECT_EQ(phases[25], 23);

  // A splash showing, or a flight, stops the ripples.
  s.waterEntryTimer = 3;
  crate->Move();
  EXPECT_EQ(s.wadeTimer, 0);
  s.waterEntryTimer = 0;
  // A flight, marked by onSlope, stops the ripples just as a showing splash does.
  s.onSlope = 1;
  crate->Move();
  EXPECT_EQ(s.wadeTimer, 0);
}

}  // namespace
