// A note of what the arena draws, kept only while a test asks for it: the texts with their fonts and
// places (a number drawn right-aligned is noted as its digits at its right edge) and the masked
// figures with their source rectangles and places.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/raster.h"

namespace arena {

struct ArenaText {
  std::string text;
  int32_t font = 0, x = 0, y = 0;
  bool number = false;
};
struct ArenaFigure {
  gdi::HDC picture = nullptr;
  int32_t sx = 0, sy = 0, width = 0, height = 0, x = 0, y = 0;
};
struct ArenaDrawLog {
  std::vector<ArenaText> texts;
  std::vector<ArenaFigure> figures;
};

// Null unless a test is looking.
extern ArenaDrawLog* g_arenaDrawLog;

}  // namespace arena
