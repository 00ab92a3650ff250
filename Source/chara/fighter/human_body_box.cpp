// The body box follows the fighter's shape: lying, tumbling, crouching or stretched out in a special
// move, it is tested with a box of that shape by the boxes, the terrain and the contact test.
#include <initializer_list>

#include "chara/human.h"
#include "chara/status.h"

namespace {

struct Shape {
  int16_t width, height, x;
  int16_t depth = 0;  // 0: the depth stays as it is
};

constexpr Shape kStanding{16, 32, 0, 8};
constexpr Shape kFlat{32, 16, 8};
constexpr Shape kTumbleA{24, 23, 3};  // the two frames of a tumble
constexpr Shape kTumbleB{23, 24, 3};
constexpr Shape kUpright{16, 32, 0};

bool OneOf(int value, std::initializer_list<int> values) {
  for (int v : values)
    if (value == v) return true;
  return false;
}

bool Between(int value, int low, int high) { return low < value && value < high; }  // both excluded

// The shape for the current state, or none when the action leaves last frame's box as it is.
bool ChooseShape(const Status& s, Shape& shape) {
  const int c = s.count, at = s.attackType, ht = s.hitType;
  if (ht == 10 || at == 106 || at == 117) {
    shape = Between(c, 12, 17) || Between(c, 0, 5) ? kTumbleA : kTumbleB;
  } else if (ht == 44 || OneOf(at, {114, -114, 256})) {
    shape = kFlat;
  } else if (ht == 45 && s.moveZ <= 0.5) {
    shape = kFlat;
  } else if (at == 125 || ht == 70) {
    shape = Between(c, 24, 33) || Between(c, 8, 17) ? kTumbleB : kTumbleA;
  } else if (ht == 72) {
    const int m = c % 32;
    shape = m == 0 || Between(m, 24, 32) || Between(m, 8, 17) ? kTumbleB : kTumbleA;
  } else if (at == 133 || at == -133) {
    if (Between(c, 6, 9) || Between(c, 14, 17))
      shape = kUpright;
    else if (Between(c, 4, 7) || Between(c, 12, 15))
      shape = {32, 16, 0};
    else if (Between(c, 2, 5) || Between(c, 10, 13))
      shape = kUpright;
    else
      shape = {32, 16, 16};
  } else if (at == 149) {
    const bool a = (25 <= c && c <= 28) || (17 <= c && c <= 20) || (9 <= c && c <= 12) || (1 <= c && c <= 4);
    shape = a ? kTumbleA : kTumbleB;
  } else if (at == 157 && c < 28) {
    shape = kFlat;
  } else if (at == 169) {
    shape = c < 33 ? kFlat : Shape{30, 30, 7};
  } else if (at == 170) {
    if (c >= 49) return false;
    shape = OneOf(c % 16, {0, 5, 6, 7, 8, 13, 14, 15}) ? kTumbleB : kTumbleA;
  } else if (at == 173) {
    shape = OneOf(c % 12, {0, 4, 5, 6, 10, 11}) ? kTumbleB : kTumbleA;
  } else if (at == 175) {
    shape = {30, 16, 7};
  } else if (at == 176) {
    shape = kStanding;
  } else if (at == 180) {
    shape = OneOf(c % 12, {0, 4, 5, 6, 10, 11}) ? kTumbleA : kTumbleB;
  } else if (at == 188) {
    if (c < 10 && (c > 6 || c < 4))
      shape = Between(c, 6, 10) || Between(c, 0, 4) ? kTumbleA : kUpright;
    else
      shape = kTumbleB;
  } else if (OneOf(ht, {11, 30, 31, 32, 40, 76, 84})) {
    shape = kFlat;
  } else if (ht == 28) {
    shape = Between(c, 12, 17) || Between(c, 4, 9) ? kTumbleB : kTumbleA;
  } else if (ht == 29) {
    shape = Between(c, 12, 17) || Between(c, 4, 9) ? kTumbleA : kTumbleB;
  } else if (ht == 25 || ht == 26) {
    shape = kFlat;
  } else if (at == 138 && c < 13) {
    shape = kFlat;
  } else if (OneOf(ht, {12, 14, 15, 16})) {
    if (OneOf(s.holdType, {73, 75, 142, 143, 146, 147}))
      shape = kUpright;
    else if (OneOf(s.holdType, {91, 96, 97}))
      shape = kStanding;
    else
      shape = kFlat;
  } else if (s.movestate == 5 || s.movestate == 6) {
    shape = {16, 24, 0, 8};
  } else if (ht == 27) {
    shape = {8, 24, 0, 8};
  } else if (ht == 74 || ht == 83) {
    shape = c < 1 ? kFlat : kStanding;
  } else {
    shape = kStanding;
  }
  return true;
}

}  // namespace

void Human::UpdateBodySize() {
  Status& s = *status;
  Shape shape;
  // Without a shape of its own for this frame the box stays exactly as it was, already turned.
  if (!ChooseShape(s, shape)) return;
  s.boxWidth = shape.width;
  s.boxHeight = shape.height;
  s.boxX = shape.x;
  if (shape.depth != 0) s.boxDepth = shape.depth;
  // The shapes are given looking toward smaller x; turned about x + 16 for a fighter looking the other way.
  if (s.facing == 1) s.boxX = int16_t(s.boxWidth - 16 - s.boxX);
}
