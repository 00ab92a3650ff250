// Draws characters of the installed CJK font (found through fontconfig) as small one-colour masks, and
// a tiny hand-made 3×5 font for the two-letter labels that share one 8×8 cell.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace datagen {

// A w×h grid of ink flags.
struct Mask {
  int width = 0, height = 0;
  std::vector<uint8_t> ink;
  bool At(int x, int y) const { return ink[size_t(y) * size_t(width) + size_t(x)] != 0; }
};

class FontRaster {
 public:
  // Opens the font fontconfig picks for `family`; ok() is false when none can be loaded.
  explicit FontRaster(const std::string& family);
  ~FontRaster();
  bool ok() const;
  std::string fileName() const;
  // The character (one UTF-8 code point) drawn in a cell×cell box: the font is rendered `oversample`
  // times larger, reduced by averaging, and a pixel is ink where the average coverage reaches
  // `threshold` (0..255). The em square fills the cell.
  Mask Render(const std::string& utf8, int cell, int oversample, int threshold) const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

// The 3×5 letters and digits used by the two-letter cells ("1P", "LV", "Co", ...). Returns an empty
// mask for a character it does not have.
Mask TinyLetter(char c);

// The first code point of a UTF-8 text.
uint32_t FirstCodePoint(const std::string& utf8);

}  // namespace datagen
