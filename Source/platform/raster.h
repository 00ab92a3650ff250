// A software raster with the drawing calls of the Windows GDI that the game uses: memory bitmaps of
// 1, 8 and 32 bits per pixel (8-bit and 1-bit DIB sections carry a live colour table), device contexts,
// brushes, pens, the block transfers with their raster operations, stretching, parallelogram transfers,
// constant-alpha blending and rectangles. Every transfer clips against both bitmaps: nothing ever reads
// or writes outside a bitmap's pixels.
#pragma once
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <new>
#include <utility>
#include <vector>

namespace gdi {

using COLORREF = uint32_t;  // 0x00BBGGRR
constexpr COLORREF RGB(uint8_t r, uint8_t g, uint8_t b) {
  return COLORREF(r) | (COLORREF(g) << 8) | (COLORREF(b) << 16);
}
constexpr uint8_t GetRValue(COLORREF c) { return uint8_t(c); }
constexpr uint8_t GetGValue(COLORREF c) { return uint8_t(c >> 8); }
constexpr uint8_t GetBValue(COLORREF c) { return uint8_t(c >> 16); }
constexpr COLORREF CLR_INVALID = 0xFFFFFFFF;

struct RGBQUAD {
  uint8_t rgbBlue = 0, rgbGreen = 0, rgbRed = 0, rgbReserved = 0;
  bool operator==(const RGBQUAD&) const = default;
};
struct POINT { int32_t x = 0, y = 0; };
struct RECT { int32_t left = 0, top = 0, right = 0, bottom = 0; };

// The bitmap record GetObject fills.
struct BITMAP {
  int32_t bmType = 0;
  int32_t bmWidth = 0;
  int32_t bmHeight = 0;
  int32_t bmWidthBytes = 0;
  uint16_t bmPlanes = 1;
  uint16_t bmBitsPixel = 0;
  void* bmBits = nullptr;
};

struct BITMAPINFOHEADER {
  uint32_t biSize = 40;
  int32_t biWidth = 0;
  int32_t biHeight = 0;  // positive: bottom-up in Windows; the raster keeps rows top-down either way
  uint16_t biPlanes = 1;
  uint16_t biBitCount = 0;
  uint32_t biCompression = 0;  // BI_RGB
  uint32_t biSizeImage = 0;
  int32_t biXPelsPerMeter = 0;
  int32_t biYPelsPerMeter = 0;
  uint32_t biClrUsed = 0;
  uint32_t biClrImportant = 0;
};
constexpr uint32_t BI_RGB = 0;
struct BITMAPINFO {
  BITMAPINFOHEADER bmiHeader;
  RGBQUAD bmiColors[256];
};
constexpr uint32_t DIB_RGB_COLORS = 0;

// Raster operations used by the game.
constexpr uint32_t SRCCOPY = 0x00CC0020;
constexpr uint32_t SRCPAINT = 0x00EE0086;
constexpr uint32_t SRCAND = 0x008800C6;
constexpr uint32_t NOTSRCCOPY = 0x00330008;
constexpr uint32_t MERGEPAINT = 0x00BB0226;

constexpr int TRANSPARENT = 1;
constexpr int OPAQUE = 2;

enum class ObjectKind { Bitmap, Brush, Pen, Font };

class GdiObject {
 public:
  explicit GdiObject(ObjectKind kind) : kind_(kind) {}
  virtual ~GdiObject() = default;
  ObjectKind kind() const { return kind_; }
  bool stock = false;  // stock objects are never deleted

