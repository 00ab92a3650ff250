// What a chara holds, or what a flying object is, adds to its attack and guard boxes.
#include "chara/boxes/weapon_status.h"

#include <initializer_list>

namespace {

// One row per held kind: the damage factor, three box offsets, and the additions to reach, depth
// and height.
struct HeldRow {
  int kind;
  double power, x, y, z, reach, depth, height;
};

// Rows of a thing held by a fighter.
const HeldRow kHeldRows[] = {
    {1, 1.5, 0, 0, 0, 26, 0, 0},  {2, 1.2, 0, 0, 2, 19, 0, -8},  {3, 1.2, 0, 0, 5, 11, 0, -6},
    {4, 1.5, 0, 0, 5, 11, 0, -6}, {5, 1.8, 0, 0, 5, 11, 0, -6},  {6, 1.5, 6, 0, -1, 16, 0, -10},
    {11, 1.1, 0, 0, 0, 5, 0, 0},  {12, 1.4, 2, 0, 0, 12, 0, 0},  {13, 1.3, 2, 0, 0, 17, 0, 0},
    {14, 1.7, 0, 0, 0, 5, 0, 0},  {15, 1.4, 2, 0, -7, 17, 0, 0}, {16, 1.8, 0, 0, 0, 7, 0, 0},
    {17, 1.4, 0, 0, 0, 7, 0, 0},
};

// The power factor of an object flying by itself.
double OwnPower(int kind) {
  switch (kind) {
    case 2:
      return 1.2;
    case 3:
      return 1.2;
    case 4:
      return 1.5;
    case 5:
      return 1.8;
    case 6:
      return 1.5;
    case 11:
      return 1.1;
    case 12:
      return 1.4;
    case 13:
      return 1.3;
    case 14:
      return 1.6;
    case 15:
      return 1.3;
    case 16:
      return 1.8;
    case 17:
      return 1.6;
    default:
      return 0;
  }
}

}  // namespace

WeaponStatus::WeaponStatus(int kind, int heldKind) {
  auto held = [&](int k) {
    // There is no break, so the last row whose kind matches wins. Each kind appears once in the
    // table, so exactly one row applies.
    for (const HeldRow& row : kHeldRows) {
      if (row.kind != k) continue;
      heldPower = thrownPower = row.power;
      offsetX = row.x;
      offsetY = row.y;
      offsetZ = row.z;
      reach = row.reach;
      depth = row.depth;
      height = row.height;
    }
  };
  if (heldKind == 1) {
    held(1);
    return;
  }
  // The held kind and the own kind are checked together in this order, and the first k that
  // matches either one decides. For example, kind 2 holding kind 3 matches kind == 2 at k = 2
  // first, so it takes its own power of 1.2 and ignores row 3.
  for (int k : {2, 3, 4, 5, 6, 11, 12, 13, 14, 15, 16, 17}) {
    if (heldKind == k) {
      held(k);
      return;
    }
    if (kind == k) {
      heldPower = thrownPower = OwnPower(k);
      // An object flying by itself gets only its power and a height addition of -4. All its other
      // extents stay 0.
      height = -4;
      return;
    }
  }
  // These kinds have no row and no own power: kind 1 gets 1.5 and any other kind gets 1.0. All six
  // extents stay 0.
  heldPower = thrownPower = kind == 1 ? 1.5 : 1.0;
}

void WeaponStatus::ClearExtents() {
  offsetX = offsetY = offsetZ = 0;
  reach = depth = height = 0;
}
