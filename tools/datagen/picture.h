// An 8-bit picture in palette indices with the few drawing operations the art generators need, and
// the BMP encoder (8-bit with the whole game palette as its colour table, bottom-up, uncompressed).
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "palette.h"

namespace datagen {

class Picture {
 public:
  Picture(int width, int height, uint8_t fill = ink::kKey);
  int width() const { return width_; }
  int height() const { return height_; }
  // The index at (x, y); outside the picture the transparent colour.
  uint8_t At(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return ink::kKey;
    return pixels_[size_t(y) * size_t(width_) + size_t(x)];
  }
  // Drawing clips at the edges.
  void Set(int x, int y, uint8_t c);
  void Fill(int x, int y, int w, int h, uint8_t c);
  void Frame(int x, int y, int w, int h, uint8_t c);  // one-pixel outline
  void Line(int x0, int y0, int x1, int y1, uint8_t c);
  void Ellipse(int cx, int cy, int rx, int ry, uint8_t c);         // filled
  void EllipseOutline(int cx, int cy, int rx, int ry, uint8_t c);  // one-pixel ring
  // A panel: outline colour, face colour, a lighter top-left edge and a darker bottom-right edge.
  void Bevel(int x, int y, int w, int h, uint8_t face, uint8_t light, uint8_t dark);
  // Copies `from` with its key pixels left out.
  void Paste(const Picture& from, int x, int y);
  // Copies a rectangle of `from` scaled by an integer factor (key pixels left out).
  void PasteScaled(const Picture& from, int sx, int sy, int w, int h, int x, int y, int factor);
  // Mirror of a rectangle, left to right, in place.
  void MirrorRect(int x, int y, int w, int h);
  // Replaces one index by another inside a rectangle.
  void Recolour(int x, int y, int w, int h, uint8_t from, uint8_t to);
  std::string EncodeBmp() const;

 private:
  int width_, height_;
  std::vector<uint8_t> pixels_;
};

}  // namespace datagen
