// The behaviours of the tactics: keeping a position, attacking, keeping away and waiting for a target
// that is not yet in play, with the rule that steps a fighter out of the stage's margins.
#include <string>

#include "com/tactics_rig.h"
#include "stage/stage.h"

namespace comtest {
namespace {

// Each case sets where the nearest opponent stands, across and in depth (1..3 on each axis), and
// the step direction expected. Each case runs once with a run-out step timer and once with 25
// left. A run-out timer takes the seeded draw below 60 (33), while a running one keeps its value.
TEST(TacticBehaviours, KeepingAPositionStepsAwayFromTheNearestOpponent) {
  struct Case {
    uint8_t across, depth;
    int32_t stepBefore;
    int32_t expected;  // -1: a random direction 1..8
  };
  // Only the middle cell (2, 2) has no fixed answer. A step already under way there (6) is kept.
  // With no step, the first draw below 8 gives 4, so the direction is 4 + 1 = 5.
  const Case cases[] = {
      {1, 1, 0, 2}, {1, 2, 5, 1}, {1, 3, 0, 8}, {2, 1, 4, 3}, {2, 3, 0, 7},
      {3, 1, 0, 4}, {3, 2, 1, 5}, {3, 3, 0, 6}, {2, 2, 6, 6}, {2, 2, 0, -1},
  };
  for (const Case& c : cases)
    for (int32_t timer : {0, 25}) {
      TacticRig r;
      r.planner.target = r.Person(1, 300);
      // Sets the body's columns, which the margin rule reads.
      r.s->areaXLA = 5, r.s->areaXRA = 6;
      r.planner.opponentNear = 1;
      r.planner.opponentAcross = c.across, r.planner.opponentDepth = c.depth;
      r.planner.stepDirection = c.stepBefore, r.planner.stepTimer = timer;
      r.planner.program = 7;
      // The draws are seeded in the order KeepPosition uses them. The direction draw comes only in
      // the random case, and the step-length draw comes after it.
      if (c.expected < 0) SeedDraws({{8, 4}, {60, 33}});
      else SeedDraws({{60, 33}});
      r.planner.KeepPosition();
      EXPECT_EQ(r.planner.stepDirection, c.expected < 0 ? 5 : c.expected) << int(c.across) << int(c.depth);
      EXPECT_EQ(r.planner.stepTimer, timer ? timer : 33) << int(c.across) << int(c.depth);
      // Any running program (7 here) is cleared whatever the case.
      EXPECT_EQ(r.planner.program, 0);
    }
}

// A decision timer of 0 makes KeepPosition draw a pattern below 3. Draw 0 faces the target
// (pattern 0) and makes no further draw. Draw 1 backs away (pattern 2). Draw 2 keeps the old
// pattern (9) and takes a wander step: the draw below 9 plus 1, e.g. 4 gives 5, unless a step is
// already under way.
TEST(TacticBehaviours, KeepingAPositionOnADecisionFrame) {
  struct Case {
    uint8_t opponentNear, bold;
    int32_t stepBefore;
    int first, second;  // draws below 3 and below 9
    int32_t pattern, step;
    int tactic;
  };
  // In the last case the fighter is not bold, so the extra draw below style[21] turns the choice
  // into the keep-away tactic (3) and pattern 2, while the step under way (6) is kept.
  const Case cases[] = {
      {0, 1, 0, 0, -1, 0, 0, 0},  // face the target
      {0, 1, 0, 1, 8, 2, 0, 0},   // back away
      {0, 1, 3, 1, 8, 2, 3, 0},
      {0, 1, 0, 2, 4, 9, 5, 0},   // a wander step
      {0, 1, 6, 2, 4, 9, 6, 0},   // a step under way is kept
      {0, 0, 6, 2, 4, 2, 6, 3},   // not bold: keep away on a draw below style m+21
  };
  for (const Case& c : cases) {
    TacticRig r;
    r.planner.target = r.Person(1, 300);
    r.s->areaXLA = 5, r.s->areaXRA = 6;
    r.s->personFlag = c.bold;
    // Sets the bound of the extra draw that a fighter that is not bold makes.
    r.planner.style[21] = 24;
    r.planner.decisionTimer = 0;
    r.planner.pattern = 9;
    r.planner.stepDirection = c.stepBefore, r.planner.stepTimer = 10;
    // Builds the draws in the order they are consumed. The pattern draw comes first. The step draw
    // follows only when the pattern draw is not 0. The boldness draw follows only when the fighter
    // is not bold. A last draw below 3 ends the list.
    std::vector<std::pair<int, int>> draws{{3, c.first}};
    if (c.first != 0) draws.push_back({9, c.second});
    if (!c.bold) draws.push_back({24, -1});
    draws.push_back({3, 1});
    SeedDraws(draws);
    r.planner.KeepPosition();
    EXPECT_EQ(r.planner.pattern, c.pattern) << c.first << " " << c.second;
    EXPECT_EQ(r.planner.stepDirection, c.step) << c.first << " " << c.second;
    EXPECT_EQ(r.planner.tactic, c.tactic);
    // backAwayDepth is 1 after every case.
    EXPECT_EQ(r.planner.backAwayDepth, 1);
  }
}

TEST(TacticBehaviours, TheMarginsStepTheFighterBackIn) {
  stagegen::StageDesc desc = testworld::FlatStage(40, 10);
  // With three outside columns, a body in columns 1–2 or 37–38 is in a margin, while 2–3 and 36–37
  // are not. The last two cases show this by leaving step direction -1 and the timer untouched.
  desc.outsideLeft = 3;
  struct Case {
    int32_t left, right;  // the body's columns
    int32_t stepBefore, timer;
    int draw;
    int32_t expected;
  };
  // On the left, draws 0, 1 and 2 give directions 1, 2 and 8. On the right, draws 0 and 2 give 4
  // and 6. A step already pointing inward keeps its direction and timer. Any other step, such as
  // 5, is redrawn, and its timer takes the draw below 60 (17).
  const Case cases[] = {
      {1, 2, 0, 0, 0, 1},   {1, 2, 5, 9, 1, 2},   {1, 2, 2, 9, -1, 2},  {1, 2, 8, 0, 2, 8},
      {37, 38, 0, 0, 0, 4}, {37, 38, 6, 7, -1, 6}, {37, 38, 5, 0, 2, 6}, {36, 37, -1, 0, -1, -1},
      {2, 3, -1, 0, -1, -1},
  };
  for (const Case& c : cases) {
    TacticRig r(desc);
    r.planner.target = r.Person(1, 300);
    r.s->areaXLA = c.left, r.s->areaXRA = c.right;
    r.planner.stepDirection = c.stepBefore, r.planner.stepTimer = c.timer;
    SeedDraws({{3, c.draw}, {60, 17}});
    r.planner.StepOutOfMargin();
    EXPECT_EQ(r.planner.stepDirection, c.expected) << c.left << " " << c.stepBefore;
    EXPECT_EQ(r.planner.stepTimer, c.draw >= 0 ? 17 : c.timer) << c.left << " " << c.stepBefore;
  }
}

// The seeded decision-frame draws make the fighter back away (pattern 2). A case expects pattern 1
// when its band flags leave the fighter closing in. An obedient fighter goes by orderStyle, and
// the others go by style[6]. For example, obedient with order 3 backs away while middleBand is
// set, but closes in once only farBand is set.
TEST(TacticBehaviours, AttackingClosesInOutsideTheBandOfTheOrderOrStyle) {
  struct Case {
    uint8_t obedient, order;
    int16_t level;
    uint8_t nearB, middleB, farB;
    bool forward;
  };
  const Case cases[] = {
      {1, 1, 9, 0, 1, 1, true},  {1, 3, 9, 0, 1, 1, false}, {1, 3, 9, 0, 0, 1, true},
      {1, 2, 9, 0, 0, 1, false}, {1, 2, 0, 0, 0, 0, true},  {0, 2, 0, 0, 1, 1, true},
      {0, 0, 1, 0, 1, 1, false}, {0, 0, 2, 0, 0, 0, true},  {0, 0, 7, 0, 0, 0, false},
  };
  for (const Case& c : cases) {
    TacticRig r;
    r.planner.target = r.Person(1, 300);
    r.planner.obedient = c.obedient, r.planner.orderStyle = c.order;
    r.planner.style[6] = c.level;
    r.planner.nearBand = c.nearB, r.planner.middleBand = c.middleB, r.planner.farBand = c.farB;
    r.planner.decisionTimer = 0;
    SeedDraws({{5, 0}, {3, -1}, {6, -1}});  // backs away on the decision frame
    r.planner.Attack();
    EXPECT_EQ(r.planner.pattern, c.forward ? 1 : 2) << int(c.obedient) << " " << int(c.order) << " " << c.level;
    // attackPressed ends at 1 in every case.
    EXPECT_EQ(r.planner.attackPressed, 1);
  }
  // Level 3: a band drawn on each decision frame.
  for (int band : {0, 1, 2}) {
    TacticRig r;
    r.planner.target = r.Person(1, 300);
    r.planner.style[6] = 3;
    r.planner.nearBand = 0, r.planner.middleBand = 1, r.planner.farBand = 1;
    r.planner.decisionTimer = 0;
    SeedDraws({{5, 0}, {3, -1}, {6, -1}, {3, band}});
    r.planner.Attack();
    EXPECT_EQ(r.planner.approachBand, band);
    EXPECT_EQ(r.planner.pattern, band == 0 ? 1 : 2) << band;
  }
}

// The target is in reach with pattern 1. A running program with the close timer above 0 keeps
// pattern 1, and no program backs away (2). With the timer at 0, a draw below 5 chooses: 3 gives
// 0, 0 gives 2, and the timer is refilled to 70. A target with hitType 11 keeps pattern 1.
TEST(TacticBehaviours, AttackingAtCloseRange) {
  struct Case {
    int32_t program, closeTimer;
    int draw;
    int16_t targetHit;
    int32_t pattern;
  };
  const Case cases[] = {{0, 30, -1, 0, 2}, {5, 30, -1, 0, 1}, {5, 0, 3, 0, 0}, {5, 0, 0, 0, 2}, {0, 0, -1, 11, 1}};
  for (const Case& c : cases) {
    TacticRig r;
    Human* t = r.Person(1, 300);
    t->status->hitType = c.targetHit;
    r.planner.target = t;
    r.planner.inReach = 1;
    r.planner.pattern = 1, r.planner.program = c.program, r.planner.closeTimer = c.closeTimer;
    SeedDraws({{5, c.draw}, {60, 10}});
    r.planner.Attack();
    EXPECT_EQ(r.planner.pattern, c.pattern) << c.program << " " << c.closeTimer << " " << c.draw;
    if (c.draw >= 0) { EXPECT_EQ(r.planner.closeTimer, 70); }
  }
  // A stunned target turned away from a fighter with the back-attack item is not backed away from.
  TacticRig r;
  Human* t = r.Person(1, 300);
  t->status->hitType = 3, t->status->facing = 0;
  r.s->facing = 1, r.s->itemEffects[22] = 1;
  r.planner.target = t;
  r.planner.inReach = 1, r.planner.pattern = 1;
  r.planner.Attack();
  EXPECT_EQ(r.planner.pattern, 1);
}

TEST(TacticBehaviours, JumpEagernessSetsTheRangesOfTheJumpDraw) {
  struct Case {
    int16_t eagerness;
    uint8_t fresh;
    int range;
  };
  const Case cases[] = {{7, 1, 5}, {7, 0, 60}, {1, 1, 35}, {1, 0, 420}};
  for (const Case& c : cases)
    for (uint32_t seed = 1; seed <= 10; ++seed) {
      TacticRig r;
      r.planner.target = r.Person(1, 300);
      r.planner.style[15] = c.eagerness;
      r.planner.jumpReach = 1, r.planner.jumpReachNew = c.fresh;
      SeedRandom(seed);
      // Drawn ahead from the same seed. The match assumes the jump draw is Attack's first use of
      // the generator in this set-up.
      const int draw = boxrules::RandomBelow(c.range);
      SeedRandom(seed);
      r.planner.Attack();
      EXPECT_EQ(r.planner.pick, draw);
      EXPECT_EQ(r.planner.jumpKind, draw <= 2 ? draw + 1 : 0) << c.eagerness << " " << seed;
    }
  for (uint32_t seed = 1; seed <= 10; ++seed) {
    // Eagerness 8 answers a newly reached target always with a tap; without one the range is 0 too.
    TacticRig r;
    r.planner.target = r.Person(1, 300);
    r.planner.style[15] = 8;
    r.planner.jumpReach = 1, r.planner.jumpReachNew = 1;
    SeedRandom(seed);
    r.planner.Attack();
    EXPECT_EQ(r.planner.jumpKind, 1);
  }
  // Eagerness 0, no reach or a jump under way: no draw.
  for (int variant = 0; variant < 3; ++variant) {
    TacticRig r;
    r.planner.target = r.Person(1, 300);
    r.planner.style[15] = variant == 0 ? 0 : 8;
    r.planner.jumpReach = variant != 1, r.planner.jumpReachNew = 1;
    r.planner.jumpKind = variant == 2 ? 3 : 0;
    r.planner.pick = -5;
    r.planner.Attack();
    EXPECT_EQ(r.planner.pick, -5) << variant;
  }
}

TEST(TacticBehaviours, AttackingStepsOutOfTheMarginsOnlyAgainstAComputerTarget) {
  stagegen::StageDesc desc = testworld::FlatStage(40, 10);
  desc.outsideLeft = 3;
  for (int16_t playerNo : {0, 1}) {
    TacticRig r(desc);
    Human* t = r.Person(1, 300);
    t->status->playerNo = playerNo;
    r.planner.target = t;
    // Columns 0 and 1 lie inside the three-column left margin, so only the target's playerNo
    // decides whether the margin rule runs.
    r.s->areaXLA = 0, r.s->areaXRA = 1;
    r.planner.Attack();
    EXPECT_EQ(r.planner.stepDirection != 0, playerNo == 0);
    t->status->playerNo = 0;  // the world frees a computer fighter's own controls
  }
}

// A decision-frame draw below 4 of 0 gives up: pattern 5, a balloon line, and pick set by the
// second draw below 4 (2). Draws 1 and 3 keep pattern 2. In every case the step and program are
// expected to sum to 0, as clearing both gives.
TEST(TacticBehaviours, KeepingAwayMayGiveUpWithALine) {
  for (int draw : {0, 1, 3}) {
    TacticRig r;
    r.planner.target = r.Person(1, 300);
    r.planner.decisionTimer = 0;
    r.planner.pattern = 2, r.planner.stepDirection = 4, r.planner.program = 3;
    SeedDraws({{4, draw}, {4, 2}});
    r.planner.KeepAway();
    EXPECT_EQ(r.planner.pattern, draw == 0 ? 5 : 2);
    EXPECT_EQ(r.planner.stepDirection + r.planner.program, 0);
    EXPECT_EQ(r.planner.balloon != nullptr, draw == 0);
    if (draw == 0) { EXPECT_EQ(r.planner.pick, 2); }
  }
  // Already running off: no second line.
  TacticRig r;
  r.planner.target = r.Person(1, 300);
  // Pattern 5 is already under way, so no line is drawn and pick keeps -1.
  r.planner.decisionTimer = 0, r.planner.pattern = 5, r.planner.pick = -1;
  r.planner.KeepAway();
  EXPECT_EQ(r.planner.pick, -1);
}

// The target always stands on the other side. Whether or not it is collectable, the fighter walks
// toward it (pattern 1) with attack, program and step cleared. Only a target that is not
// collectable asks for a new tactic. The retarget timer is cleared only for a side -1 fighter.
TEST(TacticBehaviours, AWaitingTargetIsApproachedWithoutAttacking) {
  for (uint8_t waiting : {1, 0})
    for (int16_t side : {-1, 1}) {
      TacticRig r;
      Human* t = r.Person(side < 0 ? 1 : -1, 300);
      t->status->collectable = waiting;
      r.s->side = side;
      r.planner.target = t;
      r.planner.attackPressed = 1, r.planner.program = 4, r.planner.stepDirection = 3, r.planner.retargetTimer = 50;
      r.planner.StayUntouchable();
      EXPECT_EQ(r.planner.pattern, 1);
      EXPECT_EQ(r.planner.attackPressed + r.planner.program + r.planner.stepDirection, 0);
      EXPECT_EQ(r.planner.chooseTacticAgain, waiting ? 0 : 1);
      EXPECT_EQ(r.planner.retargetTimer, side < 0 ? 0 : 50);
    }
}

}  // namespace
}  // namespace comtest
