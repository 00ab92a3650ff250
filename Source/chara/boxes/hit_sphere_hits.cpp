// Whom an attack box hits: the ordinary hit under the side rules, the blast of an exploding object,
// the blow on a carried chara and the knock-away; and what a hit does to the attacker itself.
#include <algorithm>
#include <cmath>

#include "chara/boxes/attack_status.h"
#include "chara/boxes/hit_sphere.h"
#include "chara/boxes/sphere_rules.h"
#include "chara/status.h"
#include "game/game_globals.h"

using boxrules::OneOf;

namespace {

// Down states in which a person is not hit.
bool Untouchable(const Status& t) { return t.kind == 1 && OneOf(t.hitType, {25, 26, 28, 29, 30, 31}); }

// Whether the side rules keep the pair apart. An owner in a hit reaction (thrown into the other, for
// one) always hits.
bool SidesExclude(const Status& o, const Status& t) {
  // An owner in a hit reaction is never excluded. Outside versus, a side of 0 is never excluded.
  // In versus, the same side is excluded unless g_duelPartyHit is set.
  if (o.hitType != 0) return false;
  if (!g_versus) {
    if (!g_partyHit && o.side > 0 && t.side > 0) return true;
    if (!g_enemyAttackJudge && o.side < 0 && t.side < 0) return true;
    return false;
  }
  return !g_duelPartyHit && o.side == t.side;
}

bool OrdinaryHit(const HitSphere& b, const Status& o, const Status& t) {
  // A held-target-only attack never hits this way. Test lets it reach only takeStatus.
  if (b.attack && b.attack->heldTargetOnly) return false;
  if (&t == &o || t.shadowOff || &t == o.takeStatus) return false;
  // The holder is hit only during hit type 62 up to count 172.
  if (&t == o.holdStatus && !(o.hitType == 62 && o.count <= 172)) return false;
  if (t.kind < 1 || Untouchable(t)) return false;
  // Attack 20 hits only persons in hit type 11 or 32.
  if (o.attackType == 20 && !(t.kind == 1 && (t.hitType == 11 || t.hitType == 32))) return false;
  if (t.talkFlag || t.outOfPlay || t.collectable) return false;
  if ((o.hitType == 41 && t.hitType == 41) || (o.hitType == 68 && t.hitType == 68)) return false;
  if (t.objectHit) return false;
  if ((t.attackType == 114 && o.hitType == 44) || (o.attackType == 114 && t.hitType == 44)) return false;
  if (OneOf(t.attackType, {155, 176, 201}) || t.hitType == 85 || t.hitType == 86) return false;
  if (o.kind >= 2 && o.kind <= 11 && t.kind >= 12) return false;
  if (SidesExclude(o, t)) return false;
  if ((t.kind != 1 && t.hitType == 12) || t.hitType == 17 || t.hitType == 18) return false;
  // The overlap test comes last, after all the flag checks.
  return b.Overlaps(t);
}

bool ExplodingHit(const HitSphere& b, const Status& o, const Status& t) {
  // An exploding owner ignores the side and kind rules.
  return o.objectHit && &t != &o && !t.shadowOff && !t.talkFlag && !t.collectable && !t.outOfPlay && !t.objectHit &&
         b.Overlaps(t);
}

bool KnockAwaySkips(const HitSphere& b, const Status& o, const Status& t) {
  // The knock-away test checks the x spans only, with no depth or height test.
  return &t == &o || t.shadowOff || &t == o.takeStatus || &t == o.holdStatus || t.kind < 1 || Untouchable(t) ||
         t.talkFlag || t.collectable || t.outOfPlay || (o.hitType == 41 && t.hitType == 41) || t.objectHit ||
         (o.kind >= 2 && o.kind <= 11 && t.kind >= 12) || (t.kind != 1 && t.hitType == 12) || t.hitType == 17 ||
         t.hitType == 18 || (!b.FrontMeets(t) && !b.BackMeets(t));
}

bool InHitList(const HitSphere& b, const Status* t) {
  return std::find(b.hitList.begin(), b.hitList.end(), t) != b.hitList.end();
}

// The side a blow came from, in facing terms: the front span knocks the target away from the
// attacker's facing, the back span along it.
void SetKnockSide(const HitSphere& b, Status& t, int facing) {
  // The front span wins when both spans meet. When neither meets, knockSide stays unchanged.
  if (b.FrontMeets(t)) {
    t.knockSide = facing == 0 ? 1 : 0;
  } else if (b.BackMeets(t)) {
    t.knockSide = int16_t(facing);
  }
}

// A guard that faces the blow: the guard and evade stances.
bool GuardsFacing(const Status& t) {
  return OneOf(t.attackType, {10, 11, 108, -108, 144, -144, -153}) && t.knockSide == t.facing;
}

// A flying object that strikes a chara bounces off it, or slows down through another object.
void ObjectStrikes(const HitSphere& b, Status& o, const Status& t) {
  if (o.hitType == 66 && !o.cleanHit) o.objectFlag4 = 1;
  // The bounce code is 18 for the front span and 17 for the back span.
  const int bounce = b.FrontMeets(t) ? 18 : b.BackMeets(t) ? 17 : 0;
  if (bounce == 0 || o.objectHit) return;
  // An object passing through another object loses 20% of its values and speed. For example, 25
  // becomes 20.
  if (t.kind >= 2 && o.hitType > 22) {
    for (int32_t* v : {&o.hitValue1, &o.hitValue2, &o.hitValue3, &o.hitValue4, &o.hitValue5, &o.hitValue6, &o.hitValue7,
                       &o.hitValue8, &o.hitValue9, &o.hitValue10}) {
      *v = boxrules::Trunc(*v * 0.8);
    }
    o.moveX *= 0.8;
    o.moveY *= 0.8;
  } else if (t.attackType == 151 || t.attackType == -151 || GuardsFacing(t)) {
    // A target guarding toward the blow, or in attack 151 or −151, bounces the object. With
    // itemEffect41, the object takes hit type 87 instead.
    if (t.itemEffect41()) {
      o.hitType = 87;
      o.objectState = 49;
    } else {
      o.hitType = int16_t(bounce);
    }
    o.count = 5;
  } else if (!OneOf(o.hitType, {26, 53, 56, 78})) {
    o.hitType = int16_t(bounce);
    o.count = 5;
  }
}

// A thrown fighter that strikes a chara is hurt itself.
void ThrownFighterStrikes(const HitSphere& b, Status& o, const Status& t) {
  o.hitType = 22;
  o.actionStart = 1;
  if (b.FrontMeets(t)) {
    // This is the opposite of SetKnockSide: the front span knocks the thrown fighter along its own
    // facing.
    o.knockSide = o.facing;
  } else if (b.BackMeets(t)) {
    o.knockSide = o.facing == 0 ? 1 : 0;
  }
  const double a = g_attackLevel - 2, d = g_hardnessLevel - 2;
  const double base = (o.agility + o.hitValue4) * 0.5 + 1;
  // Worked example at levels 2: agility 10 and hitValue4 6 give base 9. Defence 3 gives 2 × 9^0.6
  // / 4^0.3 ≈ 4.93, which takes 4 stamina. Clamping the divisor base to 1 keeps it above zero.
  double damage = 2 * boxrules::Pow(base, a * 0.1 + 0.6) / boxrules::Pow(std::max(o.defence + 1, 1), d * 0.05 + 0.3);
  // The negated test also turns a NaN into 1.
  if (!(damage >= 1)) damage = 1;
  o.lastDamage = damage;
  if (!o.stageFlag && (o.stamina > 0 || o.spirit > 0)) {
    o.stamina = boxrules::Clamp16(int64_t(o.stamina) - boxrules::Trunc(damage));
  }
  Status* holder = o.holdStatus;
  if (o.stamina <= 0) {
    // The spirit from SpiritCover goes to the holder only with itemEffect9, capped at its
    // spiritMax.
    const int given = boxrules::SpiritCover(o);
    if (holder && holder->itemEffect9()) {
      holder->spirit = boxrules::Clamp16(std::min(holder->spirit + given, int(holder->spiritMax)));
    }
  }
  // A reward needs a holder and a fighter left with no stamina and no spirit.
  if (!holder || o.stamina != 0 || o.spirit != 0) return;
  if (!g_versus) {
    if (o.side < 0 && holder->side > 0) {
      holder->experience += boxrules::DefeatReward(o);
      boxrules::NoteDefeatDifficulty();
      if (int16_t* p = boxrules::Point(*holder, 0)) *p = 0;
      if (int16_t* p = boxrules::Point(*holder, 4)) *p = 0;
    }
  } else {
    boxrules::ScorePoints(*holder, 10);
  }
  if (holder->itemEffect12()) boxrules::CopyMoves(*holder, o, g_versus ? 2 : 1, 143);
}

}  // namespace

