// Bitmaps, device contexts, stock objects, colour tables and rectangles.
#include "platform/raster.h"

#include <algorithm>
#include <mutex>
#include <unordered_set>
#include <utility>

#include "platform/fonts.h"
#include "platform/raster_internal.h"
#include "platform/raster_kernels.h"

namespace gdi {

namespace {

// Larger bitmaps are refused rather than allocated: no picture of the game comes near this.
constexpr int64_t kMaxSide = 32768;
constexpr int64_t kMaxPixels = int64_t(1) << 26;

// Needs both sides in 1..kMaxSide and at most kMaxPixels pixels. The side tests run first, so the
// product is at most 2^30 and cannot overflow; a 32768 by 32768 request passes the side tests but
// fails the pixel count.
bool SizeAllowed(int64_t width, int64_t height) {
  return width > 0 && height > 0 && width <= kMaxSide && height <= kMaxSide && width * height <= kMaxPixels;
}

// The contexts and the objects deleted while selected are shared by every thread that draws (the game makes
// its picture sheets on a thread of its own at start); one lock guards both lists.
std::recursive_mutex& ObjectsLock() {
  // Function-local statics are built on first use from whichever thread gets there first. Being
  // recursive, the lock can be taken again by a thread that already holds it.
  static std::recursive_mutex lock;
  return lock;
}

// Pointers that own nothing: each Dc adds itself when constructed and removes itself when
// destroyed, both under ObjectsLock.
std::vector<Dc*>& Contexts() {
  static std::vector<Dc*> contexts;
  return contexts;
}

// Brushes, pens and fonts deleted while selected: GDI lets them go once no context holds them.
std::unordered_set<GdiObject*>& PendingDeletes() {
  static std::unordered_set<GdiObject*> pending;
  return pending;
}

bool HeldBy(const Dc* dc, const GdiObject* object) {
  return dc->bitmap == object || dc->brush == object || dc->pen == object ||
         static_cast<const GdiObject*>(dc->font) == object;
}

// Walks every live context, this one included. Callers hold ObjectsLock while it runs.
bool SelectedAnywhere(const GdiObject* object) {
  for (const Dc* dc : Contexts())
    if (HeldBy(dc, object)) return true;
  return false;
}

// Deletes the object only when it is waiting in the pending set and no context still holds it.
// Callers change the slot first, so the context that just let it go no longer counts; null is
// ignored.
void ReleaseIfPending(GdiObject* object) {
  if (!object) return;
  auto& pending = PendingDeletes();
  auto found = pending.find(object);
  if (found == pending.end() || SelectedAnywhere(object)) return;
  pending.erase(found);
  delete object;
}

// One 1 by 1 monochrome bitmap, made on first use and never freed. Every new context starts on it;
// being stock, DeleteObject refuses it and any number of contexts may hold it.
Bitmap* StockBitmap() {
  static Bitmap* bitmap = [] {
    auto* b = new Bitmap(1, 1, 1, false);
    b->stock = true;
    return b;
  }();
  return bitmap;
}

template <class T>
T* MakeStock(T* object) {
  object->stock = true;
  return object;
}

// Clamps the half-open span [left, right) × [top, bottom) to the bitmap. For example, left −3 and
// right 5 on a width of 4 become 0 to 4; an empty or wholly outside span writes nothing and leaves
// the bitmap unchanged.
void FillRect(Bitmap& bitmap, int64_t left, int64_t top, int64_t right, int64_t bottom, uint32_t value) {
  left = std::max<int64_t>(left, 0);
  top = std::max<int64_t>(top, 0);
  right = std::min<int64_t>(right, bitmap.width());
  bottom = std::min<int64_t>(bottom, bitmap.height());
  if (left >= right || top >= bottom) return;
  bitmap.PixelsChanged();
  const size_t width = size_t(bitmap.width());
  const size_t count = size_t(right - left);
  // Whole rows lie next to each other: one run then covers them all.
  const bool wholeRows = left == 0 && right == bitmap.width();
  // The slow path goes pixel by pixel through SetPixelValue, which masks the value to the depth.
  // The fast path writes the value straight in, or only its low byte below 32 bpp.
  if (!detail::FastPathsEnabled()) {
    for (int64_t y = top; y < bottom; ++y)
      for (int64_t x = left; x < right; ++x) bitmap.SetPixelValue(int32_t(x), int32_t(y), value);
    return;
  }
  // A full-width fill of 10 rows on a 64-wide bitmap is one run of 640 pixels. A narrower fill is
  // 10 runs of `count` pixels, each starting at its own row's offset.
  const size_t runs = wholeRows ? 1 : size_t(bottom - top), runLength = wholeRows ? count * size_t(bottom - top) : count;
  for (size_t i = 0; i < runs; ++i) {
    const size_t at = (size_t(top) + i) * width + size_t(left);
    if (bitmap.bitsPerPixel() == 32)
      detail::Fill32(bitmap.pixels32.data() + at, runLength, value);
    else
      std::memset(bitmap.pixels8.data() + at, uint8_t(value), runLength);
  }
}

// Puts a brush, pen or font into a context's slot and gives back the previous one, or null when the
// previous one was deleted while selected (it goes now if no other context holds it).
template <class T>
GdiObject* Swap(T*& slot, T* object) {
  // The previous object is read before the slot changes, and its pending status is checked before
  // ReleaseIfPending, because releasing erases it from the set. The slot is written first so this
  // context no longer counts as holding it.
  GdiObject* previous = static_cast<GdiObject*>(slot);
  slot = object;
  const bool deleted = PendingDeletes().count(previous) != 0;
  ReleaseIfPending(previous);
  return deleted ? nullptr : previous;
}

}  // namespace

namespace detail {
const std::vector<Dc*>& LiveContexts() { return Contexts(); }
}  // namespace detail

// ---- Bitmap ----

Bitmap::Bitmap(int32_t width, int32_t height, int bitsPerPixel, bool dib)
    : GdiObject(ObjectKind::Bitmap),
      width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      bpp_(bitsPerPixel),
      dib_(dib) {
  detail::ForgetPlace(this);
  // Negative sizes were clamped to 0 above, so such a bitmap has no pixels and every access to it
  // falls outside the bounds.
  const size_t count = size_t(width_) * size_t(height_);
  if (bpp_ == 32)
    pixels32.resize(count);
  else
    pixels8.resize(count);
  // An 8-bit DIB gets a 256-entry table and a 1-bit DIB gets two entries, with entry 1 set to
  // white.
  if (dib_ && bpp_ == 8) colorCount = 256;
  if (dib_ && bpp_ == 1) {
    colorCount = 2;
    colors[1] = RGBQUAD{255, 255, 255, 0};
  }
}

// Outside the bitmap this gives CLR_INVALID rather than a colour.
COLORREF Bitmap::PixelColor(int32_t x, int32_t y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return CLR_INVALID;
  return detail::RgbToColorref(detail::ValueToRgb(*this, PixelValue(x, y), 0x000000, 0xFFFFFF));
}

// Outside the bitmap this gives 0, the same as a real value of 0; at 32 bpp the top byte is
// dropped.
uint32_t Bitmap::PixelValue(int32_t x, int32_t y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
  const size_t at = size_t(y) * size_t(width_) + size_t(x);
  return bpp_ == 32 ? pixels32[at] & 0x00FFFFFFu : pixels8[at];
}

void Bitmap::SetPixelValue(int32_t x, int32_t y, uint32_t value) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  const size_t at = size_t(y) * size_t(width_) + size_t(x);
  // The generation counts only writes that land inside the bitmap; refused coordinates leave it
  // unchanged.
  ++generation_;
  if (bpp_ == 32)
    pixels32[at] = value & 0x00FFFFFFu;
  else
    pixels8[at] = uint8_t(value & detail::ValueMask(bpp_));
}

