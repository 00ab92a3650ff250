// Builds the bytes of small uncompressed 24-bit BMP files for tests.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace testing_support {

// A picture of width × height given as 0x00RRGGBB values, top row first.
struct TestPicture {
  int32_t width = 0, height = 0;
  std::vector<uint32_t> pixels;
  TestPicture(int32_t w, int32_t h, uint32_t fill = 0) : width(w), height(h), pixels(size_t(w) * size_t(h), fill) {}
  // Rows are stored one after another, so pixel (x, y) sits at y * width + x; in a 4-wide picture,
  // (2, 1) is index 6.
  uint32_t& at(int32_t x, int32_t y) { return pixels[size_t(y) * size_t(width) + size_t(x)]; }
  uint32_t at(int32_t x, int32_t y) const { return pixels[size_t(y) * size_t(width) + size_t(x)]; }
};

inline std::string BmpBytes(const TestPicture& p) {
  auto put = [](std::string& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out += char((value >> (8 * i)) & 0xFF);
  };
  // Each BMP row is padded to a multiple of 4 bytes: width 5 gives 15 bytes, rounded up to 16.
  const uint32_t stride = (uint32_t(p.width) * 3 + 3) / 4 * 4;
  const uint32_t imageSize = stride * uint32_t(p.height);
  std::string out = "BM";
  // The 14-byte file header and the 40-byte info header make up the 54 bytes before the pixels, so
  // the file size is 54 plus the pixel bytes.
  put(out, 54 + imageSize, 4);
  put(out, 0, 4);
  put(out, 54, 4);
  put(out, 40, 4);
  put(out, uint32_t(p.width), 4);
  // A positive height means the rows are stored bottom-up, which is why the loop below starts at
  // the last row.
  put(out, uint32_t(p.height), 4);
  put(out, 1, 2);
  put(out, 24, 2);
  put(out, 0, 4);
  put(out, imageSize, 4);
  put(out, 2835, 4);
  put(out, 2835, 4);
  put(out, 0, 4);
  put(out, 0, 4);
  for (int32_t y = p.height - 1; y >= 0; --y) {  // bottom-up
    std::string row;
    for (int32_t x = 0; x < p.width; ++x) {
      const uint32_t c = p.at(x, y);
      // Each pixel is stored as blue, green, red; the low byte of 0x00RRGGBB is blue.
      row += char(c & 0xFF);
      row += char((c >> 8) & 0xFF);
      row += char((c >> 16) & 0xFF);
    }
    // Zero bytes fill the row up to the stride.
    row.resize(stride, '\0');
    out += row;
  }
  return out;
}

}  // namespace testing_support
