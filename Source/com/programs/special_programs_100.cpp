// The programs of special moves 100 to 128 and of -114, the throw of a carried person followed by the
// chase in the air: the window programs as rows, the others by hand.
#include "chara/boxes/sphere_rules.h"
#include "com/planner_controls.h"
#include "com/programs/program_frame.h"

namespace comprog {
namespace {

// The fighter calls out while throwing a carried person.
void ThrowCall(Ctx& c) {
  // Draws a pick below 4 and keeps it in p.pick before using it as the battle line's index.
  c.p.pick = boxrules::RandomBelow(4);
  c.p.SayBattleLine(8, c.p.pick);
}

// Twice the carried kind's situation reach plus 19. For example, heldKind 3 gives 2 * (13 + 19) =
// 64.
constexpr Bound kCarriedReach{0, [](const Ctx& c) { return 2 * (SituationReach(c.s.heldKind) + 19); }};
// Uses the running jump distance only in movestate 2. For example, jumpDistance[1] of 90 gives
// 180.
constexpr Bound kJumpReach{0, [](const Ctx& c) {
  return 2 * c.p.jumpDistance[c.s.movestate == 2 ? 1 : 0];
}};
// Forward speed widens the dive band. For example, a speed of 3 gives 76 + 96 = 172. A negative
// speed can push the front bound below zero.
constexpr Bound kDiveReach{0, [](const Ctx& c) { return 76 + 32 * ForwardSpeed(c.s); }};

constexpr Cond kIdle = Cond::Idle;

// FindRow returns the first row with a matching program number. Rows 103 and 121 set no windows or
// tests, so they press on every call. Rows 107, 111 and 118 keep clearFirst off, so a report from
// an earlier frame survives until a window fails. Rows 112 and 113 only check the carried person
// before pressing.
const Row kRows[] = {
    {.program = 100, .move = 100, .own = 6, .leadX = 6, .leadY = 6, .across = Across::FrontBack, .front = {56},
     .back = {16}, .depth = Depth::Within, .depthReach = {16}, .height = Height::Own, .low = {-48}, .high = {60},
     .after = {kIdle, Cond::GloveAllowed}},
    {.program = 101, .move = 101, .own = 6, .leadX = 6, .leadY = 6, .across = Across::FrontBack, .front = {58},
     .back = {16}, .depth = Depth::Within, .depthReach = {16}, .height = Height::Own, .low = {-64}, .high = {42},
     .after = {kIdle, Cond::EmptyHanded}},
    {.program = 102, .move = 102, .own = 6, .leadX = 6, .leadY = 6, .across = Across::FrontBack,
     .front = kCarriedReach, .back = {16}, .depth = Depth::Within, .depthReach = {16}, .height = Height::Own,
     .low = {-48}, .high = {60}, .after = {kIdle, Cond::CarryNot6Or12}},
    {.program = 103, .move = 103},
    {.program = 106, .move = 106, .own = 8, .leadX = 8, .leadY = 8, .across = Across::FrontBack,
     .front = kJumpReach, .back = {16}, .depth = Depth::Within, .depthReach = {16},
     .after = {Cond::NotJumping, kIdle}, .press = Press::RequestJump3},
    {.program = 107, .move = 107, .own = 10, .leadX = 10, .leadY = 10, .across = Across::FrontOpen, .back = {32},
     .depth = Depth::Within, .depthReach = {48}, .after = {Cond::NotJumping, kIdle}, .clearFirst = false},
    {.program = 109, .move = 109, .own = 10, .leadX = 8, .leadY = 10, .offset = Offset::XOnly,
     .across = Across::FrontBack, .front = kDiveReach, .back = {50}, .depth = Depth::Within, .depthReach = {30},
     .jump = {.kind = 2, .lessOwnX = false}, .before = {Cond::JumpFirst},
     .after = {Cond::Jumping, kIdle, Cond::EmptyHanded}},
    {.program = 110, .move = 110, .own = 10, .leadX = 10, .leadY = 10, .offset = Offset::XOnly,
     .across = Across::FrontOpen, .back = {32}, .depth = Depth::Within, .depthReach = {48}, .height = Height::Own,
     .low = {-160}, .high = {240}, .before = {Cond::CarryObjectOrReport}, .after = {Cond::NotJumping, kIdle},
     .cut = Cut::Third},
    {.program = 111, .move = 111, .own = 6, .leadX = 18, .leadY = 18, .across = Across::FrontBack, .front = {56},
     .back = {16}, .depth = Depth::Strict, .depthReach = {30}, .height = Height::Own, .low = {-56}, .high = {56},
     .after = {kIdle}, .clearFirst = false},
    {.program = 112, .move = 112, .before = {Cond::CarryPersonOrReport}, .after = {kIdle}},
    {.program = 113, .move = 113, .before = {Cond::CarryPersonOrReport}, .after = {kIdle}, .then = ThrowCall},
    {.program = 115, .move = 115, .own = 6, .leadX = 6, .leadY = 6, .across = Across::FrontBack, .front = {56},
     .back = {16}, .depth = Depth::Within, .depthReach = {16}, .height = Height::Own, .low = {-48}, .high = {60},
     .after = {kIdle, Cond::GloveAllowed}},
    {.program = 116, .move = 116, .own = 6, .leadX = 6, .leadY = 6, .across = Across::FrontBack, .front = {58},
     .back = {16}, .depth = Depth::Within, .depthReach = {16}, .height = Height::Own, .low = {-64}, .high = {42},
     .after = {kIdle, Cond::EmptyHanded}},
    {.program = 118, .move = 118, .own = 6, .leadX = 6, .leadY = 6, .across = Across::FrontBack, .front = {56},
     .back = {16}, .depth = Depth::Within, .depthReach = {30}, .height = Height::Own, .low = {-48}, .high = {60},
     .after = {kIdle}, .clearFirst = false},
    {.program = 119, .move = 119, .own = 6, .leadX = 6, .leadY = 6, .offset = Offset::XAlsoAtRest,
     .across = Across::Symmetric, .front = {72}, .depth = Depth::Within, .depthReach = {30},
     .height = Height::Own, .low = {-48}, .high = {56}, .after = {kIdle, Cond::HeldKind12}},
    {.program = 120, .move = 120, .own = 10, .leadX = 10, .leadY = 10, .offset = Offset::XAlsoAtRest,
     .across = Across::FrontBack, .front = {66}, .back = {16}, .depth = Depth::Within, .depthReach = {16},
     .height = Height::Own, .low = {-56}, .high = {60}, .after = {kIdle, Cond::EmptyHanded}},
    {.program = 121, .move = 121},
    {.program = 123, .move = 123, .press = Press::Request},
    {.program = 125, .move = 125, .leadX = 8, .leadY = 8, .offset = Offset::None, .across = Across::FrontBack,
     .front = {240}, .back = {16}, .depth = Depth::Within, .depthReach = {16},
     .after = {Cond::NotJumping, kIdle, Cond::EmptyHanded}},
    {.program = 126, .move = 126, .leadX = 8, .leadY = 8, .offset = Offset::None, .across = Across::FrontBack,
     .front = {192}, .back = {24}, .depth = Depth::Within, .depthReach = {16},
     .after = {Cond::NotJumping, kIdle, Cond::EmptyHanded}},
    {.program = 127, .move = 127, .leadX = 8, .leadY = 8, .offset = Offset::None, .across = Across::FrontBack,
     .front = {192}, .back = {16}, .depth = Depth::Within, .depthReach = {16},
     .after = {Cond::NotJumping, kIdle, Cond::GloveAllowed}},
    {.program = 128, .move = 128, .own = 8, .leadX = 8, .leadY = 8, .across = Across::FrontBack, .front = {58},
     .back = {16}, .depth = Depth::Within, .depthReach = {16}, .jump = {.kind = 2}, .before = {Cond::JumpFirst},
     .after = {Cond::Jumping, kIdle, Cond::EmptyHanded}},
};

// 104: the move at once, with a punch or a kick drawn to go with it.
void Program104(Ctx& c) {
  // The move request and a drawn button (pick 0 punches, pick 1 kicks) are set together. Both
  // helds are cleared and the program reports done on the same call.
  RequestMove(c.in, 104);
  c.p.pick = boxrules::RandomBelow(2);
  c.in.punchPushed = c.p.pick == 0 ? 1 : 0;
  c.in.kickPushed = c.p.pick == 0 ? 0 : 1;
  c.in.punchHeld = c.in.kickHeld = 0;
  c.p.attackPressed = 1;
}

// 105: on a person lying in the third grab box; done once the move has landed for good.
void Program105(Ctx& c) {
  const Status& s = c.s;
  // attackPressed is cleared on every call, so only the done test below can report.
  c.p.attackPressed = 0;
  if (s.grabbedDir == 3) {
    // On the ground the move is asked for. In the air, once attackType is already 105, the
    // controls are released instead.
    if (!Jumping(s)) RequestMove(c.in, 105);
    else if (s.attackType == 105) comcontrols::ReleaseAll(c.in);
  }
  // Reports done only on the ground, with attackType 105 and no bounces left.
  if (OnGround(s) && s.attackType == 105 && s.bounceCount == 0) c.p.attackPressed = 1;
}

// 114: the move in the air while heading at the target; done when it hits or the target falls behind.
void Program114(Ctx& c) {
  const Status& s = c.s;
  c.p.attackPressed = 0;
  // The narrow jump-first request limits depth to ±32 before the jump.
  OwnOffset(c, Offset::XAlsoAtRest, 6);
  AskJumpFirst(c, {.kind = 3, .reach = JumpReach::Narrow});
  Distances(c, 6, 6);
  // A moveX of 0 satisfies both halves. For example, dx -60 with moveX 0 counts as heading.
  const bool heading = (c.dx >= -50 && s.moveX >= 0) || (c.dx <= 50 && s.moveX <= 0);
  if (heading && Jumping(s) && Idle(s)) {
    RequestMove(c.in, 114);
    comcontrols::ReleaseAll(c.in);
    // Gives programTimer a value from 30 to 89.
    c.p.pick = boxrules::RandomBelow(60);
    c.p.programTimer = int16_t(30 + c.p.pick);
  }
  // Also done when the target lies more than 50 behind the direction of travel. For example, dx
  // -60 with moveX 2 reports done.
  if ((s.attackType == 114 && s.cleanHit) || (c.dx < -50 && s.moveX >= 0) || (c.dx > 50 && s.moveX <= 0))
    c.p.attackPressed = 1;
  if (s.takeType != 0) c.p.attackPressed = 1;
}

// -114: throws the carried person (move 113), chases it while it flies and strikes it in the air
// (move 114); over once the target is neither flying nor falling from the throw.
void ProgramMinus114(Ctx& c) {
  const Status& s = c.s;
  const Status& t = c.t;
  COMAction& p = c.p;
  p.attackPressed = 0;
  // The throw is asked for only while idle, with moveYHeld -1 alongside the request.
  if (CarryingPerson(s)) {
    if (Idle(s)) {
      RequestMove(c.in, 113);
      comcontrols::ReleaseAll(c.in);
      c.in.moveYHeld = -1;
      ThrowCall(c);
    }
  } else if (t.hitType == 44) {
    p.jumpKind = 0;
    p.stepDirection = 0;
    c.in.punchHeld = c.in.kickHeld = 1;
    c.in.punchPushed = c.in.kickPushed = Jumping(s) ? 0 : 1;
    const double r = t.x - s.x;
    // The x dead band is lopsided: r above 4 steers right, r below 0 steers left, and 0 to 4
    // stops.
    if (r > 4) c.in.moveXHeld = c.in.auxXHeld = 1;
    else if (r < 0) c.in.moveXHeld = c.in.auxXHeld = -1;
    else c.in.moveXHeld = c.in.moveXPushed = c.in.auxXHeld = 0;
    const double d = t.y - s.y;
    if (d > 20) c.in.moveYHeld = c.in.moveYPushed = 1;
    else if (d < -20) c.in.moveYHeld = c.in.moveYPushed = -1;
    else c.in.moveYHeld = c.in.moveYPushed = 0;
    // Compares heights two frames ahead. The target must be at most 40 above the fighter, with no
    // lower limit. The cooldown is set from 120 to 359.
    if ((t.z + 2 * t.moveZ) - (s.z + 2 * s.moveZ) <= 40 && Jumping(s)) {
      if (Idle(s)) RequestMove(c.in, 114);
      p.pick = boxrules::RandomBelow(240);
      p.moveCooldown = 120 + p.pick;
    }
  }
  // Any target hitType other than 12 or 44 ends the program and zeroes the cooldown.
  if (t.hitType != 12 && t.hitType != 44) {
    p.attackPressed = 1;
    p.moveCooldown = 0;
  } else if (s.attackType == -114 && p.moveCooldown <= 0) {
    c.in.punchPushed = c.in.kickPushed = c.in.punchHeld = c.in.kickHeld = 1;
    if (s.z - s.topographyZ > 0) p.attackPressed = 1;
  }
}

// 117: starts the move with a held jump and steers it until the target falls behind.
void Program117(Ctx& c) {
  const Status& s = c.s;
  c.p.attackPressed = 0;
  OwnOffset(c, Offset::Standard, 8);
  Distances(c, 8, 8);
  // FrontOpen with back 40 accepts a target at most 40 behind, with no front limit. The move
  // starts only on the ground and while idle.
  if (AcrossHolds(c, Across::FrontOpen, 0, 40) && !Jumping(s) && Idle(s)) {
    RequestMove(c.in, 117);
    c.p.jumpKind = 3;
  }
  // For example, dx -50 while moving right counts as fallen behind and presses every button.
  if (s.attackType == 117 && ((c.dx < -40 && s.moveX >= 0) || (c.dx > 40 && s.moveX <= 0))) {
    c.in.punchPushed = c.in.kickPushed = c.in.punchHeld = c.in.kickHeld = 1;
    if (s.z - s.topographyZ > 0) c.p.attackPressed = 1;
  }
  if (s.takeType != 0) c.p.attackPressed = 1;
}

// 122: a tapped jump first, the move in the air, then a long rest before it is chosen again.
void Program122(Ctx& c) {
  const Status& s = c.s;
  c.p.attackPressed = 0;
  // A non-idle fighter leaves with attackPressed 0 and requests nothing.
  if (!Idle(s)) return;
  if (!Jumping(s)) {
    // jumpKind 1 on the ground. The press follows on a later call once airborne.
    c.p.jumpKind = 1;
  } else {
    StandardPress(c, 122);
    c.p.pick = boxrules::RandomBelow(480);
    // Sets a cooldown from 120 to 599 alongside the press.
    c.p.moveCooldown = 120 + c.p.pick;
  }
}

// 124: starts the move, then lets the stored blow go when it is ready or an opponent is close.
void Program124(Ctx& c) {
  const Status& s = c.s;
  c.p.attackPressed = 0;
  if (Idle(s)) {
    RequestMove(c.in, 124);
    comcontrols::ReleaseAll(c.in);
  } else if (s.attackType == 124) {
    // Element 24 is move 124 (124 - 100).
    c.in.moveFlagsB[24] = 0;  // the move no longer asked for
    // Punch is pushed when preserveCount is 0 or less, or when it is 28 or less with an opponent
    // near.
    c.in.punchPushed = s.preserveCount <= 0 || (c.p.opponentNear && s.preserveCount <= 28) ? 1 : 0;
    c.in.kickPushed = c.in.punchHeld = c.in.kickHeld = 0;
    // Reports done only after the move has landed with count below 10.
    if (s.attackLanded && s.count < 10) c.p.attackPressed = 1;
  }
  // Holding anything ends the program at once.
  if (s.takeType != 0) c.p.attackPressed = 1;
}

// FindHandler is reached only when no row matches. -114 reaches these tables because its absolute
// value is at least 100.
const Named kHandlers[] = {
    {104, Program104}, {105, Program105}, {114, Program114}, {-114, ProgramMinus114},
    {117, Program117}, {122, Program122}, {124, Program124},
};

}  // namespace

// Both spans refer to the file's static arrays, so they stay valid for the whole run.
std::span<const Row> SpecialRows100() { return kRows; }
std::span<const Named> SpecialHandlers100() { return kHandlers; }

}  // namespace comprog
