// The fighters' sheets as the game loads them from the built data folder: every piece of every pose
// comes from inside its picture and shows something, and four fighters on a stage are drawn in their own
// colours, cut off by the water they stand in.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "chara/background/back.h"
#include "chara/poses/pose_table.h"
#include "chara/status.h"
#include "../fighter_fixture.h"
#include "game/tables/color_tables.h"
#include "game/tables/table_lookup.h"
#include "platform/image_files.h"
#include "shell/face_graphic.h"
#include "shell/picture_info.h"
#include "shell/picture_making.h"
#include "support/game_run.h"
#include "support/build_paths.h"
#include "support/test_world.h"

namespace {

namespace fs = std::filesystem;
using P = DrawParam;

// A folder with the built data's pictures, stages and tables.
void CopyPicturesAndTables(const testing_support::TempDir& dir) {
  // std::filesystem::copy throws if any of the three folders is missing or cannot be copied, so
  // the test fails before the game starts.
  const fs::path from = testing_support::BuiltDataFolder();
  for (const char* folder : {"Graphics", "Stages", "Datas"})
    fs::copy(from / folder, dir.path() / folder, fs::copy_options::recursive);
}

// Gives a fighter the game's shared pictures: the body sheet and the main or follower face holders.
void GiveGamePictures(Human& h, const CScreenStage& s) {
  // The fighter is given the stage's shared handles. Face holder 0 is the main face and holder 4
  // is the follower face.
  h.bodyDC = s.charaActionDC, h.bodyMaskDC = s.charaActionMaskDC, h.bodyInfo = s.pictureInfo[0];
  h.facePicDC = s.faceGraphics[0]->holderDC, h.facePicMaskDC = s.faceMaskDC,
  h.facePicInfo = s.faceGraphics[0]->holderInfo;
  h.followerPicDC = s.faceGraphics[4]->holderDC, h.followerPicMaskDC = s.followerFaceMaskDC;
  h.followerPicInfo = s.faceGraphics[4]->holderInfo;
  // Holders 1 to 3 hold the main face turned by one, two and three quarters. Holders 5 to 7 hold
  // the follower face turned the same way, each paired with its own turned mask.
  for (size_t i = 0; i < 3; ++i) {
    h.facePicTurned[i] = {s.faceGraphics[i + 1]->holderDC, s.faceTurned[i].maskDC, s.faceGraphics[i + 1]->holderInfo};
    h.followerPicTurned[i] = {s.faceGraphics[i + 5]->holderDC, s.followerFaceTurned[i].maskDC,
                              s.faceGraphics[i + 5]->holderInfo};
  }
}

// A cut is a source rectangle in full-size pixels, tested against its mask and bounded by the
// picture info; piece names it in failure messages.
struct Cut {
  gdi::HDC mask;
  gdi::BITMAP info;
  int32_t x, y, w, h;
  const char* piece;
};

// The source rectangles a fighter's drawing cuts for its current pose, as Human::Draw forms them.
std::vector<Cut> Cuts(const Human& h) {
  // Draw parameters are in half-size units, so every offset and size is doubled. band moves down
  // 16 pixels per colour row of the face pictures.
  const Status& s = *h.status;
  const auto& d = h.drawParams;
  const bool main = s.mainFace != 0;
  const gdi::HDC faceMask = main ? h.facePicMaskDC : h.followerPicMaskDC;
  const gdi::BITMAP& face = main ? h.facePicInfo : h.followerPicInfo;
  const auto& turned = main ? h.facePicTurned : h.followerPicTurned;
  const int32_t FW = face.bmWidth, FH = face.bmHeight, W = h.bodyInfo.bmWidth, band = 16 * s.graphicIndex;
  const bool f0 = s.facing == 0;
  std::vector<Cut> cuts;
  // A piece of size zero is skipped. Facing 1 takes the mirror image in the right half of the
  // sheet. For example, with W 1024, px 10 and pw 8, the cut starts at 1024 - 16 - 20 = 988, the
  // mirror of 20..36.
  auto body = [&](int w, int hh, int sx, int sy, const char* piece) {
    const int32_t pw = d[size_t(w)], ph = d[size_t(hh)], px = d[size_t(sx)], py = d[size_t(sy)];
    if (pw > 0 && ph > 0)
      cuts.push_back({h.bodyMaskDC, h.bodyInfo, f0 ? 2 * px : W - 2 * pw - 2 * px, 2 * py, 2 * pw, 2 * ph, piece});
  };
  body(P::bodyWidth, P::bodyHeight, P::bodySourceX, P::bodySourceY, "body");
  body(P::bodyExtraWidth, P::bodyExtraHeight, P::bodyExtraSourceX, P::bodyExtraSourceY, "body extra");
  const int32_t bw = d[P::headExtraWidth], bh = d[P::headExtraHeight], bx = d[P::headExtraSourceX],
                by = d[P::headExtraSourceY];
  // The head extra is cut from the face picture chosen by mainFace, inside the band of the
  // fighter's colour row.
  if (bw > 0 && bh > 0)
    cuts.push_back({faceMask, face, f0 ? 2 * bx : FW - 2 * bw - 2 * bx, band + 2 * by, 2 * bw, 2 * bh, "head extra"});
  const int32_t w = d[P::headWidth], hh = d[P::headHeight], sx = d[P::headSourceX], sy = d[P::headSourceY];
  if (w > 0 && hh > 0) {
    // headRotation picks the plain or turned face picture. In the turned pictures the band and the
    // source offsets are measured along rotated axes, some counted from the far edge. The cut
    // itself always stays 2w by 2hh.
    switch (h.headRotation) {
      case 0:
        cuts.push_back({faceMask, face, f0 ? 2 * sx : FW - 2 * w - 2 * sx, band + 2 * sy, 2 * w, 2 * hh, "head"});
        break;
      case 1:
        cuts.push_back({turned[0].maskDC, turned[0].info, f0 ? band + 2 * sy : 2 * FH - band - 2 * sy - 2 * w,
                        FW / 2 - 2 * sx - 2 * hh, 2 * w, 2 * hh, "head turned a quarter"});
        break;
      case 2:
        cuts.push_back({turned[1].maskDC, turned[1].info, f0 ? FW / 2 - 2 * sx - 2 * w : FW / 2 + 2 * sx,
                        FH - band - 2 * sy - 2 * hh, 2 * w, 2 * hh, "head turned a half"});
        break;
      // Every rotation other than 0, 1 or 2 uses the three-quarter turn.
      default:
        cuts.push_back({turned[2].maskDC, turned[2].info, f0 ? FH - band - 2 * sy - 2 * w : FH + band + 2 * sy, 2 * sx,
                        2 * w, 2 * hh, "head turned three quarters"});
        break;
    }
  }
  return cuts;
}

// Whether the mask shows anything inside the rectangle.
bool ShowsSomething(const Cut& c) {
  // Any nonzero mask pixel counts as shown, and the scan returns at the first one. A rectangle
  // with zero width or height returns false.
  const gdi::Bitmap* m = c.mask->bitmap;
  for (int32_t y = c.y; y < c.y + c.h; ++y)
    for (int32_t x = c.x; x < c.x + c.w; ++x)
      if (m->PixelValue(x, y) != 0) return true;
  return false;
}

TEST(FighterSheets, EveryPoseCutsItsPiecesFromInsideItsPictures) {
  testing_support::TempDir dir;
  CopyPicturesAndTables(dir);
  RunFrames(dir, 1, [&](CScreenStage& s) {
    charatest::TestFighter fighter;
    GiveGamePictures(fighter, s);
    Status& st = *fighter.status;
    // Both face pictures are taken to hold one colour row per 8 pixels of height. The asserts make
    // sure there are at least 16 main rows and 20 follower rows.
    const int faceRows = s.pictureInfo[3].bmHeight / 8, followerRows = s.pictureInfo[4].bmHeight / 8;
    ASSERT_GE(faceRows, 16);
    ASSERT_GE(followerRows, 20);
    int checked = 0;
    // Every pose is tried with main and follower faces, every colour row, both facings and both
    // personFlag values. SetPose refills drawParams before the cuts are read.
    for (const auto& pose : posetable::Poses())
      for (int main : {1, 0})
        for (int row = 0; row < (main ? faceRows : followerRows); ++row)
          for (int facing : {0, 1})
            for (int personFlag : {0, 1}) {
              st.mainFace = uint8_t(main), st.graphicIndex = row, st.facing = int16_t(facing);
              st.personFlag = uint8_t(personFlag);
              fighter.SetPose(pose.number);
              for (const Cut& c : Cuts(fighter)) {
                const std::string what = "pose " + std::to_string(pose.number) + " " + c.piece + " row " +
                                         std::to_string(row) + (main ? " main" : " follower") + " facing " +
                                         std::to_string(facing);
                // The bounds are asserted before ShowsSomething runs, because that function reads
                // mask pixels and must not read outside the picture.
                ASSERT_TRUE(c.x >= 0 && c.y >= 0 && c.x + c.w <= c.info.bmWidth && c.y + c.h <= c.info.bmHeight)
                    << what << ": " << c.x << "," << c.y << " " << c.w << "x" << c.h;
                ASSERT_TRUE(ShowsSomething(c)) << what << " is empty";
                ++checked;
              }
            }
    // This lower bound catches loops that ran over nothing, where every check above would pass
    // without testing anything.
    EXPECT_GT(checked, 20000);
    // The effect sprites and the townspeople's bodies of the same sheet.
    const int32_t W = s.pictureInfo[0].bmWidth;
    for (const auto& sp : posetable::EffectSprites()) {
      // Doubled sprites are already at full size on the sheet (k = 1); the others are doubled (k =
      // 2). Each sprite is checked both in the left half and at its mirror position.
      const int k = sp.doubled ? 1 : 2;
      for (int32_t x : {k * sp.sx, W - k * sp.sx - k * sp.w}) {
        const Cut c{s.charaActionMaskDC, s.pictureInfo[0], x, k * sp.sy, k * sp.w, k * sp.h, "effect"};
        EXPECT_TRUE(ShowsSomething(c)) << "effect sprite at " << sp.sx << "," << sp.sy;
      }
    }
    for (const auto& tp : posetable::TownPoses()) {
      // Townspeople poses with zero body width have no body piece and are skipped.
      if (tp.body.w == 0) continue;
      const Cut c{s.charaActionMaskDC, s.pictureInfo[0], 2 * tp.body.sx, 2 * tp.body.sy,
                  2 * tp.body.w,       2 * tp.body.h,    "town"};
      EXPECT_TRUE(ShowsSomething(c)) << "townsperson pose " << int(tp.set) << "/" << int(tp.number);
      if (tp.set == 0 && tp.head.w > 0) {
        // One head is checked per person, 24 pixels apart. The count is generalGirlFaceInfo's
        // height over 12, and the bound uses holder 9's info.
        for (int person = 0; person < s.generalGirlFaceInfo.bmHeight / 12; ++person) {
          const Cut head{s.generalGirlFaceMaskDC,
                         s.faceGraphics[9]->holderInfo,
                         2 * tp.head.sx,
                         24 * person,
                         2 * tp.head.w,
                         2 * tp.head.h,
                         "town head"};
          EXPECT_TRUE(head.y + head.h <= head.info.bmHeight);
          EXPECT_TRUE(ShowsSomething(head)) << "townsperson head " << person << " pose " << int(tp.number);
        }
      }
    }
  });
}

// ---------------------------------------------------------------------------------------------------

// The stage picture doubled into a display picture, as the stage loader holds it.
struct StagePicture {
  // mask stays null: only the colour picture is built, and Back is handed the address of this null
  // mask.
  gdi::HDC dc = nullptr, mask = nullptr;
  gdi::HBITMAP bitmap = nullptr;
  gdi::BITMAP info{};
  // The loaded bitmap is drawn at double size into a new 32-bit picture. The loaded bitmap and its
  // DC are released once it has been copied.
  explicit StagePicture(const fs::path& file) {
    gdi::HBITMAP loaded = gdi::LoadImage(nullptr, file.string().c_str(), gdi::IMAGE_BITMAP, 0, 0, gdi::LR_LOADFROMFILE);
    EXPECT_NE(loaded, nullptr) << file;
    gdi::HDC from = gdi::CreateCompatibleDC(nullptr);
    gdi::SelectObject(from, loaded);
    gdi::BITMAPINFO header{};
    header.bmiHeader.biWidth = 2 * loaded->width();
    // A negative height makes the section top-down, so row 0 is the top row of the stage.
    header.bmiHeader.biHeight = -2 * loaded->height();
    header.bmiHeader.biBitCount = 32;
    void* bits = nullptr;
    bitmap = gdi::CreateDIBSection(nullptr, &header, gdi::DIB_RGB_COLORS, &bits, nullptr, 0);
    dc = gdi::CreateCompatibleDC(nullptr);
    gdi::SelectObject(dc, bitmap);
    DrawDoubled(dc, 0, 0, from, loaded->width(), loaded->height());
    // info is read after drawing, so Back sees the doubled width and height.
    gdi::GetObject(bitmap, sizeof(info), &info);
    gdi::DeleteDC(from);
    gdi::DeleteObject(loaded);
  }
  // The destructor frees the DC and the doubled bitmap that the constructor made.
  ~StagePicture() {
    gdi::DeleteDC(dc);
    gdi::DeleteObject(bitmap);
  }
};

TEST(FighterSheets, FourRecolouredFightersStandWalkAndPunchOnAStage) {
  testing_support::TempDir dir;
  CopyPicturesAndTables(dir);
  RunFrames(dir, 1, [&](CScreenStage& s) {
    StagePicture stage(dir.path() / "Stages/Stage0-0.bmp");
    testworld::TestWorld world(testworld::FlatStage(40, 20));
    // The stage picture is handed to Back by the addresses of its members, so stage must outlive
    // world's drawing; both live to the end of the lambda.
    world.background = new Back(nullptr, &stage.dc, &stage.mask, &stage.info, 0, 0, 0, 0, 0, -1, 0, 0, 0, 0, 0, 0);

    // Four fighters of the story cast, each with its own colour rows: standing, walking, punching and
    // walking through the stream.
    struct Setup {
      int row, clothes, skin, line, eye;
      double x, y;
      int facing, movestate, attackType, count;
      double water;
    };
    // Each row gives the face row, the clothes, skin, line and eye colour rows, the position,
    // facing, movestate, attackType, count and water depth. Only the fourth fighter stands in
    // water 16 deep.
    const Setup setups[] = {
        {0, 0, 0, 0, 0, 520, 338, 0, 0, 0, 0, 0},
        {1, 1, 1, 0, 1, 250, 350, 1, 1, 0, 18, 0},
        {2, 2, 2, 1, 2, 330, 344, 0, 0, 1, 8, 0},
        {3, 3, 3, 0, 0, 100, 397, 1, 1, 0, 6, 16},
    };
    testworld::FighterPictures pictures;
    {
      // The probe fighter is used only to collect the shared picture handles and is destroyed at
      // the end of this block; the handles still belong to the stage.
      charatest::TestFighter probe;
      GiveGamePictures(probe, s);
      pictures.face = probe.facePicDC, pictures.faceMask = probe.facePicMaskDC, pictures.faceInfo = probe.facePicInfo;
      pictures.follower = probe.followerPicDC, pictures.followerMask = probe.followerPicMaskDC;
      pictures.followerInfo = probe.followerPicInfo;
      pictures.body = probe.bodyDC, pictures.bodyMask = probe.bodyMaskDC, pictures.bodyInfo = probe.bodyInfo;
      pictures.faceTurned = probe.facePicTurned, pictures.followerTurned = probe.followerPicTurned;
    }
    tables::ColorTables colours{s.clothesColors, s.skinColors, s.lineColors, s.eyeColors};
    std::vector<Human*> fighters;
    for (size_t k = 0; k < 4; ++k) {
      const Setup& u = setups[k];
      testworld::FighterArgs a;
      a.pictures = pictures;
      a.graphicIndex = u.row;
      a.colours = Human::ColoursFromTables(colours, u.clothes, u.skin, u.line, u.eye);
      a.x = u.x, a.y = u.y, a.facing = int16_t(u.facing), a.hudSlot = int16_t(k);
      Human* f = world.AddFighter(a);
      Status& st = *f->status;
      // screenX is set equal to x, so the body rectangles checked below are measured in frame
      // pixels.
      st.screenX = u.x, st.fallDrawFlag = 1, st.waterDepth = u.water;
      st.movestate = int16_t(u.movestate), st.attackType = int16_t(u.attackType), st.count = u.count;
      fighters.push_back(f);
    }
    // Fighters must be moved and posed before the frame is drawn, because drawParams and
    // partX/partY are read afterwards. The PNG is written only so the frame can be looked at.
    world.MoveAndPose();
    world.DrawFrame();
    const std::string png = testing_support::BuildDir().string() + "/chara_stage.png";
    EXPECT_TRUE(plat::WritePng(*world.frame->bitmap, png));

    // The poses shown: standing, a step, the punch with its arm out, a step.
    EXPECT_EQ(fighters[0]->drawParams[P::bodySourceX], 0);
    EXPECT_EQ(fighters[1]->drawParams[P::bodySourceX], 17);
    EXPECT_EQ(fighters[2]->drawParams[P::bodySourceY], 24);
    EXPECT_EQ(fighters[3]->drawParams[P::bodySourceX], 34);
    // Each fighter shows its own clothes colour on its body.
    auto clothesOf = [&](const Setup& u) {
      const auto c = tables::ColorAt(s.clothesColors, u.clothes);
      return uint32_t(c[0]) << 16 | uint32_t(c[1]) << 8 | c[2];
    };
    auto shown = [&](int x, int y) { return world.frame->bitmap->PixelValue(x, y) & 0xFFFFFF; };
    std::set<uint32_t> distinct;
    for (size_t k = 0; k < 4; ++k) {
      const Human& f = *fighters[k];
      const uint32_t own = clothesOf(setups[k]);
      distinct.insert(own);
      int ownPixels = 0;
      // Only pixels inside the 640 by 480 frame are counted; at least 61 of them must show the
      // fighter's own clothes colour.
      for (int y = f.partY[2]; y < f.partY[2] + 2 * f.drawParams[P::bodyHeight]; ++y)
        for (int x = f.partX[2]; x < f.partX[2] + 2 * f.drawParams[P::bodyWidth]; ++x)
          if (x >= 0 && y >= 0 && x < 640 && y < 480) ownPixels += shown(x, y) == own;
      EXPECT_GT(ownPixels, 60) << "fighter " << k;
    }
    // Four distinct colours are required; otherwise the per-fighter count could pass with two
    // fighters sharing one clothes row.
    EXPECT_EQ(distinct.size(), 4u);
    // The fighter in the stream loses the rows below the surface, 16 above its feet.
    const Human& wading = *fighters[3];
    // The clip is the 16-pixel water depth plus the doubled body offset, because the step pose
    // lifts the body by one half-size unit.
    EXPECT_EQ(wading.clipC, 16 + 2 * wading.drawParams[P::bodyOffsetY]);  // the step lifts the body 1
    // The surface is 16 pixels above the feet. No row from there down to the feet may show this
    // fighter's clothes colour.
    const int surface = int(setups[3].y) - 16;
    for (int y = surface; y < int(setups[3].y); ++y)
      for (int x = wading.partX[2]; x < wading.partX[2] + 2 * wading.drawParams[P::bodyWidth]; ++x)
        EXPECT_NE(shown(x, y), clothesOf(setups[3])) << x << "," << y;
  });
}

}  // namespace
