// What a blow does to the chara it hit: traps and warps, guards, counter-grabs and grabbing blows,
// hits on downed and held charas, and the reaction a person takes by the power of the blow and its
// balance; with the hit sounds and three moves learnt by repetition.
#include <algorithm>

#include "chara/boxes/hit_sphere.h"
#include "chara/boxes/hold_sphere.h"
#include "chara/boxes/sphere_rules.h"
#include "chara/boxes/weapon_status.h"
#include "chara/status.h"
#include "game/game_globals.h"

using boxrules::OneOf;
using boxrules::PlayAt;
namespace slot = boxrules;

namespace {

// Reaction codes counted as still on the feet. They decide whether a blow sets actionStart, and
// whether a stagger or flinch gets a standing code or falls to 22.
bool Standing(int hitType) { return OneOf(hitType, {0, 1, 3, 4, 33, 62}); }
// Codes of a target that is already down. A blow that matches no reaction row and is not a moving
// blow only plays a sound on such a target.
bool DownSet(int hitType) { return OneOf(hitType, {2, 15, 16, 22, 23, 24, 28, 29, 30, 31}); }
// Codes 15 and 16 are never overwritten by SetUnlessKept. Code paths that assign hitType directly
// can still replace them.
bool Kept(const Status& t) { return t.hitType == 15 || t.hitType == 16; }

// The sound of what the attacker swings, or -1 when it has none.
int WeaponSound(const Status& a) {
  // Chooses by the item the attacker holds. The -1 for no item lets callers fall back to a sound
  // chosen by the attack.
  switch (a.heldKind) {
    case 2:
      return slot::kWeapon02;
    case 3:
      return slot::kWeapon04;
    case 4:
    case 5:
    case 6:
      return slot::kHit3;
    case 11:
      return slot::kHit1;
    case 12:
      return slot::kWeapon08;
    case 13:
      return slot::kWeapon10;
    case 14:
      return slot::kHit1;
    case 15:
    case 16:
      return slot::kHit3;
    default:
      return -1;
  }
}

// The sound of a blow: the attacker's weapon's; else weapon sound 2 for attack 118, hit 4 for the
// attacks of `hit4Attacks`, hit 6 when `objectsHit6` and the attacker is a shot ball or a bomb (kinds
// 16 and 17), and `fallback` for any other.
int BlowSound(const Status& a, std::initializer_list<int> hit4Attacks, int fallback, bool objectsHit6) {
  // The held item's sound is checked first, so a weapon in hand wins over attack 118 and over the
  // attack lists.
  const int weapon = WeaponSound(a);
  if (weapon >= 0) return weapon;
  if (a.attackType == 118) return slot::kWeapon02;
  if (OneOf(a.attackType, hit4Attacks)) return slot::kHit4;
  if (objectsHit6 && (a.kind == 16 || a.kind == 17)) return slot::kHit6;
  return fallback;
}

// One instance is built for each hit and holds references to the box, the attacker a_ and the
// target t_. Run tries its stages in a fixed order, and the first stage that returns true ends the
// reaction.
class Reaction {
 public:
  // Only references are stored, so the instance must not outlive the box or either Status.
  // HitReaction builds it and runs it at once.
  Reaction(HitSphere& box, Status& a, Status& t) : box_(box), a_(a), t_(t) {}
  void Run();

 private:
  bool Prelude();
  bool Warp();
  bool GuardRows();
  bool CounterGrab();
  bool GrabBlow();
  bool HitOnDowned();
  bool GrabbingBlow();
  bool HeldOrSlammed();
  void LearnMove146();
  void ReactionRows(int power);
  void StunningBlow();
  bool ReactionRow(int power);
  void MovingBlow(int power);
  void StandingBlow(int power);
  void MultiHitCorrection();
  void LearnMove148();

  // The target is credited to the attacker, or to the one that threw the attacking object.
  void Credit() {
    // An attacker of kind 0 or below changes nothing here, so the target keeps its earlier
    // lastAttacker.
    if (a_.kind == 1) {
      t_.lastAttacker = &a_;
    } else if (a_.kind > 1) {
      t_.lastAttacker = a_.holdStatus;
    }
  }
  // Must run before the target's hitType is changed. A target that is already reacting does not
  // get its action restarted.
  void StartMark() {
    if (Standing(t_.hitType)) t_.actionStart = 1;
  }
  // Clears only the target's own carry fields. The carried thing keeps its links back to the
  // target, unlike ReleaseCarry.
  void DropCarry() {
    t_.takeStatus = nullptr;
    t_.takeType = 0;
    t_.heldKind = 0;
  }
  // Breaks a carry link at both ends. It is static so it can be used on either the attacker or the
  // target, and it does nothing when nothing is carried.
  static void ReleaseCarry(Status& s) {
    if (!s.takeStatus) return;
    s.takeType = 0;
    s.takeStatus->holdType = 0;
    s.takeStatus->holdStatus = nullptr;
    s.takeStatus = nullptr;
  }
  void ClearAir() {
    t_.airAttackState = 0;
    t_.airAttackTimer = 0;
  }
  void ItemMark() {
    if (a_.itemEffect32() || a_.boxFlagB()) t_.planHitFlag() = 1;
  }
  // While move 148 is unmastered, a guarded or counter-grabbed blow resets the attack-120 streak
  // that Run counts in point 4. The size check keeps the index inside masteredMoves.
  void Reset148() {
    if (a_.kind == 1 && a_.masteredMoves.size() > 148 && a_.masteredMoves[148] == 0) {
      if (int16_t* p = boxrules::Point(a_, 4)) *p = 0;
    }
  }
  // MultiHitCorrection takes these back on the repeat frames of multi-hit attacks.
  void CountHit() {
    t_.angryCount += 1;
    t_.hitCount += 1;
  }
  // Sets the reaction code unless the target is in one of the kept codes.
  void SetUnlessKept(int code) {
    if (!Kept(t_)) t_.hitType = int16_t(code);
  }
  // Negative slots are skipped, so the -1 from WeaponSound can be passed straight through.
  void Sound(int slotNo) {
    if (slotNo >= 0) PlayAt(slotNo, t_);
  }
  // The hit sound most rows share: the weapon's, else by the attack.
  int CommonSound(int fallback) const {
    // Differs from BlowSound by also checking attack 128 and the wall codes 64 and 65, and by not
    // checking object kinds.
    const int w = WeaponSound(a_);
    if (w >= 0) return w;
    if (a_.attackType == 118) return slot::kWeapon02;
    if (OneOf(a_.attackType, {128, 134, 146})) return slot::kHit4;
    if (a_.hitType == 64 || a_.hitType == 65) return slot::kHit8;
    return fallback;
  }
  bool BreaksGuard(double margin) const;
  int BalanceCost(int power) const;

