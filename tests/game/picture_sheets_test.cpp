// The picture sheets as the game object loads them from small fixture files.
#include <gtest/gtest.h>

#include "game/graphics/picture_sheets.h"
#include "shell/consumption_graphic.h"
#include "shell/face_graphic.h"
#include "shell/picture_info.h"
#include "shell/weapon_graphic.h"
#include "support/bmp_bytes.h"
#include "support/game_run.h"

namespace picture_sheets_test {

using namespace testing_support;

constexpr uint32_t kKey = 0x00C8C8;  // RGB(0,200,200)
constexpr uint32_t kRed = 0xFF0000, kGreen = 0x00FF00, kBlue = 0x0000FF, kYellow = 0xFFFF00;
constexpr uint32_t kGrey = 0xC8C8C8;  // RGB(200,200,200)

uint32_t Rgb(gdi::COLORREF c) {
  return uint32_t(gdi::GetRValue(c)) << 16 | uint32_t(gdi::GetGValue(c)) << 8 | gdi::GetBValue(c);
}
uint32_t Shown(gdi::HBITMAP b, int x, int y) { return Rgb(b->PixelColor(x, y)); }
gdi::HBITMAP BitmapOf(gdi::HDC dc) { return dc->bitmap; }

// A w × h sheet with a few coloured pixels on the key colour, no two places alike.
TestPicture Marked(int32_t w, int32_t h) {
  TestPicture p(w, h, kKey);
  p.at(0, 0) = kRed;
  p.at(w - 1, 0) = kGreen;
  p.at(0, h - 1) = kBlue;
  p.at(w / 2, h / 2) = kYellow;
  return p;
}

void WritePalette(const TempDir& dir) {
  dir.Write("Datas/palette.txt",
            "#PALETTEDATASTART#\r\n0, 255, 0, 0,\r\n1, 0, 255, 0,\r\n2, 0, 0, 255,\r\n3, 255, 255, 0,\r\n"
            "#PALETTEDATAEND#\r\n");
}

// Whether a mask is white exactly where its picture does not show the key colour (the picture's key
// pixels are white after the mask is made, so the test looks at the picture's colour-table indexes).
void ExpectMaskMatches(gdi::HDC picture, gdi::HDC mask, const char* name) {
  gdi::HBITMAP p = BitmapOf(picture), m = BitmapOf(mask);
  ASSERT_EQ(m->width(), p->width()) << name;
  ASSERT_EQ(m->height(), p->height()) << name;
  ASSERT_EQ(m->bitsPerPixel(), 1) << name;
  int mismatches = 0, transparent = 0;
  for (int y = 0; y < p->height(); ++y)
    for (int x = 0; x < p->width(); ++x) {
      const bool key = p->PixelValue(x, y) == g_keyIndex;
      transparent += key;
      if (Shown(m, x, y) != (key ? 0x000000u : 0xFFFFFFu)) ++mismatches;
    }
  EXPECT_EQ(mismatches, 0) << name;
  EXPECT_GT(transparent, 0) << name;
  EXPECT_LT(transparent, p->width() * p->height()) << name;
  EXPECT_EQ(p->colors[253], (gdi::RGBQUAD{255, 255, 255, 0})) << name;
}

TEST(PictureSheets, TurnedMirroredAndMaskedAsTheSheetsAreDrawn) {
  TempDir dir;
  WritePalette(dir);
  const TestPicture face = Marked(5, 3);
  const TestPicture action = Marked(3, 70);  // doubled, taller than a band of the mask
  for (const char* name : {"face.bmp", "followerface.bmp"}) dir.Write(std::string("Graphics/") + name, BmpBytes(face));
  for (const char* name : {"girlface.bmp", "generalgirlface.bmp", "quendaltei.bmp", "subcharacter.bmp", "naming.bmp",
                           "title.bmp", "specialspecial.bmp", "string.bmp", "weapon.bmp"})
    dir.Write(std::string("Graphics/") + name, BmpBytes(Marked(4, 3)));
  dir.Write("Graphics/charaaction.bmp", BmpBytes(action));
  dir.Write("Graphics/map.bmp", BmpBytes(Marked(4, 2)));

  RunFrames(dir, 1, [&](CScreenStage& s) {
    // Turned copies keep the sheet's size and map its pixels exactly.
    const int w = face.width, h = face.height;
    for (const auto* turned : {&s.faceTurned, &s.followerFaceTurned}) {
      const PictureRecord& c0 = (*turned)[0];
      const PictureRecord& c1 = (*turned)[1];
      const PictureRecord& c2 = (*turned)[2];
      ASSERT_EQ(c0.info.bmWidth, h);
      ASSERT_EQ(c0.info.bmHeight, w);
      ASSERT_EQ(c1.info.bmWidth, w);
      ASSERT_EQ(c2.info.bmWidth, h);
      for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
          const uint32_t want = face.at(x, y);
          EXPECT_EQ(Shown(c0.bitmap, y, w - 1 - x), want) << x << "," << y;
          EXPECT_EQ(Shown(c1.bitmap, w - 1 - x, h - 1 - y), want) << x << "," << y;
          EXPECT_EQ(Shown(c2.bitmap, h - 1 - y, x), want) << x << "," << y;
        }
      // The turned copies keep the key colour; their holders' masks whiten the holders, not them.
      for (const PictureRecord& c : *turned) EXPECT_EQ(c.bitmap->colors[253], (gdi::RGBQUAD{200, 200, 0, 0}));
    }

    // The character actions: doubled on the left, the exact mirror on the right.
    const int aw = action.width, ah = action.height;
    ASSERT_EQ(s.pictureInfo[0].bmWidth, 4 * aw);
    ASSERT_EQ(s.pictureInfo[0].bmHeight, 2 * ah);
    for (int y = 0; y < 2 * ah; ++y)
      for (int x = 0; x < 2 * aw; ++x) {
        EXPECT_EQ(s.charaActionBitmap->PixelValue(x, y), s.charaActionBitmap->PixelValue(4 * aw - 1 - x, y));
        if (action.at(x / 2, y / 2) != kKey) {
          EXPECT_EQ(Shown(s.charaActionBitmap, x, y), action.at(x / 2, y / 2));
        }
      }

    // Masks of every masked picture; entry 253 of their own tables is white.
    ExpectMaskMatches(s.charaActionDC, s.charaActionMaskDC, "charaaction");
    ExpectMaskMatches(s.quendalteiDC, s.quendalteiMaskDC, "quendaltei");
    ExpectMaskMatches(s.subCharacterDC, s.subCharacterMaskDC, "subcharacter");
    ExpectMaskMatches(s.specialDC, s.specialMaskDC, "specialspecial");
    ExpectMaskMatches(s.stringDC, s.stringMaskDC, "string");
    ExpectMaskMatches(s.weaponGraphic->holderDC, s.weaponMaskDC, "weapon holder");
    const gdi::HDC faceMasks[10] = {s.faceMaskDC,
                                    s.faceTurned[0].maskDC,
                                    s.faceTurned[1].maskDC,
                                    s.faceTurned[2].maskDC,
                                    s.followerFaceMaskDC,
                                    s.followerFaceTurned[0].maskDC,
                                    s.followerFaceTurned[1].maskDC,
                                    s.followerFaceTurned[2].maskDC,
                                    s.girlFaceMaskDC,
                                    s.generalGirlFaceMaskDC};
    for (int k = 0; k < 10; ++k) {
      ASSERT_NE(s.faceGraphics[size_t(k)], nullptr);
      ExpectMaskMatches(s.faceGraphics[size_t(k)]->holderDC, faceMasks[k], "face holder");
    }
    EXPECT_EQ(s.stringBitmap->colors[253], (gdi::RGBQUAD{255, 255, 255, 0}));
    EXPECT_EQ(s.namingBitmap->colors[253], (gdi::RGBQUAD{200, 200, 0, 0}));
    EXPECT_EQ(s.titleBitmap->colors[253], (gdi::RGBQUAD{200, 200, 0, 0}));

    // Face holders: four times the source's width, twice its height.
    EXPECT_EQ(s.faceGraphics[0]->holderInfo.bmWidth, 4 * w);
    EXPECT_EQ(s.faceGraphics[1]->holderInfo.bmWidth, 4 * h);
    // The weapon holder's mask covers the whole picture: 4w × 8h of the sheet.
    EXPECT_EQ(BitmapOf(s.weaponMaskDC)->width(), 16);
    EXPECT_EQ(BitmapOf(s.weaponMaskDC)->height(), 24);

    // The travel map is a display picture (no colour table), doubled, with its brush.
    EXPECT_EQ(s.mapBitmap->bitsPerPixel(), 32);
    EXPECT_EQ(s.mapInfo.bmWidth, 8);
    EXPECT_EQ(Shown(s.mapBitmap, 1, 1), kRed);
    EXPECT_EQ(s.mapDC->brush->color, gdi::RGB(100, 200, 127));
    EXPECT_EQ(s.blendBitmap->width(), s.specialInfo.bmWidth);
    EXPECT_EQ(s.blendBitmap->bitsPerPixel(), 32);
  });
}