// ---- Device contexts ----

Dc::Dc() {
  // A new context holds the stock bitmap, white brush and black pen. It is registered only after
  // these are set, so another thread never sees it half built.
  bitmap = StockBitmap();
  brush = static_cast<Brush*>(GetStockObject(WHITE_BRUSH));
  pen = static_cast<Pen*>(GetStockObject(BLACK_PEN));
  std::lock_guard<std::recursive_mutex> hold(ObjectsLock());
  Contexts().push_back(this);
}

Dc::~Dc() {
  std::lock_guard<std::recursive_mutex> hold(ObjectsLock());
  auto& contexts = Contexts();
  // Unregistering comes first so that SelectedAnywhere no longer counts this context. Then each
  // pending brush, pen or font it held is freed unless another context holds it. The bitmap is
  // only marked free, never deleted.
  contexts.erase(std::remove(contexts.begin(), contexts.end(), this), contexts.end());
  if (bitmap && bitmap->selectedInto == this) bitmap->selectedInto = nullptr;
  ReleaseIfPending(brush);
  ReleaseIfPending(pen);
  ReleaseIfPending(static_cast<GdiObject*>(font));
}

// Six stock objects, each made once on the first call and kept for the whole run. Any other index
// gives null.
HGDIOBJ GetStockObject(int which) {
  static Brush* white = MakeStock(new Brush(false, RGB(255, 255, 255)));
  static Brush* black = MakeStock(new Brush(false, RGB(0, 0, 0)));
  static Brush* hollow = MakeStock(new Brush(true, RGB(0, 0, 0)));
  static Pen* whitePen = MakeStock(new Pen(PS_SOLID, 1, RGB(255, 255, 255)));
  static Pen* blackPen = MakeStock(new Pen(PS_SOLID, 1, RGB(0, 0, 0)));
  static Pen* nullPen = MakeStock(new Pen(PS_NULL, 1, RGB(0, 0, 0)));
  switch (which) {
    case WHITE_BRUSH: return white;
    case BLACK_BRUSH: return black;
    case NULL_BRUSH: return hollow;
    case WHITE_PEN: return whitePen;
    case BLACK_PEN: return blackPen;
    case NULL_PEN: return nullPen;
    default: return nullptr;
  }
}