  HitSphere& box_;
  Status& a_;
  Status& t_;
};

// Returns true when the blow is fully dealt with here: a wall reaction, a catch trap of back type
// 5, a water trap of type 2, a warp, or a target already warping.
bool Reaction::Prelude() {
  // A damage-wall reaction of the attacker passes on to what it strikes.
  if (a_.hitType == 64 || a_.hitType == 65) {
    // A target already in a wall code is not restarted. Targets that are down, held or already in
    // 64 keep their code.
    if (t_.hitType != 64 && t_.hitType != 65) t_.actionStart = 1;
    if (!OneOf(t_.hitType, {10, 11, 32, 64})) t_.hitType = 65;
    DropCarry();
    t_.holdType = 0;
    t_.attackType = 0;
    ClearAir();
    t_.count = 0;
    t_.movestate = 0;
    t_.holdStatus = &a_;
    Sound(slot::kHit8);
    return true;
  }
  // Traps of the stage's moving objects.
  if (a_.backType == 5) {
    if (t_.kind == 1) {
      t_.actionStart = 1;
      DropCarry();
      t_.hitType = 75;
      t_.attackType = 0;
      ClearAir();
      t_.count = 0;
      t_.movestate = 0;
      Sound(slot::kHit9);
    }
    // A trap's hit on a non-chara target does nothing but still ends the reaction.
    return true;
  }
  if (a_.backType == 2) {
    if (t_.kind == 1) {
      t_.actionStart = 1;
      // A water trap sets removed and hitMark on itself once it has caught a chara.
      a_.removed = 1;
      a_.hitMark = 1;
      DropCarry();
      t_.hitType = 69;
      t_.attackType = 0;
      ClearAir();
      t_.count = 0;
      t_.movestate = 0;
      Sound(slot::kWater);
    }
    return true;
  }
  if (a_.backType == 3 || a_.backType == 4) return Warp();
  // A target in the middle of a warp takes no reaction; it is only credited and a sound plays.
  if (t_.hitType == 70 || t_.hitType == 72) {
    Credit();
    if (a_.attackType == 118) {
      Sound(slot::kWeapon02);
    } else if (OneOf(a_.attackType, {128, 134, 146})) {
      Sound(slot::kHit4);
    } else if (a_.hitType == 64 || a_.hitType == 65) {
      Sound(slot::kHit8);
    } else {
      Sound(slot::kHit3);
    }
    return true;
  }
  return false;
}

// A warp trap sends the target to one of its two warp points (side, column, row, height each). A
// trap whose parameter list lacks the point it needs sends nobody. A held target is let go by its
// holder first, so that the hold does not pull it back.
bool Reaction::Warp() {
  // Back type 3 reads four entries from index 0. Back type 4 needs eight entries and picks index 0
  // or 4 by a coin roll.
  const std::vector<int16_t>& points = a_.backParams;
  const bool random = a_.backType == 4;
  if (points.size() < (random ? 8u : 4u)) return true;
  HoldSphere::ReleaseHeld(t_);
  t_.actionStart = 1;
  // A take type below 1 becomes 0, and any other becomes 2.
  t_.takeType = t_.takeType < 1 ? 0 : 2;
  t_.holdType = 0;
  t_.holdStatus = nullptr;
  t_.screenX = 304;
  const int roll = boxrules::RandomBelow(2);
  const size_t first = random && roll == 0 ? 4 : 0;
  t_.hitType = random ? 72 : 70;
  t_.knockSide = points[first];
  // With column 10 and outsideLeft 2, x is 128. With mapRows 20 and row 5, y is 406 - 14 * 4 =
  // 350. Height 3 gives z = 6.
  t_.x = (double(points[first + 1]) - t_.outsideLeft) * 16;
  t_.y = 406 - (double(t_.mapRows) - points[first + 2] - 1) * 4;
  t_.z = points[first + 3] * 2.0;
  t_.attackType = 0;
  ClearAir();
  if (t_.kind == 1) t_.count = random ? 60 : 32;
  // A bomb's fuse is lit with timer 224 only if it was not already lit; an already lit fuse keeps
  // its timer.
  if (t_.kind == 17) {
    if (t_.itemEffect7() == 0) t_.setItemTimer(224);
    t_.itemEffect7() = 1;
  }
  t_.movestate = 0;
  Sound(slot::kLauncher);
  return true;
}

bool Reaction::GuardRows() {
  // An attacker in move or throw state 2 or 4 switches the guard to its moving variant, for
  // example 11 in place of 10.
  const bool moving = OneOf(a_.movestate, {2, 4}) || OneOf(a_.throwState, {2, 4});
  const bool front = t_.knockSide == t_.facing;
  const int at = t_.attackType;
  // Guards 10/11, 108 and 144 only hold when knockSide equals facing. Guard 151 holds from any
  // side.
  if ((at == 10 || at == 11) && front) {
    t_.attackType = moving ? 11 : 10;
    t_.count = 10;
  } else if ((at == 108 || at == -108) && front) {
    t_.attackType = moving ? -108 : 108;
  } else if ((at == 144 || at == -144) && front) {
    t_.attackType = moving ? -144 : 144;
    t_.count = 10;
  } else if (at == 151 || at == -151) {
    t_.attackType = moving ? -151 : 151;
    t_.count = 28;
  } else {
    return false;
  }
  // A grab 257 that is already holding keeps its cleanHit.
  if (!(a_.attackType == 257 && a_.takeStatus)) a_.cleanHit = 0;
  Reset148();
  return true;
}

bool Reaction::CounterGrab() {
  // Needs a chara attacker striking a target in attack -153 from the front. The roles are then
  // swapped, so the attacker ends up held.
  if (!(t_.attackType == -153 && t_.knockSide == t_.facing && a_.kind == 1)) return false;
  a_.cleanHit = 0;
  a_.reactFlag = 1;
  t_.takeStatus = &a_;
  a_.holdStatus = &t_;
  ReleaseCarry(a_);
  a_.hitType = 12;
  // With spirit 100, stamina 200 and spiritMax 200 this is 320 - (100 + 50 + 50) = 120. Clamp16
  // keeps the result within int16.
  a_.downCount = boxrules::Clamp16(320 - (a_.spirit + a_.stamina / 4 + a_.spiritMax / 4));
  t_.heldKind = a_.kind;
  t_.attackType = 153;
  t_.damageFlag = 1;
  t_.count = 16;
  t_.actionStart = 1;
  t_.movestate = 3;
  t_.takeType = 6;
  a_.holdType = 6;
  a_.attackType = 0;
  Sound(slot::kSpecial23);
  Reset148();
  return true;
}

bool Reaction::GrabBlow() {
  if (a_.attackType != 257) return false;
  // A target that is down, already held or in a wall code cannot be grabbed, yet the blow still
  // ends here.
  if (OneOf(t_.hitType, {10, 11, 12, 32, 64, 65})) {
    if (!a_.takeStatus) a_.cleanHit = 0;
    return true;
  }
  t_.reactFlag = 1;
  a_.takeStatus = &t_;
  t_.holdStatus = &a_;
  Credit();
  ReleaseCarry(t_);
  t_.hitType = 12;
  // A fixed hold time of 60, unlike the stat-based time of the counter-grab.
  t_.downCount = 60;
  a_.heldKind = t_.kind;
  a_.takeType = 143;
  t_.holdType = 143;
  t_.attackType = 0;
  CountHit();
  ItemMark();
  return true;
}

bool Reaction::HitOnDowned() {
  // Targets in codes 10, 64 and 65 only take a sound and the item mark.
  if (OneOf(t_.hitType, {10, 64, 65})) {
    Sound(CommonSound(slot::kHit3));
    ItemMark();
    return true;
  }
  if (t_.hitType != 11 && t_.hitType != 32) return false;
  // A lying target of code 11 or 32 has its count reset on each blow. Attacks 17 and 105 also keep
  // it down 16 or 8 longer.
  t_.count = 8;
  if (a_.attackType == 17) t_.downCount = boxrules::Clamp16(t_.downCount + 16);
  if (a_.attackType == 105) t_.downCount = boxrules::Clamp16(t_.downCount + 8);
  const bool sameFacing = a_.facing == t_.facing;
  // Needs held kind 6 with attack 19 or 20, and the target exactly on the ground.
  if (a_.heldKind == 6 && (a_.attackType == 19 || a_.attackType == 20) && t_.z - t_.topographyZ == 0) {
    // A cart rolls a lying chara along.
    if (t_.hitType == 32) {
      // The count's sign follows whether the two face the same way. An ongoing roll gets 48, and a
      // new one gets 64 plus 32 more down time.
      t_.count = sameFacing ? -48 : 48;
    } else {
      t_.hitType = 32;
      t_.downCount = boxrules::Clamp16(t_.downCount + 32);
      t_.count = sameFacing ? -64 : 64;
    }
    Sound(slot::kWeapon13);
  } else if (WeaponSound(a_) >= 0) {
    Sound(WeaponSound(a_));
  } else if (a_.attackType == 15 || a_.attackType == 103) {
    Sound(slot::kHit7);
  } else {
    Sound(CommonSound(slot::kHit2));
  }
  ItemMark();
  return true;
}

bool Reaction::GrabbingBlow() {
  // Hit types 56 and 78 grab whatever they strike and carry it as take types 151 or 176.
  if (a_.hitType != 56 && a_.hitType != 78) return false;
  t_.reactFlag = 1;
  a_.takeStatus = &t_;
  t_.holdStatus = &a_;
  Credit();
  ReleaseCarry(t_);
  t_.actionStart = 1;
  t_.knockedAway = 1;
  a_.heldKind = t_.kind;
  if (a_.hitType == 56) {
    t_.hitType = 57;
    a_.takeType = 151;
    t_.holdType = 151;
  } else {
    t_.hitType = 78;
    a_.takeType = 176;
    t_.holdType = 176;
  }
  // Lifts the grabbed target off the ground by 2.
  t_.z += 2;
  Sound(slot::kHit3);
  CountHit();
  ItemMark();
  return true;
}

bool Reaction::HeldOrSlammed() {
  if (t_.hitType == 12) {
    int sound = WeaponSound(a_);
    if (sound < 0) {
      if (a_.attackType == -28)
        sound = slot::kHit5;
      else if (a_.attackType == 118)
        sound = slot::kWeapon02;
      else if (OneOf(a_.attackType, {128, 134, 146}))
        sound = slot::kHit4;
      else if (a_.attackType == 194)
        sound = slot::kWeapon03;
      else if (a_.hitType == 64 || a_.hitType == 65)
        sound = slot::kHit8;
      else
        sound = slot::kHit2;
    }
    Sound(sound);
    ItemMark();
    return true;
  }
  // Turns code 44 into lying code 11 with count 8, the same way HitObject treats a chara.
  if (t_.hitType == 44) {
    const int sound = CommonSound(slot::kHit3);
    t_.hitType = 11;
    t_.count = 8;
    t_.knockedAway = 0;
    ItemMark();
    Sound(sound);
    return true;
  }
  return false;
}

void Reaction::LearnMove146() {
  // Runs only with g_versus off, for a chara attacker, while move 146 can be mastered and
  // g_learnWindow is positive. Attack 109 blows count in point 2, and the move is mastered once
  // the count passes 19.
  if (g_versus || a_.kind != 1 || !boxrules::CanMaster(a_, 146) || g_learnWindow <= 0) return;
  if (int16_t* p = boxrules::Point(a_, 2)) {
    if (a_.attackType == 109) *p = boxrules::Clamp16(*p + 1);
    if (*p > 19) boxrules::Master(a_, 146);
  }
}

// Whether a charged 139 or -139 meets the charge threshold, give or take the margin.
bool Reaction::BreaksGuard(double margin) const {
  const Status& a = a_;
  if (a.attackType == 139) {
    // Spirit and spiritMax are halved in integer arithmetic. With punch 100, spirit 200 and
    // spiritMax 200 the threshold is 110 + 40 + 20 = 170, so a margin of 0.1 needs specialPower of
    // at least 170.1.
    const double c = 1.1 * a.punch + 0.4 * (a.spirit / 2) + 0.2 * (a.spiritMax / 2);
    return a.specialPower >= c + margin;
  }
  if (a.attackType == -139) {
    const double c = 0.9 * a.punch + 0.2 * a.weaponSkill + 0.4 * (a.spirit / 2) + 0.2 * (a.spiritMax / 2);
    return a.specialPower >= c + margin;
  }
  return false;
}

// What a blow of this power costs the target's balance.
int Reaction::BalanceCost(int power) const {
  // Power 10000 against defence 31 gives 10000^0.6 ≈ 251.2 and 32^0.2 = 2, so 251.2 / 2 * 0.5
  // truncates to 62. The max with 1 keeps the base of the power at 1 or more.
  return boxrules::Trunc(boxrules::Pow(power, 0.6) / boxrules::Pow(std::max(t_.defence + 1, 1), 0.2) * 0.5);
}

void Reaction::StunningBlow() {
  Credit();
  const bool wasStanding = Standing(t_.hitType);
  // A standing target without item effect 21 and with balance left is staggered as code 3 without
  // restarting its action. Any other target goes to 22.
  if (wasStanding && t_.itemEffect21() == 0 && t_.recoveryPool != 0) {
    t_.hitType = 3;
  } else if (wasStanding) {
    t_.hitType = 22;
    t_.actionStart = 1;
  } else {
    t_.hitType = 22;
  }
  // Under code 3, item effect 19 lets the target keep what it carries.
  if (t_.hitType == 22 || t_.itemEffect19() == 0) DropCarry();
  t_.recoveryPool = 0;
  ClearAir();
  // With spirit 100 and spiritMax 200, q = (320 - 150) / 5 = 34, so count and reactionTimer become
  // 74. Very high spirit floors q at 0.
  const int q = std::max((320 - (t_.spirit + t_.spiritMax / 4)) / 5, 0);
  t_.count = q + 40;
  t_.reactionTimer = q + 40;
  t_.runTimer = 4;
  if (t_.hitType == 22) {
    Sound(slot::kHit3);
  } else if (WeaponSound(a_) >= 0) {
    Sound(WeaponSound(a_));
  } else if (a_.attackType == 118) {
    Sound(slot::kWeapon02);
  } else if (a_.attackType == 134 || a_.attackType == 146) {
    Sound(slot::kHit4);
  } else if (a_.kind == 16 || a_.kind == 17) {
    Sound(slot::kHit6);
  } else {
    Sound(slot::kHit2);
  }
}

// Rows 2 to 16 and 18 of the reaction table; false when the blow falls through to the balance.
bool Reaction::ReactionRow(int power) {
  Status& a = a_;
  // count is the attacker's frame count. Several rows accept an attack only in early or late
  // frames of a multi-frame move.
  const int at = a.attackType, ht = a.hitType, count = a.count;
  // Order matters: StartMark must see the target's code before any row changes it.
  auto opening = [&] {
    StartMark();
    Credit();
    DropCarry();
  };
  // The action restarts only if the target is not already in the row's code, so repeated hits do
  // not restart it.
  auto grabbingOpening = [&](int code) {
    Credit();
    DropCarry();
    if (t_.hitType != code) t_.actionStart = 1;
  };
  // Sets the code directly, so even kept codes 15 and 16 are replaced.
  auto fly = [&](int code) {
    t_.hitType = int16_t(code);
    ClearAir();
    t_.count = 0;
  };

  // Rows are tried top to bottom, and an attack that fits several rows gets the first one. This
  // row drops the target into 22 unless it is kept.
  if (ht == 62 || (OneOf(at, {100, 101, 102, 134}) && count < 3) || ((at == 115 || at == 116) && count < 9) ||
      at == 132 || at == 141 || ht == 77 || at == 256) {
    opening();
    SetUnlessKept(22);
    ClearAir();
    t_.count = 0;
    Sound(at == 134 || at == 256 ? slot::kHit4 : slot::kHit3);
    return true;
  }
  // BreaksGuard(0.1) lets a charged punch send the target flying with code 23 only when it is
  // clearly over the threshold.
  if ((a.objectHit && !a.throwHit()) || a.boxFlagC() || OneOf(at, {31, -31, 126, 127, -127, 136, -136}) ||
      BreaksGuard(0.1) || OneOf(at, {142, 177, 178, 180, 182, 198}) || ht == 53 || ht == 58) {
    opening();
    fly(23);
    // Blowing an enemy away with the charged punch teaches move 151.
    if (!g_versus && a.side > 0 && a.kind == 1 && boxrules::CanMaster(a, 151) && t_.side < 0) {
      if (int16_t* p = boxrules::Point(a, 7)) {
        if (at == 139) *p = boxrules::Clamp16(*p + 1);
        if (*p > 3) boxrules::Master(a, 151);
      }
    }
    if (a.boxFlagC() || a.objectHit) {
      Sound(slot::kHit6);
    } else if (at == 139 || at == -139) {
      Sound(slot::kHit5);
    } else {
      Sound(slot::kHit3);
    }
    return true;
  }
  // Attack 200 takes this row only up to frame 30.
  if (OneOf(at, {130, -130, 165, 186}) || (at == 200 && count < 31)) {
    grabbingOpening(35);
    fly(35);
    Sound(slot::kHit3);
    return true;
  }
  if (at == 179 || at == 185 || at == 168) {
    // 179, 185 and 168 map to codes 36, 38 and 43. Attack 179 turns the target opposite to the
    // attacker, and the others keep the attacker's facing.
    const int code = at == 179 ? 36 : at == 185 ? 38 : 43;
    grabbingOpening(code);
    t_.facing = at == 179 ? int16_t(a.facing == 0 ? 1 : 0) : a.facing;
    t_.knockSide = t_.facing;
    fly(code);
    t_.throwState = a.movestate;
    // BlowPower reads hitValue1, 2 and 4 for hit codes 36, 38 and 43, so these copied stats later
    // set the power of that code's blows.
    t_.hitValue4 = a.throwing;
    t_.hitValue5 = a.agility;
    t_.hitValue6 = a.jump;
    if (at != 179) t_.hitValue1 = a.punch;
    t_.holdStatus = &a;
    Sound(slot::kHit3);
    return true;
  }
  // Thrown objects and attacks 129 and hit type 55 send the target flying with code 37.
  if ((a.objectHit && a.throwHit()) || at == 129 || ht == 55) {
    opening();
    fly(37);
    Sound(a.objectHit ? slot::kHit6 : slot::kHit3);
    return true;
  }
  if (at == 140 || ht == 42 || ht == 52) {
    opening();
    fly(48);
    Sound(slot::kHit3);
    return true;
  }
  // Down code 2 unless kept. Attack 123 plays no sound here.
  if (OneOf(at, {19, 107, 119, 123, 128, 131, 147, 148, 150, 156, 157, 158, 159, 160, -160, 169, 170, 201}) ||
      (at == 111 && count < 25) || (at == 118 && count < 17) || OneOf(ht, {44, 49, 74, 83}) ||
      (ht == 23 && a.kind > 1)) {
    opening();
    SetUnlessKept(2);
    ClearAir();
    t_.count = 0;
    if (at == 128)
      Sound(slot::kHit4);
    else if (at == 118)
      Sound(slot::kWeapon02);
    else if (at != 123)
      Sound(slot::kHit3);
    return true;
  }
  if ((OneOf(ht, {24, 27, 28, 29}) && a.kind > 1) ||
      OneOf(ht, {39, 46, 47, 50, 51, 59, 60, 66, 70, 72, 73, 79, 80, 81, 82}) ||
      OneOf(at, {109, 114, -114, 120, 125, 149, 184, 255}) || box_.boxType == 167) {
    opening();
    fly(24);
    Sound(slot::kHit3);
    return true;
  }
  if (at == 152) {
    opening();
    fly(63);
    Sound(slot::kHit3);
    return true;
  }
  // An object of hit type 26 causes only a flinch, code 1 with count 8. The target keeps its carry
  // unless it has item effect 25.
  if (ht == 26 && a.kind > 1) {
    Credit();
    SetUnlessKept(1);
    if (t_.itemEffect25()) DropCarry();
    ClearAir();
    t_.count = 8;
    Sound(slot::kHit1);
    return true;
  }
  if (at == 171 || at == -171) {
    // Outside frames 17 to 26 the target is frozen as code 77 with all motion zeroed. Inside them
    // it gets code 39.
    if (count > 26 || count < 17) {
      SetUnlessKept(77);
      if (t_.itemEffect25()) DropCarry();
      ClearAir();
      t_.count = 40;
      t_.moveX = t_.moveY = t_.moveZ = 0;
      Sound(slot::kHit1);
    } else {
      Credit();
      DropCarry();
      SetUnlessKept(39);
      t_.count = 8;
      ClearAir();
      Sound(slot::kHit3);
    }
    return true;
  }
  // A chara attacker in these hit types knocks the target down as 24 when charged, or as 2
  // otherwise.
  if (OneOf(ht, {13, 10, 20, 34, 45, 68}) && a.kind == 1) {
    opening();
    SetUnlessKept(a.chargeFlag ? 24 : 2);
    ClearAir();
    t_.count = 0;
    if (at == 118)
      Sound(slot::kWeapon02);
    else if (at == 134)
      Sound(slot::kHit4);
    else if (at == 139 || at == -139)
      Sound(slot::kHit5);
    else
      Sound(slot::kHit3);
    return true;
  }
  // Attackers that run, jump or are thrown, and objects in flight codes, go through MovingBlow.
  // Its balance cost is multiplied by the speed.
  const bool moving = OneOf(a.movestate, {2, 4}) || a.throwState == 4 || OneOf(ht, {14, 15, 16}) ||
                      ((OneOf(ht, {13, 10, 20}) || ht >= 42) && a.kind != 1) || (a.movestate == 4 && at == 146) ||
                      OneOf(at, {106, 117, 154});
  if (moving) {
    MovingBlow(power);
    return true;
  }
  // A target already down, hit by a still blow that matched no row, only hears the blow.
  if (DownSet(t_.hitType)) {
    Sound(BlowSound(a, {128, 134}, slot::kHit2, true));
    return true;
  }
  return false;
}

// The sound of a knockdown by the balance rules.
int KnockdownSound(const Status& a) {
  if (a.attackType == 118) return slot::kWeapon02;
  if (a.attackType == 134) return slot::kHit4;
  if (a.attackType == 139 || a.attackType == -139) return slot::kHit5;
  if (a.attackType == 146) return slot::kHit4;
  if (a.kind == 16 || a.kind == 17) return slot::kHit6;
  return slot::kHit3;
}

// Targets in attacks 111, 123 or 132, or in take types 142 to 148, keep their own code through a
// flinch.
bool KeepsItsAction(const Status& t) {
  return OneOf(t.attackType, {111, 123, 132}) || (t.takeType >= 142 && t.takeType <= 148);
}

void Reaction::MovingBlow(int power) {
  const Status& a = a_;
  double m = 0;
  // Thrown objects use their stored hitValue5 and 6, and moving charas use agility and jump.
  // Movestate 2 with agility 50 gives m = 2.5, so power 10000 becomes 25000.
  if (a.throwState == 2)
    m = a.hitValue5 * 0.01 + 2;
  else if (a.throwState == 3 || a.throwState == 5)
    m = a.hitValue6 * 0.01 + 1.3;
  else if (a.throwState == 4 || a.throwState == 6)
    m = a.hitValue5 * 0.01 + 3 + a.hitValue6 * 0.01;
  else if (a.movestate == 2)
    m = a.agility * 0.01 + 2;
  else if (a.movestate == 3 || a.movestate == 5)
    m = a.jump * 0.01 + 1.3;
  else if (a.movestate == 4 || a.movestate == 6)
    m = a.agility * 0.01 + 3 + a.jump * 0.01;
  // With no matching state, m stays 0 and the power is used unchanged.
  const int moved = m != 0 ? boxrules::Trunc(power * m) : power;
  const int cost = BalanceCost(moved);
  // The margin of -0.1 lets a charge slightly below the threshold still empty the balance at once.
  if (BreaksGuard(-0.1)) {
    t_.recoveryPool = 0;
  } else {
    t_.recoveryPool -= cost;
  }
  t_.hitReactionValue = cost;
  t_.reactionTimer = 720;
  // An emptied balance knocks the target down, and a cost of 150 or more also sets knockDownFlag.
  if (t_.recoveryPool <= 0) {
    StartMark();
    Credit();
    DropCarry();
    SetUnlessKept(a.chargeFlag ? 24 : 2);
    if (cost >= 150) t_.knockDownFlag = 1;
    ClearAir();
    t_.count = 0;
    Sound(KnockdownSound(a));
    return;
  }
  Credit();
  if (!KeepsItsAction(t_)) {
    SetUnlessKept(Standing(t_.hitType) ? 4 : 22);
    ClearAir();
    t_.count = 10;
    if (t_.itemEffect25()) DropCarry();
  }
  Sound(BlowSound(a, {134, 146}, slot::kHit1, false));
  // After attack 146 the pool is zeroed, so the next blow finds no balance left.
  if (a.attackType == 146) t_.recoveryPool = 0;
}

void Reaction::StandingBlow(int power) {
  const Status& a = a_;
  // A jumping attacker multiplies the power by jump * 0.01 + 1.3. For example, jump 20 gives 1.5.
  const int moved = a.movestate == 3 || a.movestate == 5 ? boxrules::Trunc(power * (a.jump * 0.01 + 1.3)) : power;
  const int cost = BalanceCost(moved);
  // Only a target with balance left, against a blow that does not break the guard, can stagger or
  // flinch.
  if (t_.recoveryPool > 0 && !BreaksGuard(-0.1)) {
    t_.recoveryPool -= cost;
    t_.hitReactionValue = cost;
    t_.reactionTimer = 720;
    // Attack 146 always staggers, even when balance remains.
    if (t_.recoveryPool <= 0 || a.attackType == 146) {
      // Stagger.
      Credit();
      t_.hitType = Standing(t_.hitType) ? 3 : 22;
      if (t_.hitType == 22 || t_.itemEffect19() == 0) DropCarry();
      ClearAir();
      t_.count = 40;
      t_.reactionTimer = 40;
      t_.runTimer = 4;
      Sound(BlowSound(a, {134, 146}, slot::kHit2, true));
      if (a.attackType == 146) t_.recoveryPool = 0;
      return;
    }
    // Flinch.
    if (!KeepsItsAction(t_)) {
      t_.hitType = Standing(t_.hitType) ? 1 : 22;
      ClearAir();
      t_.count = 8;
      if (t_.itemEffect25()) DropCarry();
    }
    Sound(BlowSound(a, {134}, slot::kHit1, false));
    return;
  }
  // The balance is gone already, or the charge breaks it: knocked flying.
  StartMark();
  Credit();
  DropCarry();
  SetUnlessKept(a.chargeFlag ? 24 : 22);
  // The knockdown flag needs a cost of only 80 here, against 150 in MovingBlow.
  if (cost >= 80) t_.knockDownFlag = 1;
  ClearAir();
  t_.count = 0;
  Sound(KnockdownSound(a));
}

void Reaction::ReactionRows(int power) {
  // Item effect 38 or box flag D stuns the target ahead of every row, unless the target is already
  // staggered in code 3.
  if ((a_.itemEffect38() || a_.boxFlagD()) && t_.hitType != 3) return StunningBlow();
  if (!ReactionRow(power)) StandingBlow(power);
}

void Reaction::MultiHitCorrection() {
  const int at = a_.attackType, c = a_.count;
  // These frame ranges mark repeat hits of multi-hit attacks. The counts that CountHit added are
  // taken back on them.
  const bool again =
      (OneOf(at, {100, -100, 101, 102, 103, 104, -104, 134}) && c > 2) || (OneOf(at, {108, -108, 116}) && c > 6) ||
      ((at == 115 || at == -115) && c > 8) || (at == 141 && c > 12) || ((at == 171 || at == -171) && c > 26) ||
      ((at == 160 || at == -160) && c > 30) || (at == 131 && c < 9) || (at == 118 && c < 17) || (at == 119 && c < 19) ||
      (at == 172 && c < 25) || (at == 111 && c < 31) || ((at == 158 || at == 173) && c < 45);
  if (again) {
    t_.angryCount -= 1;
    t_.hitCount -= 1;
  }
}

void Reaction::LearnMove148() {
  // Runs after every blow, including guarded ones. The move is mastered once the attack-120 streak
  // in point 4 passes 29.
  if (g_versus || a_.kind != 1 || !boxrules::CanMaster(a_, 148)) return;
  int16_t* p = boxrules::Point(a_, 4);
  if (p && *p > 29) boxrules::Master(a_, 148);
}

void Reaction::Run() {
  t_.knockFlag = 0;
  t_.knockDownFlag = 0;
  // Move 148 counts connecting blows of attack 120 in a row.
  if (a_.kind == 1 && a_.masteredMoves.size() > 148 && a_.masteredMoves[148] == 0) {
    // Each blow of attack 120 extends the streak, and any other attack resets it to 0.
    if (int16_t* p = boxrules::Point(a_, 4)) *p = a_.attackType == 120 ? boxrules::Clamp16(*p + 1) : 0;
  }
  // Traps, guards and counter-grabs are tried first. Objects then go to ObjectBlow, then grabs and
  // hits on down or held targets, and only persons left over get the reaction rows.
  bool ended = Prelude() || GuardRows() || CounterGrab();
  if (!ended && t_.kind > 1) {
    box_.ObjectBlow(&t_);
    ended = true;
  }
  if (!ended) ended = GrabBlow() || HitOnDowned() || GrabbingBlow() || HeldOrSlammed();
  if (!ended) {
    LearnMove146();
    CountHit();
    ItemMark();
    t_.hurtFlash() = a_.boxFlagA();
    // Attack 1 with punch 50 gives 5000 + 100 = 5100. A charge raises that to 7650.
    int power = box_.BlowPower() + 100;
    if (a_.chargeFlag) power = boxrules::Trunc(power * 1.5);
    ReactionRows(power);
    MultiHitCorrection();
  }
  LearnMove148();
}

}  // namespace

