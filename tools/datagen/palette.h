// The game palette: 248 free colours (a 6×6×6 colour cube and 32 chosen colours) and the eight fixed
// entries the game writes over 248–255. Pictures are drawn in palette indices, so every pixel of every
// picture is a palette colour by construction.
#pragma once
#include <array>
#include <cstdint>
#include <string>

namespace datagen {

struct Rgb {
  uint8_t r = 0, g = 0, b = 0;
  bool operator==(const Rgb&) const = default;
};

// The fixed entries the game writes over the palette file's rows.
namespace ink {
constexpr uint8_t kMarker = 248;   // (250,0,250): second line colour / versus side marker
constexpr uint8_t kEye = 249;      // (250,250,250)
constexpr uint8_t kLine = 250;     // (4,4,4): outline
constexpr uint8_t kSkin = 251;     // (250,120,100)
constexpr uint8_t kClothes = 252;  // (200,200,200): clothes, and the font's text colour
constexpr uint8_t kKey = 253;      // (0,200,200): transparent
constexpr uint8_t kBlack = 254;
constexpr uint8_t kWhite = 255;
}  // namespace ink

class Palette {
 public:
  static const Palette& Game();
  const Rgb& operator[](int index) const { return colours_[size_t(index)]; }
  // The free entry (0–247) closest to the colour; the art names colours this way.
  uint8_t Nearest(int r, int g, int b) const;
  // Index of a colour-cube entry; each level 0..5 stands for 0, 51, 102, 153, 204, 255.
  static uint8_t Cube(int r, int g, int b) { return uint8_t(r * 36 + g * 6 + b); }
  // The palette file "Datas/palette.txt" (UTF-8 before line-end conversion; ASCII only).
  std::string FileText() const;
  static constexpr int kFreeEntries = 248;

 private:
  Palette();
  std::array<Rgb, 256> colours_{};
};

}  // namespace datagen
