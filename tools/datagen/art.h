// Small drawing helpers shared by the picture generators: named palette colours and the figure
// pieces (heads, bodies) drawn facing left, as the game expects its character art.
#pragma once
#include <cstdint>

#include "picture.h"

namespace datagen {

// A free palette entry near the colour.
uint8_t Colour(int r, int g, int b);
// The same with ordered dithering at pixel (x, y), for smooth gradients in a palette of few colours.
uint8_t DitheredColour(int r, int g, int b, int x, int y);

struct HeadLook {
  uint8_t hair;      // palette entry of the hair
  int hairStyle;     // 0 short, 1 long, 2 spiky, 3 bun, 4 bald, 5 cap
  bool recoloured;   // true: skin, line and eye in the reserved entries; false: fixed colours
};

enum class Expression { Normal, Shout, Hurt, Closed };

// A head seen from the side, facing left, in a w×h box (16×8 or 8×8 cells of the face sheets;
// 16×12 for the townspeople's sheet).
void DrawHead(Picture& p, int x, int y, int w, int h, const HeadLook& look, Expression e);
// A body facing left with its feet on the bottom row of the box; `pose` 0 stand, 1 and 2 walk,
// 3 run, 4 punch, 5 kick, 6 jump, 7 lying.
void DrawBody(Picture& p, int x, int y, int w, int h, int pose, bool withHead);

}  // namespace datagen
