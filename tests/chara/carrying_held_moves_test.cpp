// The special moves with a carried fighter, the jump to a target, the aimed throw, the held stances and
// the effect moves, frame by frame.
#include <gtest/gtest.h>

#include <vector>

#include "special_fixture.h"
#include "shell/inputconvert.h"

namespace {

using specialtest::SpecialMoveTest;

class CarryingAndHeld : public SpecialMoveTest {
 protected:
  void BothButtons() {
    f->input->punchHeld = f->input->kickHeld = 1;
    f->input->punchPushed = 1;
  }
  Human* partner = NewFighter({.x = 130});
};

// Runs the swing and its negative variant with the partner held as takeType 6. It logs the count
// at each facing change and at each new hit box. Both give twelve turns, spaced 6 or 8 counts
// apart from 72 down to 2, and fifteen boxes. The only difference is the final pose: 6 for 104 and
// 9 for -104.
TEST_F(CarryingAndHeld, TheSwingTurnsTwelveTimesWithFifteenBoxes) {
  for (int type : {104, -104}) {
    s.takeStatus = partner->status;
    s.takeType = 6;
    s.facing = 1;
    std::vector<int> turns, boxes;
    int16_t facing = s.facing;
    Start(type);
    // The loop stops after 100 frames, so a swing that never ends fails the expectations instead
    // of hanging. The frame of Start is checked before the first Next.
    for (int i = 0; i < 100; ++i) {
      // If a frame reports several new boxes, each one is logged with the same count.
      for (int n = NewHitBoxes(); n > 0; --n) boxes.push_back(s.count);
      // A turn only counts while the move still runs, so a facing change in the frame it ends is
      // not logged.
      if (s.facing != facing && s.attackType) turns.push_back(s.count);
      facing = s.facing;
      if (s.attackType == 0) break;
      Next();
    }
    EXPECT_EQ(turns, (std::vector<int>{72, 66, 60, 54, 46, 40, 34, 28, 20, 14, 8, 2})) << type;
    EXPECT_EQ(boxes, (std::vector<int>{74, 72, 66, 60, 54, 48, 46, 40, 34, 28, 22, 20, 14, 8, 2})) << type;
    EXPECT_EQ(s.takeType, type == 104 ? 6 : 9);
    EXPECT_TRUE(f->hitSpheres.empty());
    EXPECT_TRUE(f->guardSpheres.empty());
  }
}

// For 104, -104 and 112, the move runs one frame with a partner. Clearing takeStatus then ends it
// in the next frame with pose 0.
TEST_F(CarryingAndHeld, ALostPartnerEndsTheCarryingMovesAtOnce) {
  for (int type : {104, -104, 112}) {
    s.takeStatus = partner->status;
    Start(type);
    Next();
    s.takeStatus = nullptr;
    Next();
    EXPECT_EQ(s.attackType, 0) << type;
    EXPECT_EQ(s.takeType, 0) << type;
  }
}

// The jump to the target: dropped in its second frame without a sound or a box when none was found.
TEST_F(CarryingAndHeld, TheJumpToTheTargetNeedsATarget) {
  // Start sets eventFlag and zeroes all three foot coordinates. Only a nonzero footX written
  // before the second frame keeps the move alive. With it, slot 33 plays and one hit box and one
  // guard box appear six frames later.
  for (bool found : {false, true}) {
    // Drops slots left by the previous loop pass, so the comparison holds only this run's frames.
    TakeSlots();
    // Nonzero values make it visible that Start resets them: the sum must be 0.
    s.footX = s.footY = s.footZ = 9;
    Start(107);
    EXPECT_EQ(s.eventFlag, 1);
    EXPECT_EQ(s.footX + s.footY + s.footZ, 0);
    if (found) s.footX = 120;
    Next();
    EXPECT_EQ(s.attackType, found ? 107 : 0) << found;
    EXPECT_EQ(TakeSlots(), found ? std::vector<int>{33} : std::vector<int>{}) << found;
    for (int i = 0; i < 6; ++i) Next();
    EXPECT_EQ(f->hitSpheres.size(), found ? 1u : 0u) << found;
    EXPECT_EQ(f->guardSpheres.size(), found ? 1u : 0u) << found;
    while (s.attackType) Next();
  }
}

// With footX still 0, the second frame turns move 110 into attackType 6 at count 15 with one guard
// box. The pose then runs 3, 20, 5, 0.
TEST_F(CarryingAndHeld, TheAimedThrowWithoutATargetBecomesThePlainThrow) {
  s.heldKind = 13;
  s.takeType = 2;
  Start(110);
  EXPECT_EQ(s.eventFlag, 1);
  EXPECT_EQ(s.takeType, 3);
  Next();
  EXPECT_EQ(s.attackType, 6);
  EXPECT_EQ(s.count, 15);
  EXPECT_EQ(f->guardSpheres.size(), 1u);
  std::vector<int> takes;
  while (s.attackType) {
    Next();
    // Only pose changes are logged, so each entry is a distinct consecutive pose.
    if (takes.empty() || takes.back() != s.takeType) takes.push_back(s.takeType);
  }
  EXPECT_EQ(takes, (std::vector<int>{3, 20, 5, 0}));

  // With a target the aimed release is written on count 8.
  s.takeType = 2;
  Start(110);
  // A target found after Start keeps move 110; at count 8 the pose is 30.
  s.footX = 50;
  while (s.count > 8) Next();
  EXPECT_EQ(s.attackType, 110);
  EXPECT_EQ(s.takeType, 30);
}

// Move 114 still runs after 30 frames with one box of each kind. Both buttons on the ground set
// actionStart 1 and movestate 3. One frame in the air then ends it with count 0, slot 15 and no
// boxes.
TEST_F(CarryingAndHeld, TheHeldStanceJumpsOnTheGroundAndEndsInTheAir) {
  Start(114);
  for (int i = 0; i < 30; ++i) Next();
  EXPECT_EQ(s.attackType, 114) << "the count reloads";
  EXPECT_EQ(f->guardSpheres.size(), 1u);
  EXPECT_EQ(f->hitSpheres.size(), 1u);
  BothButtons();
  Next();
  EXPECT_EQ(s.attackType, 114);
  EXPECT_EQ(s.actionStart, 1);
  EXPECT_EQ(s.movestate, 3);
  // Thirty units above the ground counts as airborne.
  s.z = s.topographyZ + 30;
  TakeSlots();
  Next();
  EXPECT_EQ(s.attackType, 0);
  EXPECT_EQ(s.count, 0);
  EXPECT_EQ(TakeSlots(), std::vector<int>{15});
  EXPECT_TRUE(f->hitSpheres.empty());
  EXPECT_TRUE(f->guardSpheres.empty());
}

// The variant is entered through Branch at count 24. Its pose alternates 94, 94, 95, 95 and keeps
// one box of each kind. Both buttons in the air end it with pose 55.
TEST_F(CarryingAndHeld, TheVariantStanceAlternatesItsPoses) {
  s.attackType = -114;
  s.count = 24;
  Branch();
  std::vector<int> takes = {s.takeType};
  for (int i = 0; i < 7; ++i) {
    Next();
    takes.push_back(s.takeType);
    EXPECT_EQ(f->guardSpheres.size(), 1u);
    EXPECT_EQ(f->hitSpheres.size(), 1u);
  }
  EXPECT_EQ(takes, (std::vector<int>{94, 94, 95, 95, 94, 94, 95, 95}));
  s.z = s.topographyZ + 30;
  BothButtons();
  Next();
  EXPECT_EQ(s.attackType, 0);
  EXPECT_EQ(s.takeType, 55);
}

// The jump stance: both buttons on the ground jump with a fresh box; in the air they end it.
TEST_F(CarryingAndHeld, TheJumpStanceEndsInTheAir) {
  // A nonzero pose before Start shows that Start resets it to 0.
  s.takeType = 4;
  Start(117);
  EXPECT_EQ(s.takeType, 0);
  BothButtons();
  Next();
  EXPECT_EQ(s.attackType, 117);
  EXPECT_EQ(s.actionStart, 1);
  EXPECT_EQ(f->hitSpheres.size(), 1u);
  s.z = s.topographyZ + 30;
  Next();
  EXPECT_EQ(s.attackType, 0);
  EXPECT_TRUE(f->hitSpheres.empty());
}

// After frame 20 the count stays between 1 and 4. preserveCount is 31 at frame 15 and 0 after 60
// frames, and attackFlag is cleared.
TEST_F(CarryingAndHeld, ThePullingStanceCyclesAndDrains) {
  Start(124);
  EXPECT_EQ(s.attackFlag, 1);
  EXPECT_EQ(s.frameFlagB, 1);
  int lowest = 99, highest = -1;
  for (int i = 0; i < 60; ++i) {
    Next();
    if (i > 20) {
      lowest = std::min(lowest, int(s.count));
      highest = std::max(highest, int(s.count));
    }
    if (i == 15) { EXPECT_EQ(s.preserveCount, 31) << "drained from count 4 on"; }
  }
  EXPECT_EQ(s.attackType, 124);
  EXPECT_EQ(lowest, 1) << "a count run out is reloaded in the same frame";
  EXPECT_EQ(highest, 4);
  EXPECT_EQ(s.preserveCount, 0);
  EXPECT_EQ(s.attackFlag, 0);
  // Punch at count 4 or less lands the blow; the stance ends 16 frames later.
  s.attackLanded = 1;
  s.count = 16;
  int frames = 0;
  while (s.attackType && frames < 40) {
    Next();
    ++frames;
  }
  EXPECT_EQ(frames, 16);
}

// Move 122 never becomes the attack. It sets soundFlagB, leaves the count alone and flips
// growthPending, so two starts restore both 0 and 1.
TEST_F(CarryingAndHeld, TwoTransfersLeaveTheRequestAsItWas) {
  for (uint8_t before : {0, 1}) {
    s.growthPending = before;
    s.count = 5;
    Start(122);
    EXPECT_EQ(s.attackType, 0);
    EXPECT_EQ(s.soundFlagB, 1);
    EXPECT_EQ(s.count, 5);
    EXPECT_NE(s.growthPending, before);
    Start(122);
    EXPECT_EQ(s.growthPending, before);
  }
}

// The screen-wide blow out of a daze: started by the move request, first run in the next frame.
TEST_F(CarryingAndHeld, TheScreenBlowOutOfADazeFirstRunsOnCount61) {
  // The fighter is dazed with hitType 3 at count 80. Pad y -1, 0, -1 over three steps is the
  // double tap up.
  Human* p = NewPlayer({.learned = {23}});
  Status& ps = *p->status;
  ps.hitType = 3;
  ps.count = 80;
  testworld::Pad& pad = world.pad(*p);
  for (int16_t y : {-1, 0, -1}) {
    pad.y = y;
    world.Step();
  }
  pad.y = 0;
  ASSERT_EQ(ps.attackType, 123) << "the double tap up shakes off the daze";
  EXPECT_EQ(ps.hitType, 0);
  EXPECT_EQ(ps.count, 62);
  EXPECT_TRUE(p->guardSpheres.empty());
  // The next frame writes pose 2 over 7 while the count falls to 61.
  ps.takeType = 7;
  world.Step();
  EXPECT_EQ(ps.count, 61);
  EXPECT_EQ(ps.takeType, 2);
  while (ps.attackType == 123 && ps.count > 3) world.Step();
  EXPECT_EQ(ps.shoutFlag, 1);
  world.Step();
  EXPECT_EQ(p->hitSpheres.size(), 1u);
}

}  // namespace
