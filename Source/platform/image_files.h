// Picture files: BMP pictures loaded as bitmaps the way the game loads its sheets, and PNG frames
// written for screenshots and read back by tests.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/raster.h"
#include "platform/text_file.h"

namespace gdi {

constexpr unsigned IMAGE_BITMAP = 0;
constexpr unsigned LR_LOADFROMFILE = 0x10;
constexpr unsigned LR_CREATEDIBSECTION = 0x2000;
// Loads a BMP file at its stored size as a 32-bit bitmap compatible with the display; with
// LR_CREATEDIBSECTION an 8-bit file stays an 8-bit DIB section with the file's colour table. Null when the
// file is missing or not a readable BMP.
HBITMAP LoadImage(void* instance, const char* path, unsigned type, int width, int height, unsigned flags);

}  // namespace gdi

namespace plat {

// Writes a 32-bit or 8-bit bitmap as an RGB PNG, whole or not at all, to a new name or over a plain file
// only (Replacing::kPlainFileOnly). False with errno telling why.
bool WritePng(const gdi::Bitmap& bitmap, const std::string& path);
// The same to `name` in a folder held open since it was checked.
bool WritePng(const gdi::Bitmap& bitmap, const HeldFolder& folder, const std::string& name);

struct RgbImage {
  int32_t width = 0, height = 0;
  std::vector<uint32_t> pixels;  // 0x00RRGGBB, top-down
  uint32_t at(int32_t x, int32_t y) const { return pixels[size_t(y) * width + x]; }
};
bool ReadPng(const std::string& path, RgbImage& out);

}  // namespace plat