HDC CreateCompatibleDC(HDC) { return new Dc(); }

// Deleting runs the Dc destructor, which unregisters the context and releases pending objects.
bool DeleteDC(HDC dc) {
  if (!dc) return false;
  delete dc;
  return true;
}

// Gives back the object that was in the slot before. It gives null for null arguments, for a
// bitmap already held elsewhere, and when the previous brush, pen or font was deleted while
// selected.
HGDIOBJ SelectObject(HDC dc, HGDIOBJ object) {
  if (!dc || !object) return nullptr;
  std::lock_guard<std::recursive_mutex> hold(ObjectsLock());
  switch (object->kind()) {
    case ObjectKind::Bitmap: {
      auto* bitmap = static_cast<Bitmap*>(object);
      // Selecting the bitmap already held gives it back unchanged. This return also keeps the
      // SelectedAnywhere check below from refusing it on this same context.
      if (bitmap == dc->bitmap) return bitmap;
      // A bitmap lives in one memory context at a time (the shared stock bitmap excepted).
      if (!bitmap->stock && SelectedAnywhere(bitmap)) return nullptr;
      Bitmap* previous = dc->bitmap;
      // The previous bitmap's owner mark is cleared only when it names this context; the stock
      // bitmap never gets one.
      if (previous && previous->selectedInto == dc) previous->selectedInto = nullptr;
      dc->bitmap = bitmap;
      if (!bitmap->stock) bitmap->selectedInto = dc;
      return previous;
    }
    case ObjectKind::Brush:
      return Swap(dc->brush, static_cast<Brush*>(object));
    case ObjectKind::Pen:
      return Swap(dc->pen, static_cast<Pen*>(object));
    case ObjectKind::Font:
      return Swap(dc->font, static_cast<Font*>(object));
  }
  return nullptr;
}

