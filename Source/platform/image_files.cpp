// BMP pictures through SDL's reader; PNG frames through libpng's simplified interface.
#include "platform/image_files.h"

#include <SDL.h>
#include <png.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

#include "platform/problem_log.h"
#include "platform/raster_internal.h"
#include "platform/text_file.h"

namespace gdi {

namespace {
constexpr int64_t kMaxPicturePixels = int64_t(1) << 26;
constexpr int64_t kMaxCompressedPixels = int64_t(4096) * 4096;

uint32_t Le32(const unsigned char* p) { return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24; }
uint16_t Le16(const unsigned char* p) { return uint16_t(p[0] | p[1] << 8); }

// Checks the sizes a BMP header declares before the decoder reserves memory for them: the picture must
// be of a sane size and, when its pixels are stored plainly, they must fit in the file.
bool PlausibleBmp(std::string_view bytes) {
  const auto* h = reinterpret_cast<const unsigned char*>(bytes.data());
  const size_t fileSize = bytes.size();
  if (fileSize < 26 || h[0] != 'B' || h[1] != 'M') return false;
  uint32_t offset = Le32(h + 10);
  uint32_t headerSize = Le32(h + 14);
  int64_t width, height;
  unsigned bitCount;
  uint32_t compression = 0;
  if (headerSize == 12) {
    width = Le16(h + 18);
    height = int16_t(Le16(h + 20));
    bitCount = Le16(h + 24);
  } else {
    if (fileSize < 30) return false;
    width = int32_t(Le32(h + 18));
    height = int32_t(Le32(h + 22));
    bitCount = Le16(h + 28);
    if (headerSize >= 40) {
      if (fileSize < 34) return false;
      compression = Le32(h + 30);
    }
  }
  if (height < 0) height = -height;
  if (width <= 0 || height <= 0 || width * height > kMaxPicturePixels) return false;
  bool plain = compression == 0 || compression == 3;  // BI_RGB or BI_BITFIELDS
  if (!plain) return width * height <= kMaxCompressedPixels;
  int64_t rowBytes = (width * int64_t(bitCount) + 31) / 32 * 4;
  return offset <= uint64_t(fileSize) && rowBytes * height <= int64_t(fileSize) - int64_t(offset);
}

// The size and rows of a BMP of the plainest form (40-byte header, one plane, no compression) with
// `bitCount` bits per pixel, its rows fitting in the file; false for any other.
struct PlainBmp {
  int64_t width = 0, height = 0;
  bool topDown = false;
  uint64_t offset = 0, stride = 0;
};
bool ReadPlainHeader(std::string_view bytes, unsigned bitCount, PlainBmp& out) {
  const auto* b = reinterpret_cast<const unsigned char*>(bytes.data());
  const size_t fileSize = bytes.size();
  if (fileSize < 54 || b[0] != 'B' || b[1] != 'M' || Le32(b + 14) != 40 || Le16(b + 26) != 1 ||
      Le16(b + 28) != bitCount || Le32(b + 30) != 0)
    return false;
  const int64_t storedHeight = int32_t(Le32(b + 22));
  out.width = int32_t(Le32(b + 18));
  out.topDown = storedHeight < 0;
  out.height = out.topDown ? -storedHeight : storedHeight;
  out.offset = Le32(b + 10);
  out.stride = (uint64_t(out.width) * bitCount + 31) / 32 * 4;
  return out.width > 0 && out.height > 0 && out.width * out.height <= kMaxPicturePixels && out.offset >= 54 &&
         out.offset <= fileSize && out.stride * uint64_t(out.height) <= fileSize - out.offset;
}

// An 8-bit BMP of the plainest form, every index inside its colour table, read straight from the file's
// bytes: as an 8-bit DIB with the file's table, or as 32-bit pixels through it. Null for any other file,
// which then goes through the general reader.
Bitmap* ReadPlainEightBit(std::string_view bytes, bool keepIndices) {
  PlainBmp bmp;
  if (!ReadPlainHeader(bytes, 8, bmp)) return nullptr;
  const auto* b = reinterpret_cast<const unsigned char*>(bytes.data());
  const uint32_t used = Le32(b + 46), colors = used == 0 ? 256 : used;
  if (colors > 256 || bmp.offset < 54 + 4 * colors) return nullptr;
  const int64_t width = bmp.width, height = bmp.height;
  const uint64_t stride = bmp.stride;
  std::array<RGBQUAD, 256> table{};
  for (uint32_t i = 0; i < colors; ++i) table[i] = RGBQUAD{b[54 + 4 * i], b[55 + 4 * i], b[56 + 4 * i], 0};
  const unsigned char* pixels = b + bmp.offset;
  for (int64_t y = 0; y < height; ++y)
    for (int64_t x = 0; x < width; ++x)
      if (pixels[uint64_t(y) * stride + uint64_t(x)] >= colors) return nullptr;

  auto* bitmap = new Bitmap(int32_t(width), int32_t(height), keepIndices ? 8 : 32, keepIndices);
  uint32_t rgb[256];
  for (int i = 0; i < 256; ++i) rgb[i] = detail::QuadRgb(table[size_t(i)]);
  if (keepIndices) {
    bitmap->colors = table;
    bitmap->colorCount = int(colors);
  }
  for (int64_t y = 0; y < height; ++y) {
    const unsigned char* row = pixels + uint64_t(bmp.topDown ? y : height - 1 - y) * stride;
    const size_t at = size_t(y) * size_t(width);
    if (keepIndices)
      std::memcpy(bitmap->pixels8.data() + at, row, size_t(width));
    else
      for (int64_t x = 0; x < width; ++x) bitmap->pixels32[at + size_t(x)] = rgb[row[x]];
  }
  return bitmap;
}

// A 24-bit BMP of the plainest form read straight from the file's bytes (blue, green, red per pixel), as
// the general reader reads it. Null for any other file.
Bitmap* ReadPlainTrueColour(std::string_view bytes) {
  PlainBmp bmp;
  if (!detail::FastPathsEnabled() || !ReadPlainHeader(bytes, 24, bmp)) return nullptr;
  const auto* pixels = reinterpret_cast<const unsigned char*>(bytes.data()) + bmp.offset;
  auto* bitmap = new Bitmap(int32_t(bmp.width), int32_t(bmp.height), 32, false);
  for (int64_t y = 0; y < bmp.height; ++y) {
    const unsigned char* row = pixels + uint64_t(bmp.topDown ? y : bmp.height - 1 - y) * bmp.stride;
    uint32_t* out = bitmap->pixels32.data() + size_t(y) * size_t(bmp.width);
    for (int64_t x = 0; x < bmp.width; ++x, row += 3) out[x] = uint32_t(row[0]) | uint32_t(row[1]) << 8 | uint32_t(row[2]) << 16;
  }
  return bitmap;
}

}  // namespace

HBITMAP LoadImage(void*, const char* path, unsigned type, int width, int height, unsigned flags) {
  // Only what the game asks for: a picture file at its stored size.
  if (!path || type != IMAGE_BITMAP || !(flags & LR_LOADFROMFILE) || width != 0 || height != 0) return nullptr;
  plat::ReadResult unread;
  const std::optional<std::string> bytes = plat::ReadFileBytes(path, plat::kPictureFileLimit, &unread);
  if (!bytes) {
    plat::ReportFileProblem(path, 0, unread.problem + "; the picture stays empty");
    return nullptr;
  }
  if (Bitmap* plain = ReadPlainEightBit(*bytes, (flags & LR_CREATEDIBSECTION) != 0)) return plain;
  if (Bitmap* plain = ReadPlainTrueColour(*bytes)) return plain;
  SDL_Surface* loaded =
      PlausibleBmp(*bytes) ? SDL_LoadBMP_RW(SDL_RWFromConstMem(bytes->data(), int(bytes->size())), 1) : nullptr;
  SDL_Surface* rgb = loaded ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGB888, 0) : nullptr;
  if (loaded) SDL_FreeSurface(loaded);
  if (!rgb) {
    plat::ReportFileProblem(path, 0, "is not a readable BMP picture of a usable size; the picture stays empty");
    return nullptr;
  }
  Bitmap* bitmap = nullptr;
  if (rgb->w > 0 && rgb->h > 0 && int64_t(rgb->w) * rgb->h <= kMaxPicturePixels && SDL_LockSurface(rgb) == 0) {
    bitmap = new Bitmap(rgb->w, rgb->h, 32, false);
    for (int y = 0; y < rgb->h; ++y) {
      const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(rgb->pixels) +
                                                          size_t(y) * size_t(rgb->pitch));
      uint32_t* out = bitmap->pixels32.data() + size_t(y) * size_t(rgb->w);
      for (int x = 0; x < rgb->w; ++x) out[x] = row[x] & 0x00FFFFFFu;
    }
    SDL_UnlockSurface(rgb);
  }
  SDL_FreeSurface(rgb);
  return bitmap;
}

}  // namespace gdi

