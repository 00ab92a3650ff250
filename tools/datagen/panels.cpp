// Small sheets: the system picture (gauge blocks and menu panels), the damage digits, the weapon
// sheet and the logo strip of the opening.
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

// Weapons and objects in their cells (file pixels, the object lying horizontally where the game turns
// it itself).
Picture WeaponSheet() {
  Picture p(160, 160);
  const uint8_t wood = Colour(153, 102, 51), woodDark = Colour(102, 51, 0), metal = Colour(187, 187, 187),
                metalDark = Colour(102, 102, 102), stone = Colour(136, 136, 136), black = Colour(17, 17, 17),
                red = Colour(204, 51, 51), fire = Colour(255, 153, 0), glass = Colour(102, 204, 153);
  // 2: a pole.
  p.Fill(0, 2, 24, 4, wood), p.Frame(0, 2, 24, 4, woodDark);
  // 3: a crate.
  p.Fill(24, 0, 16, 16, wood), p.Frame(24, 0, 16, 16, woodDark), p.Line(24, 0, 39, 15, woodDark), p.Line(39, 0, 24, 15, woodDark);
  // 4: a barrel upright and lying.
  p.Fill(42, 0, 12, 16, wood), p.Frame(42, 0, 12, 16, woodDark), p.Fill(42, 4, 12, 1, metalDark), p.Fill(42, 11, 12, 1, metalDark);
  p.Fill(0, 10, 16, 6, wood), p.Frame(0, 10, 16, 6, woodDark), p.Fill(4, 10, 1, 6, metalDark), p.Fill(11, 10, 1, 6, metalDark);
  // 5: a rock.
  p.Ellipse(64, 9, 7, 6, stone), p.EllipseOutline(64, 9, 7, 6, metalDark);
  // 6: a hand cart in two frames.
  for (int f = 0; f < 2; ++f) {
    const int x = 72 + 24 * f;
    p.Fill(x + 1, 2, 22, 7, wood), p.Frame(x + 1, 2, 22, 7, woodDark);
    p.EllipseOutline(x + 6, 10, 3, 3, black), p.EllipseOutline(x + 17, 10, 3, 3, black);
    p.Set(x + 6 + (f ? 2 : 0), 10 - (f ? 0 : 2), black), p.Set(x + 17 + (f ? 2 : 0), 10 - (f ? 0 : 2), black);
  }
  // 11: a bottle; 12: a bomb; 13: a sword; 14, 16: a ball and a can; 15: a shield; 17: a coin bag.
  p.Fill(18, 10, 4, 6, glass), p.Fill(19, 8, 2, 2, glass), p.Frame(18, 10, 4, 6, black);
  p.Ellipse(4, 26, 4, 4, black), p.Set(5, 19, fire), p.Line(4, 21, 5, 20, woodDark);
  p.Fill(30, 16, 2, 16, metal), p.Frame(29, 16, 4, 16, metalDark), p.Fill(27, 31, 8, 2, woodDark), p.Fill(30, 33, 2, 5, wood);
  p.Ellipse(3, 58, 3, 3, red), p.EllipseOutline(3, 58, 3, 3, black);
  p.Fill(9, 56, 6, 7, metal), p.Frame(9, 56, 6, 7, metalDark);
  p.Ellipse(7, 46, 6, 7, metal), p.EllipseOutline(7, 46, 6, 7, metalDark), p.Ellipse(7, 46, 2, 2, red);
  p.Ellipse(78, 35, 3, 3, Colour(250, 210, 60)), p.EllipseOutline(78, 35, 3, 3, woodDark);
  // Shadow, spark and explosion.
  p.Ellipse(62, 17, 3, 1, black);
  p.Fill(72, 14, 5, 2, Colour(255, 255, 102));
  p.Ellipse(14, 97, 13, 12, fire), p.Ellipse(14, 97, 8, 7, Colour(255, 255, 102));
  p.Ellipse(48, 98, 19, 18, fire), p.Ellipse(48, 98, 11, 10, Colour(255, 255, 102));
  p.Ellipse(88, 98, 19, 19, red), p.Ellipse(88, 98, 12, 12, fire);
  return p;
}

// The logo of the opening: six letter cells of 15×24 side by side.
Picture LogoStrip(const GlyphSheet& glyphs) {
  Picture p(90, 24);
  const char* letters[6] = {"Ｍ", "Ｏ", "Ｒ", "Ｖ", "Ａ", "Ｎ"};
  for (int k = 0; k < 6; ++k) {
    p.Fill(15 * k + 1, 2, 13, 20, Colour(27, 63, 95));
    p.Frame(15 * k + 1, 2, 13, 20, Colour(250, 210, 60));
    glyphs.Draw(p, letters[k], 15 * k + 4, 8, Colour(255, 255, 255));
  }
  return p;
}

}  // namespace

void WritePanels(Output& out, const GlyphSheet& glyphs) {
  out.Write("Graphics/system.bmp", SystemSheet().EncodeBmp());
  out.Write("Graphics/damagepoint.bmp", DamageDigits().EncodeBmp());
  out.Write("Graphics/weapon.bmp", WeaponSheet().EncodeBmp());
  out.Write("Graphics/specialspecial.bmp", LogoStrip(glyphs).EncodeBmp());
}

}  // namespace datagen
