// The object's action step: landings and their sounds, the bomb, the relaunches, the spins and rolls,
// and the boxes each state keeps.
#include <gtest/gtest.h>

#include <vector>

#include "chara/boxes/attack_status.h"
#include "chara/boxes/guard_sphere.h"
#include "chara/boxes/hit_sphere.h"
#include "chara/boxes/hold_sphere.h"
#include "object_fixture.h"
#include "stage/slot_sound.h"

namespace {

using objtest::Lead;
using objtest::NewObject;
using objtest::TickAct;

// Fixture for the action-step tests; every test sets up a Status by hand, positions the object
// with Place, then calls Act (or TickAct when timers must also count down) and reads the state
// back.
class ObjectStep : public objtest::Objects {
 protected:
  // Puts the object `height` above its ground, in the air since the last frame when `flown`.
  static void Place(Weapon& object, double height, bool flown) {
    // The height is measured from the resting level topographyZ + floatZ, so raising floatZ (as
    // the water test does) lifts that level too; height 0 puts the object exactly on it.
    object.status->z = object.status->topographyZ + object.status->floatZ + height;
    // onSlope serves as the in-the-air-last-frame flag here: the landing tests set it to 1 for a
    // flight and expect Act to clear it once the object touches down.
    object.status->onSlope = flown ? 1 : 0;
  }
};

TEST_F(ObjectStep, EveryObjectDrawsOneNumberEveryFrame) {
  auto a = NewObject(11), b = NewObject(5);
  b->status->hitType = 30;  // even a state that does nothing else
  // The first two values boxtest::Draws gives for these arguments; a acts before b, so draws[0]
  // must land in a and draws[1] in b.
  const std::vector<int> draws = boxtest::Draws(99, 2, 32768);
  a->Act();
  b->Act();
  EXPECT_EQ(a->status->randomValue, draws[0]);
  EXPECT_EQ(b->status->randomValue, draws[1]);
  // Checks the generator moved on by exactly the two draws compared above, so neither Act takes
  // more than one number.
  EXPECT_TRUE(boxtest::DrawnSince(99, 2));
}

// Each case is a kind, the slot its landing should sound (or -1), the state it flies in and the
// state it must land in; e.g. {3, 10, 25, 11}: kind 3 flying in 25 lands in 11 and starts slot 10
// once.
TEST_F(ObjectStep, ALandingAfterAFlightSoundsOnceByKind) {
  struct Case {
    int kind;
    int slot;  // -1: silent
    int from;
    int to;
  };
  const Case cases[] = {
      {13, 17, 13, 10}, {11, 14, 13, 10}, {12, 14, 16, 10}, {15, 14, 13, 20}, {3, 10, 13, 10},
      {3, 10, 25, 11},  {4, 10, 13, 10},  {4, 10, 53, 53},  {5, 10, 19, 10},  {2, 10, 15, 10},
      {6, 10, 13, 10},  {16, 19, 53, 53}, {16, 19, 14, 21}, {17, -1, 14, 21},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "kind " << c.kind << " from " << c.from);
    // Fresh watchers for every case, so a sound started in an earlier case cannot count here.
    stagetest::SlotSound down(10), weapon07(14), weapon09(17), weapon11(19);
    auto sounds = [&] {
      return std::array{down.Playing(), weapon07.Playing(), weapon09.Playing(), weapon11.Playing()};
    };
    // expected(-1) is all zeros, since -1 matches none of the four slots.
    auto expected = [&](int slot) {
      return std::array{slot == 10 ? 1 : 0, slot == 14 ? 1 : 0, slot == 17 ? 1 : 0, slot == 19 ? 1 : 0};
    };
    auto object = NewObject(c.kind);
    Status& s = *object->status;
    s.moveX = 2;  // still sliding after the landing

    // At rest since the last frame: no landing.
    Place(*object, 0, false);
    object->Act();
    EXPECT_EQ(sounds(), expected(-1));
    EXPECT_EQ(s.hitType, 11);

    // The flight state is written only after the rest frame, so the landing starts from c.from.
    s.hitType = int16_t(c.from);
    Place(*object, 0, true);
    object->Act();
    EXPECT_EQ(s.hitType, c.to);
    EXPECT_EQ(s.onSlope, 0);
    // Two more frames after the landing: the count must still be a single start, so resting on the
    // ground does not replay the sound.
    object->Act();
    object->Act();
    EXPECT_EQ(sounds(), expected(c.slot)) << "once";
  }
}

