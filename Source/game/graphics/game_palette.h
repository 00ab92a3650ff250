// The colour table of every 8-bit picture, made from the rows of the palette file: entry k from row k
// (red, green, blue), white where no row gives one, and the fixed entries 248 to 255 last.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/raster.h"

std::array<gdi::RGBQUAD, 256> GamePalette(const std::vector<std::vector<int32_t>>& rows);

// The rows of the palette file's lines: one row per data line of its section, the values of the line
// (every non-empty field after the first comma).
std::vector<std::vector<int32_t>> PaletteRows(const std::vector<std::string>& lines);
