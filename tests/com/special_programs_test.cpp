// The programs of special moves 100 to 128 and -114: the windows the table gives them, the report
// rules, the jump first, and the moves steered over several frames.
#include "com/program_rig.h"

namespace comtest {
namespace {

TEST(SpecialPrograms, TheFirstBlowLooksSixFramesAhead) {
  // The target walks toward the fighter at 2 a frame: six frames on it is 12 nearer.
  for (double dx : {68.0, 69.0}) {
    ProgramRig r;
    r.PutTarget(dx, 16, 60);
    r.t->moveX = -2;
    r.RunProgram(100);
    EXPECT_EQ(Flag(r, 100), dx == 68 ? 1 : 0) << dx;
    EXPECT_EQ(r.planner.attackPressed, dx == 68 ? 1 : 0) << dx;
    EXPECT_EQ(r.Buttons(), 0);
  }
  ProgramRig r;
  r.PutTarget(20, 0, -49);
  r.RunProgram(100);
  EXPECT_EQ(r.Requests(), 0);
  // Gloves with the glove effect allow it; another carried thing does not.
  r.PutTarget(20, 0, 0);
  r.s->takeType = 2;
  r.s->heldKind = 14;
  r.RunProgram(100);
  EXPECT_EQ(Flag(r, 100), 0);
  r.s->itemEffects[12] = 1;
  r.RunProgram(100);
  EXPECT_EQ(Flag(r, 100), 1);
}

TEST(SpecialPrograms, DepthWindowsStrictAndInclusive) {
  struct Case {
    int32_t program;
    double dy;
    bool pressed;
  };
  const Case cases[] = {{111, 30, false}, {111, -30, false}, {111, 29.5, true}, {118, 30, true},
                        {118, -30, true}, {118, 31, false}, {119, -30, true}, {107, 48, true}};
  for (const auto& c : cases) {
    ProgramRig r;
    r.s->takeType = 2;
    r.s->heldKind = 12;  // for 119
    r.PutTarget(20, c.dy, 0);
    r.RunProgram(c.program);
    EXPECT_EQ(Flag(r, c.program), c.pressed ? 1 : 0) << c.program << " " << c.dy;
  }
}

TEST(SpecialPrograms, CarriedReachOfTheSwing) {
  struct Case {
    int16_t kind;
    double reach;
  };
  // The situation stage's table: kind 11 reaches 48 here (52 for a plain strike).
  for (const Case& c : {Case{6, 84}, Case{11, 48}, Case{14, 52}}) {
    for (double extra : {0.0, 1.0}) {
      ProgramRig r;
      r.s->takeType = 2;
      r.s->heldKind = c.kind;
      r.PutTarget(c.reach + extra, 0, 0);
      r.RunProgram(102);
      EXPECT_EQ(Flag(r, 102), extra == 0 ? 1 : 0) << c.kind << " " << extra;
    }
  }
  for (int16_t take : {0, 6, 12}) {
    ProgramRig r;
    r.s->takeType = take;
    r.s->heldKind = 6;
    r.PutTarget(20, 0, 0);
    r.RunProgram(102);
    EXPECT_EQ(r.Requests(), 0) << take;
  }
}

TEST(SpecialPrograms, CarryingProgramsGiveUpWithoutTheirLoad) {
  struct Case {
    int32_t program;
    int16_t take, kind;
  };
  // Nothing carried; an object where a person is needed; a person where an object is needed.
  for (const Case& c : {Case{110, 0, 0}, Case{110, 2, 1}, Case{112, 2, 5}, Case{113, 0, 0}}) {
    ProgramRig r;
    r.s->takeType = c.take;
    r.s->heldKind = c.kind;
    r.PutTarget(20, 0, 0);
    r.RunProgram(c.program);
    EXPECT_EQ(r.planner.attackPressed, 1) << c.program;
    EXPECT_EQ(r.Requests() + r.Buttons(), 0) << c.program;
  }
  // Carrying what it needs, 110 throws and cuts the tactic, 113 calls out over a held balloon.
  ProgramRig r;
  r.s->takeType = 2;
  r.s->heldKind = 5;
  r.planner.tacticTimer = 8;
  r.PutTarget(-32, 48, 240);
  r.RunProgram(110);
  EXPECT_EQ(Flag(r, 110), 1);
  EXPECT_EQ(r.planner.tacticTimer, 2);
  r.s->heldKind = 1;
  r.planner.SayBattleLine(1, 0);
  r.RunProgram(113);
  EXPECT_EQ(Flag(r, 113), 1);
  EXPECT_NE(r.planner.balloon, nullptr);  // the old one is deleted (the sanitizer build checks)
  EXPECT_EQ(r.planner.grabCooldown, 0);
}

TEST(SpecialPrograms, ABusyFighterLeavesTheReportOfTheNoClearingPrograms) {
  for (int32_t program : {107, 111, 118}) {
    for (uint8_t before : {0, 1}) {
      ProgramRig r;
      r.s->attackType = 2;
      r.PutTarget(20, 0, 0);
      r.planner.attackPressed = before;
      r.RunProgram(program);
      EXPECT_EQ(r.planner.attackPressed, before) << program;
      EXPECT_EQ(r.Requests(), 0);
      // Outside the window the report goes.
      r.PutTarget(20, 100, 0);
      r.planner.attackPressed = 1;
      r.RunProgram(program);
      EXPECT_EQ(r.planner.attackPressed, 0) << program;
    }
  }
}

TEST(SpecialPrograms, JumpFirstAsksForTheJumpFromTheFighterAtRest) {
  struct Case {
    int32_t program;
    int16_t movestate;
    double moveX, dx, dy;
    int32_t jumpKind;
  };
  // jumpDistance is 28 standing and 70 running in the rig.
  const Case cases[] = {
      {128, 0, 0, 88, 160, 2},   {128, 0, 0, 89, 0, 0},    {128, 0, 0, -88, -160, 2}, {128, 0, 0, 0, 161, 0},
      {128, 2, 3, 154, 240, 2},  {128, 2, 3, 155, 0, 0},   {128, 3, 0, 0, 0, 0},
      {109, 2, 3, 130, 0, 2},    {109, 2, 3, 131, 0, 0},  // 109 measures without the own offset
      {114, 0, 0, 88, 32, 3},    {114, 0, 0, 88, 33, 0},
  };
  for (const auto& c : cases) {
    ProgramRig r;
    r.s->movestate = c.movestate;
    r.s->moveX = c.moveX;
    r.PutTarget(c.dx, c.dy, 0);
    r.RunProgram(c.program);
    EXPECT_EQ(r.planner.jumpKind, c.jumpKind) << c.program << " " << c.movestate << " " << c.dx << " " << c.dy;
  }
  ProgramRig busy;
  busy.s->attackType = 1;
  busy.PutTarget(20, 0, 0);
  busy.RunProgram(128);
  EXPECT_EQ(busy.planner.jumpKind, 0);
}

TEST(SpecialPrograms, TheDiveHeadsAtTheTargetAndEndsWhenItFallsBehind) {
  // Without speed across the heading rule holds at any distance.
  for (double dx : {-500.0, 0.0, 500.0}) {
    ProgramRig r;
    r.s->movestate = 3;
    r.PutTarget(dx, 0, 0);
    SeedRandom(5);
    const int draw = boxrules::RandomBelow(60);
    SeedRandom(5);
    r.RunProgram(114);
    EXPECT_EQ(Flag(r, 114), 1) << dx;
    EXPECT_EQ(r.planner.programTimer, 30 + draw);
    // A target more than 50 behind the travel (a fighter at rest travels both ways) ends it.
    EXPECT_EQ(r.planner.attackPressed, dx == 0 ? 0 : 1) << dx;
  }
  struct Case {
    double moveX, dx;
    bool request, report;
  };
  // Flying right at 2 (12 further in six frames): the target must lie no more than 50 behind.
  for (const Case& c : {Case{2, -38, true, false}, Case{2, -39, false, true}, Case{-2, 38, true, false},
                        Case{-2, 39, false, true}}) {
    ProgramRig r;
    r.s->movestate = 3;
    r.s->moveX = c.moveX;
    r.PutTarget(c.dx, 0, 0);
    r.RunProgram(114);
    EXPECT_EQ(Flag(r, 114), c.request ? 1 : 0) << c.moveX << " " << c.dx;
    EXPECT_EQ(r.planner.attackPressed, c.report ? 1 : 0) << c.moveX << " " << c.dx;
  }
  ProgramRig hit;
  hit.s->movestate = 3;
  hit.s->attackType = 114;
  hit.s->cleanHit = 1;
  hit.RunProgram(114);
  EXPECT_EQ(hit.planner.attackPressed, 1);
}

TEST(SpecialPrograms, ThrowAndChaseEndsOnceTheTargetLands) {
  {  // Carrying a person: throws with a line.
    ProgramRig r;
    r.s->takeType = 2;
    r.s->heldKind = 1;
    r.t->hitType = 12;
    r.RunProgram(-114);
    EXPECT_EQ(Flag(r, 113), 1);
    EXPECT_EQ(r.in->moveYHeld, -1);
    EXPECT_NE(r.planner.balloon, nullptr);
    EXPECT_EQ(r.planner.attackPressed, 0);
  }
  {  // The target flying: chase it across and in depth, strike when level in the air.
    ProgramRig r;
    r.s->movestate = 3;
    r.s->z = 50;
    r.t->hitType = 44;
    r.PutTarget(5, -21, 40);
    r.planner.jumpKind = 2;
    r.planner.stepDirection = 4;
    r.RunProgram(-114);
    EXPECT_EQ(r.in->moveXHeld, 1);
    EXPECT_EQ(r.in->auxXHeld, 1);
    EXPECT_EQ(r.in->moveYHeld, -1);
    EXPECT_EQ(r.in->moveYPushed, -1);
    EXPECT_EQ(r.in->punchHeld + r.in->kickHeld, 2);
    EXPECT_EQ(r.in->punchPushed + r.in->kickPushed, 0);
    EXPECT_EQ(r.planner.jumpKind, 0);
    EXPECT_EQ(r.planner.stepDirection, 0);
    EXPECT_EQ(Flag(r, 114), 1);
    EXPECT_GE(r.planner.moveCooldown, 120);
    EXPECT_LT(r.planner.moveCooldown, 360);
    EXPECT_EQ(r.planner.attackPressed, 0);
  }
  for (int16_t hitType : {0, 3, 11}) {
    ProgramRig r;
    r.t->hitType = hitType;
    r.planner.moveCooldown = 200;
    r.RunProgram(-114);
    EXPECT_EQ(r.planner.attackPressed, 1) << hitType;
    EXPECT_EQ(r.planner.moveCooldown, 0) << hitType;
  }
}

TEST(SpecialPrograms, TheHeldJumpMovesAskForTheJumpThemselves) {
  // 106 writes its report every frame: 1 with the request, 0 when anything fails.
  ProgramRig r;
  r.PutTarget(56, 0, 0);  // 2 x 28 standing
  r.RunProgram(106);
  EXPECT_EQ(Flag(r, 106), 1);
  EXPECT_EQ(r.planner.jumpKind, 3);
  EXPECT_EQ(r.planner.attackPressed, 1);
  r.planner.jumpKind = 0;
  r.PutTarget(57, 0, 0);
  r.RunProgram(106);
  EXPECT_EQ(r.planner.attackPressed, 0);
  EXPECT_EQ(r.planner.jumpKind, 0);

  // 117 starts without a report and, in the move, lets go once the target is 40 behind its travel.
  ProgramRig m;
  m.PutTarget(300, 0, 0);
  m.RunProgram(117);
  EXPECT_EQ(Flag(m, 117), 1);
  EXPECT_EQ(m.planner.jumpKind, 3);
  EXPECT_EQ(m.planner.attackPressed, 0);
  m.s->attackType = 117;
  m.s->movestate = 3;
  m.s->z = 30;
  m.s->moveX = 4;
  m.PutTarget(-8, 0, 0);  // -40 eight frames on
  m.RunProgram(117);
  EXPECT_EQ(m.Buttons(), 0);
  m.PutTarget(-9, 0, 0);
  m.RunProgram(117);
  EXPECT_EQ(m.Buttons(), 4);
  EXPECT_EQ(m.planner.attackPressed, 1);

  // 122 taps a jump, then transforms in the air and rests a while.
  ProgramRig g;
  g.RunProgram(122);
  EXPECT_EQ(g.planner.jumpKind, 1);
  EXPECT_EQ(g.Requests(), 0);
  g.s->movestate = 3;
  g.RunProgram(122);
  EXPECT_EQ(Flag(g, 122), 1);
  EXPECT_EQ(g.planner.attackPressed, 1);
  EXPECT_GE(g.planner.moveCooldown, 120);
  EXPECT_LT(g.planner.moveCooldown, 600);
}

TEST(SpecialPrograms, TheStoredBlowGoesWhenReadyOrAnOpponentIsClose) {
  struct Case {
    int32_t preserve;
    uint8_t near;
    int16_t punch;
  };
  for (const Case& c : {Case{20, 1, 1}, Case{20, 0, 0}, Case{0, 0, 1}, Case{29, 1, 0}, Case{28, 1, 1}}) {
    ProgramRig r;
    r.s->attackType = 124;
    r.s->preserveCount = c.preserve;
    r.planner.opponentNear = c.near;
    r.RunProgram(124);
    EXPECT_EQ(r.in->punchPushed, c.punch) << c.preserve << " " << int(c.near);
    EXPECT_EQ(r.in->kickPushed + r.in->punchHeld + r.in->kickHeld, 0);
    EXPECT_EQ(Flag(r, 124), 0);
  }
  ProgramRig r;
  r.RunProgram(124);
  EXPECT_EQ(Flag(r, 124), 1);
  EXPECT_EQ(r.planner.attackPressed, 0);
  r.s->attackType = 124;
  r.s->attackLanded = 1;
  r.s->count = 9;
  r.RunProgram(124);
  EXPECT_EQ(r.planner.attackPressed, 1);
}

TEST(SpecialPrograms, MovesOnADownedPersonAndAtOnce) {
  ProgramRig r;
  r.RunProgram(105);
  EXPECT_EQ(r.Requests(), 0);
  r.s->grabbedDir = 3;
  r.RunProgram(105);
  EXPECT_EQ(Flag(r, 105), 1);
  EXPECT_EQ(r.planner.attackPressed, 0);
  r.s->attackType = 105;
  r.s->bounceCount = 1;
  r.RunProgram(105);
  EXPECT_EQ(r.planner.attackPressed, 0);
  r.s->bounceCount = 0;
  r.RunProgram(105);
  EXPECT_EQ(r.planner.attackPressed, 1);

  for (int32_t program : {103, 121}) {
    ProgramRig a;
    a.PutTarget(900, 900, 900);
    a.RunProgram(program);
    EXPECT_EQ(Flag(a, program), 1);
    EXPECT_EQ(a.planner.attackPressed, 1);
  }
  ProgramRig b;
  b.RunProgram(104);
  EXPECT_EQ(Flag(b, 104), 1);
  EXPECT_EQ(b.in->punchPushed + b.in->kickPushed, 1);
  EXPECT_EQ(b.in->punchPushed, b.planner.pick == 0 ? 1 : 0);
}

}  // namespace
}  // namespace comtest
