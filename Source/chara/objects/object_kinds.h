// objects/: the movable objects and weapons (class chara/weapon.h): kinds, states, physics, poses, drawing.
// What each kind of movable object is made of: its body box when it is made, the size its body box
// takes while it lies or flies, and the cells of the object sheet it is drawn from.
#pragma once
#include <cstdint>

namespace objects {

// The object kinds (kind of the record); 1 is a person.
enum Kind : int {
  kSkateboard = 2,
  kTrashCan = 3,
  kTyre = 4,
  kCrate = 5,
  kCart = 6,
  kStone = 11,
  kWoodenSword = 12,
  kIronPipe = 13,
  kGlove = 14,
  kChain = 15,
  kShotBall = 16,
  kBomb = 17,
};

// A body box in half pixels.
struct BodyBox {
  int16_t boxX, boxWidth, boxCentre, boxDepth, boxHeight;
};

// A cell of the object sheet: place, size and screen offset (half pixels).
struct Cell {
  int32_t x, y, width, height, offsetX, offsetY;
};

// The body box a new object of `kind` gets; false for a kind that is no object.
bool FirstBodyBox(int kind, BodyBox& box);

// The main cell of a new object of `kind`; the tyre's and the cart's depend on how they lie.
// All zero for a kind that is no object.
Cell FirstCell(int kind, bool rolling, int poseFrame);

// The second cell: the bomb's fuse; zeros for every other kind.
Cell FirstFuseCell(int kind);

// Width and height of the body box while no action state sets it; false for a kind outside the table.
bool KindBoxSize(int kind, bool rolling, int poseFrame, int16_t& width, int16_t& height);

}  // namespace objects
