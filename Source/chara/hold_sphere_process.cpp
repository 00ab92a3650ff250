// One step of a running hold: the held one turns to its holder, follows the holder's take type and
// shows the matching picture frame; a release, toss or throw cuts the link and puts the held one into
// the reaction the take type calls for, recording what its flight and damage need from the thrower.
#include <cstdint>
#include <limits>

#include "chara/hold_sphere.h"
#include "chara/sphere_rules.h"
#include "chara/status.h"

using boxrules::OneOf;

namespace {

// Sentinel meaning "leave the field as it is". It is the smallest int, so it never equals a real
// frame or table value. FrameForHold returns it, and the throw table uses it through K.
constexpr int kKeep = std::numeric_limits<int>::min();

// Facing has two values here: 0 becomes 1, and any other value becomes 0.
void Flip(Status& s) { s.facing = s.facing == 0 ? 1 : 0; }

// The frame of a swung weapon (kinds 12 and 13) for a new hold type, or kKeep. Both share the frames
// of the holds they have in common; kind 12 has frames for more holds, and its own frame for hold 159.
int SwungWeaponFrame(int kind, int hold, bool swung254) {
  // Holder attack 254 overrides the ordinary frames of holds 3 and 20 for both weapon kinds. For
  // kind 13 with hold 3, the frame is 21 when the holder's attackType is 254 and 14 otherwise.
  if ((hold == 3 || hold == 20) && swung254) return 21;
  switch (hold) {
    case 3:
      return 14;
    case 20:
      return 13;
    case 4:
      return 19;
    case 21:
    case 22:
    case 23:
      return 21;
    case 56:
      return 14;
    case 57:
      return 13;
    case 58:
      return 19;
    case 63:
      return 18;
    case 111:
      return 19;
    case 112:
      return 18;
    case 113:
      return 15;
    case 114:
      return 14;
    case 115:
      return 21;
    case 158:
      return 19;
    case 159:
      // Hold 159 is the only shared hold whose frame differs by kind: 23 for kind 12 and 18 for
      // kind 13.
      return kind == 12 ? 23 : 18;
    default:
      break;
  }
  // Kind 13 stops here, so holds found only in the second switch (such as 24) keep its current
  // frame.
  if (kind != 12) return kKeep;
  switch (hold) {
    case 2:
      return 13;
    case 24:
      return 9;
    case 25:
      return 10;
    case 26:
      return 19;
    case 27:
      return 11;
    case 28:
      return 12;
    case 46:
      return 14;
    case 47:
      return 13;
    case 48:
      return 20;
    case 49:
      return 19;
    case 50:
      return 23;
    case 51:
      return 15;
    case 77:
      return 13;
    case 78:
      return 19;
    case 79:
      return 15;
    case 133:
      return 22;
    default:
      return kKeep;
  }
}

// The object frame a new hold type shows, or kKeep.
int FrameForHold(int kind, int hold, const Status& holder) {
  // The holder's attack type is the only fact about the holder that affects the frame choice.
  const bool swung254 = holder.attackType == 254;
  switch (kind) {
    case 1:
      // Kind 1 shows frame 1 in holds 53 and 54, and frame 0 in every other hold.
      return hold == 53 || hold == 54 ? 1 : 0;
    case 2:
      // Kind 2 never changes frame on a hold change; hold upkeep (take 2) sets its frame to 0
      // separately.
      return kKeep;
    case 3:
      return hold == 35 ? 2 : 0;
    case 4:
      // Kind 4 takes frame 4 for holds 3, 4 and 20, and frame 0 for the five listed later holds.
      // Any other hold leaves its frame alone.
      if (OneOf(hold, {3, 4, 20})) return 4;
      if (OneOf(hold, {57, 58, 157, 158, 159})) return 0;
      return kKeep;
    case 12:
    case 13:
      return SwungWeaponFrame(kind, hold, swung254);
    case 14:
      return hold == 42 ? 1 : 0;
    case 15:
      switch (hold) {
        case 3:
          return 5;
        case 20:
          return 6;
        case 4:
          return 7;
        case 21:
          return 8;
        case 22:
          return 6;
        case 23:
          return 7;
        case 56:
          return 5;
        case 57:
          return 6;
        case 58:
          return 7;
        case 63:
          return 6;
        case 64:
          return 12;
        case 65:
          return 13;
        case 66:
        case 67:
        case 68:
          return 15;
        case 69:
          return 16;
        case 70:
          return 17;
        case 72:
          return 14;
        case 84:
          return 9;
        case 85:
          return 17;
        case 86:
          return 6;
        case 111:
          return 20;
        case 112:
          return 19;
        case 113:
          return 18;
        case 114:
          return 5;
        case 115:
          return 13;
        case 158:
          return 7;
        case 159:
          return 23;
        default:
          return kKeep;
      }
    case 16:
    case 17: {
      // Hold 2 resets both kinds to frame 0. Only kind 17 has frames for holds 3, 20 and 4; every
      // other hold keeps the frame.
      if (hold == 2) return 0;
      if (kind == 17 && hold == 3) return 4;
      if (kind == 17 && hold == 20) return 5;
      if (kind == 17 && hold == 4) return 6;
      return kKeep;
    }
    default:
      // A kind with no case of its own goes back to frame 0 on every hold change.
      return 0;
  }
}

// A resting frame of the object chosen by its own random value.
void RestFrame(Status& d, int n) { d.objectFrame = uint8_t(int64_t(d.randomValue) * n / 32768); }
// The number of resting frames a kind can pick from; 0 means the kind gets no random rest frame.
int RestKinds(int kind) {
  if (OneOf(kind, {3, 4, 5, 16, 17})) return 4;
  if (kind == 12 || kind == 13) return 8;
  if (kind == 15) return 5;
  return 0;
}
// RestFrame scales randomValue by n/32768, widening to 64 bits first so the product cannot
// overflow. With n 4, a randomValue of 16384 gives 16384*4/32768 = 2, and values 0..32767 map to
// frames 0..3.
void RandomRest(Status& d) {
  if (const int n = RestKinds(d.kind)) RestFrame(d, n);
}

// A thrown bomb is lit, unless the thrower keeps it unlit; a lit one keeps its fuse.
void Light(Status& d, const Status& c) {
  // When the thrower's itemEffect40 is set, the bomb is left completely untouched: it is neither
  // lit nor timed.
  if (c.itemEffect40() != 0) return;
  // The 224-frame fuse starts only on the first lighting; a bomb already lit keeps its running
  // timer.
  if (!d.itemEffect7()) d.setItemTimer(224);
  d.itemEffect7() = 1;
}

// How a released or thrown object's frame and flags are set, chosen per row and worked out per
// kind in Treat.
enum class Treatment { none, drop, toss, launch, launchFrame0, fuse, rest5 };

void Treat(Status& d, const Status& c, Treatment treatment) {
  const int k = d.kind;
  switch (treatment) {
    case Treatment::none:
      break;
    // Kinds 2 and 14 return to frame 0. Kinds 4, 16 and 17 also raise objectFlag1 before taking a
    // random rest frame. Kind 1 and unlisted kinds are untouched.
    case Treatment::drop:
      if (k == 2 || k == 14) {
        d.objectFrame = 0;
      } else if (OneOf(k, {3, 5, 12, 13, 15})) {
        RandomRest(d);
      } else if (OneOf(k, {4, 16, 17})) {
        d.objectFlag1 = 1;
        RandomRest(d);
      }
      break;
    // A toss differs from a drop in three ways: kinds 2 and 14 keep their frame, kind 17 is lit
    // instead of flagged, and objectFlag1 is raised only for kinds 4 and 16.
    case Treatment::toss:
      if (OneOf(k, {3, 5, 12, 13, 15})) {
        RandomRest(d);
      } else if (k == 4 || k == 16) {
        d.objectFlag1 = 1;
        RandomRest(d);
      } else if (k == 17) {
        RandomRest(d);
        Light(d, c);
      }
      break;
    // A launch sets flags but picks no rest frame; launchFrame0 also forces frame 0 afterwards.
    case Treatment::launch:
    case Treatment::launchFrame0:
      if (k == 4 || k == 16) d.objectFlag1 = 1;
      if (k == 17) Light(d, c);
      if (treatment == Treatment::launchFrame0) d.objectFrame = 0;
      break;
    case Treatment::fuse:
      if (k == 17) Light(d, c);
      break;
    // Five frames are used whatever the kind, including kinds that RestKinds gives no rest frames.
    case Treatment::rest5:
      RestFrame(d, 5);
      break;
  }
}

// What a throw copies from the thrower into the thrown one.
enum Values : unsigned {
  kStd = 1,
  kKick = 2,
  kPunch = 4,
  kWeapon = 8,
  kDefence = 16,
  kSpirit = 32,
  kStamina = 64,
  kNoThrow = 128,  // the standard set without hitValue4
  kNoGuard = 256,  // the standard set without hitValue7
};
// Which of the thrower's item effects pass into the thrown one; each value is a superset of the
// one before, as CopyFlags shows.
enum class Flags { none, f4, f5, f5Spring, f4Slide, poisonOnly };

// One row per throw take type. A K column leaves that field untouched; down is added to downCount
// only when it is nonzero.
struct ThrowRow {
  int take, hit, count, objectState, bounce, objectTimer, down;
  unsigned values;
  Flags flags;
  bool foot;
  Treatment treatment;
  bool start;
  double gravity;  // below 0: unchanged
};

// Short name so the table columns stay aligned.
constexpr int K = kKeep;
// clang-format off
const ThrowRow kThrows[] = {
    //take hit count  state bounce timer down values                                  flags             foot   treatment                 start  gravity
    {5,   13, K,   K,   K, K,  -30, kStd,                                            Flags::f5Spring,  false, Treatment::toss,         true,  -1},
    {9,   14, K,   K,   K, K,  -30, kStd,                                            Flags::f4,        false, Treatment::none,         false, 0.05},
    {10,  15, K,   K,   K, K,  -30, kStd,                                            Flags::f4,        false, Treatment::none,         true,  0.7},
    {11,  16, K,   K,   K, K,  -30, kStd | kWeapon | kNoThrow,                       Flags::f4,        false, Treatment::none,         false, 0.7},
    {29,  23, K,   K,   K, 48, -30, kStd,                                            Flags::f5,        false, Treatment::toss,         true,  -1},
    {30,  24, K,   K,   K, K,  -30, kStd,                                            Flags::f5,        true,  Treatment::toss,         true,  -1},
    {62,  34, K,   K,   K, K,  0,   kStd,                                            Flags::f4,        false, Treatment::none,         true,  -1},
    {71,  26, K,   K,   K, K,  -30, kStd,                                            Flags::f4,        true,  Treatment::rest5,        true,  -1},
    {82,  27, K,   K,   0, K,  0,   kStd | kKick,                                    Flags::f5,        false, Treatment::launchFrame0, true,  -1},
    {87,  28, 0,   K,   K, K,  0,   kStd | kKick | kSpirit,                          Flags::f5,        false, Treatment::launchFrame0, true,  -1},
    {88,  29, 140, 0,   0, K,  0,   kStd | kKick,                                    Flags::f5,        false, Treatment::launchFrame0, true,  -1},
    {89,  39, K,   0,   0, K,  0,   kStd | kKick,                                    Flags::f5,        true,  Treatment::launchFrame0, true,  -1},
    {90,  42, K,   1,   K, K,  -30, kStd,                                            Flags::f5,        true,  Treatment::toss,         true,  -1},
    {93,  44, 34,  K,   K, K,  30,  kStd,                                            Flags::f4Slide,   false, Treatment::none,         true,  -1},
    {103, 45, K,   K,   K, K,  0,   kStd | kSpirit,                                  Flags::f4,        false, Treatment::none,         true,  -1},
    {109, 46, 0,   1,   K, K,  -30, kStd | kStamina,                                 Flags::f5,        true,  Treatment::toss,         true,  -1},
    {110, 47, 0,   81,  K, K,  -30, kStd | kStamina,                                 Flags::f5,        true,  Treatment::toss,         true,  -1},
    {132, 49, 0,   1,   K, K,  -30, kStd | kSpirit | kStamina,                       Flags::f5,        true,  Treatment::toss,         true,  -1},
    {134, 50, 0,   43,  K, K,  -30, kStd | kWeapon | kStamina,                       Flags::f5,        true,  Treatment::toss,         true,  -1},
    {135, 51, 0,   95,  K, K,  -30, kStd | kKick | kWeapon | kStamina,               Flags::f5,        true,  Treatment::launch,       true,  -1},
    {139, 52, 0,   1,   K, K,  -30, kStd | kWeapon,                                  Flags::f5,        true,  Treatment::toss,         true,  -1},
    {140, 53, 0,   1,   K, K,  -30, kStd,                                            Flags::f5,        true,  Treatment::toss,         true,  -1},
    {141, 54, 0,   35,  K, K,  -30, kStd | kPunch | kKick | kWeapon | kStamina,      Flags::f5,        true,  Treatment::toss,         true,  -1},
    {149, 55, 8,   1,   K, K,  -30, kStd,                                            Flags::f5,        true,  Treatment::toss,         true,  -1},
    {150, 56, 0,   64,  K, K,  -30, kStd,                                            Flags::f5,        true,  Treatment::toss,         true,  -1},
    {153, 58, 0,   1,   K, K,  -30, kStd | kSpirit,                                  Flags::f5,        true,  Treatment::toss,         true,  -1},
    {154, 59, 0,   105, K, 6,  -30, kStd | kPunch,                                   Flags::f5,        true,  Treatment::toss,         true,  -1},
    {155, 60, 0,   33,  K, K,  -30, kStd | kDefence | kSpirit,                       Flags::f5,        true,  Treatment::toss,         true,  -1},
    {164, 62, 197, K,   K, K,  0,   kStd,                                            Flags::none,      false, Treatment::none,         false, 0.5},
    {165, 66, 0,   130, K, K,  -30, kStd | kDefence | kSpirit,                       Flags::f5,        true,  Treatment::toss,         true,  -1},
    {166, 73, 16,  K,   K, K,  -30, kStd | kSpirit,                                  Flags::f5,        true,  Treatment::toss,         true,  -1},
    {169, 74, 17,  K,   K, K,  0,   kStd | kKick | kSpirit,                          Flags::poisonOnly, true, Treatment::none,         true,  -1},
    {174, 77, 0,   0,   K, K,  -30, kStd | kDefence | kSpirit,                       Flags::f5,        false, Treatment::toss,         true,  -1},
    {175, 78, 0,   17,  K, K,  -30, kStd | kDefence | kSpirit,                       Flags::f5,        true,  Treatment::fuse,         true,  -1},
    {178, 79, 41,  324, K, K,  0,   kStd | kKick,                                    Flags::f5,        true,  Treatment::launch,       true,  -1},
    {179, 80, 0,   300, K, K,  0,   kStd | kKick | kDefence,                         Flags::f5,        true,  Treatment::launch,       true,  -1},
    {180, 81, 8,   17,  0, K,  0,   kStd | kKick | kSpirit | kNoGuard,               Flags::f5,        true,  Treatment::launchFrame0, true,  -1},
    {181, 82, 8,   0,   0, K,  0,   kStd | kKick | kSpirit | kNoGuard,               Flags::f5,        true,  Treatment::launchFrame0, true,  -1},
    {182, 83, 17,  K,   K, K,  0,   kStd | kKick | kSpirit,                          Flags::f4,        true,  Treatment::none,         true,  -1},
    {183, 84, 0,   25,  K, K,  0,   kStd | kDefence | kSpirit,                       Flags::f5,        false, Treatment::toss,         true,  -1},
};
// clang-format on

const ThrowRow* ThrowOf(int take) {
  // The search is linear and returns the first match. Each take appears once in kThrows, so a take
  // has at most one row. When the search returns null, ProcessHold leaves the hold in place.
  for (const ThrowRow& row : kThrows)
    if (row.take == take) return &row;
  return nullptr;
}

// The base set (throwState and hitValue4 to 7) is copied regardless of the bits. kNoThrow and
// kNoGuard remove one value each, and the other bits add single values. For example, kStd | kKick
// copies the base set plus kick.
void CopyValues(Status& d, const Status& c, unsigned values) {
  d.throwState = c.movestate;
  if (!(values & kNoThrow)) d.hitValue4 = c.throwing;
  d.hitValue5 = c.agility;
  d.hitValue6 = c.jump;
  if (!(values & kNoGuard)) d.hitValue7 = c.guard;
  if (values & kPunch) d.hitValue1 = c.punch;
  if (values & kKick) d.hitValue2 = c.kick;
  if (values & kWeapon) d.hitValue3 = c.weaponSkill;
  if (values & kDefence) d.hitValue8 = c.defence;
  if (values & kSpirit) d.hitValue9 = c.spiritMax;
  if (values & kStamina) d.hitValue10 = c.staminaMax;
}

// none copies nothing and poisonOnly copies boxFlagA alone. f4 and f4Slide also copy B, E and D,
// and f4Slide adds slideState. f5 adds throwHit to f4's set, and f5Spring adds boxFlagC as well.
void CopyFlags(Status& d, const Status& c, Flags flags) {
  if (flags == Flags::none) return;
  d.boxFlagA() = c.itemEffect20();
  if (flags == Flags::poisonOnly) return;
  d.boxFlagB() = c.itemEffect32();
  d.boxFlagE() = c.itemEffect44();
  d.boxFlagD() = c.itemEffect38();
  if (flags == Flags::f5 || flags == Flags::f5Spring) d.throwHit() = c.itemEffect30();
  if (flags == Flags::f5Spring) d.boxFlagC() = c.itemEffect29();
  if (flags == Flags::f4Slide) d.slideState = c.actionMark;
}

}  // namespace

