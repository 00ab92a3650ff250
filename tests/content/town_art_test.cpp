// The pieces of the pictures that the town cuts by fixed rectangles: the rooms, the facility people with
// their movements, the card, and the members' gesture cells of the body sheet, which no other piece of
// that sheet may overlap.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chara/poses/pose_table.h"
#include "content/data_folder.h"
#include "platform/image_files.h"
#include "platform/raster.h"

namespace town_art_test {

// Checks that the town's pictures hold something at every fixed rectangle the town cuts from them,
// that the room picture has its size, and that the body sheet's gesture cells are listed in the
// pose table and meet no other piece of that sheet. Each picture is loaded from the data folder,
// each cut must lie inside it and hold at least one pixel that is not this key colour, and the
// picture is freed afterwards.
constexpr gdi::COLORREF kTownArtKey = gdi::RGB(0, 200, 200);

struct TownCut {
  int x, y, width, height;  // in the picture file's own pixels (the town's half pixels)
};

gdi::HBITMAP LoadTownPicture(const std::string& file) {
  return gdi::LoadImage(nullptr, lint::DataPath(file).c_str(), gdi::IMAGE_BITMAP, 0, 0, gdi::LR_LOADFROMFILE);
}

void ExpectTownCutsShown(const std::string& file, const std::vector<TownCut>& cuts) {
  gdi::HBITMAP bitmap = LoadTownPicture(file);
  ASSERT_NE(bitmap, nullptr) << file;
  for (const TownCut& c : cuts) {
    const std::string at = file + " (" + std::to_string(c.x) + ", " + std::to_string(c.y) + ")";
    // A cut must lie wholly inside the picture: x + width may equal the width, as a 20-wide cut at
    // x 40 ends on pixel 59.
    EXPECT_TRUE(c.x >= 0 && c.y >= 0 && c.x + c.width <= bitmap->width() && c.y + c.height <= bitmap->height()) << at;
    bool shown = false;
    for (int y = c.y; y < c.y + c.height && !shown; ++y)
      for (int x = c.x; x < c.x + c.width && !shown; ++x) shown = (bitmap->PixelColor(x, y) & 0xFFFFFF) != kTownArtKey;
    EXPECT_TRUE(shown) << at << " is empty";
  }
  gdi::DeleteObject(bitmap);
}

TEST(TownArt, RoomsAreThreeColumnsOf64By96) {
  gdi::HBITMAP bitmap = LoadTownPicture("Graphics/indoor.bmp");
  ASSERT_NE(bitmap, nullptr);
  // 192 wide holds three 64-wide rooms side by side.
  EXPECT_EQ(bitmap->width(), 192);
  EXPECT_EQ(bitmap->height(), 96);
  gdi::DeleteObject(bitmap);
}

TEST(TownArt, FacilityPeopleAndTheCard) {
  std::vector<TownCut> cuts = {{40, 0, 20, 28}, {60, 0, 20, 28}, {0, 232, 24, 31}, {24, 232, 39, 37},
                               {63, 232, 39, 37}, {0, 269, 39, 37}, {39, 269, 39, 37}, {64, 136, 16, 32},
                               {63, 200, 3, 5}};
  // Six columns 16 wide in two rows; the second starts at y 68, right where the first row's 32
  // pixels from y 36 end.
  for (int k = 0; k < 6; ++k) cuts.push_back({16 * k, 36, 16, 32}), cuts.push_back({16 * k, 68, 16, 36});
  for (int sx : {0, 19, 38, 57}) cuts.push_back({sx, 104, 19, 32});
  for (int sx : {0, 32}) cuts.push_back({sx, 136, 32, 32});
  for (int sx : {0, 21, 42, 63}) cuts.push_back({sx, 168, 21, 32});
  for (int sx : {0, 21, 42}) cuts.push_back({sx, 200, 21, 32});
  ExpectTownCutsShown("Graphics/subcharacter.bmp", cuts);
}

TEST(TownArt, GestureCellsAreDrawnAndOverlapNoOtherPiece) {
  const std::vector<TownCut> town = {{0, 448, 23, 32},  {23, 448, 25, 32}, {48, 448, 25, 32}, {0, 480, 23, 32},
                                     {73, 481, 23, 31}, {50, 480, 23, 30}, {73, 453, 23, 28}, {96, 480, 24, 32},
                                     {23, 480, 27, 32}, {24, 512, 24, 32}, {0, 512, 24, 32}};
  ExpectTownCutsShown("Graphics/charaaction.bmp", town);
  // Every cut of the town is a cell of the table the generator draws.
  for (const TownCut& c : town) {
    bool listed = false;
    for (const posetable::GestureCell& g : posetable::GestureCells())
      listed = listed || (g.cell.sx == c.x && g.cell.sy == c.y && g.cell.w == c.width && g.cell.h == c.height);
    EXPECT_TRUE(listed) << c.x << ", " << c.y;
  }
  std::vector<TownCut> others;
  auto add = [&](const posetable::Piece& p) {
    if (p.w <= 0 || p.h <= 0) return;
    // A mirrored piece's sx is taken as its right edge, so sx 80 with w 20 covers x 60 to 79.
    others.push_back({p.mirrored ? p.sx - p.w : p.sx, p.sy, p.w, p.h});
  };
  for (const posetable::PoseEntry& pose : posetable::Poses()) add(pose.body);
  for (const posetable::ExtraEntry& extra : posetable::Extras()) add(extra.bodyExtra);
  for (const posetable::TownPose& pose : posetable::TownPoses()) add(pose.body);
  for (auto sprites : {posetable::EffectSprites(), posetable::MapFigurePieces()})
    for (const posetable::EffectSprite& e : sprites)
      others.push_back(e.doubled ? TownCut{e.sx / 2, e.sy / 2, (e.w + 1) / 2, (e.h + 1) / 2} : TownCut{e.sx, e.sy, e.w, e.h});
  for (const TownCut& g : town)
    for (const TownCut& o : others)
      EXPECT_FALSE(g.x < o.x + o.width && o.x < g.x + g.width && g.y < o.y + o.height && o.y < g.y + g.height)
          << "gesture (" << g.x << ", " << g.y << ") meets (" << o.x << ", " << o.y << ", " << o.width << ", "
          << o.height << ")";
}

}  // namespace town_art_test