namespace plat {

namespace {

// The bitmap as the bytes of an RGB PNG file; nothing, with errno telling why, when it cannot be made.
std::optional<std::string> PngBytes(const gdi::Bitmap& bitmap) {
  const int32_t width = bitmap.width(), height = bitmap.height();
  if (width <= 0 || height <= 0) {
    errno = EINVAL;
    return std::nullopt;
  }
  std::vector<uint8_t> rgb(size_t(width) * size_t(height) * 3);
  for (int32_t y = 0; y < height; ++y)
    for (int32_t x = 0; x < width; ++x) {
      const uint32_t c = gdi::detail::ValueToRgb(bitmap, bitmap.PixelValue(x, y), 0x000000, 0xFFFFFF);
      uint8_t* p = rgb.data() + (size_t(y) * size_t(width) + size_t(x)) * 3;
      p[0] = uint8_t(c >> 16);
      p[1] = uint8_t(c >> 8);
      p[2] = uint8_t(c);
    }

  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = png_uint_32(width);
  image.height = png_uint_32(height);
  image.format = PNG_FORMAT_RGB;
  png_alloc_size_t size = 0;
  bool ok = png_image_write_to_memory(&image, nullptr, &size, 0, rgb.data(), width * 3, nullptr) != 0;
  std::string bytes(ok ? size : 0, '\0');
  ok = ok && png_image_write_to_memory(&image, bytes.data(), &size, 0, rgb.data(), width * 3, nullptr) != 0;
  png_image_free(&image);
  if (!ok) {
    errno = ENOMEM;  // the picture is made in memory, to the size asked for first: only memory can fail it
    return std::nullopt;
  }
  bytes.resize(size);
  return bytes;
}

}  // namespace

bool WritePng(const gdi::Bitmap& bitmap, const std::string& path) {
  const std::optional<std::string> bytes = PngBytes(bitmap);
  return bytes && WriteFileAtomically(path, *bytes, Replacing::kPlainFileOnly);
}

bool WritePng(const gdi::Bitmap& bitmap, const HeldFolder& folder, const std::string& name) {
  const std::optional<std::string> bytes = PngBytes(bitmap);
  return bytes && WriteFileAtomically(folder, name, *bytes, Replacing::kPlainFileOnly);
}

bool ReadPng(const std::string& path, RgbImage& out) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path.c_str())) return false;
  image.format = PNG_FORMAT_RGB;
  if (image.width == 0 || image.height == 0 || int64_t(image.width) * image.height > (int64_t(1) << 26)) {
    png_image_free(&image);
    return false;
  }
  std::vector<uint8_t> rgb(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr)) {
    png_image_free(&image);
    return false;
  }
  out.width = int32_t(image.width);
  out.height = int32_t(image.height);
  out.pixels.resize(size_t(out.width) * size_t(out.height));
  for (size_t i = 0; i < out.pixels.size(); ++i)
    out.pixels[i] = uint32_t(rgb[i * 3]) << 16 | uint32_t(rgb[i * 3 + 1]) << 8 | rgb[i * 3 + 2];
  return true;
}

}  // namespace plat
