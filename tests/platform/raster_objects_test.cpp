// Contexts, bitmaps, stock objects, colour tables, the bitmap record and rectangles.
#include <gtest/gtest.h>

#include "platform/raster.h"
#include "raster_fixtures.h"

using raster_fixtures::Canvas;
using raster_fixtures::Format;
using raster_fixtures::Quad;

namespace raster_objects_test {

using namespace gdi;

BITMAP RecordOf(HGDIOBJ bitmap) {
  BITMAP record;
  // Reads the record through GetObject and counts a short read as a test failure; the test still
  // goes on with the record as it stands.
  EXPECT_EQ(GetObject(bitmap, sizeof record, &record), int(sizeof record));
  return record;
}

TEST(RasterObjects, CompatibleBitmapsFollowTheContext) {
  // A fresh memory context holds a 1 by 1 monochrome bitmap, so its compatible bitmaps are monochrome.
  HDC fresh = CreateCompatibleDC(nullptr);
  // The stock 1 by 1 bitmap a fresh context starts with, kept so the SelectObject below can be
  // checked to hand it back.
  HBITMAP stockBitmap = fresh->bitmap;
  const BITMAP stock = RecordOf(stockBitmap);
  EXPECT_EQ(stock.bmWidth, 1);
  EXPECT_EQ(stock.bmHeight, 1);
  EXPECT_EQ(stock.bmBitsPixel, 1);
  HBITMAP mono = CreateCompatibleBitmap(fresh, 5, 3);
  EXPECT_EQ(mono->bitsPerPixel(), 1);
  EXPECT_FALSE(mono->isDib());

  // A null context stands for the screen, which gives 32 bits.
  HBITMAP screen = CreateCompatibleBitmap(nullptr, 5, 3);
  EXPECT_EQ(screen->bitsPerPixel(), 32);
  HGDIOBJ previous = SelectObject(fresh, screen);
  EXPECT_EQ(previous, stockBitmap);
  // Now that the 32-bit bitmap is selected, the same context yields colour bitmaps: compatibility
  // follows the selected bitmap, not the context.
  HBITMAP colour = CreateCompatibleBitmap(fresh, 2, 2);
  EXPECT_EQ(colour->bitsPerPixel(), 32);

  // A window context with no bitmap of its own still gives 32 bits.
  Dc window;
  window.isWindow = true;
  HBITMAP fromWindow = CreateCompatibleBitmap(&window, 2, 2);
  EXPECT_EQ(fromWindow->bitsPerPixel(), 32);

  const RGBQUAD table[3] = {Quad(1, 2, 3), Quad(4, 5, 6), Quad(7, 8, 9)};
  Canvas sheet(Format::Dib8, 4, 4, table, 3);
  // The sheet was given 3 entries, yet the compatible bitmap is an 8-bit DIB with an equal table
  // that still counts 256 entries.
  HBITMAP indexed = CreateCompatibleBitmap(sheet.dc, 2, 2);
  EXPECT_EQ(indexed->bitsPerPixel(), 8);
  EXPECT_TRUE(indexed->isDib());
  EXPECT_EQ(indexed->colors, sheet.bitmap->colors);
  EXPECT_EQ(indexed->colorCount, 256);

  // The stock bitmap goes back first, so that none of the five bitmaps is selected and each
  // DeleteObject succeeds.
  SelectObject(fresh, previous);
  DeleteDC(fresh);
  for (HBITMAP b : {mono, screen, colour, fromWindow, indexed}) EXPECT_TRUE(DeleteObject(b));
}

TEST(RasterObjects, DeleteRefusesSelectedBitmapsAndStockObjects) {
  HDC a = CreateCompatibleDC(nullptr);
  HDC b = CreateCompatibleDC(nullptr);
  HBITMAP bitmap = CreateBitmap(2, 2, 1, 32, nullptr);
  HGDIOBJ stock = SelectObject(a, bitmap);
  ASSERT_NE(stock, nullptr);
  EXPECT_EQ(SelectObject(b, bitmap), nullptr) << "a bitmap lives in one context at a time";
  // Deleting is refused for a selected bitmap, every stock pen and brush, and the stock bitmap
  // alike.
  EXPECT_FALSE(DeleteObject(bitmap));
  for (int which : {WHITE_BRUSH, BLACK_BRUSH, NULL_BRUSH, WHITE_PEN, BLACK_PEN, NULL_PEN})
    EXPECT_FALSE(DeleteObject(GetStockObject(which)));
  EXPECT_FALSE(DeleteObject(stock));
  // Putting the stock bitmap back returns the one it replaces and clears its selectedInto, after
  // which deleting it succeeds.
  EXPECT_EQ(SelectObject(a, stock), bitmap);
  EXPECT_EQ(bitmap->selectedInto, nullptr);
  EXPECT_TRUE(DeleteObject(bitmap));

  // A brush deleted while selected keeps drawing until it is replaced, then goes (checked by the
  // sanitizer build: no leak, no use after release).
  HBITMAP target = CreateBitmap(3, 3, 1, 32, nullptr);
  SelectObject(a, target);
  HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
  SelectObject(a, red);
  // Red is now held by both contexts, so DeleteObject only marks it; a second delete returns
  // false.
  SelectObject(b, red);
  EXPECT_TRUE(DeleteObject(red));
  EXPECT_FALSE(DeleteObject(red)) << "already on its way out";
  SelectObject(a, GetStockObject(NULL_PEN));
  // With the null pen the whole box is brush: the deleted red still paints, as 0xFF0000.
  Rectangle(a, 0, 0, 2, 2);
  EXPECT_EQ(target->PixelValue(0, 0), 0xFF0000u);
  // Replacing the deleted brush hands back nullptr rather than the deleted brush.
  EXPECT_EQ(SelectObject(a, GetStockObject(WHITE_BRUSH)), nullptr);
  DeleteDC(b);  // the last holder
  SelectObject(a, stock);
  DeleteDC(a);
  EXPECT_TRUE(DeleteObject(target));
}

TEST(RasterObjects, BitmapRecordAndInitialBits) {
  // Row 0 reads bits 101 and row 1 reads 010 from the top three bits of each 2-byte row, giving
  // 1,0,1,0,1,0.
  const uint8_t monoBits[4] = {0b10100000, 0, 0b01000000, 0};  // rows padded to 2 bytes
  HBITMAP mono = CreateBitmap(3, 2, 1, 1, monoBits);
  EXPECT_EQ(mono->pixels8, (std::vector<uint8_t>{1, 0, 1, 0, 1, 0}));
  BITMAP record = RecordOf(mono);
  // A device-dependent bitmap reports its padded row size but no bits pointer.
  EXPECT_EQ(record.bmWidthBytes, 2);
  EXPECT_EQ(record.bmBits, nullptr);

  const uint8_t colourBits[8] = {0x30, 0x20, 0x10, 0, 0xFF, 0, 0, 0};  // blue, green, red, unused
  HBITMAP colour = CreateBitmap(2, 1, 1, 32, colourBits);
  // The bytes run blue, green, red, so 0x30,0x20,0x10 reads back as RGB(0x10, 0x20, 0x30).
  EXPECT_EQ(colour->PixelColor(0, 0), RGB(0x10, 0x20, 0x30));
  EXPECT_EQ(colour->PixelColor(1, 0), RGB(0, 0, 0xFF));

  BITMAPINFO info;
  info.bmiHeader.biWidth = 5;
  info.bmiHeader.biHeight = -3;  // top-down
  info.bmiHeader.biBitCount = 8;
  void* bits = nullptr;
  HBITMAP dib = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  ASSERT_NE(dib, nullptr);
  record = RecordOf(dib);
  EXPECT_EQ(record.bmWidth, 5);
  EXPECT_EQ(record.bmHeight, 3);
  // Five 8-bit pixels take 5 bytes, padded to 8; the height reads positive even though the DIB is
  // top-down.
  EXPECT_EQ(record.bmWidthBytes, 8);
  EXPECT_EQ(record.bmBitsPixel, 8);
  EXPECT_EQ(record.bmBits, bits);
  EXPECT_NE(bits, nullptr);
  // A buffer smaller than the record, or an object that is not a bitmap, gives 0.
  EXPECT_EQ(GetObject(dib, 4, &record), 0);
  EXPECT_EQ(GetObject(GetStockObject(WHITE_BRUSH), sizeof record, &record), 0);

  info.bmiHeader.biBitCount = 24;
  EXPECT_EQ(CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0), nullptr);
  info.bmiHeader.biBitCount = 8;
  info.bmiHeader.biWidth = 0;
  EXPECT_EQ(CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0), nullptr);
  EXPECT_EQ(CreateBitmap(-1, 2, 1, 1, nullptr), nullptr);
  // 2^20 by 2^20 at 32 bits would need 2^42 bytes and is refused like the 24-bit, zero-width and
  // negative-width cases.
  EXPECT_EQ(CreateBitmap(1 << 20, 1 << 20, 1, 32, nullptr), nullptr);
  for (HBITMAP b : {mono, colour, dib}) DeleteObject(b);
}

