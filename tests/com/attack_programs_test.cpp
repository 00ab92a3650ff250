// The attack programs' common frame and the basic programs: the windows by facing, motion and carried
// kind, the report rules of programs with and without the first clearing, the throws, the downed
// person and the slope programs, and numbers without a program.
#include <functional>

#include "com/program_rig.h"
#include "com/programs/program_frame.h"

namespace comtest {
namespace {

// Each case is the target's offset from the fighter and whether program 1 should punch.
struct WindowCase {
  double dx, dy, dz;
  bool pressed;
};

// Facing right, the window is dx -16..56, dy -16..16 and dz -48..60, bounds included. One step
// past any bound misses.
TEST(AttackFrame, PunchWindowAroundAStandingFighter) {
  const WindowCase facingRight[] = {
      {56, 16, 60, true}, {-16, -16, -48, true}, {57, 0, 0, false}, {0, 17, 0, false}, {0, 0, -49, false},
      {-17, 0, 0, false}, {0, 0, 61, false},
  };
  for (const auto& c : facingRight) {
    ProgramRig r;
    r.PutTarget(c.dx, c.dy, c.dz);
    // The report is preset to 1, so a miss shows that program 1 clears it.
    r.planner.attackPressed = 1;
    r.RunProgram(1);
    EXPECT_EQ(r.in->punchPushed, c.pressed ? 1 : 0) << c.dx << " " << c.dy << " " << c.dz;
    EXPECT_EQ(r.planner.attackPressed, c.pressed ? 1 : 0) << c.dx << " " << c.dy << " " << c.dz;
    EXPECT_EQ(r.in->kickPushed + r.in->punchHeld + r.in->kickHeld, 0);
  }
  // Facing left mirrors dx to -56..16.
  const WindowCase facingLeft[] = {{-56, 0, 0, true}, {16, 0, 0, true}, {-57, 0, 0, false}, {17, 0, 0, false}};
  for (const auto& c : facingLeft) {
    ProgramRig r;
    r.s->facing = 0;
    r.PutTarget(c.dx, c.dy, c.dz);
    r.RunProgram(1);
    EXPECT_EQ(r.in->punchPushed, c.pressed ? 1 : 0) << c.dx;
  }
  // A facing that is neither way passes no window.
  ProgramRig r;
  r.s->facing = 2;
  r.PutTarget(10, 0, 0);
  r.RunProgram(1);
  EXPECT_EQ(r.in->punchPushed, 0);
}

TEST(AttackFrame, ARunningFighterJudgesFromWhereItWillBe) {
  // Running right at 3 a frame: ten frames on the fighter is 30 further, so the window is 14..86 ahead.
  for (double dx : {13.0, 14.0, 86.0, 87.0}) {
    // 13 and 87 fall one past each end of the shifted window.
    ProgramRig r;
    r.s->movestate = 2;
    r.s->moveX = 3;
    r.PutTarget(dx, 0, 0);
    r.RunProgram(1);
    EXPECT_EQ(r.in->punchPushed, dx >= 14 && dx <= 86 ? 1 : 0) << dx;
  }
  // The target's own speed is looked ahead too, its height never.
  ProgramRig r;
  // Ten frames at -2 take the target from 76 to 56, the front bound. Its moveZ of 30 would put it
  // 300 up, far outside dz, yet the punch still comes.
  r.PutTarget(76, 0, 0);
  r.t->moveX = -2;
  r.t->moveZ = 30;
  r.RunProgram(1);
  EXPECT_EQ(r.in->punchPushed, 1);
}

// While attackType 1 runs, program 1 leaves the report as it was and program 2 clears it, and
// neither presses a button.
TEST(AttackFrame, ABusyFighterKeepsOrClearsTheReportByProgram) {
  for (uint8_t before : {0, 1}) {
    ProgramRig r;
    r.s->attackType = 1;  // still punching
    r.PutTarget(30, 0, 0);
    r.planner.attackPressed = before;
    r.RunProgram(1);
    EXPECT_EQ(r.planner.attackPressed, before);
    EXPECT_EQ(r.Buttons(), 0);
    r.planner.attackPressed = before;
    r.RunProgram(2);
    EXPECT_EQ(r.planner.attackPressed, 0);
    // The cancelling effect makes a busy fighter free to act.
    r.s->itemEffects[59] = 1;
    r.RunProgram(2);
    EXPECT_EQ(r.in->kickPushed, 1);
    EXPECT_EQ(r.planner.attackPressed, 1);
  }
}

// In a running jump at height 100, with the target 28 behind and 72 below, byte 21 gives a kick
// both pushed and held, with the report kept. Attack type 2 or no byte 21 gives nothing and clears
// the report.
TEST(AttackFrame, TheFlyingKickReachesBehindAndBelowInARunningJump) {
  struct Case {
    uint8_t effect;
    int16_t attackType;
    int pushedHeld;  // kickPushed + kickHeld
    uint8_t report;
  };
  const Case cases[] = {{1, 0, 2, 1}, {1, 26, 2, 1}, {1, 2, 0, 0}, {0, 0, 0, 0}};
  for (const auto& c : cases) {
    ProgramRig r;
    r.s->movestate = 4;
    r.s->z = 100;
    r.s->itemEffects[21] = c.effect;
    r.s->attackType = c.attackType;
    r.PutTarget(-28, 0, -72);
    r.planner.attackPressed = 1;
    r.RunProgram(2);
    EXPECT_EQ(r.in->kickPushed + r.in->kickHeld, c.pushedHeld) << int(c.effect) << " " << c.attackType;
    EXPECT_EQ(r.in->punchPushed + r.in->punchHeld, 0);
    EXPECT_EQ(r.planner.attackPressed, c.report) << int(c.effect) << " " << c.attackType;
  }
  // Outside the flying window the ordinary kick follows, with the own look-ahead of 8.
  ProgramRig r;
  r.s->movestate = 4;
  r.s->itemEffects[21] = 1;
  r.s->moveX = 2;
  r.PutTarget(74, 0, 0);  // 58 ahead at look-ahead 8: past the flying window, on the kick's front bound
  r.RunProgram(2);
  EXPECT_EQ(r.in->kickPushed, 1);
  EXPECT_EQ(r.in->kickHeld, 0);
}

// Each carried kind punches at exactly its reach and misses one further on, for example kind 6 at
// 84 but not at 85.
TEST(AttackFrame, StrikeReachByTheCarriedKind) {
  struct Case {
    int16_t kind;
    double reach;
  };
  // Program 3's own table: kind 11 reaches 52, kind 14 48; a person (outside the table) 56.
  for (const Case& c : {Case{6, 84}, Case{11, 52}, Case{14, 48}, Case{2, 72}, Case{1, 56}}) {
    for (double extra : {0.0, 1.0}) {
      ProgramRig r;
      r.s->takeType = 2;
      r.s->heldKind = c.kind;
      r.PutTarget(c.reach + extra, 0, 0);
      r.RunProgram(3);
      EXPECT_EQ(r.in->punchPushed, extra == 0 ? 1 : 0) << c.kind << " " << extra;
    }
  }
  // For carried kind 12, the target 64 below is punched only while byte 51 is set.
  for (uint8_t effect : {0, 1}) {
    ProgramRig r;
    r.s->takeType = 2;
    r.s->heldKind = 12;
    r.s->itemEffects[51] = effect;
    r.PutTarget(20, 0, -64);
    r.RunProgram(3);
    EXPECT_EQ(r.in->punchPushed, effect) << int(effect);
  }
}

// Program 4 with carried kind 5 throws at once with the target far ahead. It kicks, reports, cuts
// tacticTimer from 7 to 2 and shows no balloon.
TEST(AttackFrame, ThrowsCutTheTacticAndReportAtOnceWithNothingCarried) {
  ProgramRig r;
  r.s->takeType = 2;
  r.s->heldKind = 5;
  r.PutTarget(500, 0, 0);  // front open
  r.planner.tacticTimer = 7;
  r.RunProgram(4);
  EXPECT_EQ(r.in->kickPushed, 1);
  EXPECT_EQ(r.planner.attackPressed, 1);
  EXPECT_EQ(r.planner.tacticTimer, 2);
  EXPECT_EQ(r.planner.balloon, nullptr);

  // Program 5 throws on a draw of 0 only; the draw is made every frame.
  int thrown = 0;
  for (uint32_t seed = 1; seed <= 40; ++seed) {
    r.planner.tacticTimer = 7;
    // Reseeding with the same seed makes the program's draw from RandomBelow(5) equal the one
    // taken here, and pick records it.
    SeedRandom(seed);
    const int draw = boxrules::RandomBelow(5);
    SeedRandom(seed);
    r.planner.attackPressed = 1;
    r.RunProgram(5);
    EXPECT_EQ(r.planner.pick, draw);
    EXPECT_EQ(r.in->kickPushed, draw == 0 ? 1 : 0);
    EXPECT_EQ(r.planner.attackPressed, draw == 0 ? 1 : 0);
    EXPECT_EQ(r.planner.tacticTimer, draw == 0 ? 2 : 7);
    thrown += draw == 0;
  }
  // At least one of the 40 seeds must have gone down the throw path.
  EXPECT_GT(thrown, 0);

  // With nothing carried, both programs report without pressing anything and leave tacticTimer at
  // 7.
  for (int32_t program : {4, 5}) {
    ProgramRig bare;
    bare.PutTarget(500, 0, 0);
    bare.planner.tacticTimer = 7;
    bare.RunProgram(program);
    EXPECT_EQ(bare.planner.attackPressed, 1) << program;
    EXPECT_EQ(bare.Buttons(), 0) << program;
    EXPECT_EQ(bare.planner.tacticTimer, 7) << program;
  }
}

// Throwing a person (kind 1) with cooldown 0 shows a balloon and sets the cooldown to 20. A
// cooldown of 3 gives no balloon and stays 3 after this single run.
TEST(AttackFrame, ThrowingAPersonSaysALineUnlessOneWasJustSaid) {
  for (int32_t cooldown : {0, 3}) {
    ProgramRig r;
    r.s->takeType = 2;
    r.s->heldKind = 1;
    r.planner.grabCooldown = cooldown;
    r.PutTarget(40, 0, 0);
    r.RunProgram(4);
    EXPECT_EQ(r.in->kickPushed, 1);
    EXPECT_EQ(r.planner.balloon != nullptr, cooldown == 0) << cooldown;
    EXPECT_EQ(r.planner.grabCooldown, cooldown == 0 ? 20 : 3);
  }
}

TEST(AttackFrame, DownedPersonPrograms) {
  {  // Program 6: nothing in the grab box; already holding; picking up says a line.
    ProgramRig r;
    r.planner.attackPressed = 1;
    r.RunProgram(6);
    EXPECT_EQ(r.planner.attackPressed, 0);
    // grabbedBy with take 2 counts as already holding: the program reports and presses nothing.
    r.s->grabbedBy = 1;
    r.s->takeType = 2;
    r.RunProgram(6);
    EXPECT_EQ(r.planner.attackPressed, 1);
    EXPECT_EQ(r.Buttons(), 0);
    r.s->takeType = 0;
    r.planner.attackPressed = 0;
    r.RunProgram(6);
    EXPECT_EQ(r.in->punchPushed, 1);
    EXPECT_EQ(r.planner.attackPressed, 1);
    EXPECT_NE(r.planner.balloon, nullptr);
    EXPECT_EQ(r.planner.grabCooldown, 20);
  }
  {  // Program 7 kicks unless the fighter is in take 6, and reports either way.
    ProgramRig r;
    r.s->grabbedKind = 2;
    r.RunProgram(7);
    EXPECT_EQ(r.in->kickPushed, 1);
    r.s->takeType = 6;
    r.planner.attackPressed = 0;
    r.RunProgram(7);
    EXPECT_EQ(r.Buttons(), 0);
    EXPECT_EQ(r.planner.attackPressed, 1);
  }
  {  // Program 9 reports only back exactly on the ground in action 17.
    struct Case {
      double z, floatZ;
      int16_t attackType;
      uint8_t report;
    };
    // The height counts from floatZ: z 0.5 over 0 fails, while z 2 over floatZ 2 passes like z 0
    // over 0. Any action other than 17 fails.
    for (const Case& c : {Case{0, 0, 17, 1}, Case{0.5, 0, 17, 0}, Case{2, 2, 17, 1}, Case{0, 0, 1, 0}}) {
      ProgramRig r;
      r.s->z = c.z;
      r.s->floatZ = c.floatZ;
      r.s->attackType = c.attackType;
      r.RunProgram(9);
      EXPECT_EQ(r.planner.attackPressed, c.report) << c.z << " " << c.attackType;
    }
  }
}

TEST(AttackFrame, SlopeProgramsEndOffTheirSlope) {
  ProgramRig r;
  r.PutTarget(30, 10, 0);
  r.planner.jumpKind = 2;
  // On flat ground, program 12 pushes and holds the Y move, clears jumpKind and reports.
  r.RunProgram(12);  // flat ground
  EXPECT_EQ(r.in->moveYPushed, 1);
  EXPECT_EQ(r.in->moveYHeld, 1);
  EXPECT_EQ(r.planner.jumpKind, 0);
  EXPECT_EQ(r.planner.attackPressed, 1);

  struct Case {
    int32_t program;
    int16_t slope, facing;
    uint8_t report;
  };
  // Program 12 reports only on slope 3 facing 1. Program 13 reports on slope 15 but not 11, and
  // program 14 on slope 14 but not 18.
  const Case cases[] = {{12, 3, 0, 0}, {12, 3, 1, 1}, {12, 7, 1, 0}, {12, 7, 2, 0},
                        {13, 11, 1, 0}, {13, 15, 1, 1}, {14, 18, 1, 0}, {14, 14, 1, 1}};
  for (const auto& c : cases) {
    ProgramRig q;
    q.s->floorCode = c.slope;
    q.s->facing = c.facing;
    q.PutTarget(500, 100, 0);
    q.RunProgram(c.program);
    EXPECT_EQ(q.planner.attackPressed, c.report) << c.program << " " << c.slope << " " << c.facing;
  }
}

// A number without a program keeps the report as it was, presses and requests nothing, and leaves
// jumpKind at 0.
TEST(AttackFrame, NumbersWithoutAProgramChangeNothing) {
  for (int32_t program : {15, -3, 99, -99, 108, 144, 151, 230, 300, -201}) {
    for (uint8_t before : {0, 1}) {
      ProgramRig r;
      r.PutTarget(20, 0, 0);
      r.planner.attackPressed = before;
      r.RunProgram(program);
      EXPECT_EQ(r.planner.attackPressed, before) << program;
      EXPECT_EQ(r.Buttons() + r.Requests(), 0) << program;
      EXPECT_EQ(r.planner.jumpKind, 0) << program;
    }
  }
}

}  // namespace
}  // namespace comtest

