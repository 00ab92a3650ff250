// Attacks whose box changes shape while they last: blasts that grow, sweeps through fixed positions,
// moves with two boxes and moves that follow the owner's carrying pose.
#include "chara/boxes/attack_status.h"
#include "chara/status.h"

using Shape = AttackStatus::Shape;

namespace {

// Both bounds inclusive.
bool Within(int v, int low, int high) { return v >= low && v <= high; }

// Attack 111 sweeps through six positions, two frames each, three times over counts 1 to 36.
bool SweepOf111(int count, Shape& shape) {
  // Example: count 14 gives ((13 % 12) / 2) = 0, the first step, and count 12 gives 11 / 2 = 5,
  // the last. Outside 1 to 36 it returns false, so the box keeps its last shape.
  if (count < 1 || count > 36) return false;
  static const Shape steps[6] = {
      {0, 0, 4, 8, 10, 15, 24},  {-6, 0, 4, 10, 12, 15, 24}, {0, 0, 4, 10, 12, 15, 24},
      {6, 0, 4, 12, 10, 15, 24}, {12, 0, 4, 12, 10, 15, 24}, {2, 0, 4, 10, 8, 15, 24},
  };
  shape = steps[((count - 1) % 12) / 2];
  return true;
}

// The two boxes of attack 170, by the owner's preserve counter modulo 16.
bool BoxesOf170(int preserveCount, int boxIndex, Shape& shape) {
  // The % keeps the sign of the dividend, so a negative counter gives a negative remainder and no
  // change. Counter 21 gives 5, which falls in the 5 to 8 band.
  const int r = preserveCount % 16;
  if (r < 0) return false;
  // Index 0 gets the first shape and any other index gets the second.
  const bool first = boxIndex == 0;
  if (r == 0 || r >= 13) {
    shape = first ? Shape{14, 0, 5, 10, 0, 8, 18} : Shape{-20, 0, 5, 0, 10, 8, 18};
  } else if (r <= 4) {
    shape = first ? Shape{-6, 0, 28, 0, 18, 8, 11} : Shape{7, 0, -7, 18, 0, 8, 11};
  } else if (r <= 8) {
    shape = first ? Shape{9, 0, 30, 0, 18, 8, 10} : Shape{-7, 0, -8, 18, 0, 8, 10};
  } else {
    shape = first ? Shape{13, 0, 12, 12, 0, 8, 18} : Shape{-18, 0, -2, 0, 12, 8, 18};
  }
  return true;
}

// An object's special throw (hit type 46) once its count is above 4, by kind.
bool SpecialThrowOfKind(int kind, Shape& shape) {
  // Covers the same kinds as kKindRows. Any other kind returns false and keeps the shape already
  // set.
  switch (kind) {
    case 1:
      shape = {0, 0, 0, 9, 8, 8, 32};
      return true;
    case 2:
      shape = {0, 0, -8, 12, 12, 8, 16};
      return true;
    case 3:
    case 5:
      shape = {0, 0, 0, 8, 8, 8, 20};
      return true;
    case 4:
      shape = {0, 0, -4, 8, 8, 8, 16};
      return true;
    case 6:
      shape = {0, 0, 0, 12, 12, 8, 18};
      return true;
    case 11:
    case 14:
    case 16:
    case 17:
      shape = {0, 0, -4, 0, 8, 8, 12};
      return true;
    case 12:
      shape = {0, 0, -8, 0, 12, 8, 20};
      return true;
    case 13:
      shape = {0, 0, -10, 0, 16, 8, 28};
      return true;
    case 15:
      shape = {0, 0, -10, 0, 16, 8, 24};
      return true;
    default:
      return false;
  }
}

// shape resets heldTargetOnly to 0. shapeKeepingTarget keeps the flag the box already has.
enum class Change { none, shape, shapeKeepingTarget };

// The new shape for the frame, or false when the record stays as it is.
bool NewShape(const AttackStatus& a, const Status& o, Shape& shape) {
  const int count = o.count;
  const int type = a.attackType;
  if (type == 5 && o.itemEffect39() && o.heldKind == 12) {
    shape = count > 6 ? Shape{6, 0, 8, 4, 6, 8, 22} : Shape{6, 0, 0, 4, 6, 8, 22};
    return true;
  }
  if (type == 109) {
    // Counts 1 to 28 cycle through the shapes, with 13 to 16 appearing only once. From count 29 on
    // it returns false and the count-28 shape stays.
    if (Within(count, 1, 4) || Within(count, 17, 20))
      shape = {-1, 0, -6, 11, 13, 15, 23};
    else if (Within(count, 5, 8) || Within(count, 21, 24))
      shape = {12, 0, -6, 16, 12, 15, 23};
    else if (Within(count, 9, 12) || Within(count, 25, 28))
      shape = {5, 0, -6, 10, 11, 15, 23};
    else if (Within(count, 13, 16))
      shape = {-1, 0, -6, 11, 10, 15, 23};
    else
      return false;
    return true;
  }
  if (type == 111) return SweepOf111(count, shape);
  if (type == 115) {
    // The switch at count 8 matches AttackValue, where 115 drops to 0.6 of its punch after count
    // 8. Past it the box takes the shape that type 1 has in the table.
    shape = count > 8 ? Shape{12, 0, 8, 10, 10, 8, 22} : Shape{15, 0, 8, 15, 10, 8, 27};
    return true;
  }
  if (type == -115) {
    shape = count > 8 ? Shape{7, 0, 8, 5, 10, 8, 22} : Shape{10, 0, 8, 10, 10, 8, 27};
    return true;
  }
  if (type == 116) {
    shape = count > 8 ? Shape{13, 0, 0, 11, 10, 8, 21} : Shape{16, 0, 0, 14, 10, 8, 25};
    return true;
  }
  if (type == 119) {
    // Only takeType 24 to 28 are covered. Any other value keeps the current shape.
    switch (o.takeType) {
      case 24:
        shape = {-14, 0, 8, -4, 12, 15, 20};
        return true;
      case 25:
        shape = {-12, 0, 8, 0, 8, 15, 20};
        return true;
      case 26:
        shape = {6, 0, 8, 8, 6, 15, 20};
        return true;
      case 27:
        shape = {-8, 0, 8, 0, 8, 15, 20};
        return true;
      case 28:
        shape = {-1, 0, 8, 2, 8, 15, 20};
        return true;
      default:
        return false;
    }
  }
  // Always returns true. Counts 1 and 2, and any count above 16, get the last shape.
  if (type == 133) {
    if (Within(count, 3, 4) || Within(count, 11, 12))
      shape = {-26, 0, -9, -19, 9, 8, 42};
    else if (Within(count, 5, 6) || Within(count, 13, 14))
      shape = {0, 0, 16, -9, 15, 8, 16};
    else if (Within(count, 7, 8) || Within(count, 15, 16))
      shape = {-26, 0, 16, -17, 7, 8, 42};
    else
      shape = {-35, 0, 16, -9, 15, 8, 16};
    return true;
  }
  if (type == 140) {
    if (Within(count, 1, 4))
      shape = {9, 0, 0, 9, 8, 8, 22};
    else if (Within(count, 5, 8))
      shape = {5, 0, 0, 8, 8, 8, 22};
    else if (Within(count, 9, 12))
      shape = {-9, 0, 0, 8, 8, 8, 22};
    else if (Within(count, 13, 16))
      shape = {2, 0, 10, 8, 8, 8, 22};
    else if (Within(count, 17, 20))
      shape = {5, 0, 2, 8, 8, 8, 22};
    else
      return false;
    return true;
  }
  if (type == 141) {
    switch (o.takeType) {
      case 46:
        shape = {-20, 0, 18, -6, 16, 8, 22};
        return true;
      case 47:
        shape = {-16, 0, 24, -2, 10, 8, 20};
        return true;
      case 48:
        shape = {-12, 0, 18, -4, 10, 8, 20};
        return true;
      case 49:
        shape = {2, 0, 8, 6, 4, 8, 26};
        return true;
      case 50:
        shape = {2, 0, 0, 6, 4, 8, 22};
        return true;
      case 51:
        shape = {-14, 0, 0, -6, 16, 8, 22};
        return true;
      default:
        return false;
    }
  }
  // count <= 4 also covers zero and negative counts. Counts above 36 keep the current shape.
  if (type == 152) {
    if (count <= 4 || Within(count, 13, 16) || Within(count, 25, 28))
      shape = {8, 0, 8, 16, 10, 15, 24};
    else if (Within(count, 5, 12) || Within(count, 29, 36))
      shape = {6, 0, 8, 14, 20, 8, 24};
    else if (Within(count, 17, 24))
      shape = {12, 0, 8, 20, 13, 8, 24};
    else
      return false;
    return true;
  }
  if (type == 158) {
    // Replaces the table's 158 shape (half-widths 20, height 32) with a narrower one on the first
    // Update.
    shape = {12, 0, 0, 14, 10, 8, 32};
    return true;
  }
  if (type == 160) {
    // Example: count 30 keeps the wide box and count 31 switches to the small one.
    shape = count <= 30 ? Shape{12, 0, 0, 20, 8, 8, 40} : Shape{0, 0, 0, 8, 8, 8, 32};
    return true;
  }
  if (type == -160) {
    shape = count <= 30 ? Shape{7, 0, 0, 15, 8, 8, 32} : Shape{-5, 0, 0, 3, 8, 8, 40};
    return true;
  }
  if (type == 170) return BoxesOf170(o.preserveCount, a.boxIndex, shape);
  if (a.hitType == 46) {
    // For counts up to 4 the box is the same for every kind. After that the kind decides, and an
    // unlisted kind keeps this early shape.
    if (count <= 4) {
      shape = {0, 0, 0, 0, 12, 15, 12};
      return true;
    }
    return SpecialThrowOfKind(a.kind, shape);
  }
  if (type == 188) {
    shape = count > 0 ? Shape{3, 0, 0, 12, 12, 8, 24} : Shape{2, 0, 0, 8, 6, 8, 22};
    return true;
  }
  // A blast at count 9 or 10 shrinks to half-width 24, and past 10 it shrinks to 16. Up to 8 it
  // stays the full Blast for the owner.
  if (a.hitType == 30) {
    if (count > 10)
      shape = {12, 0, -12, 16, 16, 15, 32};
    else if (count >= 9)
      shape = {20, 0, -20, 24, 24, 23, 48};
    else
      shape = AttackStatus::Blast(o);
    return true;
  }
  if (type == 201) {
    // Keeps the table's front width 76 but moves x from 90 to 22 once Update runs.
    shape = {22, 0, 0, 76, 2, 8, 22};
    return true;
  }
  return false;
}

// NewShape goes first, so any attack-type rule there takes priority over the turning of hit types
// 74 and 83.
Change ShapeForFrame(const AttackStatus& a, const Status& o, Shape& shape) {
  if (NewShape(a, o, shape)) return Change::shape;
  // Hit types 74 and 83 turn their box round while the move runs, keeping whom it hits.
  if (a.hitType == 74 || a.hitType == 83) {
    // While count is above 0 the box is front 17, back 0, the mirror of its starting back 17, and
    // it keeps its held-target flag. At count 0 or below it takes the shape of hit type 44 and the
    // flag is cleared.
    if (o.count > 0) {
      shape = {0, 0, 0, 17, 0, 8, 32};
      return Change::shapeKeepingTarget;
    }
    shape = {9, 0, -1, 25, 9, 8, 18};
    return Change::shape;
  }
  return Change::none;
}

}  // namespace

void AttackStatus::Update() {
  // Without an owner there is no count or take type to read, so the shape stays as it is.
  if (!owner) return;
  Shape shape{};
  switch (ShapeForFrame(*this, *owner, shape)) {
    case Change::shape:
      SetShape(shape, 0);
      break;
    case Change::shapeKeepingTarget:
      // Passes the box's own flag back in so SetShape leaves it unchanged.
      SetShape(shape, heldTargetOnly);
      break;
    case Change::none:
      break;
  }
}
