// The programs of special moves 162 to 199: the windows and their formulas, the jumps and give-ups
// before the windows, and the landing move that gives up against a turned back.
#include "com/program_rig.h"

namespace comtest {
namespace {

TEST(SpecialPrograms162, WindowBoundsAndFormulas) {
  struct Case {
    const char* what;
    int32_t program;
    int16_t facing;
    double dx, dy;
    bool pressed;
    void (*set)(ProgramRig&);
  };
  auto none = [](ProgramRig&) {};
  auto jumpCarry = [](ProgramRig& r) { CarryObject(r), r.s->movestate = 3; };
  auto thrower60 = [](ProgramRig& r) { CarryObject(r), r.s->throwing = 60, r.s->spiritMax = 120; };
  auto thrower61 = [](ProgramRig& r) { CarryObject(r), r.s->throwing = 61, r.s->spiritMax = 120; };
  auto rising = [](ProgramRig& r) { r.t->z = 40, r.t->moveZ = 2; };
  auto running4 = [](ProgramRig& r) { r.s->movestate = 2, r.s->moveX = 4; };
  auto punch0 = [](ProgramRig& r) { CarryObject(r), r.s->hitValue1 = 0; };
  auto punch80 = [](ProgramRig& r) { CarryObject(r), r.s->hitValue1 = 80; };
  const Case cases[] = {
      {"162 at the fighter", 162, 1, 0, 16, true, jumpCarry},
      {"162 just behind", 162, 1, -1, 0, false, jumpCarry},
      {"162 far ahead", 162, 1, 2000, 0, true, jumpCarry},
      {"162 facing left", 162, 0, 0.5, 0, false, jumpCarry},
      {"172 right", 172, 1, 66, 0, true, none},
      {"172 left", 172, 1, -66, 0, true, none},
      {"172 right facing left", 172, 0, 66, 0, true, none},
      {"172 left facing left", 172, 0, -66, 0, true, none},
      {"172 past", 172, 0, 67, 0, false, none},
      {"177 too close", 177, 1, 7, 0, false, none},
      {"177 near", 177, 1, 8, 0, true, none},
      {"177 far", 177, 1, 88, 0, true, none},
      {"177 past", 177, 1, 89, 0, false, none},
      {"177 left", 177, 0, -8, 0, true, none},
      {"177 behind", 177, 0, 8, 0, false, none},
      {"183 reach", 183, 1, 208, 30, true, thrower60},
      {"183 past", 183, 1, 208.5, 0, false, thrower60},
      {"183 behind", 183, 1, -0.5, 0, false, thrower60},
      {"183 fraction kept", 183, 1, 208.53, 0, true, thrower61},
      {"183 fraction past", 183, 1, 208.54, 0, false, thrower61},
      {"184 reach", 184, 1, 116, 0, true, rising},
      {"184 past", 184, 1, 117, 0, false, rising},
      {"195 running", 195, 1, 32 + 168, 0, true, running4},
      {"195 running past", 195, 1, 32 + 169, 0, false, running4},
      {"195 standing", 195, 1, 78, 0, true, none},
      {"195 standing past", 195, 1, 79, 0, false, none},
      {"199 low", 199, 1, 10, -16, true, punch0},
      {"199 below", 199, 1, 10, -17, false, punch0},
      {"199 deep", 199, 1, 10, 46, true, punch0},
      {"199 too deep", 199, 1, 10, 47, false, punch0},
      {"199 strong deep", 199, 1, 10, 66, true, punch80},
      {"199 strong too deep", 199, 1, 10, 66.5, false, punch80},
      {"174 wide depth", 174, 1, 192, -64, true, none},
      {"174 past depth", 174, 1, 20, 65, false, none},
  };
  for (const Case& c : cases) {
    ProgramRig r;
    r.s->facing = c.facing;
    r.PutTarget(c.dx, c.dy, 0);
    c.set(r);
    r.RunProgram(c.program);
    EXPECT_EQ(Flag(r, c.program), c.pressed ? 1 : 0) << c.what;
  }
}

TEST(SpecialPrograms162, JumpsAndGiveUpsBeforeTheWindow) {
  struct Case {
    int32_t program;
    int16_t movestate;
    double dy;
    int32_t jumpKind;
  };
  // Nothing carried: the programs that jump first still ask for the jump, then give up.
  const Case cases[] = {
      {162, 0, 160, 2}, {162, 0, 161, 0}, {162, 2, 240, 2}, {163, 0, -160, 2}, {189, 0, 500, 3},
      {192, 1, 0, 3},   {189, 3, 0, 0},   {193, 0, 0, 0},   {194, 0, 0, 0},    {197, 2, 0, 3},
      {169, 0, 0, 0},   {187, 0, 0, 2},   {166, 0, 0, 0},   {164, 0, 0, 0},
  };
  for (const Case& c : cases) {
    ProgramRig r;
    r.s->movestate = c.movestate;
    r.PutTarget(20, c.dy, 0);
    r.RunProgram(c.program);
    EXPECT_EQ(r.planner.attackPressed, 1) << c.program;
    EXPECT_EQ(r.planner.jumpKind, c.jumpKind) << c.program << " " << c.movestate << " " << c.dy;
    EXPECT_EQ(r.Requests(), 0) << c.program;
  }
  // 193 with a carried person asks for the held jump from a run too, and presses once in the air.
  ProgramRig r;
  r.s->heldKind = 1;
  r.s->takeType = 2;
  r.s->movestate = 2;
  r.RunProgram(193);
  EXPECT_EQ(r.planner.jumpKind, 3);
  EXPECT_EQ(Flag(r, 193), 0);
  r.s->movestate = 4;
  r.RunProgram(193);
  EXPECT_EQ(Flag(r, 193), 1);
  // 196 cancels any jump asked for earlier in the frame and asks for a run.
  ProgramRig g;
  CarryObject(g);
  g.planner.jumpKind = 3;
  g.planner.program = 196;
  g.planner.RunProgram();
  EXPECT_EQ(g.planner.jumpKind, 0);
  EXPECT_EQ(g.planner.runFlag, 1);
  EXPECT_EQ(g.planner.pattern, 1);
  EXPECT_EQ(Flag(g, 196), 0);
  g.s->movestate = 2;
  g.planner.tacticTimer = 7;
  g.RunProgram(196);
  EXPECT_EQ(Flag(g, 196), 1);
  EXPECT_EQ(g.planner.tacticTimer, 2);
}

TEST(SpecialPrograms162, WeaponAndAirMoveConditions) {
  // 167 needs the kind-12 weapon while jumping.
  for (int16_t kind : {12, 13}) {
    ProgramRig r;
    CarryObject(r, kind);
    r.s->movestate = 3;
    r.PutTarget(20, 0, 0);
    r.RunProgram(167);
    EXPECT_EQ(Flag(r, 167), kind == 12 ? 1 : 0) << kind;
    EXPECT_EQ(r.planner.attackPressed, kind == 12 ? 1 : 0) << kind;
  }
  // 165 keeps the earlier report with another weapon in the window, and clears it outside.
  ProgramRig r;
  CarryObject(r, 13);
  r.PutTarget(20, 0, 0);
  r.planner.attackPressed = 1;
  r.RunProgram(165);
  EXPECT_EQ(r.planner.attackPressed, 1);
  EXPECT_EQ(Flag(r, 165), 0);
  r.PutTarget(71, 0, 0);
  r.RunProgram(165);
  EXPECT_EQ(r.planner.attackPressed, 0);
  // 173 once the air move of this jump is used asks for nothing.
  ProgramRig a;
  a.s->movestate = 3;
  a.s->specialUsed = 1;
  a.PutTarget(20, 0, 0);
  a.RunProgram(173);
  EXPECT_EQ(a.Requests(), 0);
  a.s->specialUsed = 0;
  a.RunProgram(173);
  EXPECT_EQ(Flag(a, 173), 1);
}

TEST(SpecialPrograms162, LandingMoveGivesUpAgainstATurnedBack) {
  ProgramRig r;
  r.PutTarget(30, 0, 0);
  r.t->facing = 1;  // facing away from the fighter on its left
  r.RunProgram(176);
  EXPECT_EQ(r.planner.attackPressed, 1);
  EXPECT_EQ(r.Requests(), 0);
  // Facing the fighter: it jumps, and strikes only while landing.
  r.t->facing = 0;
  for (int16_t m : {0, 3, 4, 5, 6}) {
    r.s->movestate = m;
    r.planner.jumpKind = 0;
    r.RunProgram(176);
    const bool landing = m == 5 || m == 6;
    EXPECT_EQ(Flag(r, 176), landing ? 1 : 0) << m;
    EXPECT_EQ(r.planner.attackPressed, landing ? 1 : 0) << m;
    EXPECT_EQ(r.planner.jumpKind, m == 0 ? 1 : 0) << m;
  }
  r.s->attackType = 1;
  r.RunProgram(176);
  EXPECT_EQ(Flag(r, 176), 0);
}

}  // namespace
}  // namespace comtest