TEST(PictureSheets, PanelColoursOfTheSystemSheet) {
  TempDir dir;
  TestPicture system(3, 1);
  system.at(0, 0) = kGrey;
  system.at(1, 0) = kKey;
  system.at(2, 0) = kRed;
  dir.Write("Graphics/system.bmp", BmpBytes(system));
  RunFrames(dir, 1, [](CScreenStage& s) {
    ASSERT_EQ(s.consumptionGraphics.size(), 11u);
    const uint32_t boxes[11] = {0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFBFB3,
                                0x3FBFFF, 0xABE7FF, 0xBCBCBC, 0xE3FFA3, 0xFFE7A3};
    const uint32_t fills[11] = {0xBCBCBC, 0x3FBFFF, 0x9FFFF3, 0xFFDBAB, 0x757575, 0x009700,
                                0x0073EF, 0x3FBFFF, 0x757575, 0x009700, 0xFF9B3B};
    for (size_t k = 0; k < 11; ++k) {
      gdi::HBITMAP b = s.consumptionGraphics[k]->holderBitmap;
      ASSERT_EQ(b->width(), 6);
      ASSERT_EQ(b->height(), 2);
      for (int y = 0; y < 2; ++y) {
        EXPECT_EQ(Shown(b, 1, y), boxes[k]) << k;
        EXPECT_EQ(Shown(b, 2, y), fills[k]) << k;
        EXPECT_EQ(Shown(b, 5, y), kRed) << k;
      }
    }
  });
}

