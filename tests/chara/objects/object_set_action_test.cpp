// Entering an object action state and its side effects.
#include <gtest/gtest.h>

#include "chara/boxes/guard_sphere.h"
#include "chara/boxes/hit_sphere.h"
#include "chara/boxes/hold_sphere.h"
#include "object_fixture.h"
#include "stage/slot_sound.h"

namespace {

using objtest::NewObject;

// Fixture for SetAction. Each test checks the fields one call leaves on a fresh object.
class ObjectStates : public objtest::Objects {};

// State 10 sets count by kind and rolling: 5 for a still tyre, 120 for a rolling tyre or a ball, 4
// for the others here. Kinds 11, 2 and 14 stop rolling and go to pose 0. State 22 makes tyres and
// balls roll with count 120. A rolling bomb stops and resets its pose with count 16, and a rolling
// stone keeps both.
TEST_F(ObjectStates, SlidingAndFloatingTimesAndRollingByKind) {
  struct Case {
    int kind;
    uint8_t rolling;
    int state;
    int32_t count;
    uint8_t rollingAfter, poseAfter;
  };
  // Every case starts with pose frame 2.
  const Case cases[] = {
      {4, 0, 10, 5, 0, 2},     {4, 1, 10, 120, 1, 2},  {16, 0, 10, 120, 0, 2}, {12, 1, 10, 4, 1, 2},
      {11, 1, 10, 4, 0, 0},    {2, 1, 10, 4, 0, 0},    {14, 1, 10, 4, 0, 0},   {4, 0, 22, 120, 1, 2},
      {16, 1, 22, 120, 1, 2},  {17, 1, 22, 16, 0, 0},  {11, 1, 22, 16, 1, 2},
  };
  for (const Case& c : cases) {
    auto object = NewObject(c.kind);
    Status& s = *object->status;
    s.objectFlag1 = c.rolling;
    s.objectFrame = 2;
    object->SetAction(c.state);
    SCOPED_TRACE(testing::Message() << "kind " << c.kind << " state " << c.state);
    EXPECT_EQ(s.hitType, c.state);
    EXPECT_EQ(s.count, c.count);
    EXPECT_EQ(s.objectFlag1, c.rollingAfter);
    EXPECT_EQ(s.objectFrame, c.poseAfter);
    EXPECT_EQ(s.bounceFlag, 1) << "the slide starts";
  }
}

// On entering 10 or 22, takeType 176 becomes 177 and 151 becomes 152, while 150 is left alone. A
// second SetAction(10) does not advance it again.
TEST_F(ObjectStates, AStruckCharaIsLetGoWhenTheObjectSettles) {
  for (int state : {10, 22}) {
    for (auto [before, after] : {std::pair{176, 177}, {151, 152}, {150, 150}}) {
      auto object = NewObject(13);
      Status& s = *object->status;
      s.takeType = int16_t(before);
      object->SetAction(state);
      EXPECT_EQ(s.takeType, after) << state << "/" << before;
      object->SetAction(10);
      EXPECT_EQ(s.takeType, after) << "stays";
    }
  }
}

TEST_F(ObjectStates, LyingDownReadiesTheNextBounceAndKeepsOrRemakesTheGrabBox) {
  auto tyre = NewObject(4);
  Status& s = *tyre->status;
  Status other;
  HoldSphere* first = tyre->holdSphere;
  s.objectFlag2 = 0;
  s.objectFlag1 = 1;
  s.objectFrame = 3;
  s.takeStatus = &other;
  for (size_t k : {26u, 37u, 42u, 50u, 57u, 38u}) s.itemEffects[k] = 1;
  // State 11 sets count 15 and objectFlag2 1, drops takeStatus, and clears rolling and pose. It
  // also clears effects 26, 37, 42, 50 and 57, while effect 38 stays.
  tyre->SetAction(11);
  EXPECT_EQ(tyre->holdSphere, first) << "an existing grab box is kept";
  EXPECT_EQ(s.count, 15);
  EXPECT_EQ(s.objectFlag2, 1);
  EXPECT_EQ(s.takeStatus, nullptr);
  EXPECT_EQ((std::array{s.objectFlag1, s.objectFrame}), (std::array<uint8_t, 2>{0, 0}));
  EXPECT_EQ(s.itemEffects[26] + s.itemEffects[37] + s.itemEffects[42] + s.itemEffects[50] + s.itemEffects[57], 0);
  EXPECT_EQ(s.itemEffects[38], 1) << "only the flight's copies";

  // The test deletes the grab box itself and nulls the pointer, so state 11 has to build a new one
  // owned by the object's status.
  delete tyre->holdSphere;
  tyre->holdSphere = nullptr;
  tyre->SetAction(11);
  ASSERT_NE(tyre->holdSphere, nullptr);
  EXPECT_EQ(tyre->holdSphere->owner, tyre->status);

  // The crate keeps its picture; the chain and the bomb lie flat again.
  for (auto [kind, pose] : {std::pair{5, 3}, {15, 0}, {17, 0}, {16, 0}}) {
    // The ball (kind 16) also returns to frame 0.
    auto object = NewObject(kind);
    object->status->objectFrame = 3;
    object->SetAction(11);
    EXPECT_EQ(object->status->objectFrame, pose) << kind;
  }
}

// Both bounce states set actionStart for the next physics step and reset objectFlag2 to 0.
TEST_F(ObjectStates, ABounceTakesOffAndUsesUpTheBounce) {
  for (int state : {20, 21}) {
    auto glove = NewObject(14);
    glove->SetAction(state);
    EXPECT_EQ(glove->status->actionStart, 1);
    EXPECT_EQ(glove->status->objectFlag2, 0);
  }
}

TEST_F(ObjectStates, TheBlastSoundsOnceAndClearsEveryBox) {
  stagetest::SlotSound explosion(57);
  auto bomb = NewObject(17);
  Status& s = *bomb->status;
  s.hitType = 13;
  bomb->guardSpheres.push_back(new GuardSphere(bomb->status, 12));
  bomb->guardSpheres.push_back(new GuardSphere(bomb->status, 12));
  bomb->hitSpheres.push_back(new HitSphere(bomb->status));
  // Entering 30 from state 13 plays sound slot 57, empties both box lists, sets objectHit and sets
  // count 12.
  bomb->SetAction(30);
  EXPECT_EQ(explosion.Playing(), 1);
  EXPECT_TRUE(bomb->guardSpheres.empty());
  EXPECT_TRUE(bomb->hitSpheres.empty());
  EXPECT_EQ(s.objectHit, 1);
  EXPECT_EQ(s.count, 12);
}

TEST_F(ObjectStates, OtherStatesAreOnlyStored) {
  auto pipe = NewObject(13);
  Status before = *pipe->status;
  // State 61 has no entry rule, so only hitType differs from the copy taken before.
  pipe->SetAction(61);
  Status& s = *pipe->status;
  EXPECT_EQ(s.hitType, 61);
  EXPECT_EQ(s.count, before.count);
  EXPECT_EQ(s.objectFlag2, before.objectFlag2);
  EXPECT_EQ(s.actionStart, before.actionStart);
}

}  // namespace
