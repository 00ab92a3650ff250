// The per-kind tables of the movable objects.
#include "chara/objects/object_kinds.h"

namespace objects {

namespace {

struct KindRow {
  int kind;
  BodyBox box;    // at construction
  Cell cell;      // the main cell as the object is made
  int16_t width;  // body box while no state sets it
  int16_t height;
};

// The tyre's main cell and body height change when it rolls or stands up (pose 4); the cart's cell
// shows its wheels in two positions.
constexpr KindRow kKinds[] = {
    {kSkateboard, {0, 24, 24, 4, 4}, {0, 0, 24, 8, 0, 4}, 24, 4},
    {kTrashCan, {0, 16, 16, 4, 16}, {24, 0, 16, 16, 0, 0}, 16, 16},
    {kTyre, {0, 16, 16, 4, 8}, {0, 8, 16, 8, 0, 0}, 16, 8},
    {kCrate, {0, 16, 16, 4, 8}, {56, 0, 16, 16, 0, 0}, 16, 16},
    {kCart, {0, 24, 24, 4, 12}, {72, 0, 24, 14, 0, 0}, 24, 12},
    {kStone, {0, 8, 8, 4, 8}, {16, 8, 8, 8, 0, 4}, 8, 8},
    {kWoodenSword, {0, 12, 12, 4, 12}, {0, 16, 9, 16, 0, 0}, 12, 8},
    {kIronPipe, {0, 16, 16, 4, 16}, {25, 16, 12, 22, 0, 11}, 16, 8},
    {kGlove, {0, 8, 8, 4, 8}, {0, 55, 8, 8, 0, 4}, 8, 8},
    {kChain, {0, 16, 16, 4, 16}, {0, 38, 15, 16, 0, 8}, 16, 8},
    {kShotBall, {0, 8, 8, 4, 8}, {8, 55, 8, 8, 0, 4}, 8, 8},
    {kBomb, {0, 8, 8, 4, 8}, {74, 30, 8, 8, 0, 4}, 8, 8},
};

const KindRow* RowOf(int kind) {
  for (const KindRow& row : kKinds)
    if (row.kind == kind) return &row;
  return nullptr;
}

}  // namespace

bool FirstBodyBox(int kind, BodyBox& box) {
  const KindRow* row = RowOf(kind);
  if (!row) return false;
  box = row->box;
  return true;
}

Cell FirstCell(int kind, bool rolling, int poseFrame) {
  const KindRow* row = RowOf(kind);
  if (!row) return {};
  if (kind == kTyre && (rolling || poseFrame == 4)) return {40, 0, 16, 16, 0, 0};
  if (kind == kCart && poseFrame != 0 && poseFrame != 2) return {96, 0, 24, 14, 0, 0};
  return row->cell;
}

Cell FirstFuseCell(int kind) { return kind == kBomb ? Cell{82, 20, 4, 6, 2, -4} : Cell{}; }

bool KindBoxSize(int kind, bool rolling, int poseFrame, int16_t& width, int16_t& height) {
  const KindRow* row = RowOf(kind);
  if (!row) return false;
  width = row->width;
  height = kind == kTyre && (rolling || poseFrame == 4) ? int16_t(16) : row->height;
  return true;
}

}  // namespace objects
