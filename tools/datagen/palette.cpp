/*
 * Builds the one game palette in three bands: entries 0–215 are a 6×6×6 colour cube, 216–247 are
 * the extra colours and 248–255 are the fixed ones. Game() builds it once on first use. Nearest
 * maps any RGB to a free entry, and FileText lists the free entries.
 */
#include "palette.h"

namespace datagen {

namespace {

// Colours beyond the cube: greys that are not cube levels (and never 4 or 200, which the fixed entries
// use), skin and hair tones, and the panel colours of the menus.
constexpr Rgb kExtra[32] = {
    {17, 17, 17},    {34, 34, 34},    {68, 68, 68},    {85, 85, 85},    {119, 119, 119}, {136, 136, 136},
    {170, 170, 170}, {187, 187, 187}, {221, 221, 221}, {238, 238, 238}, {255, 224, 189}, {234, 192, 134},
    {198, 134, 66},  {141, 85, 36},   {92, 58, 30},    {60, 36, 20},    {27, 63, 95},    {40, 90, 130},
    {255, 191, 179}, {63, 191, 255},  {171, 231, 255}, {227, 255, 163}, {255, 231, 163}, {255, 155, 59},
    {0, 151, 0},     {0, 115, 239},   {159, 255, 243}, {255, 219, 171}, {100, 200, 127}, {120, 80, 160},
    {180, 40, 40},   {250, 210, 60},
};

// Copied in order to entries 248–255, matching ink::kMarker through ink::kWhite.
constexpr Rgb kFixed[8] = {
    {250, 0, 250}, {250, 250, 250}, {4, 4, 4}, {250, 120, 100}, {200, 200, 200}, {0, 200, 200}, {0, 0, 0}, {255, 255, 255},
};

}  // namespace

Palette::Palette() {
  static constexpr uint8_t kLevel[6] = {0, 51, 102, 153, 204, 255};
  // Cube(r,g,b) is r*36+g*6+b, so levels (1,2,3) land at entry 51 with colour (51,102,153).
  for (int r = 0; r < 6; ++r)
    for (int g = 0; g < 6; ++g)
      for (int b = 0; b < 6; ++b) colours_[Cube(r, g, b)] = {kLevel[r], kLevel[g], kLevel[b]};
  for (int i = 0; i < 32; ++i) colours_[216 + size_t(i)] = kExtra[i];
  for (int i = 0; i < 8; ++i) colours_[248 + size_t(i)] = kFixed[i];
}

const Palette& Palette::Game() {
  static const Palette palette;
  return palette;
}

uint8_t Palette::Nearest(int r, int g, int b) const {
  int best = 0;
  long bestDistance = -1;
  // Only free entries are searched, so a colour equal to a fixed entry still maps to a free one.
  // The strict < keeps the lowest index on ties.
  for (int i = 0; i < kFreeEntries; ++i) {
    const Rgb& c = colours_[size_t(i)];
    long dr = c.r - r, dg = c.g - g, db = c.b - b;
    long distance = dr * dr + dg * dg + db * db;
    if (bestDistance < 0 || distance < bestDistance) {
      best = i;
      bestDistance = distance;
    }
  }
  return uint8_t(best);
}

std::string Palette::FileText() const {
  std::string text = "#PALETTEDATASTART#\n";
  // The fixed entries 248–255 are left out of the file.
  for (int i = 0; i < kFreeEntries; ++i) {
    const Rgb& c = colours_[size_t(i)];
    text += std::to_string(i) + ", " + std::to_string(c.r) + ", " + std::to_string(c.g) + ", " +
            std::to_string(c.b) + ",\n";
  }
  text += "#PALETTEDATAEND#\n";
  return text;
}

}  // namespace datagen