// The owner is the held one and holder is the one holding it. Without both of them, nothing
// happens.
void HoldSphere::ProcessHold() {
  if (!holder || !owner) return;
  Status& d = *owner;
  Status& c = *holder;

  // Facing: most holds turn the held one toward its holder, a few the same way, some not at all.
  const int hold = d.holdType;
  // Hold 31 keeps the held one facing the same way as the holder, except while the holder is in
  // movestate 3 or 4. Hold 2 does the same for object kinds 2..11, but only during holder attacks
  // 22 and 23.
  const bool sameWay = (hold == 31 && c.movestate != 3 && c.movestate != 4) ||
                       OneOf(hold, {91, 105, 107, 143, 144, 145, 146, 147, 148, 172}) ||
                       (hold == 2 && d.kind >= 2 && d.kind <= 11 && (c.attackType == 22 || c.attackType == 23));
  if (sameWay) {
    if (d.facing != c.facing) {
      Flip(d);
      snapToHolder = 1;
    }
  } else if (!OneOf(hold, {36, 38, 151, 176}) && d.facing == c.facing) {
    Flip(d);
    snapToHolder = 1;
  }

  // A held fighter that is beaten is dropped.
  if (d.kind == 1 && d.spirit == 0 && d.stamina == 0 && c.takeType < 151 &&
      !OneOf(c.takeType, {36, 37, 38, 92, 98, 137}) && !(c.takeType >= 142 && c.takeType <= 148)) {
    d.holdType = 55;
  }
  // The holder reads the held one's load on every step, not only when the hold changes.
  c.loadTaken = d.load;
  // Normally the holder's take type wins and the held one copies it. Hold 55 is the only value
  // that is pushed the other way.
  if (d.holdType != c.takeType) {
    if (d.holdType == 55) {
      c.takeType = 55;
    } else {
      d.holdType = c.takeType;
    }
    if (const int frame = FrameForHold(d.kind, d.holdType, c); frame != kKeep) d.objectFrame = uint8_t(frame);
    if (d.kind == 16 || d.kind == 17) {
      // Picking kind 16 or 17 up again as hold 2 clears the objectFlag1 that a drop or toss
      // raised.
      if (d.holdType == 2) d.objectFlag1 = 0;
    }
    snapToHolder = 1;
  } else if (d.kind == 6 && (d.holdType == 31 || d.holdType == 32) && OneOf(c.movestate, {1, 2, 7})) {
    // A pushed cart's wheels turn.
    if (d.count <= 0) d.count = 6;
    // Pushed-cart wheel animation: count is refilled to 6 once it reaches 0 or below. Each time
    // count equals 1, the frame advances in the cycle 0, 1, 2, 3, 0.
    if (d.count == 1) d.objectFrame = d.objectFrame >= 3 ? 0 : uint8_t(d.objectFrame + 1);
  }
  // Mirrors whether the holder is attacking. Several cases below clear it again.
  d.knockedAway = c.attackType != 0 ? 1 : 0;

  // Only the holder's side of the link is cut here. The held one's holdStatus still points at the
  // holder; throws and case 37 use this form.
  auto cutHolderSide = [&] {
    c.takeStatus = nullptr;
    holder = nullptr;
    d.areaEntryFlag = 0;
  };
  // Full release: the held one's holdStatus is cleared as well.
  auto cutAll = [&] {
    cutHolderSide();
    d.holdStatus = nullptr;
  };
  // A fighter in reaction 25 or 26, or anyone out of play, keeps its current reaction on most
  // releases.
  const bool exempt = (d.kind == 1 && (d.hitType == 25 || d.hitType == 26)) || d.outOfPlay;
  // The sum is worked out in int and passed to boxrules::Clamp16 before it is stored.
  auto downBy = [&](int n) { d.downCount = boxrules::Clamp16(d.downCount + n); };

  switch (c.takeType) {
    // Hold upkeep: the link stays.
    case 2: {
      c.heldKind = d.kind;
      if (d.kind == 2) {
        d.objectFrame = 0;
      } else if (d.kind == 4) {
        d.objectFrame = 4;
      } else if (d.kind == 12 || d.kind == 13 || d.kind == 15) {
        const bool sword = d.kind != 15;
        int frame;
        if (OneOf(c.hitType, {1, 4, 77})) {
          frame = c.facing == c.knockSide ? (sword ? 13 : 11) : (sword ? 20 : 10);
        } else if (c.hitType == 3 || c.attackType == 123) {
          frame = sword ? 18 : 10;
        } else if ((c.movestate == 5 || c.movestate == 6) && c.attackType == 0) {
          frame = sword ? 20 : 9;
        } else if (c.attackType == 22 || c.attackType == 23) {
          frame = sword ? 19 : 22;
        } else {
          frame = sword ? 13 : 8;
        }
        d.objectFrame = uint8_t(frame);
      } else {
        d.objectFrame = 0;
      }
      // A carried object stays in reaction 12 unless it has been hit.
      if (d.hitType != 12 && !d.objectHit) d.hitType = 12;
      return;
    }
    case 3:
      c.heldKind = d.kind;
      if (d.kind == 4) d.objectFrame = 4;
      return;
    case 36:
      // A rider on its holder's shoulders stays until it jumps off or is hit.
      if (d.movestate == 3 || d.movestate == 4 || d.hitType != 0) {
        c.takeType = 0;
        d.holdType = 0;
        c.gravity = 0.5;
        cutAll();
        d.downCount = 0;
      } else {
        d.movestate = 0;
        d.downCount = 30;
      }
      return;
    case 38:
      c.heldKind = d.kind;
      d.knockedAway = 0;
      return;
    case 142:
      // The hold does nothing until downCount reaches 1. It then releases into reaction 33 with
      // count 72 and ends the holder's take.
      if (d.downCount == 1) {
        d.hitType = 33;
        d.count = 72;
        c.takeType = 0;
        d.holdType = 0;
        c.gravity = 0.5;
        cutAll();
        d.knockedAway = 0;
        d.downCount = 0;
      }
      return;
    case 148:
      // Worked example: spirit 100, stamina 200 and spiritMax 200 give (432 - (100 + 50 + 50)) / 3
      // = 77.
      d.downCount = boxrules::Clamp16((432 - (d.spirit + d.stamina / 4 + d.spiritMax / 4)) / 3);
      return;
    case 167:
      // Forces reaction 11 on every step while the take lasts.
      d.hitType = 11;
      return;

    // Releases: the link is cut.
    case 0:
      // Plain release into reaction 22 for a fighter or 17 for an object, unless the held one is
      // exempt or already hit.
      if (!exempt && !d.objectHit) {
        d.hitType = d.kind == 1 ? 22 : 17;
        d.actionStart = 1;
      }
      d.knockedAway = 0;
      Treat(d, c, Treatment::drop);
      downBy(-30);
      d.throwState = 0;
      // These are the values a throw would copy from the thrower; clearing them keeps a plain drop
      // from carrying any.
      d.hitValue4 = d.hitValue5 = d.hitValue6 = d.hitValue7 = 0;
      // With holder facing 0, the held one lands at the holder's x. Otherwise it is shifted by
      // twice the box-centre difference: c.x 100, c.boxCentre 16 and d.boxCentre 8 give 116.
      d.x = c.facing == 0 ? c.x : c.x + 2 * c.boxCentre - 2 * d.boxCentre;
      c.gravity = 0.5;
      cutAll();
      return;
    // This reaction ignores exempt: a fighter always goes to 22 and an object to 25. Kind 3 also
    // takes a rest frame.
    case 34:
      c.takeType = 0;
      d.holdType = 0;
      d.hitType = d.kind == 1 ? 22 : 25;
      d.actionStart = 1;
      if (d.kind == 3) RandomRest(d);
      downBy(-30);
      c.gravity = 0.5;
      cutAll();
      return;
    // The beaten fighter is dropped in place: all motion is zeroed and downCount is cut by 120.
    case 55:
      d.holdType = 0;
      if (!d.objectHit) d.hitType = 11;
      downBy(-120);
      d.moveX = d.moveY = d.moveZ = 0;
      c.gravity = 0.5;
      cutAll();
      return;
    // The fighter is knocked toward the side opposite its facing (reaction 2). An object gets
    // reaction 17.
    case 92:
      if (!exempt) {
        if (d.kind == 1) {
          d.knockSide = d.facing == 0 ? 1 : 0;
          d.hitType = 2;
          d.holdType = 0;
        } else {
          d.hitType = 17;
        }
        d.actionStart = 1;
      }
      Treat(d, c, Treatment::drop);
      downBy(-120);
      c.gravity = 0.5;
      cutAll();
      return;
    // knockSide takes the old facing before the flip. Unlike the other releases, downCount grows
    // by 30 here.
    case 98:
      if (!exempt) {
        if (d.kind == 1) {
          d.knockSide = d.facing;
          Flip(d);
          d.hitType = 40;
          d.holdType = 0;
        } else {
          d.hitType = 17;
        }
        d.actionStart = 1;
      }
      Treat(d, c, Treatment::drop);
      downBy(30);
      c.gravity = 0.5;
      cutAll();
      return;
    // A fighter goes to reaction 11 without actionStart; an object goes to reaction 17 with
    // actionStart set.
    case 138:
      if (!exempt) {
        if (d.kind == 1) {
          d.hitType = 11;
          d.holdType = 0;
          d.knockedAway = 0;
        } else {
          d.hitType = 17;
          d.actionStart = 1;
        }
      }
      Treat(d, c, Treatment::drop);
      downBy(-120);
      c.gravity = 0.5;
      cutAll();
      return;
    // The held one keeps the holder's vertical speed. This case and 177 are the only releases that
    // clear the holder's heldKind.
    case 152:
      d.holdType = 0;
      d.moveX = d.moveY = 0;
      d.moveZ = c.moveZ;
      c.gravity = 0.5;
      c.heldKind = 0;
      cutAll();
      return;
    // The flip comes first, so knockSide takes the new facing, the reverse of the order in 98.
    case 173:
      if (!exempt) {
        if (d.kind == 1) {
          Flip(d);
          d.knockSide = d.facing;
          d.hitType = 76;
          d.holdType = 0;
        } else {
          d.hitType = 17;
        }
        d.actionStart = 1;
      }
      c.gravity = 0.5;
      cutAll();
      return;
    case 177:
      d.holdType = 0;
      d.moveZ = c.moveZ;
      c.gravity = 0.5;
      c.heldKind = 0;
      cutAll();
      return;
    // Only the holder's side is cut. The toss speed grows with throwing: throwing 100 gives 5 + 5
    // = 10 across, and jump 120 gives 10 upward.
    case 37: {
      // The rider is tossed off the holder's shoulders.
      d.holdType = 0;
      const double across = 5 + 0.05 * c.throwing;
      d.moveX = c.facing == 0 ? -across : across;
      d.moveZ = d.jump / 60.0 + 8;
      cutHolderSide();
      d.movestate = 3;
      d.downCount = 0;
      d.knockedAway = 0;
      boxrules::PlayAt(boxrules::kJump, d);
      return;
    }
    default:
      break;
  }

  // Any other take is either a throw in kThrows or, with no row, a hold that continues unchanged
  // this step.
  const ThrowRow* row = ThrowOf(c.takeType);
  if (!row) return;
  d.hitType = int16_t(row->hit);
  d.holdType = 0;
  if (row->count != kKeep) d.count = row->count;
  if (row->objectState != kKeep) d.objectState = row->objectState;
  if (row->bounce != kKeep) d.bounceCount = row->bounce;
  if (row->objectTimer != kKeep) d.objectTimer = row->objectTimer;
  // Most throws shorten downCount by 30. Take 93 lengthens it by 30, and 0 leaves it alone.
  if (row->down != 0) downBy(row->down);
  CopyValues(d, c, row->values);
  CopyFlags(d, c, row->flags);
  // The thrown one's foot position starts from the thrower's.
  if (row->foot) {
    d.footX = c.footX;
    d.footY = c.footY;
    d.footZ = c.footZ;
    d.footGroundZ = c.footGroundZ;
  }
  Treat(d, c, row->treatment);
  // -1 keeps the current gravity; takes 9, 10, 11 and 164 set their own.
  if (row->gravity >= 0) d.gravity = row->gravity;
  switch (c.takeType) {
    // Take 9 also ends the holder's take and attack at once. Other throws leave the holder's
    // takeType as it is.
    case 9:
      c.takeType = 0;
      c.attackType = 0;
      break;
    case 164:
      d.knockSide = d.facing == 0 ? 1 : 0;
      break;
    case 165:
      d.objectFlag3 = 0;
      d.objectFlag4 = 0;
      break;
    default:
      break;
  }
  // The held one's holdStatus still names the thrower after this cut.
  cutHolderSide();
  // Every throw row sets actionStart except takes 9, 11 and 164.
  if (row->start) d.actionStart = 1;
}
