// The programs of special moves 162 to 199: the window programs as rows, the landing move (176) and
// the throw whose depth reach grows with the thrower's punch (199) by hand.
#include <cmath>

#include "com/planner_controls.h"
#include "com/programs/program_frame.h"

namespace comprog {
namespace {

// Alias of Cond::Idle; every row in kRows162 lists it among its after conditions.
constexpr Cond kIdle162 = Cond::Idle;

// Row 173's front reach; a ForwardSpeed of 1.0 gives 38 + 60 = 98.
constexpr Bound kDropFront{0, [](const Ctx& c) { return 38 + 60 * ForwardSpeed(c.s); }};
// Throwing and spirit enter as whole numbers; the bound keeps its fraction.
constexpr Bound kThrowFront{0, [](const Ctx& c) {
  // Row 183's front reach. Throwing 45 and spiritMax 90 give 16 * (9 + 1.5 + 1.5) = 192; integer
  // division would have dropped both halves and given 176.
  return 16 * (9 + c.s.throwing / 30.0 + c.s.spiritMax / 60.0);
}};
// Row 184 reaches further at a raised or rising target: z 20 and moveZ 2 give 64 + 20 + 12 = 96.
constexpr Bound kUpperFront{0, [](const Ctx& c) { return 64 + c.t.z + 6 * c.t.moveZ; }};
// Row 188's reach doubles the held kind's reach plus 18; a reach of 20 gives 76.
constexpr Bound kSwingFront{0, [](const Ctx& c) { return 2 * (SituationReach(c.s.heldKind) + 18); }};
// The charge reaches further the faster the fighter moves (1 at rest or landing).
constexpr Bound kChargeFront{0, [](const Ctx& c) {
  const int16_t m = c.s.movestate;
  // Only movestates 2, 3 and 4 use the speed, and its sign is dropped, so moving toward -x reaches
  // as far as toward +x.
  const double v = (m == 2 || m == 3 || m == 4) ? std::fabs(c.s.moveX) : 1.0;
  // moveX -2.5 gives 48 + 75 = 123; any other movestate gives 78.
  return 48 + 30 * v;
}};

// Window rows keyed by program number; 176 and 199 have no row and run from kHandlers162. Rows
// 163, 169, 189, 192, 193 and 194 carry only jump, before, after and cut settings, with no window
// bounds.
const Row kRows162[] = {
    {.program = 162, .move = 162, .own = 10, .leadX = 12, .leadY = 10, .offset = Offset::XOnly,
     .across = Across::FrontOpen, .back = {0}, .depth = Depth::Within, .depthReach = {16},
     .jump = {.kind = 2, .reach = JumpReach::DepthOnly}, .before = {Cond::JumpFirst, Cond::CarryAnyOrReport},
     .after = {Cond::Jumping, kIdle162}, .cut = Cut::Third},
    {.program = 163, .move = 163, .offset = Offset::None, .jump = {.kind = 2, .reach = JumpReach::DepthOnly},
     .before = {Cond::JumpFirst, Cond::CarryAnyOrReport}, .after = {Cond::Jumping, kIdle162}, .cut = Cut::Third},
    {.program = 164, .move = 164, .own = 10, .leadX = 12, .leadY = 12, .offset = Offset::XOnly,
     .across = Across::FrontOpen, .back = {0}, .height = Height::Own, .low = {-64}, .high = {64},
     .before = {Cond::CarryAnyOrReport}, .after = {kIdle162}, .cut = Cut::Third},
    {.program = 165, .move = 165, .own = 6, .leadX = 6, .leadY = 6, .across = Across::FrontBack, .front = {70},
     .back = {16}, .depth = Depth::Within, .depthReach = {16}, .height = Height::Own, .low = {-52}, .high = {64},
     .after = {kIdle162, Cond::HeldKind12}, .clearFirst = false},
    {.program = 166, .move = 166, .own = 10, .leadX = 10, .leadY = 10, .offset = Offset::XOnly,
     .across = Across::FrontOpen, .back = {32}, .depth = Depth::WithinIfMiddle, .depthReach = {16},
     .height = Height::Own, .low = {-64}, .high = {94}, .before = {Cond::CarryObjectOrReport},
     .after = {Cond::NotJumping, kIdle162}, .cut = Cut::Third},
    {.program = 167, .move = 167, .own = 8, .leadX = 8, .leadY = 8, .offset = Offset::XAlsoAtRest,
     .across = Across::FrontOpen, .back = {6}, .depth = Depth::Within, .depthReach = {30},
     .height = Height::Ground, .low = {-48}, .high = {64}, .jump = {.kind = 3, .reach = JumpReach::Narrow},
     .before = {Cond::JumpFirst}, .after = {Cond::Jumping, kIdle162, Cond::HeldKind12}},
    {.program = 168, .move = 168, .own = 8, .leadX = 8, .leadY = 8, .across = Across::FrontBack, .front = {50},
     .back = {22}, .depth = Depth::Within, .depthReach = {16}, .height = Height::Own, .low = {-48}, .high = {60},
     .after = {Cond::NotJumping, kIdle162}, .clearFirst = false, .motionFailClears = true},
    {.program = 169, .move = 169, .before = {Cond::CarryPersonOrReport}, .after = {Cond::NotJumping, kIdle162}},
    {.program = 170, .move = 170, .leadX = 6, .leadY = 6, .offset = Offset::None, .across = Across::FrontBack,
     .front = {108}, .back = {76}, .depth = Depth::Within, .depthReach = {16},
     .jump = {.kind = 3, .reach = JumpReach::Narrow}, .before = {Cond::JumpFirst},
     .after = {Cond::Jumping, kIdle162}},
    {.program = 171, .move = 171, .own = 8, .leadX = 8, .leadY = 8, .across = Across::FrontBack, .front = {42},
     .back = {24}, .depth = Depth::Within, .depthReach = {16}, .jump = {.kind = 2}, .before = {Cond::JumpFirst},
     .after = {Cond::Jumping, kIdle162}},
    {.program = 172, .move = 172, .own = 6, .leadX = 6, .leadY = 6, .offset = Offset::XAlsoAtRest,
     .across = Across::Symmetric, .front = {66}, .depth = Depth::Within, .depthReach = {16},
     .height = Height::Own, .low = {-20}, .high = {88}, .after = {kIdle162}},
    {.program = 173, .move = 173, .leadX = 6, .leadY = 6, .offset = Offset::None, .across = Across::FrontBack,
     .front = kDropFront, .back = {16}, .depth = Depth::Within, .depthReach = {16}, .height = Height::Own,
     .low = {-64}, .high = {48}, .jump = {.kind = 2, .reach = JumpReach::Narrow}, .before = {Cond::JumpFirst},
     .after = {Cond::Jumping, Cond::AirMoveUnused, kIdle162}},
    {.program = 174, .move = 174, .leadX = 8, .leadY = 8, .offset = Offset::None, .across = Across::FrontBack,
     .front = {192}, .back = {16}, .depth = Depth::Within, .depthReach = {64},
     .after = {Cond::NotJumping, kIdle162}},
    {.program = 175, .move = 175, .own = 8, .leadX = 8, .leadY = 8, .across = Across::FrontBack, .front = {320},
     .back = {16}, .depth = Depth::Within, .depthReach = {16}, .jump = {.kind = 2, .reach = JumpReach::Wide},
     .before = {Cond::JumpFirst}, .after = {Cond::Jumping, kIdle162}},
    {.program = 177, .move = 177, .own = 8, .leadX = 8, .leadY = 8, .across = Across::Ahead, .front = {88},
     .back = {8}, .depth = Depth::Within, .depthReach = {16}, .height = Height::Own, .low = {-60}, .high = {48},
     .after = {Cond::NotJumping, kIdle162}},
    {.program = 178, .move = 178, .own = 8, .leadX = 8, .leadY = 8, .across = Across::FrontBack, .front = {52},
     .back = {16}, .depth = Depth::Within, .depthReach = {16}, .height = Height::Own, .low = {-44}, .high = {64},
     .before = {Cond::ApproachUnlessRunJump}, .after = {Cond::RunningOrRunJump, kIdle162}},
    {.program = 179, .move = 179, .own = 8, .leadX = 8, .leadY = 8, .across = Across::FrontBack, .front = {40},
     .back = {32}, .depth = Depth::Within, .depthReach = {16}, .height = Height::Own, .low = {-48}, .high = {60},
     .after = {Cond::NotJumping, kIdle162}, .clearFirst = false, .motionFailClears = true},
    {.program = 180, .move = 180, .leadX = 6, .leadY = 6, .offset = Offset::None, .across = Across::FrontBack,
     .front = {370}, .back = {44}, .depth = Depth::Within, .depthReach = {16},
     .jump = {.kind = 2, .reach = JumpReach::Narrow}, .before = {Cond::JumpFirst},
     .after = {Cond::Jumping, kIdle162}},
    {.program = 181, .move = 181, .own = 8, .leadX = 8, .leadY = 8, .across = Across::FrontBack, .front = {58},
     .back = {16}, .depth = Depth::Within, .depthReach = {16}, .height = Height::Own, .low = {-48}, .high = {60},
     .after = {kIdle162}},
    {.program = 182, .move = 182, .own = 6, .leadX = 6, .leadY = 6, .across = Across::FrontBack, .front = {56},
     .back = {16}, .depth = Depth::Within, .depthReach = {16}, .height = Height::Own, .low = {-48}, .high = {60},
     .after = {kIdle162}, .clearFirst = false},
    {.program = 183, .move = 183, .own = 10, .leadX = 10, .leadY = 10, .offset = Offset::XOnly,
     .across = Across::FrontBack, .front = kThrowFront, .back = {0}, .depth = Depth::Within, .depthReach = {30},
     .height = Height::Own, .low = {-160}, .high = {240}, .before = {Cond::CarryObjectOrReport},
     .after = {kIdle162}, .cut = Cut::Third},
    {.program = 184, .move = 184, .leadX = 6, .leadY = 6, .offset = Offset::None, .across = Across::FrontBack,
     .front = kUpperFront, .back = {16}, .depth = Depth::Within, .depthReach = {16},
     .after = {Cond::NotJumping, kIdle162}, .clearFirst = false, .motionFailClears = true},
    {.program = 185, .move = 185, .own = 10, .leadX = 10, .leadY = 10, .offset = Offset::XAlsoAtRest,
     .across = Across::FrontBack, .front = {66}, .back = {16}, .depth = Depth::Within, .depthReach = {16},
     .height = Height::Own, .low = {-48}, .high = {60}, .after = {Cond::NotJumping, kIdle162}, .clearFirst = false,
     .motionFailClears = true},
    {.program = 186, .move = 186, .leadX = 6, .leadY = 6, .offset = Offset::None, .across = Across::FrontBack,
     .front = {48}, .back = {26}, .depth = Depth::Within, .depthReach = {16},
     .after = {Cond::NotJumping, kIdle162}, .clearFirst = false, .motionFailClears = true},
    {.program = 187, .move = 187, .own = 4, .leadX = 8, .leadY = 8, .across = Across::FrontBack, .front = {78},
     .back = {20}, .depth = Depth::Within, .depthReach = {16}, .jump = {.kind = 2},
     .before = {Cond::JumpFirst, Cond::CarryKind13OrReport}, .after = {Cond::Jumping, kIdle162}},
    {.program = 188, .move = 188, .leadX = 8, .leadY = 8, .offset = Offset::None, .across = Across::FrontBack,
     .front = kSwingFront, .back = {20}, .depth = Depth::Within, .depthReach = {16},
     .before = {Cond::CarryObjectOrReport}, .after = {Cond::NotJumping, kIdle162}},
    {.program = 189, .move = 189, .before = {Cond::HoldJumpWhenIdle, Cond::CarryObjectOrReport},
     .after = {Cond::Jumping, kIdle162}, .cut = Cut::Third},
    {.program = 190, .move = 190, .own = 10, .leadX = 10, .leadY = 10, .offset = Offset::XOnly,
     .across = Across::FrontOpen, .back = {32}, .height = Height::Own, .low = {-160}, .high = {240},
     .before = {Cond::CarryObjectOrReport}, .after = {Cond::NotJumping, kIdle162}, .cut = Cut::Third},
    {.program = 191, .move = 191, .own = 10, .leadX = 10, .leadY = 10, .offset = Offset::XOnly,
     .across = Across::FrontOpen, .back = {32}, .depth = Depth::Within, .depthReach = {16},
     .before = {Cond::HoldJumpWhenIdle, Cond::CarryObjectOrReport}, .after = {Cond::Jumping, kIdle162},
     .cut = Cut::Third},
    {.program = 192, .move = 192, .before = {Cond::HoldJumpWhenIdle, Cond::CarryObjectOrReport},
     .after = {Cond::Jumping, kIdle162}, .cut = Cut::Third},
    {.program = 193, .move = 193, .before = {Cond::CarryPersonOrReport, Cond::HoldJumpWhenIdleLow},
     .after = {Cond::Jumping, kIdle162}},
    {.program = 194, .move = 194, .before = {Cond::CarryPersonHeldOrReport, Cond::HoldJumpWhenIdleLow},
     .after = {Cond::Jumping, kIdle162}},
    {.program = 195, .move = 195, .own = 8, .leadX = 8, .leadY = 8, .across = Across::FrontBack,
     .front = kChargeFront, .back = {22}, .depth = Depth::Within, .depthReach = {16}, .height = Height::Own,
     .low = {-64}, .high = {42}, .after = {Cond::NotJumping, kIdle162}},
    {.program = 196, .move = 196, .own = 10, .leadX = 10, .leadY = 10, .offset = Offset::XOnly,
     .across = Across::FrontOpen, .back = {32}, .depth = Depth::Within, .depthReach = {16},
     .height = Height::Own, .low = {-64}, .high = {64},
     .before = {Cond::ApproachRequest, Cond::ClearJumpKind, Cond::CarryObjectOrReport},
     .after = {Cond::Running, kIdle162}, .cut = Cut::Third},
    {.program = 197, .move = 197, .own = 10, .leadX = 10, .leadY = 10, .offset = Offset::XOnly,
     .across = Across::FrontOpen, .back = {32}, .depth = Depth::Within, .depthReach = {16},
     .before = {Cond::HoldJumpWhenIdle, Cond::CarryObjectOrReport}, .after = {Cond::Jumping, kIdle162},
     .cut = Cut::Third},
    {.program = 198, .move = 198, .own = 6, .leadX = 8, .leadY = 8, .across = Across::FrontBack, .front = {52},
     .back = {48}, .after = {Cond::NotJumping, kIdle162}},
};

// 176: jumps and strikes while landing, unless the target stands close with its back turned.
void Program176(Ctx& c) {
  const Status& s = c.s;
  const int16_t m = s.movestate;
  c.p.attackPressed = 0;
  // A jump of kind 1 is asked only when idle and movestate is outside 3 to 6, so an ongoing jump
  // or landing is not restarted.
  if (Idle(s) && (m < 3 || m > 6)) c.p.jumpKind = 1;
  // No own offset here; distances are measured from the fighter itself.
  c.ox = c.oy = 0;
  Distances(c, 6, 6);
  // Back turned: a target facing 1 with dx from 0 to 64, or facing 0 with dx from -64 to 0. At dx
  // 0 either facing counts.
  const bool behind = (c.t.facing == 1 && c.dx >= 0 && c.dx <= 64) || (c.t.facing == 0 && c.dx >= -64 && c.dx <= 0);
  // With the back turned, in depth 16 and height ±128, the program ends without striking.
  if (behind && DepthWithin(c, 16) && HeightWithin(c, -128, 128)) {
    c.p.attackPressed = 1;
    return;
  }
  // The strike is pressed only in movestates 5 and 6, and only when idle.
  if ((m == 5 || m == 6) && Idle(s)) StandardPress(c, 176);
}

// 199: throws the carried object; the reach in depth grows with the punch it was thrown with.
void Program199(Ctx& c) {
  const Status& s = c.s;
  c.p.attackPressed = 0;
  OwnOffset(c, Offset::XOnly, 10);
  // Without a carried object the program ends at once.
  if (!CarryingObject(s)) {
    c.p.attackPressed = 1;
    return;
  }
  Distances(c, 10, 10);
  // hitValue1 80 gives 2 * (10 + 23) = 66; a hitValue1 of 0 still gives 46.
  const double deep = 2 * (s.hitValue1 / 8.0 + 23);
  // Depth is tested directly from -16 to deep instead of through DepthWithin, so the reach is
  // uneven.
  if (AcrossHolds(c, Across::FrontOpen, 0, 32) && c.dy >= -16 && c.dy <= deep && HeightWithin(c, -64, 64) &&
      Idle(s)) {
    StandardPress(c, 199);
    // The tactic is cut by a third right after the press.
    CutTactic(c.p, Cut::Third);
  }
}

// Program number to handler; 176 and 199 are the numbers left out of kRows162.
const Named kHandlers162[] = {{176, Program176}, {199, Program199}};

}  // namespace

// Both tables are exposed read-only as spans over static arrays.
std::span<const Row> SpecialRows162() { return kRows162; }
std::span<const Named> SpecialHandlers162() { return kHandlers162; }

}  // namespace comprog