 private:
  ObjectKind kind_;
};

class Dc;

// Pixel storage that starts zeroed without writing it: fresh memory from the system is already zero, so a
// large bitmap costs no pass over its pixels until something draws into it. Elements added by growing a
// vector within its capacity are left as they are (the raster never grows pixel storage).
template <class T>
struct ZeroedAllocator {
  using value_type = T;
  ZeroedAllocator() = default;
  template <class U>
  ZeroedAllocator(const ZeroedAllocator<U>&) {}
  T* allocate(size_t n) {
    void* p = std::calloc(n ? n : 1, sizeof(T));
    if (!p) throw std::bad_alloc();
    return static_cast<T*>(p);
  }
  void deallocate(T* p, size_t) { std::free(p); }
  template <class U>
  void construct(U* p) {
    ::new (static_cast<void*>(p)) U;  // the memory is zero already
  }
  template <class U, class... Args>
  void construct(U* p, Args&&... args) {
    ::new (static_cast<void*>(p)) U(std::forward<Args>(args)...);
  }
  template <class U>
  bool operator==(const ZeroedAllocator<U>&) const { return true; }
};
template <class T>
using PixelVector = std::vector<T, ZeroedAllocator<T>>;
template <class T>
bool operator==(const PixelVector<T>& a, const std::vector<T>& b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end());
}

// The raster's 32-bit form of an 8-bit bitmap's pixels through one colour table, kept while the pixels and
// the table stay as they were. It is made tile by tile as drawing reaches the tiles, so that no draw pays for
// more of a large sheet than it shows; the memory of tiles never drawn is never touched. Never copied with
// its bitmap.
struct ConvertedPixels {
  static constexpr int32_t kTileColumns = 128, kTileRows = 16;
  ConvertedPixels() = default;
  ConvertedPixels(const ConvertedPixels&) {}
  ConvertedPixels& operator=(const ConvertedPixels&) {
    *this = ConvertedPixels();
    return *this;
  }
  ConvertedPixels& operator=(ConvertedPixels&&) = default;
  bool valid = false;  // a table has been taken: `table` and `generation` say which pixels the tiles show
  uint64_t generation = 0;
  std::array<uint32_t, 256> table{};
  std::unique_ptr<uint32_t[]> pixels;  // the bitmap's size; only tiles stamped with `epoch` hold pixels
  std::vector<uint32_t> tileStamps;    // row-major, kTileColumns × kTileRows pixels each
  uint32_t epoch = 0;
  // Pixels drawn through one table since it was last seen changing: the form is made only for a table
  // that keeps being used, so a picture drawn in a new colour each time is never converted.
  std::array<uint32_t, 256> seenTable{};
  uint64_t seenGeneration = 0;
  uint64_t drawnWithSeen = 0;
};

// A bitmap. Pixels are stored top-down: 32-bit as 0x00RRGGBB, 8-bit as colour-table indices,
// 1-bit as one byte (0 or 1) per pixel.
class Bitmap : public GdiObject {
 public:
  Bitmap(int32_t width, int32_t height, int bitsPerPixel, bool dib);
  int32_t width() const { return width_; }
  int32_t height() const { return height_; }
  int bitsPerPixel() const { return bpp_; }
  bool isDib() const { return dib_; }

  // The colour table: 256 entries for an 8-bit DIB, 2 for a 1-bit DIB; a monochrome bitmap that is not
  // a DIB has none (its bits take the colours of the destination context when drawn in colour).
  std::array<RGBQUAD, 256> colors{};
  int colorCount = 0;

  PixelVector<uint32_t> pixels32;
  PixelVector<uint8_t> pixels8;  // 8-bit indices or 1-bit values

  // Raw access for tests and the presenter; coordinates must be inside.
  COLORREF PixelColor(int32_t x, int32_t y) const;  // the colour the pixel shows now
  uint32_t PixelValue(int32_t x, int32_t y) const;  // index, bit, or 0x00RRGGBB
  void SetPixelValue(int32_t x, int32_t y, uint32_t value);

  Dc* selectedInto = nullptr;

  // Counts changes of the pixels. Every drawing call bumps it; code that writes `pixels8` directly calls
  // PixelsChanged() afterwards, so that nothing kept from the old pixels is used again.
  uint64_t generation() const { return generation_; }
  void PixelsChanged() { ++generation_; }
  mutable ConvertedPixels converted;

  // True for a window's client surface (a WindowSurface); a copy of one is a plain bitmap.
  bool isWindowSurface() const { return windowSurface_.value; }

