// Tiny bitmaps in memory contexts for the raster tests.
#pragma once
#include <memory>
#include <random>
#include <vector>

#include "platform/raster.h"
#include "platform/raster_internal.h"

namespace raster_fixtures {

enum class Format { Rgb32, Dib8, Dib1, Mono };

// A memory context that owns its bitmap; the bitmap goes when the context does.
struct Canvas {
  gdi::HDC dc = nullptr;
  gdi::HBITMAP bitmap = nullptr;
  gdi::HGDIOBJ stock = nullptr;

  Canvas(Format format, int32_t width, int32_t height, const gdi::RGBQUAD* table = nullptr, int tableSize = 0) {
    dc = gdi::CreateCompatibleDC(nullptr);
    if (format == Format::Rgb32) {
      bitmap = gdi::CreateBitmap(width, height, 1, 32, nullptr);
    } else if (format == Format::Mono) {
      bitmap = gdi::CreateBitmap(width, height, 1, 1, nullptr);
    } else {
      auto info = std::make_unique<gdi::BITMAPINFO>();
      info->bmiHeader.biWidth = width;
      info->bmiHeader.biHeight = height;
      info->bmiHeader.biBitCount = format == Format::Dib8 ? 8 : 1;
      if (format == Format::Dib1) {
        info->bmiColors[0] = {0, 0, 0, 0};
        info->bmiColors[1] = {255, 255, 255, 0};
      }
      for (int i = 0; i < tableSize; ++i) info->bmiColors[i] = table[i];
      bitmap = gdi::CreateDIBSection(nullptr, info.get(), gdi::DIB_RGB_COLORS, nullptr, nullptr, 0);
    }
    stock = gdi::SelectObject(dc, bitmap);
  }
  ~Canvas() {
    gdi::SelectObject(dc, stock);
    gdi::DeleteDC(dc);
    gdi::DeleteObject(bitmap);
  }
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  // Values row by row: 0x00RRGGBB for 32 bits, indices or bits otherwise.
  void Set(const std::vector<uint32_t>& values) {
    for (size_t i = 0; i < values.size(); ++i)
      bitmap->SetPixelValue(int32_t(i % bitmap->width()), int32_t(i / bitmap->width()), values[i]);
  }
  void Fill(uint32_t value) { Set(std::vector<uint32_t>(size_t(bitmap->width()) * bitmap->height(), value)); }
  std::vector<uint32_t> Values() const {
    std::vector<uint32_t> out;
    for (int32_t y = 0; y < bitmap->height(); ++y)
      for (int32_t x = 0; x < bitmap->width(); ++x) out.push_back(bitmap->PixelValue(x, y));
    return out;
  }
  uint32_t At(int32_t x, int32_t y) const { return bitmap->PixelValue(x, y); }
};

inline gdi::RGBQUAD Quad(uint8_t r, uint8_t g, uint8_t b) { return gdi::RGBQUAD{b, g, r, 0}; }

// Random pixels for a canvas, within the values of its format.
inline void Scramble(Canvas& canvas, std::mt19937& random) {
  const uint32_t mask = gdi::detail::ValueMask(canvas.bitmap->bitsPerPixel());
  std::vector<uint32_t> values(size_t(canvas.bitmap->width()) * size_t(canvas.bitmap->height()));
  for (auto& v : values) v = random() & mask;
  canvas.Set(values);
}

// Switches the raster's fast paths on or off for one scope.
struct FastPaths {
  explicit FastPaths(bool on) : was(gdi::detail::FastPathsEnabled()) { gdi::detail::SetFastPathsEnabled(on); }
  ~FastPaths() { gdi::detail::SetFastPathsEnabled(was); }
  FastPaths(const FastPaths&) = delete;
  FastPaths& operator=(const FastPaths&) = delete;
  bool was;
};

}  // namespace raster_fixtures