bool HitSphere::Test(Status* target) {
  if (!owner || !target) return false;
  Status& o = *owner;
  Status& t = *target;
  const bool heldOnly = attack && attack->heldTargetOnly;
  const bool hit = OrdinaryHit(*this, o, t) || ExplodingHit(*this, o, t) || (heldOnly && &t == o.takeStatus);
  if (!hit) {
    // A miss reaches the knock-away path for attack 198 or hit type 58, either one.
    if (o.attackType != 198 && o.hitType != 58) return false;
    if (KnockAwaySkips(*this, o, t) || InHitList(*this, &t)) return false;
    SetKnockSide(*this, t, o.facing);
    hitList.push_back(&t);
    HitObject(&t);
    return true;
  }

  // The hit list makes each chara count at most once in the box's life.
  if (InHitList(*this, &t)) return false;
  // The travelling blow knocks along its facing at creation. Hit types 64 and 65 keep their
  // knockSide.
  if (t.hitType != 64 && t.hitType != 65) SetKnockSide(*this, t, boxType == 167 ? boxFacing : o.facing);
  // The first clean hit of 171 or −171 jumps the count to 76.
  if ((o.attackType == 171 || o.attackType == -171) && !o.cleanHit) o.count = 76;
  o.attackLanded = 1;
  o.cleanHit = 1;
  o.hitThisFrame = 1;
  // Point 6 counts attack-127 hits on enemies, and 10 of them master move 150.
  if (!g_versus && o.side > 0 && o.kind == 1 && boxrules::CanMaster(o, 150) && t.side < 0) {
    if (int16_t* p = boxrules::Point(o, 6)) {
      if (o.attackType == 127) *p = boxrules::Clamp16(*p + 1);
      if (*p >= 10) boxrules::Master(o, 150);
    }
  }
  if (o.comboHit && t.kind == 1) {
    o.footX = t.x;
    o.footY = t.y;
    o.footZ = t.z;
    o.footGroundZ = t.topographyZ;
  }
  if (o.kind >= 1) t.pairedStatus = &o;
  // The target is listed before the damage is applied. HitReaction is skipped for a target in
  // attack 123.
  hitList.push_back(&t);
  CalcDamage(&t);
  if (t.attackType != 123) HitReaction(&t);

  // After the target's damage, the attacker takes its own consequences.
  if (o.kind >= 2) {
    ObjectStrikes(*this, o, t);
  } else if (o.kind == 1 && o.hitType == 62) {
    ThrownFighterStrikes(*this, o, t);
  }
  return true;
}
