/*
 * Checks whether CheckJumpLanding flags a kind-2 jump's landing as unsafe. Each case edits a flat
 * stage, places the fighter at x 160 in row 5 and may adjust it in setup. The test then seeds
 * unsafeLanding with the opposite of the expected result, so a pass proves the call wrote the
 * flag. It calls the check with the fighter's facing, height 97 and distance 70, the kind-2 entry
 * of the Rig's jump table.
 */
#include <functional>

#include "com/ground_rig.h"

namespace comtest {
namespace jump_landing_test {

// A kind-2 jump (97 pixels up, 70 across) from x = 160 in row 5 facing right, with gravity 0.5 and the
// walking speed 1.75: the apex lies over column 15, the fall lasts 20 frames and ends at altitude -8
// over column 19.
struct LandingCase {
  const char* name;
  std::function<void(stagegen::StageDesc&)> edit;
  std::function<void(Rig&)> setup;
  // The expected verdict: true when the landing must be flagged unsafe.
  bool unsafe;
};

void PrintTo(const LandingCase& c, std::ostream* os) { *os << c.name; }

// The whole span of columns across every row, so the fighter's row and any row it drifts into
// agree.
void Columns(stagegen::Grid& g, int c1, int c2, int v) { Fill(g, c1, c2, 0, kRows - 1, v); }
// Column 19 is where the fall ends, so the floor code there decides the verdict.
auto FloorAt19(int code) {
  return [code](stagegen::StageDesc& d) { Columns(d.floors, 19, 19, code); };
}
// A fall-out box over columns 17..21 in every row, whose last field, z2, the cases vary against
// the landing altitude of -8.
auto BoxTop(int z2) {
  return [z2](stagegen::StageDesc& d) { d.deleteAreas.push_back({17, 0, -512, 21, kRows - 1, z2}); };
}
const auto kFlat = [](stagegen::StageDesc&) {};
const auto kAsPlaced = [](Rig&) {};
// Replaces the Rig's gravity of 0.5, which the fall length of 20 frames assumes.
auto Gravity(double g) {
  return [g](Rig& r) { r.s->gravity = g; };
}

const LandingCase kCases[] = {
    {"LevelGround", kFlat, kAsPlaced, false},
    {"HotPool", FloorAt19(22), kAsPlaced, true},
    {"Pit", FloorAt19(26), kAsPlaced, true},
    {"Spikes", FloorAt19(33), kAsPlaced, true},
    {"LongPitFloorIsNoLandingHazard", FloorAt19(28), kAsPlaced, false},
    {"TrapFloorIsNoLandingHazard", FloorAt19(34), kAsPlaced, false},
    {"FallOutBoxTopAtTheLandingAltitude", BoxTop(-4), kAsPlaced, true},
    {"FallOutBoxTopBelowTheLandingAltitude", BoxTop(-5), kAsPlaced, false},
    {"ApexInsideAWallJudgesTheCellUnderIt",
     [](auto& d) {
       Columns(d.heights, 15, 15, 100);
       Columns(d.floors, 15, 15, 26);
     },
     kAsPlaced, true},
    {"ApexInsideAWallTakesNoFallStep",
     [](auto& d) {
       Columns(d.heights, 15, 15, 100);
       Columns(d.floors, 19, 19, 26);
     },
     kAsPlaced, false},
    {"AWallTooHighEndsTheFallInTheFrameBefore",
     [](auto& d) {
       // Raises everything from column 18 rightward to 60, so the fall stops before reaching
       // column 19, with the pit floor in column 17.
       Columns(d.heights, 18, kColumns - 1, 60);
       Columns(d.floors, 17, 17, 26);
     },
     kAsPlaced, true},
    {"LeftwardJump", [](auto& d) { Columns(d.floors, 2, 2, 26); }, [](Rig& r) { r.s->facing = 0; }, true},
    // Past the last column the fall goes on in it, down to the box below the ground there.
    {"TowardTheRightEdgeTheLastColumnIsJudged", [](auto& d) { d.deleteAreas.push_back({39, 0, -512, 39, 9, 0}); },
     [](Rig& r) { r.Place(16 * 33, 5); }, true},
    {"TowardLowerRowsRowOneIsJudged", [](auto& d) { d.floors[1][19] = 26; },
     [](Rig& r) {
       r.Place(160, 4);
       r.in->moveYHeld = -1;
     },
     true},
    {"TowardHigherRowsTheLastRowButOneIsJudged", [](auto& d) { d.floors[8][19] = 26; },
     [](Rig& r) { r.in->moveYHeld = 1; }, true},
    {"WeakestGravityStillLands", kFlat, Gravity(0.01), false},
    {"NoGravityEndsAtTheCapAsUnsafe", kFlat, Gravity(0), true},
    {"UpwardGravityEndsAtTheCapAsUnsafe", kFlat, Gravity(-0.5), true},
};

class JumpLanding : public testing::TestWithParam<LandingCase> {};

TEST_P(JumpLanding, Judges) {
  const LandingCase& c = GetParam();
  stagegen::StageDesc desc = testworld::FlatStage(kColumns, kRows);
  c.edit(desc);
  Rig rig(desc);
  rig.Place(160, 5);
  c.setup(rig);
  // Seeded with the opposite of the expected value, so a call that leaves the flag untouched
  // fails.
  rig.planner.unsafeLanding = !c.unsafe;
  rig.planner.CheckJumpLanding(uint8_t(rig.s->facing), 97, 70);
  EXPECT_EQ(rig.planner.unsafeLanding, c.unsafe ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Com, JumpLanding, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<LandingCase>& info) { return std::string(info.param.name); });

}  // namespace jump_landing_test
}  // namespace comtest
