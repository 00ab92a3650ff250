// The special moves that end, bounce or strike when they touch the ground, frame by frame.
#include <gtest/gtest.h>

#include <vector>

#include "chara/attack_status.h"
#include "chara/hit_sphere.h"
#include "special_move_fixture.h"

namespace {

using actiontest::SpecialMove135To199Test;

class LandingMoves : public SpecialMove135To199Test {
 protected:
  // Later frames in the air until the branch has seen `count`.
  void FlyUntil(int count) {
    while (Running() && s.count != count) Next();
  }
};

// 145: touching down once its count has run out makes its box with count 5 and ends at count 1 with pose
// 55; touching down earlier ends at count 1 with no box.
TEST_F(LandingMoves, TheSlamMakesItsBoxOnlyAfterItsCount) {
  for (bool late : {true, false}) {
    SCOPED_TRACE(late);
    Air();
    Start(145);
    EXPECT_EQ(s.takeType, 52);
    if (late) {
      FlyUntil(0);
      Next();
      EXPECT_EQ(s.takeType, 53);
    } else {
      FlyUntil(4);
    }
    Ground();
    Next();
    EXPECT_EQ(s.takeType, 54);
    EXPECT_EQ(f->hitSpheres.size(), late ? 1u : 0u);
    if (late) { EXPECT_EQ(s.count, 5); }
    int frames = 1;
    bool sawBox = !f->hitSpheres.empty();
    while (Running()) {
      Next();
      ++frames;
      if (Running()) sawBox = sawBox || !f->hitSpheres.empty();
    }
    EXPECT_EQ(frames, late ? 5 : 3);
    EXPECT_EQ(s.count, 1);
    EXPECT_EQ(s.takeType, 55);
    EXPECT_EQ(sawBox, late);
    EXPECT_TRUE(f->hitSpheres.empty());
  }
}

// 147 and 148: the blow once the count has run out in the air; landing with the guard box relaunches with
// slot 49 and no boxes, and the next landing ends with the move's own window.
TEST_F(LandingMoves, TheDivesRelaunchOnceOnLanding) {
  for (int attack : {147, 148}) {
    SCOPED_TRACE(attack);
    Air();
    Start(attack);
    EXPECT_EQ(f->guardSpheres.size(), 1u);
    FlyUntil(0);
    EXPECT_EQ(f->hitSpheres.size(), 1u);
    TakeSlots();
    Ground();
    Next();
    EXPECT_TRUE(Running());
    EXPECT_EQ(s.actionStart, 1);
    EXPECT_EQ(TakeSlots(), std::vector<int>{49});
    EXPECT_TRUE(f->hitSpheres.empty());
    EXPECT_TRUE(f->guardSpheres.empty());
    s.movestate = 3;
    Next();
    EXPECT_FALSE(Running());
    EXPECT_EQ(s.movestate, 0);
    EXPECT_EQ(s.preserveFlag, attack == 147 ? 1 : 0);
    EXPECT_EQ(s.specialReady, attack == 148 ? 1 : 0);
    s.preserveFlag = s.specialReady = 0;
  }
}

// 153 turns about at 8 and 0 of each reloaded count; its landing makes the box and the count 4; it shows
// the hold code 98 at 3 and ends at 1.
TEST_F(LandingMoves, TheDropLandsWithItsBox) {
  Air();
  s.facing = 1;
  Start(153);
  EXPECT_EQ(s.takeType, 96);
  std::vector<int> flips;
  for (int frame = 1; frame <= 20; ++frame) {
    const int facing = s.facing;
    Next();
    if (s.facing != facing) flips.push_back(frame);
    if (frame == 5) { EXPECT_EQ(s.takeType, 97); }
  }
  EXPECT_EQ(flips, (std::vector<int>{8, 16}));
  EXPECT_EQ(s.count, 12);
  Ground();
  Next();
  EXPECT_EQ(s.count, 4);
  ASSERT_EQ(f->hitSpheres.size(), 1u);
  Next();
  EXPECT_EQ(s.takeType, 98);
  EXPECT_EQ(s.actionStart, 1);
  Next();
  EXPECT_TRUE(Running());
  Next();
  EXPECT_FALSE(Running());
  EXPECT_EQ(s.count, 1);
  EXPECT_TRUE(f->hitSpheres.empty());
}

// 157 ends on the ground only on a frame with no entry of its own.
TEST_F(LandingMoves, TheDiveEndsOnTheNextFrameWithoutAnEntry) {
  for (int landAt : {36, 27, 1, 20}) {
    SCOPED_TRACE(landAt);
    Ground();
    s.attackType = 157;
    s.count = landAt;
    Branch();
    EXPECT_EQ(Running(), landAt != 20);
    Next();
    EXPECT_FALSE(Running());
    EXPECT_TRUE(f->hitSpheres.empty());
    EXPECT_TRUE(f->guardSpheres.empty());
  }
}

// 170 on the ground ends in its first frame; in the air it makes its two boxes at 48, the second marked as
// the second of the pair, and cycles its preserve count until it touches down.
TEST_F(LandingMoves, TheTwinBoxesLastUntilTheGround) {
  Start(170);
  EXPECT_FALSE(Running());
  EXPECT_TRUE(f->guardSpheres.empty());

  Air();
  Start(170);
  EXPECT_EQ(f->guardSpheres.size(), 1u);
  FlyUntil(49);
  TakeSlots();
  Next();
  ASSERT_EQ(f->hitSpheres.size(), 2u);
  EXPECT_EQ(f->hitSpheres[0]->attack->boxIndex, 0);
  EXPECT_EQ(f->hitSpheres[1]->attack->boxIndex, 1);
  EXPECT_EQ(TakeSlots(), std::vector<int>{29});
  EXPECT_EQ(s.preserveCount, 16);
  std::vector<int> cycle;
  for (int i = 0; i < 17; ++i) {
    Next();
    cycle.push_back(s.preserveCount);
  }
  EXPECT_EQ(cycle, (std::vector<int>{15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 16, 15}));
  FlyUntil(0);
  Next();
  EXPECT_TRUE(Running());
  EXPECT_EQ(f->hitSpheres.size(), 2u);
  Ground();
  Next();
  EXPECT_FALSE(Running());
  EXPECT_TRUE(f->hitSpheres.empty());
}

// 173 at 56 plays its sound, makes its first box and brakes in one frame; its sound comes on every fourth
// frame and its box is renewed every twelve.
TEST_F(LandingMoves, TheSpinKickRenewsItsSoundAndBox) {
  Air();
  Start(173);
  TakeSlots();
  FlyUntil(56);
  EXPECT_EQ(TakeSlots(), std::vector<int>{51});
  ASSERT_EQ(f->hitSpheres.size(), 1u);
  EXPECT_EQ(s.runTimer, 4);
  // A renewed box starts with no targets hit: mark each box as having hit the fighter itself.
  std::vector<int> soundAt, renewedAt;
  f->hitSpheres[0]->hitList.push_back(f->status);
  while (s.count > 1) {
    Next();
    if (!TakeSlots().empty()) soundAt.push_back(s.count);
    if (!f->hitSpheres.empty() && f->hitSpheres[0]->hitList.empty()) {
      renewedAt.push_back(s.count);
      f->hitSpheres[0]->hitList.push_back(f->status);
    }
  }
  EXPECT_EQ(soundAt, (std::vector<int>{52, 48, 44, 40, 36, 32, 28, 24, 20, 16, 12, 8, 4}));
  EXPECT_EQ(renewedAt, (std::vector<int>{44, 32, 20, 8}));
  EXPECT_EQ(s.preserveFlag, 1);
  Next();
  EXPECT_FALSE(Running());
  EXPECT_TRUE(f->hitSpheres.empty());
}

// 175 bounces: its first two landings take one each and relaunch with a fresh box; the third ends with
// movestate 0. Started on the ground its first frame is the first landing.
TEST_F(LandingMoves, TheBouncesEndOnTheThirdLanding) {
  s.movestate = 3;
  Start(175);
  EXPECT_EQ(s.bounceCount, 2);
  EXPECT_EQ(s.actionStart, 1);
  ASSERT_EQ(f->hitSpheres.size(), 1u);
  EXPECT_EQ(f->guardSpheres.size(), 1u);
  f->hitSpheres[0]->hitList.push_back(f->status);  // a fresh box has hit nobody yet
  Air();
  Next();
  Next();
  Ground();
  Next();
  EXPECT_EQ(s.bounceCount, 1);
  ASSERT_EQ(f->hitSpheres.size(), 1u);
  EXPECT_TRUE(f->hitSpheres[0]->hitList.empty());
  Air();
  Next();
  Ground();
  Next();
  EXPECT_FALSE(Running());
  EXPECT_EQ(s.movestate, 0);
  EXPECT_EQ(s.preserveFlag, 1);
  EXPECT_TRUE(f->hitSpheres.empty());
  EXPECT_TRUE(f->guardSpheres.empty());
}

// 193 started on the ground makes its box at once and ends 7 frames later; 194 lands, runs from 32 to 9
// and ends there with slot 4.
TEST_F(LandingMoves, TheGroundHoldsWaitForTheGround) {
  Start(193);
  EXPECT_EQ(s.count, 8);
  EXPECT_EQ(f->hitSpheres.size(), 1u);
  EXPECT_EQ(s.takeType, 91);
  Next();
  EXPECT_EQ(s.takeType, 92);
  EXPECT_EQ(s.actionStart, 1);
  for (int i = 0; i < 5; ++i) Next();
  EXPECT_TRUE(Running());
  Next();
  EXPECT_FALSE(Running());
  EXPECT_EQ(s.takeType, 0);
  EXPECT_TRUE(f->hitSpheres.empty());

  Air();
  Start(194);
  FlyUntil(0);
  Next();
  EXPECT_EQ(s.takeType, 136);
  EXPECT_TRUE(f->hitSpheres.empty());
  Ground();
  Next();
  EXPECT_EQ(s.count, 32);
  EXPECT_EQ(s.takeType, 137);
  EXPECT_EQ(f->hitSpheres.size(), 1u);
  TakeSlots();
  FlyUntil(10);
  EXPECT_EQ(s.takeType, 138);
  EXPECT_TRUE(TakeSlots().empty());
  Next();
  EXPECT_FALSE(Running());
  EXPECT_EQ(s.count, 9);
  EXPECT_EQ(TakeSlots(), std::vector<int>{4});
  EXPECT_TRUE(f->hitSpheres.empty());
}

// Air moves that end on landing (L1 waits for the take-off frame to pass; L2 does not; L3 looks at the
// coming move), with or without their window.
TEST_F(LandingMoves, LandingEndsAndTheirWindows) {
  struct Case {
    int attack;
    int framesInAir;
    bool launchKept;  // the take-off flag still set when it lands
    bool ends;
    uint8_t Status::*window;
  };
  uint8_t Status::*none = nullptr;
  for (const Case& c : {Case{138, 3, false, true, none}, Case{146, 3, false, true, &Status::preserveFlag},
                        Case{150, 3, false, true, none}, Case{149, 3, false, true, &Status::specialReady},
                        Case{149, 3, true, true, &Status::specialReady}, Case{150, 3, true, false, none},
                        Case{174, 20, false, true, &Status::preserveFlag}, Case{187, 2, false, true, &Status::dashFlag},
                        Case{188, 2, false, true, &Status::dashFlag}, Case{159, 18, false, true, none}}) {
    SCOPED_TRACE(c.attack);
    Air();
    s.movestate = 3;
    Start(c.attack);
    for (int i = 0; i < c.framesInAir; ++i) Next();
    EXPECT_TRUE(Running());
    Ground();
    f->Tick();
    if (c.launchKept) s.actionStart = 1;
    Branch();
    EXPECT_EQ(Running(), !c.ends);
    if (c.window) { EXPECT_EQ(s.*c.window, c.ends ? 1 : 0); }
    if (c.ends) {
      EXPECT_TRUE(f->hitSpheres.empty());
      EXPECT_TRUE(f->guardSpheres.empty());
    }
    if (c.attack == 159) {
      EXPECT_EQ(s.count, 0);
      EXPECT_EQ(s.takeType, 0);
    }
    s.attackType = 0;
    s.preserveFlag = s.dashFlag = s.specialReady = 0;
  }
}

// 152 and 198 end when the coming move touches down (L3) or when the count runs out; only 152's count
// end opens its window.
TEST_F(LandingMoves, TouchingDownByTheComingMove) {
  for (int attack : {152, 198}) {
    for (bool lands : {true, false}) {
      SCOPED_TRACE(attack * 10 + lands);
      Air(8);
      s.movestate = 3;
      s.moveZ = 0;
      Start(attack);
      for (int i = 0; i < 10; ++i) Next();
      if (lands) {
        s.moveZ = -8;
        Next();
        EXPECT_FALSE(Running());
      } else {
        while (Running()) Next();
        EXPECT_EQ(s.count, 0);
      }
      EXPECT_EQ(s.preserveFlag, attack == 152 && !lands ? 1 : 0);
      EXPECT_TRUE(f->hitSpheres.empty());
      EXPECT_TRUE(f->guardSpheres.empty());
      s.preserveFlag = 0;
    }
  }
}

}  // namespace
