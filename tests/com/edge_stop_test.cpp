/*
 * Checks in a table how CheckEdge halts a computer fighter at a drop or a special floor. Each case
 * edits a flat stage, places the fighter at x in a row with this frame's speeds, and may adjust
 * its status. Then it checks the speeds, edgeStopped and tacticTimer that remain. In these cases a
 * stop zeroes the blocked speeds and halves the timer, or quarters it when both axes stop. A case
 * with no stop leaves the timer at 100.
 */
#include <functional>

#include "com/ground_rig.h"

namespace comtest {
namespace edge_stop_test {

// The fighter stands in row 5 (or 6) with the speeds of this frame; tacticTimer starts at 100.
struct EdgeCase {
  const char* name;
  std::function<void(stagegen::StageDesc&)> edit;
  double x;
  int row;
  double moveX, moveY;
  std::function<void(Rig&)> setup;
  double wantMoveX, wantMoveY;
  uint8_t wantStopped;
  int32_t wantTimer;
};

// Lets gtest print a failing case by its name instead of the struct's raw bytes.
void PrintTo(const EdgeCase& c, std::ostream* os) { *os << c.name; }

// A fall-out box over columns 14..20 (and rows r1..r2) from altitude z1 grid units up.
auto Box(int c1, int c2, int r1, int r2, int z1 = -512) {
  return [=](stagegen::StageDesc& d) { d.deleteAreas.push_back({c1, r1, z1, c2, r2, 64}); };
}
auto Hot(std::function<void(stagegen::Grid&)> paint) {
  return [paint](stagegen::StageDesc& d) { paint(d.floors); };
}
const auto kAsPlaced = [](Rig&) {};

const EdgeCase kCases[] = {
    // x 206: the centre lies in column 13; 2 pixels more take it into column 14.
    {"WalkingRightStopsWhenTheCentreWouldEnter", Box(14, 20, 0, 9), 206, 5, 2, 0.5, kAsPlaced, 0, 0.5, 1, 50},
    {"TheFrameBeforeGoesOn", Box(14, 20, 0, 9), 204, 5, 2, 0.5, kAsPlaced, 2, 0.5, 0, 100},
    {"WalkingLeftStops", Box(5, 8, 0, 9), 128, 5, -2, 0, kAsPlaced, 0, 0, 1, 50},
    {"WalkingDownIntoTheFirstRowStopsOnlyTheDepth", Box(0, 39, 7, 9), 206, 6, 1, 4, kAsPlaced, 1, 0, 0, 50},
    {"DiagonallyIntoACornerStopsBothAndQuarters", Box(14, 20, 7, 9), 206, 6, 2, 4, kAsPlaced, 0, 0, 1, 25},
    {"CentreOverTheEdgeStopsWalkingIn", Box(14, 20, 0, 9), 210, 5, 2, 0, kAsPlaced, 0, 0, 1, 50},
    {"CentreOverTheEdgeMayWalkOut", Box(14, 20, 0, 9), 210, 5, -2, 0, kAsPlaced, -2, 0, 0, 100},
    {"ABoxAboveTheNextAltitudeIsPassed", Box(14, 20, 0, 9, 10), 206, 5, 2, 0, kAsPlaced, 2, 0, 0, 100},
    {"FlyingForwardIsNeverStopped", Box(14, 20, 0, 9), 206, 5, 2, 0, [](Rig& r) { r.s->movestate = 4; }, 2, 0, 0,
     100},
    {"KnockedBackThroughTheAirIsNotStopped", Box(14, 20, 0, 9), 206, 5, 2, 0,
     [](Rig& r) {
       // Hit type 5 at altitude 10 counts as airborne; the next case, with the same hit type on
       // the ground, is stopped.
       r.s->hitType = 5;
       r.s->z = 10;
     },
     2, 0, 0, 100},
    {"KnockedBackOnTheGroundIsStopped", Box(14, 20, 0, 9), 206, 5, 2, 0, [](Rig& r) { r.s->hitType = 5; }, 0, 0, 1,
     50},
    {"OntoFloor22FromOtherGround", Hot([](auto& g) { Fill(g, 14, 20, 0, 9, 22); }), 206, 5, 2, 0, kAsPlaced, 0, 0, 1,
     50},
    {"DiagonallyOntoFloor22AmongFloor22",
     Hot([](auto& g) {
       Fill(g, 0, kColumns - 1, 0, kRows - 1, 22);
       // Row 5, column 13 is the cell under the fighter's centre at x 206, so the move leaves
       // other ground for floor 22.
       g[5][13] = 1;
     }),
     206, 5, 2, 4, kAsPlaced, 0, 0, 1, 50},
    {"WithinFloor22MovesFreely", Hot([](auto& g) { Fill(g, 0, kColumns - 1, 0, kRows - 1, 22); }), 206, 5, 2, 4,
     kAsPlaced, 2, 4, 0, 100},
};

class EdgeStop : public testing::TestWithParam<EdgeCase> {};

TEST_P(EdgeStop, Stops) {
  const EdgeCase& c = GetParam();
  stagegen::StageDesc desc = testworld::FlatStage(kColumns, kRows);
  c.edit(desc);
  Rig rig(desc);
  rig.Place(c.x, c.row);
  rig.s->moveX = c.moveX;
  rig.s->moveY = c.moveY;
  c.setup(rig);
  // Starting from 100 makes the result show how the timer changed: 50 when halved, 25 when
  // quartered.
  rig.planner.tacticTimer = 100;
  // Preset to 1 so that cases expecting 0 prove that CheckEdge clears the flag.
  rig.planner.edgeStopped = 1;
  rig.planner.CheckEdge();
  EXPECT_EQ(rig.s->moveX, c.wantMoveX);
  EXPECT_EQ(rig.s->moveY, c.wantMoveY);
  EXPECT_EQ(rig.planner.edgeStopped, c.wantStopped);
  EXPECT_EQ(rig.planner.tacticTimer, c.wantTimer);
}

// Tests are named after each case, so the names must stay unique and valid as identifiers.
INSTANTIATE_TEST_SUITE_P(Com, EdgeStop, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<EdgeCase>& info) { return std::string(info.param.name); });

}  // namespace edge_stop_test
}  // namespace comtest
