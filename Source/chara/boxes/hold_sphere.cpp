// The grab box: where its owner can be taken hold of, carried or ridden; who holds it, and how the
// hold is let go when the box or one of the two charas goes away.
#include "chara/boxes/hold_sphere.h"

#include <algorithm>
#include <vector>

#include "chara/status.h"

namespace {

// Every grab box alive, so that holds can be found from either chara's record.
std::vector<HoldSphere*>& LiveBoxes() {
  static std::vector<HoldSphere*> boxes;
  return boxes;
}

struct Size {
  double offsetX, width, depth;
};

// The span and depth band a new box gets by its owner's kind.
Size FirstSize(int kind) {
  switch (kind) {
    case 1:
      return {0, 18, 10};
    case 2:
      return {0, 12, 6};
    case 3:
    case 4:
    case 5:
      return {0, 16, 6};
    case 6:
      return {0, 24, 6};
    case 11:
      return {2, 12, 6};
    case 12:
      return {2, 16, 6};
    case 13:
      return {0, 16, 6};
    case 14:
      return {2, 12, 6};
    case 15:
      return {0, 16, 6};
    case 16:
    case 17:
      return {2, 12, 6};
    default:
      return {0, 0, 0};
  }
}

}  // namespace

HoldSphere::HoldSphere() { LiveBoxes().push_back(this); }

HoldSphere::HoldSphere(Status* boxOwner) : HoldSphere() {
  owner = boxOwner;
  holder = nullptr;
  offsetY = 0;
  boxOffsetZ = {-24, -14, -10, -34};
  boxHalfHeight = {32, 22, 18, 4};
  holdOffsetX = holdOffsetY = holdOffsetZ = 0;
  snapToHolder = 1;
  if (!owner) return;
  const Status& o = *owner;
  const Size size = FirstSize(o.kind);
  offsetX = size.offsetX;
  width = size.width;
  depth = size.depth;
  boxLeft = o.facing == 0 ? o.x - 2 * offsetX : o.x + 2 * (16 + offsetX - width);
  boxY = o.y + 2 * offsetY;
  for (size_t k = 0; k < 4; ++k) boxBottom[k] = o.z + 2 * boxOffsetZ[k];
}

HoldSphere::~HoldSphere() {
  auto& boxes = LiveBoxes();
  boxes.erase(std::remove(boxes.begin(), boxes.end(), this), boxes.end());
  if (holder) {
    holder->takeType = 0;
    holder->heldKind = 0;
    holder->takeStatus = nullptr;
  }
  if (owner) owner->areaEntryFlag = 0;
}

HoldSphere* HoldSphere::Of(const Status* boxOwner) {
  for (HoldSphere* box : LiveBoxes())
    if (box->owner == boxOwner) return box;
  return nullptr;
}

void HoldSphere::ReleaseHeld(Status& held) {
  bool cut = false;
  auto letGo = [&](Status& holder) {
    if (holder.takeStatus != &held) return;
    holder.takeStatus = nullptr;
    holder.takeType = 0;
    holder.heldKind = 0;
    cut = true;
  };
  if (HoldSphere* box = Of(&held); box && box->holder) {
    letGo(*box->holder);
    box->holder = nullptr;
    cut = true;
  }
  if (held.holdStatus) letGo(*held.holdStatus);
  held.holdStatus = nullptr;
  held.holdType = 0;
  if (cut) held.areaEntryFlag = 0;
}

void HoldSphere::ForgetHolder(const Status* gone) {
  for (HoldSphere* box : LiveBoxes())
    if (box->holder == gone) box->holder = nullptr;
}

void HoldSphere::Draw(gdi::HDC target) {
  if (!owner) return;
  static const gdi::COLORREF kBandColours[4] = {gdi::RGB(255, 0, 255), gdi::RGB(0, 255, 255), gdi::RGB(255, 255, 0),
                                                gdi::RGB(0, 0, 255)};
  const double left = owner->screenX + boxLeft - owner->x;
  const double right = left + 2 * width;
  for (size_t k = 0; k < 4; ++k) {
    const double bottom = boxY - boxBottom[k];
    DrawOutline(target, kBandColours[k], left + 1, bottom - 2 * boxHalfHeight[k] + 1, right, bottom);
  }
  DrawOutline(target, gdi::RGB(0, 255, 0), left + 1, boxY - 2 * depth + 1, right, boxY + 2 * depth);
}