TEST(RasterObjects, ColourTableOfTheSelectedDib) {
  const RGBQUAD table[4] = {Quad(1, 1, 1), Quad(2, 2, 2), Quad(3, 3, 3), Quad(4, 4, 4)};
  Canvas sheet(Format::Dib8, 2, 2, table, 4);
  RGBQUAD read[256];
  // An 8-bit DIB reports all 256 entries even when created with 4.
  EXPECT_EQ(GetDIBColorTable(sheet.dc, 0, 256, read), 256u);
  EXPECT_EQ(read[2], Quad(3, 3, 3));
  // Reads are clamped to the table's end: from 250, only 6 of 10 exist.
  EXPECT_EQ(GetDIBColorTable(sheet.dc, 250, 10, read), 6u);
  const RGBQUAD white = Quad(255, 255, 255);
  // Writes are clamped the same way: one entry at 255, none from 256.
  EXPECT_EQ(SetDIBColorTable(sheet.dc, 255, 4, &white), 1u);
  EXPECT_EQ(SetDIBColorTable(sheet.dc, 256, 1, &white), 0u);
  EXPECT_EQ(sheet.bitmap->colors[255], white);

  Canvas mask(Format::Dib1, 2, 2);
  // A 1-bit DIB has 2 entries; a plain 32-bit bitmap has none, so both reading and writing its
  // table give 0.
  EXPECT_EQ(GetDIBColorTable(mask.dc, 0, 256, read), 2u);
  Canvas plain(Format::Rgb32, 2, 2);
  EXPECT_EQ(GetDIBColorTable(plain.dc, 0, 256, read), 0u);
  EXPECT_EQ(SetDIBColorTable(plain.dc, 0, 1, &white), 0u);
}