// Pictures smaller than the cells the screens cut from them, and missing pictures: drawing a cell
// changes only what lies inside the picture.
TEST(PictureSheets, SmallAndMissingPicturesDrawOnlyWhatTheyHave) {
  TempDir dir;
  TestPicture glyph(1, 1, kGrey);
  dir.Write("Graphics/string.bmp", BmpBytes(glyph));
  dir.Write("Graphics/face.bmp", "not a picture");
  RunFrames(dir, 1, [](CScreenStage& s) {
    EXPECT_EQ(s.pictureInfo[7].bmWidth, 2);
    EXPECT_EQ(s.pictureInfo[3].bmWidth, 0);
    EXPECT_EQ(s.faceGraphics[0]->holderInfo.bmWidth, 0);
    gdi::HBITMAP back = s.backDC->bitmap;
    s.ClearFrame();  // a blank frame in place of the title's
    for (gdi::HDC source : {s.stringDC, s.faceDC, s.faceGraphics[0]->holderDC, s.charaActionDC, s.mapDC}) {
      gdi::BitBlt(s.backDC, 0, 0, 640, 480, source == s.stringDC ? s.stringMaskDC : source, 0, 0, gdi::SRCPAINT);
      gdi::BitBlt(s.backDC, 0, 0, 640, 480, source, 0, 0, gdi::SRCAND);
      gdi::BitBlt(s.backDC, 100, 100, 16, 16, source, 32, 16, gdi::SRCCOPY);
      gdi::StretchBlt(s.backDC, 200, 200, 64, 64, source, 8, 8, 32, 32, gdi::SRCCOPY);
    }
    // Only the glyph sheet's 2 × 2 pixels changed the frame.
    int changed = 0;
    for (int y = 0; y < 480; ++y)
      for (int x = 0; x < 640; ++x)
        if (Shown(back, x, y) != 0x050505) ++changed;
    EXPECT_EQ(changed, 4);
    // The text entry of the sheet shows the colour of the painter that drew last (the title's white).
    EXPECT_EQ(Shown(back, 1, 1), 0xFFFFFFu);
  });
}

