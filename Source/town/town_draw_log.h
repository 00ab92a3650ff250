// A note of what the town draws, kept only while a test asks for it: the texts with their places and
// the masked figures with their source rectangles and places (in the pictures' own pixels).
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/raster.h"

namespace town {

struct DrawnText {
  std::string text;  // the bytes; a number drawn right-aligned is noted as its decimal digits
  int32_t x = 0, y = 0;
  bool number = false;
  int32_t painter = 0;  // the font of stringCharas it was drawn with
};
struct DrawnFigure {
  gdi::HDC picture = nullptr;
  int32_t sx = 0, sy = 0, width = 0, height = 0, x = 0, y = 0;
};
struct DrawLog {
  std::vector<DrawnText> texts;
  std::vector<DrawnFigure> figures;
};

// Null unless a test is looking.
extern DrawLog* g_townDrawLog;

}  // namespace town
