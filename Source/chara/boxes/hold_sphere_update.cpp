// Late in every frame the grab box puts its held owner in its place by the holder, and rebuilds its
// four bands around the owner, stretched along a moving object's speed.
#include <cmath>

#include "chara/boxes/hold_sphere.h"
#include "chara/boxes/hold_sphere_placement.h"
#include "chara/boxes/sphere_rules.h"
#include "chara/status.h"

using boxrules::OneOf;
using holdplace::Placement;

namespace {

void Flip(Status& s) { s.facing = s.facing == 0 ? 1 : 0; }

struct Size {
  double offsetX, width, depth;
};

// The span and depth band by the owner's kind; false for a kind that keeps its values.
bool SizeOfKind(int kind, Size& size) {
  if (kind == 1)
    size = {0, 18, 10};
  else if (kind == 2 || kind == 6)
    size = {0, 24, 6};
  else if (OneOf(kind, {3, 4, 5, 13, 15}))
    size = {0, 16, 6};
  else if (OneOf(kind, {11, 14, 16, 17}))
    size = {4, 16, 6};
  else if (kind == 12)
    size = {2, 16, 6};
  else
    return false;
  return true;
}

}  // namespace

void HoldSphere::Update() {
  if (!owner) return;
  Status& o = *owner;
  if (holder) {
    Status& h = *holder;
    const int hold = o.holdType;
    const bool sameWay = (hold == 31 && h.movestate != 3 && h.movestate != 4) ||
                         OneOf(hold, {91, 105, 107, 143, 144, 145, 146, 147, 148, 172}) ||
                         (hold == 2 && o.kind >= 2 && o.kind <= 11 && (h.attackType == 22 || h.attackType == 23));
    if (sameWay) {
      if (o.facing != h.facing) {
        Flip(o);
        snapToHolder = 1;
      }
    } else if (!OneOf(hold, {36, 38, 151, 176}) && o.facing == h.facing) {
      Flip(o);
      snapToHolder = 1;
    }

    const Placement place = holdplace::Lookup(hold, o.kind, h);
    switch (place.kind) {
      case Placement::Kind::end:
        return;
      case Placement::Kind::set:
        holdOffsetX = place.x;
        holdOffsetY = 0;
        holdOffsetZ = place.z;
        break;
      case Placement::Kind::keep:
        break;
      case Placement::Kind::drag:
        snapToHolder = 0;
        break;
      case Placement::Kind::hover:
        holdOffsetZ = 4;
        snapToHolder = 0;
        break;
    }

    const double dx = (16 - o.boxCentre) + (h.facing == 0 ? holdOffsetX : -holdOffsetX);
    const double dy = holdOffsetY, dz = holdOffsetZ;
    if (snapToHolder) {
      o.moveX = h.x - o.x + dx;
      o.moveY = h.y - o.y + dy;
      o.moveZ = h.z - o.z + dz;
      o.snapShift = {o.moveX, o.moveY, o.moveZ};
      snapToHolder = 0;
    } else {
      o.moveX = h.moveX;
      o.moveY = h.moveY;
      o.moveZ = h.moveZ;
      o.snapShift = {0, 0, 0};
    }
    if (place.kind == Placement::Kind::drag) {
      o.x += o.moveX;
      o.y += o.moveY;
      o.z += o.moveZ;
    } else {
      o.x = h.x + dx;
      o.y = h.y + dy;
      o.z = h.z + dz;
      o.topographyZ = h.topographyZ;
      o.floatZ = h.floatZ;
      o.waterDepth = h.waterDepth;
    }
  }

  Size size{};
  if (SizeOfKind(o.kind, size)) {
    offsetX = size.offsetX;
    width = size.width;
    depth = size.depth;
  }
  boxHalfHeight = {32, 22, 18, 4};
  boxLeft = o.facing == 0 ? o.x - 2 * offsetX : o.x + 2 * (o.boxCentre + offsetX - width);
  boxY = o.y + 2 * offsetY;
  for (size_t k = 0; k < 4; ++k) boxBottom[k] = o.z + 2 * boxOffsetZ[k];
  if (o.kind >= 2 && o.hitType != 26) {
    // A moving object can be grabbed all along the way it moves this frame.
    if (o.moveX < 0) boxLeft += 6 * o.moveX;
    width += 3 * std::fabs(o.moveX);
    boxY += 3 * o.moveY;
    depth += 3 * std::fabs(o.moveY);
    for (size_t k = 0; k < 4; ++k) {
      boxHalfHeight[k] += 3 * std::fabs(o.moveZ);
      if (o.moveZ < 0) boxBottom[k] += 6 * o.moveZ;
    }
  }

  if (holder) {
    // The held one's sprites bob with the holder's body.
    const Status& h = *holder;
    int shift = h.bodyDrawY;
    if (o.holdType == 33 && h.hitType != 1 && h.hitType != 4) {
      shift = h.bodyDrawY + 16;
    } else if (OneOf(o.holdType, {12, 31, 32, 53, 54, 101, 102})) {
      shift = 0;
    }
    o.headDrawY = int16_t(o.headDrawY + shift);
    o.bodyDrawY = int16_t(o.bodyDrawY + shift);
  }
}