 protected:
  struct NotCopied {
    bool value = false;
    NotCopied() = default;
    NotCopied(const NotCopied&) {}
    NotCopied& operator=(const NotCopied&) { return *this; }
  };
  NotCopied windowSurface_;

 private:
  uint64_t generation_ = 0;
  int32_t width_, height_;
  int bpp_;
  bool dib_;
};

// A window's client surface, what the window shows. A whole 32-bit frame stretched over the whole surface
// (the paint of a finished frame) is kept as a copy of that frame, not as stretched pixels: the presenter
// scales the small frame straight to the screen, and painting a frame equal to the one shown changes
// nothing. The surface's own pixels are made from the frame as soon as anything else draws on the surface
// or reads it: the raster's calls do that themselves; code that reads `pixels32` directly calls Settle().
class WindowSurface : public Bitmap {
 public:
  WindowSurface(int32_t width, int32_t height);
  // The frame the surface shows stretched over it, or null while its own pixels hold its picture.
  const Bitmap* frame() const { return framed_ ? frame_.get() : nullptr; }
  // Shows the 32-bit `source` stretched over the whole surface (nearest neighbour, as StretchBlt).
  void ShowFrame(const Bitmap& source);
  // Makes the surface's own pixels hold its picture.
  void Settle();

 private:
  std::unique_ptr<Bitmap> frame_;
  bool framed_ = false;
};

class Brush : public GdiObject {
 public:
  Brush(bool null, COLORREF color) : GdiObject(ObjectKind::Brush), isNull(null), color(color) {}
  bool isNull;
  COLORREF color;
};

constexpr int PS_SOLID = 0;
constexpr int PS_NULL = 5;
class Pen : public GdiObject {
 public:
  Pen(int style, int width, COLORREF color)
      : GdiObject(ObjectKind::Pen), style(style), width(width), color(color) {}
  int style;
  int width;
  COLORREF color;
};

class Font;  // fonts.h

// A device context: the selected bitmap, brush, pen and font, and the text and background colours.
class Dc {
 public:
  Dc();
  ~Dc();
  Bitmap* bitmap = nullptr;  // a fresh memory context holds a 1 by 1 monochrome stock bitmap
  Brush* brush = nullptr;
  Pen* pen = nullptr;
  Font* font = nullptr;
  COLORREF textColor = RGB(0, 0, 0);
  COLORREF bkColor = RGB(255, 255, 255);
  int bkMode = OPAQUE;
  bool isWindow = false;  // the context of a window (its client-area surface)
};

using HDC = Dc*;
using HBITMAP = Bitmap*;
using HBRUSH = Brush*;
using HPEN = Pen*;
using HGDIOBJ = GdiObject*;

// Stock objects.
constexpr int WHITE_BRUSH = 0;
constexpr int BLACK_BRUSH = 4;
constexpr int NULL_BRUSH = 5;
constexpr int WHITE_PEN = 6;
constexpr int BLACK_PEN = 7;
constexpr int NULL_PEN = 8;
HGDIOBJ GetStockObject(int which);

// Contexts and bitmaps.
HDC CreateCompatibleDC(HDC reference);  // null reference: compatible with the screen (32-bit)
bool DeleteDC(HDC dc);
HBITMAP CreateCompatibleBitmap(HDC dc, int32_t width, int32_t height);  // matches the selected bitmap
HBITMAP CreateBitmap(int32_t width, int32_t height, unsigned planes, unsigned bitsPerPixel, const void* bits);
// 1, 8 or 32 bits per pixel from the header; the colour table is copied for 1 and 8 bits.
HBITMAP CreateDIBSection(HDC dc, const BITMAPINFO* info, unsigned usage, void** bits, void* section,
                         uint32_t offset);
HGDIOBJ SelectObject(HDC dc, HGDIOBJ object);  // gives back the previous object of the same kind
bool DeleteObject(HGDIOBJ object);             // refused while selected into a context
int GetObject(HGDIOBJ object, int size, void* out);  // BITMAP record of a bitmap

