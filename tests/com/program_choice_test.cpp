// The program choice: the rate gate by style and speed order, the down list against a lying target, the
// weighted special-move draw, the basic choice by the weapon order, and the follow-ups.
#include <set>
#include <vector>

#include "com/program_rig.h"

namespace comtest {
namespace program_choice_test {

// Seeds far apart, so that the first draws of neighbouring test seeds differ.
void Seed(uint32_t i) { SeedRandom(i * 2654435761u); }

// The draws the generator gives from seed i for the bounds in order.
std::vector<int> Draws(uint32_t seed, std::initializer_list<int> bounds) {
  Seed(seed);
  std::vector<int> out;
  for (int n : bounds) out.push_back(boxrules::RandomBelow(n));
  return out;
}

class ChoiceRig : public ProgramRig {
 public:
  ChoiceRig() {
    planner.style.assign(COMAction::kStyleLength, 0);
    S(9) = 6;  // the gate never stops a choice
    planner.program = 77;
  }
  int16_t& S(int j) { return planner.style[size_t(planner.mood + j)]; }
  void Choose(uint32_t seed) {
    planner.attackPressed = 1;
    Seed(seed);
    planner.ChooseProgram();
  }
};

TEST(ProgramChoice, TheRateGateByStyleAndSpeedOrder) {
  struct Case {
    uint8_t obedient, orderSpeed, inReach;
    int16_t take, s9;
    int bound, stopsFrom;  // the first draw's bound and the smallest draw that stops the choice
  };
  const Case cases[] = {
      {0, 0, 0, 0, 6, 13, 13}, {0, 0, 0, 0, 0, 13, 7},  {0, 0, 1, 2, 0, 11, 7}, {0, 0, 1, 0, 0, 13, 7},
      {1, 1, 1, 2, -9, 11, 12}, {1, 2, 0, 0, 6, 13, 8}, {1, 3, 0, 0, 6, 13, 10}, {1, 4, 0, 0, 0, 13, 7},
      {0, 2, 0, 0, 6, 13, 13},  // the order counts only while obedient
  };
  for (const auto& c : cases) {
    std::set<bool> seen;
    ChoiceRig r;
    r.planner.obedient = c.obedient;
    r.planner.orderSpeed = c.orderSpeed;
    r.planner.inReach = c.inReach;
    r.s->takeType = c.take;
    r.s->heldKind = c.take ? 5 : 0;
    r.S(9) = c.s9;
    for (uint32_t seed = 1; seed <= 40; ++seed) {
      r.planner.program = 77;
      r.planner.programTimer = 12;
      const int first = Draws(seed, {c.bound})[0];
      r.Choose(seed);
      const bool stopped = first >= c.stopsFrom;
      EXPECT_EQ(r.planner.program == 0, stopped) << seed << " " << int(c.orderSpeed) << " " << c.s9;
      EXPECT_EQ(r.planner.programTimer, 0);
      if (stopped) { EXPECT_EQ(r.planner.pick, first); }
      seen.insert(stopped);
    }
    if (c.stopsFrom < c.bound) { EXPECT_EQ(seen.size(), 2u) << int(c.orderSpeed) << " " << c.s9; }
  }
}

TEST(ProgramChoice, NoChoiceUntilTheProgramReports) {
  ChoiceRig r;
  r.planner.attackPressed = 0;
  r.planner.ChooseProgram();
  EXPECT_EQ(r.planner.program, 77);
  // Moves that a report does not end.
  for (int16_t attack : {117, 123, 124, 136, -136, 139, -139}) {
    r.s->attackType = attack;
    r.Choose(1);
    EXPECT_EQ(r.planner.program, 77) << attack;
  }
  r.s->attackType = 0;
  r.s->airAttackState = 124;
  r.Choose(1);
  EXPECT_EQ(r.planner.program, 77);
}

TEST(ProgramChoice, TheDownListAgainstALyingTarget) {
  // The wait order puts 6 to 10 in the list whatever the style says; a drawn 10 gives way to the main
  // choice in the same choice.
  std::set<int32_t> chosen;
  for (uint32_t seed = 1; seed <= 80; ++seed) {
    ChoiceRig r;
    r.t->hitType = 11;
    r.planner.obedient = 1;
    r.planner.orderSpeed = 4;
    r.planner.jumpKind = 2;
    const auto d = Draws(seed, {13, 5});
    r.Choose(seed);
    static constexpr int32_t kList[5] = {10, 9, 8, 7, 6};
    if (kList[d[1]] == 10) EXPECT_TRUE(r.planner.program == 1 || r.planner.program == 2) << seed;
    else EXPECT_EQ(r.planner.program, kList[d[1]]) << seed;
    EXPECT_EQ(r.planner.pattern, 1);
    EXPECT_EQ(r.planner.jumpKind, 0);
    EXPECT_TRUE(r.planner.downCandidates.empty());
    chosen.insert(r.planner.program);
  }
  for (int32_t p : {6, 7, 8, 9}) EXPECT_EQ(chosen.count(p), 1u) << p;

  // Learned down moves add three copies each, after the mask's programs.
  for (uint32_t seed = 1; seed <= 20; ++seed) {
    ChoiceRig r;
    r.t->hitType = 11;
    r.S(20) = 1;
    r.Learn(105);
    r.Learn(103, 1);  // switched off
    const auto d = Draws(seed, {13, 4});
    r.Choose(seed);
    EXPECT_EQ(r.planner.program, d[1] == 0 ? 6 : 105) << seed;
  }

  // No down rule and no wait order: the old program stays, the pattern too.
  ChoiceRig keep;
  keep.t->hitType = 11;
  keep.planner.pattern = 3;
  keep.Choose(4);
  EXPECT_EQ(keep.planner.program, 77);
  EXPECT_EQ(keep.planner.pattern, 3);

  // A mask of 16 lists only 10, so the main choice decides; a target just down gets the main choice.
  for (int16_t hitType : {11, 10}) {
    ChoiceRig r;
    r.t->hitType = hitType;
    r.S(20) = 16;
    r.Choose(9);
    EXPECT_TRUE(r.planner.program == 1 || r.planner.program == 2) << hitType;
    EXPECT_EQ(r.planner.pattern, 1);
  }
}

TEST(ProgramChoice, SpecialMovesWeighedByTheBands) {
  for (uint8_t near : {0, 1}) {
    for (uint32_t seed = 1; seed <= 30; ++seed) {
      ChoiceRig r;
      r.S(17) = 7;
      r.planner.nearBand = near;
      r.Learn(101);
      r.Learn(106);
      const auto d = Draws(seed, {13, 8, near ? 5 : 2});
      r.Choose(seed);
      EXPECT_EQ(r.planner.program, d[2] < (near ? 4 : 1) ? 101 : 106) << seed;
      EXPECT_EQ(r.planner.pick, d[2]);
      EXPECT_TRUE(r.planner.moveCandidates.empty());
      EXPECT_GE(r.planner.moveCandidates.capacity(), near ? 5u : 2u);
    }
  }
  // Carrying a person with 113 and 114: the throw, then twice the throw-and-chase.
  for (uint32_t seed = 1; seed <= 20; ++seed) {
    ChoiceRig r;
    r.S(17) = 7;
    r.s->takeType = 2;
    r.s->heldKind = 1;
    r.Learn(113);
    r.Learn(114);
    const auto d = Draws(seed, {13, 6, 3});
    r.Choose(seed);
    EXPECT_EQ(r.planner.program, d[2] == 0 ? 113 : -114) << seed;
  }
  // Switched-off moves and moves the fighter cannot use now are no candidates.
  for (uint32_t seed = 1; seed <= 30; ++seed) {
    ChoiceRig r;
    r.S(17) = 7;
    for (int move = 100; move <= 257; ++move) r.Learn(move, 1);
    r.Learn(110);  // needs an object in hand
    r.Learn(123);  // needs the fighter knocked flying
    r.Choose(seed);
    EXPECT_TRUE(r.planner.program == 1 || r.planner.program == 2) << seed << " " << r.planner.program;
  }
}

TEST(ProgramChoice, TheBasicChoiceFollowsTheWeaponOrder) {
  struct Case {
    uint8_t obedient, order;
    int threeBelow;  // the third draw (below 72) gives program 3 below this, else a throw
  };
  // Style: S(10) = 1 gives 3 up to a draw of 30.
  for (const Case& c : {Case{1, 2, 72}, Case{1, 1, 21}, Case{1, 3, 51}, Case{1, 4, 31}, Case{0, 1, 31}}) {
    std::set<int32_t> chosen;
    ChoiceRig r;
    r.S(17) = -1;  // no special move
    r.S(10) = 1;
    r.S(18) = 2;
    r.planner.obedient = c.obedient;
    r.planner.orderWeapon = c.order;
    r.s->takeType = 2;
    r.s->heldKind = 5;
    for (uint32_t seed = 1; seed <= 40; ++seed) {
      const auto d = Draws(seed, {13, 6, 72, 4});
      r.Choose(seed);
      const int32_t want = d[2] < c.threeBelow ? 3 : (d[3] < 2 ? 4 : 5);
      EXPECT_EQ(r.planner.program, want) << seed << " order " << int(c.order);
      chosen.insert(r.planner.program);
    }
    if (c.threeBelow == 72) { EXPECT_EQ(chosen, std::set<int32_t>{3}); }
  }
  // Gloves with the glove effect punch and kick; holding the target caught in the air, every basic
  // result becomes the random blow.
  ChoiceRig gloves;
  gloves.S(17) = -1;
  gloves.S(14) = 3;
  gloves.s->takeType = 2;
  gloves.s->heldKind = 14;
  gloves.s->itemEffects[12] = 1;
  ChoiceRig caught;
  caught.S(17) = -1;
  caught.s->takeType = 142;
  caught.s->heldKind = 1;
  for (uint32_t seed = 1; seed <= 30; ++seed) {
    const auto d = Draws(seed, {13, 6, 6});
    gloves.Choose(seed);
    EXPECT_EQ(gloves.planner.program, d[2] < 3 ? 2 : 1) << seed;

    caught.Choose(seed);
    EXPECT_EQ(caught.planner.program, 11) << seed;
  }
}

TEST(ProgramChoice, ATargetKnockedFlyingIsChasedTwoTimesInThree) {
  std::set<int32_t> chosen;
  for (uint32_t seed = 1; seed <= 40; ++seed) {
    ChoiceRig r;
    r.S(17) = -1;
    r.t->hitType = 3;
    r.t->facing = 0;
    r.s->itemEffects[22] = 1;
    r.planner.attackPressed = 0;  // the case itself makes the choice
    const auto d = Draws(seed, {13, 8, 6, 3});
    Seed(seed);
    r.planner.ChooseProgram();
    if (d[3] != 0) {
      EXPECT_EQ(r.planner.program, 0) << seed;
      EXPECT_EQ(r.planner.pattern, 1);
    } else {
      EXPECT_TRUE(r.planner.program == 1 || r.planner.program == 2) << seed;
    }
    chosen.insert(r.planner.program);
  }
  EXPECT_GE(chosen.size(), 2u);
}

}  // namespace program_choice_test
}  // namespace comtest
