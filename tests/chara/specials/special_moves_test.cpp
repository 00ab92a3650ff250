// The special moves of attack types 100 to 134 frame by frame: the ground strikes, the airborne moves,
// the moves with a carried fighter, the aimed throws, the held stances and the effect moves.
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "chara/actions/action_boxes.h"
#include "special_fixture.h"
#include "shell/inputconvert.h"

namespace {

using specialtest::SpecialMoveTest;

class SpecialMoves : public SpecialMoveTest {
 protected:
  // Runs a move from its start to its end and returns the counts on which it made attack boxes.
  std::vector<int> BoxCounts(int attackType, int frames = 100) {
    std::vector<int> counts;
    Start(attackType);
    for (int i = 0; i < frames; ++i) {
      for (int n = NewHitBoxes(); n > 0; --n) counts.push_back(s.count);
      if (s.attackType == 0) break;
      Next();
    }
    return counts;
  }
};

// Three blows started from the pad: three separate boxes at 14, 8 and 2, each with nothing hit yet.
TEST_F(SpecialMoves, TheComboFromThePadMakesThreeFreshBoxes) {
  Human* p = NewPlayer({.learned = {0}});
  Status& ps = *p->status;
  testworld::Pad& pad = world.pad(*p);
  pad.punch = 1;
  world.Step();
  pad.punch = 0;
  for (int i = 0; i < 5 && ps.attackType != 100; ++i) world.Step();
  ASSERT_EQ(ps.attackType, 100);
  EXPECT_EQ(ps.count, 18);
  EXPECT_EQ(p->guardSpheres.size(), 1u);
  std::vector<int> counts;
  for (int i = 0; i < 20 && ps.attackType == 100; ++i) {
    world.Step();
    for (int n = NewHitBoxes(p); n > 0; --n) counts.push_back(ps.count);
  }
  EXPECT_EQ(counts, (std::vector<int>{14, 8, 2}));
  EXPECT_EQ(ps.attackType, 0);
  EXPECT_TRUE(p->hitSpheres.empty());
  EXPECT_EQ(ps.preserveFlag, 1);
}

TEST_F(SpecialMoves, GloveVariantsHitOnTheSameFrames) {
  for (auto [plain, glove] : {std::pair{100, -100}, std::pair{115, -115}}) {
    s.takeType = 0;
    const std::vector<int> a = BoxCounts(plain);
    EXPECT_EQ(s.takeType, 0) << plain;
    const std::vector<int> b = BoxCounts(glove);
    EXPECT_EQ(a, b) << plain;
    EXPECT_EQ(s.takeType, 2) << glove;
    EXPECT_EQ(s.dashFlag, 1) << glove;
  }
}

TEST_F(SpecialMoves, TheHeldThingCombosSoundByKind) {
  struct Case {
    int16_t kind;
    int slot;
    std::vector<int> takes;  // codes written, in order
  };
  const std::vector<int> weaponTakes = {3, 20, 4, 3, 20, 4, 3, 20, 4, 2};
  const std::vector<int> objectTakes = {3, 4, 3, 4, 3, 4, 2};
  for (const Case& c : {Case{11, 13, weaponTakes}, Case{15, 20, weaponTakes}, Case{13, 6, weaponTakes},
                        Case{3, 6, objectTakes}}) {
    s.heldKind = c.kind;
    s.takeType = 2;
    TakeSlots();
    std::map<int, int> slotAt;
    std::vector<int> takes;
    Start(102);
    for (int i = 0; i < 30 && s.attackType; ++i) {
      for (int slot : TakeSlots()) slotAt[s.count] = slot;
      if (takes.empty() || s.takeType != takes.back()) takes.push_back(s.takeType);
      Next();
    }
    if (takes.back() != s.takeType) takes.push_back(s.takeType);
    EXPECT_EQ(slotAt, (std::map<int, int>{{18, c.slot}, {12, c.slot}, {6, c.slot}})) << c.kind;
    EXPECT_EQ(takes, c.takes) << c.kind;
  }
}

// A repeated start of the spinning strike is silent unless the first was in its last two frames.
TEST_F(SpecialMoves, ARestartedSpinKeepsItsFirstSound) {
  for (int restartAt : {10, 2}) {
    s.attackType = 0;
    TakeSlots();
    Start(108);
    EXPECT_EQ(TakeSlots(), std::vector<int>{45});
    while (s.count > restartAt) Next();
    TakeSlots();
    Start(108);
    EXPECT_EQ(TakeSlots(), restartAt == 10 ? std::vector<int>{} : std::vector<int>{45}) << restartAt;
    EXPECT_EQ(s.count, 24);
  }
}

// The turning strike that touches the ground mid-turn faces as before the move.
TEST_F(SpecialMoves, TheTurningStrikeLandsFacingItsStartDirection) {
  for (int touchdown : {12, 11, 16}) {
    s.facing = 1;
    s.movestate = 3;
    s.z = s.topographyZ + 40;
    s.moveZ = -1;
    Start(119);
    while (s.count > touchdown) Next();
    s.z = s.topographyZ + 1;
    Next();
    EXPECT_EQ(s.attackType, 0) << touchdown;
    EXPECT_EQ(s.takeType, 2) << touchdown;
    EXPECT_EQ(s.facing, 1) << touchdown;
    EXPECT_TRUE(f->hitSpheres.empty());
    EXPECT_TRUE(f->guardSpheres.empty());
  }
}

// The jump attacks strike only in the air and end on landing with their follow-up window; those that
// keep their box from a count on make it again after a removal while airborne.
TEST_F(SpecialMoves, TheJumpAttacksEndOnLanding) {
  struct Case {
    int type;
    int window;  // 0 none, 1 or 3
    int16_t takeAfter;
    bool remakes;
  };
  for (const Case& c : {Case{106, 0, 0, false}, Case{125, 1, 0, false}, Case{126, 3, 0, true}, Case{127, 1, 0, true},
                        Case{-127, 1, 2, false}, Case{128, 1, 0, true}, Case{129, 3, 0, true}, Case{130, 1, 0, true},
                        Case{-130, 1, 2, false}}) {
    s.z = s.topographyZ + 50;
    s.takeType = 0;
    s.preserveFlag = s.specialReady = 0;
    Start(c.type);
    for (int i = 0; i < 10; ++i) Next();
    EXPECT_EQ(s.attackType, c.type);
    EXPECT_EQ(f->hitSpheres.size(), 1u) << c.type;
    if (c.remakes) {
      fighteractions::DestroyBoxes(f->hitSpheres);
      Next();
      EXPECT_EQ(f->hitSpheres.size(), 1u) << c.type;
    }
    s.z = s.topographyZ;
    Next();
    EXPECT_EQ(s.attackType, 0) << c.type;
    EXPECT_TRUE(f->hitSpheres.empty()) << c.type;
    EXPECT_TRUE(f->guardSpheres.empty()) << c.type;
    EXPECT_EQ(s.takeType, c.takeAfter) << c.type;
    EXPECT_EQ(s.preserveFlag, c.window == 1 ? 1 : 0) << c.type;
    EXPECT_EQ(s.specialReady, c.window == 3 ? 1 : 0) << c.type;
  }
}

// The bouncing attack in the world: three landings, a box only while falling, standing at the end.
TEST_F(SpecialMoves, TheBouncingAttackComesDownThreeTimes) {
  bool started = false;
  world.actions = [&](Chara& c) {
    if (&c != f || started) return;
    started = true;
    f->SetMoveState(3);
    f->SetAttackType(105);
    s.actionStart = 1;
    Branch();
  };
  int landings = 0;
  bool boxWhileRising = false, boxWhileFalling = false;
  bool wasAir = false;
  for (int i = 0; i < 400 && (!started || s.attackType == 105); ++i) {
    world.Step();
    const bool air = s.z - s.topographyZ > 0;
    if (wasAir && !air) ++landings;
    wasAir = air;
    if (!f->hitSpheres.empty()) (s.moveZ > 0 ? boxWhileRising : boxWhileFalling) = true;
  }
  EXPECT_EQ(s.attackType, 0);
  EXPECT_EQ(landings, 3);
  EXPECT_TRUE(boxWhileFalling);
  EXPECT_FALSE(boxWhileRising);
  EXPECT_EQ(s.movestate, 0);
  EXPECT_EQ(s.bounceCount, 0);
  EXPECT_TRUE(f->guardSpheres.empty());
}

TEST_F(SpecialMoves, AHitWithTheStickHeldGivesOneExtraJump) {
  s.z = s.topographyZ + 60;
  s.facing = 1;
  Start(125);
  Next();
  f->input->moveXHeld = -1;
  s.hitThisFrame = 1;
  Next();
  EXPECT_EQ(s.actionStart, 1);
  EXPECT_EQ(s.wallHit, 1);
  EXPECT_EQ(s.facing, 0);
  f->input->moveXHeld = 1;
  Next();
  EXPECT_EQ(s.actionStart, 0) << "a second hit gives no jump";
  EXPECT_EQ(s.facing, 0);
  s.hitThisFrame = 0;
  s.z = s.topographyZ;
  Next();
  EXPECT_EQ(s.attackType, 0);
  EXPECT_EQ(s.preserveFlag, 1);
}

// The turning jump in the world rebounds once off the ground although it hit nobody.
TEST_F(SpecialMoves, TheTurningJumpReboundsOnceWithoutAHit) {
  bool started = false;
  world.actions = [&](Chara& c) {
    if (&c != f || started) return;
    started = true;
    Start(132);
  };
  int launches = 0, flips = 0;
  int16_t facing = s.facing;
  for (int i = 0; i < 400 && (!started || s.attackType == 132); ++i) {
    world.Step();
    if (s.actionStart && started) ++launches;
    if (s.facing != facing) ++flips;
    facing = s.facing;
  }
  EXPECT_EQ(s.attackType, 0);
  EXPECT_EQ(launches, 2) << "the take-off and one rebound";
  EXPECT_GT(flips, 0);
  EXPECT_EQ(s.specialReady, 1);
  EXPECT_TRUE(f->hitSpheres.empty());
}

// The rising blows cycle their poses, then the dive puts out one box and ends in its second frame.
TEST_F(SpecialMoves, TheRisingBlowsTurnIntoAShortDive) {
  s.moveZ = 5;
  TakeSlots();
  Start(133);
  std::vector<int> takes = {s.takeType};
  std::vector<int> soundFrames;
  if (!TakeSlots().empty()) soundFrames.push_back(0);
  for (int i = 1; i < 24; ++i) {
    Next();
    takes.push_back(s.takeType);
    for (int slot : TakeSlots()) {
      EXPECT_EQ(slot, 6);
      soundFrames.push_back(i);
    }
  }
  const std::vector<int> cycle = {73, 73, 74, 74, 75, 75, 76, 76};
  for (size_t i = 0; i < takes.size(); ++i) EXPECT_EQ(takes[i], cycle[i % 8]) << i;
  EXPECT_EQ(soundFrames, (std::vector<int>{0, 8, 16}));  // the first frame, then every count 8
  EXPECT_EQ(s.attackType, 133);
  EXPECT_EQ(f->hitSpheres.size(), 1u);

  s.moveZ = -1;
  Next();
  EXPECT_EQ(s.attackType, -133);
  EXPECT_TRUE(f->hitSpheres.empty());
  EXPECT_TRUE(f->guardSpheres.empty());
  Next();
  EXPECT_EQ(s.attackType, -133);
  EXPECT_EQ(f->hitSpheres.size(), 1u);
  Next();
  EXPECT_EQ(s.attackType, 0);
  EXPECT_EQ(s.takeType, 55);
  EXPECT_TRUE(f->hitSpheres.empty()) << "the ending frame makes no box";
}

}  // namespace
