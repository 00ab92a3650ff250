// The name-entry picture against the grid: every character the cursor can stand on is drawn in the
// cell right of the cursor's place, blank cells are empty, and the cursor's own place is clear.
#include <gtest/gtest.h>

#include "content/data_folder.h"
#include "menu/name_grid.h"
#include "platform/image_files.h"

namespace {

// The picture is shown doubled at (0, 80); the cursor of cell (cx, cy) in group g stands at
// (32 cx + 16 + 16 g, 32 cy + 176) on the screen, the character 16 pixels right of it.
int Group(int cx) { return cx < 5 ? 0 : cx < 10 ? 1 : cx < 15 ? 2 : 3; }

int Ink(const gdi::Bitmap& picture, int screenX, int screenY) {
  int n = 0;
  for (int y = (screenY - 80) / 2; y < (screenY - 80) / 2 + 8; ++y)
    for (int x = screenX / 2; x < screenX / 2 + 8; ++x) {
      const gdi::COLORREF c = picture.PixelColor(x, y);
      n += c == gdi::RGB(255, 255, 255) || c == gdi::RGB(250, 210, 60);
    }
  return n;
}

TEST(NamingPicture, TheCharactersStandRightOfTheCursorCells) {
  gdi::HBITMAP picture =
      gdi::LoadImage(nullptr, lint::DataPath("Graphics/naming.bmp").c_str(), gdi::IMAGE_BITMAP, 0, 0, gdi::LR_LOADFROMFILE);
  ASSERT_NE(picture, nullptr);
  for (int cy = 0; cy < names::kRows; ++cy)
    for (int cx = 0; cx < names::kColumns; ++cx) {
      if (cx == 16 && cy > 3) continue;  // the last column has four cells
      const int cursorX = 32 * cx + 16 + 16 * Group(cx), y = 32 * cy + 176;
      const names::Cell cell = names::CellAt(cx, cy);
      const bool blank = cell.kind == names::CellKind::Write && cell.text == names::WideBlank();
      EXPECT_EQ(Ink(*picture, cursorX, y), 0) << "the cursor's place of cell " << cx << "," << cy;
      if (blank)
        EXPECT_EQ(Ink(*picture, cursorX + 16, y), 0) << "blank cell " << cx << "," << cy;
      else
        EXPECT_GT(Ink(*picture, cursorX + 16, y), 0) << "cell " << cx << "," << cy;
    }
  gdi::DeleteObject(picture);
}

// The picture covers the menu's panel, doubled from y 80 down to 400, where the message band begins: the
// grid's box is closed inside it.
TEST(NamingPicture, TheGridsBoxClosesInsideTheRowsTheScreenShows) {
  gdi::HBITMAP picture =
      gdi::LoadImage(nullptr, lint::DataPath("Graphics/naming.bmp").c_str(), gdi::IMAGE_BITMAP, 0, 0, gdi::LR_LOADFROMFILE);
  ASSERT_NE(picture, nullptr);
  const gdi::COLORREF frame = gdi::RGB(250, 210, 60);
  int lowestFrameRow = -1;
  for (int y = 0; y < picture->height(); ++y)
    if (picture->PixelColor(picture->width() / 2, y) == frame) lowestFrameRow = y;
  const int lastRowEnd = (32 * (names::kRows - 1) + 176 + 16 - 80) / 2;  // the last row of cells, in file rows
  EXPECT_GE(lowestFrameRow, lastRowEnd) << "below the last row of characters";
  EXPECT_LT(lowestFrameRow, 160);
  gdi::DeleteObject(picture);
}

}  // namespace
