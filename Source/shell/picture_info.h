// The shared descriptions from which the game makes its pictures, and the reserved colour-table
// entries. Every 8-bit picture starts from one 256-entry colour table (the game palette with its fixed
// entries 248 to 255); whoever makes a picture from a description writes its width and height into it
// first.
#pragma once
#include <cstdint>

#include "platform/raster.h"

// 32-bit pictures: size 40, one plane, 32 bits a pixel, no compression.
extern gdi::BITMAPINFOHEADER g_dibHeader;
// 8-bit pictures with the game palette; made once at start and kept to the end of the process.
extern gdi::BITMAPINFO* g_pPaletteInfo;
// 1-bit masks: colour 0 black, colour 1 white; made with the first mask.
extern gdi::BITMAPINFO* g_pMaskInfo;
// The colour entry of the transparent key colour RGB(0,200,200): 253.
extern uint8_t g_keyIndex;
// The entries recoloured per character and per bitmap-font painter: 252 clothes (and the text colour
// of the glyph sheet), 251 skin, 250 line, 249 eye, 248 a second line entry.
extern uint8_t g_paletteIndex[5];
