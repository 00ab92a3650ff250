// The 24-bit pictures of the stages (section pictures and object layers): an RGB image with the few
// drawing operations the stage art needs and its BMP encoder. Every colour drawn is a colour of the
// game palette, so the game's 8-bit view of the picture loses nothing.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace stagegen {

struct Rgb {
  uint8_t r = 0, g = 0, b = 0;
  bool operator==(const Rgb&) const = default;
};
constexpr Rgb Cube(int r, int g, int b) { return {uint8_t(r * 51), uint8_t(g * 51), uint8_t(b * 51)}; }
constexpr Rgb kKey{0, 200, 200};

class Image {
 public:
  Image(int width, int height, Rgb fill)
      : width_(width), height_(height), pixels_(size_t(width) * size_t(height), fill) {}
  void Set(int x, int y, Rgb c) {
    if (x >= 0 && y >= 0 && x < width_ && y < height_) pixels_[size_t(y) * size_t(width_) + size_t(x)] = c;
  }
  void Fill(int x, int y, int w, int h, Rgb c) {
    for (int j = y; j < y + h; ++j) {
      for (int i = x; i < x + w; ++i) Set(i, j, c);
    }
  }
  void Ellipse(int cx, int cy, int rx, int ry, Rgb c) {
    for (int j = -ry; j <= ry; ++j) {
      for (int i = -rx; i <= rx; ++i) {
        if (double(i * i) / double(rx * rx + 1) + double(j * j) / double(ry * ry + 1) <= 1.0) Set(cx + i, cy + j, c);
      }
    }
  }
  Rgb At(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return kKey;
    return pixels_[size_t(y) * size_t(width_) + size_t(x)];
  }
  int width() const { return width_; }
  int height() const { return height_; }
  // 24-bit BMP, bottom-up, rows padded to four bytes.
  std::string Bmp() const {
    const uint32_t stride = (uint32_t(width_) * 3 + 3) & ~3u;
    const uint32_t dataSize = stride * uint32_t(height_);
    std::string out;
    auto u16 = [&out](uint32_t v) {
      out += char(v & 0xFF);
      out += char((v >> 8) & 0xFF);
    };
    auto u32 = [&](uint32_t v) {
      u16(v & 0xFFFF);
      u16(v >> 16);
    };
    out += "BM";
    u32(54 + dataSize);
    u32(0);
    u32(54);
    u32(40);
    u32(uint32_t(width_));
    u32(uint32_t(height_));
    u16(1);
    u16(24);
    u32(0);
    u32(dataSize);
    u32(2835);
    u32(2835);
    u32(0);
    u32(0);
    for (int y = height_ - 1; y >= 0; --y) {
      std::string row;
      for (int x = 0; x < width_; ++x) {
        const Rgb& c = pixels_[size_t(y) * size_t(width_) + size_t(x)];
        row += char(c.b);
        row += char(c.g);
        row += char(c.r);
      }
      row.resize(stride, '\0');
      out += row;
    }
    return out;
  }

 private:
  int width_, height_;
  std::vector<Rgb> pixels_;
};

}  // namespace stagegen
