// The guard box: a widened copy of a coming blow, tested against every chara before anyone acts, so
// that a defender inside it can decide to guard. The threshold it sets falls a little every frame: the
// longer the blow has been seen coming, the likelier the guard.
#include "chara/boxes/guard_sphere.h"

#include <algorithm>
#include <cmath>

#include "chara/boxes/attack_status.h"
#include "chara/boxes/sphere_rules.h"
#include "chara/boxes/weapon_status.h"
#include "chara/status.h"
#include "game/game_globals.h"

using boxrules::OneOf;

namespace {

// The box's widths from the two records (a sweep covers both sides), and its spans about the owner,
// widened by its speed across.
void Spans(GuardSphere& b, const Status& o) {
  // The attack and weapon records are read without a null check: the constructor builds both
  // before calling, and Update calls only when both are set.
  const AttackStatus& a = *b.attack;
  const WeaponStatus& w = *b.weapon;
  // A sweep gets the full width on both spans. For example, front 10, back 6 and reach 4 give 21
  // half pixels each.
  if (OneOf(o.attackType, {7, 8, 104, -104, 109, 118, 119, 141})) {
    b.frontWidth = b.backWidth = a.frontWidth + a.backWidth + w.reach + 1;
  } else if (b.boxType == 167) {
    // The travelling blow reaches further with spirit and skill. For example, spiritMax 20 and
    // weaponSkill 10 give 1.6 × 50 = 80, which is added to both offsetX and frontWidth.
    const double reach = 1.6 * (o.spiritMax + 3 * o.weaponSkill);
    b.offsetX += reach;
    b.frontWidth = a.frontWidth + w.reach + 1 + reach;
    b.backWidth = a.backWidth + 1;
  } else {
    b.frontWidth = a.frontWidth + w.reach + 1;
    b.backWidth = a.backWidth + 1;
  }
  const double x = o.x;
  // Widths are half pixels, so they are doubled in x. For facing 0, backX works out to frontX + 2
  // × frontWidth, so the back span starts where the front span ends.
  if (o.facing == 0) {
    b.frontX = x - 2 * b.offsetX;
    b.backX = x + 2 * (b.frontWidth - b.offsetX);
    // Speed widens the span on the side of motion. Moving left shifts frontX by 6 × moveX and adds
    // 3|moveX| to its width, so the right edge stays put. For example, moveX −2 moves frontX by
    // −12 and adds 6 to the width.
    if (o.moveX >= 0) {
      b.backWidth += 3 * std::fabs(o.moveX);
    } else {
      b.frontX += 6 * o.moveX;
      b.frontWidth += 3 * std::fabs(o.moveX);
    }
  } else {
    // This is the mirror of facing 0 about boxCentre. The back span ends where the front span
    // begins, and leftward speed extends the back span while keeping its right edge.
    b.frontX = x + 2 * (o.boxCentre + b.offsetX - b.frontWidth);
    b.backX = b.frontX - 2 * b.backWidth;
    if (o.moveX <= 0) {
      b.backX += 6 * o.moveX;
      b.backWidth += 3 * std::fabs(o.moveX);
    } else {
      b.frontWidth += 3 * std::fabs(o.moveX);
    }
  }
}

// Blows across the whole stage (123) and to its edge ahead (139, -139). Gives whether one applied.
bool StageShapes(GuardSphere& b, const Status& o) {
  // Returning true for 123 does not add the second moveY offset in the constructor, because the
  // constructor excludes 123 there.
  if (o.attackType == 123) {
    boxrules::WholeStageSpans(b, o);
    return true;
  }
  // The back span for 139 and −139 is a fixed 9 half pixels beside the owner, and the height grows
  // with vertical speed.
  if (o.attackType == 139 || o.attackType == -139) {
    boxrules::EdgeAheadFront(b, o, o.facing != 0);
    b.backX = o.facing == 0 ? o.x + 16 : o.x - 2;
    b.backWidth = 9;
    b.offsetZ = 3;
    b.depth = 13;
    b.height = 32 + 3 * std::fabs(o.moveZ);
    b.offsetX += 1;
    return true;
  }
  return false;
}

// The threshold a defender's guard value has to reach against a blow of strength s0.
double Threshold(const Status& o, double s0, int warningFrames) {
  // Worked example: s0 5 gives 6. A guard of 9 gives (9 + 12) / 3 = 7. Movestate 2 with agility 8
  // adds 2, for 9. With warningFrames 4 the result is 0.05 × 16 × 3 = 2.4.
  double s = s0 + 1;
  // A held chara of kind 1 or above uses hitValue7 in place of its guard.
  const int guard = o.kind >= 1 && o.holdStatus ? o.hitValue7 : o.guard;
  s = (guard + 2 * s) / 3;
  // Only the first matching branch adds, so throwState counts only when movestate is none of 2 to
  // 6.
  if (o.movestate == 2) {
    s += 0.25 * o.agility;
  } else if (o.movestate == 3 || o.movestate == 5) {
    s += 0.25 * o.jump;
  } else if (o.movestate == 4 || o.movestate == 6) {
    s += 0.25 * (o.agility + o.jump);
  } else if (o.throwState == 2) {
    s += 0.25 * o.hitValue5;
  } else if (o.throwState == 3 || o.throwState == 5) {
    s += 0.25 * o.hitValue6;
  } else if (o.throwState == 4 || o.throwState == 6) {
    s += 0.25 * (o.hitValue5 + o.hitValue6);
  }
  const Status* holder = o.holdStatus;
  // The doubling applies once, even when both the chara and its holder qualify.
  if ((o.itemEffect36() && boxrules::InCrisis(o)) ||
      (holder && holder->itemEffect36() && boxrules::InCrisis(*holder))) {
    s *= 2;
  }
  if (o.chargeFlag) s *= 1.5;
  // Clamping to 0 keeps sqrt off a negative sum.
  return 0.05 * (warningFrames + 12) * std::sqrt(std::max(s, 0.0));
}

}  // namespace

