// Every cell of the pictures that the arena's screens cut by fixed rectangles lies inside its sheet
// and shows something: the host's five frames, the commentators, the members' reactions, the standing
// entrants, the arena's room and the special-move icons.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chara/objects/weapon_icons.h"
#include "content/data_folder.h"
#include "platform/image_files.h"
#include "platform/raster.h"

namespace arena_art_test {

constexpr gdi::COLORREF kArenaArtKey = gdi::RGB(0, 200, 200);

struct ArenaCut {
  int x, y, width, height;  // in the picture file's own pixels
};

void ExpectArenaCutsShown(const std::string& file, const std::vector<ArenaCut>& cuts) {
  gdi::HBITMAP bitmap =
      gdi::LoadImage(nullptr, lint::DataPath(file).c_str(), gdi::IMAGE_BITMAP, 0, 0, gdi::LR_LOADFROMFILE);
  ASSERT_NE(bitmap, nullptr) << file;
  for (const ArenaCut& c : cuts) {
    const std::string at = file + " (" + std::to_string(c.x) + ", " + std::to_string(c.y) + ")";
    ASSERT_TRUE(c.x >= 0 && c.y >= 0 && c.x + c.width <= bitmap->width() && c.y + c.height <= bitmap->height()) << at;
    bool shown = false;
    for (int y = c.y; y < c.y + c.height && !shown; ++y)
      for (int x = c.x; x < c.x + c.width && !shown; ++x) shown = (bitmap->PixelColor(x, y) & 0xFFFFFF) != kArenaArtKey;
    EXPECT_TRUE(shown) << at << " is empty";
  }
  gdi::DeleteObject(bitmap);
}

TEST(ArenaArt, HostCommentatorsAndRoom) {
  ExpectArenaCutsShown("Graphics/subcharacter.bmp",
                       {{24, 232, 39, 37}, {63, 232, 39, 37}, {0, 269, 39, 37}, {39, 269, 39, 37}, {78, 269, 39, 37},
                        {19, 104, 19, 32}, {0, 104, 19, 32}, {94, 306, 16, 40}, {78, 306, 16, 40}, {39, 306, 39, 44},
                        {0, 306, 39, 44}});
  ExpectArenaCutsShown("Graphics/quendaltei.bmp", {{0, 0, 39, 37}, {39, 0, 39, 37}});
  ExpectArenaCutsShown("Graphics/indoor.bmp", {{128, 0, 64, 96}});
}

TEST(ArenaArt, EntrantsReactionsAndSpecialMoves) {
  ExpectArenaCutsShown("Graphics/charaaction.bmp",
                       {{0, 0, 17, 24}, {17, 0, 17, 24}, {34, 0, 17, 24}, {0, 448, 23, 32}, {23, 448, 25, 32},
                        {48, 448, 25, 32}, {73, 481, 23, 31}, {50, 480, 23, 30}, {73, 453, 23, 28}});
  std::vector<ArenaCut> icons;
  for (const objcells::WeaponIcon& icon : objcells::kWeaponIcons)
    for (const objcells::Cell& c : {icon.first, icon.second})
      if (c.w > 0 && c.h > 0) icons.push_back({c.x, c.y, c.w, c.h});
  ExpectArenaCutsShown("Graphics/weapon.bmp", icons);
}

}  // namespace arena_art_test
