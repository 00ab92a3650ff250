// The attack box: its shape from the attack and weapon tables, how it follows its owner, where it
// reaches and how it is drawn for the developer display.
#include "chara/boxes/hit_sphere.h"

#include <algorithm>
#include <vector>

#include "chara/boxes/attack_status.h"
#include "chara/boxes/sphere_rules.h"
#include "chara/boxes/weapon_status.h"
#include "chara/status.h"

using boxrules::OneOf;

namespace {

// Every attack box alive, so that a chara about to be deleted can be taken off their hit lists.
std::vector<HitSphere*>& LiveBoxes() {
  static std::vector<HitSphere*> boxes;
  return boxes;
}

void Forget(HitSphere* box) {
  auto& boxes = LiveBoxes();
  boxes.erase(std::remove(boxes.begin(), boxes.end(), box), boxes.end());
}

// The box's lengths from its two records; without the weapon's additions when asked.
void TakeExtents(HitSphere& b, bool withWeapon) {
  const AttackStatus& a = *b.attack;
  const WeaponStatus none;
  const WeaponStatus& w = withWeapon && b.weapon ? *b.weapon : none;
  b.offsetX = a.offsetX + w.offsetX + w.reach;
  b.offsetY = a.offsetY + w.offsetY;
  b.offsetZ = a.offsetZ + w.offsetZ;
  b.frontWidth = a.frontWidth + w.reach;
  b.backWidth = a.backWidth;
  b.depth = a.depth + w.depth;
  b.height = a.height + w.height;
}

// The two spans about the owner's x. Facing 1 mirrors the facing-0 box about x + centre.
void PlaceSpans(HitSphere& b, const Status& o, double centre) {
  const double x = o.x;
  if (o.facing == 0) {
    b.frontX = x - 2 * b.offsetX;
    b.backX = x + 2 * (b.frontWidth - b.offsetX);
  } else {
    b.frontX = x + 2 * (centre + b.offsetX - b.frontWidth);
    b.backX = x + 2 * (centre + b.offsetX - b.frontWidth - b.backWidth);
  }
}

// Attacks that reach across the whole stage (123) or to its edge ahead (139, -139).
void StageShapes(HitSphere& b, const Status& o) {
  if (o.attackType == 123) {
    boxrules::WholeStageSpans(b, o);
  } else if (o.attackType == 139 || o.attackType == -139) {
    boxrules::EdgeAheadFront(b, o, o.facing == 1);
    b.backX = o.facing == 1 ? o.x : o.x + 16;
    b.backWidth = 8;
    b.offsetZ = 4;
    b.depth = 12;
    b.height = 30;
  }
}

void FollowOwner(HitSphere& b, const Status& o) {
  b.posY = o.y + 2 * b.offsetY;
  b.posZ = o.z + 2 * b.offsetZ;
}

}  // namespace

HitSphere::HitSphere() { LiveBoxes().push_back(this); }

HitSphere::HitSphere(Status* boxOwner) : HitSphere() {
  owner = boxOwner;
  if (!owner) return;
  const Status& o = *owner;
  boxType = o.attackType;
  boxFacing = o.facing;
  lifetime = boxType == 167 ? 64 : 0;
  attackValue = 0;
  attack = new AttackStatus(owner, o.attackType, o.hitType, o.kind);
  weapon = new WeaponStatus(o.kind, o.heldKind);
  if (OneOf(o.hitType, {28, 70, 72}) || o.attackType == 155 || o.attackType == 158) weapon->ClearExtents();
  TakeExtents(*this, true);
  PlaceSpans(*this, o, o.boxCentre);
  StageShapes(*this, o);
  posY = o.y + 2 * offsetY;
  posZ = boxType == 167 ? o.topographyZ + 8 + 2 * offsetZ : o.z + 2 * offsetZ;
}

HitSphere::~HitSphere() {
  Forget(this);
  if (owner) {
    owner->boxFlagA() = 0;
    owner->boxFlagB() = 0;
  }
}

void HitSphere::ForgetTarget(const Status* gone) {
  for (HitSphere* box : LiveBoxes()) {
    auto& list = box->hitList;
    list.erase(std::remove(list.begin(), list.end(), gone), list.end());
  }
}

void HitSphere::Update() {
  if (owner && attack) {
    const Status& o = *owner;
    const bool object = o.kind >= 2;
    if (OneOf(o.attackType, {7, 8, 104, -104})) {
      // A swung weapon's box sways with the swing; its record stays as made.
      if (OneOf(o.count, {4, 8, 16, 20, 28, 32, 40, 44})) offsetX -= 1;
      if (OneOf(o.count, {12, 24, 36})) offsetX += 1;
      PlaceSpans(*this, o, 16);
      FollowOwner(*this, o);
    } else if (boxType == 167) {
      // The travelling box runs along the ground the way its owner faced when it was made.
      attack->Update();
      TakeExtents(*this, true);
      const double step = (3.0 * o.weaponSkill + o.spiritMax) * 0.05;
      frontX += boxFacing == 1 ? step : -step;
      backX += boxFacing == 1 ? step : -step;
    } else if (boxType == 188 && o.count > 0) {
      attack->Update();
      TakeExtents(*this, false);
      PlaceSpans(*this, o, object ? o.boxWidth : o.boxCentre);
      FollowOwner(*this, o);
    } else {
      attack->Update();
      TakeExtents(*this, true);
      PlaceSpans(*this, o, object ? o.boxWidth - o.boxX : o.boxCentre);
      StageShapes(*this, o);
      FollowOwner(*this, o);
    }
  }
  if (lifetime > 0) --lifetime;
}

bool HitSphere::FrontMeets(const Status& t) const {
  const double left = t.x - 2 * t.boxX, right = t.x + 2 * (t.boxWidth - t.boxX);
  return frontWidth > 0 && frontX < right && left < frontX + 2 * frontWidth;
}

bool HitSphere::BackMeets(const Status& t) const {
  const double left = t.x - 2 * t.boxX, right = t.x + 2 * (t.boxWidth - t.boxX);
  return backWidth > 0 && backX < right && left < backX + 2 * backWidth;
}

bool HitSphere::Overlaps(const Status& t) const {
  if (!FrontMeets(t) && !BackMeets(t)) return false;
  if (!(posY + depth > t.y - t.boxDepth && posY - depth < t.y + t.boxDepth)) return false;
  return posZ + 2 * height > t.z && posZ < t.z + 2 * t.boxHeight;
}

void HitSphere::Draw(gdi::HDC target) {
  if (!owner) return;
  const double x = owner->x, sx = owner->screenX;
  const double bottom = posY - posZ;
  DrawOutline(target, gdi::RGB(255, 0, 0), frontX - x + sx + 1, bottom - 2 * height + 1,
              frontX + 2 * frontWidth - x + sx, bottom);
  DrawOutline(target, gdi::RGB(255, 255, 0), backX - x + sx + 1, bottom - 2 * height + 1,
              backX + 2 * backWidth - x + sx, bottom);
  const double m = (frontX + backX) / 2 - x + sx;
  DrawOutline(target, gdi::RGB(0, 0, 255), m + 1, posY - depth + 1, m + frontWidth + backWidth, posY + depth);
}
