// Small sheets: the system picture (gauge blocks and menu panels), the damage digits and the logo
// strip of the opening.
#include <algorithm>

#include "art.h"
#include "generators.h"
#include "glyph_sheet.h"
#include "output.h"

namespace datagen {

namespace {

// Digits 5×7, drawn for the damage numbers.
constexpr const char* kDigits[10][7] = {
    {".###.", "#...#", "#..##", "#.#.#", "##..#", "#...#", ".###."}, {"..#..", ".##..", "..#..", "..#..", "..#..", "..#..", ".###."},
    {".###.", "#...#", "....#", "...#.", "..#..", ".#...", "#####"}, {"####.", "....#", "....#", ".###.", "....#", "....#", "####."},
    {"...#.", "..##.", ".#.#.", "#..#.", "#####", "...#.", "...#."}, {"#####", "#....", "####.", "....#", "....#", "#...#", ".###."},
    {".###.", "#....", "#....", "####.", "#...#", "#...#", ".###."}, {"#####", "....#", "...#.", "..#..", ".#...", ".#...", ".#..."},
    {".###.", "#...#", "#...#", ".###.", "#...#", "#...#", ".###."}, {".###.", "#...#", "#...#", ".####", "....#", "....#", ".###."},
};

void DrawDigit(Picture& p, int d, int x, int y, uint8_t face, uint8_t edge) {
  for (int j = 0; j < 7; ++j)
    for (int i = 0; i < 5; ++i)
      if (kDigits[d][j][i] == '#')
        for (int oy = -1; oy <= 1; ++oy)
          for (int ox = -1; ox <= 1; ++ox)
            if (p.At(x + i + ox, y + j + oy) == ink::kKey) p.Set(x + i + ox, y + j + oy, edge);
  for (int j = 0; j < 7; ++j)
    for (int i = 0; i < 5; ++i)
      if (kDigits[d][j][i] == '#') p.Set(x + i, y + j, face);
}

Picture SystemSheet() {
  Picture p(64, 48);
  // Gauge blocks at x 0: stamina in the key colour (takes the holder's key fill colour), spirit in the
  // clothes grey (takes the holder's box colour).
  p.Fill(0, 0, 3, 6, ink::kKey);
  p.Fill(0, 6, 3, 3, ink::kClothes);
  p.Fill(0, 9, 3, 5, ink::kKey);
  p.Fill(0, 14, 3, 2, ink::kClothes);
  const uint8_t dark = Colour(17, 17, 17);
  p.Fill(3, 0, 5, 16, dark);
  // Menu panels: a window with a title bar, a button and a gauge frame, in the two recoloured areas.
  p.Fill(8, 0, 56, 48, dark);
  p.Frame(10, 2, 36, 24, Colour(255, 255, 255));
  p.Fill(11, 3, 34, 5, ink::kKey);
  p.Fill(11, 8, 34, 17, ink::kClothes);
  p.Frame(12, 10, 30, 13, Colour(136, 136, 136));
  p.Bevel(48, 2, 14, 10, ink::kClothes, Colour(255, 255, 255), Colour(119, 119, 119));
  p.Bevel(48, 14, 14, 10, ink::kKey, Colour(255, 255, 255), Colour(119, 119, 119));
  p.Frame(10, 30, 52, 8, Colour(255, 255, 255));
  for (int k = 0; k < 6; ++k) p.Fill(12 + 8 * k, 32, 6, 4, k < 4 ? ink::kKey : ink::kClothes);
  p.Frame(10, 40, 52, 6, Colour(255, 255, 255));
  p.Fill(11, 41, 34, 4, ink::kClothes);
  return p;
}

Picture DamageDigits() {
  Picture p(80, 8);
  for (int d = 0; d < 10; ++d) DrawDigit(p, d, 8 * d + 1, 0, Colour(255, 255, 102), Colour(153, 0, 0));
  return p;
}

// The logo of the opening: six tiles of 15×24 side by side, each holding one character of the game's
// Chinese title, drawn from the CJK font at 11 pixels so it reads at the title's doubled size.
Picture LogoStrip(const FontRaster& font) {
  Picture p(90, 24);
  const char* letters[6] = {"莫", "凡", "蒂", "斯", "传", "说"};
  const uint8_t tile = Colour(27, 63, 95), rim = Colour(250, 210, 60), ink = Colour(255, 255, 255);
  for (int k = 0; k < 6; ++k) {
    p.Fill(15 * k + 1, 2, 13, 20, tile);
    p.Frame(15 * k + 1, 2, 13, 20, rim);
    const Mask glyph = font.Render(letters[k], 11, 6, 96);
    for (int y = 0; y < glyph.height; ++y)
      for (int x = 0; x < glyph.width; ++x)
        if (glyph.At(x, y)) p.Set(15 * k + 2 + x, 6 + y, ink);
  }
  return p;
}

}  // namespace

void WritePanels(Output& out, const GlyphSheet& glyphs, const FontRaster& font) {
  out.Write("Graphics/system.bmp", SystemSheet().EncodeBmp());
  out.Write("Graphics/damagepoint.bmp", DamageDigits().EncodeBmp());
  out.Write("Graphics/specialspecial.bmp", LogoStrip(font).EncodeBmp());
}

}  // namespace datagen
