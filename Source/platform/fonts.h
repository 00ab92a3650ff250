// Fonts and text output on the raster: logical fonts chosen by face name and drawn with FreeType from
// the CJK faces (gothic and default faces: Noto Sans CJK; Mincho faces: Noto Serif CJK), from the files
// font_files.h finds. Every text is decoded as GBK, whatever character set the font names. Characters
// are drawn where their grey rendering reaches half coverage; punctuation marks and signs in the face's
// black-and-white rendering, which keeps their thin strokes and small rings whole at small sizes.
#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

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
  char lfFaceName[32] = {};  // Shift-JIS bytes, as the game writes face names
};

constexpr uint8_t SHIFTJIS_CHARSET = 128;
constexpr int32_t FW_NORMAL = 400;
constexpr int32_t FW_BOLD = 700;

class Font : public GdiObject {
 public:
  explicit Font(const LOGFONT& logFont) : GdiObject(ObjectKind::Font), logFont(logFont) {}
  LOGFONT logFont;
};
using HFONT = Font*;

HFONT CreateFontIndirect(const LOGFONT* logFont);

// Draws the bytes of a text (decoded as GBK) with the context's font and text colour at the default
// alignment: (x, y) is the top left of the first character cell. With an opaque background mode the
// cells are first filled with the background colour. A height of 0 means 16 pixels; a width of 0 keeps
// the characters square, another width w makes each full-width character 2w wide. An escapement of 2700
// runs the text downwards in a column lfHeight pixels wide left of x; with a face name beginning with
// "@" the full-width characters stand upright in that column, 2w (or lfHeight) pixels apart.
bool TextOut(HDC dc, int32_t x, int32_t y, const char* text, int length);

}  // namespace gdi

namespace plat {

// Starts opening the sans face the title's glyphs come from on another thread, so that the first text drawn
// does not wait for it; the first face opened waits for that thread to finish. The thread then renders the
// `early` characters in cells of `cellSize` pixels, which RenderCharacterCell hands out without rendering
// them again. Calling it again does nothing.
void StartFontLookup(std::u32string early = {}, int cellSize = 0);

// One character drawn in a square cell of `size` pixels with the sans CJK face, as one byte a pixel
// (1 ink, 0 none), rows top-down. Nothing when no face has a picture for the character.
std::optional<std::vector<uint8_t>> RenderCharacterCell(char32_t code, int size);

// How many cells RenderCharacterCell has rendered itself: the cells made ahead it hands out do not count.
size_t CellsRendered();

}  // namespace plat
