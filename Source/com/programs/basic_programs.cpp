// The basic programs: punch, kick, strike and throw with what the fighter carries, the deeds against a
// downed person, the push away from the viewer, the random blow and the three slope programs.
#include "chara/boxes/sphere_rules.h"
#include "com/planner_controls.h"
#include "com/programs/program_frame.h"

namespace comprog {
namespace {

// Battle line L: phrase `pick` of the group of L / 4, and a pause before the next grab or throw line.
void SayLine(COMAction& p, int32_t line) {
  p.pick = boxrules::RandomBelow(4);
  p.SayBattleLine(line / 4, p.pick);
  p.grabCooldown = 20;
}

// After a throw: a person thrown says so, unless a line was said just before.
void ThrowLine(Ctx& c) {
  if (c.s.heldKind == 1 && c.p.grabCooldown < 1) SayLine(c.p, 32);
}

const Row kPunch{.program = 1, .own = 10, .leadX = 10, .leadY = 10, .across = Across::FrontBack,
                 .front = {56}, .back = {16}, .depth = Depth::Within, .depthReach = {16},
                 .height = Height::Own, .low = {-48}, .high = {60}, .after = {Cond::Idle},
                 .press = Press::Punch, .clearFirst = false};

const Row kKick{.program = 2, .own = 10, .leadX = 10, .leadY = 10, .across = Across::FrontBack,
                .front = {58}, .back = {16}, .depth = Depth::Within, .depthReach = {16},
                .height = Height::Own, .low = {-64}, .high = {42}, .after = {Cond::Idle},
                .press = Press::Kick};

const Row kStrike{.program = 3, .own = 10, .leadX = 10, .leadY = 10, .across = Across::FrontBack,
                  .front = {0, [](const Ctx& c) { return 2 * (StrikeReach(c.s.heldKind) + 19); }},
                  .back = {16}, .depth = Depth::Within, .depthReach = {16}, .height = Height::Own,
                  .low = {0, [](const Ctx& c) { return c.s.itemEffects[51] && c.s.heldKind == 12 ? -64.0 : -48.0; }},
                  .high = {60}, .after = {Cond::Idle}, .press = Press::Punch, .clearFirst = false};

const Row kThrow{.program = 4, .own = 10, .leadX = 10, .leadY = 10, .offset = Offset::XOnly,
                 .across = Across::FrontOpen, .back = {0}, .depth = Depth::Within, .depthReach = {16},
                 .height = Height::Own, .low = {-160}, .high = {240}, .before = {Cond::CarryAnyOrReport},
                 .after = {Cond::Idle}, .press = Press::Kick, .cut = Cut::Third, .clearFirst = false,
                 .then = ThrowLine};

const Row kThrowNow{.program = 5, .own = 10, .leadX = 10, .leadY = 10, .offset = Offset::XOnly,
                    .across = Across::FrontOpen, .back = {0}, .before = {Cond::CarryAnyOrReport},
                    .after = {Cond::Idle}, .press = Press::Kick, .cut = Cut::Third, .clearFirst = false,
                    .then = ThrowLine};

// The kick with the flying-kick effect in a running jump: a wider window below and behind, pressed
// and held, and the end of the step whether the fighter could kick or not.
bool FlyingKick(Ctx& c) {
  if (!c.s.itemEffects[21] || c.s.movestate != 4) return false;
  OwnOffset(c, Offset::Standard, 8);
  Distances(c, 10, 10);
  if (!AcrossHolds(c, Across::FrontBack, 54, 28) || c.dy < -16 || c.dy > 16 || c.dz < -72 || c.dz > 34)
    return false;
  if (Idle(c.s) || c.s.attackType == 26) {
    comcontrols::ReleaseAll(c.in);
    c.in.kickPushed = c.in.kickHeld = 1;
    c.p.attackPressed = 1;
  }
  return true;
}

void Kick(Ctx& c) {
  c.p.attackPressed = 0;
  if (FlyingKick(c)) return;
  if (c.s.itemEffects[21] && c.s.movestate == 4) {
    Row flying = kKick;
    flying.own = 8;
    RunRow(c, flying);
    return;
  }
  RunRow(c, kKick);
}

void ThrowNow(Ctx& c) {
  c.p.pick = boxrules::RandomBelow(5);
  if (c.s.takeType == 0) {
    c.p.attackPressed = 1;
  } else if (c.p.pick != 0) {
    c.p.attackPressed = 0;
  } else {
    RunRow(c, kThrowNow);
  }
}

void PickUpDowned(Ctx& c) {
  if (c.s.grabbedBy != 1) {
    c.p.attackPressed = 0;
    return;
  }
  if (c.s.takeType == 2) c.p.attackPressed = 1;
  else PunchPress(c.in);
  if (c.s.takeType == 0 && c.s.hitType == 0 && c.p.grabCooldown < 1) {
    SayLine(c.p, 20);
    c.p.attackPressed = 1;
  }
}

void KickDowned(Ctx& c) {
  if (c.s.grabbedKind != 2) {
    c.p.attackPressed = 0;
    return;
  }
  if (c.s.takeType != 6) KickPress(c.in);
  c.p.attackPressed = 1;
}

void LineUpInDepth(Ctx& c) {
  c.in.moveYHeld = c.s.y >= c.t.y ? -1 : 1;
  c.p.attackPressed = c.s.takeType != 0;
}

void JumpOnDowned(Ctx& c) {
  c.p.attackPressed = 0;
  if (c.s.grabbedDir == 3) {
    c.in.punchHeld = c.in.kickHeld = 1;
    c.in.punchPushed = c.in.kickPushed = Jumping(c.s) ? 0 : 1;
  }
  if (OnGround(c.s) && c.s.attackType == 17) c.p.attackPressed = 1;
}

void PushAway(Ctx& c) {
  c.p.attackPressed = 0;
  if (c.s.takeType != 0) c.p.attackPressed = 1;
  else if (Idle(c.s)) c.in.moveYPushed = c.in.moveYHeld = -1;
  if (c.s.attackType == 26) c.p.attackPressed = 1;
}

void RandomBlow(Ctx& c) {
  c.p.pick = boxrules::RandomBelow(2);
  if (c.p.pick == 1) KickPress(c.in);
  else PunchPress(c.in);
  c.p.attackPressed = 1;
}

// The slope programs: down the slope the fighter stands on while the target is placed for it.
void Slope(Ctx& c, int32_t program) {
  Status& s = c.s;
  c.p.attackPressed = 0;
  c.p.jumpKind = 0;
  OwnOffset(c, Offset::None, 8);
  Distances(c, 8, 8);
  bool placed = false;
  if (program == 12) {
    placed = -16 <= c.dy && c.dy <= 16;
  } else {
    const Across across = s.movestate == 2 ? Across::FrontOpen : Across::FrontBack;
    placed = AcrossHolds(c, across, 48, 20) && (program == 13 ? c.dy >= -16 : c.dy <= 16);
  }
  if (placed && Idle(s)) {
    comcontrols::ReleaseAll(c.in);
    c.in.moveXPushed = c.in.moveXHeld = 0;
    c.in.moveYPushed = c.in.moveYHeld = 1;
  }
  const int32_t slope = s.floorCode;
  bool onSlope = true;
  if (program == 12) {
    if (s.facing == 0) onSlope = slope >= 1 && slope <= 5;
    else if (s.facing == 1) onSlope = slope >= 6 && slope <= 10;
  } else if (program == 13) {
    onSlope = slope >= 11 && slope <= 14;
  } else {
    onSlope = slope >= 15 && slope <= 18;
  }
  if (s.attackType != 0 || s.takeType != 0 || s.onStandingBox || !onSlope) c.p.attackPressed = 1;
}

}  // namespace

bool RunBasic(Ctx& c, int32_t program) {
  switch (program) {
    case 0: c.p.attackPressed = 0; return true;
    case 1: RunRow(c, kPunch); return true;
    case 2: Kick(c); return true;
    case 3: RunRow(c, kStrike); return true;
    case 4: RunRow(c, kThrow); return true;
    case 5: ThrowNow(c); return true;
    case 6: PickUpDowned(c); return true;
    case 7: KickDowned(c); return true;
    case 8: LineUpInDepth(c); return true;
    case 9: JumpOnDowned(c); return true;
    case 10: PushAway(c); return true;
    case 11: RandomBlow(c); return true;
    case 12:
    case 13:
    case 14: Slope(c, program); return true;
    default: return false;
  }
}

}  // namespace comprog
