// The shape of an attack or guard box, chosen by the owner's attack type, hit type and kind.
#include "chara/boxes/attack_status.h"

#include <cmath>
#include <vector>

#include "chara/boxes/sphere_rules.h"
#include "chara/status.h"

using boxrules::OneOf;
using Shape = AttackStatus::Shape;

namespace {

// One table row: every attack type in types shares shape, and heldOnly becomes the box's
// heldTargetOnly flag. A negative type is its own key, so 104 and -104 need separate entries even
// when they share a row.
struct Row {
  std::vector<int> types;
  Shape shape;
  uint8_t heldOnly;
};

// The attack types with a fixed shape. The held-target moves hit only the chara the owner holds.
const std::vector<Row>& AttackRows() {
  // Built once on the first call and kept for the program's life. AttackRow scans the rows in this
  // order, so a type listed in two rows would take the earlier row's shape.
  static const std::vector<Row> rows = {
      {{1, 30, 31, 100, 136, 182}, {12, 0, 8, 10, 10, 8, 22}, 0},
      {{2, 101, 150}, {13, 0, 0, 11, 10, 8, 21}, 0},
      {{3, 115}, {15, 0, 8, 15, 10, 8, 27}, 0},
      {{4, 116}, {16, 0, 0, 14, 10, 8, 25}, 0},
      {{5, 102, 135, 142, 206, 255}, {6, 0, 8, 4, 6, 8, 22}, 0},
      {{6,   13,  113, 137, 161, 162, 163, 164, 166, 183, 189, 190, 191, 192, 196,
        197, 199, 202, 203, 204, 207, 244, 245, 246, 247, 248, 249, 250, 253, 254},
       {6, 0, 8, 8, 6, 8, 22},
       0},
      {{7, 8, 104, -104}, {-2, 0, 8, 4, 2, 8, 22}, 0},
      {{12}, {0, 0, 8, 8, 6, 8, 22}, 0},
      {{17, 105}, {0, 0, 0, 9, 8, 8, 16}, 0},
      {{18}, {8, 0, 8, 6, 6, 8, 22}, 0},
      {{19}, {6, 0, 0, 2, 1, 8, 20}, 0},
      {{20}, {-36, 0, 0, 2, 1, 8, 20}, 0},
      {{24, -30, -31, -100, -136}, {7, 0, 8, 5, 10, 8, 22}, 0},
      {{25, -115}, {10, 0, 8, 10, 10, 8, 27}, 0},
      {{27}, {11, 0, -4, 13, 12, 8, 21}, 0},
      {{28}, {-8, 0, 0, 4, 6, 8, 32}, 0},
      {{29}, {-20, 0, 8, -18, 6, 8, 22}, 0},
      {{32, 33, 34, 147, 148}, {8, 0, 0, 12, 10, 8, 22}, 0},
      {{106, 117, 149, 173}, {3, 0, 0, 12, 12, 8, 24}, 0},
      {{107}, {7, 0, 0, 9, 8, 8, 32}, 0},
      {{108, -108}, {10, 0, 8, 18, 18, 8, 22}, 0},
      {{109}, {12, 0, -6, 10, 10, 15, 23}, 0},
      {{111}, {12, 0, 4, 18, 18, 15, 24}, 0},
      {{114, 157}, {9, 0, -1, 25, 9, 8, 18}, 0},
      {{-114}, {-17, 0, -1, -1, 9, 8, 29}, 0},
      {{118}, {12, 0, 8, 10, 10, 15, 22}, 0},
      {{119}, {6, 0, 8, 8, 6, 15, 20}, 0},
      {{120}, {17, 0, 4, 19, 8, 8, 26}, 0},
      {{123, 139, -139}, {0, 0, 0, 0, 0, 0, 0}, 0},
      {{125}, {1, 0, 2, 10, 10, 8, 20}, 0},
      {{126}, {7, 0, -4, 14, 4, 8, 26}, 0},
      {{127}, {9, 0, 6, 13, 4, 8, 15}, 0},
      {{-127}, {4, 0, 6, 10, 2, 8, 15}, 0},
      {{128}, {13, 0, 8, 13, 8, 8, 21}, 0},
      {{129}, {8, 0, 6, 12, 4, 8, 16}, 0},
      {{130, 154}, {14, 0, 8, 12, 10, 8, 22}, 0},
      {{-130, -154}, {9, 0, 8, 7, 10, 8, 22}, 0},
      {{131}, {11, 0, 13, 8, 7, 8, 18}, 0},
      {{132}, {0, 0, 0, 8, 8, 8, 24}, 0},
      {{133}, {0, 0, -10, 8, 33, 8, 68}, 0},
      {{134}, {12, 0, 8, 13, 7, 8, 27}, 0},
      {{138}, {15, 0, 0, 20, 20, 8, 16}, 0},
      {{140}, {9, 0, 0, 9, 8, 8, 22}, 0},
      {{141}, {2, 0, 0, 6, 4, 8, 44}, 0},
      {{143}, {-6, 0, 8, 8, 6, 8, 22}, 0},
      {{146}, {12, 0, 8, 13, 8, 8, 21}, 0},
      {{152}, {12, 0, 8, 20, 20, 15, 24}, 0},
      {{155}, {8, 0, 0, 16, 16, 8, 21}, 0},
      {{156}, {6, 0, 0, 14, 14, 8, 24}, 0},
      {{158}, {12, 0, 0, 20, 20, 8, 32}, 0},
      {{159}, {0, 0, 0, 8, 8, 8, 32}, 0},
      {{160}, {12, 0, 0, 20, 8, 8, 40}, 0},
      {{-160}, {7, 0, 0, 15, 8, 8, 40}, 0},
      {{165}, {8, 0, 6, 6, 6, 8, 26}, 0},
      {{167}, {6, 0, 0, -3, 2, 15, 24}, 0},
      {{168, 257}, {9, 0, 8, 10, 10, 8, 22}, 0},
      {{169}, {-19, 0, 0, -11, 15, 8, 30}, 0},
      {{170}, {14, 0, -8, 22, 22, 8, 48}, 0},
      {{171}, {5, 0, 0, 3, 14, 8, 24}, 0},
      {{-171}, {0, 0, 0, -2, 14, 8, 24}, 0},
      {{172}, {1, 0, 22, 4, 6, 8, 22}, 0},
      {{174}, {0, 0, 5, 8, 8, 8, 32}, 0},
      {{175}, {7, 0, 0, 15, 15, 8, 16}, 0},
      {{177}, {28, 0, 2, 20, 4, 8, 22}, 0},
      {{178}, {10, 0, 10, 14, 4, 8, 22}, 0},
      {{179}, {4, 0, 8, 10, 10, 8, 22}, 0},
      {{180}, {-14, 0, 5, -3, 13, 8, 27}, 0},
      {{181}, {13, 0, 8, 11, 10, 8, 22}, 0},
      {{184}, {0, 0, 0, 12, 4, 8, 32}, 0},
      {{185}, {17, 0, 4, 19, 8, 8, 23}, 0},
      {{186}, {8, 0, 0, 14, 7, 8, 28}, 0},
      {{187}, {4, 0, 0, 4, 6, 8, 22}, 0},
      {{188}, {2, 0, 0, 8, 6, 8, 22}, 0},
      {{195}, {8, 0, 0, 10, 9, 8, 21}, 0},
      {{198}, {10, 0, 8, 18, 16, 15, 24}, 0},
      {{200}, {13, 0, 0, 11, 10, 8, 33}, 0},
      {{201}, {90, 0, 0, 76, 2, 8, 22}, 0},
      {{256}, {12, 0, -1, 13, 5, 8, 18}, 0},
      {{14, 15, 16, -28, 103, 112, 121, -133, 145, 153, 193, 194, 251, 252, -257}, {0, 0, 0, 0, 0, 0, 0}, 1},
  };
  // The last row gives every held-target move an all-zero shape with heldOnly 1, so those moves
  // reach their target through the held-chara rule rather than through the box's extent.
  return rows;
}

// Linear search by exact type. AttackRow(-104) finds the row {7, 8, 104, -104} and returns shape
// {-2, 0, 8, 4, 2, 8, 22}. A type in no row gives nullptr, and the caller then leaves the shape as
// it was.
const Row* AttackRow(int type) {
  for (const Row& row : AttackRows())
    for (int t : row.types)
      if (t == type) return &row;
  return nullptr;
}

// The flying-object row and the knocked-away row (hit type 19) by kind.
struct KindRows {
  int kind;
  Shape flying;
  Shape knocked;
};
// Only kinds 1 to 6 and 11 to 17 are listed. The knocked shape keeps the flying shape's depth and
// height but moves part of the back width to the front, e.g. kind 1 goes from front 0, back 17 to
// front 5, back 12.
const KindRows kKindRows[] = {
    {1, {0, 0, 0, 0, 17, 8, 32}, {0, 0, 0, 5, 12, 8, 32}},      {2, {0, 0, -8, 0, 24, 8, 15}, {0, 0, -8, 8, 16, 8, 15}},
    {3, {0, 0, 0, 0, 16, 8, 19}, {0, 0, 0, 4, 12, 8, 19}},      {4, {0, 0, -4, 0, 16, 8, 15}, {0, 0, -4, 4, 12, 8, 15}},
    {5, {0, 0, 0, 0, 16, 8, 19}, {0, 0, 0, 4, 12, 8, 17}},      {6, {0, 0, 0, 0, 24, 8, 15}, {0, 0, 0, 8, 16, 8, 15}},
    {11, {0, 0, -4, 0, 8, 8, 12}, {0, 0, -4, 2, 6, 8, 12}},     {12, {0, 0, -8, 0, 12, 8, 20}, {0, 0, -8, 3, 9, 8, 20}},
    {13, {0, 0, -10, 0, 16, 8, 28}, {0, 0, -10, 4, 12, 8, 28}}, {14, {0, 0, -4, 0, 8, 8, 12}, {0, 0, -4, 2, 6, 8, 12}},
    {15, {0, 0, -10, 0, 16, 8, 24}, {0, 0, -10, 4, 12, 8, 24}}, {16, {0, 0, -4, 0, 8, 8, 12}, {0, 0, -4, 2, 6, 8, 12}},
    {17, {0, 0, -4, 0, 8, 8, 12}, {0, 0, -4, 2, 6, 8, 12}},
};

// Returns nullptr for a kind not in kKindRows, e.g. 0 or 7, and ChooseShape then leaves a flying
// box with a zero shape.
const KindRows* RowsOfKind(int kind) {
  for (const KindRows& rows : kKindRows)
    if (rows.kind == kind) return &rows;
  return nullptr;
}

// Hit type 19 is not in this list; ChooseShape tests it next to this one so it can take the
// knocked shape instead.
bool FlyingHitType(int h) {
  return OneOf(h, {13, 23, 24, 26, 27, 29, 31, 34, 36, 38, 39, 41, 43, 45, 46, 47, 49, 50, 51,
                   52, 53, 54, 55, 56, 58, 59, 60, 64, 65, 66, 68, 77, 78, 79, 80, 81, 84, 88});
}

// The hit types whose shape is the same for every kind.
bool OtherHitRow(int h, Shape& shape) {
  // Writes shape only on a true return. Hit types 74 and 83 start here with front 0, back 17;
  // AttackStatus::Update later swaps them to other shapes by the owner's count.
  if (h == 28)
    shape = {0, 0, -4, 8, 16, 15, 28};
  else if (h == 42)
    shape = {0, 0, 0, 0, 12, 8, 12};
  else if (h == 44)
    shape = {9, 0, -1, 25, 9, 8, 18};
  else if (h == 62)
    shape = {0, 0, 0, 8, 8, 8, 32};
  else if (h == 70 || h == 72)
    shape = {3, 0, 0, 8, 16, 8, 24};
  else if (h == 73)
    shape = {0, 0, 0, 0, 15, 8, 13};
  else if (h == 74 || h == 83)
    shape = {0, 0, 0, 0, 17, 8, 32};
  else if (h == 82)
    shape = {1, 0, -1, 8, 16, 15, 28};
  else
    return false;
  return true;
}

// Read in place of a missing owner, so ChooseShape needs no null checks on the owner's fields.
const Status kNobody{};

}  // namespace

