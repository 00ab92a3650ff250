// Weapon::SelectPose: the cells an object shows by kind, picture frame, action state and fuse.
#include <gtest/gtest.h>

#include <array>

#include "chara/objects/object_cells.h"
#include "object_fixture.h"

namespace {

using Cell4 = std::array<int32_t, 4>;
using Cell6 = std::array<int32_t, 6>;

// Sheet size given to every posed object. The turned cells in the tables are computed from these
// two values.
constexpr int32_t kBW = 320, kBH = 320;  // the game's 160 × 160 sheet, doubled

// Builds an object of a kind with the 320 × 320 sheet and the given picture frame, ready for
// SelectPose.
std::unique_ptr<Weapon> Posed(int kind, int frame = 0) {
  auto o = objtest::NewObject(kind);
  o->sheetInfo.bmWidth = kBW, o->sheetInfo.bmHeight = kBH;
  o->status->objectFrame = uint8_t(frame);
  return o;
}
// The main cell as x, y, width, height and the two draw offsets, so one comparison checks all six.
Cell6 Main(const Weapon& o) {
  return {o.cellX, o.cellY, o.cellWidth, o.cellHeight, o.cellOffsetX, o.cellOffsetY};
}
// The second cell, used by the bomb's fuse and a breaking object's second half. It is all zero
// when unused.
Cell6 Second(const Weapon& o) {
  return {o.cell2X, o.cell2Y, o.cell2Width, o.cell2Height, o.cell2OffsetX, o.cell2OffsetY};
}
// Lights the fuse by setting itemEffect7 and putting the time left in the item timer.
void LightFuse(Weapon& o, int32_t left) {
  o.status->itemEffect7() = 1;
  o.status->setItemTimer(left);
}

// The fuse cell depends on the time left. Unlit and 200 show the same cell, 150 the next, 60 the
// third, and 56 none. At 0 or below the bomb's own cell is empty too. headDrawY follows the fuse's
// y offset and is 0 once no fuse shows.
TEST(ObjectPose, BombFuseBurnsDownThroughThreeCells) {
  struct Case {
    bool lit;
    int32_t left;
    Cell6 fuse;
    bool bomb;
  };
  for (const Case& c : {Case{false, 0, {82, 20, 4, 6, 2, -4}, true}, Case{true, 200, {82, 20, 4, 6, 2, -4}, true},
                        Case{true, 150, {86, 20, 4, 4, 2, -4}, true}, Case{true, 60, {86, 24, 3, 2, 2, -4}, true},
                        Case{true, 56, {}, true}, Case{true, 0, {}, false}, Case{true, -3, {}, false}}) {
    auto o = Posed(17);
    if (c.lit) LightFuse(*o, c.left);
    o->SelectPose();
    EXPECT_EQ(Second(*o), c.fuse) << c.left;
    EXPECT_EQ(Main(*o), (c.bomb ? Cell6{74, 30, 8, 8, 0, 4} : Cell6{})) << c.left;
    EXPECT_EQ(o->status->headDrawY, c.fuse[5]);
  }
}

// The constructor's first picture comes from the same sheet places as the pose choice's.
TEST(ObjectPose, ConstructorAndPoseChoiceAgreeOnTheSheet) {
  // Only the first four fields of the main cell are compared, so offsets may differ between the
  // constructor and SelectPose.
  for (int kind : {2, 3, 4, 5, 6, 11, 12, 13, 14, 15, 16, 17}) {
    auto o = Posed(kind);
    const Cell6 first = Main(*o), fuse = Second(*o);
    o->SelectPose();
    EXPECT_EQ((Cell4{first[0], first[1], first[2], first[3]}), (Cell4{o->cellX, o->cellY, o->cellWidth, o->cellHeight}))
        << kind;
    EXPECT_EQ(fuse, Second(*o)) << kind;
  }
}

// For frame 1 the bomb at (74, 30, 8, 8) moves to x = 160 - 30 - 8 = 122 and y = 480 + 74 = 554.
// Frame 3 puts it at x 30 and y 320 - 74 - 8 = 238.
TEST(ObjectPose, TurnedBombTakesTheTurnedFuse) {
  struct Case {
    int frame, left;
    Cell6 bomb, fuse;
  };
  for (const Case& c : {
           // A three-quarter turn: x = BW/2 - y - h, y = 3BH/2 + x.
           Case{1, 200, {160 - 30 - 8, 480 + 74, 8, 8, 0, 4}, {kBW - 86, 20, 4, 6, -3, 0}},
           // A half turn; its fuse half turned, then mirrored.
           Case{2, 150, {160 - 74 - 8, 480 - 30 - 8, 8, 8, 0, 4}, {160 + 86, 480 - 24, 4, 4, 2, 8}},
           // A quarter turn: x = y, y = BH - x - w.
           Case{3, 60, {30, 320 - 74 - 8, 8, 8, 0, 4}, {160 + 86, 480 - 26, 3, 2, 7, 2}},
           Case{6, 200, {kBW - 8 - 74, 30, 8, 8, 0, 4}, {kBW - 86, 20, 4, 6, -1, -3}},
       }) {
    auto o = Posed(17, c.frame);
    LightFuse(*o, c.left);
    o->SelectPose();
    EXPECT_EQ(Main(*o), c.bomb) << c.frame;
    EXPECT_EQ(Second(*o), c.fuse) << c.frame;
  }
  // From frame 7 on the fuse keeps the cell it had.
  auto o = Posed(17, 0);
  // The first SelectPose, at frame 0 and unlit, sets the fuse cell. Frame 9 then keeps that cell
  // although the fuse is lit with 60 left.
  o->SelectPose();
  o->status->objectFrame = 9;
  LightFuse(*o, 60);
  o->SelectPose();
  EXPECT_EQ(Second(*o), (Cell6{82, 20, 4, 6, 2, -4}));
}

// An all-zero cell means nothing shows at that frame. None of these kinds uses the second cell.
TEST(ObjectPose, FramesByKind) {
  struct Case {
    int kind, frame;
    Cell6 cell;
  };
  for (const Case& c : {
           Case{12, 22, {}},
           Case{14, 1, {}},
           Case{12, 14, {9, 16, 15, 10, 0, 0}},
           Case{12, 1, {9, 16, 15, 10, 0, 5}},
           Case{12, 2, {kBW - (160 - 9 - 15) - 15, 480 - 16 - 10, 15, 10, 0, 5}},
           Case{12, 12, {kBW - 7 - 9, 16, 7, 7, 0, 0}},
           Case{12, 21, {kBW - 16 - 9, 26, 16, 4, 0, 0}},
           Case{12, 23, {kBW - 16 - 16, 320 - 0 - 9, 16, 9, 0, 0}},
           Case{13, 0, {25, 16, 12, 22, 0, 11}},
           Case{13, 8, {kBW - 23 - 37, 29, 23, 4, 0, 2}},
           Case{13, 10, {25, 16, 12, 22, 0, 11}},  // the pipe has no frame 10: the base stays
           Case{15, 4, {15, 38, 6, 17, 0, 8}},
           Case{15, 12, {160 - 69 - 14, 480 - 38 - 10, 14, 10, 0, 0}},
           Case{15, 15, {}},
           Case{15, 17, {kBW - 14 - 55, 38, 14, 10, 0, -10}},
           Case{15, 20, {160 - 38 - 8, 480 + 39, 8, 16, 0, 4}},
           Case{4, 0, {0, 8, 16, 8, 0, 0}},
           Case{4, 4, {40, 0, 16, 16, 0, 0}},  // upright at frame 4 without rolling
           Case{6, 1, {96, 0, 24, 14, 0, 0}},
           Case{6, 2, {72, 0, 24, 14, 0, 0}},
           Case{3, 1, {0, 320 - 24 - 16, 16, 16, 0, 0}},  // other objects turn a quarter at frame 1
           Case{11, 3, {16, 8, 8, 8, 0, 4}},
       }) {
    auto o = Posed(c.kind, c.frame);
    o->SelectPose();
    EXPECT_EQ(Main(*o), c.cell) << c.kind << " frame " << c.frame;
    EXPECT_EQ(Second(*o), Cell6{}) << c.kind;
  }
  // A rolling tyre at frame 0 takes the same upright cell as frame 4.
  auto tyre = Posed(4, 0);
  tyre->status->objectFlag1 = 1;
  tyre->SelectPose();
  EXPECT_EQ(Main(*tyre), (Cell6{40, 0, 16, 16, 0, 0})) << "a rolling tyre stands on its rim";
}

// Each case sets state, count, the objectState timer and height, then checks the main cell. Kind 3
// in state 29 shows a cell at count 122 and nothing at count 50.
TEST(ObjectPose, ActionStatePictures) {
  struct Case {
    int kind, state, count, timer;
    double z;
    Cell6 cell;
  };
  for (const Case& c : {
           Case{2, 27, 0, 0, 0, {0, 0, 24, 8, 0, 4}},  // on the ground 27 changes nothing
           Case{2, 27, 0, 0, 10, {0, 63, 16, 11, 0, 0}},
           Case{3, 29, 122, 0, 0, {88, 54, 24, 24, -8, 0}},
           Case{3, 29, 50, 0, 0, {}},
           Case{3, 39, 0, 40, 0, {24, 0, 16, 16, 0, 0}},
           Case{3, 39, 0, 25, 0, {160 - 120 - 16, 480 - 0 - 12, 16, 12, 0, 0}},
           Case{3, 39, 0, 15, 0, {120, 0, 16, 12, 0, 0}},
           Case{2, 46, 3, 0, 0, {0, 111, 18, 6, -8, 4}},
           Case{2, 46, 5, 0, 0, {0, 0, 24, 8, 0, 4}},  // after count 4 the state shows the object
           Case{13, 42, 9, 0, 0, {54, 117, 9, 17, 0, 0}},
           Case{3, 80, 0, 190, 0, {112, 72, 16, 10, 0, -2}},
           Case{3, 80, 0, 207, 0, {135, 60, 16, 16, 0, 4}},
           Case{3, 80, 0, 214, 0, {138, 44, 16, 16, 0, 0}},
           Case{3, 81, 7, 5, 0, {141, 84, 19, 8, 0, 0}},
           Case{3, 81, 7, 1, 0, {109, 82, 16, 16, 0, 0}},
           Case{3, 82, 6, 0, 0, {109, 99, 22, 22, 0, 0}},
       }) {
    auto o = Posed(c.kind);
    Status& s = *o->status;
    s.hitType = int16_t(c.state), s.count = c.count, s.objectState = c.timer, s.z = c.z;
    o->SelectPose();
    EXPECT_EQ(Main(*o), c.cell) << "state " << c.state << " count " << c.count << " timer " << c.timer;
  }
  // A bomb in 39 above 36 keeps its fuse; in the air in 27 it loses it.
  auto bomb = Posed(17);
  // In state 39 with timer 40 the unlit fuse cell still shows.
  bomb->status->hitType = 39, bomb->status->objectState = 40;
  bomb->SelectPose();
  EXPECT_EQ(Second(*bomb), (Cell6{82, 20, 4, 6, 2, -4}));
  bomb->status->hitType = 27, bomb->status->z = 5;
  bomb->SelectPose();
  EXPECT_EQ(Second(*bomb), Cell6{});
}

TEST(ObjectPose, BreakingObjectsSplitAndBlink) {
  // A chain (15 wide) in 85 splits into 7 and 8 columns.
  auto o = Posed(15);
  Status& s = *o->status;
  s.hitType = 85, s.objectState = 50;
  // The second half starts at x 7, next to the first half's 7 columns, with its own offsets
  // placing the two halves.
  o->SelectPose();
  EXPECT_EQ(Main(*o), (Cell6{0, 38, 7, 16, 9, 8}));
  EXPECT_EQ(Second(*o), (Cell6{7, 38, 8, 16, -2, 8}));
  // In 86 on the ground the halves sit one above the other.
  s.hitType = 86;
  o->SelectPose();
  EXPECT_EQ(Main(*o), (Cell6{0, 38, 15, 8, -4, 0}));
  EXPECT_EQ(Second(*o), (Cell6{0, 46, 15, 8, 0, 8}));
  // Lifting to z 3 moves the main offsets from (-4, 0) to (0, -2) and the second half's y offset
  // from 8 to 10. bodyDrawY and headDrawY take those y offsets.
  s.z = 3;
  o->SelectPose();
  EXPECT_EQ(Main(*o), (Cell6{0, 38, 15, 8, 0, -2}));
  EXPECT_EQ(Second(*o), (Cell6{0, 46, 15, 8, 0, 10}));
  EXPECT_EQ(s.bodyDrawY, -2);
  EXPECT_EQ(s.headDrawY, 10);
  s.z = 0;

  // Sets state and timer, poses, and reports whether a main cell of nonzero width was chosen.
  auto shown = [&](int state, int32_t t) {
    s.hitType = int16_t(state), s.objectState = t;
    o->SelectPose();
    return o->cellWidth > 0;
  };
  std::string blink85, blink86, blink87, blink61;
  // Each string gets 44 marks, one per timer value from 41 down to -2.
  for (int32_t t = 41; t >= -2; --t) {
    blink85 += shown(85, t) ? '#' : '.';
    blink86 += shown(86, t) ? '#' : '.';
    blink87 += shown(87, t) ? '#' : '.';
    blink61 += shown(61, t) ? '#' : '.';
  }
  // Timer 41 down to -2, '.' where nothing shows.
  EXPECT_EQ(blink85, "#########..##..##..##..##..##..##..##..##.##");
  EXPECT_EQ(blink86, blink85);
  EXPECT_EQ(blink87, "#..##..##..##..##..##..##..##..#############");
  EXPECT_EQ(blink61, "#....####....####....####....####....####.##");
}

}  // namespace
