// Fonts and text output on the raster: logical fonts chosen by face name and drawn with FreeType.
#pragma once
#include <cstdint>
#include <string>

#include "platform/raster.h"

namespace gdi {

struct LOGFONT {
  int32_t lfHeight = 0;
  int32_t lfWidth = 0;
  int32_t lfEscapement = 0;
  int32_t lfOrientation = 0;
  int32_t lfWeight = 0;
  uint8_t lfItalic = 0;
  uint8_t lfUnderline = 0;
  uint8_t lfStrikeOut = 0;
  uint8_t lfCharSet = 0;
  uint8_t lfOutPrecision = 0;
  uint8_t lfClipPrecision = 0;
  uint8_t lfQuality = 0;
  uint8_t lfPitchAndFamily = 0;
  char lfFaceName[32] = {};
};

class Font : public GdiObject {
 public:
  explicit Font(const LOGFONT& logFont) : GdiObject(ObjectKind::Font), logFont(logFont) {}
  LOGFONT logFont;
};
using HFONT = Font*;

HFONT CreateFontIndirect(const LOGFONT* logFont);
// Draws the bytes of a text with the context's font, text colour and background mode.
bool TextOut(HDC dc, int32_t x, int32_t y, const char* text, int length);

}  // namespace gdi
