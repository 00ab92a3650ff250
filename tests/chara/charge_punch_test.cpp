// The charge punches: charging while Punch is held, the cancel and the release windows, the strength by
// the release count, keeping 136 with Kick and letting it go later, and what each end clears.
#include <gtest/gtest.h>

#include <vector>

#include "special_move_fixture.h"

namespace {

using actiontest::SpecialMove135To199Test;

// A player who knows one charge punch and starts it by holding Punch through a plain punch.
struct PadRig {
  PadRig() { g_versus = 0; }
  bool StartByPad(int attack) {
    ps.learnedMoves[size_t(attack - 100)] = 2;
    pad.punch = 1;
    for (int i = 0; i < 40; ++i) {
      world.Step();
      if (ps.attackType == attack) {
        started = world.frames - 1;
        return true;
      }
    }
    return false;
  }
  // Steps with Punch held until the branch is about to see `count`.
  void HoldUntil(int count) {
    while (ps.attackType != 0 && ps.count > count + 1) world.Step();
  }
  // Steps until the attack box appears (frames counted), at most `limit` frames.
  int FramesToHitBox(int limit) {
    for (int i = 1; i <= limit; ++i) {
      world.Step();
      if (!p->hitSpheres.empty()) return i;
    }
    return -1;
  }
  static testworld::FighterArgs Puncher() {
    testworld::FighterArgs a;
    a.stats[0] = 20;
    return a;
  }
  testworld::TestWorld world;
  Human* p = world.AddPlayer(Puncher());
  Status& ps = *p->status;
  testworld::Pad& pad = world.pad(*p);
  uint64_t started = 0;
};

TEST(ChargeByPad, HeldPunchRunsIntoTheChargePunch) {
  PadRig t;
  ASSERT_TRUE(t.StartByPad(136));
  EXPECT_EQ(t.ps.count, 56);
  EXPECT_EQ(t.world.SlotsInFrame(t.started), std::vector<int>{30});
  EXPECT_TRUE(t.p->guardSpheres.empty());
}

// Let go while count > 28 cancels with no box; at 28 or below the punch strikes: guard box and slot 31 in
// the release frame, the attack box 8 frames later, the end 24 frames after the release.
TEST(ChargeByPad, LettingGoCancelsOrStrikesByTheCount) {
  for (int at : {29, 28, 5}) {
    SCOPED_TRACE(at);
    PadRig t;
    ASSERT_TRUE(t.StartByPad(136));
    t.HoldUntil(at);
    t.pad.punch = 0;
    t.world.Step();
    const uint64_t release = t.world.frames - 1;
    if (at > 28) {
      EXPECT_EQ(t.ps.attackType, 0);
      EXPECT_EQ(t.ps.specialPower, 0);
      EXPECT_EQ(t.ps.specialActive, 0);
      EXPECT_EQ(t.FramesToHitBox(30), -1);
      EXPECT_TRUE(t.p->guardSpheres.empty());
      continue;
    }
    EXPECT_EQ(t.ps.attackType, 136);
    EXPECT_EQ(t.ps.specialActive, 1);
    EXPECT_GT(t.ps.specialPower, 0);
    EXPECT_EQ(t.p->guardSpheres.size(), 1u);
    EXPECT_EQ(t.world.SlotsInFrame(release), std::vector<int>{31});
    EXPECT_EQ(t.FramesToHitBox(20), 8);
    for (int i = 9; i < 24; ++i) t.world.Step();
    EXPECT_EQ(t.ps.attackType, 136);
    t.world.Step();
    EXPECT_EQ(t.ps.attackType, 0);
    EXPECT_EQ(t.ps.specialActive, 0);
    EXPECT_EQ(t.ps.specialPower, 0);
    EXPECT_TRUE(t.p->hitSpheres.empty());
  }
}

TEST(ChargeByPad, HeldThroughItLetsGoByItselfAfter56Frames) {
  PadRig t;
  ASSERT_TRUE(t.StartByPad(136));
  for (int i = 1; i < 56; ++i) {
    t.world.Step();
    ASSERT_EQ(t.ps.specialActive, 0) << i;
  }
  t.world.Step();
  EXPECT_EQ(t.ps.specialActive, 1);
  EXPECT_EQ(t.ps.count, 24);
  EXPECT_EQ(t.world.SlotsInFrame(t.started + 56), std::vector<int>{31});
  EXPECT_EQ(t.p->guardSpheres.size(), 1u);
}

// Kick in the release window keeps the charge: the move ends 8 frames later with the power kept, and a
// later Punch push lets it go straight into the strike with that power.
TEST(ChargeByPad, KickKeepsTheChargeForALaterPunch) {
  PadRig t;
  ASSERT_TRUE(t.StartByPad(136));
  t.HoldUntil(20);
  t.pad.kick = 1;
  t.world.Step();
  EXPECT_EQ(t.ps.preserveCount, 8);
  EXPECT_EQ(t.world.SlotsInFrame(t.world.frames - 1), std::vector<int>{5});
  const double kept = t.ps.specialPower;
  EXPECT_GT(kept, 0);
  t.pad.kick = 0;
  for (int i = 1; i < 8; ++i) {
    t.world.Step();
    ASSERT_EQ(t.ps.attackType, 136) << i;
  }
  t.world.Step();
  EXPECT_EQ(t.ps.attackType, 0);
  EXPECT_EQ(t.ps.specialFlag, 1);
  EXPECT_EQ(t.ps.specialPower, kept);

  t.pad.punch = 0;
  t.world.Step(3);
  t.pad.punch = 1;
  t.world.Step();
  EXPECT_EQ(t.ps.attackType, 136);
  EXPECT_EQ(t.ps.specialActive, 1);
  EXPECT_EQ(t.ps.count, 24);
  EXPECT_EQ(t.ps.specialPower, kept);
  EXPECT_EQ(t.p->guardSpheres.size(), 1u);
  EXPECT_EQ(t.world.SlotsInFrame(t.world.frames - 1), std::vector<int>{31});
}

class ChargePunch : public SpecialMove135To199Test {
 protected:
  // Runs the move held until the branch sees `at`, then lets go in that frame (at < 0: never).
  void HoldAndLetGo(int attack, int at) {
    const size_t move = size_t(std::abs(attack) - 100);
    in.moveFlagsA[move] = 1;
    Start(attack);
    while (Running() && !s.specialActive && s.count > at + 1) Next();
    in.moveFlagsA[move] = 0;
    if (Running() && !s.specialActive) Next();
  }
};

// 139's strength: (punch x 1.1 + (spirit / 2) x 0.4 + (spiritMax / 2) x 0.2) x f, the halves whole, f by
// the count it is let go at; held through it goes at 0 with 1.5.
TEST_F(ChargePunch, TheBigChargeStrengthByTheReleaseCount) {
  s.punch = 100;
  s.spirit = 51;
  s.spiritMax = 80;
  const double base = 100 * 1.1 + 25 * 0.4 + 40 * 0.2;
  struct Case {
    int at;
    double f;
  };
  for (const Case& c : {Case{78, 0.7}, Case{41, 0.7}, Case{40, 1.0}, Case{11, 1.0}, Case{10, 1.5}, Case{-1, 1.5}}) {
    SCOPED_TRACE(c.at);
    HoldAndLetGo(139, c.at);
    EXPECT_EQ(s.specialActive, 1);
    EXPECT_EQ(s.count, 24);
    EXPECT_DOUBLE_EQ(s.specialPower, base * c.f);
    while (Running()) Next();
  }
  HoldAndLetGo(139, 79);
  EXPECT_FALSE(Running());
  EXPECT_EQ(s.specialActive, 0);
}

// The glove variants: their own poses while charging and striking, the weapon skill in the strength, and
// the pose 2 at every end.
TEST_F(ChargePunch, TheGloveVariants) {
  s.punch = 50;
  s.weaponSkill = 30;
  s.spirit = 20;
  s.spiritMax = 20;
  in.moveFlagsA[36] = 1;
  Start(-136);
  EXPECT_EQ(s.takeType, 116);
  EXPECT_DOUBLE_EQ(s.specialPower, 50 * 0.04 + 30 * 0.01);
  in.moveFlagsA[36] = 0;
  Next();
  EXPECT_FALSE(Running());
  EXPECT_EQ(s.takeType, 2);
  EXPECT_EQ(s.specialPower, 0);

  HoldAndLetGo(-139, 30);
  EXPECT_DOUBLE_EQ(s.specialPower, 50 * 0.9 + 30 * 0.2 + 10 * 0.4 + 10 * 0.2);
  std::vector<int> poses{s.takeType};
  for (int i = 0; i < 8; ++i) {
    Next();
    poses.push_back(s.takeType);
  }
  EXPECT_EQ(poses, (std::vector<int>{124, 124, 124, 124, 125, 125, 126, 126, 127}));
  while (Running()) Next();
  EXPECT_EQ(s.takeType, 2);
}

// Kick in the release window keeps 136 and its variant; the big charge ignores it.
TEST_F(ChargePunch, OnlyTheSmallChargeIsKeptWithKick) {
  for (int attack : {136, -136, 139, -139}) {
    SCOPED_TRACE(attack);
    const size_t move = size_t(std::abs(attack) - 100);
    in.moveFlagsA[move] = 1;
    Start(attack);
    while (s.count > 21) Next();
    TakeSlots();
    in.kickPushed = 1;
    Next();
    in.kickPushed = 0;
    const bool keeps = std::abs(attack) == 136;
    EXPECT_EQ(s.preserveCount, keeps ? 8 : 0);
    EXPECT_EQ(TakeSlots(), keeps ? std::vector<int>{5} : std::vector<int>{});
    if (attack == -136) { EXPECT_EQ(s.takeType, 119); }
    for (int i = 0; i < 8; ++i) Next();
    EXPECT_EQ(Running(), !keeps);
    EXPECT_EQ(s.specialFlag, keeps ? 1 : 0);
    EXPECT_EQ(s.specialActive, 0);
    in.moveFlagsA[move] = 0;
    while (Running()) Next();
    s.specialFlag = 0;
  }
}

// What each end of the strike clears: the kept charge only for 136, point 7 only for 139.
TEST_F(ChargePunch, EachEndClearsItsOwnFields) {
  struct Case {
    int attack;
    int ready;
    int point7;
  };
  for (const Case& c : {Case{136, 0, 5}, Case{-136, 0, 5}, Case{139, 1, 0}, Case{-139, 1, 5}}) {
    SCOPED_TRACE(c.attack);
    HoldAndLetGo(c.attack, 20);
    ASSERT_EQ(s.specialActive, 1);
    s.specialFlag = 1;
    s.specialPoint[7] = 5;
    while (Running()) Next();
    EXPECT_EQ(s.specialActive, 0);
    EXPECT_EQ(s.specialPower, 0);
    EXPECT_EQ(s.specialFlag, c.ready);
    EXPECT_EQ(s.specialPoint[7], c.point7);
    EXPECT_TRUE(f->hitSpheres.empty());
    EXPECT_TRUE(f->guardSpheres.empty());
  }
}

}  // namespace
