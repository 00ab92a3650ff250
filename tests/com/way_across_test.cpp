/*
 * Judges the way across for a ground fighter through CheckWayAcross in one horizontal direction (1
 * right, 0 left, 2 none), with a given jump height and distance. Each table case edits a flat
 * stage's heights, floors, air platforms, fall-out boxes or traps, places the fighter at x 160 in
 * row 5, then applies its own set-up. ExpectOutcome then compares the planner's flags and the held
 * and pushed inputs with the case's outcome. Separate tests cover the ceiling value, a chara or
 * waypoint as the goal, and the order of the wander step's draws.
 */
#include <functional>

#include "com/ground_rig.h"
#include "shell/game_random.h"

namespace comtest {
namespace way_across_test {

// The fighter stands with its left edge at x = 160 (columns 10 and 11) in row 5 unless a case moves it.
struct AcrossCase {
  const char* name;
  std::function<void(stagegen::StageDesc&)> edit;
  std::function<void(Rig&)> setup;  // after the fighter is placed
  uint8_t direction;
  double height, distance;  // the jump judged with
  Outcome want;
};

// Sets height h, or floor kind f below, on columns c1..c2 of every row.
void Step(stagegen::StageDesc& d, int c1, int c2, int h) { Fill(d.heights, c1, c2, 0, kRows - 1, h); }
void Floors(stagegen::StageDesc& d, int c1, int c2, int f) { Fill(d.floors, c1, c2, 0, kRows - 1, f); }
const auto kFlat = [](stagegen::StageDesc&) {};
const auto kStanding = [](Rig&) {};

// Columns are 16 pixels wide, so the body at x 160 fills columns 10 and 11 and Place(16 * 37) puts
// it in 37–38 at the map edge. A step starting at column 13 is jumped from the ground. A step at
// column 11 backs the fighter off within 15..84 (mirrored when leftward). A wide pit backs off the
// first time and sets runFlag; once runFlag is set, the fighter wanders instead.
const AcrossCase kCases[] = {
    {"FlatGroundOnlyHoldsTheStick", kFlat, kStanding, 1, 68, 28, {.moveXHeld = 1}},
    {"FlatGroundLeftward", kFlat, kStanding, 0, 68, 28, {.moveXHeld = -1}},
    {"StepTwoColumnsAheadJumpsOnTheGround", [](auto& d) { Step(d, 13, 39, 10); }, kStanding, 1, 68, 28,
     {.moveXHeld = 1, .pushed = 1, .held = 1, .jumpNeeded = 1, .ledgeJump = 1}},
    {"StepAheadWithAnUnsafeLandingIsNotPressed",
     [](auto& d) {
       Step(d, 13, 39, 10);
       Floors(d, 17, 22, 26);
     },
     kStanding, 1, 68, 28, {.moveXHeld = 1, .jumpNeeded = 1}},
    {"StepAheadInTheAirHoldsTheButtons", [](auto& d) { Step(d, 13, 39, 10); }, [](Rig& r) { r.s->movestate = 3; },
     1, 68, 28, {.moveXHeld = 1, .held = 1, .jumpNeeded = 1}},
    {"StepAtTheFeetBacksOffForARunUp", [](auto& d) { Step(d, 11, 39, 10); }, kStanding, 1, 68, 28,
     {.moveXHeld = 1, .backLo = 15, .backHi = 84}},
    {"StepAtTheFeetLeftward", [](auto& d) { Step(d, 0, 9, 10); }, kStanding, 0, 68, 28,
     {.moveXHeld = -1, .backLo = -84, .backHi = -15}},
    {"RiseAboveTheJumpHeightIsAWall", [](auto& d) { Step(d, 12, 39, 40); }, kStanding, 1, 68, 28,
     {.moveXHeld = 1, .jumpBlocked = 1}},
    {"StepWithoutHeadRoomIsAWall",
     [](auto& d) {
       Step(d, 12, 39, 10);
       d.air.push_back(Platform(10, 0, 40, 1, kRows, 2));
     },
     kStanding, 1, 68, 28, {.moveXHeld = 1, .jumpBlocked = 1}},
    {"TheMapEdgeIsAWall", kFlat, [](Rig& r) { r.Place(16 * 37, 5); }, 1, 68, 28,
     {.moveXHeld = 1, .jumpBlocked = 1}},
    {"PitBeyondTheReachBacksOffTheFirstTime", [](auto& d) { Floors(d, 12, 39, 26); }, kStanding, 1, 97, 70,
     {.holdFire = 1, .backLo = 10, .backHi = 29, .runFlag = 1}},
    {"PitBeyondTheReachLeftward", [](auto& d) { Floors(d, 0, 9, 26); }, kStanding, 0, 97, 70,
     {.holdFire = 1, .backLo = -29, .backHi = -10, .runFlag = 1}},
    {"PitBeyondTheReachWandersAfterwards", [](auto& d) { Floors(d, 12, 39, 26); },
     [](Rig& r) { r.planner.runFlag = 1; }, 1, 97, 70, {.holdFire = 1, .runFlag = 1, .wander = true}},
    {"NarrowPitIsJumped", [](auto& d) { Floors(d, 12, 13, 26); }, kStanding, 1, 97, 70,
     {.moveXHeld = 1, .pushed = 1, .held = 1, .jumpNeeded = 1, .ledgeJump = 1}},
    {"FallOutBoxBeyondTheReachBarsTheWay", [](auto& d) { d.deleteAreas.push_back({12, 0, -512, 39, 9, 0}); },
     kStanding, 1, 97, 70, {.holdFire = 1, .backLo = 10, .backHi = 29, .runFlag = 1}},
    {"TrapJustAheadIsJumped", kFlat, [](Rig& r) { r.AddTrap(200, r.s->y, 4, 2); }, 1, 97, 70,
     {.moveXHeld = 1, .pushed = 1, .held = 1, .jumpNeeded = 1, .ledgeJump = 1}},
    {"TrapInAnotherDepthIsIgnored", kFlat, [](Rig& r) { r.AddTrap(200, r.s->y - 12, 4, 2); }, 1, 68, 28,
     {.moveXHeld = 1}},
    {"TrapFloorAheadStartsAWanderStep", [](auto& d) { Floors(d, 12, 12, 34); },
     [](Rig& r) { r.planner.jumpKind = 2; }, 1, 97, 70,
     {.moveXHeld = 1, .pushed = 1, .held = 1, .jumpNeeded = 1, .ledgeJump = 1, .wander = true, .jumpKind = 0}},
    {"NoDirectionReleasesTheStick", kFlat, [](Rig& r) { r.in->moveXHeld = 1; }, 2, 68, 28, {}},
};

// Makes gtest print a case by its name.
void PrintTo(const AcrossCase& c, std::ostream* os) { *os << c.name; }

class WayAcross : public testing::TestWithParam<AcrossCase> {};

TEST_P(WayAcross, Judges) {
  const AcrossCase& c = GetParam();
  stagegen::StageDesc desc = testworld::FlatStage(kColumns, kRows);
  c.edit(desc);
  Rig rig(desc);
  rig.Place(160, 5);
  c.setup(rig);
  rig.planner.CheckWayAcross(nullptr, c.direction, c.height, c.distance);
  ExpectOutcome(rig, c.want);
}

// Each case's name becomes its test name.
INSTANTIATE_TEST_SUITE_P(Com, WayAcross, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<AcrossCase>& info) { return std::string(info.param.name); });

// The preset ceiling of 5 is replaced by the lowest underside over the body, 120 pixels. Direction
// 2 still measures it while releasing the stick. At x 320 nothing is overhead, and the ceiling
// reads 1024.
TEST(WayAcrossCeiling, IsTheLowestUndersideOverTheBodyInPixels) {
  stagegen::StageDesc desc = testworld::FlatStage(kColumns, kRows);
  desc.air.push_back(Platform(10, 0, 60, 1, kRows, 2));
  desc.air.push_back(Platform(9, 0, 45, 1, kRows, 2));  // left of the body: not counted
  Rig rig(desc);
  rig.Place(160, 5);
  rig.planner.ceiling = 5;
  rig.planner.CheckWayAcross(nullptr, 2, 68, 28);
  EXPECT_EQ(rig.planner.ceiling, 120.0);
  EXPECT_EQ(rig.in->moveXHeld, 0);
  rig.Place(16 * 20, 5);
  rig.planner.CheckWayAcross(nullptr, 1, 68, 28);
  EXPECT_EQ(rig.planner.ceiling, 1024.0);
}

// Toward a chara: the reach ends at it, and a lower gap right ahead is jumped while it stands higher.
TEST(WayAcrossTowardACharaOrCell, AGapBelowAHigherGoalIsJumped) {
  // Column 11 is lowered, and the target at x 200 stands higher. A preset jumpBlocked is expected
  // to be cleared, with a jump needed and punch pushed.
  stagegen::StageDesc desc = testworld::FlatStage(kColumns, kRows);
  Fill(desc.heights, 11, 11, 0, kRows - 1, -10);
  Rig rig(desc);
  rig.Place(160, 5);
  auto* target = rig.world.AddFighter({});
  target->status->x = 200;
  target->status->z = 0;
  rig.planner.jumpBlocked = 1;
  rig.planner.CheckWayAcross(target, 1, 68, 28);
  EXPECT_EQ(rig.planner.jumpNeeded, 1);
  EXPECT_EQ(rig.planner.jumpBlocked, 0);
  EXPECT_EQ(rig.in->punchPushed, 1);

  Rig low(desc);
  // The third argument raises the fighter above the waypoint's altitude.
  low.Place(160, 5, 10);
  low.planner.CheckWayAcrossToCell(14, 5, 0, 1, 68, 28);  // the waypoint lies lower than the fighter
  EXPECT_EQ(low.planner.jumpNeeded, 0);
  Rig cell(desc);
  cell.Place(160, 5);
  cell.planner.CheckWayAcrossToCell(14, 5, 0, 1, 68, 28);
  EXPECT_EQ(cell.planner.jumpNeeded, 1);
}

}  // namespace way_across_test
}  // namespace comtest

namespace comtest {
namespace way_across_test {

// The wander step draws its direction, then its length, from the game's generator.
TEST(WayAcrossDraws, TheWanderStepDrawsDirectionThenLength) {
  stagegen::StageDesc desc = testworld::FlatStage(kColumns, kRows);
  Fill(desc.floors, 12, 39, 0, kRows - 1, 26);
  Rig rig(desc);
  rig.Place(160, 5);
  rig.planner.runFlag = 1;
  SeedRandom(77);
  // The first raw draw gives direction 1 + first * 8 / 32768 (1..8; 16384 gives 5). The second
  // gives the length second * 60 / 32768.
  const int32_t first = Random(), second = Random();
  SeedRandom(77);
  rig.planner.CheckWayAcross(nullptr, 1, 97, 70);
  EXPECT_EQ(rig.planner.stepDirection, 1 + first * 8 / 32768);
  EXPECT_EQ(rig.planner.stepTimer, second * 60 / 32768);
}

}  // namespace way_across_test
}  // namespace comtest