GuardSphere::GuardSphere(Status* boxOwner, int warningFrames) {
  owner = boxOwner;
  // With no owner the records stay null and the step stays 0, so Update changes nothing that
  // matters and Test returns false.
  if (!owner) return;
  const Status& o = *owner;
  boxType = o.attackType;
  boxFacing = o.facing;
  lifetime = boxType == 167 ? 64 : 0;
  attack = new AttackStatus(owner, o.attackType, o.hitType, o.kind);
  if (o.attackType == 6) {
    // A thrown object's own attack: no weapon additions, plain factors.
    weapon = new WeaponStatus();
    weapon->heldPower = weapon->thrownPower = 1.0;
  } else {
    weapon = new WeaponStatus(o.kind, o.heldKind);
    // For these types the weapon's additions are cleared.
    if (o.hitType == 28 || o.attackType == 155 || o.attackType == 158) weapon->ClearExtents();
  }
  const AttackStatus& a = *attack;
  const WeaponStatus& w = *weapon;
  // The +1 and +2 margins and the speed terms make this box larger than the blow itself, so the
  // blow is seen before it lands.
  offsetX = a.offsetX + w.offsetX + w.reach + 1;
  offsetY = a.offsetY + w.offsetY + 3 * std::fabs(o.moveY);
  offsetZ = a.offsetZ + w.offsetZ - 1;
  depth = a.depth + w.depth + 1;
  height = a.height + w.height + 2 + 3 * std::fabs(o.moveZ);
  // Spans must run before StageShapes, because the stage shapes overwrite the spans.
  Spans(*this, o);
  // For 139 and −139, offsetY gets 3|moveY| a second time.
  if (StageShapes(*this, o) && o.attackType != 123) offsetY += 3 * std::fabs(o.moveY);
  posY = o.y + 2 * offsetY;
  // The travelling blow sits on the ground height rather than on the owner's z.
  posZ = boxType == 167 ? o.topographyZ + 2 * offsetZ + 8 : o.z + 2 * offsetZ;
  // Moving down lowers posZ by 6|moveZ|, while the height has already grown by 3|moveZ| half
  // pixels. The top edge therefore stays where it was.
  if (o.moveZ <= 0 && boxType != 167) posZ += 6 * o.moveZ;

  // The threshold reaches 0 after warningFrames + 1 updates. For example, 2.4 with 4 warning
  // frames gives a step of 0.48 and a firstThreshold of 1.92. guardThreshold equals firstThreshold
  // only after exactly one Update.
  guardThreshold = Threshold(o, AttackStrength(), warningFrames);
  thresholdStep = guardThreshold / (warningFrames + 1);
  firstThreshold = guardThreshold - thresholdStep;
}

void GuardSphere::Update() {
  if (owner && attack && weapon) {
    const Status& o = *owner;
    const AttackStatus& a = *attack;
    const WeaponStatus& w = *weapon;
    // For 167 and 201 only the lengths are refreshed. The x spans and positions stay as they were
    // made, and the speed widening is dropped.
    if (boxType == 167 || boxType == 201) {
      // A travelling blow keeps the place it was launched from.
      offsetY = a.offsetY + w.offsetY;
      offsetZ = a.offsetZ + w.offsetZ - 1;
      depth = a.depth + w.depth + 1;
      height = a.height + w.height + 2;
    } else {
      offsetX = a.offsetX + w.offsetX + w.reach + 1;
      offsetY = a.offsetY + w.offsetY;
      offsetZ = a.offsetZ + w.offsetZ - 1;
      // Here the Y speed widens depth instead of offsetY, and posY leads by 3 × moveY.
      depth = a.depth + w.depth + 3 * std::fabs(o.moveY) + 1;
      height = a.height + w.height + 2 + 3 * std::fabs(o.moveZ);
      Spans(*this, o);
      StageShapes(*this, o);
      posY = o.y + 2 * offsetY + 3 * o.moveY;
      posZ = o.z + 2 * offsetZ;
      if (o.moveZ < 0) posZ += 6 * o.moveZ;
    }
  }
  // The threshold is lowered on every update, even without an owner.
  guardThreshold -= thresholdStep;
  if (lifetime > 0) --lifetime;
}

