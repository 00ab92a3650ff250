// The fixed cells the fighter choice cuts from the sheets: the standing and two step cells of the
// figure, the face rows the fighter tables and the team members name, and the six weapon icons. Each
// lies inside its sheet and shows something.
#include <gtest/gtest.h>

#include <set>

#include "chara/objects/weapon_icons.h"
#include "content/data_folder.h"
#include "platform/image_files.h"
#include "platform/raster.h"

namespace lint {
namespace {

constexpr uint32_t kKey = 0x00C8C8;     // the transparent colour
constexpr uint32_t kMarker = 0xFA00FA;  // the team-colour entry as stored

struct Sheet {
  explicit Sheet(const std::string& file)
      : name(file),
        bitmap(gdi::LoadImage(nullptr, DataPath(file).c_str(), gdi::IMAGE_BITMAP, 0, 0, gdi::LR_LOADFROMFILE)) {}
  ~Sheet() { gdi::DeleteObject(bitmap); }
  bool Inside(int x, int y, int w, int h) const {
    return bitmap && x >= 0 && y >= 0 && w > 0 && h > 0 && x + w <= bitmap->width() && y + h <= bitmap->height();
  }
  int Count(int x, int y, int w, int h, bool (*wanted)(uint32_t)) const {
    int n = 0;
    for (int j = y; j < y + h; ++j)
      for (int i = x; i < x + w; ++i) n += wanted(bitmap->PixelValue(i, j) & 0xFFFFFF);
    return n;
  }
  void ExpectDrawn(int x, int y, int w, int h, const std::string& what) const {
    ASSERT_TRUE(Inside(x, y, w, h)) << name << ": " << what << " (" << x << ", " << y << ", " << w << ", " << h << ")";
    EXPECT_GT(Count(x, y, w, h, [](uint32_t c) { return c != kKey; }), 0) << name << ": " << what << " is empty";
  }
  std::string name;
  gdi::HBITMAP bitmap;
};

std::vector<long> FaceRowsOf(const std::string& file) {
  std::vector<long> rows;
  for (const std::string& line : Section(TextLines(file), "CHARADATA").value_or(std::vector<std::string>{}))
    if (const std::vector<std::string> values = Values(line); values.size() > 1) rows.push_back(Decimal(values[1]));
  return rows;
}

TEST(FighterChoiceCells, FiguresFacesAndWeaponIconsAreDrawn) {
  // Standing and the two steps: 17 × 24 at x 0, 17 and 34; each carries the team colour, and the steps
  // differ from standing so that the fighter visibly steps.
  const Sheet figures("Graphics/charaaction.bmp");
  std::vector<std::vector<uint32_t>> cells;
  for (int x : {0, 17, 34}) {
    figures.ExpectDrawn(x, 0, 17, 24, "figure cell at x " + std::to_string(x));
    if (!figures.Inside(x, 0, 17, 24)) return;
    EXPECT_GT(figures.Count(x, 0, 17, 24, [](uint32_t c) { return c == kMarker; }), 0) << "team colour at x " << x;
    std::vector<uint32_t> cell;
    for (int j = 0; j < 24; ++j)
      for (int i = x; i < x + 17; ++i) cell.push_back(figures.bitmap->PixelValue(i, j) & 0xFFFFFF);
    cells.push_back(cell);
  }
  EXPECT_NE(cells[0], cells[1]);
  EXPECT_NE(cells[0], cells[2]);

  // Face rows: every row the story and duel tables name, and team members 0 to 19.
  const Sheet faces("Graphics/face.bmp"), members("Graphics/followerface.bmp");
  std::set<long> named;
  for (const char* file : {"Datas/storycharadata.txt", "Datas/duelcharadata.txt", "Datas/duelcharadata2.txt"})
    for (long row : FaceRowsOf(file)) named.insert(row);
  EXPECT_FALSE(named.empty());
  for (long row : named) faces.ExpectDrawn(0, int(8 * row), 16, 8, "face row " + std::to_string(row));
  for (int k = 0; k < 20; ++k) members.ExpectDrawn(0, 8 * k, 16, 8, "team member face " + std::to_string(k));

  // The weapon icons are cells of the object sheet.
  const Sheet weapons("Graphics/weapon.bmp");
  for (size_t w = 0; w < objcells::kWeaponIcons.size(); ++w) {
    const objcells::WeaponIcon& icon = objcells::kWeaponIcons[w];
    for (const objcells::Cell& c : {icon.first, icon.second})
      if (c.w > 0) weapons.ExpectDrawn(c.x, c.y, c.w, c.h, "weapon icon " + std::to_string(w + 1));
  }
}

}  // namespace
}  // namespace lint