TEST_F(ObjectStep, ComingDownOnWaterFloatsSilently) {
  stagetest::SlotSound weapon07(14);
  auto stone = NewObject(11);
  Status& s = *stone->status;
  s.hitType = 13;
  // floatZ 6 raises the resting level, and Place puts the stone on that raised level, so it comes
  // down onto water: expected state 22, count 16 and no weapon07 sound.
  s.floatZ = 6;
  s.moveX = 1;
  Place(*stone, 0, true);
  stone->Act();
  EXPECT_EQ(s.hitType, 22);
  EXPECT_EQ(s.count, 16);
  EXPECT_EQ(weapon07.Playing(), 0);

  // Standing on a chara counts as ground even above water.
  auto pipe = NewObject(13);
  pipe->status->hitType = 13;
  pipe->status->floatZ = 6;
  pipe->status->moveX = 1;
  // With onStandingBox set, the same landing above water is an ordinary one and ends in state 10.
  pipe->status->onStandingBox = 1;
  Place(*pipe, 0, true);
  pipe->Act();
  EXPECT_EQ(pipe->status->hitType, 10);
}

TEST_F(ObjectStep, AGloveBouncesOnceThenSlides) {
  auto glove = NewObject(14);
  Status& s = *glove->status;
  s.hitType = 13;
  s.moveX = 2;
  // Ten up and not flown: this frame is airborne, and Act is expected to set onSlope so the next
  // grounded frame counts as a landing.
  Place(*glove, 10, false);
  glove->Act();
  EXPECT_EQ(s.onSlope, 1);
  Place(*glove, 0, true);
  glove->Act();
  EXPECT_EQ(s.hitType, 20);
  EXPECT_EQ(s.objectFlag2, 0);
  EXPECT_EQ(s.actionStart, 1);

  Place(*glove, 8, false);
  glove->Act();
  EXPECT_EQ(s.actionStart, 0) << "a bounce takes off";
  Place(*glove, 0, true);
  glove->Act();
  EXPECT_EQ(s.hitType, 10);
}

TEST_F(ObjectStep, AShotBallBouncesHighWhileItStrikesAndRestsAfterALowBounce) {
  // Thrown, it keeps an attack box in the air and bounces in 20.
  auto thrown = NewObject(16);
  thrown->status->hitType = 13;
  thrown->status->moveX = 2;
  Place(*thrown, 10, false);
  thrown->Act();
  // Flying in 13, the ball keeps one attack box while airborne; contrast state 14 below, which
  // carries none.
  ASSERT_EQ(thrown->hitSpheres.size(), 1u);
  Place(*thrown, 0, true);
  thrown->Act();
  EXPECT_EQ(thrown->status->hitType, 20);

  // Thrown high it carries no box: 21, and the landing after that lies it down.
  auto lobbed = NewObject(16);
  Status& s = *lobbed->status;
  s.hitType = 14;
  s.moveX = 2;
  Place(*lobbed, 10, false);
  lobbed->Act();
  EXPECT_TRUE(lobbed->hitSpheres.empty());
  Place(*lobbed, 0, true);
  lobbed->Act();
  EXPECT_EQ(s.hitType, 21);
  // A low hop of 6, then a landing: state 21 gives way to 11.
  Place(*lobbed, 6, false);
  lobbed->Act();
  Place(*lobbed, 0, true);
  lobbed->Act();
  EXPECT_EQ(s.hitType, 11);
}

TEST_F(ObjectStep, ALitBombGoesOffInTheHandAndIsRemovedWhenTheBlastEnds) {
  stagetest::SlotSound explosion(57);
  Status holder = boxtest::Fighter(80);
  auto bomb = NewObject(17, 100, 300, 20);
  Status& s = *bomb->status;
  s.hitType = 12;
  s.holdStatus = &holder;
  s.holdType = 2;
  s.itemEffect7() = 1;
  // Lit with one frame of fuse: Tick in TickAct counts it to 0, and the same frame's Act sets the
  // bomb off.
  s.setItemTimer(1);
  TickAct(*bomb);
  EXPECT_EQ(s.hitType, 30);
  EXPECT_EQ(s.holdStatus, nullptr);
  EXPECT_EQ(explosion.Playing(), 1);
  ASSERT_EQ(bomb->guardSpheres.size(), 1u);
  // The blast's guard box is expected to warn 8 frames ahead, as Lead reads it back.
  EXPECT_EQ(Lead(*bomb->guardSpheres[0]), 8);
  ASSERT_EQ(bomb->hitSpheres.size(), 1u);
  // Builds an attack from the same status with these arguments and compares its front width, 32,
  // with the box the bomb made.
  const AttackStatus blast(bomb->status, 0, 30, 17);
  EXPECT_EQ(bomb->hitSpheres[0]->attack->frontWidth, blast.frontWidth);
  EXPECT_EQ(blast.frontWidth, 32);

  // The bomb must survive the ticks checked here; the eleventh tick inside the loop, the twelfth
  // since the bomb went off, removes it.
  for (int frame = 1; frame <= 11; ++frame) {
    EXPECT_EQ(s.removed, 0) << frame;
    TickAct(*bomb);
  }
  EXPECT_EQ(s.removed, 1);
  // Still a single start of the explosion sound, and no boxes were added after the first frame.
  EXPECT_EQ(explosion.Playing(), 1) << "one blast sound";
  EXPECT_EQ(bomb->guardSpheres.size(), 1u);
  EXPECT_EQ(bomb->hitSpheres.size(), 1u);
}

