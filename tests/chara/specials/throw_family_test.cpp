// The special moves of attack types 200 to 257: the throw family and its release codes, the throws over
// the shoulder, the charged throw, the swings, the slam, the dive and the grab that turns into a throw.
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "special_fixture.h"
#include "shell/inputconvert.h"

namespace {

using specialtest::SpecialMoveTest;

// Adds one helper to the special-move fixture. It records, for a whole move, each change of the
// take code, keyed by the count on which that change appeared.
class ThrowFamily : public SpecialMoveTest {
 protected:
  // Runs a move to its end; the take codes it wrote, by the count they were written on.
  std::map<int, int> TakesByCount(int attackType) {
    std::map<int, int> takes;
    // takeType is preset to 2 so that only codes other than 2 are recorded. A move that writes 2
    // again leaves no entry.
    s.takeType = 2;
    int16_t last = s.takeType;
    Start(attackType);
    // The loop runs at most 120 steps and stops once attackType drops to 0, so a move longer than
    // that loses its later codes.
    for (int i = 0; i < 120; ++i) {
      // The change is checked before the end test, so a code written on the step that ends the
      // move is still recorded. Two changes on the same count keep only the later one.
      if (s.takeType != last) takes[s.count] = last = s.takeType;
      if (s.attackType == 0) break;
      Next();
    }
    return takes;
  }
};

// Nine members are run with carried kinds 14 and 5. Every member takes code 3 at count 16 and its
// own release code at count 8, and only kind 14 adds code 20 at count 12. The aimed members also
// raise eventFlag and zero footX.
TEST_F(ThrowFamily, EachMemberReleasesWithItsOwnCode) {
  struct Member {
    int type, release;
    bool aimed;
  };
  for (const Member& m : {Member{207, 183, false}, Member{244, 149, true}, Member{245, 150, false},
                          Member{246, 153, false}, Member{247, 154, true}, Member{248, 155, false},
                          Member{249, 165, true}, Member{253, 174, false}, Member{254, 175, false}}) {
    for (int16_t kind : {14, 5}) {
      s.heldKind = kind;
      // The foot is preset to 7 so that a zeroed footX shows the member cleared it. eventFlag is
      // reset so each run is judged on its own.
      s.footX = s.footY = s.footZ = 7;
      s.eventFlag = 0;
      const std::map<int, int> takes = TakesByCount(m.type);
      const std::map<int, int> expected =
          kind == 14 ? std::map<int, int>{{16, 3}, {12, 20}, {8, m.release}} : std::map<int, int>{{16, 3}, {8, m.release}};
      EXPECT_EQ(takes, expected) << m.type << " kind " << kind;
      EXPECT_EQ(s.eventFlag, m.aimed ? 1 : 0) << m.type;
      EXPECT_EQ(s.footX == 0, m.aimed) << m.type;
      EXPECT_TRUE(f->guardSpheres.empty());
    }
  }
}

// Types 202 to 205 take 80 at count 16, 81 at count 12 and their own code at count 8. Only 204 and
// 205 raise frameFlagA and clear footX, and none of them raises eventFlag.
TEST_F(ThrowFamily, TheShoulderThrowsAndTheirAimRequest) {
  for (auto [type, release] : {std::pair{202, 178}, std::pair{203, 179}, std::pair{204, 180}, std::pair{205, 181}}) {
    // footX is preset to 5 so that its clearing is visible, and frameFlagA is reset each pass.
    s.footX = 5;
    s.frameFlagA = 0;
    const std::map<int, int> takes = TakesByCount(type);
    EXPECT_EQ(takes, (std::map<int, int>{{16, 80}, {12, 81}, {8, release}})) << type;
    const bool aimed = type >= 204;
    EXPECT_EQ(s.frameFlagA, aimed ? 1 : 0) << type;
    EXPECT_EQ(s.eventFlag, 0) << type;
    EXPECT_EQ(s.footX == 0, aimed) << type;
  }
}

// Letting Kick go turns the charged throw into the plain throw: early with count 17 and no sound, late
// with the swing sound and its guard box kept.
TEST_F(ThrowFamily, TheChargedThrowLetGo) {
  // letGoAt is the count at which flag 150 is dropped, slots holds the sound slots expected on the
  // next step, and guards holds the guard boxes left after it.
  struct Case {
    int letGoAt;
    std::vector<int> slots;
    size_t guards;
  };
  // Letting go at 20 gives attack type 6 at count 17. Letting go at 12 gives type 6 at count 11
  // (12 - 1), sound slot 6 and one guard box.
  for (const Case& c : {Case{20, {}, 0}, Case{12, {6}, 1}}) {
    s.heldKind = 3;
    // Flag 150 is held from the start to keep the move charging.
    f->input->moveFlagsA[150] = 1;
    Start(250);
    while (s.count > c.letGoAt) Next();
    f->input->moveFlagsA[150] = 0;
    // Draining the slots here leaves only what the let-go step writes for the check that follows.
    TakeSlots();
    Next();
    EXPECT_EQ(s.attackType, 6) << c.letGoAt;
    EXPECT_EQ(s.count, c.letGoAt == 20 ? 17 : c.letGoAt - 1) << c.letGoAt;
    EXPECT_EQ(TakeSlots(), c.slots) << c.letGoAt;
    EXPECT_EQ(f->guardSpheres.size(), c.guards) << c.letGoAt;
    while (s.attackType) Next();
  }
  // Held to the end it releases with its own code and sound on count 8.
  f->input->moveFlagsA[150] = 1;
  // This is the run held to the end, with carried kind 11.
  s.heldKind = 11;
  Start(250);
  while (s.count > 8) Next();
  EXPECT_EQ(s.takeType, 166);
  // Sound 73 is the last slot written by count 8.
  EXPECT_EQ(TakeSlots().back(), 73);
  while (s.count > 0) Next();
  EXPECT_EQ(s.attackType, 0);
}

// Slam 252 takes 170, 171 and 172 at counts 17, 9 and 1, and sets actionStart at count 1. After 17
// steps it sits at count 0 with one ground hit box.
TEST_F(ThrowFamily, ASlamThatHitsBouncesOnceAndEnds) {
  Start(252);
  const std::map<int, int> lift = {{17, 170}, {9, 171}, {1, 172}};
  // One step per count takes the move from 17 down to 0.
  for (int i = 0; i < 17; ++i) {
    auto it = lift.find(s.count);
    if (it != lift.end()) {
      EXPECT_EQ(s.takeType, it->second) << s.count;
    }
    if (s.count == 1) {
      EXPECT_EQ(s.actionStart, 1);
    }
    Next();
  }
  ASSERT_EQ(s.count, 0);
  EXPECT_EQ(f->hitSpheres.size(), 1u) << "the slam box on the ground";
  // With the hit marked as landed, the next step restarts the move at count 7 with take 173.
  s.attackLanded = 1;
  Next();
  EXPECT_EQ(s.count, 7);
  EXPECT_EQ(s.takeType, 173);
  EXPECT_EQ(s.actionStart, 1);
  // The 20-step cap makes a move that never ends fail the test instead of hanging it. The bounce
  // ends on count 1, not 0.
  int frames = 0;
  while (s.attackType && frames++ < 20) Next();
  EXPECT_EQ(s.count, 1);
  EXPECT_EQ(s.takeType, 0);
  EXPECT_TRUE(f->hitSpheres.empty());
}

// The dive starts 80 above the ground with moveX 10 and moveZ -1. After 9 steps it has one hit box
// and runTimer 4.
TEST_F(ThrowFamily, TheDiveReboundsOnlyFromAHit) {
  for (bool hit : {true, false}) {
    s.z = s.topographyZ + 80;
    s.moveX = 10;
    s.moveZ = -1;
    s.attackLanded = 0;
    Start(256);
    for (int i = 0; i < 9; ++i) Next();
    EXPECT_EQ(f->hitSpheres.size(), 1u);
    EXPECT_EQ(s.runTimer, 4);
    // On the next step a landed hit ends the move and sets the speed to (-2, 2). Touching the
    // ground ends it with the speed unchanged.
    if (hit)
      s.attackLanded = 1;
    else
      s.z = s.topographyZ;
    Next();
    EXPECT_EQ(s.attackType, 0) << hit;
    EXPECT_DOUBLE_EQ(s.moveX, hit ? -2 : 10) << hit;
    EXPECT_DOUBLE_EQ(s.moveZ, hit ? 2 : -1) << hit;
    EXPECT_TRUE(f->hitSpheres.empty());
    EXPECT_TRUE(f->guardSpheres.empty());
  }
}

TEST_F(ThrowFamily, AGrabThatConnectsTurnsIntoTheThrowSequence) {
  s.facing = 1;
  Start(257);
  while (s.count > 8) Next();
  ASSERT_EQ(f->hitSpheres.size(), 1u);
  // cleanHit marks the grab as connecting on the step at count 8.
  s.cleanHit = 1;
  Next();
  // The grab becomes type -257 at count 97, facing 1 turns to 0, attackChain is cleared and both
  // box lists are emptied.
  EXPECT_EQ(s.attackType, -257);
  EXPECT_EQ(s.count, 97);
  EXPECT_EQ(s.facing, 0);
  EXPECT_EQ(s.attackChain, 0);
  EXPECT_TRUE(f->hitSpheres.empty());
  EXPECT_TRUE(f->guardSpheres.empty());

  // cleanHit is cleared so that the sequence runs from here without the connection flag.
  s.cleanHit = 0;
  int guardBoxes = 0;
  std::vector<int> hitCounts;
  // The 110-step cap is above the 97 counts of the sequence.
  for (int i = 0; i < 110 && s.attackType; ++i) {
    Next();
    if (s.count == 96) {
      EXPECT_EQ(s.takeType, 143);
    }
    // One entry is pushed per new hit box, so the expected {76, 44} means exactly one box on each
    // of those counts.
    for (int n = NewHitBoxes(); n > 0; --n) hitCounts.push_back(s.count);
    if (s.count == 32) guardBoxes = int(f->guardSpheres.size());
    if (s.count == 24) {
      EXPECT_EQ(s.takeType, 182);
    }
  }
  EXPECT_EQ(s.attackType, 0);
  EXPECT_EQ(hitCounts, (std::vector<int>{76, 44}));
  EXPECT_EQ(guardBoxes, 1);
  EXPECT_EQ(s.facing, 0) << "the facing it started with after the two turns";
  EXPECT_TRUE(f->guardSpheres.empty());
}

TEST_F(ThrowFamily, TheSwingsAndTheTwoPartBlow) {
  struct Case {
    int type;
    std::vector<int> boxes;
  };
  for (const Case& c : {Case{201, {12}}, Case{206, {8}}, Case{255, {16}}, Case{200, {56, 28}}, Case{251, {}}}) {
    // Every swing runs from take 2 with carried kind 13.
    s.takeType = 2;
    s.heldKind = 13;
    std::vector<int> boxes;
    Start(c.type);
    for (int i = 0; i < 80; ++i) {
      // Boxes are counted before the end test, so boxes made on the final step are kept.
      for (int n = NewHitBoxes(); n > 0; --n) boxes.push_back(s.count);
      if (s.attackType == 0) break;
      Next();
    }
    EXPECT_EQ(s.attackType, 0) << c.type;
    EXPECT_EQ(boxes, c.boxes) << c.type;
    EXPECT_TRUE(f->hitSpheres.empty()) << c.type;
    EXPECT_TRUE(f->guardSpheres.empty()) << c.type;
  }
}

// Types 208, 243, 258 and -200 are sent through one Branch call at count 5. The attack type, the
// take code and both box lists must all stay as they were.
TEST_F(ThrowFamily, AttackTypesWithoutARowChangeNothing) {
  for (int type : {208, 243, 258, -200}) {
    s.attackType = int16_t(type);
    s.count = 5;
    s.takeType = 2;
    Branch();
    EXPECT_EQ(s.attackType, type);
    EXPECT_EQ(s.takeType, 2);
    EXPECT_TRUE(f->hitSpheres.empty());
    EXPECT_TRUE(f->guardSpheres.empty());
  }
}

}  // namespace
