// The special strikes, throws, evade stances and follow-ups of attack types 135 to 199, frame by frame.
#include <gtest/gtest.h>

#include <vector>

#include <algorithm>
#include <cstdlib>

#include "chara/actions/action_boxes.h"
#include "chara/hit_sphere.h"
#include "special_move_fixture.h"

namespace {

using actiontest::SpecialMove135To199Test;

class SpecialStrikes : public SpecialMove135To199Test {};

// The timeline of the strikes that run their count out: the frame of the first attack box, the brake, the
// cancel at 3, the window at 1, the end after the full count with the boxes gone and the closing pose.
TEST_F(SpecialStrikes, StrikeTimelines) {
  struct Case {
    int attack, length, hitAt, brakeAt, brake;
    uint8_t Status::*window;
    int endTake;  // -1: left as it was
  };
  auto w1 = &Status::preserveFlag, w2 = &Status::dashFlag, w3 = &Status::specialReady;
  for (const Case& c : {Case{154, 21, 17, 17, 4, w1, -1}, Case{-154, 21, 17, 17, 4, w2, 2}, Case{160, 57, 51, 51, 4, w1, -1},
                        Case{-160, 57, 51, 51, 4, w1, 2}, Case{172, 40, 36, 24, 4, w2, 2}, Case{177, 18, 12, 4, 4, w1, -1},
                        Case{178, 18, 12, 4, 4, w1, -1}, Case{181, 12, 6, 6, 2, w1, -1}, Case{182, 18, 12, 4, 4, w1, -1},
                        Case{195, 30, 24, 24, 2, w3, -1}, Case{158, 60, 56, 12, 4, w2, 2}, Case{141, 24, 16, 14, 20, w2, 2},
                        Case{142, 40, 16, 16, 4, nullptr, 2}, Case{165, 16, 12, 12, 4, w2, 2}, Case{169, 72, 68, 42, 1, w2, 0},
                        Case{180, 60, 56, 56, 4, w2, 112}}) {
    SCOPED_TRACE(c.attack);
    Ground();
    s.movestate = 0;
    s.takeType = 7;
    Start(c.attack);
    int firstHit = -1, brakeAt = -1, cancelAt = -1, windowAt = -1, frames = 0;
    while (Running() && frames < 100) {
      if (firstHit < 0 && !f->hitSpheres.empty()) firstHit = s.count;
      if (brakeAt < 0 && s.runTimer == c.brake) brakeAt = s.count;
      if (cancelAt < 0 && s.attackChain) cancelAt = s.count;
      if (c.window && windowAt < 0 && s.*c.window) windowAt = s.count;
      Next();
      ++frames;
    }
    EXPECT_EQ(frames, c.length);
    EXPECT_EQ(firstHit, c.hitAt);
    EXPECT_EQ(brakeAt, c.brakeAt);
    EXPECT_EQ(cancelAt, 3);
    if (c.window) { EXPECT_EQ(windowAt, 1); }
    EXPECT_EQ(s.takeType, c.endTake < 0 ? 7 : c.endTake);
    EXPECT_TRUE(f->hitSpheres.empty());
    EXPECT_TRUE(f->guardSpheres.empty());
    s.preserveFlag = s.dashFlag = s.specialReady = 0;
  }
}

// Through the action step: a request flag of the computer's controls starts the strike by the selection,
// its first frame runs in the frame it starts (the guard box is there), and it ends after its count.
TEST_F(SpecialStrikes, RequestedStrikesRunThroughTheActionStep) {
  struct Case {
    int flag, attack, length;
  };
  for (const Case& c : {Case{54, 154, 21}, Case{77, 177, 18}, Case{78, 178, 18}, Case{82, 182, 18},
                        Case{68, 168, 12}, Case{79, 179, 12}, Case{52, 152, 40}}) {
    SCOPED_TRACE(c.attack);
    testworld::TestWorld w;
    Human* h = w.AddFighter({});
    Status& hs = *h->status;
    int frames = 0;
    while (hs.attackType != c.attack && frames < 5) {
      h->input->moveFlagsB[size_t(c.flag)] = 1;
      w.Step();
      ++frames;
    }
    ASSERT_EQ(hs.attackType, c.attack);
    h->input->moveFlagsB[size_t(c.flag)] = 0;
    EXPECT_EQ(hs.count, c.length);
    EXPECT_EQ(h->guardSpheres.size(), 1u);
    frames = 0;
    while (hs.attackType == c.attack && frames < 60) {
      w.Step();
      ++frames;
    }
    EXPECT_EQ(frames, c.length);
  }
}

// 180's pose follows the count by twelves: 112 on 60, 48, ..., 0 and 113, 114, 111 three, six and nine
// frames after each.
TEST_F(SpecialStrikes, ThePoseCycleByTwelves) {
  s.takeType = 0;
  Start(180);
  int expected = 0;
  for (int count = 60; count >= 0; --count) {
    ASSERT_EQ(s.count, count);
    const int r = count % 12;
    if (r == 0) expected = 112;
    if (r == 9) expected = 113;
    if (r == 6) expected = 114;
    if (r == 3) expected = 111;
    EXPECT_EQ(s.takeType, expected) << count;
    if (count > 0) Next();
  }
  EXPECT_FALSE(Running());
}

// The throws of what is held: pose 3, the guard box, the weapon pose 20 at 12 only with a weapon in hand,
// the step code at 8 with the brake, and an end that leaves no guard box.
TEST_F(SpecialStrikes, ThrowRows) {
  struct Case {
    int attack, code;
    bool weaponPose;
  };
  for (const Case& c : {Case{137, 29, true}, Case{166, 134, true}, Case{183, 87, true}, Case{189, 109, true},
                        Case{190, 110, true}, Case{191, 90, true}, Case{192, 132, true}, Case{196, 140, true},
                        Case{197, 139, true}, Case{199, 141, true}, Case{161, 135, false}, Case{162, 82, false},
                        Case{163, 88, false}, Case{164, 89, false}}) {
    for (int16_t held : {3, 10, 13}) {
      SCOPED_TRACE(c.attack * 100 + held);
      s.heldKind = held;
      Start(c.attack);
      const int opening = c.weaponPose ? 3 : 80;
      EXPECT_EQ(s.takeType, opening);
      while (s.count > 12) Next();
      const int at12 = c.weaponPose ? (held > 10 ? 20 : 3) : 81;
      EXPECT_EQ(s.takeType, at12);
      EXPECT_EQ(f->guardSpheres.size(), 1u);
      while (s.count > 8) Next();
      EXPECT_EQ(s.takeType, c.code);
      EXPECT_EQ(s.runTimer, 4);
      while (Running()) Next();
      EXPECT_EQ(s.takeType, c.code);
      EXPECT_TRUE(f->guardSpheres.empty());
      EXPECT_TRUE(f->hitSpheres.empty());
    }
  }
}

// The aims of the first frame: a target search for 189, 192 and 197, the target in front for 164 and 191;
// each clears the aim point. 135 searches at 9.
TEST_F(SpecialStrikes, ThrowsAskForTheirAim) {
  struct Case {
    int attack;
    int seek, front;
  };
  for (const Case& c : {Case{189, 1, 0}, Case{192, 1, 0}, Case{197, 1, 0}, Case{164, 0, 1}, Case{191, 0, 1},
                        Case{190, 0, 0}}) {
    SCOPED_TRACE(c.attack);
    f->Tick();
    s.footX = s.footY = s.footZ = 7;
    Start(c.attack);
    EXPECT_EQ(s.frameFlagA, c.seek);
    EXPECT_EQ(s.eventFlag, c.front);
    EXPECT_EQ(s.footX + s.footY + s.footZ, c.seek || c.front ? 0 : 21);
    while (Running()) Next();
  }
  s.facing = 1;
  Start(135);
  std::vector<int> poses;
  while (Running()) {
    if (s.count == 9) { EXPECT_EQ(s.frameFlagA, 1); }
    if (s.count == 14) { EXPECT_EQ(f->guardSpheres.size(), 1u); }
    poses.push_back(s.takeType);
    Next();
  }
  EXPECT_EQ(s.takeType, 0);
  EXPECT_EQ(s.facing, 1);  // turned about at 26 and back at 22
  EXPECT_EQ(poses[4], 65);
  EXPECT_EQ(poses[22], 71);
}

// The evade stances restarted by the hit reaction run their rows from the new count; the variants as
// their positive types. Each frame drops the boxes; 144 shows its pose 63 and ends with pose 2.
TEST_F(SpecialStrikes, TheEvadeStancesFromTheirRestart) {
  struct Case {
    int attack, count;
    std::vector<int> brakes;
  };
  for (const Case& c : {Case{144, 10, {6}}, Case{-144, 10, {6}}, Case{151, 28, {25, 10}}, Case{-151, 28, {25, 10}}}) {
    SCOPED_TRACE(c.attack);
    s.attackType = int16_t(c.attack);
    s.count = c.count;
    s.attackChain = 0;
    f->hitSpheres.push_back(new HitSphere(f->status));
    Branch();
    EXPECT_TRUE(f->hitSpheres.empty());
    std::vector<int> brakes;
    int cancelAt = -1, frames = 0;
    while (Running()) {
      if (s.runTimer) brakes.push_back(s.count);
      if (cancelAt < 0 && s.attackChain) cancelAt = s.count;
      if (std::abs(c.attack) == 144) { EXPECT_EQ(s.takeType, 63); }
      Next();
      ++frames;
    }
    EXPECT_EQ(brakes, c.brakes);
    EXPECT_EQ(cancelAt, 3);
    EXPECT_EQ(frames, c.count);
    if (std::abs(c.attack) == 144) { EXPECT_EQ(s.takeType, 2); }
  }
}

// A blow from the front on a fighter in 144 restarts the stance with count 10 instead of hitting it; the
// restarted stance runs down from there and opens its cancel at 3 (its brake is in the table test above:
// the walking step clears it within the same action step).
TEST_F(SpecialStrikes, ABlowFromTheFrontRestartsTheStance) {
  Human* a = NewFighter();
  a->status->x = 100;
  a->status->facing = 1;
  testworld::FighterArgs other;
  other.x = 120;
  other.side = -1;
  other.facing = 0;
  Human* b = NewFighter(other);
  Status& bs = *b->status;
  a->SetAttackType(1);
  std::vector<int> counts;
  int cancelAt = -1;
  world.actions = [&](Chara& c) {
    if (&c != b || bs.attackType != 144) return;
    counts.push_back(bs.count);
    if (cancelAt < 0 && bs.attackChain) cancelAt = bs.count;
  };
  for (int i = 0; i < 20; ++i) {
    if (a->status->count == 9) b->SetAttackType(144);
    world.Step();
  }
  EXPECT_EQ(bs.hitType, 0);
  EXPECT_EQ(bs.attackType, 0);
  const auto restart = std::find(counts.begin(), counts.end(), 10);
  ASSERT_NE(restart, counts.end());
  EXPECT_EQ(std::vector<int>(restart, counts.end()), (std::vector<int>{10, 9, 8, 7, 6, 5, 4, 3, 2, 1}));
  EXPECT_EQ(cancelAt, 3);
}

// 168, 179 and 185 that never hit end after their count; one whose box hits at once drops the box in the
// next frame, restarts its count and runs that many frames more. 179 ends facing as it started.
TEST_F(SpecialStrikes, FollowUpsAfterAHit) {
  struct Case {
    int attack, length, followUp;
    uint8_t Status::*window;
  };
  for (const Case& c : {Case{168, 12, 24, &Status::preserveFlag}, Case{179, 12, 28, &Status::specialReady},
                        Case{185, 14, 24, &Status::preserveFlag}}) {
    for (bool hits : {false, true}) {
      SCOPED_TRACE(c.attack * 10 + hits);
      s.cleanHit = 0;
      s.facing = 1;
      Start(c.attack);
      int frames = 0;
      while (Running() && f->hitSpheres.empty()) {
        Next();
        ++frames;
      }
      if (hits) {
        f->Tick();
        s.cleanHit = 1;  // as the hit test sets it
        Branch();
        EXPECT_EQ(s.count, c.followUp);
        EXPECT_TRUE(f->hitSpheres.empty());
        EXPECT_EQ(s.attackChain, 0);
        frames = 0;
      }
      std::vector<int> flips;
      while (Running()) {
        const int facing = s.facing;
        Next();
        ++frames;
        if (s.facing != facing) flips.push_back(s.count);
      }
      EXPECT_EQ(frames, hits ? c.followUp : c.length);
      EXPECT_EQ(s.facing, 1);
      EXPECT_EQ(s.*c.window, 1);
      EXPECT_TRUE(f->guardSpheres.empty());
      if (c.attack == 168 && hits) { EXPECT_EQ(flips, (std::vector<int>{18, 0})); }
      s.preserveFlag = s.specialReady = 0;
    }
  }
}

// 171 that never hits flies until it touches down, then clears the aim point and opens its window; started
// on the ground it ends at once. While flying it keeps the lock on the target.
TEST_F(SpecialStrikes, TheHomingStrikeWithoutAHit) {
  Start(171);
  EXPECT_FALSE(Running());
  Air();
  Start(171);
  EXPECT_EQ(s.comboHit, 1);
  for (int i = 0; i < 12; ++i) Next();
  EXPECT_TRUE(Running());
  EXPECT_EQ(f->hitSpheres.size(), 1u);
  s.footX = 50;
  Ground();
  Next();
  EXPECT_FALSE(Running());
  EXPECT_EQ(s.footX, 0);
  EXPECT_EQ(s.preserveFlag, 1);
  EXPECT_TRUE(f->hitSpheres.empty());
  EXPECT_TRUE(f->guardSpheres.empty());
}

// After the hit has restarted it at 76: turns and fresh boxes on their counts, the take-off at 16, the end
// at 0 with the aim point cleared; -171 with its poses and window.
TEST_F(SpecialStrikes, TheHomingStrikeAfterItsHit) {
  for (int attack : {171, -171}) {
    SCOPED_TRACE(attack);
    Air();
    s.facing = 1;
    Start(attack);
    while (s.count > 0) Next();
    ASSERT_EQ(f->hitSpheres.size(), 1u);
    f->Tick();
    s.cleanHit = 1;  // as the hit test sets them
    s.count = 76;
    Branch();
    EXPECT_TRUE(f->hitSpheres.empty());
    std::vector<int> flips, boxes, launch;
    while (Running()) {
      const int facing = s.facing;
      if (!f->hitSpheres.empty()) f->hitSpheres[0]->hitList.push_back(f->status);
      Next();
      if (s.facing != facing) flips.push_back(s.count);
      if (!f->hitSpheres.empty() && f->hitSpheres[0]->hitList.empty()) boxes.push_back(s.count);
      if (s.actionStart) launch.push_back(s.count);
      if (attack < 0 && s.count == 46) { EXPECT_EQ(s.takeType, 162); }
    }
    EXPECT_EQ(flips, (std::vector<int>{66, 56, 46, 26}));
    EXPECT_EQ(boxes, (std::vector<int>{66, 56, 26}));
    EXPECT_EQ(launch, std::vector<int>{16});
    EXPECT_EQ(s.count, 0);
    EXPECT_TRUE(f->hitSpheres.empty());
    EXPECT_TRUE(f->guardSpheres.empty());
    EXPECT_EQ(s.preserveFlag, attack > 0 ? 1 : 0);
    EXPECT_EQ(s.dashFlag, attack < 0 ? 1 : 0);
    if (attack < 0) { EXPECT_EQ(s.takeType, 2); }
    s.preserveFlag = s.dashFlag = 0;
    s.cleanHit = 0;
  }
}

// In the world: the first hit of 171's box restarts it at 76 in the hit frame and the branch drops the box
// in that frame; the renewed box hits again without restarting it. (The frames here leave out the motion,
// so that both stay in reach.)
TEST_F(SpecialStrikes, TheHomingStrikeRestartsOnItsFirstHitOnly) {
  Human* a = NewFighter();
  Status& as = *a->status;
  as.x = 100;
  as.z = 2;
  as.movestate = 3;
  testworld::FighterArgs other;
  other.x = 115;
  other.side = -1;
  other.facing = 0;
  other.stamina = other.staminaMax = 999;
  Human* b = NewFighter(other);
  a->SetAttackType(171);
  std::vector<int> counts;
  int firstHit = -1;
  bool hitAgain = false;
  for (int frame = 0; frame < 40 && as.attackType == 171; ++frame) {
    world.TickAll();
    world.TestAttackBoxes();
    if (firstHit >= 0)
      for (HitSphere* box : a->hitSpheres) hitAgain = hitAgain || !box->hitList.empty();
    world.ActAll();
    counts.push_back(as.count);
    if (firstHit < 0 && as.cleanHit) {
      firstHit = frame;
      EXPECT_TRUE(a->hitSpheres.empty());
    }
    b->status->hitType = 0;  // back on its feet for the next blow
  }
  ASSERT_GE(firstHit, 1);
  EXPECT_EQ(counts[size_t(firstHit)], 76);
  EXPECT_EQ(counts[size_t(firstHit) - 1], 0);
  EXPECT_EQ(counts.back(), 76 - (int(counts.size()) - 1 - firstHit));
  EXPECT_TRUE(hitAgain);
}

// 167 ends in its first grounded frame and leaves its boxes; 169 ends in the landing crouch; 176 asks to be
// put behind its target and jumps at its end, turned by the stick.
TEST_F(SpecialStrikes, MovesWithTheirOwnEnds) {
  Start(167);
  EXPECT_FALSE(Running());
  EXPECT_EQ(s.takeType, 2);
  EXPECT_EQ(f->guardSpheres.size(), 1u);
  fighteractions::DestroyActionBoxes(*f);
  Air();
  Start(167);
  while (s.count > 8) Next();
  EXPECT_EQ(s.takeType, 4);
  ASSERT_EQ(f->hitSpheres.size(), 1u);
  Ground();
  Next();
  EXPECT_FALSE(Running());
  EXPECT_EQ(f->hitSpheres.size(), 1u);
  fighteractions::DestroyActionBoxes(*f);

  Start(169);
  while (Running()) Next();
  EXPECT_EQ(s.movestate, 5);
  EXPECT_EQ(s.takeType, 0);
  s.movestate = 0;

  struct Case {
    int movestate, facing, stick, endMovestate, endFacing;
  };
  for (const Case& c : {Case{0, 0, 1, 3, 1}, Case{2, 1, -1, 4, 0}, Case{0, 1, 1, 3, 1}}) {
    s.movestate = int16_t(c.movestate);
    s.facing = int16_t(c.facing);
    Start(176);
    while (s.count > 2) Next();
    EXPECT_EQ(s.soundFlagA, 1);
    in.moveXHeld = int16_t(c.stick);
    Next();
    EXPECT_TRUE(Running());
    Next();
    EXPECT_FALSE(Running());
    EXPECT_EQ(s.actionStart, 1);
    EXPECT_EQ(s.movestate, c.endMovestate);
    EXPECT_EQ(s.facing, c.endFacing);
    in.moveXHeld = 0;
  }
}

// In the world: 167 made in the air ends on touching down, and its travelling box outlives it while it has
// life left, through the idle frames that clear other boxes.
TEST_F(SpecialStrikes, TheTravellingBoxOutlivesItsMove) {
  Human* a = NewFighter();
  Status& as = *a->status;
  as.z = 200;
  as.movestate = 3;
  a->SetAttackType(167);
  int frames = 0;
  while (as.attackType == 167 && frames < 200) {
    world.Step();
    ++frames;
  }
  ASSERT_EQ(as.attackType, 0);
  ASSERT_EQ(a->hitSpheres.size(), 1u);
  EXPECT_EQ(as.takeType, 2);
  const double front = a->hitSpheres[0]->frontX;
  world.Step(10);
  ASSERT_EQ(a->hitSpheres.size(), 1u);
  EXPECT_NE(a->hitSpheres[0]->frontX, front);
}

// 155 steps its poses only while the fighter has a take code; its boxes come either way. 186 drops its
// boxes at 18 and ends only by its count.
TEST_F(SpecialStrikes, CarriedPosesAndTheKickThatIgnoresTheGround) {
  for (int16_t take : {0, 5}) {
    SCOPED_TRACE(take);
    s.takeType = take;
    Start(155);
    std::vector<int> poses;
    bool box = false;
    while (Running()) {
      poses.push_back(s.takeType);
      box = box || !f->hitSpheres.empty();
      Next();
    }
    EXPECT_TRUE(box);
    if (take == 0) EXPECT_EQ(poses, std::vector<int>(28, 0));
    else {
      EXPECT_EQ(poses[0], 80);
      EXPECT_EQ(poses[12], 63);
      EXPECT_EQ(poses[16], 80);
      EXPECT_EQ(s.takeType, 2);
    }
  }
  Start(186);
  int frames = 0;
  while (Running()) {
    if (s.count == 18) {
      EXPECT_TRUE(f->hitSpheres.empty());
      EXPECT_TRUE(f->guardSpheres.empty());
    }
    Next();
    ++frames;
  }
  EXPECT_EQ(frames, 34);
  EXPECT_EQ(s.specialReady, 1);
}

}  // namespace
