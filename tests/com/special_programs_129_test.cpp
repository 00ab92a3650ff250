// The programs of special moves 129 to 161: their windows, the give-ups without a load, the programs
// that leave the report alone, and the held and charged moves steered over several frames.
#include "com/program_rig.h"

namespace comtest {
namespace {

TEST(SpecialPrograms129, WindowsByFacing) {
  struct Case {
    int32_t program;
    int16_t facing;
    double dx, dy;
    bool carry;
    bool pressed;
  };
  const Case cases[] = {
      {129, 1, 192, -16, false, true},   {129, 1, 193, 0, false, false},  {129, 1, -16, 0, false, true},
      {129, 1, -17, 0, false, false},    {129, 0, -192, 16, false, true}, {129, 0, 16, 0, false, true},
      {129, 0, 17, 0, false, false},     {129, 0, -193, 0, false, false}, {129, 1, 100, 17, false, false},
      {160, 1, -32, 0, false, true},     {160, 1, -33, 0, false, false},  {160, 0, 32, 0, false, false},
      {160, 0, 16, 0, false, true},      {160, 0, -218, 0, false, true},  {137, 1, 5000, 900, true, true},
      {137, 1, -320, -900, true, true},  {137, 1, -321, 0, true, false},  {137, 0, 320, 0, true, true},
      {140, 1, -50, 0, false, true},     {140, 0, 50, 0, false, true},    {140, 0, 51, 0, false, false},
      {152, 0, 56, 30, false, true},     {152, 1, -57, 0, false, false},  {161, 1, -32, 0, true, true},
      {161, 1, -33, 0, true, false},     {158, 0, -56, 16, true, true},   {158, 1, 57, 0, true, false},
  };
  for (const Case& c : cases) {
    ProgramRig r;
    r.s->facing = c.facing;
    if (c.carry) CarryObject(r);
    r.PutTarget(c.dx, c.dy, 0);
    r.RunProgram(c.program);
    EXPECT_EQ(Flag(r, c.program), c.pressed ? 1 : 0) << c.program << " f" << c.facing << " " << c.dx;
    EXPECT_EQ(r.planner.attackPressed, c.pressed ? 1 : 0) << c.program << " " << c.dx;
  }
}

TEST(SpecialPrograms129, LookAheadAndSpeedBounds) {
  // 129 looks 8 frames ahead at a target that walks away at 1 a frame.
  for (double dx : {184.0, 185.0}) {
    ProgramRig r;
    r.PutTarget(dx, 0, 0);
    r.t->moveX = 1;
    r.RunProgram(129);
    EXPECT_EQ(Flag(r, 129), dx == 184 ? 1 : 0) << dx;
  }
  // 132's window grows with agility: 40 s + 48 across and 20 s + 16 in depth, s = agility / 60 + 1.75.
  struct Case {
    int16_t agility;
    double dx, dy;
    bool pressed;
  };
  for (const Case& c : {Case{0, 118, 51, true}, Case{0, 119, 0, false}, Case{0, 0, 52, false},
                        Case{60, 158, -71, true}, Case{60, 159, 0, false}}) {
    ProgramRig r;
    r.s->agility = c.agility;
    r.PutTarget(c.dx, c.dy, 0);
    r.RunProgram(132);
    EXPECT_EQ(Flag(r, 132), c.pressed ? 1 : 0) << c.agility << " " << c.dx << " " << c.dy;
  }
  // 142 punches with a carried kind-6 object up to 84 ahead.
  for (double dx : {84.0, 85.0}) {
    ProgramRig r;
    CarryObject(r, 6);
    r.PutTarget(dx, 0, 0);
    r.RunProgram(142);
    EXPECT_EQ(r.in->punchPushed, dx == 84 ? 1 : 0) << dx;
    EXPECT_EQ(r.planner.attackPressed, 0);
  }
}

TEST(SpecialPrograms129, CarryingProgramsGiveUpWithNothingCarried) {
  for (int32_t program : {133, 135, 137, 143, 145, 153, 161}) {
    ProgramRig r;
    r.PutTarget(20, 0, 0);
    r.RunProgram(program);
    EXPECT_EQ(r.planner.attackPressed, 1) << program;
    EXPECT_EQ(r.Requests() + r.Buttons(), 0) << program;
    EXPECT_EQ(r.planner.jumpKind, 0) << program;
  }
  // 153 also gives up with a held person while in the air; 133 does not need the ground.
  ProgramRig r;
  r.s->heldKind = 1;
  r.s->takeType = 6;
  r.s->movestate = 3;
  r.RunProgram(153);
  EXPECT_EQ(r.planner.attackPressed, 1);
  EXPECT_EQ(Flag(r, 153), 0);
  r.RunProgram(133);
  EXPECT_EQ(Flag(r, 133), 1);
  // 145 with a carried person on the ground asks for the held jump and presses nothing yet.
  ProgramRig j;
  j.s->heldKind = 1;
  j.s->takeType = 2;
  j.RunProgram(145);
  EXPECT_EQ(j.planner.jumpKind, 3);
  EXPECT_EQ(Flag(j, 145), 0);
  j.s->movestate = 3;
  j.planner.jumpKind = 0;
  j.RunProgram(145);
  EXPECT_EQ(j.planner.jumpKind, 0);
  EXPECT_EQ(Flag(j, 145), 1);
}

TEST(SpecialPrograms129, ProgramsThatLeaveTheReportOfABusyFighter) {
  struct Case {
    int32_t program;
    double dx;
    int16_t attackType, movestate;
    int32_t before, after;
  };
  const Case cases[] = {
      {138, 20, 1, 0, 1, 1},    // in the window but busy: left as it was
      {129, 20, 1, 0, 1, 0},    // 129 clears first
      {138, 300, 0, 0, 1, 0},   // out of the window
      {138, 20, 0, 3, 1, 0},    // jumping fails the motion test
      {140, 20, 1, 3, 1, 0},
      {141, 20, 1, 0, 1, 1},
      {141, 65, 0, 0, 1, 0},
  };
  for (const Case& c : cases) {
    ProgramRig r;
    r.s->attackType = c.attackType;
    r.s->movestate = c.movestate;
    r.PutTarget(c.dx, 0, 0);
    r.planner.attackPressed = c.before;
    r.RunProgram(c.program);
    EXPECT_EQ(r.planner.attackPressed, c.after) << c.program << " " << c.dx;
    EXPECT_EQ(Flag(r, c.program), 0) << c.program;
  }
  // 135 halves the tactic period; a target behind clears the report.
  ProgramRig r;
  CarryObject(r);
  r.planner.tacticTimer = 7;
  r.PutTarget(900, 0, 0);
  r.RunProgram(135);
  EXPECT_EQ(Flag(r, 135), 1);
  EXPECT_EQ(r.planner.tacticTimer, 3);
  r.PutTarget(-1, 0, 0);
  r.planner.attackPressed = 1;
  r.RunProgram(135);
  EXPECT_EQ(r.planner.attackPressed, 0);
}

TEST(SpecialPrograms129, ChargedMoveLetsGoNearItsEnd) {
  struct Case {
    int16_t count;
    uint8_t near;
    bool letGo;
  };
  for (const Case& c : {Case{10, 0, true}, Case{79, 0, false}, Case{2, 0, false}, Case{50, 1, true}}) {
    ProgramRig r;
    r.s->attackType = 139;
    r.s->count = c.count;
    r.planner.opponentNear = c.near;
    r.PutTarget(30, 0, 0);
    r.RunProgram(139);
    EXPECT_EQ(r.planner.attackPressed, c.letGo ? 1 : 0) << c.count;
    EXPECT_EQ(Held(r, 139), c.letGo ? 0 : 1) << c.count;
    EXPECT_EQ(r.Buttons(), 0);
  }
  // While charging it turns toward the target.
  ProgramRig r;
  r.s->attackType = -139;
  r.s->count = 10;
  r.s->facing = 0;
  r.PutTarget(-16, 0, 0);
  r.RunProgram(139);
  EXPECT_EQ(r.in->moveXPushed, 1);
  r.s->facing = 1;
  r.PutTarget(-17, 0, 0);
  r.RunProgram(139);
  EXPECT_EQ(r.in->moveXPushed, -1);
  // A fighter at rest punches only with the target near in depth; a carried object kicks instead.
  ProgramRig a;
  a.PutTarget(30, 25, 0);
  a.RunProgram(139);
  EXPECT_EQ(a.Buttons(), 0);
  a.PutTarget(30, 24, 0);
  a.RunProgram(139);
  EXPECT_EQ(a.in->punchPushed, 1);
  CarryObject(a);
  a.RunProgram(139);
  EXPECT_EQ(a.in->kickPushed, 1);
  EXPECT_EQ(a.in->punchPushed, 0);
}

TEST(SpecialPrograms129, HeldBlowIsLetGoTowardTheTarget) {
  struct Case {
    int16_t count, facing;
    double dx, dy;
    bool letGo;
    int16_t push;
  };
  const Case cases[] = {
      {20, 1, 30, 0, true, 0},   {20, 0, 30, 0, true, 1},   {20, 1, -40, 0, true, -1},
      {20, 1, 80, 0, false, 0},  {20, 1, 30, 17, false, 0}, {29, 1, 30, 0, false, 0},
  };
  for (const Case& c : cases) {
    ProgramRig r;
    r.s->attackType = 136;
    r.s->count = c.count;
    r.s->facing = c.facing;
    r.PutTarget(c.dx, c.dy, 0);
    r.RunProgram(136);
    EXPECT_EQ(r.planner.attackPressed, c.letGo ? 1 : 0) << c.count << " " << c.dx;
    EXPECT_EQ(Held(r, 136), c.letGo ? 0 : 1) << c.count << " " << c.dx;
    EXPECT_EQ(r.in->moveXPushed, c.push) << c.dx;
  }
  // At count 2 the blow is stored: the hold goes on with a kick push.
  ProgramRig r;
  r.s->attackType = 136;
  r.s->count = 2;
  r.PutTarget(30, 0, 0);
  r.RunProgram(136);
  EXPECT_EQ(Held(r, 136), 1);
  EXPECT_EQ(r.in->kickPushed, 1);
  EXPECT_EQ(r.planner.attackPressed, 0);
  // A stored blow is let go through the move's request once the target is in the window.
  r.s->attackType = 0;
  r.s->specialFlag = 1;
  r.RunProgram(136);
  EXPECT_EQ(Flag(r, 136), 1);
  EXPECT_EQ(r.planner.attackPressed, 1);
}

TEST(SpecialPrograms129, JumpsWithReachAndRisingPush) {
  // 154 counts the rising jump's reach (2 x 28) into its own place: a target 56 ahead is at dx 0.
  struct Case {
    int16_t movestate;
    int32_t airCount;
    bool pressed;
    int32_t jumpKind;
  };
  for (const Case& c : {Case{0, 0, false, 2}, Case{3, 3, false, 0}, Case{3, 4, true, 0}, Case{3, 8, true, 0},
                        Case{3, 9, false, 0}}) {
    ProgramRig r;
    r.s->movestate = c.movestate;
    r.s->objectState = c.airCount;
    r.PutTarget(c.movestate == 3 ? 56 + 60 : 60, 0, 0);
    r.RunProgram(154);
    EXPECT_EQ(Flag(r, 154), c.pressed ? 1 : 0) << c.movestate << " " << c.airCount;
    EXPECT_EQ(r.planner.jumpKind, c.jumpKind) << c.movestate;
  }
  // 155 pushes and holds its move while rising and is done in the same frame once the rise is slow.
  ProgramRig r;
  r.s->movestate = 3;
  r.s->moveZ = 2.5;
  r.RunProgram(155);
  EXPECT_EQ(Flag(r, 155), 1);
  EXPECT_EQ(Held(r, 155), 1);
  EXPECT_EQ(r.planner.attackPressed, 1);
  r.s->moveZ = 3;
  r.RunProgram(155);
  EXPECT_EQ(Held(r, 155), 1);
  EXPECT_EQ(r.planner.attackPressed, 0);
  // 149 runs until the target is within a running jump, then taps the jump; a landed jump attack
  // is followed by the move.
  ProgramRig run;
  run.PutTarget(400, 0, 0);
  run.RunProgram(149);
  EXPECT_EQ(run.planner.runFlag, 1);
  EXPECT_EQ(run.planner.pattern, 1);
  run.s->movestate = 2;
  run.PutTarget(130, 0, 0);
  run.RunProgram(149);
  EXPECT_EQ(run.planner.jumpKind, 1);
  run.s->movestate = 4;
  run.s->attackType = 2;
  run.RunProgram(149);
  EXPECT_EQ(Flag(run, 149), 0);
  run.s->attackLanded = 1;
  run.RunProgram(149);
  EXPECT_EQ(Flag(run, 149), 1);
}

}  // namespace
}  // namespace comtest
