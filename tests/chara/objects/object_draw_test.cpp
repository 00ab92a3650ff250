// Weapon::Draw, its effects and Weapon::DrawBox on a small painted sheet, checked by pixel probes.
#include <gtest/gtest.h>

#include "chara/objects/object_cells.h"
#include "object_draw_fixture.h"

namespace {

using charatest::Target;
using objtest::Shows;
constexpr uint32_t kBackground = 0x102030, kWhite = 0xFFFFFF, kGrey = 0x666666;

class ObjectDraw : public testing::Test {
 protected:
  objtest::ObjectSheet sheet;
  std::unique_ptr<Weapon> o;
  Status* s = nullptr;

  // A crate (cell (56, 0, 16, 16)) at screenX 100 on the line y 300, its box 20 wide from 2.
  void Make(int kind = 5) {
    o = objtest::NewObject(kind);
    sheet.Give(*o);
    s = o->status;
    s->screenX = 100, s->y = 300, s->z = 0, s->topographyZ = 0, s->waterDepth = 0;
    s->boxX = 2, s->boxWidth = 20, s->boxCentre = 10;
    s->fallDrawFlag = 1;
  }
  void SetUp() override {
    Make();
    sheet.Paint(56, 0, 16, 16, 40);
    sheet.PaintMirrored(56, 0, 16, 16, 41);
    sheet.Paint(objcells::kShadow.x, objcells::kShadow.y, 8, 4, 43);
  }
  uint32_t Draw(int x, int y) {
    Target t;
    o->SelectPose();
    o->Draw(t.dc);
    return t.At(x, y);
  }
};

TEST_F(ObjectDraw, CellsMirrorWithTheFacingAndFlashWhite) {
  // Facing 0: left = 100 + 2 (20 - 2 - 16) = 104; facing 1: 100 + 2 (0 - 2) = 96, from the right half.
  Target t;
  o->SelectPose();
  o->Draw(t.dc);
  EXPECT_EQ(t.At(104, 268), Shows(40));
  EXPECT_EQ(t.At(135, 299), Shows(40));
  EXPECT_EQ(t.At(103, 280), kBackground);
  EXPECT_EQ(t.At(104, 300), kBackground);
  s->facing = 1;
  EXPECT_EQ(Draw(96, 268), Shows(41));
  EXPECT_EQ(Draw(95, 268), kBackground);
  for (int blink : {8, 7, 6, 5, 4, 0}) {
    s->objectBlink = uint8_t(blink);
    EXPECT_EQ(Draw(110, 280), blink >= 5 ? kWhite : Shows(41)) << blink;
  }
}

TEST_F(ObjectDraw, ShadowOnlyUnderAnObjectInTheAir) {
  // A 16 × 8 shadow at (screenX + boxWidth - 8, y - topographyZ - 4) = (112, 296).
  struct Case {
    double z;
    int holdType, shadowOn;
    bool shown;
  };
  for (const Case& c : {Case{0, 0, 1, false}, Case{20, 0, 1, true}, Case{20, 1, 1, false}, Case{20, 0, 0, false}}) {
    s->z = c.z, s->holdType = int16_t(c.holdType), s->fallDrawFlag = uint8_t(c.shadowOn);
    Target t;
    o->SelectPose();
    o->Draw(t.dc);
    EXPECT_EQ(t.At(112, 296) == Shows(43) && t.At(127, 303) == Shows(43), c.shown) << c.z << " " << c.holdType;
    EXPECT_NE(t.At(111, 296), Shows(43));
    EXPECT_NE(t.At(112, 304), Shows(43));
  }
  // Over a delete area the water toggle stays.
  s->waterDepth = 5, s->fallDrawFlag = 0, s->shadowFlag = 0;
  Draw(0, 0);
  EXPECT_EQ(s->shadowFlag, 0);
  // Over water: on the surface, every second frame.
  s->fallDrawFlag = 1, s->waterDepth = 10, s->z = 20;
  int shown = 0;
  for (int frame = 0; frame < 6; ++frame) shown += Draw(113, 287) == Shows(43);
  EXPECT_EQ(shown, 3);
}

TEST_F(ObjectDraw, WaterHidesTheSunkRowsAndGreysAWhollySunkObject) {
  s->waterDepth = 10;  // 5 of the crate's 16 rows under the surface
  Target t;
  o->SelectPose();
  o->Draw(t.dc);
  EXPECT_EQ(o->clipA, 5);
  EXPECT_EQ(t.At(110, 289), Shows(40));
  EXPECT_EQ(t.At(110, 290), kBackground);

  s->waterDepth = 40;
  std::string frames;
  for (int frame = 0; frame < 4; ++frame) {
    const uint32_t c = Draw(110, 280);
    frames += c == kGrey ? 'g' : c == kBackground ? '.' : '?';
    EXPECT_EQ(sheet.MaskColours(), (std::pair<uint32_t, uint32_t>{0x000000, 0xFFFFFF})) << frame;
  }
  EXPECT_EQ(frames, ".g.g");
  EXPECT_EQ(Draw(103, 280), kBackground) << "only the object's pixels turn grey";
}

TEST_F(ObjectDraw, FuseSparkFourFramesInEight) {
  Make(17);
  sheet.Paint(objcells::kSpark.x, objcells::kSpark.y, 5, 2, 44);
  s->itemEffect7() = 1;
  // Frame 0 at 57 to 112 frames left: offsets (1, -5): left 100 + 2 (20 - 2 - 5 - 1) = 124, top 300 - 14.
  for (auto [left, spark] : {std::pair{60, false}, std::pair{61, true}, std::pair{64, true}, std::pair{58, false}}) {
    s->setItemTimer(left);
    EXPECT_EQ(Draw(124, 286) == Shows(44), spark) << left;
  }
}

TEST_F(ObjectDraw, ExplosionWithAndWithoutTheLargeBlast) {
  Make(17);
  sheet.Paint(68, 78, 41, 40, 45);
  sheet.PaintMirrored(68, 78, 41, 40, 46);
  s->itemEffect7() = 1, s->setItemTimer(0), s->count = 5;
  // The burst at wholeScreenX + 2 (24 - 41) = 66, top 300 - 44; the puff anchored (40, 35) at
  // 100 + 2 (40 - 16) = 148, top 300 - 70.
  s->itemEffects[39] = 1;
  Target t;
  o->SelectPose();
  o->Draw(t.dc);
  EXPECT_EQ(t.At(66, 270), Shows(45));
  EXPECT_EQ(t.At(65, 270), kBackground);
  EXPECT_EQ(t.At(148, 230), Shows(45));
  EXPECT_EQ(t.At(147, 230), kBackground);
  s->itemEffects[39] = 0;
  EXPECT_EQ(Draw(148, 230), kBackground);
  // Facing 1: wholeScreenX + 2 boxCentre - 48 = 72, from the mirrored half.
  s->facing = 1, s->screenX = 99.5;
  EXPECT_EQ(Draw(72, 270), Shows(46));
  EXPECT_EQ(Draw(71, 270), kBackground);
  EXPECT_TRUE(o->particleAnchorX.empty());
  EXPECT_GE(o->particleAnchorX.capacity(), 1u);
}

TEST_F(ObjectDraw, RipplesExceptOnFloor22) {
  sheet.Paint(objcells::kRippleNear.x, objcells::kRippleNear.y, 8, 6, 47);
  s->wadeTimer = 20, s->waterDepth = 6, s->topographyZ = -20, s->z = -20;
  // Right of the cell: from screenX + 2 cw = 132 (the crate ends at 136), at the water line (300 + 20 - 6) - 10 = 304.
  EXPECT_EQ(Draw(140, 304), Shows(47));
  s->resistType = 22;
  EXPECT_EQ(Draw(140, 304), kBackground);
}

TEST_F(ObjectDraw, SplashDropsOnTheWaterLine) {
  sheet.Paint(objcells::kDrops.x, objcells::kDrops.y, 8, 4, 48);
  sheet.PaintMirrored(objcells::kDrops.x, objcells::kDrops.y, 8, 4, 49);
  s->waterEntryTimer = 26, s->waterDepth = 4;
  // The water line 296; drop (0, 18) at (100, 260), drop (8, 18) from the mirrored half at (116, 260).
  Target t;
  o->SelectPose();
  o->Draw(t.dc);
  EXPECT_EQ(t.At(100, 260), Shows(48));
  EXPECT_EQ(t.At(116, 260), Shows(49));
  // Drops wholly left of the screen are not put.
  s->screenX = -40;
  EXPECT_EQ(Draw(0, 260), kBackground);
}

TEST_F(ObjectDraw, CrackLineWhereTheObjectWillSplit) {
  // A chain cell 15 wide in state 85 at timer 60, facing 0: a = 8, X = 100 + 2 (15 - 0 - 8) = 114, the
  // rectangle (113, 285, 116, 316) drawn with a 2-pixel pen.
  Make(15);
  s->boxX = 0, s->boxWidth = 15;
  s->hitType = 85, s->objectState = 60;
  Target t;
  o->SelectPose();
  o->Draw(t.dc);
  for (int x = 112; x <= 115; ++x) EXPECT_EQ(t.At(x, 300), kWhite) << x;
  EXPECT_EQ(t.At(111, 300), kBackground);
  EXPECT_EQ(t.At(116, 300), kBackground);
  EXPECT_EQ(o->pen, nullptr);
  s->objectState = 56;
  EXPECT_EQ(Draw(113, 300), kBackground) << "split: no more crack";
}

TEST_F(ObjectDraw, BodyBoxOutline) {
  // Box (0, 8, 8) at screenX 100, y - z 300: the rectangle (101, 285, 116, 300) with a 2-pixel pen.
  s->boxX = 0, s->boxWidth = 8, s->boxHeight = 8;
  Target t;
  o->DrawBox(t.dc);
  const uint32_t grey = 0x7F7F7F;
  EXPECT_EQ(t.At(100, 292), grey);
  EXPECT_EQ(t.At(115, 292), grey);
  EXPECT_EQ(t.At(108, 284), grey);
  EXPECT_EQ(t.At(108, 299), grey);
  EXPECT_EQ(t.At(99, 292), kBackground);
  EXPECT_EQ(t.At(116, 292), kBackground);
  EXPECT_EQ(t.At(108, 292), kBackground) << "hollow";
  EXPECT_EQ(o->pen, nullptr);
  // Right edge left of the screen: nothing.
  s->screenX = -17;
  Target none;
  o->DrawBox(none.dc);
  for (int y = 280; y < 302; ++y)
    for (int x = 0; x < 4; ++x) EXPECT_EQ(none.At(x, y), kBackground);
  EXPECT_EQ(o->pen, nullptr);
}

}  // namespace