TEST(RasterObjects, NullPenRectangleFillsOnePixelLessEachWay) {
  Canvas frame(Format::Rgb32, 700, 500);
  HBRUSH brush = CreateSolidBrush(RGB(5, 5, 5));
  SelectObject(frame.dc, brush);
  SelectObject(frame.dc, GetStockObject(NULL_PEN));
  // With the null pen the right and bottom edges are excluded and one more pixel is lost each way,
  // so 641 by 481 fills 640 by 480.
  ASSERT_TRUE(Rectangle(frame.dc, 0, 0, 641, 481));
  int inside = 0, outside = 0;
  for (int32_t y = 0; y < 500; ++y)
    for (int32_t x = 0; x < 700; ++x) {
      const bool filled = frame.At(x, y) == 0x050505u;
      (x < 640 && y < 480 ? inside : outside) += filled;
    }
  EXPECT_EQ(inside, 640 * 480);
  EXPECT_EQ(outside, 0);

  // On a frame of exactly that size every pixel is filled.
  Canvas exact(Format::Rgb32, 640, 480);
  SelectObject(exact.dc, brush);
  SelectObject(exact.dc, GetStockObject(NULL_PEN));
  // The fill ends exactly at the frame's edge, with no pixel lost to clipping.
  Rectangle(exact.dc, 0, 0, 641, 481);
  EXPECT_EQ(exact.Values(), std::vector<uint32_t>(640 * 480, 0x050505u));
  // The brush is swapped out of both canvases before it can be deleted.
  SelectObject(frame.dc, GetStockObject(WHITE_BRUSH));
  SelectObject(exact.dc, GetStockObject(WHITE_BRUSH));
  EXPECT_TRUE(DeleteObject(brush));
}