// The entries are tried in order; the first that matches the owner's attack or hit type gives the power.
int HitSphere::BlowPower() const {
  using boxrules::Trunc;
  // Without an owner the power is 0, and Run then uses only its own +100.
  if (!owner) return 0;
  const Status& a = *owner;
  const int at = a.attackType, ht = a.hitType;
  // Without a weapon, both the held and thrown multipliers are 1.
  const double s = weapon ? weapon->heldPower : 1.0;
  const double t = weapon ? weapon->thrownPower : 1.0;
  const int P = a.punch, K = a.kick, Wp = a.weaponSkill, Th = a.throwing, Ag = a.agility, Jp = a.jump;
  const int h1 = a.hitValue1, h2 = a.hitValue2, h3 = a.hitValue3, h4 = a.hitValue4, h5 = a.hitValue5, h7 = a.hitValue7;
  if (at == 1) return 100 * P;
  if (at == 2 || at == 27) return 100 * K;
  if (at == 3) return 150 * P;
  if (at == 4) return 150 * K;
  if (at == 5) return Trunc(Wp * s * 100);
  // Thrown objects in codes 13, 10 and 20 use their stored hitValue4. Hit types are checked
  // between attack types, so the order decides which entry wins.
  if (OneOf(ht, {13, 10, 20})) return Trunc(h4 * t * 1.5 * 100);
  if (at == 7 || at == 8) return Trunc(Wp * s * 70);
  if (ht == 14) return Trunc(h4 * t * 1.2 * 100);
  if (ht == 15) return Trunc(h4 * t * 1.5 * 100);
  if (ht == 16) return Trunc(h3 * t * 1.5 * 100);
  if (at == 14 || at == 16) return 100 * P;
  if (at == 15) return 100 * Wp;
  if (at == 17) return 50 * K + 50 * Jp;
  if (ht == 19) return Trunc(a.lastDamage * t * 1.5 * 100);
  if (at == 18) return Trunc(Wp * s * 150);
  if (at == 24) return Trunc(P * s * 80) + Trunc(Wp * s * 20);
  if (at == 25) return Trunc(P * s * 120) + Trunc(Wp * s * 30);
  if (at == 28) return Trunc(Wp * s * 20) + Trunc(Th * s * 80);
  if (OneOf(at, {32, 33, 34})) return 100 * P + 100 * Ag;
  if (at == -100) return Trunc(P * s * 48) + Trunc(Wp * s * 12);
  if (at == 104 || at == -104) return Trunc(Wp * s * 70 * 0.6);
  if (at == 105) return Trunc((50 * K + 50 * Jp) * 0.6);
  if (at == 106) return 200 * a.defence + 100 * Jp;
  if (at == 108 || at == -108) return 40 * a.guard;
  // Attack 111 carries no power of its own, so only the +100 added in Run remains.
  if (at == 111) return 0;
  if (at == -115) {
    // The first 8 frames hit harder at 72/18 per point than the later frames at 48/12.
    if (a.count <= 8) return Trunc(P * s * 72) + Trunc(Wp * s * 18);
    return Trunc(P * s * 48) + Trunc(Wp * s * 12);
  }
  if (at == 117) return 200 * a.defence + 50 * Jp;
  if (ht == 41) return Trunc((h3 + h4) * t * 1.8 * 50);
  if (at == 133) return Trunc(Wp * s * 80);
  if (at == 138) return Trunc((50 * P + 50 * K) * 1.5);
  // Punch 60, spirit 100 and spiritMax 200 give 3000 + 2500 + 5000 = 10500.
  if (at == 139) return 50 * P + 25 * a.spirit + 25 * a.spiritMax;
  if (at == -139) return Trunc((40 * P + 10 * Wp + 25 * a.spirit + 25 * a.spiritMax) * t * 1.5);
  if (ht == 34) return Trunc(h4 * t * 1.5 * 100);
  if (at == 154) return 250 * P;
  if (at == -154) return Trunc(P * s * 200) + Trunc(Wp * s * 50);
  if (at == 155) return 100 * K;
  if (ht == 43) return Trunc((100 * h4 + 50 * h1) * t);
  if (ht == 45) return Trunc(50 * (h4 + h5 + h7) * t);
  if (at == 172) return Trunc(Wp * s * 120);
  if (at == 173) return 75 * P + 75 * a.defence;
  if (at == 174) return 85 * P + 65 * K;
  if (at == 175) return 100 * P + 50 * Jp;
  if (ht == 36) return Trunc((75 * h2 + 75 * h4) * t);
  if (at == 181) return 120 * P + 30 * Wp;
  if (ht == 38) return Trunc((30 * h1 + 120 * h4) * t);
  if (at == 187) return Trunc(140 * Wp * t);
  if (at == 188) return Trunc((120 * Wp + 40 * a.defence) * t);
  if (at == 195) return 150 * K;
  if (ht == 54) return Trunc((168 * h4 + 42 * h1) * t);
  if (at == 200) return 120 * K;
  if (at == 206) return Trunc(Wp * s * 150);
  if (ht == 84) return Trunc(h4 * t * 220);
  return 0;
}

void HitSphere::HitReaction(Status* target) {
  if (!owner || !target) return;
  // A new Reaction is built for each hit. Nothing carries over between hits except what is written
  // to the Status objects.
  Reaction(*this, *owner, *target).Run();
}
