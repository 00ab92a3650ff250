// Objects struck by a blow fly off, roll, are pushed by a blast, are cut in two or, for a bomb, go
// off; a knock-away box blows persons away as well.
#include <cmath>

#include "chara/boxes/hit_sphere.h"
#include "chara/boxes/sphere_rules.h"
#include "chara/status.h"
#include "shell/game_random.h"

using boxrules::OneOf;
namespace slot = boxrules;

namespace {

// The speed of a knocked-away object, or 0 for kinds that do not react.
double KnockSpeed(int kind, double damage) {
  if (OneOf(kind, {2, 3, 4, 6, 11, 12, 13, 14, 15, 17})) return damage * 0.25 + 8;
  if (kind == 5 || kind == 16) return damage * 0.125 + 4;
  return 0;
}

// Away from the side the blow came from.
double Signed(const Status& t, double speed) { return t.knockSide == 1 ? -speed : speed; }

// Rolling starts, stops or a crate jolts as an object is sent off.
void SendOff(Status& t) {
  if (t.kind == 4) {
    t.objectFlag1 = 0;
    t.objectFrame = 0;
  } else if (t.kind == 5) {
    t.count = 6;
  } else if (t.kind == 16 || t.kind == 17) {
    t.objectFlag1 = 1;
  }
}

// The push of an explosion or a whole-stage blow: c by kind.
double PushBase(int kind) {
  switch (kind) {
    case 2:
      return 3;
    case 3:
      return 2;
    case 4:
      return 2;
    case 5:
      return 1;
    case 6:
      return 1;
    case 11:
      return 6;
    case 12:
      return 4;
    case 13:
      return 1;
    case 14:
      return 5;
    case 15:
      return 3;
    case 16:
      return 1;
    default:
      return 0;
  }
}

bool AboveGround(const Status& t) { return t.z - t.topographyZ > 0; }

int BlowSound(const Status& a, const Status& t) {
  const bool moving = (t.throwState >= 2 && t.throwState <= 6) || (a.movestate >= 2 && a.movestate <= 4);
  if (a.itemEffect39() && a.heldKind == 12) return slot::kWeapon14;
  if (OneOf(a.attackType, {142, 206, 255}) && AboveGround(t)) return slot::kWeapon16;
  if (a.heldKind == 12 && moving) return slot::kWeapon14;
  if (t.kind == 12 && moving) return slot::kWeapon14;
  if (OneOf(t.kind, {11, 14, 15}) && t.throwState >= 2 && t.throwState <= 6) return slot::kWeapon15;
  switch (a.kind) {
    case 2:
      return slot::kWeapon09;
    case 3:
      return slot::kWeapon04;
    case 11:
      return slot::kWeapon07;
    case 12:
      return slot::kWeapon08;
    case 13:
      return slot::kWeapon10;
    case 14:
    case 15:
      return slot::kWeapon07;
    default:
      return slot::kWeapon03;
  }
}

}  // namespace

void HitSphere::ObjectBlow(Status* target) {
  if (!owner || !target) return;
  Status& a = *owner;
  Status& t = *target;
  a.cleanHit = 0;
  const double damage = attackValue;
  if (a.objectHit || a.attackType == 123) {
    if ((t.kind >= 2 && t.kind <= 6) || (t.kind >= 11 && t.kind <= 16)) {
      t.hitType = 31;
      t.moveX = Signed(t, damage * 0.25 + PushBase(t.kind));
      if (t.kind == 4) {
        t.objectFlag1 = 0;
        t.objectFrame = 0;
      }
      t.actionStart = 1;
    } else if (t.kind == 17 && !t.objectHit) {
      // A bomb caught in a blast goes off at once, each one in a chain harder than the last.
      t.itemEffect7() = 1;
      t.setItemTimer(0);
      t.hitValue4 = std::abs(boxrules::Trunc(boxrules::Pow(a.hitValue4 + 1.0, 1.5)));
      t.holdStatus = &a;
    }
    return;
  }
  if (a.itemEffect39() && a.heldKind == 12) {
    // The cut: the object falls apart one way or the other.
    lastRoll = boxrules::RandomBelow(2);
    t.hitType = lastRoll == 0 ? 85 : 86;
    t.objectState = 65;
    t.holdStatus = &a;
  } else {
    const double speed = KnockSpeed(t.kind, damage);
    if (speed == 0) return;
    t.hitType = 19;
    t.moveX = Signed(t, speed);
    t.moveY = 0;
    if (OneOf(a.attackType, {142, 206, 255}) && AboveGround(t)) {
      // Struck in the air, the object scatters sideways and upward.
      t.moveY = (Random() * 2.0 / 32768 - 1) * std::fabs(t.moveX) * 0.5;
      t.moveZ = std::fabs(t.moveX) / 3;
    }
    t.holdStatus = &a;
    SendOff(t);
  }
  boxrules::PlayAt(BlowSound(a, t), t);
}

void HitSphere::HitObject(Status* target) {
  if (!owner || !target) return;
  Status& a = *owner;
  Status& t = *target;
  t.knockFlag = 0;
  if (t.kind < 2) {
    if (t.hitType == 11 || t.hitType == 32) {
      t.count = 8;
    } else if (t.hitType == 12) {
      // A held chara stays as it is.
    } else if (t.hitType == 44) {
      t.hitType = 11;
      t.count = 8;
      t.knockedAway = 0;
    } else if (a.attackType == 198 || a.hitType == 58) {
      if (OneOf(t.hitType, {0, 1, 3, 4, 33})) t.actionStart = 1;
      t.takeStatus = nullptr;
      t.takeType = 0;
      t.heldKind = 0;
      t.hitType = 23;
      t.attackType = 0;
      t.airAttackState = 0;
      t.airAttackTimer = 0;
      t.count = 0;
      t.movestate = 0;
    }
    return;
  }
  a.cleanHit = 0;
  const double speed = KnockSpeed(t.kind, attackValue);
  if (speed == 0) return;
  t.hitType = 19;
  t.moveX = Signed(t, speed);
  t.holdStatus = &a;
  SendOff(t);
}
