/*
 * Judges the way in depth for a ground fighter through CheckWayInDepth, from row 5 toward row 6
 * (direction 1) or row 4 (direction 0), with jump height 68 and distance 28. Each case edits a
 * flat stage's heights, floors, platforms or fall-out boxes, or sets the fighter airborne with a
 * vertical speed or adds a trap. ExpectOutcome compares the resulting stick, buttons and planner
 * flags. A last test checks that the waypoint variant samples the row ahead at the waypoint's
 * altitude, not the fighter's.
 */
#include <functional>

#include "com/ground_rig.h"

namespace comtest {
namespace way_depth_test {

// The fighter stands with its left edge at x = 160 (columns 10 and 11) in row 5; the way runs toward
// row 6 (direction 1) or row 4 (direction 0).
struct DepthCase {
  const char* name;
  std::function<void(stagegen::StageDesc&)> edit;
  std::function<void(Rig&)> setup;
  uint8_t direction;
  Outcome want;
};

void PrintTo(const DepthCase& c, std::ostream* os) { *os << c.name; }

// Rows r1..r2 of every column.
void Rows(stagegen::Grid& g, int r1, int r2, int v) { Fill(g, 0, kColumns - 1, r1, r2, v); }
const auto kFlat = [](stagegen::StageDesc&) {};
const auto kStanding = [](Rig&) {};
const auto kHigherRows = [](stagegen::StageDesc& d) { Rows(d.heights, 6, 9, 10); };
// Sets movestate 3 and the given vertical speed.
auto Airborne(double moveZ) {
  return [moveZ](Rig& r) {
    r.s->movestate = 3;
    r.s->moveZ = moveZ;
  };
}

// From the ground a higher row is jumped. Rising at speed 3 only holds the buttons, while speed 1
// also enters the row. Heights are indexed [row][column], so heights[6][11] is the row ahead under
// the body's right column. Hazards in all of rows 6..9 block the way and steer back in the air,
// while a hazard only in row 6 is jumped with jump kind 3.
const DepthCase kCases[] = {
    {"FlatRowWalksOn", kFlat, kStanding, 1, {.moveYHeld = 1}},
    {"FlatRowTowardLowerRows", kFlat, kStanding, 0, {.moveYHeld = -1}},
    {"HigherRowIsJumpedFromTheGround", kHigherRows, kStanding, 1, {.pushed = 1, .held = 1}},
    {"HigherRowWhileRisingFastWaits", kHigherRows, Airborne(3), 1, {.held = 1}},
    {"HigherRowIsEnteredOnceTheRiseSlows", kHigherRows, Airborne(1), 1, {.moveYHeld = 1, .held = 1}},
    {"OneColumnTooHighBlocks",
     [](auto& d) {
       Rows(d.heights, 6, 9, 10);
       d.heights[6][11] = 40;
     },
     kStanding, 1, {.depthBlocked = 1}},
    {"NoHeadRoomBlocks",
     [](auto& d) {
       Rows(d.heights, 6, 9, 10);
       d.air.push_back(Platform(10, 0, 40, 1, kRows, 2));
     },
     kStanding, 1, {.depthBlocked = 1}},
    {"AStepUnderTheBodyInTheRowAheadIsJumped", [](auto& d) { d.heights[6][11] = 10; }, kStanding, 1,
     {.pushed = 1, .held = 1}},
    {"HazardsInEveryScannedRowBarTheWay", [](auto& d) { Rows(d.floors, 6, 9, 28); }, kStanding, 1,
     {.depthBlocked = 1, .holdFire = 1, .wander = true}},
    {"HazardsInEveryScannedRowSteerBackInTheAir", [](auto& d) { Rows(d.floors, 6, 9, 28); }, Airborne(0), 1,
     {.moveYHeld = -1, .held = 1, .depthBlocked = 1, .holdFire = 1, .wander = true}},
    {"HazardRowBeforeGroundIsJumped", [](auto& d) { Rows(d.floors, 6, 6, 28); }, kStanding, 1,
     {.moveYHeld = 1, .pushed = 1, .held = 1, .jumpNeeded = 1, .ledgeJump = 1, .jumpKind = 3}},
    {"FallOutBoxOverTheScannedRowsBarsTheWay", [](auto& d) { d.deleteAreas.push_back({0, 6, -512, 39, 9, 0}); },
     kStanding, 1, {.depthBlocked = 1, .holdFire = 1, .wander = true}},
    {"FallOutBoxTowardLowerRows", [](auto& d) { d.deleteAreas.push_back({0, 0, -512, 39, 4, 0}); }, kStanding, 0,
     {.depthBlocked = 1, .holdFire = 1, .wander = true}},
    {"TrapJustAheadIsJumped", kFlat, [](Rig& r) { r.AddTrap(160, r.s->y + 4, 4, 2); }, 1,
     {.moveYHeld = 1, .pushed = 1, .held = 1, .jumpNeeded = 1, .ledgeJump = 1, .jumpKind = 3}},
    {"AJumpNeededEarlierInTheFrameIsPressed", kFlat, [](Rig& r) { r.planner.jumpNeeded = 1; }, 1,
     {.moveYHeld = 1, .pushed = 1, .held = 1, .jumpNeeded = 1, .ledgeJump = 1, .jumpKind = 3}},
    {"NoDirectionOnlyClearsTheBlock", kFlat, [](Rig& r) { r.planner.depthBlocked = 1; }, 2, {}},
};

class WayInDepth : public testing::TestWithParam<DepthCase> {};

TEST_P(WayInDepth, Judges) {
  const DepthCase& c = GetParam();
  stagegen::StageDesc desc = testworld::FlatStage(kColumns, kRows);
  c.edit(desc);
  Rig rig(desc);
  rig.Place(160, 5);
  c.setup(rig);
  rig.planner.CheckWayInDepth(nullptr, c.direction, 68, 28);
  ExpectOutcome(rig, c.want);
}

INSTANTIATE_TEST_SUITE_P(Com, WayInDepth, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<DepthCase>& info) { return std::string(info.param.name); });

// Toward a waypoint the neighbour row is sampled at the waypoint's altitude: a platform that a body at
// the waypoint's height stands on is ground there.
TEST(WayInDepthToCell, SamplesTheRowAheadAtTheWaypointAltitude) {
  stagegen::StageDesc desc = testworld::FlatStage(kColumns, kRows);
  desc.air.push_back(Platform(0, 6, 40, kColumns, 4, 2));  // underside 80, top 84 pixels
  Rig low(desc);
  low.Place(160, 5);
  // At altitude 0 the platform in row 6 lies overhead, so the fighter walks on under it.
  low.planner.CheckWayInDepthToCell(10, 6, 0, 1, 68, 28);
  EXPECT_EQ(low.in->moveYHeld, 1);  // walks under it
  Rig high(desc);
  high.Place(160, 5);
  // At altitude 64 the platform's top (84) is the surface ahead, and rowSurfaceB records it.
  high.planner.CheckWayInDepthToCell(10, 6, 64, 1, 68, 28);
  EXPECT_EQ(high.in->moveYHeld, 0);  // its top is ahead: a row too high to enter on foot
  EXPECT_EQ(high.planner.rowSurfaceB, 84.0);
}

}  // namespace way_depth_test
}  // namespace comtest
