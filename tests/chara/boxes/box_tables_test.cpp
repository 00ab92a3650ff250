// The shapes attack and guard boxes take from the attack table, their reshaping frame by frame, and
// what a held or flying thing adds.
#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>

#include "../box_fixture.h"
#include "chara/boxes/attack_status.h"
#include "chara/boxes/weapon_status.h"
#include "chara/status.h"

namespace {

using Shape = std::tuple<double, double, double, int, int, int, int>;

// Packs the offsets, the front and back widths, the depth and the height in that order, so one
// EXPECT_EQ compares a whole box and prints every field on failure.
Shape ShapeOf(const AttackStatus& a) {
  return {a.offsetX, a.offsetY, a.offsetZ, a.frontWidth, a.backWidth, a.depth, a.height};
}

// One constructor input (attack type, hit type, kind) with the expected shape and the expected
// heldTargetOnly flag.
struct RowCase {
  const char* what;
  int attackType, hitType, kind;
  Shape shape;
  int heldOnly;
};

// Each case uses a fresh Fighter owner whose fields match none of the rows that read the owner.
// Punch 1 ignores hit 13, yet attack 9 with hit 13 takes the flying-person row, so which field
// decides depends on the row. A negative type may share its positive row (-104, -108) or have none
// (-101). With no row, all seven fields stay 0. boxIndex is 0 in every case.
TEST(AttackTable, RulesTakeTheFirstMatchingRow) {
  const RowCase cases[] = {
      {"a punch ignores its hit type", 1, 13, 1, {12, 0, 8, 10, 10, 8, 22}, 0},
      {"a thrown fighter takes the flying-person row", 9, 13, 1, {0, 0, 0, 0, 17, 8, 32}, 0},
      {"a knocked-away fighter in a weapon swing", 7, 19, 1, {0, 0, 0, 5, 12, 8, 32}, 0},
      {"a flying bomb", 0, 26, 17, {0, 0, -4, 0, 8, 8, 12}, 0},
      {"a knocked-away crate", 0, 19, 5, {0, 0, 0, 4, 12, 8, 17}, 0},
      {"a flying kind outside the table", 0, 26, 8, {0, 0, 0, 0, 0, 0, 0}, 0},
      {"the second hit-type table", 0, 82, 1, {1, 0, -1, 8, 16, 15, 28}, 0},
      {"a swing", 8, 0, 1, {-2, 0, 8, 4, 2, 8, 22}, 0},
      {"a low throw", 0, 15, 1, {7, 0, 0, 16, 16, 8, 16}, 0},
      {"attack 29's front width is negative", 29, 0, 1, {-20, 0, 8, -18, 6, 8, 22}, 0},
      {"-114", -114, 0, 1, {-17, 0, -1, -1, 9, 8, 29}, 0},
      {"167", 167, 0, 1, {6, 0, 0, -3, 2, 15, 24}, 0},
      {"169", 169, 0, 1, {-19, 0, 0, -11, 15, 8, 30}, 0},
      {"180", 180, 0, 1, {-14, 0, 5, -3, 13, 8, 27}, 0},
      {"-171", -171, 0, 1, {0, 0, 0, -2, 14, 8, 24}, 0},
      {"-101 has no row", -101, 0, 1, {0, 0, 0, 0, 0, 0, 0}, 0},
      {"-104 shares 104's row", -104, 0, 1, {-2, 0, 8, 4, 2, 8, 22}, 0},
      {"-108 shares 108's row", -108, 0, 1, {10, 0, 8, 18, 18, 8, 22}, 0},
      {"a held-target move", -257, 0, 1, {0, 0, 0, 0, 0, 0, 0}, 1},
      {"another held-target move", 16, 0, 1, {0, 0, 0, 0, 0, 0, 0}, 1},
      {"a whole-stage blow has no shape of its own", 123, 0, 1, {0, 0, 0, 0, 0, 0, 0}, 0},
      {"a bomb's blast", 0, 30, 17, {28, 0, -28, 32, 32, 30, 64}, 0},
  };
  for (const RowCase& c : cases) {
    Status owner = boxtest::Fighter(100);
    AttackStatus a(&owner, c.attackType, c.hitType, c.kind);
    EXPECT_EQ(ShapeOf(a), c.shape) << c.what;
    EXPECT_EQ(a.heldTargetOnly, c.heldOnly) << c.what;
    EXPECT_EQ(a.boxIndex, 0) << c.what;
  }
}

// Covers every attack type from -299 to 299 at hit type 0 and kind 1. heldTargetOnly must be 1 for
// exactly the fifteen listed types and 0 for all others, so a new held-target row has to be added
// to this list too.
TEST(AttackTable, HeldTargetOnlyRowsAreExactlyTheListedOnes) {
  const int held[] = {14, 15, 16, -28, 103, 112, 121, -133, 145, 153, 193, 194, 251, 252, -257};
  for (int type = -299; type <= 299; ++type) {
    Status owner = boxtest::Fighter(100);
    AttackStatus a(&owner, type, 0, 1);
    const bool listed = std::find(std::begin(held), std::end(held), type) != std::end(held);
    EXPECT_EQ(a.heldTargetOnly, listed ? 1 : 0) << type;
  }
}

// The owner's fields are set cumulatively, so each later shape is read with all earlier settings
// still in place. The attack 5 row, for one, sees count 50, itemEffect16 and heldKind 12 together.
TEST(AttackTable, RowsThatReadTheOwner) {
  Status owner = boxtest::Fighter(100);
  owner.throwHit() = 1;
  // With throwHit set, the blast row has widths 48 and height 96, against 32 and 64 in the plain
  // row.
  EXPECT_EQ(ShapeOf(AttackStatus(&owner, 0, 30, 17)), Shape(44, 0, -44, 48, 48, 45, 96));
  owner.count = 51;
  EXPECT_EQ(ShapeOf(AttackStatus(&owner, 200, 0, 1)), Shape(-5, 0, 0, 8, 13, 8, 24));
  owner.count = 50;
  EXPECT_EQ(ShapeOf(AttackStatus(&owner, 200, 0, 1)), Shape(13, 0, 0, 11, 10, 8, 33));
  owner.itemEffect16() = 1;
  EXPECT_EQ(ShapeOf(AttackStatus(&owner, 150, 0, 1)), Shape(11, 0, -4, 13, 12, 8, 21));
  owner.itemEffect39() = 1;
  owner.heldKind = 12;
  EXPECT_EQ(ShapeOf(AttackStatus(&owner, 5, 0, 1)), Shape(6, 0, 0, 4, 6, 8, 30));
  owner.footX = 200;
  EXPECT_EQ(ShapeOf(AttackStatus(&owner, 110, 0, 1)), Shape(6, 0, 8, 8, 6, 16, 22));

  // A trap takes its box from its own body box.
  Status trap;
  // With backType 3, the widths and the depth match 21 / 2 and 9 / 2 truncated, offsetY is -9 / 2
  // and the height is 1. backType 5 keeps the widths but gives offsetY 8, depth 8 and the full
  // height 30.
  trap.backType = 3;
  trap.boxWidth = 21;
  trap.boxDepth = 9;
  trap.boxHeight = 30;
  EXPECT_EQ(ShapeOf(AttackStatus(&trap, 0, 0, 0)), Shape(0, -4.5, 0, 10, 10, 4, 1));
  trap.backType = 5;
  EXPECT_EQ(ShapeOf(AttackStatus(&trap, 0, 0, 0)), Shape(0, 8, 0, 10, 10, 8, 30));
}

// Update reads the owner's current count each time. The width is 16 at counts 12 and 11, 24 at 10
// and 9, and 32 at 8 and at 1, equal front and back.
TEST(AttackReshaping, BlastGrowsByCount) {
  Status bomb = boxtest::Object(17, 100);
  bomb.count = 12;
  AttackStatus a(&bomb, 0, 30, 17);
  const std::pair<int, int> widths[] = {{12, 16}, {11, 16}, {10, 24}, {9, 24}, {8, 32}, {1, 32}};
  for (auto [count, width] : widths) {
    bomb.count = count;
    a.Update();
    EXPECT_EQ(a.frontWidth, width) << count;
    EXPECT_EQ(a.backWidth, width) << count;
  }
}

TEST(AttackReshaping, RowsByFrame) {
  struct Case {
    const char* what;
    int attackType, hitType, count, takeType, preserveCount, boxIndex;
    Shape shape;
    int heldOnly;
  };
  // SetShape below seeds every field and heldTargetOnly with 1. A case expecting this shape with
  // heldOnly 1 is therefore one whose Update left the box untouched.
  const Shape unchanged = {1, 1, 1, 1, 1, 1, 1};
  // Attack 109 reshapes at count 21 but not at 0 or 29. 170 reads preserveCount and boxIndex
  // instead of count: box 0 and box 1 take different shapes at 17, and a negative counter leaves
  // the box alone. Hit 74 differs between count 1 and count 0.
  const Case cases[] = {
      {"109 at count 0 keeps its shape", 109, 0, 0, 0, 0, 0, unchanged, 1},
      {"109 at count 29 keeps its shape", 109, 0, 29, 0, 0, 0, unchanged, 1},
      {"109 at count 21", 109, 0, 21, 0, 0, 0, {12, 0, -6, 16, 12, 15, 23}, 0},
      {"111 at count 27", 111, 0, 27, 0, 0, 0, {-6, 0, 4, 10, 12, 15, 24}, 0},
      {"111 at count 36", 111, 0, 36, 0, 0, 0, {2, 0, 4, 10, 8, 15, 24}, 0},
      {"-115 light form", -115, 0, 9, 0, 0, 0, {7, 0, 8, 5, 10, 8, 22}, 0},
      {"119 by take type", 119, 0, 3, 24, 0, 0, {-14, 0, 8, -4, 12, 15, 20}, 0},
      {"133 outside the cycle", 133, 0, 17, 0, 0, 0, {-35, 0, 16, -9, 15, 8, 16}, 0},
      {"170 box 0 at 17", 170, 0, 0, 0, 17, 0, {-6, 0, 28, 0, 18, 8, 11}, 0},
      {"170 box 1 at 17", 170, 0, 0, 0, 17, 1, {7, 0, -7, 18, 0, 8, 11}, 0},
      {"170 with a negative counter", 170, 0, 0, 0, -3, 0, unchanged, 1},
      {"hit 46 early", 0, 46, 4, 0, 0, 0, {0, 0, 0, 0, 12, 15, 12}, 0},
      {"hit 74 while it runs", 0, 74, 1, 0, 0, 0, {0, 0, 0, 17, 0, 8, 32}, 1},
      {"hit 74 at count 0", 0, 74, 0, 0, 0, 0, {9, 0, -1, 25, 9, 8, 18}, 0},
      {"an attack without reshaping", 1, 0, 5, 0, 0, 0, unchanged, 1},
  };
  for (const Case& c : cases) {
    Status owner = boxtest::Fighter(100);
    owner.count = c.count;
    owner.takeType = int16_t(c.takeType);
    owner.preserveCount = c.preserveCount;
    AttackStatus a(&owner, c.attackType, c.hitType, 1);
    a.SetShape({1, 1, 1, 1, 1, 1, 1}, 1);
    a.boxIndex = c.boxIndex;
    a.Update();
    EXPECT_EQ(ShapeOf(a), c.shape) << c.what;
    EXPECT_EQ(a.heldTargetOnly, c.heldOnly) << c.what;
  }
}

TEST(WeaponTable, WhatIsHeldOrFlyingAddsToTheBox) {
  struct Case {
    const char* what;
    int kind, heldKind;
    double power, x, y, z, reach, depth, height;
  };
  // The box is built from the flying kind and the held kind, and heldPower equals thrownPower in
  // every case. A flying kind other than 1 sets the power by itself: a sword holding a pipe keeps
  // the sword's 1.4, not the pipe's 1.3. Kind 0 gives 1.0 and adds nothing.
  const Case cases[] = {
      {"bare hands", 1, 0, 1.5, 0, 0, 0, 0, 0, 0},
      {"a wooden sword in hand", 1, 12, 1.4, 2, 0, 0, 12, 0, 0},
      {"a flying iron pipe", 13, 0, 1.3, 0, 0, 0, 0, 0, -4},
      {"a sword holding a pipe flies as a sword", 12, 13, 1.4, 0, 0, 0, 0, 0, -4},
      {"a held person", 1, 1, 1.5, 0, 0, 0, 26, 0, 0},
      {"a cart in hand", 1, 6, 1.5, 6, 0, -1, 16, 0, -10},
      {"a held glove", 1, 14, 1.7, 0, 0, 0, 5, 0, 0},
      {"a flying glove", 14, 0, 1.6, 0, 0, 0, 0, 0, -4},
      {"a background object", 0, 0, 1.0, 0, 0, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    WeaponStatus w(c.kind, c.heldKind);
    EXPECT_EQ(w.heldPower, c.power) << c.what;
    EXPECT_EQ(w.thrownPower, c.power) << c.what;
    EXPECT_EQ(std::make_tuple(w.offsetX, w.offsetY, w.offsetZ, w.reach, w.depth, w.height),
              std::make_tuple(c.x, c.y, c.z, c.reach, c.depth, c.height))
        << c.what;
  }
}

}  // namespace
