// The fighter's stamina and spirit bars in the HUD strip, and its two developer displays: the body-box
// outline and the state dump.
#include <cstdint>

#include "chara/human.h"
#include "chara/status.h"
#include "shell/ostevran.h"

namespace {

// One bar's look for its number of blocks: rows of blocks taken from a cell of a gauge picture.
struct Bar {
  // The picture to copy from, the y of the block cell in it and its height, how many blocks go in
  // each row, and the screen y of each row.
  gdi::HDC source;
  int32_t cellY, height;
  int32_t firstRowBlocks, secondRowBlocks;
  int32_t firstRowY, secondRowY;  // screen y in the upper HUD row; the lower row lies 40 lower
};

// Blocks are 6 pixels wide and are set 8 pixels apart, so neighbouring blocks have a 2-pixel gap
// between them.
constexpr int32_t kBlockWidth = 6;
constexpr int32_t kBlockPitch = 8;
// Odd HUD slots are drawn this far below even ones; see rowShift in DrawGauges.
constexpr int32_t kLowerRow = 40;

// One block stands for 16 points; a single row holds up to 8 large blocks, two rows up to 8 + 8
// half-height ones, and more than 16 blocks fill both rows from the second picture.
Bar StaminaBar(int32_t blocks, gdi::HDC gauge, gdi::HDC gauge2) {
  // Up to 8 blocks make one 12-high row at y 14. For 9 to 16 blocks, a full row of 8 sits at y 4
  // and the rest at y 16, both 10 high. For example, 13 blocks give 8 at y 4 and 5 at y 16. A
  // count of zero or less leaves both rows empty.
  if (blocks <= 8) return {gauge, 0, 12, blocks, 0, 14, 16};
  if (blocks <= 16) return {gauge, 18, 10, 8, blocks - 8, 4, 16};
  return {gauge2, 18, 10, 8, 8, 4, 16};
}

// The same three cases as StaminaBar, in the rows at y 28 and 34, with cells 6 or 4 high. With 8
// blocks or fewer, the 34 is never used because the second row is empty.
Bar SpiritBar(int32_t blocks, gdi::HDC gauge, gdi::HDC gauge2) {
  if (blocks <= 8) return {gauge, 12, 6, blocks, 0, 28, 34};
  if (blocks <= 16) return {gauge, 28, 4, 8, blocks - 8, 28, 34};
  return {gauge2, 28, 4, 8, 8, 28, 34};
}

// Draws the first row, then the second, with block i at x0 + 8 i. Each block goes through
// drawBlock, so the opaque and the transparent displays share one layout.
template <class DrawBlock>
void DrawBar(const Bar& bar, int32_t x0, int32_t rowShift, DrawBlock drawBlock) {
  for (int32_t i = 0; i < bar.firstRowBlocks; ++i)
    drawBlock(bar.source, x0 + kBlockPitch * i, bar.firstRowY + rowShift, bar.cellY, bar.height);
  for (int32_t i = 0; i < bar.secondRowBlocks; ++i)
    drawBlock(bar.source, x0 + kBlockPitch * i, bar.secondRowY + rowShift, bar.cellY, bar.height);
}

// Rounds up to whole blocks: 1 to 16 points give 1 block, 17 give 2, 0 gives 0. The division
// truncates toward zero, so -20 also gives 0 and -40 gives -1, which draws nothing.
int32_t Blocks(int16_t points) { return (int32_t(points) + 15) / 16; }

}  // namespace

// No bars are drawn for a negative HUD slot. Slots come in pairs that share a 160-wide column,
// with odd slots in the lower row. For example, slot 3 gives x0 = 160 + stripOffset + 88 and
// rowShift 40.
void Human::DrawGauges(gdi::HDC target, int stripOffset) {
  const Status& s = *status;
  if (s.hudSlot < 0) return;
  const int32_t x0 = (s.hudSlot / 2) * 160 + stripOffset + 88;
  const int32_t rowShift = s.hudSlot % 2 != 0 ? kLowerRow : 0;
  // Copies a 6-wide block opaquely from column 0 of the picture, starting at cellY.
  auto blit = [target](gdi::HDC source, int32_t x, int32_t y, int32_t cellY, int32_t height) {
    gdi::BitBlt(target, x, y, kBlockWidth, height, source, 0, cellY, gdi::SRCCOPY);
  };
  DrawBar(StaminaBar(Blocks(s.stamina), gaugeDC, gaugeDC2), x0, rowShift, blit);
  DrawBar(SpiritBar(Blocks(s.spirit), gaugeDC, gaugeDC2), x0, rowShift, blit);
}

// Uses the same placement as DrawGauges, but pixels of the colour (0, 200, 200) are not copied, so
// whatever is behind them shows through.
void Human::DrawGaugesTransparent(gdi::HDC target, int stripOffset) {
  const Status& s = *status;
  const int32_t x0 = (s.hudSlot / 2) * 160 + stripOffset + 88;
  const int32_t rowShift = s.hudSlot % 2 != 0 ? kLowerRow : 0;
  auto blit = [target](gdi::HDC source, int32_t x, int32_t y, int32_t cellY, int32_t height) {
    gdi::TransparentBlt(target, x, y, kBlockWidth, height, source, 0, cellY, kBlockWidth, height,
                        gdi::RGB(0, 200, 200));
  };
  // This display has no look for bars of more than 16 blocks.
  const int32_t stamina = Blocks(s.stamina), spirit = Blocks(s.spirit);
  if (stamina <= 16) DrawBar(StaminaBar(stamina, gaugeDC, gaugeDC2), x0, rowShift, blit);
  if (spirit <= 16) DrawBar(SpiritBar(spirit, gaugeDC, gaugeDC2), x0, rowShift, blit);
}

