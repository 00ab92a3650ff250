// Human::SelectPose: the fighter's state of this frame turned into a pose, in the order scene states,
// hit reactions, carrying, basic attacks, other actions, movement.
#include "chara/human.h"
#include "chara/poses/action_animations.h"
#include "chara/status.h"
#include "shell/effect_sound_table.h"

namespace {

// The "no change" value: apply skips it, so the pose already set, earlier this frame or on the
// last one, stays.
constexpr int kNone = animations::kNoChange;
constexpr int kCoinSound = 36;  // "Sounds/coin0.wav"

// Same side: the fighter faces the side it was knocked from.
bool SameSide(const Status& s) { return s.facing == s.knockSide; }

// The pose of a hit reaction, or kNone.
int ReactionPose(const Status& s) {
  const int c = s.count;
  switch (s.hitType) {
    case 1:
    case 4:
    case 77:
      return SameSide(s) ? 30 : 32;
    case 2:
    case 22:
    case 23:
    case 24:
    case 35:
    case 36:
    case 37:
    case 38:
    case 43:
    case 48:
    case 57:
    case 61:
    case 68:
    case 69:
      return SameSide(s) ? 31 : 33;
    case 3:
      return 43;
    case 10:
      if (c <= 0) return kNone;
      // Count bands of four frames, in reverse order for the other side: count 10 gives 37 when
      // facing the knock side and 34 otherwise. A count of 0 or less keeps the current pose.
      if (SameSide(s)) return c >= 13 ? 35 : c >= 9 ? 37 : c >= 5 ? 34 : 36;
      return c >= 13 ? 36 : c >= 9 ? 34 : c >= 5 ? 37 : 35;
    case 11:
      if (s.holdType == 168) return 32;
      if (s.objectFrame == 0) return c >= 5 && c <= 8 ? 41 : c >= 1 && c <= 4 ? 42 : 40;
      return s.objectFrame == 1 ? 65 : kNone;
    case 13:
    case 34:
    case 71:
      return 31;
    case 14:
    case 76:
    case 84:
      return 40;
    case 25:
      // Alternates by bands of eight frames: counts 1-8 and 17-24 give 40, the rest -1.
      return c >= 25 ? -1 : c >= 17 ? 40 : c >= 9 ? -1 : 40;
    case 26:
      return c >= 9 ? -1 : 40;
    case 28:
      return c >= 13 ? 36 : c >= 9 ? 34 : c >= 5 ? 37 : 35;
    case 29:
      return c >= 13 ? 35 : c >= 9 ? 37 : c >= 5 ? 34 : 36;
    case 30:
    case 31:
      return c >= 13 || (c >= 5 && c <= 8) ? 65 : 40;
    case 32:
      if (c >= 61) return 70;
      if (c >= 57) return 71;
      if (c >= 53) return 72;
      if (c >= 49) return 73;
      // This test catches every count from -48 to 48, so pose 74 covers the middle. Poses 78 to 75
      // come only below -48: count -55 gives 77.
      if (c >= -48) return 74;
      if (c >= -52) return 78;
      if (c >= -56) return 77;
      if (c >= -60) return 76;
      return 75;
    case 33:
      if (c >= 61) return 43;
      if (c >= 49) return 82;
      if (c >= 37) return 43;
      if (c >= 25) return 82;
      if (c >= 13) return 43;
      return 82;
    case 39:
      return 35;
    case 40:
      return 41;
    case 44: {
      // The remainder of a negative count is negative in C++, so count -3 gives -3 and keeps the
      // current pose.
      const int r = c % 4;
      if (r < 0) return kNone;
      return r == 0 || r == 3 ? 40 : 65;
    }
    case 45:
      return s.moveZ > 0 ? 236 : 41;
    case 62: {
      const int r = c % 16;
      return r == 0 || r >= 9 ? 280 : 281;  // 1..8 and negative remainders: 281
    }
    case 63:
      return SameSide(s) ? 33 : 31;
    case 64:
    case 65:
      return c <= 4 ? 283 : 282;
    case 70:
      if (c <= 0) return kNone;
      return c >= 25 ? 36 : c >= 17 ? 34 : c >= 9 ? 37 : 35;
    case 72: {
      // Repeats every 32 frames, with remainder 0 counted in the top band: count 40 leaves 8 and
      // gives 35.
      const int r = c % 32;
      if (r < 0) return kNone;
      return r == 0 || r >= 25 ? 36 : r >= 17 ? 34 : r >= 9 ? 37 : 35;
    }
    case 74:
      return c <= 0 ? 40 : 236;
    case 75:
      return 33;
    case 78:
      return SameSide(s) ? 32 : 30;
    case 83:
      return c >= 13 ? 30 : c >= 1 ? 236 : 40;
    default:
      return kNone;
  }
}

// The pose of a fighter held by another (reaction 12), by the hold type.
int HeldPose(const Status& s) {
  switch (s.holdType) {
    case 59:
    case 60:
    case 143:
      return 30;
    case 61:
      return 115;
    case 73:
      return 166;
    case 75:
      return 167;
    case 76:
      return 168;
    case 83:
    case 137:
      return 42;
    case 91:
      return 31;
    case 94:
      return 40;
    case 95:
      return 65;
    case 96:
    case 97:
      return 230;
    case 99:
      return 36;
    case 100:
      return 34;
    case 101:
      return 37;
    case 102:
      return 35;
    case 104:
      return 239;
    case 105:
    case 106:
      return 240;
    case 107:
    case 108:
      return 241;
    case 136:
    case 170:
    case 171:
      return 235;
    case 142:
      return 43;
    case 144:
    case 145:
      return 272;
    case 146:
    case 147:
      return 273;
    case 148:
      return 41;
    case 172:
      return 236;
    default:
      // Hold types without their own pose fall back on the object frame, as reaction 11 does.
      return s.objectFrame == 0 ? 40 : s.objectFrame == 1 ? 65 : kNone;
  }
}

// The column of the movement sets for a take type, or -1 when it has none (no change).
enum Set { kPlain, kCarry, kTake6, kTake12, kCart31, kCart32, kLarge33, kNoSet };

// The returned value indexes kSets directly, so the enum order must match the rows of kSets.
// kNoSet has no row and must never reach MovementPose.
Set CarryingSet(const Status& s) {
  switch (s.takeType) {
    case 2:
      return kCarry;  // heldKind 1..10 here
    case 36:
      return s.heldKind <= 10 ? kCarry : kNoSet;
    case 6:
      return kTake6;
    case 12:
      return kTake12;
    case 31:
      return s.heldKind > 1 ? kCart31 : kNoSet;
    case 32:
      return s.heldKind > 1 ? kCart32 : kNoSet;
    case 33:
      return s.heldKind >= 2 ? kLarge33 : kNoSet;
    default:
      return kNoSet;
  }
}

// The movement sets: running (count above 4 / at most 4), coasting, jumping, standing, walking
// (count 13-18 / 7-12 / 1-6 / other).
struct MovementSet {
  // walk holds one pose per count band, in the order of the band tests in MovementPose.
  int run, runEnd, coast, jump, stand, walk[4];
};
constexpr MovementSet kSets[] = {
    {0, 3, 0, 10, 0, {1, 0, 2, 0}},          // plain
    {21, 24, 21, 25, 21, {22, 21, 23, 21}},  // takeType 2 or 36
    {44, 47, 44, 47, 44, {45, 44, 46, 44}},  // 6
    {49, 50, 49, 49, 49, {50, 49, 50, 49}},  // 12
    {66, 67, 66, 10, 66, {67, 66, 67, 66}},  // 31
    {68, 69, 68, 10, 68, {69, 68, 69, 68}},  // 32
    {79, 80, 79, 79, 79, {80, 81, 80, 79}},  // 33
};

int MovementPose(const Status& s, Set set) {
  const MovementSet& m = kSets[set];
  bool noAttack = s.attackType == 0;
  if (set == kCart31) noAttack = noAttack || s.attackType == 20;
  if (set == kCart32) noAttack = noAttack || s.attackType == 19;
  const int c = s.count;
  switch (s.movestate) {
    case 2:
      // With runTimer 0 the fighter is running, and counts of 4 or less give the run's end pose. A
      // running timer means coasting.
      if (noAttack) return s.runTimer == 0 ? (c > 4 ? m.run : m.runEnd) : m.coast;
      break;
    case 3:
    case 4:
      if (noAttack) return m.jump;
      break;
    case 0:
      // Takes precedence over noAttack: a standing fighter gets its stand pose even during an
      // action.
      return set == kPlain && s.takeType == 72 ? 155 : m.stand;
    case 1:
    case 7:
    case 8:
      return c >= 13 && c <= 18 ? m.walk[0] : c >= 7 && c <= 12 ? m.walk[1] : c >= 1 && c <= 6 ? m.walk[2] : m.walk[3];
    default:
      break;
  }
  // Running or jumping during an action, or an unlisted movestate, keep the current pose. Only the
  // take-33 set forces 79.
  return set == kLarge33 ? 79 : kNone;
}

}  // namespace