// Test always returns false. Its effect is the flags it sets on the target.
bool GuardSphere::Test(Status* target) {
  if (!owner || !target) return false;
  const Status& o = *owner;
  Status& t = *target;
  // The owner, the chara it takes (unless takeType is 12) and its holder are never asked to guard.
  if (target == owner || (target == o.takeStatus && o.takeType != 12) || target == o.holdStatus) return false;
  if (!(t.y - t.boxDepth < posY + depth && t.y + t.boxDepth > posY - depth)) return false;
  if (!(t.z < posZ + 2 * height && posZ < t.z + 2 * t.boxHeight)) return false;
  const double left = t.x - 2 * t.boxX, right = t.x + 2 * (t.boxWidth - t.boxX);
  const bool front = left < frontX + 2 * frontWidth && right > frontX;
  const bool back = left < backX + 2 * backWidth && right > backX;
  // Touching either span sets guardSide 2. A back-guard decision happens only for charas whose
  // learned move 51 is 2, and the size check keeps the index in range.
  if (front || back) {
    if (t.learnedMoves.size() > 51 && t.learnedMoves[51] == 2) DecideBackGuard(target);
    t.guardSide = 2;
  }
  // The defender faces the blow when it has the opposite facing inside the front span, or the same
  // facing inside the back span. In that case guardSide 1 overwrites 2.
  if ((o.facing != t.facing && front) || (o.facing == t.facing && back)) {
    DecideGuard(target);
    t.guardSide = 1;
  }
  return false;
}

namespace {

// The first test after the box was made rolls for an early, clean guard; near misses may still hold.
void FirstTestRolls(GuardSphere& b, Status& t) {
  // The rolls run only while the threshold still equals firstThreshold. With 1.92 and a step of
  // 0.48, the bands start at 2.4, 1.92 and 1.68.
  if (b.firstThreshold != b.guardThreshold) return;
  const double first = b.firstThreshold;
  if (b.guardValue >= first + b.thresholdStep) {
    b.lastRoll = boxrules::RandomBelow(3);
    if (b.lastRoll > 0) t.guardSuccess = 1;
  } else if (b.guardValue >= first) {
    b.lastRoll = boxrules::RandomBelow(2);
    if (b.lastRoll == 0) t.guardSuccess = 1;
  } else if (b.guardValue >= 7.0 / 8.0 * first) {
    b.lastRoll = boxrules::RandomBelow(4);
    if (b.lastRoll == 0) {
      // Only the lowest band sets guarding as well. In DecideGuard the upper bands have already
      // reached the threshold.
      t.guarding = 1;
      t.guardSuccess = 1;
    }
  }
}

double GuardValue(const Status& t, double factor, double exponent) {
  // The value is factor × (guard + 1) raised to (exponent + 0.05 × (g_defenceLevel − 2)). For
  // example, guard 15 at level 2 gives 0.3125 × 16^0.65 ≈ 1.89.
  double value = factor * boxrules::Pow(t.guard + 1, (g_defenceLevel - 2) * 0.05 + exponent);
  if (t.itemEffect36() && boxrules::InCrisis(t)) value *= 1.2;
  return value;
}

}  // namespace

void GuardSphere::DecideGuard(Status* defender) {
  if (!owner || !defender) return;
  Status& t = *defender;
  guardValue = GuardValue(t, 0.3125, 0.65);
  if (guardValue >= guardThreshold) {
    t.guarding = 1;
    // guardedThisFrame is set only against an owner in movestate 2, and not for 139 or −139.
    if (owner->movestate == 2 && owner->attackType != 139 && owner->attackType != -139) t.guardedThisFrame = 1;
  }
  // The rolls come after the threshold test, so they can only add a guard.
  FirstTestRolls(*this, t);
}

void GuardSphere::DecideBackGuard(Status* defender) {
  if (!owner || !defender) return;
  Status& t = *defender;
  guardValue = GuardValue(t, 0.4, 0.6);
  if (guardValue >= guardThreshold) t.backGuarded = 1;
  FirstTestRolls(*this, t);
}

void GuardSphere::Draw(gdi::HDC target) {
  if (!owner) return;
  const double x = owner->x, sx = owner->screenX;
  const double bottom = posY - posZ, top = posY - posZ - 2 * height + 1;
  DrawOutline(target, gdi::RGB(0, 255, 255), frontX - x + sx + 1, top, frontX + 2 * frontWidth - x + sx, bottom);
  DrawOutline(target, gdi::RGB(0, 0, 0), backX - x + sx + 1, top, backX + 2 * backWidth - x + sx, bottom);
  // The purple outline shows the box's depth extent, posY ± depth.
  const double m = (frontX + backX) / 2;
  DrawOutline(target, gdi::RGB(127, 0, 127), m - x + sx + 1, posY - depth + 1, m + frontWidth + backWidth - x + sx,
              posY + depth);
}