// Returns false for null, stock objects, objects already waiting for release, and selected
// bitmaps. A second delete of a pending object is refused, so it is never queued twice.
bool DeleteObject(HGDIOBJ object) {
  if (!object || object->stock) return false;
  std::lock_guard<std::recursive_mutex> hold(ObjectsLock());
  if (PendingDeletes().count(object)) return false;
  if (SelectedAnywhere(object)) {
    // A selected bitmap is refused. A selected brush, pen or font is let go once it is deselected,
    // as GDI does: the game deletes its fill brush while the back buffer still holds it.
    if (object->kind() == ObjectKind::Bitmap) return false;
    PendingDeletes().insert(object);
    return true;
  }
  if (object->kind() == ObjectKind::Bitmap) detail::ForgetMaskRuns(static_cast<Bitmap*>(object));
  delete object;
  return true;
}

// Only bitmaps are described. Null `out` gives the size the caller needs; a smaller `size` gives 0
// and writes nothing.
int GetObject(HGDIOBJ object, int size, void* out) {
  if (!object || object->kind() != ObjectKind::Bitmap) return 0;
  if (!out) return int(sizeof(BITMAP));
  if (size < int(sizeof(BITMAP))) return 0;
  auto* bitmap = static_cast<Bitmap*>(object);
  BITMAP record;
  record.bmType = 0;
  record.bmWidth = bitmap->width();
  record.bmHeight = bitmap->height();
  const int64_t rowBits = int64_t(bitmap->width()) * bitmap->bitsPerPixel();
  // DIB rows are padded to 4 bytes, device-dependent rows to 2, as the record has always said.
  record.bmWidthBytes = int32_t(bitmap->isDib() ? (rowBits + 31) / 32 * 4 : (rowBits + 15) / 16 * 2);
  record.bmPlanes = 1;
  record.bmBitsPixel = uint16_t(bitmap->bitsPerPixel());
  record.bmBits = nullptr;
  // Only a DIB hands out its pixel storage; a device-dependent bitmap reports null bits.
  if (bitmap->isDib())
    record.bmBits = bitmap->bitsPerPixel() == 32 ? static_cast<void*>(bitmap->pixels32.data())
                                                 : static_cast<void*>(bitmap->pixels8.data());
  std::memcpy(out, &record, sizeof record);
  return int(sizeof(BITMAP));
}

// ---- Bitmaps ----

HBITMAP CreateCompatibleBitmap(HDC dc, int32_t width, int32_t height) {
  // A negative side is refused before the empty-size case, so only exactly 0 gets the 1 by 1
  // bitmap.
  if (width < 0 || height < 0) return nullptr;
  // GDI answers an empty size with a 1 by 1 monochrome bitmap.
  if (width == 0 || height == 0) return new Bitmap(1, 1, 1, false);
  if (!SizeAllowed(width, height)) return nullptr;
  // With no context, a window context or a 32-bit model, the result is a 32 bpp device-dependent
  // bitmap. Otherwise it copies the model's depth, DIB flag and colour table.
  const Bitmap* model = dc && !dc->isWindow ? dc->bitmap : nullptr;
  if (!model || model->bitsPerPixel() == 32) return new Bitmap(width, height, 32, false);
  auto* bitmap = new Bitmap(width, height, model->bitsPerPixel(), model->isDib());
  bitmap->colors = model->colors;
  bitmap->colorCount = model->colorCount;
  return bitmap;
}

HBITMAP CreateBitmap(int32_t width, int32_t height, unsigned planes, unsigned bitsPerPixel, const void* bits) {
  if (planes != 1 || (bitsPerPixel != 1 && bitsPerPixel != 32)) return nullptr;
  if (!SizeAllowed(width, height)) return nullptr;
  auto* bitmap = new Bitmap(width, height, int(bitsPerPixel), false);
  if (bits) {
    // Initial bits in the device-dependent layout: rows padded to 2 bytes; 1 bit per pixel with the
    // leftmost pixel in the highest bit, or 4 bytes per pixel (blue, green, red, unused).
    const auto* bytes = static_cast<const uint8_t*>(bits);
    // Width 10 at 1 bpp gives 10 bits, so a 2-byte stride; width 17 gives 4. Width 3 at 32 bpp
    // gives 12 bytes.
    const size_t stride = (size_t(width) * bitsPerPixel + 15) / 16 * 2;
    for (int32_t y = 0; y < height; ++y) {
      const uint8_t* row = bytes + size_t(y) * stride;
      for (int32_t x = 0; x < width; ++x) {
        if (bitsPerPixel == 1) {
          // For x = 10 this reads byte 1, bit 5. Each pixel is stored as one byte, 0 or 1.
          bitmap->pixels8[size_t(y) * width + x] = (row[x / 8] >> (7 - x % 8)) & 1;
        } else {
          const uint8_t* p = row + size_t(x) * 4;
          bitmap->pixels32[size_t(y) * width + x] = uint32_t(p[2]) << 16 | uint32_t(p[1]) << 8 | p[0];
        }
      }
    }
  }
  return bitmap;
}