void Human::SelectPose() {
  Status& s = *status;
  // Filters kNone, because SetPose would otherwise write an empty pose.
  auto apply = [this](int pose) {
    if (pose != kNone) SetPose(pose);
  };

  // 1. Scene states; a later pose of this frame replaces this one.
  if (s.movestate == 9)
    SetPose(s.count <= 8 ? 83 : 0);
  else if (s.movestate == 10)
    SetPose(0);

  // 2. Hit reactions.
  if (s.hitType != 0) {
    if (s.hitType == 12) {
      apply(HeldPose(s));
    } else if (s.hitType == 27) {
      // The coin: narrow and wide pictures every 4 frames, bouncing heights.
      const int r = s.count % 8;
      // Remainders 1-4 give the narrow picture. Remainders 0, 5-7 and negative ones give the wide
      // picture.
      SetPose(r >= 1 && r <= 4 ? 128 : 129);
      // poseOffsets holds three pairs: the even entry is a vertical speed and the odd one an
      // offset. The offset moves by the speed, and the speed grows by 0.1 a frame at the end.
      for (int k = 0; k < 3; ++k) poseOffsets[size_t(2 * k + 1)] += poseOffsets[size_t(2 * k)];
      // When the offset reaches 0 or more, the speed restarts at -2. From there the offset goes to
      // about -19 and back in roughly 40 frames. Only the first pair plays the coin sound.
      if (poseOffsets[1] >= 0) {
        poseOffsets[0] = -2.0;
        if (EffectSound* coin = g_effectSounds[kCoinSound])
          coin->PlayAt(s.screenX + s.boxWidth, s.y, s.z, s.moveX, s.moveY, s.moveZ, false);
      }
      if (poseOffsets[3] >= 0) poseOffsets[2] = -2.0;
      if (poseOffsets[5] >= 0) poseOffsets[4] = -2.0;
      // SetPose above has just rewritten drawParams, so these writes and the x shift below apply
      // afresh each frame and do not pile up.
      drawParams[DrawParam::bodyOffsetY] = int32_t(poseOffsets[1]);
      drawParams[DrawParam::bodyExtraOffsetY] = int32_t(poseOffsets[3]);
      s.bodyDrawY = int16_t(drawParams[DrawParam::bodyOffsetY]);
      if (s.personFlag) drawParams[DrawParam::bodyOffsetX] -= 8;
      for (int k = 0; k < 3; ++k) poseOffsets[size_t(2 * k)] += 0.1;
    } else {
      apply(ReactionPose(s));
    }
    // A hit reaction ends selection: carrying, attacks and movement never replace its pose.
    return;
  }

  bool shown = false;
  // 3. Carrying or holding: the carrying rows, never the basic attacks.
  if (s.takeType != 0) {
    const int t = s.takeType;
    // Each take type goes to one row kind. Types 12 and 13 to 19 take none here and fall to the
    // movement poses.
    if ((t >= 1 && t <= 5) || t == 10 || t == 11 || (t > 19 && t != 83))
      shown = animations::ApplyCarryingRow(*this);
    else if (t == 12)
      shown = animations::ApplyGroupRow(*this, animations::Group::Take12);
    else if ((t >= 6 && t <= 9) || t == 83)
      shown = animations::ApplyGroupRow(*this, animations::Group::Take6);
  } else {
    // 4. The basic attacks.
    const int c = s.count;
    switch (s.attackType) {
      case 1:
        // Counts 13 and above give 4, 9-12 give 5, 1-8 give 6. A count of 0 or less returns with
        // the earlier pose kept.
        if (c > 0) SetPose(c >= 13 ? 4 : c >= 9 ? 5 : 6);
        return;
      case 2:
        if (c > 0) SetPose(c >= 13 ? 7 : c >= 9 ? 8 : 9);
        return;
      case 3:
        if (c > 0) SetPose(c >= 17 ? 12 : c >= 13 ? 13 : 14);
        return;
      case 4:
        if (c > 0) SetPose(c >= 13 ? 12 : 15);
        return;
      // 5. Single-pose actions, then the free rows.
      case 10:
      case 11:
        SetPose(20);
        return;
      case 17:
        // The jump picture while rising, standing once the fighter falls or stays level.
        SetPose(s.moveZ > 0 ? 10 : 0);
        return;
      case 26:
        SetPose(211);
        return;
      default:
        shown = animations::ApplyFreeRow(*this);
        break;
    }
  }
  // A row that set the pose ends selection. Otherwise the movement poses below are chosen.
  if (shown) return;

  // 6. Movement.
  if ((s.movestate == 5 || s.movestate == 6) && s.attackType == 0 && s.takeType != 33) {
    // Movestates 5 and 6 take pose 11 only with no action running and without take type 33.
    SetPose(11);
  } else if (s.takeType == 142) {
    SetPose(267);
  } else if (s.takeType != 0 && s.takeType != 35 && s.takeType != 72 &&
             (s.takeType != 2 || (s.heldKind != 0 && s.heldKind <= 10))) {
    const Set set = CarryingSet(s);
    if (set != kNoSet) apply(MovementPose(s, set));
  } else {
    apply(MovementPose(s, kPlain));
  }
}
