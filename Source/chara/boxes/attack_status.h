// The shape of one attack or guard box for the action its owner performs, owned by that box.
// Lengths are in the half-pixel units of the body box.
#pragma once
#include <cstdint>

struct Status;

class AttackStatus {
 public:
  // Box shapes
  // One row of the shape tables: offsets x, y, z; front and back width; depth and height.
  struct Shape {
    double x, y, z;
    int32_t front, back, depth, height;
  };
  AttackStatus() = default;
  // Fills the shape from the table of attack types by the three keys, reading the owner where a row
  // says so. Keys that no row matches leave the shape zero (a box that covers nothing).
  AttackStatus(Status* owner, int attackType, int hitType, int kind);
  // Rewrites the shape for the owner's current frame where the attack's row animates the box.
  void Update();
  void SetShape(const Shape& shape, uint8_t heldOnly);
  // The full blast of an exploding bomb, larger when its thrower gave it the bigger blast.
  static Shape Blast(const Status& owner);
  // End of box shapes

  double offsetX = 0;  // x offset of the box's outer edge from the owner's x
  double offsetY = 0;  // depth offset of the box centre
  double offsetZ = 0;  // height offset of the box bottom above the owner's z
  int32_t depth = 0;   // half depth
  int32_t height = 0;
  int32_t frontWidth = 0;      // outer (front) part; may be negative
  int32_t backWidth = 0;       // inner (back) part, joining the front part on the owner's side
  uint8_t heldTargetOnly = 0;  // 1: hits only the chara the owner holds, wherever it stands
  Status* owner = nullptr;     // not owned
  int32_t attackType = 0;      // the three keys the shape was chosen by
  int32_t hitType = 0;
  int32_t kind = 0;
  int32_t boxIndex = 0;  // 1 on the second box of an attack that makes two
};
