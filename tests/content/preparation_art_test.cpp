// The pieces of the pictures that the town's preparation screens cut by fixed rectangles: the weapon
// icons from the mirrored half of the weapon sheet, the carrying poses and the wide pose of the body
// sheet. Each must lie inside its picture and show something.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/data_folder.h"
#include "platform/image_files.h"
#include "platform/raster.h"

namespace {

using lint::DataPath;

// The transparent colour of the pictures.
constexpr gdi::COLORREF kKey = gdi::RGB(0, 200, 200);

struct Cut {
  const char* what;
  int x, y, width, height;  // in the picture file's own pixels
};

// Whether the rectangle lies inside the picture and holds a pixel other than the transparent colour.
void ExpectShown(const std::string& file, const std::vector<Cut>& cuts) {
  gdi::HBITMAP bitmap = gdi::LoadImage(nullptr, DataPath(file).c_str(), gdi::IMAGE_BITMAP, 0, 0, gdi::LR_LOADFROMFILE);
  ASSERT_NE(bitmap, nullptr) << file;
  for (const Cut& c : cuts) {
    EXPECT_TRUE(c.x >= 0 && c.y >= 0 && c.x + c.width <= bitmap->width() && c.y + c.height <= bitmap->height())
        << file << ": " << c.what;
    bool shown = false;
    for (int y = c.y; y < c.y + c.height && !shown; ++y)
      for (int x = c.x; x < c.x + c.width && !shown; ++x) shown = (bitmap->PixelColor(x, y) & 0xFFFFFF) != kKey;
    EXPECT_TRUE(shown) << file << ": " << c.what << " is empty";
  }
  gdi::DeleteObject(bitmap);
}

TEST(PreparationArt, WeaponIconsLieInTheWeaponPicture) {
  // The sheet is the picture doubled with its mirror image beside it: a cut `fromRight` pixels left of
  // the sheet's right edge, w wide, is the picture's columns (fromRight - w) / 2 to fromRight / 2.
  struct Icon {
    const char* what;
    int fromRight, sourceY, width, height;
  };
  const Icon icons[] = {{"skateboard", 48, 0, 48, 16}, {"rubbish", 80, 0, 32, 32},   {"tyre", 112, 0, 32, 32},
                        {"crate", 144, 0, 32, 32},     {"cart", 192, 0, 48, 28},     {"stone", 48, 16, 16, 16},
                        {"wooden sword", 18, 32, 18, 32}, {"iron pipe", 74, 32, 24, 44}, {"glove", 16, 110, 16, 16},
                        {"chain", 186, 76, 16, 32},    {"shot ball", 32, 110, 16, 16}, {"bomb", 164, 60, 16, 16},
                        {"bomb fuse", 172, 40, 8, 12}};
  std::vector<Cut> cuts;
  for (const Icon& i : icons)
    cuts.push_back({i.what, (i.fromRight - i.width) / 2, i.sourceY / 2, (i.width + 1) / 2, (i.height + 1) / 2});
  ExpectShown("Graphics/weapon.bmp", cuts);
}

TEST(PreparationArt, CarryingAndWidePosesLieInTheBodyPicture) {
  // Drawn at double size: the screens' rectangles halved.
  ExpectShown("Graphics/charaaction.bmp", {{"carrying pose A", 0, 122, 17, 32},
                                           {"carrying pose B", 17, 122, 16, 32},
                                           {"carrying pose C", 33, 122, 16, 32},
                                           {"wide carrying pose", 49, 122, 22, 32},
                                           {"wide pose", 51, 0, 22, 24}});
}

}  // namespace