unsigned GetDIBColorTable(HDC dc, unsigned start, unsigned count, RGBQUAD* colors);
unsigned SetDIBColorTable(HDC dc, unsigned start, unsigned count, const RGBQUAD* colors);

// Re-expresses the 8-bit DIB selected into `dc` in another colour table: each pixel becomes the entry of
// `colors` nearest to the colour it shows (the rule of a transfer into an 8-bit bitmap), and the bitmap takes
// that table. False, changing nothing, for any other bitmap.
bool MapToColorTable(HDC dc, const RGBQUAD* colors, int count);

COLORREF SetTextColor(HDC dc, COLORREF color);
COLORREF GetTextColor(HDC dc);
COLORREF SetBkColor(HDC dc, COLORREF color);
COLORREF GetBkColor(HDC dc);
int SetBkMode(HDC dc, int mode);

HBRUSH CreateSolidBrush(COLORREF color);
HPEN CreatePen(int style, int width, COLORREF color);

// Transfers. The source pixel is converted to the destination's format first (an 8-bit source through
// its colour table; colour to monochrome by the source context's background colour; a monochrome DIB
// through its own table; another monochrome bitmap by the destination's text colour for 0 bits and
// background colour for 1 bits; colour to 8 bits as the nearest colour-table entry, lowest index on a
// tie), then the raster operation combines the bits.
bool BitBlt(HDC dst, int32_t x, int32_t y, int32_t width, int32_t height, HDC src, int32_t sx, int32_t sy,
            uint32_t rop);
// Nearest-neighbour stretching. A negative extent mirrors: the pixels are taken from the origin leftwards
// (or upwards), origin included.
bool StretchBlt(HDC dst, int32_t x, int32_t y, int32_t width, int32_t height, HDC src, int32_t sx,
                int32_t sy, int32_t swidth, int32_t sheight, uint32_t rop);
// A mask pair: BitBlt(dst, ..., mask, sx, sy, SRCPAINT) followed by BitBlt(dst, ..., picture, sx, sy, SRCAND),
// with the same pixels as those two calls. A monochrome mask and an 8-bit picture drawn onto a 32-bit bitmap
// take one pass over the destination.
bool BitBltMaskPair(HDC dst, int32_t x, int32_t y, int32_t width, int32_t height, HDC mask, HDC picture, int32_t sx,
                    int32_t sy);
// Maps the source rectangle onto the parallelogram whose first three corners are points[0] (upper left),
// points[1] (upper right) and points[2] (lower left). No mask is supported.
bool PlgBlt(HDC dst, const POINT points[3], HDC src, int32_t sx, int32_t sy, int32_t width, int32_t height,
            HBITMAP mask, int32_t mx, int32_t my);
// Copies every source pixel that is not the transparent colour.
bool TransparentBlt(HDC dst, int32_t x, int32_t y, int32_t width, int32_t height, HDC src, int32_t sx,
                    int32_t sy, int32_t swidth, int32_t sheight, COLORREF transparent);

struct BLENDFUNCTION {
  uint8_t BlendOp = 0;  // AC_SRC_OVER
  uint8_t BlendFlags = 0;
  uint8_t SourceConstantAlpha = 255;
  uint8_t AlphaFormat = 0;  // no per-pixel alpha
};
bool AlphaBlend(HDC dst, int32_t x, int32_t y, int32_t width, int32_t height, HDC src, int32_t sx,
                int32_t sy, int32_t swidth, int32_t sheight, BLENDFUNCTION blend);

// Outline with the selected pen, inside filled with the selected brush. The right and bottom edges are
// exclusive; with the null pen the fill covers one pixel less in width and height.
bool Rectangle(HDC dc, int32_t left, int32_t top, int32_t right, int32_t bottom);

// Nearest entry of a colour table (squared distance; the lowest index wins a tie).
uint8_t NearestIndex(const RGBQUAD* table, int count, COLORREF color);

}  // namespace gdi
