/*
 * Holds the shared picture descriptions and colour entries, zeroed or null until set.
 */
#include "shell/picture_info.h"

gdi::BITMAPINFOHEADER g_dibHeader{};
gdi::BITMAPINFO* g_pPaletteInfo = nullptr;
gdi::BITMAPINFO* g_pMaskInfo = nullptr;
uint8_t g_keyIndex = 0;
uint8_t g_paletteIndex[5] = {};
