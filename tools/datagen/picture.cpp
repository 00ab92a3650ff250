/*
 * Stores a picture as a row-major vector of palette indices. Every drawing call goes through Set,
 * which drops points outside the picture, so shapes may overhang the edges. Paste and PasteScaled
 * skip the key index, so transparent pixels never cover what is below. EncodeBmp writes an 8-bit
 * BMP whose colour table is the whole game palette.
 */
#include "picture.h"

#include <cstdlib>

#include "little_endian.h"

namespace datagen {

Picture::Picture(int width, int height, uint8_t fill)
    : width_(width), height_(height), pixels_(size_t(width) * size_t(height), fill) {}

void Picture::Set(int x, int y, uint8_t c) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  pixels_[size_t(y) * size_t(width_) + size_t(x)] = c;
}

void Picture::Fill(int x, int y, int w, int h, uint8_t c) {
  for (int j = y; j < y + h; ++j)
    for (int i = x; i < x + w; ++i) Set(i, j, c);
}

void Picture::Frame(int x, int y, int w, int h, uint8_t c) {
  if (w <= 0 || h <= 0) return;
  Fill(x, y, w, 1, c);
  Fill(x, y + h - 1, w, 1, c);
  Fill(x, y, 1, h, c);
  Fill(x + w - 1, y, 1, h, c);
}

void Picture::Line(int x0, int y0, int x1, int y1, uint8_t c) {
  int dx = std::abs(x1 - x0), sx = x0 < x1 ? 1 : -1;
  int dy = -std::abs(y1 - y0), sy = y0 < y1 ? 1 : -1;
  // Line stepping with one error term: dx is positive, dy is negative, and each step moves in x,
  // in y or in both, judged by twice the error. For (0,0) to (3,1) the error starts at 2, and the
  // points drawn are (0,0), (1,0), (2,1) and (3,1).
  int err = dx + dy;
  for (;;) {
    Set(x0, y0, c);
    if (x0 == x1 && y0 == y1) break;
    int e2 = 2 * err;
    if (e2 >= dy) {
      err += dy;
      x0 += sx;
    }
    if (e2 <= dx) {
      err += dx;
      y0 += sy;
    }
  }
}

void Picture::Ellipse(int cx, int cy, int rx, int ry, uint8_t c) {
  if (rx <= 0 || ry <= 0) {
    Set(cx, cy, c);
    return;
  }
  for (int y = -ry; y <= ry; ++y)
    for (int x = -rx; x <= rx; ++x)
      if (long(x) * x * ry * ry + long(y) * y * rx * rx <= long(rx) * rx * ry * ry) Set(cx + x, cy + y, c);
}

void Picture::EllipseOutline(int cx, int cy, int rx, int ry, uint8_t c) {
  auto inside = [&](int x, int y) {
    return long(x) * x * ry * ry + long(y) * y * rx * rx <= long(rx) * rx * ry * ry;
  };
  for (int y = -ry; y <= ry; ++y)
    for (int x = -rx; x <= rx; ++x)
      if (inside(x, y) && (!inside(x + 1, y) || !inside(x - 1, y) || !inside(x, y + 1) || !inside(x, y - 1)))
        Set(cx + x, cy + y, c);
}

void Picture::Bevel(int x, int y, int w, int h, uint8_t face, uint8_t light, uint8_t dark) {
  Fill(x, y, w, h, face);
  // The light edges are drawn first and the dark ones over them, so the dark wins the two inner
  // corners where they meet. The black frame of cube entry 0 then covers the outer ring.
  Fill(x + 1, y + 1, w - 2, 1, light);
  Fill(x + 1, y + 1, 1, h - 2, light);
  Fill(x + 1, y + h - 2, w - 2, 1, dark);
  Fill(x + w - 2, y + 1, 1, h - 2, dark);
  Frame(x, y, w, h, Palette::Cube(0, 0, 0));
}

void Picture::Paste(const Picture& from, int x, int y) { PasteScaled(from, 0, 0, from.width_, from.height_, x, y, 1); }

void Picture::PasteScaled(const Picture& from, int sx, int sy, int w, int h, int x, int y, int factor) {
  for (int j = 0; j < h; ++j)
    for (int i = 0; i < w; ++i) {
      if (sx + i < 0 || sy + j < 0 || sx + i >= from.width_ || sy + j >= from.height_) continue;
      uint8_t c = from.At(sx + i, sy + j);
      if (c == ink::kKey) continue;
      Fill(x + i * factor, y + j * factor, factor, factor, c);
    }
}

void Picture::MirrorRect(int x, int y, int w, int h) {
  for (int j = y; j < y + h; ++j)
    for (int i = 0; i < w / 2; ++i) {
      uint8_t a = At(x + i, j), b = At(x + w - 1 - i, j);
      Set(x + i, j, b);
      Set(x + w - 1 - i, j, a);
    }
}

void Picture::Recolour(int x, int y, int w, int h, uint8_t from, uint8_t to) {
  for (int j = y; j < y + h; ++j)
    for (int i = x; i < x + w; ++i)
      if (i >= 0 && j >= 0 && i < width_ && j < height_ && At(i, j) == from) Set(i, j, to);
}

std::string Picture::EncodeBmp() const {
  // Each row is padded to a multiple of four bytes: a width of 90 gives a stride of 92.
  const uint32_t stride = (uint32_t(width_) + 3u) & ~3u;
  const uint32_t imageSize = stride * uint32_t(height_);
  // The 14-byte file header, the 40-byte info header and 256 four-byte colour entries come first,
  // so pixels start at byte 1078.
  const uint32_t offset = 14 + 40 + 256 * 4;
  std::string out;
  out.reserve(offset + imageSize);
  out += "BM";
  Put32(out, offset + imageSize);
  Put32(out, 0);
  Put32(out, offset);
  Put32(out, 40);
  Put32(out, uint32_t(width_));
  Put32(out, uint32_t(height_));  // positive: rows stored bottom-up
  Put16(out, 1);
  Put16(out, 8);
  Put32(out, 0);  // BI_RGB
  Put32(out, imageSize);
  Put32(out, 2835);
  Put32(out, 2835);
  Put32(out, 256);
  Put32(out, 0);
  const Palette& palette = Palette::Game();
  for (int i = 0; i < 256; ++i) {
    // Each colour-table entry is stored as blue, green, red, then a zero byte.
    out += char(palette[i].b);
    out += char(palette[i].g);
    out += char(palette[i].r);
    out += char(0);
  }
  for (int y = height_ - 1; y >= 0; --y) {
    out.append(reinterpret_cast<const char*>(&pixels_[size_t(y) * size_t(width_)]), size_t(width_));
    out.append(stride - uint32_t(width_), '\0');
  }
  return out;
}

}  // namespace datagen
