// The programs of special moves 200 and up: the carried throws and swings, the follow-ups that press
// or hold over several frames, the numbers without a program, and that every number the program
// choice can offer has one.
#include "chara/hit_sphere.h"
#include "com/program_rig.h"
#include "com/programs/program_frame.h"

namespace comtest {
namespace {

TEST(SpecialPrograms200, EveryOfferedNumberHasAProgram) {
  for (int32_t program = 100; program <= 299; ++program) {
    const bool offered = (program <= 207 || (program >= 244 && program <= 257)) && program != 108 &&
                         program != 144 && program != 151;
    const comprog::Row* row = comprog::FindRow(program);
    const bool found = row != nullptr || comprog::FindHandler(program) != nullptr;
    EXPECT_EQ(found, offered) << program;
    if (row) { EXPECT_EQ(row->move, program); }
  }
}

TEST(SpecialPrograms200, NumbersWithoutAProgramChangeNothing) {
  for (int32_t program : {230, 260, -201, 108, 144, 151, -162, 300, -300, -257}) {
    for (int32_t before : {0, 1}) {
      ProgramRig r;
      CarryObject(r);
      r.PutTarget(20, 0, 0);
      r.planner.attackPressed = before;
      r.planner.tacticTimer = 9;
      r.RunProgram(program);
      EXPECT_EQ(r.planner.attackPressed, before) << program;
      EXPECT_EQ(r.Requests() + r.Buttons(), 0) << program;
      EXPECT_EQ(r.planner.jumpKind + r.planner.runFlag + r.planner.pattern, 0) << program;
      EXPECT_EQ(r.planner.tacticTimer, 9) << program;
    }
  }
}

TEST(SpecialPrograms200, CarriedWindows) {
  struct Case {
    const char* what;
    int32_t program;
    double dx;
    bool pressed;
    void (*set)(ProgramRig&);
  };
  auto kind6 = [](ProgramRig& r) { CarryObject(r, 6); };
  auto leap = [](ProgramRig& r) { CarryObject(r), r.s->movestate = 3; };
  auto high = [](ProgramRig& r) { r.s->movestate = 3, r.s->z = 10, r.t->z = 0, r.t->topographyZ = 0; };
  const Case cases[] = {
      {"201 reach", 201, 258, true, kind6},  {"201 past", 201, 259, false, kind6},
      {"201 back", 201, -4, true, kind6},    {"201 behind", 201, -5, false, kind6},
      {"203 behind", 203, -1, false, leap},  {"203 at", 203, 0, true, leap},
      {"256 reach", 256, 136, true, high},   {"256 past", 256, 137, false, high},
      {"256 back", 256, -16, true, high},    {"256 behind", 256, -17, false, high},
  };
  for (const Case& c : cases) {
    ProgramRig r;
    r.PutTarget(c.dx, 0, 0);
    c.set(r);
    r.planner.tacticTimer = 7;
    r.RunProgram(c.program);
    EXPECT_EQ(Flag(r, c.program), c.pressed ? 1 : 0) << c.what;
    EXPECT_EQ(r.planner.attackPressed, c.pressed ? 1 : 0) << c.what;
    EXPECT_EQ(r.planner.tacticTimer, c.pressed && c.program == 203 ? 2 : 7) << c.what;
  }
  // 201 with a person or nothing reports at once; 202 still asks for its jump before reporting.
  ProgramRig p;
  p.s->heldKind = 1;
  p.s->takeType = 2;
  p.PutTarget(20, 0, 0);
  p.RunProgram(201);
  EXPECT_EQ(p.planner.attackPressed, 1);
  EXPECT_EQ(p.Requests(), 0);
  p.s->takeType = 0;
  p.RunProgram(202);
  EXPECT_EQ(p.planner.jumpKind, 2);
  EXPECT_EQ(p.planner.attackPressed, 1);
  // 206 reports for an empty hand whether the window held or not.
  for (int16_t take : {0, 2}) {
    ProgramRig r;
    r.s->takeType = take;
    r.s->heldKind = 2;
    r.PutTarget(400, 0, 0);
    r.RunProgram(206);
    EXPECT_EQ(r.planner.attackPressed, take == 0 ? 1 : 0) << take;
  }
}

TEST(SpecialPrograms200, FollowUpsPressOrHoldWithoutReporting) {
  // 200: kicks when free, holds move 200 with the finisher ready, reports once 200 runs.
  ProgramRig r;
  r.PutTarget(40, 0, 0);
  r.RunProgram(200);
  EXPECT_EQ(r.in->kickPushed, 1);
  EXPECT_EQ(r.planner.attackPressed, 0);
  r.s->specialReady = 1;
  r.RunProgram(200);
  EXPECT_EQ(r.in->kickPushed, 0);
  EXPECT_EQ(Held(r, 200), 1);
  EXPECT_EQ(r.planner.attackPressed, 0);
  r.s->attackType = 200;
  r.RunProgram(200);
  EXPECT_EQ(r.planner.attackPressed, 1);
  r.s->attackType = 0;
  r.s->specialReady = 0;
  r.PutTarget(400, 0, 0);
  r.s->takeType = 2;
  r.RunProgram(200);
  EXPECT_EQ(r.planner.attackPressed, 1);

  // 250: holds its move until it has fewer than 8 frames left, then lets go, reports and cuts.
  for (int16_t count : {8, 7}) {
    ProgramRig h;
    h.s->attackType = 250;
    h.s->count = count;
    h.planner.tacticTimer = 7;
    h.RunProgram(250);
    EXPECT_EQ(Held(h, 250), count == 8 ? 1 : 0) << count;
    EXPECT_EQ(h.planner.attackPressed, count == 7 ? 1 : 0) << count;
    EXPECT_EQ(h.planner.tacticTimer, count == 7 ? 2 : 7) << count;
    EXPECT_EQ(h.Buttons(), 0);
  }
  ProgramRig start;
  CarryObject(start);
  start.PutTarget(30, 0, 0);
  start.RunProgram(250);
  EXPECT_EQ(Flag(start, 250), 1);
  EXPECT_EQ(Held(start, 250), 1);
  EXPECT_EQ(start.planner.attackPressed, 0);

  // 257: the follow-up once the kick's attack box is gone; with the box a busy fighter waits.
  ProgramRig k;
  k.PutTarget(30, 0, 0);
  k.s->attackType = 2;
  k.fighter->hitSpheres.push_back(new HitSphere());
  k.RunProgram(257);
  EXPECT_EQ(k.Requests() + k.Buttons(), 0);
  k.s->specialReady = 1;
  k.RunProgram(257);
  EXPECT_EQ(k.in->kickPushed, 1);
  EXPECT_EQ(Flag(k, 257), 0);
  delete k.fighter->hitSpheres.back();
  k.fighter->hitSpheres.clear();
  k.RunProgram(257);
  EXPECT_EQ(Flag(k, 257), 1);
  EXPECT_EQ(k.planner.attackPressed, 1);
}

TEST(SpecialPrograms200, RunWithAPersonDrawsItsSideStepOnce) {
  ProgramRig r;
  r.s->heldKind = 1;
  r.s->takeType = 2;
  r.planner.stepDirection = 5;
  r.planner.stepTimer = 3;
  r.planner.pick = 77;
  r.planner.jumpKind = 3;
  r.RunProgram(252);
  EXPECT_EQ(r.planner.pick, 77);
  EXPECT_EQ(r.planner.stepDirection, 5);
  EXPECT_EQ(r.planner.stepTimer, 3);
  EXPECT_EQ(r.planner.runFlag, 1);
  EXPECT_EQ(r.planner.jumpKind, 0);
  EXPECT_EQ(Flag(r, 252), 0);
  // Without a step yet: the side by a stored draw, the timer by a second draw not stored.
  r.planner.stepDirection = 0;
  r.planner.stepTimer = 0;
  r.RunProgram(252);
  EXPECT_TRUE(r.planner.pick == 0 || r.planner.pick == 1);
  EXPECT_EQ(r.planner.stepDirection, r.planner.pick == 0 ? 1 : 5);
  EXPECT_GE(r.planner.stepTimer, 30);
  EXPECT_LE(r.planner.stepTimer, 39);
  r.s->movestate = 2;
  r.RunProgram(252);
  EXPECT_EQ(Flag(r, 252), 1);
  // Nothing carried: done at once.
  ProgramRig e;
  e.RunProgram(252);
  EXPECT_EQ(e.planner.attackPressed, 1);
}

}  // namespace
}  // namespace comtest
