// The colours with which fighters and townspeople recolour the shared pictures: a colour is the first
// three bytes (red, green, blue) of a colour row; a shorter row reads 0 for what it lacks.
#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "game/tables/table_lookup.h"
#include "platform/raster.h"

namespace characolours {

// The side colours of versus play, sides 1 to 8 (the free-battle set-up shows teams 0 to 7 in them).
inline constexpr std::array<std::array<uint8_t, 3>, 8> kSideColours = {{
    {255, 255, 255},
    {35, 59, 239},
    {219, 43, 0},
    {0, 147, 59},
    {102, 102, 102},
    {0, 131, 139},
    {143, 0, 119},
    {139, 115, 0},
}};

inline std::array<uint8_t, 3> Rgb(const std::vector<uint8_t>& colour) {
  return {tables::ValueAt(colour, 0), tables::ValueAt(colour, 1), tables::ValueAt(colour, 2)};
}

// Writes red, green and blue into entry `index` of a colour table; the entry's fourth byte stays.
inline void Put(std::array<gdi::RGBQUAD, 256>& table, uint8_t index, const std::array<uint8_t, 3>& rgb) {
  gdi::RGBQUAD& q = table[index];
  q.rgbRed = rgb[0];
  q.rgbGreen = rgb[1];
  q.rgbBlue = rgb[2];
}

}  // namespace characolours
