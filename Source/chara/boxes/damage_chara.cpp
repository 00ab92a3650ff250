// The number that floats up over a fighter after it took damage, rising one pixel a frame for 32
// frames.
#include "chara/boxes/damage_chara.h"

#include "chara/boxes/sphere_rules.h"
#include "chara/status.h"

DamageChara::DamageChara(Status* damaged, gdi::HDC digits, gdi::HDC mask)
    : value(damaged ? boxrules::Trunc(damaged->lastDamage) : 0), digitSheet(digits), digitMask(mask) {
  owner = damaged;
}

void DamageChara::Update() {
  ++count;
  if (count > 32) expired = 1;
}

namespace {

// Calls draw(x, y, digit) for every digit cell of the number, units first, skipping the cells that
// lie wholly left of or above the screen.
template <class DrawCell>
void EachCell(const DamageChara& number, DrawCell draw) {
  const Status& o = *number.owner;
  int32_t v = number.value;
  int k = 0;
  do {
    const int digit = v % 10;
    const double x = 18 - 16 * k + o.screenX;
    const double y = o.y - o.z - number.count - 80;
    if (x + 16 >= 0 && y + 16 >= 0) draw(boxrules::Trunc(x), boxrules::Trunc(y), digit);
    v /= 10;
    ++k;
  } while (v != 0);
}

}  // namespace

void DamageChara::Draw(gdi::HDC target) {
  if (expired || !owner) return;
  EachCell(*this, [&](int32_t x, int32_t y, int digit) {
    // The mask whitens the digit's pixels, then the sheet darkens them to the digit's colours.
    gdi::BitBltMaskPair(target, x, y, 16, 16, digitMask, digitSheet, 16 * digit, 0);
  });
}

void DamageChara::DrawTransparent(gdi::HDC target) {
  if (expired || !owner) return;
  EachCell(*this, [&](int32_t x, int32_t y, int digit) {
    gdi::TransparentBlt(target, x, y, 16, 16, digitSheet, 16 * digit, 0, 16, 16, gdi::RGB(0, 200, 200));
  });
}