// The two shapes differ only in size. The thrown blast grows from half-width 32 to 48 and height
// 64 to 96, with the offsets growing to match.
Shape AttackStatus::Blast(const Status& o) {
  return o.throwHit() ? Shape{44, 0, -44, 48, 48, 45, 96} : Shape{28, 0, -28, 32, 32, 30, 64};
}

// Copies the seven shape fields and the held-target flag. It leaves owner and the three keys
// untouched, so Update can call it again each frame.
void AttackStatus::SetShape(const Shape& shape, uint8_t heldOnly) {
  offsetX = shape.x;
  offsetY = shape.y;
  offsetZ = shape.z;
  frontWidth = shape.front;
  backWidth = shape.back;
  depth = shape.depth;
  height = shape.height;
  heldTargetOnly = heldOnly;
}

namespace {

// The first rule that matches the keys gives the shape.
void ChooseShape(AttackStatus& r, const Status& o) {
  const int a = r.attackType, h = r.hitType;
  // Looks the attack type up in the table. A type with no row leaves the shape unchanged.
  auto fromRow = [&](int type) {
    if (const Row* row = AttackRow(type)) r.SetShape(row->shape, row->heldOnly);
  };

  // Basic blows.
  if (OneOf(a, {1, 30, 31, 2, 3, 4, 6})) return fromRow(a);
  // Type 5 with item effect 39 while holding kind 12 gets a box that starts at height offset 0 and
  // is 30 tall instead of the row's 8 and 22. Update switches it back to offset 8 once count
  // passes 6.
  if (a == 5) {
    if (o.itemEffect39() && o.heldKind == 12) return r.SetShape({6, 0, 0, 4, 6, 8, 30}, 0);
    return fromRow(a);
  }
  // Thrown and flying charas, objects in flight.
  if (FlyingHitType(h) || h == 19) {
    // The kind picks the row and hit type 19 picks its knocked half. For example, kind 2 knocked
    // gives {0, 0, -8, 8, 16, 8, 15}. This test comes before the attack-type tests below, so a
    // flying hit type wins over attack types 7, 8, 12 and 13.
    if (const KindRows* rows = RowsOfKind(r.kind)) r.SetShape(h == 19 ? rows->knocked : rows->flying, 0);
    return;
  }
  // Starts from zero so that a miss in OtherHitRow leaves nothing behind.
  Shape shape{};
  if (OtherHitRow(h, shape)) return r.SetShape(shape, 0);
  if (OneOf(a, {7, 8, 12, 13})) return fromRow(a);
  if (h == 14) return r.SetShape({7, 0, 0, 8, 24, 8, 16}, 0);
  if (h == 15 || h == 16) return r.SetShape({7, 0, 0, 16, 16, 8, 16}, 0);
  // The range 14 to 20 includes 14, 15 and 16, whose row is the held-target one. Their hit types
  // 14, 15 and 16 were matched one step earlier, though, and got real shapes there.
  if ((a >= 14 && a <= 20) || OneOf(a, {24, -30, -31, 25, 27, 28, -28, 29, 32, 33, 34})) return fromRow(a);

  // Special moves, by the magnitude of the attack type.
  const int magnitude = std::abs(a);
  // Covers both signs, so -127 and 127 land here and take their own rows.
  if (magnitude >= 100 && magnitude <= 299) {
    // Type 110 has no row. Its x is half the horizontal gap between footX and x, minus 44. A gap
    // of 40 gives x = -24.
    if (a == 110) return r.SetShape({0.5 * std::fabs(o.footX - o.x) - 44, 0, 8, 8, 6, 16, 22}, 0);
    // With item effect 16, type 150 takes the shape that type 27 has in the table instead of its
    // own row.
    if (a == 150 && o.itemEffect16()) return r.SetShape({11, 0, -4, 13, 12, 8, 21}, 0);
    if (a == 200 && o.count >= 51) return r.SetShape({-5, 0, 0, 8, 13, 8, 24}, 0);
    return fromRow(a);
  }
  // Reached only when the attack type matched none of the branches above.
  if (h == 30) return r.SetShape(AttackStatus::Blast(o), 0);

  // Background objects and traps take their box from their own body box.
  if (o.backType >= 2 && o.backType <= 4) {
    const int half = boxrules::Trunc(0.5 * o.boxWidth);
    r.SetShape({0, -0.5 * o.boxDepth, 0, half, half, boxrules::Trunc(0.5 * o.boxDepth), 1}, 0);
  } else if (o.backType == 5) {
    // Integer halving; a body width of 33 gives 16 on each side. The box takes the full body
    // height.
    r.SetShape({0, 8, 0, o.boxWidth / 2, o.boxWidth / 2, 8, o.boxHeight}, 0);
  }
}

}  // namespace

// The shape is chosen once, here, from the owner's state at construction. Per-frame changes are
// left to Update.
AttackStatus::AttackStatus(Status* owner, int attackType, int hitType, int kind)
    : owner(owner), attackType(attackType), hitType(hitType), kind(kind), boxIndex(0) {
  ChooseShape(*this, owner ? *owner : kNobody);
}
