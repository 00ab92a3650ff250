// The common frame of the attack programs and the interpreter of their rows.
#include "com/programs/program_frame.h"

#include "com/planner_controls.h"

namespace comprog {

// Returns true when attackType is 0 or itemEffects[59] is set. The Idle test, the approach and
// jump requests, and every hand-written program below gate their new requests on this.
bool Idle(const Status& s) { return s.attackType == 0 || s.itemEffects[59]; }
// movestate 3 and 4 count as airborne. movestate 4 also counts as running in RunningOrRunJump.
bool Jumping(const Status& s) { return s.movestate == 3 || s.movestate == 4; }
bool GloveAllowed(const Status& s) { return s.takeType == 0 || (s.itemEffects[12] && s.heldKind == 14); }
bool CarryingPerson(const Status& s) { return s.heldKind == 1 && s.takeType == 2; }
bool CarryingObject(const Status& s) { return s.heldKind >= 2 && s.takeType == 2; }

// Looks up a table by carried kind. Unlisted kinds, including 1 and 17, give 9. For example,
// heldKind 6 gives 23, which program 102's carried bound turns into a front of 2 * (23 + 19) = 84.
double SituationReach(int32_t heldKind) {
  switch (heldKind) {
    case 2: return 17;
    case 3: return 13;
    case 4: return 11;
    case 5: return 13;
    case 6: return 23;
    case 11: return 5;
    case 12: return 14;
    case 13: return 19;
    case 14: return 7;
    case 15: return 19;
    case 16: return 9;
    case 17: return 9;
    default: return 9;
  }
}

// Only kinds 11 and 14 differ from the situation table (7 and 5 instead of 5 and 7). Every other
// kind falls through to SituationReach.
double StrikeReach(int32_t heldKind) {
  switch (heldKind) {
    case 11: return 7;
    case 14: return 5;
    default: return SituationReach(heldKind);
  }
}

// Facing 1 takes +x as forward, and any other facing value flips the sign. For example, facing 0
// with moveX -3 gives 3.
double ForwardSpeed(const Status& s) { return s.facing == 1 ? s.moveX : -s.moveX; }

// Compares the height above ground, less the float, with zero exactly, so any leftover height
// counts as off the ground.
bool OnGround(const Status& s) { return s.z - s.topographyZ - s.floatZ == 0; }

// Maps move 100 to element 0. A move below 100 or past the end of learnedMoves gives false instead
// of an out-of-range read. Only the value 2 counts as switched on.
bool MoveOn(const Status& s, int32_t move) {
  const int32_t i = move - 100;
  return i >= 0 && size_t(i) < s.learnedMoves.size() && s.learnedMoves[size_t(i)] == 2;
}

// Out-of-range moves are silently ignored. Program 124 clears the same element later by writing
// moveFlagsB[24] directly.
void RequestMove(Inputconvert& in, int32_t move) {
  const int32_t k = move - 100;
  if (k >= 0 && size_t(k) < in.moveFlagsB.size()) in.moveFlagsB[size_t(k)] = 1;
}

// Calls ReleaseAll first and sets the push afterwards.
void PunchPress(Inputconvert& in) {
  comcontrols::ReleaseAll(in);
  in.punchPushed = 1;
}

void KickPress(Inputconvert& in) {
  comcontrols::ReleaseAll(in);
  in.kickPushed = 1;
}

// Sets the move request before ReleaseAll and reports attackPressed = 1 in the same call. This is
// what Press::Standard and Program122 use.
void StandardPress(Ctx& c, int32_t move) {
  RequestMove(c.in, move);
  comcontrols::ReleaseAll(c.in);
  c.p.attackPressed = 1;
}

// Zeroes ox and oy on every call, so offsets from an earlier row never carry over. Rest is
// movestate 0 or 1 and running is 2. Any other state that is not a jump gives no offset. For
// example, Standard while jumping with moveX 4, moveY -2 and n 6 gives ox 24 and oy -12.
void OwnOffset(Ctx& c, Offset offset, double n, double nAtRest) {
  c.ox = c.oy = 0;
  const Status& s = c.s;
  const bool rest = s.movestate == 0 || s.movestate == 1;
  const bool running = s.movestate == 2;
  const bool jumping = Jumping(s);
  switch (offset) {
    case Offset::Standard:
      if (running || jumping) c.ox = s.moveX * n;
      if (jumping) c.oy = s.moveY * n;
      break;
    case Offset::XAlsoAtRest:
      // A negative nAtRest (the default -1) falls back to n. Rest and running or jumping exclude
      // each other, so the next line never overwrites this one.
      if (rest) c.ox = s.moveX * (nAtRest < 0 ? n : nAtRest);
      if (running || jumping) c.ox = s.moveX * n;
      if (jumping) c.oy = s.moveY * n;
      break;
    case Offset::XOnly:
      if (running || jumping) c.ox = s.moveX * n;
      break;
    case Offset::DepthAlsoWhenRunning:
      if (running || jumping) c.ox = s.moveX * n, c.oy = s.moveY * n;
      break;
    case Offset::None:
      break;
  }
}

// The target is moved along its speed by the lead, and the fighter by its precomputed offset. For
// example, t.x 200, t.moveX 3, leadX 6, s.x 100 and ox 24 give dx = 200 + 18 - 100 - 24 = 94. dz
// gets no look-ahead.
void Distances(Ctx& c, double leadX, double leadY) {
  c.dx = c.t.x + c.t.moveX * leadX - c.s.x - c.ox;
  c.dy = c.t.y + c.t.moveY * leadY - c.s.y - c.oy;
  c.dz = c.t.z - c.s.z;
}

// Facing 1 puts the front at +dx and facing 0 at -dx. Any other facing fails every
// facing-dependent window. For example, FrontBack with facing 1, front 56 and back 16 accepts -16
// <= dx <= 56.
bool AcrossHolds(const Ctx& c, Across across, double front, double back) {
  const double dx = c.dx;
  const int16_t facing = c.s.facing;
  switch (across) {
    case Across::None: return true;
    case Across::Symmetric: return -front <= dx && dx <= front;
    case Across::FrontBack:
      if (facing == 1) return -back <= dx && dx <= front;
      if (facing == 0) return -front <= dx && dx <= back;
      return false;
    case Across::FrontOpen:
      if (facing == 1) return -back <= dx;
      if (facing == 0) return dx <= back;
      return false;
    // Here back is the near edge of the band, so dx between 0 and back is rejected.
    case Across::Ahead:
      if (facing == 1) return back <= dx && dx <= front;
      if (facing == 0) return -front <= dx && dx <= -back;
      return false;
  }
  return false;
}

// Only acts while idle, with a nonzero kind, and in movestate 0, 1 or 2. It only ever sets
// jumpKind and never clears it. It uses c.ox and c.oy, so OwnOffset must run first. The target
// gets no look-ahead. For example, a standing fighter with jumpDistance[0] 100 accepts x0 within
// ±160 and y0 within ±160.
void AskJumpFirst(Ctx& c, const JumpFirst& jump) {
  if (jump.kind == 0 || !Idle(c.s)) return;
  const Status& s = c.s;
  const bool running = s.movestate == 2;
  if (!running && s.movestate != 0 && s.movestate != 1) return;
  const double x0 = c.t.x - s.x - (jump.lessOwnX ? c.ox : 0);
  const double y0 = c.t.y - s.y - c.oy;
  const double reach = jump.reach == JumpReach::Wide ? 320 : c.p.jumpDistance[running ? 1 : 0] + 60;
  const double depth = jump.reach == JumpReach::Narrow ? 32 : (running ? 240 : 160);
  const bool across = jump.reach == JumpReach::DepthOnly || (-reach <= x0 && x0 <= reach);
  if (across && -depth <= y0 && y0 <= depth) c.p.jumpKind = jump.kind;
}

void HoldMove(Inputconvert& in, int32_t move) {
  const int32_t k = move - 100;
  if (k >= 0 && size_t(k) < in.moveFlagsA.size()) in.moveFlagsA[size_t(k)] = 1;
  comcontrols::ReleaseAll(in);
}

// Both bounds are inclusive.
bool DepthWithin(const Ctx& c, double depth) { return -depth <= c.dy && c.dy <= depth; }
bool HeightWithin(const Ctx& c, double low, double high) { return low <= c.dz && c.dz <= high; }

// For example, a tacticTimer of 90 becomes 30 under Third and 45 under Half.
void CutTactic(COMAction& p, Cut cut) {
  if (cut == Cut::Third) p.tacticTimer /= 3;
  else if (cut == Cut::Half) p.tacticTimer /= 2;
}

namespace {

// A test before the windows; false ends the step.
bool Before(Ctx& c, const Row& row, Cond cond) {
  // When the fighter lacks what the row needs, the helper reports attackPressed = 1 and returns
  // false. The program then ends instead of waiting for a carry that is not there.
  auto giveUp = [&c](bool has) {
    if (!has) c.p.attackPressed = 1;
    return has;
  };
  // Only the carry tests can stop the step. Every other before-test only sets requests and returns
  // true.
  switch (cond) {
    case Cond::JumpFirst: AskJumpFirst(c, row.jump); return true;
    case Cond::CarryObjectOrReport: return giveUp(CarryingObject(c.s));
    case Cond::CarryPersonOrReport: return giveUp(CarryingPerson(c.s));
    case Cond::CarryAnyOrReport: return giveUp(c.s.takeType != 0);
    case Cond::ApproachRequest:
      if (Idle(c.s)) {
        if (c.s.movestate != 2) c.p.runFlag = 1;
        c.p.pattern = 1;
      }
      return true;
    case Cond::ClearJumpKind: c.p.jumpKind = 0; return true;
    case Cond::WalkWhenIdle:
      if (Idle(c.s)) c.p.runFlag = 0;
      return true;
    case Cond::HoldJumpWhenIdle:
      if (Idle(c.s) && !Jumping(c.s)) c.p.jumpKind = 3;
      return true;
    case Cond::HoldJumpWhenIdleLow:
      if (Idle(c.s) && c.s.movestate >= 0 && c.s.movestate <= 2) c.p.jumpKind = 3;
      return true;
    case Cond::ApproachUnlessRunJump:
      if (Idle(c.s)) {
        c.p.pattern = 1;
        if (c.s.movestate != 2 && c.s.movestate != 4) c.p.runFlag = 1;
      }
      return true;
    case Cond::CarryPersonHeldOrReport: return giveUp(c.s.heldKind == 1 && c.s.takeType == 6);
    case Cond::CarryPersonHeldGroundOrReport:
      return giveUp(c.s.heldKind == 1 && c.s.takeType == 6 && !Jumping(c.s));
    case Cond::CarryKind13OrReport: return giveUp(c.s.heldKind == 13 && c.s.takeType == 2);
    default: return true;
  }
}

// Only these five tests are cleared by motionFailClears.
bool IsMotionTest(Cond cond) {
  return cond == Cond::NotJumping || cond == Cond::Jumping || cond == Cond::Running ||
         cond == Cond::StandingOrWalking || cond == Cond::RunningOrRunJump;
}

// These are pure tests. The first false ends the step without a press.
bool After(const Ctx& c, Cond cond) {
  const Status& s = c.s;
  switch (cond) {
    case Cond::Idle: return Idle(s);
    case Cond::NotJumping: return !Jumping(s);
    case Cond::Jumping: return Jumping(s);
    case Cond::Running: return s.movestate == 2;
    case Cond::StandingOrWalking: return s.movestate == 0 || s.movestate == 1;
    case Cond::RunningOrRunJump: return s.movestate == 2 || s.movestate == 4;
    case Cond::EmptyHanded: return s.takeType == 0;
    case Cond::GloveAllowed: return GloveAllowed(s);
    case Cond::HeldKind12: return s.heldKind == 12;
    case Cond::HeldKind2Up: return s.heldKind >= 2;
    case Cond::CarryNot6Or12: return s.takeType >= 1 && s.takeType != 6 && s.takeType != 12;
    case Cond::RisingAtMost2: return s.moveZ <= 2;
    case Cond::AirMoveUnused: return !s.specialUsed;
    case Cond::CarryActionEndedClear: return !s.dashFlag;
    default: return true;
  }
}

// depthReach is evaluated before the switch, even for Depth::None. Strict excludes the edges, so a
// reach of 30 rejects dy = ±30.
bool DepthHolds(const Ctx& c, const Row& row) {
  const double d = row.depthReach(c);
  switch (row.depth) {
    case Depth::None: return true;
    case Depth::Within: return -d <= c.dy && c.dy <= d;
    case Depth::Strict: return -d < c.dy && c.dy < d;
    case Depth::WithinIfMiddle: return !c.p.middleBand || (-d <= c.dy && c.dy <= d);
  }
  return false;
}

// Ground compares ground heights only, so a jumping fighter over flat ground measures 0. low and
// high are inclusive.
bool HeightHolds(const Ctx& c, const Row& row) {
  double h = 0;
  switch (row.height) {
    case Height::None: return true;
    case Height::Own: h = c.dz; break;
    case Height::Ground: h = c.t.topographyZ - c.s.topographyZ; break;
  }
  return row.low(c) <= h && h <= row.high(c);
}

}  // namespace

// The order is clear, own offsets, before-tests, distances, windows, after-tests, press, cut,
// then. The before-tests read ox and oy, and Distances subtracts them, so OwnOffset must come
// first. Lists stop at the first End, and default-filled arrays are all End. A row with only
// program and move therefore presses with its defaults on every call.
void RunRow(Ctx& c, const Row& row) {
  if (row.clearFirst) c.p.attackPressed = 0;
  OwnOffset(c, row.offset, row.own, row.ownAtRest);
  for (Cond cond : row.before) {
    if (cond == Cond::End) break;
    if (!Before(c, row, cond)) return;
  }
  Distances(c, row.leadX, row.leadY);
  // A failed window sets attackPressed back to 0 even when clearFirst is off, so the program
  // continues on the next frame.
  if (!AcrossHolds(c, row.across, row.front(c), row.back(c)) || !DepthHolds(c, row) || !HeightHolds(c, row)) {
    c.p.attackPressed = 0;
    return;
  }
  for (Cond cond : row.after) {
    if (cond == Cond::End) break;
    if (!After(c, cond)) {
      // Without motionFailClears, a failing after-test leaves attackPressed as clearFirst or the
      // previous frame left it.
      if (row.motionFailClears && IsMotionTest(cond)) c.p.attackPressed = 0;
      return;
    }
  }
  switch (row.press) {
    case Press::Standard: StandardPress(c, row.move); break;
    case Press::Punch: PunchPress(c.in), c.p.attackPressed = 1; break;
    case Press::Kick: KickPress(c.in), c.p.attackPressed = 1; break;
    case Press::Request: RequestMove(c.in, row.move), c.p.attackPressed = 1; break;
    case Press::RequestJump3: RequestMove(c.in, row.move), c.p.jumpKind = 3, c.p.attackPressed = 1; break;
  }
  // The cut and the then hook run only after a press.
  CutTactic(c.p, row.cut);
  if (row.then) row.then(c);
}

}  // namespace comprog
