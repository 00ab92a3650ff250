// A new movable object: its box, its cells and defaults by kind, and the small per-frame operations.
#include <gtest/gtest.h>

#include "chara/boxes/base_sphere.h"
#include "chara/boxes/hold_sphere.h"
#include "object_fixture.h"

namespace {

using objtest::NewObject;

// Construction tests need no set-up beyond the shared settings.
class NewObjects : public objtest::Objects {};

TEST_F(NewObjects, EachKindIsMadeLyingWithItsBoxAndCells) {
  struct Case {
    int kind;
    int16_t boxX, boxWidth, boxCentre, boxDepth, boxHeight;
    int32_t cellX, cellY, cellWidth, cellHeight, cellOffsetY;
  };
  const Case cases[] = {
      {2, 0, 24, 24, 4, 4, 0, 0, 24, 8, 4},     {3, 0, 16, 16, 4, 16, 24, 0, 16, 16, 0},
      {4, 0, 16, 16, 4, 8, 0, 8, 16, 8, 0},     {5, 0, 16, 16, 4, 8, 56, 0, 16, 16, 0},
      {6, 0, 24, 24, 4, 12, 72, 0, 24, 14, 0},  {11, 0, 8, 8, 4, 8, 16, 8, 8, 8, 4},
      {12, 0, 12, 12, 4, 12, 0, 16, 9, 16, 0},  {13, 0, 16, 16, 4, 16, 25, 16, 12, 22, 11},
      {14, 0, 8, 8, 4, 8, 0, 55, 8, 8, 4},      {15, 0, 16, 16, 4, 16, 0, 38, 15, 16, 8},
      {16, 0, 8, 8, 4, 8, 8, 55, 8, 8, 4},      {17, 0, 8, 8, 4, 8, 74, 30, 8, 8, 4},
  };
  for (const Case& c : cases) {
    // Made at (120, 310, 6) facing 1, so the test can see the position and facing copied as given.
    auto object = NewObject(c.kind, 120, 310, 6, 1);
    const Status& s = *object->status;
    SCOPED_TRACE(c.kind);
    EXPECT_EQ(s.kind, c.kind);
    EXPECT_EQ((std::array{s.boxX, s.boxWidth, s.boxCentre, s.boxDepth, s.boxHeight}),
              (std::array{c.boxX, c.boxWidth, c.boxCentre, c.boxDepth, c.boxHeight}));
    EXPECT_EQ((std::array{object->cellX, object->cellY, object->cellWidth, object->cellHeight, object->cellOffsetX,
                          object->cellOffsetY}),
              (std::array{c.cellX, c.cellY, c.cellWidth, c.cellHeight, 0, c.cellOffsetY}));
    EXPECT_EQ(s.bodyDrawY, c.cellOffsetY);
    const bool bomb = c.kind == 17;
    EXPECT_EQ((std::array{object->cell2X, object->cell2Y, object->cell2Width, object->cell2Height,
                          object->cell2OffsetX, object->cell2OffsetY}),
              bomb ? (std::array{82, 20, 4, 6, 2, -4}) : (std::array{0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(s.headDrawY, bomb ? -4 : 0);
    EXPECT_EQ(s.hitType, 11);
    EXPECT_EQ(s.gravity, 0.5);
    EXPECT_EQ(s.objectFlag2, 1) << "the first landing bounces";
    EXPECT_EQ((std::array{s.x, s.y, s.z}), (std::array{120.0, 310.0, 6.0}));
    EXPECT_EQ(s.facing, 1);
    // rowNo is the fifth constructor argument, which NewObject passes as 5.
    EXPECT_EQ(s.rowNo, 5);
    ASSERT_NE(object->holdSphere, nullptr);
    // Both the hold and base spheres point back at the object's own status.
    EXPECT_EQ(object->holdSphere->owner, object->status);
    ASSERT_NE(object->baseSphere, nullptr);
    EXPECT_EQ(object->baseSphere->owner, object->status);
  }
}

TEST_F(NewObjects, TheSheetIsSharedNotOwned) {
  gdi::HDC sheet = gdi::CreateCompatibleDC(nullptr);
  gdi::HDC mask = gdi::CreateCompatibleDC(nullptr);
  gdi::BITMAP info{};
  info.bmWidth = 320;
  info.bmHeight = 312;
  {
    // Sheet and mask are passed as pointers to DC handles; the object copies the handles and the
    // bitmap's width and height, and the fifth argument, 15, becomes rowNo.
    Weapon stone(&sheet, &mask, nullptr, &info, 15, 11, 0, 300, 0, 0, 0);
    EXPECT_EQ(stone.sheetDC, sheet);
    EXPECT_EQ(stone.sheetMaskDC, mask);
    EXPECT_EQ(stone.sheetBitmap, nullptr);
    EXPECT_EQ(stone.sheetInfo.bmWidth, 320);
    EXPECT_EQ(stone.sheetInfo.bmHeight, 312);
    EXPECT_EQ(stone.status->rowNo, 15);
  }
  // Still ours to delete after the object is gone.
  EXPECT_TRUE(gdi::DeleteDC(sheet));
  EXPECT_TRUE(gdi::DeleteDC(mask));
}

TEST_F(NewObjects, TickMovesTimersTowardZeroAndClearsTheFrameRequests) {
  auto object = NewObject(17);
  Status& s = *object->status;
  // Tick steps each of these timers one toward zero: -3 to -2, 3 to 2, -1 to 0, 1 to 0, 7 to 6,
  // and clears the four frame flags.
  s.count = -3;
  s.waterEntryTimer = 3;
  s.splashTimer = -1;
  s.objectTimer = 1;
  s.objectState = 7;
  s.setItemTimer(-5);
  s.objectBlink = 1;
  s.frameFlagA = s.objectFlag3 = s.objectFlag4 = s.objectFlag5 = 1;
  object->Tick();
  EXPECT_EQ(s.count, -2);
  EXPECT_EQ(s.waterEntryTimer, 2);
  EXPECT_EQ(s.splashTimer, 0);
  EXPECT_EQ(s.objectTimer, 0);
  EXPECT_EQ(s.objectState, 6);
  EXPECT_EQ(s.itemTimer(), -5) << "a negative fuse stays";
  EXPECT_EQ(s.objectBlink, 0);
  EXPECT_EQ((std::array{s.frameFlagA, s.objectFlag3, s.objectFlag4, s.objectFlag5}), (std::array<uint8_t, 4>{}));

  s.count = 3;
  s.setItemTimer(1);
  object->Tick();
  // Two Ticks: count goes 3 to 1, the fuse goes 1 to 0 and stays there, and objectBlink stays 0
  // rather than wrapping round as a uint8_t would.
  object->Tick();
  EXPECT_EQ(s.count, 1);
  EXPECT_EQ(s.itemTimer(), 0) << "the fuse stops at 0";
  EXPECT_EQ(s.objectBlink, 0) << "no wrap below 0";
}

TEST_F(NewObjects, WaterFlowKeepsOnlyTheSpeedAndTheStageResetTakesTheSize) {
  auto object = NewObject(5);
  Status& s = *object->status;
  s.flowInfluence = 2;
  // Only the first argument is kept, as flowSpeed; flowInfluence keeps its earlier value of 2.
  object->SetWaterFlow(3, 9, 0);
  EXPECT_EQ(s.flowSpeed, 3);
  EXPECT_EQ(s.flowInfluence, 2);

  s.fallen = 1;
  // Takes the map's column and row counts and clears fallen.
  object->ResetForStage(40, 12);
  EXPECT_EQ(s.mapColumns, 40);
  EXPECT_EQ(s.mapRows, 12);
  EXPECT_EQ(s.fallen, 0);
}

}  // namespace
