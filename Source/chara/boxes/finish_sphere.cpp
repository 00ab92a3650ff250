// The finishing-blow box: a fixed box around a staggered fighter that marks every chara standing in
// it, whatever its side or state.
#include "chara/boxes/finish_sphere.h"

#include "chara/status.h"

FinishSphere::FinishSphere(Status* boxOwner) {
  owner = boxOwner;
  offsetX = 15;
  offsetY = 0;
  offsetZ = -8;
  width = 47;
  depth = 8;
  height = 48;
  if (owner) {
    posX = owner->x - 30;
    posY = owner->y;
    posZ = owner->z - 16;
  }
}

bool FinishSphere::Test(Status* target) {
  if (!target || target == owner) return false;
  const Status& t = *target;
  // The target's x span is taken from its x, without its box offset.
  const bool across = posX + 2 * width > t.x && posX < t.x + 2 * t.boxWidth;
  const bool deep = posY + depth > t.y - t.boxDepth && posY - depth < t.y + t.boxDepth;
  const bool high = posZ + 2 * height > t.z && posZ < t.z + 2 * t.boxHeight;
  if (across && deep && high) target->finishHit = 1;
  return false;
}

void FinishSphere::Update() {
  if (!owner) return;
  posX = owner->x - 2 * offsetX;
  posY = owner->y + 2 * offsetY;
  posZ = owner->z + 2 * offsetZ;
}

void FinishSphere::Draw(gdi::HDC target) {
  if (!owner) return;
  const double x = owner->x, sx = owner->screenX;
  const double bottom = posY - posZ;
  DrawOutline(target, gdi::RGB(255, 255, 255), posX - x + sx + 1, bottom - 2 * height + 1, posX + 2 * width - x + sx,
              bottom);
}