TEST(RasterObjects, PenOutlinesAndBrushFills) {
  const uint32_t O = 0x010203, I = 0x0A0B0C, _ = 0;
  Canvas canvas(Format::Rgb32, 6, 5);
  HPEN pen = CreatePen(PS_SOLID, 1, RGB(1, 2, 3));
  HBRUSH brush = CreateSolidBrush(RGB(10, 11, 12));
  SelectObject(canvas.dc, pen);
  SelectObject(canvas.dc, brush);
  // The 1-pixel outline covers columns 1 to 4 and rows 0 to 3; the brush fills only the 2 by 2
  // inside.
  Rectangle(canvas.dc, 1, 0, 5, 4);
  EXPECT_EQ(canvas.Values(), (std::vector<uint32_t>{_, O, O, O, O, _,  //
                                                    _, O, I, I, O, _,  //
                                                    _, O, I, I, O, _,  //
                                                    _, O, O, O, O, _,  //
                                                    _, _, _, _, _, _}));

  // The null brush leaves the inside; swapped corners are put in order; a 2-pixel pen is centred on
  // the outline, its extra pixel outwards.
  canvas.Fill(0);
  SelectObject(canvas.dc, GetStockObject(NULL_BRUSH));
  HPEN wide = CreatePen(PS_SOLID, 2, RGB(1, 2, 3));
  SelectObject(canvas.dc, wide);
  // Corners (5,5),(1,1) become (1,1),(5,5); the 2-pixel pen then spans columns and rows 0 to 4,
  // leaving only (2,2) clear, since the null brush fills nothing.
  Rectangle(canvas.dc, 5, 5, 1, 1);
  EXPECT_EQ(canvas.Values(), (std::vector<uint32_t>{O, O, O, O, O, _,  //
                                                    O, O, O, O, O, _,  //
                                                    O, O, _, O, O, _,  //
                                                    O, O, O, O, O, _,  //
                                                    O, O, O, O, O, _}));

  // Pens and brushes on an 8-bit picture take the nearest entry.
  const RGBQUAD table[3] = {Quad(0, 0, 0), Quad(250, 0, 0), Quad(0, 0, 250)};
  Canvas indexed(Format::Dib8, 3, 3, table, 3);
  SelectObject(indexed.dc, GetStockObject(NULL_PEN));
  SelectObject(indexed.dc, brush);
  HBRUSH blue = CreateSolidBrush(RGB(0, 0, 255));
  // Blue replaces the brush just selected; RGB(0, 0, 255) is nearest entry 2, so the 3 by 3 box
  // fills a 2 by 2 block with 2 and the rest stays 0.
  SelectObject(indexed.dc, blue);
  Rectangle(indexed.dc, 0, 0, 3, 3);
  EXPECT_EQ(indexed.Values(), (std::vector<uint32_t>{2, 2, 0, 2, 2, 0, 0, 0, 0}));

  // Stock objects go back into both canvases so all four created objects can be deleted.
  SelectObject(canvas.dc, GetStockObject(BLACK_PEN));
  SelectObject(canvas.dc, GetStockObject(WHITE_BRUSH));
  SelectObject(indexed.dc, GetStockObject(WHITE_BRUSH));
  for (HGDIOBJ object : std::initializer_list<HGDIOBJ>{pen, wide, brush, blue}) EXPECT_TRUE(DeleteObject(object));
}

TEST(RasterObjects, ContextColoursAndModes) {
  HDC dc = CreateCompatibleDC(nullptr);
  // Contexts start with black text on white; each Set returns the previous value, and a null
  // context gives CLR_INVALID.
  EXPECT_EQ(GetTextColor(dc), RGB(0, 0, 0));
  EXPECT_EQ(GetBkColor(dc), RGB(255, 255, 255));
  EXPECT_EQ(SetBkColor(dc, RGB(0, 200, 200)), RGB(255, 255, 255));
  EXPECT_EQ(GetBkColor(dc), RGB(0, 200, 200));
  EXPECT_EQ(SetTextColor(dc, RGB(1, 2, 3)), RGB(0, 0, 0));
  EXPECT_EQ(SetBkMode(dc, TRANSPARENT), OPAQUE);
  EXPECT_EQ(dc->bkMode, TRANSPARENT);
  EXPECT_EQ(SetBkColor(nullptr, 0), CLR_INVALID);
  DeleteDC(dc);
}

TEST(RasterObjects, NearestIndexPrefersTheLowestOnATie) {
  const RGBQUAD table[4] = {Quad(9, 9, 9), Quad(98, 100, 100), Quad(102, 100, 100), Quad(98, 100, 100)};
  // Entries 1, 2 and 3 all lie 2 away in red; the lowest index, 1, wins. At 101 entry 2 is 1 away
  // against 3, and an empty table gives 0.
  EXPECT_EQ(NearestIndex(table, 4, RGB(100, 100, 100)), 1);
  EXPECT_EQ(NearestIndex(table, 4, RGB(101, 100, 100)), 2);
  EXPECT_EQ(NearestIndex(table, 4, RGB(0, 0, 0)), 0);
  EXPECT_EQ(NearestIndex(table, 0, RGB(0, 0, 0)), 0);
}

}  // namespace raster_objects_test
