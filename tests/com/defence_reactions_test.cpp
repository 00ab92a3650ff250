// The defence reactions after the program: the answer to a guarded blow, the look-out fourteen frames
// ahead (turning first, choosing the evasion once facing the threat), the evasion mask, and the two
// carrying states.
#include <functional>
#include <set>

#include "chara/guard_sphere.h"
#include "chara/hit_sphere.h"
#include "com/program_rig.h"

namespace comtest {
namespace {

// A seed whose first draw below n is (or is not) 0.
uint32_t SeedWithFirstDraw(int n, bool zero) {
  for (uint32_t seed = 1;; ++seed) {
    SeedRandom(seed);
    if ((boxrules::RandomBelow(n) == 0) == zero) return seed;
  }
}

class DefenceRig : public ProgramRig {
 public:
  DefenceRig() {
    planner.style.assign(COMAction::kStyleLength, 0);
    planner.evasion = -1;
    t->boxWidth = 16;
    t->boxDepth = 8;
    PutTarget(500, 0, 0);  // far away, not a threat
  }
  int16_t& Mask() { return planner.style[size_t(planner.mood + 19)]; }
  // The other chara runs at the fighter from the right, 60 from its left edge, attacking.
  void AttackFromTheRight(int16_t attackType = 5) {
    PutTarget(60, 0, 0);
    t->moveX = -3;
    t->attackType = attackType;
  }
  void React(uint32_t seed = 1) {
    comcontrols::ClearAll(*in);
    SeedRandom(seed);
    planner.ReactAfterProgram();
  }
};

TEST(DefenceReactions, AGuardedBlowFromBehindOnlyTurnsWithoutTheBackMove) {
  DefenceRig r;
  r.s->guardSide = 2;
  SeedRandom(3);
  const int32_t next = Random();
  r.React(3);
  EXPECT_EQ(r.in->moveXPushed, -1);
  EXPECT_EQ(r.Requests() + r.Buttons(), 0);
  EXPECT_EQ(Random(), next);  // nothing drawn

  // With the move on and free hands: 1 in 5, or 1 in 3 for a bold fighter, and no turn.
  for (uint8_t bold : {0, 1}) {
    for (bool zero : {true, false}) {
      DefenceRig m;
      m.s->guardSide = 2;
      m.s->personFlag = bold;
      m.Learn(151);
      m.React(SeedWithFirstDraw(bold ? 3 : 5, zero));
      EXPECT_EQ(m.in->moveFlagsB[51], zero ? 1 : 0) << int(bold);
      EXPECT_EQ(m.in->moveXPushed, 0);
    }
  }
}

TEST(DefenceReactions, TheAnswerToAGuardedBlowFromTheFront) {
  struct Case {
    const char* name;
    std::initializer_list<int> on;
    int16_t take, movestate;
    uint8_t rush;
    std::initializer_list<int> requested;  // move flags set
    int16_t punch;
  };
  const Case cases[] = {
      {"punch", {}, 0, 0, 0, {}, 1},
      {"back move and counter", {151, 108}, 0, 0, 0, {51, 8}, 0},
      {"rush counter", {153, 108}, 0, 0, 1, {53}, 0},
      {"no rush counter in the air", {153, 108}, 0, 3, 1, {8}, 0},
      {"carrying", {144, 151}, 2, 0, 0, {44}, 0},
      {"carrying without the move", {}, 2, 0, 0, {}, 0},
  };
  for (const auto& c : cases) {
    DefenceRig r;
    r.s->guardSide = 1;
    r.s->takeType = c.take;
    r.s->movestate = c.movestate;
    r.s->guardedThisFrame = c.rush;
    for (int move : c.on) r.Learn(move);
    r.planner.jumpKind = 2;
    r.planner.stepTimer = 9;
    r.React(SeedWithFirstDraw(5, true));
    int requests = 0;
    for (int k : c.requested) {
      EXPECT_EQ(r.in->moveFlagsB[size_t(k)], 1) << c.name << " " << k;
      ++requests;
    }
    EXPECT_EQ(r.Requests(), requests) << c.name;
    EXPECT_EQ(r.in->punchPushed, c.punch) << c.name;
    EXPECT_EQ(r.planner.jumpKind, 0) << c.name;
    EXPECT_EQ(r.planner.stepTimer, 0) << c.name;
  }
  // Four times in five nothing happens but the stick let go.
  DefenceRig r;
  r.s->guardSide = 1;
  r.planner.jumpKind = 2;
  comcontrols::ClearAll(*r.in);
  r.in->moveXPushed = 1;
  SeedRandom(SeedWithFirstDraw(5, false));
  r.planner.ReactAfterProgram();
  EXPECT_EQ(r.in->moveXPushed, 0);
  EXPECT_EQ(r.in->punchPushed, 0);
  EXPECT_EQ(r.planner.jumpKind, 2);
}

TEST(DefenceReactions, TheEvasionMaskOfZero) {
  struct Case {
    int16_t take, attackType;
    bool move144;
    int32_t evasion;
  };
  const Case cases[] = {{0, 5, false, 0}, {2, 5, false, 5}, {2, 5, true, 0}, {0, 131, false, 5}, {0, 195, false, 5}};
  for (const auto& c : cases) {
    DefenceRig r;
    r.s->takeType = c.take;
    r.s->heldKind = c.take ? 5 : 0;
    if (c.move144) r.Learn(144);
    r.AttackFromTheRight(c.attackType);
    r.React();
    EXPECT_EQ(r.planner.evasion, c.evasion) << c.take << " " << c.attackType;
    EXPECT_TRUE(r.planner.evasionChoices.empty());
  }
}

TEST(DefenceReactions, TheTopOfTheThreatIsJudgedFourteenFramesFromTheLeftAndTwelveFromTheRight) {
  // A runner rising at 16/13 a frame is 17.2 up after 14 frames, 14.8 after 12.
  for (bool fromLeft : {true, false}) {
    DefenceRig r;
    r.Mask() = 1;
    r.s->takeType = 2;  // carrying without move 144: no stand choice to dilute the draw
    r.t->movestate = 2;
    if (fromLeft) {
      r.s->facing = 0;
      r.PutTarget(-40, 0, 0);
      r.t->moveX = 3;
    } else {
      r.PutTarget(40, 0, 0);
      r.t->moveX = -3;
    }
    r.t->moveZ = 16.0 / 13.0;
    r.React();
    EXPECT_EQ(r.planner.evasion, fromLeft ? 1 : 2) << fromLeft;
    // Carried out in the same frame: a punch against a high threat, a kick against a low one.
    EXPECT_EQ(r.in->punchPushed, fromLeft ? 1 : 0);
    EXPECT_EQ(r.in->kickPushed, fromLeft ? 0 : 1);
  }
}

TEST(DefenceReactions, AThreatFromBehindTurnsTheFighterFirst) {
  DefenceRig r;
  r.Mask() = 0;
  r.s->facing = 0;
  r.AttackFromTheRight();
  r.planner.evasion = 3;
  r.React();
  EXPECT_EQ(r.in->moveXPushed, 1);
  EXPECT_EQ(r.planner.evasion, -1);  // turning toward it does not count as facing it
  r.s->facing = 1;
  r.React();
  EXPECT_EQ(r.planner.evasion, 0);

  // A new planner starts at 0, so its first threat gets no choice until a frame without one.
  DefenceRig fresh;
  fresh.planner.evasion = 0;
  fresh.Mask() = 4;
  fresh.AttackFromTheRight();
  fresh.React();
  EXPECT_EQ(fresh.planner.evasion, 0);
  fresh.t->attackType = 0;
  fresh.t->movestate = 1;  // walking: no threat
  fresh.React();
  EXPECT_EQ(fresh.planner.evasion, -1);
  fresh.AttackFromTheRight();
  fresh.React();
  EXPECT_TRUE(fresh.planner.evasion == 3 || fresh.planner.evasion == 5 || fresh.planner.evasion == 0);
  EXPECT_NE(fresh.planner.evasion, -1);
}

TEST(DefenceReactions, TheChosenEvasionIsCarriedOutEveryFrame) {
  std::set<int32_t> jumps, steps;
  for (uint32_t seed = 1; seed <= 40; ++seed) {
    for (int32_t evasion : {3, 4, 5}) {
      DefenceRig r;
      r.AttackFromTheRight();  // faced, so the evasion already chosen stays
      r.planner.evasion = evasion;
      r.s->movestate = 2;
      r.React(seed * 7919);
      EXPECT_EQ(r.planner.evasion, evasion);
      const int32_t jump = r.planner.jumpKind, step = r.planner.stepDirection;
      if (evasion == 3) {
        EXPECT_TRUE(jump == 2 || jump == 3) << jump;
        EXPECT_EQ(step, 0);
        EXPECT_LE(r.in->punchPushed + r.in->kickPushed, 1);
        continue;
      }
      EXPECT_TRUE(jump >= 1 && jump <= 3) << jump;
      if (evasion == 4) EXPECT_TRUE(step == 3 || step == 7) << step;
      else EXPECT_TRUE(step != 0 && step != 1 && step != 5 && step <= 8) << step;
      EXPECT_GE(r.planner.stepTimer, 30);
      EXPECT_LE(r.planner.stepTimer, 39);
      jumps.insert(jump);
      steps.insert(step);
    }
  }
  EXPECT_EQ(jumps, (std::set<int32_t>{1, 2, 3}));
  EXPECT_EQ(steps, (std::set<int32_t>{2, 3, 4, 6, 7, 8}));

  // A step under way and a jump asked for are kept; a busy fighter does not punch.
  DefenceRig r;
  r.AttackFromTheRight();
  r.planner.evasion = 5;
  r.planner.jumpKind = 1;
  r.planner.stepDirection = 6;
  r.planner.stepTimer = 3;
  r.React();
  EXPECT_EQ(r.planner.jumpKind, 1);
  EXPECT_EQ(r.planner.stepDirection, 6);
  EXPECT_EQ(r.planner.stepTimer, 3);
  r.planner.evasion = 1;
  r.s->attackType = 1;
  r.React();
  EXPECT_EQ(r.in->punchPushed, 0);
  r.s->attackType = 0;
  r.React();
  EXPECT_EQ(r.in->punchPushed, 1);
}

TEST(DefenceReactions, WhatCountsAsAThreat) {
  struct Case {
    const char* name;
    std::function<void(DefenceRig&)> setup;
    bool threat;
  };
  const Case cases[] = {
      {"attacking runner", [](DefenceRig& r) { r.AttackFromTheRight(); }, true},
      {"walker", [](DefenceRig& r) { r.AttackFromTheRight(0), r.t->movestate = 1; }, false},
      {"runner", [](DefenceRig& r) { r.AttackFromTheRight(0), r.t->movestate = 2; }, true},
      // 74 - 14 x 3 = 32: just at the fighter's right edge fourteen frames on.
      {"just in fourteen frames", [](DefenceRig& r) { r.AttackFromTheRight(), r.t->x += 14; }, true},
      {"too far for fourteen frames", [](DefenceRig& r) { r.AttackFromTheRight(), r.t->x += 15; }, false},
      {"other depth", [](DefenceRig& r) { r.AttackFromTheRight(), r.t->y += 17; }, false},
      {"holding the fighter", [](DefenceRig& r) { r.AttackFromTheRight(), r.t->holdStatus = r.s; }, false},
      {"object without an attack box", [](DefenceRig& r) { r.AttackFromTheRight(), r.t->kind = 3; }, false},
      {"object with an attack box",
       [](DefenceRig& r) {
         r.AttackFromTheRight();
         r.t->kind = 3;
         r.target->hitSpheres.push_back(new HitSphere());
       },
       true},
      {"guarded blow reaching exactly",
       [](DefenceRig& r) {
         r.s->facing = 1;
         r.PutTarget(-60, 0, 0);  // right edge 28 short of the fighter
         r.t->attackType = 1;
         r.t->facing = 1;
         auto* guard = new GuardSphere();
         guard->frontWidth = 14;
         r.target->guardSpheres.push_back(guard);
       },
       true},
      {"guarded blow one short",
       [](DefenceRig& r) {
         r.s->facing = 1;
         r.PutTarget(-60, 0, 0);
         r.t->attackType = 1;
         r.t->facing = 1;
         auto* guard = new GuardSphere();
         guard->frontWidth = 13.5;
         r.target->guardSpheres.push_back(guard);
       },
       false},
  };
  for (const auto& c : cases) {
    DefenceRig r;
    r.s->facing = 0;  // facing away from threats on the right (a case on the left faces right)
    c.setup(r);
    r.React();
    EXPECT_EQ(r.in->moveXPushed != 0, c.threat) << c.name;
  }
}

TEST(DefenceReactions, TheCarryingStates) {
  {
    DefenceRig r;
    r.s->takeType = 31;
    r.React();
    EXPECT_EQ(r.in->punchPushed, 1);
    EXPECT_EQ(r.in->kickPushed, 0);
  }
  struct Case {
    const char* name;
    double x;
    int16_t facing;
    int16_t backStep;
    uint8_t edgeStopped;
    double screenX;
    int16_t pushed, auxHeld;
  };
  const Case cases[] = {
      {"rides on", 300, 1, 0, 0, 300, 1, 0},
      {"rides on leftward", 300, 0, 0, 0, 300, -1, 0},
      {"turns at the map edge", 16 * 37, 1, 0, 0, 300, -1, 0},
      {"stopped at an edge", 300, 1, 0, 1, 300, -1, 0},
      {"backing off", 300, 1, 5, 0, 300, 0, -1},
      {"backing off the other way", 300, 1, -5, 0, 300, 0, 1},
      {"screen's right edge", 300, 1, 0, 0, 640, -1, 0},
      {"screen's left edge", 300, 0, 0, 0, -32, 1, 0},
  };
  for (const auto& c : cases) {
    DefenceRig r;
    r.Place(c.x, 5, 0, 0, c.facing);
    r.s->takeType = 32;
    r.s->screenX = c.screenX;
    r.planner.backStep = c.backStep;
    r.planner.edgeStopped = c.edgeStopped;
    r.planner.jumpKind = 1;
    r.planner.stepDirection = 3;
    r.React(SeedWithFirstDraw(3000, false));
    EXPECT_EQ(r.in->moveXPushed, c.pushed) << c.name;
    EXPECT_EQ(r.in->auxXHeld, c.auxHeld) << c.name;
    EXPECT_EQ(r.in->punchPushed + r.in->kickPushed, 0) << c.name;
    EXPECT_EQ(r.planner.jumpKind, 0) << c.name;
    EXPECT_EQ(r.planner.stepDirection, 0) << c.name;
    if (c.edgeStopped) { EXPECT_EQ(r.planner.backStep, 0); }
  }
  // Kick (back to plain carrying) on a draw of 0 in 3000.
  DefenceRig r;
  r.s->takeType = 32;
  r.s->movestate = 2;  // running: the buttons are not let go
  r.s->screenX = 300;
  r.React(SeedWithFirstDraw(3000, true));
  EXPECT_EQ(r.in->kickPushed, 1);
}

}  // namespace
}  // namespace comtest