TEST_F(ObjectStep, AnUnlitOrBurningBombDoesNotGoOff) {
  // {0, 0} is unlit with an empty fuse; {1, 5} is lit with five frames left, four after one Tick,
  // so neither goes off: the state stays 11 and objectHit stays 0.
  for (auto [lit, fuse] : {std::pair{0, 0}, {1, 5}}) {
    auto bomb = NewObject(17);
    bomb->status->itemEffect7() = uint8_t(lit);
    bomb->status->setItemTimer(fuse);
    TickAct(*bomb);
    EXPECT_EQ(bomb->status->hitType, 11) << lit << "/" << fuse;
    EXPECT_EQ(bomb->status->objectHit, 0);
  }
}

TEST_F(ObjectStep, ASkippingThrowRelaunchesSixTimesThenSlides) {
  auto stone = NewObject(11);
  Status& s = *stone->status;
  s.hitType = 27;
  s.moveX = 3;
  // Each grounded frame with objectState 0 relaunches and adds one to bounceCount; the seventh
  // contact ends in 10 and resets the count, e.g. contact 6 leaves bounceCount 6.
  s.bounceCount = 0;
  for (int contact = 1; contact <= 7; ++contact) {
    SCOPED_TRACE(contact);
    // On the airborne frame Act is expected to set objectState to 16.
    Place(*stone, 5, false);
    stone->Act();
    EXPECT_EQ(s.objectState, 16) << "held up in the air";
    s.actionStart = 0;  // the physics took off
    Place(*stone, 0, true);
    s.objectState = 0;  // the ground time has run out
    stone->Act();
    if (contact < 7) {
      EXPECT_EQ(s.hitType, 27);
      EXPECT_EQ(s.actionStart, 1);
      EXPECT_EQ(s.bounceCount, contact);
    } else {
      EXPECT_EQ(s.hitType, 10);
      EXPECT_EQ(s.bounceCount, 0);
    }
  }
}

TEST_F(ObjectStep, ASpinningThrowTurnsAroundEverySixFrames) {
  auto sword = NewObject(12, 100, 300, 30);
  Status& s = *sword->status;
  s.hitType = 59;
  // Made 30 up with onSlope 1 and never placed, so the sword stays airborne all 20 frames; the
  // turns come at 1, 7, 13 and 19.
  s.onSlope = 1;
  std::vector<int> turns;
  for (int frame = 1; frame <= 20; ++frame) {
    const int16_t before = s.facing;
    TickAct(*sword);
    if (s.facing != before) turns.push_back(frame);
  }
  EXPECT_EQ(turns, (std::vector<int>{1, 7, 13, 19}));
}

TEST_F(ObjectStep, ARollingTyreTurnsItsPictureEveryFiveFrames) {
  struct Case {
    int facing;
    double moveX;
    std::vector<int> poses;  // after frames 5, 10, 15, 20
  };
  // Facing 0 moving right and facing 1 moving left step the pose forward, 1, 2, 3, 0; facing 1
  // moving right, or not moving at all, step it backward, 3, 2, 1, 0.
  const Case cases[] = {
      {0, 2, {1, 2, 3, 0}},
      {1, -2, {1, 2, 3, 0}},
      {1, 2, {3, 2, 1, 0}},
      {0, 0, {3, 2, 1, 0}},
  };
  for (const Case& c : cases) {
    auto tyre = NewObject(4, 100, 300, 0, c.facing);
    Status& s = *tyre->status;
    // objectFlag1 is the rolling flag, as the body-box cases also show.
    s.objectFlag1 = 1;
    s.moveX = c.moveX;
    std::vector<int> poses;
    for (int frame = 1; frame <= 20; ++frame) {
      TickAct(*tyre);
      if (frame % 5 == 0) poses.push_back(s.objectFrame);
      // On frames 4, 9, 14 and 19 the pose must still equal the last sampled one, so it changes
      // only on every fifth frame.
      if (frame % 5 == 4) {
        EXPECT_EQ(s.objectFrame, frame == 4 ? 0 : poses.back()) << "no step in between";
      }
    }
    EXPECT_EQ(poses, c.poses) << c.facing << "/" << c.moveX;
  }
}