HBITMAP CreateDIBSection(HDC, const BITMAPINFO* info, unsigned usage, void** bits, void*, uint32_t) {
  // Cleared first, so every refusal below leaves the caller's pointer null.
  if (bits) *bits = nullptr;
  if (!info || usage != DIB_RGB_COLORS) return nullptr;
  const BITMAPINFOHEADER& header = info->bmiHeader;
  const int bpp = header.biBitCount;
  if ((bpp != 1 && bpp != 8 && bpp != 32) || header.biCompression != BI_RGB || header.biPlanes != 1)
    return nullptr;
  const int64_t width = header.biWidth;
  // A negative height counts by its magnitude; a non-positive width fails SizeAllowed.
  const int64_t height = header.biHeight < 0 ? -int64_t(header.biHeight) : header.biHeight;
  if (!SizeAllowed(width, height)) return nullptr;
  auto* bitmap = new Bitmap(int32_t(width), int32_t(height), bpp, true);
  if (bpp != 32) {
    const unsigned full = 1u << bpp;
    // A count of 0 takes the full table, 2 or 256 entries; 300 at 8 bpp is cut to 256. That many
    // entries are read from bmiColors, and the rest are zeroed.
    const unsigned used = header.biClrUsed == 0 ? full : std::min<unsigned>(header.biClrUsed, full);
    std::copy(info->bmiColors, info->bmiColors + used, bitmap->colors.begin());
    std::fill(bitmap->colors.begin() + used, bitmap->colors.end(), RGBQUAD{});
    bitmap->colorCount = int(used);
  }
  if (bits)
    *bits = bpp == 32 ? static_cast<void*>(bitmap->pixels32.data()) : static_cast<void*>(bitmap->pixels8.data());
  return bitmap;
}

unsigned GetDIBColorTable(HDC dc, unsigned start, unsigned count, RGBQUAD* colors) {
  if (!dc || !dc->bitmap || !colors || !dc->bitmap->isDib()) return 0;
  const Bitmap& bitmap = *dc->bitmap;
  if (start >= unsigned(bitmap.colorCount)) return 0;
  // With 256 entries, start 250 and count 10 copy 6 entries. A start at or past the count copies
  // none.
  const unsigned n = std::min(count, unsigned(bitmap.colorCount) - start);
  std::copy(bitmap.colors.begin() + start, bitmap.colors.begin() + start + n, colors);
  return n;
}

unsigned SetDIBColorTable(HDC dc, unsigned start, unsigned count, const RGBQUAD* colors) {
  if (!dc || !dc->bitmap || !colors || !dc->bitmap->isDib()) return 0;
  Bitmap& bitmap = *dc->bitmap;
  if (start >= unsigned(bitmap.colorCount)) return 0;
  // Only the table changes; pixel indices stay as they were.
  const unsigned n = std::min(count, unsigned(bitmap.colorCount) - start);
  std::copy(colors, colors + n, bitmap.colors.begin() + start);
  return n;
}

bool MapToColorTable(HDC dc, const RGBQUAD* colors, int count) {
  if (!dc || !dc->bitmap || !colors || count <= 0 || count > 256) return false;
  Bitmap& bitmap = *dc->bitmap;
  if (bitmap.bitsPerPixel() != 8 || !bitmap.isDib()) return false;
  uint8_t lut[256];
  // Each of all 256 old entries is mapped to its nearest new index, and every pixel is rewritten
  // through that map before the table is replaced. With count 16, entries 16 to 255 are zeroed and
  // the count becomes 16.
  for (size_t i = 0; i < 256; ++i) lut[i] = detail::NearestIndexRgb(colors, count, detail::QuadRgb(bitmap.colors[i]));
  for (uint8_t& pixel : bitmap.pixels8) pixel = lut[pixel];
  std::copy(colors, colors + count, bitmap.colors.begin());
  std::fill(bitmap.colors.begin() + count, bitmap.colors.end(), RGBQUAD{});
  bitmap.colorCount = count;
  bitmap.PixelsChanged();
  return true;
}

