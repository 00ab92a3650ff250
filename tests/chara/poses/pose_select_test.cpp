// Human::SelectPose and the action animations: which pose a fighter shows for its state, frame by frame.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "../fighter_fixture.h"
#include "chara/poses/action_animations.h"
#include "chara/poses/pose_table.h"
#include "chara/status.h"
#include "stage/slot_sound.h"

namespace {

using P = DrawParam;

// The pose a fighter shows, recognised by its body cell (every pose of these tests has its own).
class PoseSelectTest : public testing::Test {
 protected:
  charatest::TestFighter fighter;
  // Tests write a fighter's state through this reference before calling SelectPose, so every field
  // the selection reads comes from here.
  Status& s = *fighter.status;

  // The number of the pose whose pieces the fighter now holds, or -2 when none matches.
  int Shown() const {
    // Tries each table entry on a fresh probe that has the fighter's personFlag, because that flag
    // changes what SetPose writes for some poses. The first probe whose draw parameters and head
    // rotation match gives the answer. The hidden pose -1 is itself an entry, so a cleared fighter
    // reads as -1, not -2.
    for (const auto& e : posetable::Poses()) {
      charatest::TestFighter probe;
      probe.status->personFlag = s.personFlag;
      probe.SetPose(e.number);
      if (probe.drawParams == fighter.drawParams && probe.headRotation == fighter.headRotation) return e.number;
    }
    return -2;
  }
  // Counts the action down from `from` to `to`, selecting a pose each frame.
  std::vector<int> Run(int from, int to) {
    std::vector<int> shown;
    // The loop is inclusive at both ends with the count going down, so Run(16, 0) gives 17 poses
    // and element 0 belongs to count 16.
    for (int c = from; c >= to; --c) {
      s.count = c;
      fighter.SelectPose();
      shown.push_back(Shown());
    }
    return shown;
  }
};

TEST_F(PoseSelectTest, BasicAttacksRunTheirTimelines) {
  s.attackType = 1;
  std::vector<int> expected;
  // Builds the jab's timeline: counts 16 to 13 show pose 4, 12 to 9 show pose 5, and 8 down to 0
  // show pose 6.
  for (int c = 16; c >= 0; --c) expected.push_back(c >= 13 ? 4 : c >= 9 ? 5 : 6);
  EXPECT_EQ(Run(16, 0), expected);
  s.attackType = 2;
  EXPECT_EQ(Run(13, 8), (std::vector<int>{7, 8, 8, 8, 8, 9}));
  s.attackType = 3;
  EXPECT_EQ(Run(17, 12), (std::vector<int>{12, 13, 13, 13, 13, 14}));
  s.attackType = 4;
  EXPECT_EQ(Run(13, 12), (std::vector<int>{12, 15}));
}

TEST_F(PoseSelectTest, WalkingAndCarryingCycle) {
  s.movestate = 1;
  std::vector<int> plain, large;
  // Four counts, six apart, sample the walk cycle; with nothing held they give poses 0, 1, 0, 2.
  for (int c : {24, 18, 12, 6}) {
    s.count = c;
    fighter.SelectPose();
    plain.push_back(Shown());
  }
  EXPECT_EQ(plain, (std::vector<int>{0, 1, 0, 2}));
  // takeType 33 with heldKind 5 is the large-object carry, which swaps the walk cycle for poses 79
  // to 81.
  s.takeType = 33, s.heldKind = 5;
  for (int c : {24, 18, 12, 6}) {
    s.count = c;
    fighter.SelectPose();
    large.push_back(Shown());
  }
  EXPECT_EQ(large, (std::vector<int>{79, 80, 81, 80}));
}

// One table of states and the pose each shows.
TEST_F(PoseSelectTest, StatesShowTheirPoses) {
  // Each case sets these six fields on a fresh fighter and names the pose expected afterwards;
  // `what` labels a failure.
  struct Case {
    const char* what;
    int movestate, attackType, takeType, heldKind, hitType, count;
    int expected;
  };
  const Case cases[] = {
      {"punching while carrying shows the carrying stance", 0, 1, 2, 5, 0, 10, 21},
      {"skidding shows the crouch whatever is carried", 5, 0, 2, 5, 0, 0, 11},
      {"landing while carrying a large object keeps the object pose", 6, 0, 33, 5, 0, 0, 79},
      {"a guard", 0, 10, 0, 0, 0, 4, 20},
      {"a weapon swing while carrying without a weapon takes the movement poses", 0, 18, 2, 5, 0, 10, 21},
      {"a running fighter at the end of its stride", 2, 0, 0, 0, 0, 3, 3},
      {"a jump", 3, 0, 0, 0, 0, 0, 10},
      {"a running fighter mid-stride", 2, 0, 0, 0, 0, 9, 0},
      {"standing with takeType 72", 0, 0, 72, 0, 0, 0, 155},
      {"takeType 142 in any movement", 2, 0, 142, 0, 0, 0, 267},
      {"the cart pushed while walking", 1, 0, 31, 6, 0, 15, 67},
      {"a stagger", 0, 0, 0, 0, 3, 20, 43},
      {"reaction 30 early and late", 0, 0, 0, 0, 30, 6, 65},
      {"reaction 83 in the air", 0, 0, 0, 0, 83, 5, 236},
      {"reaction 33 alternates", 0, 0, 0, 0, 33, 40, 43},
      {"reaction 32 far away", 0, 0, 0, 0, 32, 0, 74},
      {"reaction 32 coming back", 0, 0, 0, 0, 32, -55, 77},
  };
  // A fresh fighter per case keeps earlier cases from leaking state. SetPose(-1) first means a
  // selection that changes nothing would read as hidden, not as some older pose. The probe has the
  // default personFlag and only drawParams are compared.
  for (const Case& c : cases) {
    charatest::TestFighter f;
    Status& t = *f.status;
    t.movestate = int16_t(c.movestate), t.attackType = int16_t(c.attackType), t.takeType = int16_t(c.takeType);
    t.heldKind = int16_t(c.heldKind), t.hitType = int16_t(c.hitType), t.count = c.count;
    f.SetPose(-1);
    f.SelectPose();
    charatest::TestFighter probe;
    probe.SetPose(c.expected);
    EXPECT_EQ(f.drawParams, probe.drawParams) << c.what;
  }
}

// With hitType 1, a facing equal to knockSide shows pose 30 and a differing one shows 32; hitType
// 63 in the differing case shows 31.
TEST_F(PoseSelectTest, ReactionsFollowTheFacingAgainstTheKnock) {
  s.hitType = 1;
  s.facing = 1, s.knockSide = 1;
  fighter.SelectPose();
  EXPECT_EQ(Shown(), 30);
  s.knockSide = 0;
  fighter.SelectPose();
  EXPECT_EQ(Shown(), 32);
  s.hitType = 63;
  fighter.SelectPose();
  EXPECT_EQ(Shown(), 31);
}

// movestate 9 alone shows pose 83, but a pending reaction (hitType 1) takes precedence and shows
// its own pose 30.
TEST_F(PoseSelectTest, SceneStatePoseGivesWayToTheReaction) {
  s.movestate = 9, s.count = 5, s.hitType = 1, s.facing = 0, s.knockSide = 0;
  fighter.SelectPose();
  EXPECT_EQ(Shown(), 30);
  s.hitType = 0;
  fighter.SelectPose();
  EXPECT_EQ(Shown(), 83);
}

// hitType 5 has no row of its own, so the walking state does not take over and the pose set
// beforehand (9) stays.
TEST_F(PoseSelectTest, ReactionsWithoutARowKeepThePreviousPose) {
  fighter.SetPose(9);
  s.hitType = 5, s.movestate = 1, s.count = 18;
  fighter.SelectPose();
  EXPECT_EQ(Shown(), 9);
}

TEST_F(PoseSelectTest, LyingFighterBlinksInReaction25) {
  s.hitType = 25;
  std::vector<int> shown = Run(32, 1), expected;
  // An eight-frame blink: counts 32 to 25 hidden, 24 to 17 pose 40, 16 to 9 hidden, 8 to 1 pose
  // 40.
  for (int c = 32; c >= 1; --c) expected.push_back(c >= 25 ? -1 : c >= 17 ? 40 : c >= 9 ? -1 : 40);
  EXPECT_EQ(shown, expected);
}

// Reaction 62 still selects poses after its count goes negative: -16 shows 280 and -15 shows 281.
TEST_F(PoseSelectTest, NegativeRemaindersOfReaction62) {
  s.hitType = 62;
  s.count = -16;
  fighter.SelectPose();
  EXPECT_EQ(Shown(), 280);
  s.count = -15;
  fighter.SelectPose();
  EXPECT_EQ(Shown(), 281);
}

TEST_F(PoseSelectTest, HeldFighterShowsThePoseOfItsHold) {
  s.hitType = 12;
  // Each pair is a holdType and the pose the held fighter shows for it.
  for (auto [hold, pose] : {std::pair{61, 115}, std::pair{73, 166}, std::pair{101, 37}, std::pair{172, 236}}) {
    s.holdType = int16_t(hold);
    fighter.SelectPose();
    EXPECT_EQ(Shown(), pose) << hold;
  }
  // holdType 1 has no fixed pose; with objectFrame 1 it shows pose 65.
  s.holdType = 1, s.objectFrame = 1;
  fighter.SelectPose();
  EXPECT_EQ(Shown(), 65);
}

// The coin: it rises at 2 a frame, slows by 0.1, and clinks each time it lands: first in frame 41, then
// every 39 frames.
TEST_F(PoseSelectTest, CoinBouncesAndClinks) {
  // `clink` watches sound slot 36; Playing() above zero after the run shows that a clink was
  // played.
  stagetest::SlotSound clink(36);
  s.hitType = 27;
  s.count = 270;
  fighter.poseOffsets = {-2.0, 0, 0, 0, 0, 0};
  std::vector<int> clinks;
  for (int frame = 1; frame <= 130; ++frame) {
    fighter.SelectPose();
    if (fighter.poseOffsets[1] >= 0) clinks.push_back(frame);  // landed: it bounces and clinks
    // The test lowers the count itself after each frame, so the reaction runs for 130 frames
    // starting at 270.
    --s.count;
  }
  EXPECT_EQ(clinks, (std::vector<int>{41, 80, 119}));
  EXPECT_GT(clink.Playing(), 0);
  // The drawn body offset is the coin's height truncated to an integer, and the record's bodyDrawY
  // carries the same value.
  EXPECT_EQ(fighter.drawParams[P::bodyOffsetY], int32_t(fighter.poseOffsets[1]));
  EXPECT_EQ(s.bodyDrawY, fighter.drawParams[P::bodyOffsetY]);
}

TEST_F(PoseSelectTest, NoClinkInTheFirstFrame) {
  stagetest::SlotSound clink(36);
  s.hitType = 27, s.count = 270;
  fighter.poseOffsets = {-2.0, 0, 0, 0, 0, 0};
  fighter.SelectPose();
  EXPECT_EQ(clink.Playing(), 0);
  // After one frame the height already equals the starting speed of -2.0, so the speed is added
  // before any slowing or landing check.
  EXPECT_DOUBLE_EQ(fighter.poseOffsets[1], -2.0);
}

TEST_F(PoseSelectTest, StagedDefeatShowsThreeCoins) {
  // personFlag 1 marks a staged defeat; offsets 2 to 5 hold the other two coins' values.
  s.hitType = 27, s.count = 269, s.personFlag = 1;
  fighter.poseOffsets = {-2.0, 0, -0.4, -19.0, 0.6, -18.5};
  fighter.SelectPose();
  EXPECT_EQ(fighter.drawParams[P::bodyExtraWidth], 4);  // pose 129's second coin
  EXPECT_EQ(fighter.drawParams[P::bodyOffsetX], -1 - 8);
  // The second coin's vertical offset is truncated: -19.0 + -0.4 = -19.4 gives -19.
  EXPECT_EQ(fighter.drawParams[P::bodyExtraOffsetY], int32_t(-19.0 - 0.4));
}

// The telling rows of the action animations.
TEST_F(PoseSelectTest, ActionRowsFollowTheirConditions) {
  // 170 near the ground lands in the same frame.
  s.attackType = 170, s.count = 20, s.z = 0, s.topographyZ = 0, s.moveZ = 0;
  fighter.SelectPose();
  EXPECT_EQ(Shown(), 219);
  // Lifting the fighter 30 off the ground makes the same action and count show 34 instead of the
  // landing pose 219.
  s.z = 30;
  fighter.SelectPose();
  EXPECT_EQ(Shown(), 34);
  // 124 and 114 with negative counts.
  s.attackType = 124, s.z = 0;
  // Negative counts still select within 124: -1 shows 212 and -4 shows 211; for 114, -3 shows 211
  // and -4 shows 222.
  s.count = -1;
  fighter.SelectPose();
  EXPECT_EQ(Shown(), 212);
  s.count = -4;
  fighter.SelectPose();
  EXPECT_EQ(Shown(), 211);
  s.attackType = 114;
  s.count = -3;
  fighter.SelectPose();
  EXPECT_EQ(Shown(), 211);
  s.count = -4;
  fighter.SelectPose();
  EXPECT_EQ(Shown(), 222);
  // 147 ends on its attack box.
  s.attackType = 147, s.count = 0;
  fighter.SelectPose();
  EXPECT_EQ(Shown(), 11);
  // 5 with the heavy weapon ends on 84.
  s.attackType = 5, s.takeType = 2, s.heldKind = 12, s.count = 3;
  fighter.SelectPose();
  EXPECT_EQ(Shown(), 62);
  // With the same state and count, setting this effect on the held heavy weapon changes the pose
  // from 62 to 84.
  s.itemEffect39() = 1;
  fighter.SelectPose();
  EXPECT_EQ(Shown(), 84);
  // 136 by its charge.
  s.takeType = 0, s.heldKind = 0, s.attackType = 136, s.count = 20;
  fighter.SelectPose();
  EXPECT_EQ(Shown(), 119);
  // A saved charge changes 136's pose from 119 to 20, and specialActive then changes it again to
  // 121.
  s.preserveCount = 5;
  fighter.SelectPose();
  EXPECT_EQ(Shown(), 20);
  s.specialActive = 1;
  fighter.SelectPose();
  EXPECT_EQ(Shown(), 121);
}

// Every row of every group, given or ours, names only poses that have a main part.
TEST(ActionAnimations, EveryTimelinePointsAtPosesWithAMainPart) {
  using namespace animations;
  // The six groups tested here; a row is looked up by its code within one group.
  for (Group g :
       {Group::Free, Group::CarryShared, Group::CarryWeapon, Group::CarryThrow, Group::Take12, Group::Take6}) {
    std::set<int> codes;
    for (const Row& row : Rows(g)) {
      // insert reports false on a repeat, so a code listed twice in one group fails the test.
      EXPECT_TRUE(codes.insert(row.code).second) << "code " << row.code << " twice";
      for (const Timeline* t : {&row.whenFirst, &row.whenSecond, &row.otherwise}) {
        std::vector<int> poses;
        for (uint8_t i = 0; i < t->rangeCount; ++i) poses.push_back(t->ranges[i].pose);
        for (uint8_t i = 0; i < t->patternLength; ++i) poses.push_back(t->pattern[i]);
        // negativePose is only collected when the timeline has a positive modulus; otherwise it is
        // not checked.
        if (t->modulus > 0) poses.push_back(t->negativePose);
        for (int pose : poses) {
          // kNoChange means "keep the current pose", so it is not a table number and is skipped.
          if (pose == kNoChange) continue;
          EXPECT_NE(posetable::FindPose(pose), nullptr) << "code " << row.code << " pose " << pose;
        }
      }
    }
  }
}

// Every code of the key lists has a row, so no special move leaves its fighter frozen in another pose.
TEST(ActionAnimations, EveryListedCodeHasATimeline) {
  using namespace animations;
  // Negative codes such as -108 and -151 are keys of their own, separate from 108 and 151.
  const std::vector<int> free = {27,  30,  31,  32,  33,  34,  100, 101, 105, 106, 107, 108, -108, 109,
                                 111, 114, 115, 116, 117, 118, 120, 123, 124, 125, 126, 127, 128,  129,
                                 130, 132, 134, 136, 138, 139, 140, 146, 147, 148, 149, 150, 151,  -151,
                                 152, 154, 155, 156, 157, 159, 160, 168, 170, 171, 173, 174, 175,  176,
                                 177, 178, 179, 181, 182, 184, 185, 186, 195, 198, 200, 256, 257};
  for (int code : free) EXPECT_NE(FindRow(Group::Free, code), nullptr) << code;
  // Matching sizes, together with unique codes per group, mean Free has no rows beyond this list.
  EXPECT_EQ(Rows(Group::Free).size(), free.size());
  EXPECT_EQ(Rows(Group::CarryShared).size(), 22u);
  EXPECT_EQ(Rows(Group::CarryWeapon).size(), 52u);
  EXPECT_EQ(Rows(Group::CarryThrow).size(), 43u);
  EXPECT_EQ(Rows(Group::Take12).size(), 4u);
  EXPECT_EQ(Rows(Group::Take6).size(), 5u);
}

}  // namespace