namespace comtest {
namespace {

using comprog::Across;
using comprog::Cond;
using comprog::Row;

// Row features that only the later special-move tables use, run through the interpreter directly.
TEST(AttackFrame, RowFeaturesOfTheLaterTables) {
  // flag is the value expected in moveFlagsB at index move - 100, for example index 77 for move
  // 177, and report is the expected attackPressed.
  struct Case {
    const char* name;
    Row row;
    std::function<void(ProgramRig&)> setup;
    int16_t flag;
    uint8_t report;
  };
  // The target must be 8 to 88 ahead in the facing direction, so 7 fails, and facing left mirrors
  // this to -88..-8.
  const Row ahead{.program = 177, .move = 177, .across = Across::Ahead, .front = {88}, .back = {8}};
  // The ground row tests the target's topographyZ against -48..64, so a z of 500 still passes and
  // a ground at 65 fails.
  const Row ground{.program = 167, .move = 167, .height = comprog::Height::Ground, .low = {-48}, .high = {64}};
  // Depth reach 16 only applies while middleBand is set. With the target 40 deep, the row presses
  // without the band and fails with it.
  const Row middle{.program = 166, .move = 166, .depth = comprog::Depth::WithinIfMiddle, .depthReach = {16}};
  // A failing motion condition (movestate 3) clears the report. Without a first clearing, a busy
  // fighter keeps report 1 and sets no flag.
  const Row motion{.program = 138, .move = 138, .after = {Cond::NotJumping, Cond::Idle}, .clearFirst = false,
                   .motionFailClears = true};
  // Empty-handed, the approach row keeps the report but presses nothing. Carrying kind 5 at a run,
  // it presses and halves tacticTimer from 9 to 4. It always sets pattern 1 and clears jumpKind,
  // and sets runFlag unless the fighter already runs.
  const Row approach{.program = 245, .move = 245,
                     .before = {Cond::ApproachRequest, Cond::ClearJumpKind, Cond::CarryObjectOrReport},
                     .after = {Cond::Running}, .cut = comprog::Cut::Half};
  const Case cases[] = {
      {"ahead: 7 is too near", ahead, [](ProgramRig& r) { r.PutTarget(7, 0, 0); }, 0, 0},
      {"ahead: 8", ahead, [](ProgramRig& r) { r.PutTarget(8, 0, 0); }, 1, 1},
      {"ahead leftward: -88", ahead, [](ProgramRig& r) { r.s->facing = 0, r.PutTarget(-88, 0, 0); }, 1, 1},
      {"ahead leftward: -7", ahead, [](ProgramRig& r) { r.s->facing = 0, r.PutTarget(-7, 0, 0); }, 0, 0},
      {"ground, not height", ground, [](ProgramRig& r) { r.PutTarget(0, 0, 500), r.t->topographyZ = 64; }, 1, 1},
      {"ground too high", ground, [](ProgramRig& r) { r.t->topographyZ = 65; }, 0, 0},
      {"depth only in the middle band", middle, [](ProgramRig& r) { r.PutTarget(0, 40, 0); }, 1, 1},
      {"depth in the middle band", middle,
       [](ProgramRig& r) { r.PutTarget(0, 40, 0), r.planner.middleBand = 1; }, 0, 0},
      {"a failing motion test clears", motion, [](ProgramRig& r) { r.s->movestate = 3; }, 0, 0},
      {"busy keeps the report", motion, [](ProgramRig& r) { r.s->attackType = 1; }, 0, 1},
      {"approach gives up empty-handed", approach, [](ProgramRig&) {}, 0, 1},
      {"approach presses at a run", approach,
       [](ProgramRig& r) { r.s->takeType = 2, r.s->heldKind = 5, r.s->movestate = 2; }, 1, 1},
  };
  for (const auto& c : cases) {
    ProgramRig r;
    c.setup(r);
    r.planner.attackPressed = 1;
    r.planner.jumpKind = 2;
    r.planner.tacticTimer = 9;
    // Clearing all inputs first makes the flag read afterwards come from this row alone.
    comcontrols::ClearAll(*r.in);
    comprog::Ctx ctx{r.planner, *r.s, *r.in, *r.t};
    comprog::RunRow(ctx, c.row);
    EXPECT_EQ(r.in->moveFlagsB[size_t(c.row.move - 100)], c.flag) << c.name;
    EXPECT_EQ(r.planner.attackPressed, c.report) << c.name;
    if (c.row.program == 245) {
      EXPECT_EQ(r.planner.pattern, 1) << c.name;
      EXPECT_EQ(r.planner.runFlag, r.s->movestate == 2 ? 0 : 1) << c.name;
      EXPECT_EQ(r.planner.jumpKind, 0) << c.name;
      EXPECT_EQ(r.planner.tacticTimer, c.flag ? 4 : 9) << c.name;
    }
  }
}

}  // namespace
}  // namespace comtest
