/*
 * Composites a colour-keyed picture over a background and fills a rectangle with a solid colour.
 * Both calls make the GDI objects they need and free them inside the call.
 */
#include "shell/chara_graphic.h"

#include "shell/picture_making.h"

void CharaGraphic::Composite(gdi::HDC picture, gdi::HDC background, int32_t width, int32_t height, gdi::COLORREF key) {
  // 1 where the picture shows the key colour.
  savedBkColor = gdi::SetBkColor(picture, key);
  gdi::HBITMAP keyBits = MonochromePicture(width, height);
  gdi::HDC keyDC = gdi::CreateCompatibleDC(nullptr);
  gdi::SelectObject(keyDC, keyBits);
  gdi::BitBlt(keyDC, 0, 0, width, height, picture, 0, 0, gdi::SRCCOPY);
  // White where the picture is not the key colour, black where it is.
  scratchBitmap = MonochromePicture(width, height);
  scratchDC = gdi::CreateCompatibleDC(nullptr);
  gdi::SelectObject(scratchDC, scratchBitmap);
  gdi::BitBlt(scratchDC, 0, 0, width, height, keyDC, 0, 0, gdi::NOTSRCCOPY);
  // The picture's background colour is restored once the key mask has been copied out.
  gdi::SetBkColor(picture, savedBkColor);
  gdi::DeleteDC(keyDC);
  gdi::DeleteObject(keyBits);

  // MERGEPAINT turns the picture's key pixels white, and SRCPAINT whitens the background wherever
  // the picture shows. SRCAND with the picture then keeps the background at key pixels and the
  // picture elsewhere. The result ends up in background, while picture keeps white key pixels.
  gdi::BitBlt(picture, 0, 0, width, height, scratchDC, 0, 0, gdi::MERGEPAINT);
  gdi::BitBlt(background, 0, 0, width, height, scratchDC, 0, 0, gdi::SRCPAINT);
  gdi::BitBlt(background, 0, 0, width, height, picture, 0, 0, gdi::SRCAND);
  gdi::DeleteDC(scratchDC);
  gdi::DeleteObject(scratchBitmap);
  scratchDC = nullptr;
  scratchBitmap = nullptr;
}

void CharaGraphic::Fill(gdi::HDC target, int32_t width, int32_t height, gdi::COLORREF color) {
  fillBrush = gdi::CreateSolidBrush(color);
  gdi::HGDIOBJ oldBrush = gdi::SelectObject(target, fillBrush);
  gdi::HGDIOBJ oldPen = gdi::SelectObject(target, gdi::GetStockObject(gdi::NULL_PEN));
  // The null pen draws no border and Rectangle leaves out its right and bottom edges, so the +1
  // lets the fill cover the full width by height.
  gdi::Rectangle(target, 0, 0, width + 1, height + 1);
  gdi::SelectObject(target, oldPen);
  gdi::SelectObject(target, oldBrush);
  gdi::DeleteObject(fillBrush);
  fillBrush = nullptr;
}