// ---- Context colours ----

COLORREF SetTextColor(HDC dc, COLORREF color) {
  if (!dc) return CLR_INVALID;
  // The top byte is dropped, and the previous colour is returned.
  return std::exchange(dc->textColor, color & 0x00FFFFFFu);
}
COLORREF GetTextColor(HDC dc) { return dc ? dc->textColor : CLR_INVALID; }
COLORREF SetBkColor(HDC dc, COLORREF color) {
  if (!dc) return CLR_INVALID;
  return std::exchange(dc->bkColor, color & 0x00FFFFFFu);
}
COLORREF GetBkColor(HDC dc) { return dc ? dc->bkColor : CLR_INVALID; }
int SetBkMode(HDC dc, int mode) {
  // Only TRANSPARENT and OPAQUE are taken; anything else gives 0 and leaves the mode unchanged.
  if (!dc || (mode != TRANSPARENT && mode != OPAQUE)) return 0;
  return std::exchange(dc->bkMode, mode);
}

HBRUSH CreateSolidBrush(COLORREF color) { return new Brush(false, color & 0x00FFFFFFu); }
HPEN CreatePen(int style, int width, COLORREF color) {
  return new Pen(style, std::max(width, 0), color & 0x00FFFFFFu);
}

// ---- Rectangle ----

bool Rectangle(HDC dc, int32_t left, int32_t top, int32_t right, int32_t bottom) {
  if (!dc || !dc->bitmap) return false;
  detail::SettleSurface(dc);
  Bitmap& bitmap = *dc->bitmap;
  // The corners may come in either order. Rectangle(10, 10, 20, 15) with a 1-pixel pen fills x 10
  // to 18 and y 10 to 13, then draws the outline on x 10 and 19 and on y 10 and 14.
  int64_t l = std::min(left, right), r = std::max(left, right);
  int64_t t = std::min(top, bottom), b = std::max(top, bottom);
  const bool hasPen = dc->pen && dc->pen->style != PS_NULL;
  // The fill covers one pixel less than the corners in each direction; a pen's outline then runs
  // along left, top, right - 1 and bottom - 1.
  if (dc->brush && !dc->brush->isNull)
    FillRect(bitmap, l, t, r - 1, b - 1, detail::RgbToValue(bitmap, detail::ColorrefToRgb(dc->brush->color)));
  // With a width of 3, `before` is 1, so each band covers the outline's row or column and one
  // pixel on each side. With a width of 2 it covers the outline and the one pixel outside it.
  if (hasPen && r - l >= 1 && b - t >= 1) {
    const int64_t width = std::max(dc->pen->width, 1);
    const int64_t before = width / 2;  // a wide pen is centred on the outline, the extra pixel outwards
    const uint32_t value = detail::RgbToValue(bitmap, detail::ColorrefToRgb(dc->pen->color));
    const int64_t x0 = l - before, x1 = r - 1 - before + width;  // outer span of the outline
    const int64_t y0 = t - before, y1 = b - 1 - before + width;
    FillRect(bitmap, x0, y0, x1, t - before + width, value);             // top
    FillRect(bitmap, x0, b - 1 - before, x1, y1, value);                 // bottom
    FillRect(bitmap, x0, y0, l - before + width, y1, value);             // left
    FillRect(bitmap, r - 1 - before, y0, x1, y1, value);                 // right
  }
  return true;
}

// ---- Colour tables ----

uint8_t NearestIndex(const RGBQUAD* table, int count, COLORREF color) {
  // Converts the COLORREF and leaves the search to detail::NearestIndexRgb.
  return detail::NearestIndexRgb(table, count, detail::ColorrefToRgb(color));
}

}  // namespace gdi