// The first title frame is drawn with the glyph sheet alone; the other sheets are made before the second
// frame, or before the first when a key acts on it (Start there begins a new story at once). The test runner
// makes them for its checks between frames, so the checks look at what the first frame went without.
TEST(PictureSheets, SheetsTheTitleDoesNotDrawAreMadeBeforeTheyCanBeDrawn) {
  struct Case {
    const char* script;
    bool firstFrameWithout;
    int32_t modeAfterFirstFrame;
  };
  for (const Case& c : {Case{"", true, -1}, Case{"0 press Space\n", false, -5}}) {
    TempDir dir;
    CopyBuiltData(dir.path());
    InProcessRun run;
    run.script = c.script;
    run.frames = 2;
    int checked = 0;
    run.afterFrame = [&](uint64_t n) {
      ASSERT_NE(g_pScreen, nullptr);
      const CScreenStage& s = *g_pScreen;
      EXPECT_EQ(FirstFrameWentWithoutSheets(s), c.firstFrameWithout) << c.script << n;
      EXPECT_TRUE(RemainingSheetsPrepared(s));
      EXPECT_NE(s.charaActionDC, nullptr);
      EXPECT_NE(s.weaponGraphic, nullptr);
      EXPECT_EQ(s.backDC->brush, s.brush) << c.script << n;  // the map's brush stays the map's
      if (n == 1) { EXPECT_EQ(s.mode, c.modeAfterFirstFrame) << c.script; }
      ++checked;
    };
    EXPECT_EQ(RunInProcess(dir.path(), run), 0);
    EXPECT_EQ(checked, 2) << c.script;
  }
}

// Left to the game's own frames, the sheets are made on their thread while the title shows: no untouched title
// frame waits for them, the first frame a key acts on has them, and a run that ends while the thread works
// stops it before the game object goes.
TEST(PictureSheets, TitleFramesGoOnWhileTheirThreadMakesTheSheets) {
  struct Case {
    const char* script;
    int64_t frames;
    std::vector<bool> handedOver;  // after each frame
  };
  for (const Case& c : {Case{"3 press Down\n", 5, {false, false, false, true, true}}, Case{"", 1, {false}}}) {
    TempDir dir;
    CopyBuiltData(dir.path());
    InProcessRun run;
    run.script = c.script;
    run.frames = c.frames;
    run.prepareSheets = false;
    std::vector<bool> handedOver;
    run.afterFrame = [&](uint64_t) {
      const CScreenStage& s = *g_pScreen;
      handedOver.push_back(RemainingSheetsPrepared(s));
      if (handedOver.back()) {
        EXPECT_NE(s.charaActionMaskDC, nullptr);
        EXPECT_NE(s.damageGraphic, nullptr);
      }
    };
    EXPECT_EQ(RunInProcess(dir.path(), run), 0);
    EXPECT_EQ(handedOver, c.handedOver) << c.script;
  }
}

}  // namespace picture_sheets_test
