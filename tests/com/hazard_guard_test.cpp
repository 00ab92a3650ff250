/*
 * Checks the planner's hazard guard, which rewrites the fighter's stick and buttons before it
 * steps into a fall-out box, onto dangerous floor or toward a ledge. For each case in kCases, the
 * test edits a flat stage, builds a Rig on it and places the fighter in row 5 at the case's x. It
 * then runs the case's setup, presets the stick from the case's before values and calls
 * GuardHazards once. Finally it compares the stick and both buttons with the case's want values.
 */
#include <functional>

#include "com/ground_rig.h"

namespace comtest {
namespace hazard_guard_test {

// The controls the guard leaves.
struct Stick {
  // buttonsHeld is only compared, against both punchHeld and kickHeld; the test never writes it
  // into the controls before the guard runs, so its before value has no effect.
  int16_t moveXHeld = 0, moveXPushed = 0, moveYHeld = 0, auxXHeld = 0, buttonsHeld = 0;
};

// edit runs on the stage description before the Rig is built; setup runs after Place, so it can
// override the row, altitude or movement Place set.
struct GuardCase {
  const char* name;
  std::function<void(stagegen::StageDesc&)> edit;
  double x;  // left edge; the fighter stands in row 5 at y 390 unless the setup moves it
  std::function<void(Rig&)> setup;
  Stick before, want;
};

// Lets gtest print a failing case by its name rather than as raw bytes.
void PrintTo(const GuardCase& c, std::ostream* os) { *os << c.name; }

// One fall-out box over columns c1..c2 and rows r1..r2, with the same fixed altitude bounds in
// every case.
auto Box(int c1, int c2, int r1, int r2) {
  return [=](stagegen::StageDesc& d) { d.deleteAreas.push_back({c1, r1, -512, c2, r2, 64}); };
}
// Adds the two boxes in argument order; TheLastBoxWins depends on that order.
auto Boxes(int c1, int c2, int r1, int r2, int c3, int c4, int r3, int r4) {
  return [=](stagegen::StageDesc& d) {
    d.deleteAreas.push_back({c1, r1, -512, c2, r2, 64});
    d.deleteAreas.push_back({c3, r3, -512, c4, r4, 64});
  };
}
// Floor code over columns c1..c2 of rows r1..r2, optionally raised.
auto Floor(int c1, int c2, int r1, int r2, int code, int height = 0) {
  // Captures by value so the returned editor stays valid after this call; heights are written only
  // when nonzero, leaving the flat ground elsewhere.
  return [=](stagegen::StageDesc& d) {
    Fill(d.floors, c1, c2, r1, r2, code);
    if (height) Fill(d.heights, c1, c2, r1, r2, height);
  };
}
// No setup: the fighter stays as Place left it, standing on the ground.
const auto kGround = [](Rig&) {};
auto State(int16_t movestate, double moveX = 0) {
  return [=](Rig& r) {
    r.s->movestate = movestate;
    r.s->moveX = moveX;
  };
}
// ProbeRow recomputes areaYA from the new y, so the row the guard reads agrees with the moved
// position.
auto AtY(double y, int16_t movestate) {
  return [=](Rig& r) {
    r.s->y = y;
    r.s->areaYA = stagecell::ProbeRow(y, kRows);
    r.s->movestate = movestate;
  };
}
// Sets the planner's ledge-jump flag; the pit and floor escapes are skipped under it, but the
// ledge stop is not.
const auto kLedgeJump = [](Rig& r) { r.planner.ledgeJump = 1; };

const GuardCase kCases[] = {
    // Fall-out boxes. At x 160 the centre is in column 11.
    {"InsideABoxOnTheGroundLeavesTowardTheNearSide", Box(8, 20, 2, 9), 160, kGround, {}, {-1, -1, 1, 0, 0}},
    {"InsideABoxTheOtherWay", Box(5, 12, 4, 9), 160, kGround, {}, {1, 1, -1, 0, 0}},
    {"ABoxAheadOnTheGroundIsLeftToTheEdgeStop", Box(0, 10, 0, 9), 160, kGround, {-1, 0, 0, 0, 0},
     {-1, 0, 0, 0, 0}},
    {"InTheAirABoxToTheLeft", Box(0, 10, 0, 9), 160, State(3), {-1, 0, 0, 0, 0}, {1, 0, 0, 0, 0}},
    {"InTheAirABoxToTheRight", Box(12, 20, 0, 9), 174, State(3), {}, {-1, 0, 0, 0, 0}},
    {"InTheAirABoxInFront", Box(0, 39, 6, 9), 160, State(3), {}, {0, 0, -1, 0, 0}},
    {"InTheAirABoxBehind", Box(0, 39, 0, 4), 160, AtY(386.5, 4), {}, {0, 0, 1, 0, 0}},
    {"InTheAirABoxDiagonallyAhead", Box(12, 20, 6, 9), 174, State(3), {}, {-1, 0, -1, 0, 0}},
    {"ARowBehindTheMapIsInNoBox", Box(0, 39, -3, -1), 160, AtY(366.5, 3), {}, {}},
    {"TheLastBoxWins", Boxes(8, 20, 2, 9, 5, 12, 4, 9), 160, kGround, {}, {1, 1, -1, 0, 0}},
    {"NoPitGuardDuringALedgeJump", Box(8, 20, 2, 9), 160, kLedgeJump, {}, {}},
    // Dangerous floor underfoot (x 144: centre column 10; x 176: column 12).
    {"BothSidesClosedReleasesTheStickAndHoldsTheButtons", Floor(0, 39, 0, 9, 26), 160, kGround, {1, 0, 1, 0, 0},
     {0, 0, 0, 0, 1}},
    {"ASafeCellStrictlyCloserLeftIsNoStepLeft", Floor(8, 14, 0, 9, 26), 144, kGround, {-1, 0, 0, 0, 0},
     {0, 0, 0, 0, 1}},
    {"ASafeCellCloserRightIsAStepRight", Floor(8, 14, 0, 9, 22), 176, kGround, {}, {1, 0, 0, 0, 1}},
    {"TheCloserSideWalledOffSendsTheOtherWay",
     [](auto& d) {
       // From centre column 12, the right way out of columns 8..14 (column 15, three away) is
       // nearer than the left one (column 7, five away), but a wall 100 high stands at column 16.
       Fill(d.floors, 8, 14, 0, 9, 33);
       Fill(d.heights, 16, 16, 0, 9, 100);
     },
     176, kGround, {}, {-1, 0, 0, 0, 1}},
    {"AWallBelowTheFighterIsOpen",
     [](auto& d) {
       // Same terrain, but the setup lifts the fighter to altitude 210, above the wall's height,
       // so the right side counts as open.
       Fill(d.floors, 8, 14, 0, 9, 33);
       Fill(d.heights, 16, 16, 0, 9, 100);
     },
     176, [](Rig& r) { r.s->z = 210; }, {}, {1, 0, 0, 0, 1}},
    {"InDepthTowardTheNearerRows", Floor(0, 39, 3, 6, 28), 160, kGround, {}, {0, 0, 1, 0, 1}},
    {"TrapFloorCountsAsDangerous", Floor(0, 39, 3, 6, 34), 160, kGround, {}, {0, 0, 1, 0, 1}},
    {"NoFloorEscapeDuringALedgeJump", Floor(0, 39, 0, 9, 26), 160, kLedgeJump, {1, 0, 1, 0, 0}, {1, 0, 1, 0, 0}},
    // Ledges (x 160: the body's right edge in column 11, its left edge in column 10).
    {"ARunningFighterIsTurnedBack", Floor(13, 13, 0, 9, 27, 60), 160, State(2, 2), {1, 0, 0, 1, 0},
     {-1, -1, 0, 0, 0}},
    {"AWalkingFighterOnlyLetsGo", Floor(13, 13, 0, 9, 27, 60), 160, State(0, 1.75), {1, 0, 0, 1, 0}, {}},
    {"AnAirborneFighterMovingAwayOnlyLetsGo", Floor(12, 12, 0, 9, 33, 60), 160, State(3, -1), {1, 0, 0, 0, 0}, {}},
    {"AJumpableLedgeIsLeft", Floor(13, 13, 0, 9, 27, 40), 160, State(2, 2), {1, 0, 0, 0, 0}, {1, 0, 0, 0, 0}},
    {"ALedgeFourColumnsAheadIsLeft", Floor(14, 14, 0, 9, 27, 60), 160, State(2, 2), {1, 0, 0, 0, 0},
     {1, 0, 0, 0, 0}},
    {"AHighWallWithoutALedgeFloorIsLeft", Floor(13, 13, 0, 9, 0, 60), 160, State(2, 2), {1, 0, 0, 0, 0},
     {1, 0, 0, 0, 0}},
    {"ALedgeToTheLeftTurnsBack", Floor(8, 8, 0, 9, 28, 60), 160, State(4, -2), {-1, 0, 0, 0, 0}, {1, 1, 0, 0, 0}},
    {"LedgesStopEvenDuringALedgeJump", Floor(13, 13, 0, 9, 27, 60), 160, kLedgeJump, {1, 0, 0, 0, 0}, {}},
};

class HazardGuard : public testing::TestWithParam<GuardCase> {};

TEST_P(HazardGuard, Steers) {
  const GuardCase& c = GetParam();
  stagegen::StageDesc desc = testworld::FlatStage(kColumns, kRows);
  // The stage must be edited before the Rig is built, because the Rig builds its world from the
  // description.
  c.edit(desc);
  Rig rig(desc);
  rig.Place(c.x, 5);
  c.setup(rig);
  Inputconvert& in = *rig.in;
  in.moveXHeld = c.before.moveXHeld;
  in.moveXPushed = c.before.moveXPushed;
  in.moveYHeld = c.before.moveYHeld;
  in.auxXHeld = c.before.auxXHeld;
  // Only the stick fields preset above and the two held buttons are checked afterwards.
  rig.planner.GuardHazards();
  EXPECT_EQ(in.moveXHeld, c.want.moveXHeld);
  EXPECT_EQ(in.moveXPushed, c.want.moveXPushed);
  EXPECT_EQ(in.moveYHeld, c.want.moveYHeld);
  EXPECT_EQ(in.auxXHeld, c.want.auxXHeld);
  EXPECT_EQ(in.punchHeld, c.want.buttonsHeld);
  EXPECT_EQ(in.kickHeld, c.want.buttonsHeld);
}

// Test names come from each case's name, so every name must be unique and a valid identifier.
INSTANTIATE_TEST_SUITE_P(Com, HazardGuard, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<GuardCase>& info) { return std::string(info.param.name); });

}  // namespace hazard_guard_test
}  // namespace comtest
