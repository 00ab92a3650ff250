// What a box owner holds (or what a flying object is) adds to the box's shape and damage; owned by
// the attack or guard box. Lengths are in half pixels.
#pragma once

class WeaponStatus {
 public:
  // Weapon rows
  WeaponStatus() = default;
  // The row of what a chara of `kind` holds (`heldKind`, 1 for a person), or of its own kind when it
  // is an object holding nothing.
  WeaponStatus(int kind, int heldKind);
  // Clears the six additions to the box, keeping the two power factors.
  void ClearExtents();
  // End of weapon rows

  double heldPower = 0;    // damage factor when the holder swings it
  double thrownPower = 0;  // damage factor when it flies
  double offsetX = 0;      // added to the box offsets
  double offsetY = 0;
  double offsetZ = 0;
  double reach = 0;   // added to the x offset and to the front width
  double depth = 0;   // added to the half depth
  double height = 0;  // added to the height
};
