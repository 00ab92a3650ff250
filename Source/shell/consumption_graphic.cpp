#include "shell/consumption_graphic.h"

#include "shell/picture_info.h"
#include "shell/picture_making.h"
#include "shell/winmain.h"

namespace {

// A display picture of the size in its own context; empty for an empty size.
gdi::HDC NewCompatible(int32_t width, int32_t height, gdi::HBITMAP& bitmap) {
  bitmap = width > 0 && height > 0 ? gdi::CreateCompatibleBitmap(g_windowDC, width, height) : nullptr;
  if (!bitmap) bitmap = EmptyPicture(32);
  gdi::HDC dc = gdi::CreateCompatibleDC(nullptr);
  gdi::SelectObject(dc, bitmap);
  return dc;
}

void Release(gdi::HDC dc, gdi::HBITMAP bitmap) {
  gdi::DeleteDC(dc);
  gdi::DeleteObject(bitmap);
}

}  // namespace

ConsumptionGraphic::ConsumptionGraphic(gdi::COLORREF boxColor, gdi::COLORREF keyFillColor, gdi::HDC sourceDC,
                                       const gdi::BITMAP& sourceInfo) {
  const int32_t w = 2 * sourceInfo.bmWidth, h = 2 * sourceInfo.bmHeight;
  // The box colour behind the doubled sheet, showing where the sheet is RGB(200,200,200).
  workDC = NewCompatible(w, h, workBitmap);
  holderInfo = SizeRecord(workBitmap);
  Fill(workDC, w, h, boxColor);
  gdi::HBITMAP doubledBitmap = nullptr;
  gdi::HDC doubledDC = NewCompatible(w, h, doubledBitmap);
  DrawDoubled(doubledDC, 0, 0, sourceDC, sourceInfo.bmWidth, sourceInfo.bmHeight);
  Composite(doubledDC, workDC, w, h, gdi::RGB(200, 200, 200));
  Release(doubledDC, doubledBitmap);

  // That result over the key fill colour, showing where it is RGB(0,200,200).
  gdi::HBITMAP resultBitmap = nullptr;
  gdi::HDC resultDC = NewCompatible(w, h, resultBitmap);
  Fill(resultDC, w, h, keyFillColor);
  Composite(workDC, resultDC, w, h, gdi::RGB(0, 200, 200));

  holderDC = gdi::CreateCompatibleDC(nullptr);
  holderBitmap = PictureFrom(&g_dibHeader, w, h, &bits);
  gdi::SelectObject(holderDC, holderBitmap);
  gdi::BitBlt(holderDC, 0, 0, w, h, resultDC, 0, 0, gdi::SRCCOPY);

  Release(resultDC, resultBitmap);
  Release(workDC, workBitmap);
  workDC = nullptr;
  workBitmap = nullptr;
}

ConsumptionGraphic::~ConsumptionGraphic() {
  gdi::DeleteDC(holderDC);
  gdi::DeleteObject(holderBitmap);
}
