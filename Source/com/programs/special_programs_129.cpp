// The programs of special moves 129 to 161: the window programs as rows, the held moves (136, 139,
// 142), the running jump kick (149), the jump with its reach (154) and the rising push (155) by hand.
#include "chara/boxes/sphere_rules.h"
#include "com/planner_controls.h"
#include "com/programs/program_frame.h"

namespace comprog {
namespace {

// Alias of Cond::Idle; every row in kRows129 lists it among its after conditions.
constexpr Cond kIdle129 = Cond::Idle;

// The speed term of the sliding dash: agility / 60 + 1.75.
double DashSpeed(const Ctx& c) { return c.s.agility / 60.0 + 1.75; }

// Front reach of the sliding dash (row 132); with agility 60 the speed term is 2.75, so front is
// 40 * 2.75 + 48 = 158.
constexpr Bound kDashFront{0, [](const Ctx& c) { return 40 * DashSpeed(c) + 48; }};
// Depth reach of the same dash; with agility 60 it is 20 * 2.75 + 16 = 71, so a faster fighter
// also accepts targets further off in depth.
constexpr Bound kDashDepth{0, [](const Ctx& c) { return 20 * DashSpeed(c) + 16; }};
// Front reach of row 156, scaled by ForwardSpeed; a speed of 1.0 gives 44 + 60 = 104.
constexpr Bound kDiveFront{0, [](const Ctx& c) { return 44 + 60 * ForwardSpeed(c.s); }};
// Front reach of row 157; a ForwardSpeed of 1.0 gives 50 + 27 = 77.
constexpr Bound kRushFront{0, [](const Ctx& c) { return 50 + 27 * ForwardSpeed(c.s); }};
// Twice a jump distance; the second entry is used only while movestate is 2, otherwise the first,
// so a distance of 40 gives a front of 80.
constexpr Bound kLeapFront{0, [](const Ctx& c) { return 2 * c.p.jumpDistance[c.s.movestate == 2 ? 1 : 0]; }};
// Back reach of row 160: 32 when facing is 1, 16 for any other facing.
constexpr Bound kSideBack{0, [](const Ctx& c) { return c.s.facing == 1 ? 32.0 : 16.0; }};

// Window rows keyed by program number; 136, 139, 142, 149, 154 and 155 have no row and run from
// kHandlers129 instead. Rows 133, 143, 145 and 153 give only before and after conditions, with no
// window bounds.
const Row kRows129[] = {
    {.program = 129, .move = 129, .leadX = 8, .leadY = 8, .offset = Offset::None, .across = Across::FrontBack,
     .front = {192}, .back = {16}, .depth = Depth::Within, .depthReach = {16},
     .after = {Cond::NotJumping, kIdle129, Cond::EmptyHanded}},
    {.program = 130, .move = 130, .leadX = 8, .leadY = 8, .offset = Offset::None, .across = Across::FrontBack,
     .front = {92}, .back = {16}, .depth = Depth::Within, .depthReach = {16},
     .after = {Cond::NotJumping, kIdle129, Cond::EmptyHanded}},
    {.program = 131, .move = 131, .leadX = 8, .leadY = 8, .offset = Offset::None, .across = Across::FrontBack,
     .front = {154}, .back = {16}, .depth = Depth::Within, .depthReach = {16},
     .after = {Cond::NotJumping, kIdle129, Cond::HeldKind12}},
    {.program = 132, .move = 132, .leadX = 8, .leadY = 8, .offset = Offset::None, .across = Across::FrontBack,
     .front = kDashFront, .back = {16}, .depth = Depth::Within, .depthReach = kDashDepth,
     .after = {Cond::NotJumping, kIdle129, Cond::EmptyHanded}},
    {.program = 133, .move = 133, .before = {Cond::CarryPersonHeldOrReport}, .after = {kIdle129}},
    {.program = 134, .move = 134, .own = 6, .leadX = 6, .leadY = 6, .across = Across::FrontBack, .front = {56},
     .back = {16}, .depth = Depth::Within, .depthReach = {16}, .height = Height::Own, .low = {-48}, .high = {60},
     .after = {kIdle129, Cond::EmptyHanded}},
    {.program = 135, .move = 135, .own = 10, .leadX = 12, .leadY = 12, .offset = Offset::XOnly,
     .across = Across::FrontOpen, .back = {0}, .before = {Cond::CarryAnyOrReport}, .after = {kIdle129},
     .cut = Cut::Half, .clearFirst = false, .motionFailClears = true},
    {.program = 137, .move = 137, .own = 10, .leadX = 10, .leadY = 10, .offset = Offset::XOnly,
     .across = Across::FrontOpen, .back = {320}, .height = Height::Own, .low = {-160}, .high = {240},
     .before = {Cond::CarryObjectOrReport}, .after = {Cond::NotJumping, kIdle129}, .cut = Cut::Third},
    {.program = 138, .move = 138, .leadX = 10, .leadY = 10, .offset = Offset::None, .across = Across::FrontBack,
     .front = {192}, .back = {16}, .depth = Depth::Within, .depthReach = {16},
     .after = {Cond::NotJumping, kIdle129}, .clearFirst = false, .motionFailClears = true},
    {.program = 140, .move = 140, .leadX = 6, .leadY = 6, .offset = Offset::None, .across = Across::FrontBack,
     .front = {50}, .back = {50}, .depth = Depth::Within, .depthReach = {16},
     .after = {Cond::NotJumping, kIdle129}, .clearFirst = false, .motionFailClears = true},
    {.program = 141, .move = 141, .own = 16, .leadX = 10, .leadY = 10, .offset = Offset::XAlsoAtRest,
     .across = Across::Symmetric, .front = {64}, .depth = Depth::Within, .depthReach = {16},
     .height = Height::Own, .low = {-64}, .high = {88}, .after = {kIdle129}, .clearFirst = false,
     .motionFailClears = true},
    {.program = 143, .move = 143, .before = {Cond::CarryPersonOrReport}, .after = {kIdle129}},
    {.program = 145, .move = 145, .before = {Cond::CarryPersonOrReport, Cond::HoldJumpWhenIdleLow},
     .after = {Cond::Jumping, kIdle129}},
    {.program = 146, .move = 146, .own = 8, .leadX = 8, .leadY = 8, .across = Across::FrontBack, .front = {56},
     .back = {16}, .depth = Depth::Within, .depthReach = {16}, .jump = {.kind = 2}, .before = {Cond::JumpFirst},
     .after = {Cond::Jumping, kIdle129}},
    {.program = 147, .move = 147, .own = 8, .leadX = 8, .leadY = 8, .across = Across::FrontBack, .front = {48},
     .back = {20}, .depth = Depth::Within, .depthReach = {16}, .jump = {.kind = 3}, .before = {Cond::JumpFirst},
     .after = {Cond::Jumping, Cond::RisingAtMost2, kIdle129}},
    {.program = 148, .move = 148, .own = 8, .leadX = 8, .leadY = 8, .across = Across::FrontBack, .front = {48},
     .back = {20}, .depth = Depth::Within, .depthReach = {16}, .jump = {.kind = 3}, .before = {Cond::JumpFirst},
     .after = {Cond::Jumping, Cond::RisingAtMost2, kIdle129}},
    {.program = 150, .move = 150, .own = 8, .leadX = 8, .leadY = 8, .across = Across::FrontBack, .front = {154},
     .back = {16}, .depth = Depth::Within, .depthReach = {16}, .jump = {.kind = 2}, .before = {Cond::JumpFirst},
     .after = {Cond::Jumping, kIdle129}},
    {.program = 152, .move = 152, .own = 6, .leadX = 6, .leadY = 6, .across = Across::Symmetric, .front = {56},
     .depth = Depth::Within, .depthReach = {30}, .height = Height::Own, .low = {-48}, .high = {64},
     .after = {kIdle129}},
    {.program = 153, .move = 153, .before = {Cond::CarryPersonHeldGroundOrReport}, .after = {kIdle129}},
    {.program = 156, .move = 156, .leadX = 6, .leadY = 6, .offset = Offset::None, .across = Across::FrontBack,
     .front = kDiveFront, .back = {16}, .height = Height::Own, .low = {-64}, .high = {48},
     .jump = {.kind = 2}, .before = {Cond::JumpFirst}, .after = {Cond::Jumping, Cond::AirMoveUnused, kIdle129}},
    {.program = 157, .move = 157, .own = 9, .leadX = 9, .leadY = 9, .offset = Offset::DepthAlsoWhenRunning,
     .across = Across::FrontBack, .front = kRushFront, .back = {50}, .height = Height::Own, .low = {-48},
     .high = {52}, .before = {Cond::ApproachRequest}, .after = {Cond::Running, kIdle129}},
    {.program = 158, .move = 158, .own = 6, .leadX = 6, .leadY = 6, .offset = Offset::XAlsoAtRest,
     .across = Across::Symmetric, .front = {56}, .depth = Depth::Within, .depthReach = {16},
     .height = Height::Own, .low = {-64}, .high = {64}, .after = {kIdle129, Cond::HeldKind2Up}},
    {.program = 159, .move = 159, .own = 8, .leadX = 8, .leadY = 8, .across = Across::FrontBack,
     .front = kLeapFront, .back = {16}, .depth = Depth::Within, .depthReach = {16},
     .after = {Cond::NotJumping, kIdle129}, .press = Press::RequestJump3},
    {.program = 160, .move = 160, .own = 8, .ownAtRest = 10, .leadX = 8, .leadY = 8,
     .offset = Offset::XAlsoAtRest, .across = Across::FrontBack, .front = {218}, .back = kSideBack,
     .depth = Depth::Within, .depthReach = {16}, .after = {Cond::NotJumping, kIdle129}},
    {.program = 161, .move = 161, .own = 10, .leadX = 10, .leadY = 10, .offset = Offset::XOnly,
     .across = Across::FrontOpen, .back = {32}, .before = {Cond::CarryObjectOrReport},
     .after = {Cond::NotJumping, kIdle129}, .cut = Cut::Third},
};

// A move counts as running under either sign of its code, so for 136 an attackType of 136 or -136
// both match.
bool Moving(const Status& s, int32_t move) { return s.attackType == move || s.attackType == -move; }

// Ends the hold of a charged move and reports; the blow goes off.
void LetGo(Ctx& c, int32_t move) {
  // The flag slot is the move code minus 100, so 136 clears slot 36 and 139 slot 39; both flag
  // arrays are cleared before the controls are released.
  c.in.moveFlagsA[size_t(move - 100)] = 0;
  c.in.moveFlagsB[size_t(move - 100)] = 0;
  comcontrols::ReleaseAll(c.in);
  // Raising attackPressed here ends the program on the same call that lets the blow go.
  c.p.attackPressed = 1;
}

// 136: punches, holds the move that follows and lets it go when the target comes into reach; a blow
// not gone by the last frames is stored and let go later.
void Program136(Ctx& c) {
  const Status& s = c.s;
  // Cleared on each call so that only a branch that finishes the program raises it again.
  c.p.attackPressed = 0;
  OwnOffset(c, Offset::Standard, 8);
  // Computed once so the release test below checks the same depth and height window whichever way
  // the target lies.
  Distances(c, 8, 8);
  // Unlike 139, this window also bounds height, from -48 to 60.
  const bool inDepth = DepthWithin(c, 16) && HeightWithin(c, -48, 60);
  // Without the glove the program only kicks and never reaches the hold logic.
  if (!GloveAllowed(s)) {
    KickPress(c.in);
  } else if (s.specialFlag) {
    // With specialFlag set the move is pressed directly, but only when idle inside the 56 front /
    // 16 back window and in depth.
    if (AcrossHolds(c, Across::FrontBack, 56, 16) && inDepth && Idle(s)) StandardPress(c, 136);
  } else if (Idle(s) && !s.preserveFlag && !s.dashFlag) {
    // The opening punch needs idle with neither preserveFlag nor dashFlag; otherwise it falls
    // through to the hold branches.
    PunchPress(c.in);
  } else if (Moving(s, 136) && s.count >= 3 && s.count <= 28) {
    // Target on the +x side: dx = 30 passes here. Because this test comes first, the overlap
    // -16..16 is always treated as +x.
    if (inDepth && c.dx >= -16 && c.dx <= 56) {
      LetGo(c, 136);
      // Facing 0 pushes toward +x as the blow goes.
      if (s.facing == 0) c.in.moveXPushed = 1;
    } else if (inDepth && c.dx >= -56 && c.dx <= 16) {
      LetGo(c, 136);
      if (s.facing == 1) c.in.moveXPushed = -1;
    } else {
      // Out of reach inside the window, the move keeps being held.
      HoldMove(c.in, 136);
    }
  } else if (Moving(s, 136) && s.count == 2) {
    // At count 2 the hold goes on and a kick is pushed on that one call.
    HoldMove(c.in, 136);
    c.in.kickPushed = 1;
  } else {
    // Any other state, including counts past 28, just keeps the move held.
    HoldMove(c.in, 136);
  }
}

// 139: punches, charges the move that follows and lets it go near its end, when an opponent comes
// close, or on a chance that grows as the charge goes on.
void Program139(Ctx& c) {
  const Status& s = c.s;
  c.p.attackPressed = 0;
  OwnOffset(c, Offset::Standard, 8);
  Distances(c, 8, 10);
  // Depth reach 24 with no height bound, wider than 136's 16.
  const bool inDepth = DepthWithin(c, 24);
  if (!GloveAllowed(s)) {
    KickPress(c.in);
  } else if (Idle(s) && !s.preserveFlag && !s.dashFlag) {
    // Idle but out of depth presses nothing and waits.
    if (inDepth) PunchPress(c.in);
  } else if (Moving(s, 139) && s.count >= 3 && s.count <= 78) {
    // The push follows the target's side only when facing agrees: dx ≥ -16 with facing 0 pushes
    // +1, dx < -16 with facing 1 pushes -1, otherwise no push.
    if (c.dx >= -16 && s.facing == 0) c.in.moveXPushed = 1;
    else if (c.dx < -16 && s.facing == 1) c.in.moveXPushed = -1;
    // Counts 3 to 10, or a near opponent, let go at once without a roll.
    bool letGo = s.count <= 10 || c.p.opponentNear;
    if (!letGo) {
      // The roll uses 40 while in depth and count ≤ 40, otherwise 90, and only a pick of 0 lets
      // go; the pick is stored in c.p.
      c.p.pick = boxrules::RandomBelow(inDepth && s.count <= 40 ? 40 : 90);
      letGo = c.p.pick == 0;
    }
    if (letGo) LetGo(c, 139);
    else HoldMove(c.in, 139);
  } else if (Moving(s, 139) || s.preserveFlag || s.dashFlag) {
    HoldMove(c.in, 139);
  }
}

// 142: strikes with the carried object and holds the move that follows the strike.
void Program142(Ctx& c) {
  const Status& s = c.s;
  c.p.attackPressed = 0;
  OwnOffset(c, Offset::Standard, 8);
  // Distances here look 24 ahead rather than 8.
  Distances(c, 24, 24);
  // Front reach follows the held kind: a SituationReach of 20 gives 2 * (20 + 19) = 78.
  const double front = 2 * (SituationReach(s.heldKind) + 19);
  if (AcrossHolds(c, Across::FrontBack, front, 16) && DepthWithin(c, 16) && HeightWithin(c, -48, 60) &&
      Idle(s) && !s.dashFlag)
    PunchPress(c.in);
  // Once out of idle or dashing, 142 is held until attackType reads 142 exactly, then the program
  // is done.
  if (!Idle(s) || s.dashFlag) {
    if (s.attackType != 142) HoldMove(c.in, 142);
    else c.p.attackPressed = 1;
  }
  // A takeType of 0 finishes the program whatever the branches above did.
  if (s.takeType == 0) c.p.attackPressed = 1;
}

// 149: runs at the target, jumps from the run, kicks in the air and follows a landed jump attack.
void Program149(Ctx& c) {
  const Status& s = c.s;
  c.p.attackPressed = 0;
  // The flying kick needs movestate 4 and item effect 21; it changes the own offset (8 rather than
  // 10) and the air window below.
  const bool flyingKick = s.movestate == 4 && s.itemEffects[21];
  OwnOffset(c, Offset::Standard, flyingKick ? 8 : 10);
  const int32_t at = s.attackType;
  // Already in one of these attacks in movestate 4: the only action is pressing 149 once
  // attackLanded is set, and the return keeps a new kick from starting.
  if ((at == 2 || at == 4 || at == 27 || at == 109 || at == 156) && s.movestate == 4) {
    if (s.attackLanded) StandardPress(c, 149);
    return;
  }
  if (s.movestate == 4) {
    Distances(c, 10, 10);
    if (flyingKick) {
      // Flying kick window: 54 front, 28 back, height -72 to 34, idle or attackType 26.
      if (AcrossHolds(c, Across::FrontBack, 54, 28) && DepthWithin(c, 16) && HeightWithin(c, -72, 34) &&
          (Idle(s) || at == 26)) {
        // Controls are released before kick is pushed and held, so no earlier hold carries over.
        comcontrols::ReleaseAll(c.in);
        c.in.kickPushed = c.in.kickHeld = 1;
      }
    } else if (AcrossHolds(c, Across::FrontBack, 58, 16) && DepthWithin(c, 16) && HeightWithin(c, -64, 42) &&
               Idle(s)) {
      KickPress(c.in);
    }
    return;
  }
  // Raw offsets to the target minus the own offset, without the look-ahead of Distances.
  const double x0 = c.t.x - s.x - c.ox;
  const double y0 = c.t.y - s.y - c.oy;
  // With jumpDistance[1] = 100, the jump is asked while running when |x0| ≤ 160 and |y0| ≤ 240.
  const double reach = c.p.jumpDistance[1] + 60;
  if (s.movestate == 2 && -reach <= x0 && x0 <= reach && -240 <= y0 && y0 <= 240) {
    c.p.jumpKind = 1;
  } else {
    // Otherwise it keeps running with pattern 1 until the jump test passes.
    c.p.runFlag = 1;
    c.p.pattern = 1;
  }
}

// 154: jumps at the target and strikes early in the jump; the jump's reach counts toward +x.
void Program154(Ctx& c) {
  const Status& s = c.s;
  c.p.attackPressed = 0;
  // Offsets are rebuilt on each call from the current motion only.
  c.ox = c.oy = 0;
  // Running at moveX 3 leads by 30.
  if (s.movestate == 2) c.ox = s.moveX * 10;
  if (Jumping(s)) {
    // In a jump, moveX 2 with a jump distance of 40 gives 20 + 80 = 100; the first distance entry
    // is used for movestate 3, the second otherwise.
    c.ox = s.moveX * 10 + 2 * c.p.jumpDistance[s.movestate == 3 ? 0 : 1];
    c.oy = s.moveY * 10;
  }
  Distances(c, 10, 10);
  // The symmetric 60 window, depth 48 and idle must all hold, or nothing is pressed on this call.
  if (!AcrossHolds(c, Across::Symmetric, 60, 0) || !DepthWithin(c, 48) || !Idle(s)) return;
  // On the ground it only asks for a jump of kind 2; in the air it presses only while objectState
  // is 4 to 8.
  if (!Jumping(s)) c.p.jumpKind = 2;
  else if (s.objectState >= 4 && s.objectState <= 8) StandardPress(c, 154);
}

// 155: jumps, pushes and holds the move while rising, and is done once the move runs or the rise ends.
void Program155(Ctx& c) {
  const Status& s = c.s;
  c.p.attackPressed = 0;
  OwnOffset(c, Offset::Standard, 32);
  AskJumpFirst(c, {.kind = 2});
  // moveZ above 2 is taken as still rising; the move is requested and held together.
  if (Jumping(s) && s.moveZ > 2 && Idle(s)) {
    RequestMove(c.in, 155);
    HoldMove(c.in, 155);
  }
  // Done once 155 runs or once the rise slows to moveZ below 3 in the jump.
  if (s.attackType == 155 || (Jumping(s) && s.moveZ < 3)) c.p.attackPressed = 1;
}

// Program number to hand-written handler; these numbers match the ones left out of kRows129.
const Named kHandlers129[] = {
    {136, Program136}, {139, Program139}, {142, Program142}, {149, Program149},
    {154, Program154}, {155, Program155},
};

}  // namespace

// Both tables are exposed read-only as spans over static arrays.
std::span<const Row> SpecialRows129() { return kRows129; }
std::span<const Named> SpecialHandlers129() { return kHandlers129; }

}  // namespace comprog