TEST_F(ObjectStep, EachStateKeepsItsBoxesOrDropsThem) {
  struct Case {
    int state;
    size_t guards, attacks;
    int lead;  // of the kept guard box; 0 when the state makes none
    bool passive;
  };
  // Each object starts in the air with one attack box of its own.
  const Case cases[] = {
      {13, 1, 1, 12, false}, {19, 1, 1, 4, false},  {23, 1, 1, 32, false}, {24, 1, 1, 8, false},
      {49, 1, 1, 128, false}, {52, 1, 1, 256, false}, {77, 1, 1, 16, false}, {84, 1, 1, 16, false},
      {88, 1, 1, 4, false},  {10, 0, 1, 0, false},  {20, 0, 1, 0, false},  {44, 0, 1, 0, false},
      {35, 0, 1, 0, false},  {70, 0, 1, 0, false},  {85, 0, 0, 0, false},  {11, 0, 0, 0, true},
      {14, 0, 0, 0, true},   {17, 0, 0, 0, true},   {21, 0, 0, 0, true},   {48, 0, 0, 0, true},
      {5, 0, 0, 0, true},
  };
  // A kept state may add one guard box with the given lead; passive states drop the attack box,
  // reset objectBlink to 0 and raise takeType from 151 to 152; state 85 drops the box without
  // being passive.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.state);
    auto pipe = NewObject(13, 100, 300, 40);
    Status& s = *pipe->status;
    s.hitType = int16_t(c.state);
    s.moveX = 2;
    // objectState, objectBlink and takeType start with known values so the test can see which
    // states change them.
    s.objectState = 50;
    s.objectBlink = 3;
    s.takeType = 151;
    // The object's own attack box is added before Act; a state that keeps a box must keep this
    // same pointer, not a new one.
    pipe->hitSpheres.push_back(new HitSphere(pipe->status));
    HitSphere* own = pipe->hitSpheres[0];
    pipe->Act();
    EXPECT_EQ(pipe->guardSpheres.size(), c.guards);
    ASSERT_EQ(pipe->hitSpheres.size(), c.attacks);
    if (c.attacks) {
      EXPECT_EQ(pipe->hitSpheres[0], own) << "a box it has is kept";
    }
    if (c.guards) {
      EXPECT_EQ(Lead(*pipe->guardSpheres[0]), c.lead);
    }
    EXPECT_EQ(s.objectBlink, c.passive ? 0 : 3);
    EXPECT_EQ(s.takeType, c.passive ? 152 : 151);
  }
}

TEST_F(ObjectStep, FlashingStatesFlashWhenNotFlashingAlready) {
  auto pipe = NewObject(13, 100, 300, 40);
  Status& s = *pipe->status;
  // State 52 sets the blink to 8 when it is 0, as it is for a new object, and must leave a running
  // blink of 5 alone.
  s.hitType = 52;
  pipe->Act();
  EXPECT_EQ(s.objectBlink, 8);
  s.objectBlink = 5;
  pipe->Act();
  EXPECT_EQ(s.objectBlink, 5);
}

TEST_F(ObjectStep, AThingAtRestMarksItsGroundTime) {
  struct Case {
    int state;
    double height;
    int32_t timer;
  };
  // Only state 11 at rest on the ground sets splashTimer, to 16; state 12, or state 11 ten up,
  // leaves it at 0.
  const Case cases[] = {{11, 0, 16}, {12, 0, 0}, {11, 10, 0}};
  for (const Case& c : cases) {
    auto stone = NewObject(11, 100, 300, c.height);
    stone->status->hitType = int16_t(c.state);
    stone->Act();
    EXPECT_EQ(stone->status->splashTimer, c.timer) << c.state << "/" << c.height;
  }
}

}  // namespace