void Human::DrawBox(gdi::HDC target) {
  const Status& s = *status;
  // The pen is kept in the member until the end of the method. The null brush makes Rectangle draw
  // only the outline.
  pen = gdi::CreatePen(gdi::PS_SOLID, 2, gdi::RGB(127, 127, 127));
  gdi::HGDIOBJ oldPen = gdi::SelectObject(target, pen);
  gdi::HGDIOBJ oldBrush = gdi::SelectObject(target, gdi::GetStockObject(gdi::NULL_BRUSH));
  // The box sizes are doubled on screen and hang up from the feet at y - z. For example,
  // roundedScreenX 300, boxX 10, boxWidth 24, boxHeight 40 and feet 380 give the rectangle 281,
  // 301 to 328, 380.
  const double feet = s.y - s.z;
  const auto left = int32_t(roundedScreenX - 2 * s.boxX + 1);
  const auto right = int32_t(roundedScreenX + 2 * (s.boxWidth - s.boxX));
  const auto top = int32_t(feet - 2 * s.boxHeight + 1);
  const auto bottom = int32_t(feet);
  // The box is skipped when its horizontal or vertical midpoint lies left of or above the screen
  // origin.
  if (left + right >= 0 && top + bottom >= 0) gdi::Rectangle(target, left, top, right, bottom);
  // The old objects are selected back before the pen is deleted, because GDI must not delete a pen
  // that is still selected into a device context.
  gdi::SelectObject(target, oldPen);
  gdi::SelectObject(target, oldBrush);
  gdi::DeleteObject(pen);
  pen = nullptr;
}

// Does nothing without a text object, and brackets every draw between the Begin and End calls.
// Each quantity has an 80-pixel band in one of the columns at x 0, 160, 320, 480 and 560. Each
// fighter's line is rowNo × 10 into the band, so rowNo 0 to 7 stay inside their band.
void Human::DrawDebugState(OstevranDll::CText2D* text) {
  if (!text) return;
  const Status& s = *status;
  const uint32_t white = 0xFFFFFFFF;
  OstevranText2DBegin(text->handle, 48);
  // Every value has its own place; the fighters' lines lie 10 pixels apart by character number.
  const int row = s.rowNo * 10;
  // attackType and movestate are placed by side rather than rowNo, so fighters on the same side
  // write to the same line. For example, side 1 uses y 10 and y 90.
  const int sideRow = s.side * 10;
  text->Draw(0, row, white, "x[%d] = %fd", s.rowNo, s.x);
  text->Draw(0, row + 80, white, "y[%d] = %fd", s.rowNo, s.y);
  text->Draw(0, row + 160, white, "z[%d] = %fd", s.rowNo, s.z);
  text->Draw(0, row + 240, white, "screenX[%d] = %fd", s.rowNo, s.screenX);
  text->Draw(0, row + 320, white, "topographyZ[%d] = %fd", s.rowNo, s.topographyZ);
  text->Draw(0, row + 400, white, "floatZ[%d] = %fd", s.rowNo, s.floatZ);
  text->Draw(160, row, white, "moveX[%d] = %fd", s.rowNo, s.moveX);
  text->Draw(160, row + 80, white, "moveY[%d] = %fd", s.rowNo, s.moveY);
  text->Draw(160, row + 160, white, "moveZ[%d] = %fd", s.rowNo, s.moveZ);
  text->Draw(160, row + 240, white, "count[%d] = %d", s.rowNo, s.count);
  text->Draw(160, row + 320, white, "downCount[%d] = %d", s.rowNo, s.downCount);
  text->Draw(160, row + 400, white, "hitType[%d] = %d", s.rowNo, s.hitType);
  text->Draw(320, sideRow, white, "attackType[%d] = %d", s.side, s.attackType);
  text->Draw(320, sideRow + 80, white, "movestate[%d] = %d", s.side, s.movestate);
  text->Draw(320, row + 160, white, "takeType[%d] = %d", s.rowNo, s.takeType);
  text->Draw(320, row + 240, white, "holdType[%d] = %d", s.rowNo, s.holdType);
  text->Draw(320, row + 320, white, "takeStatus[%d] = %p", s.rowNo, static_cast<const void*>(s.takeStatus));
  text->Draw(320, row + 400, white, "holdStatus[%d] = %p", s.rowNo, static_cast<const void*>(s.holdStatus));
  text->Draw(480, row, white, "areaXLA[%d] = %d", s.rowNo, s.areaXLA);
  text->Draw(480, row + 80, white, "areaXOA[%d] = %d", s.rowNo, s.areaXOA);
  text->Draw(480, row + 160, white, "areaXRA[%d] = %d", s.rowNo, s.areaXRA);
  text->Draw(480, row + 240, white, "areaYA[%d] = %d", s.rowNo, s.areaYA);
  text->Draw(480, row + 320, white, "areaA[%d] = %d", s.rowNo, s.areaA);
  text->Draw(480, row + 400, white, "smoothOn[%d] = %d", s.rowNo, int(s.smoothOn));
  text->Draw(560, row, white, "angryCount[%d] = %d", s.rowNo, s.angryCount);
  text->Draw(560, row + 80, white, "preserveCount[%d] = %d", s.rowNo, s.preserveCount);
  // Six special points go on each line at 100-pixel steps, starting at row + 480; each further
  // group of six is 10 lower. For example, k = 7 lands at x 100, y row + 490.
  for (size_t k = 0; k < s.specialPoint.size(); ++k)
    text->Draw(int(k % 6) * 100, row + 480 + int(k / 6) * 10, white, "specialPoint%d[%d] = %d", int(k), s.rowNo,
               int(s.specialPoint[k]));
  OstevranText2DEnd(text->handle);
}
