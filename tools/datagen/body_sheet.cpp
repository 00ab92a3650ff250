// The character-action sheet "Graphics/charaaction.bmp" (256×1280): body cells facing left with their
// feet on the bottom row, the effect sprites, the shadow and the ripples, each at the place the game
// reads it from. Clothes, skin, outline and the belt use the reserved entries 252, 251, 250 and 248;
// the background is the transparent colour. Cells that only later moves use are left empty here.
#include <algorithm>

#include "art.h"
#include "generators.h"
#include "output.h"

namespace datagen {

namespace {

struct BodyCell {
  int x, y, w, h, pose;
  bool withHead;
};

// Bodies without heads (the head comes from the face sheets) unless the cell is a whole figure.
constexpr BodyCell kBodies[] = {
    {0, 0, 17, 24, 0, false},    {17, 0, 17, 24, 1, false},  {34, 0, 17, 24, 2, false},  {51, 0, 22, 24, 3, false},
    {111, 0, 17, 24, 1, false},  {0, 24, 24, 24, 4, false},  {43, 48, 24, 30, 5, true},  {0, 78, 17, 21, 6, false},
    {79, 544, 22, 24, 4, false}, {17, 568, 25, 24, 3, false}, {0, 576, 16, 21, 0, false}, {22, 935, 22, 21, 4, false},
    {0, 948, 16, 21, 1, false},  {0, 969, 16, 21, 2, false},  {104, 1230, 22, 22, 0, false},
    {116, 520, 11, 24, 0, false}, {97, 875, 11, 24, 0, false},
};

void Burst(Picture& p, int x, int y, int w, int h, uint8_t a, uint8_t b) {
  const int cx = x + w / 2, cy = y + h / 2;
  for (int k = 0; k < 8; ++k) {
    static const int dx[8] = {1, 1, 0, -1, -1, -1, 0, 1}, dy[8] = {0, 1, 1, 1, 0, -1, -1, -1};
    p.Line(cx, cy, cx + dx[k] * (w / 2 - 1), cy + dy[k] * (h / 2 - 1), a);
  }
  p.Ellipse(cx, cy, std::max(1, w / 6), std::max(1, h / 6), b);
}

void Sparkle(Picture& p, int x, int y, int w, int h) {
  const uint8_t c = Colour(255, 255, 170), core = Colour(255, 255, 255);
  p.Line(x + w / 2, y, x + w / 2, y + h - 1, c);
  p.Line(x, y + h / 2, x + w - 1, y + h / 2, c);
  p.Set(x + w / 2, y + h / 2, core);
}

}  // namespace

void WriteBodySheet(Output& out) {
  Picture sheet(256, 1280);
  for (const BodyCell& c : kBodies) DrawBody(sheet, c.x, c.y, c.w, c.h, c.pose, c.withHead);
  // Lying figures: head at the left end, and the other way round.
  DrawBody(sheet, 0, 208, 32, 16, 7, false);
  DrawBody(sheet, 54, 208, 32, 16, 7, false);
  sheet.MirrorRect(54, 208, 32, 16);
  // Coins, narrow and wide.
  const uint8_t gold = Colour(250, 210, 60), goldDark = Colour(198, 134, 66);
  sheet.Ellipse(121, 27, 1, 3, gold), sheet.EllipseOutline(121, 27, 1, 3, goldDark);
  sheet.Ellipse(123, 35, 3, 3, gold), sheet.EllipseOutline(123, 35, 3, 3, goldDark);
  // Shadow, spray, drop and ripples.
  const uint8_t shade = Colour(34, 34, 34), water = Colour(171, 231, 255), foam = Colour(238, 238, 238);
  sheet.Ellipse(96, 193, 7, 1, shade);
  sheet.Fill(106, 177, 8, 2, water), sheet.Set(107, 176, foam), sheet.Set(111, 176, foam);
  sheet.Ellipse(107, 181, 1, 1, water);
  sheet.EllipseOutline(109, 185, 3, 2, foam), sheet.EllipseOutline(117, 185, 3, 2, water);
  sheet.EllipseOutline(107, 191, 1, 2, foam);
  // Arm and weapon pieces used beside some bodies.
  sheet.Fill(89, 182, 9, 3, ink::kSkin), sheet.Frame(89, 182, 9, 3, ink::kLine);
  sheet.Fill(101, 176, 2, 16, Colour(153, 102, 51)), sheet.Frame(100, 176, 4, 3, ink::kLine);
  // Effect sprites: hit bursts, spins and trails.
  const uint8_t flash = Colour(255, 255, 102), flare = Colour(255, 153, 0), cold = Colour(153, 204, 255);
  Burst(sheet, 82, 155, 20, 20, flash, flare);
  Burst(sheet, 110, 422, 15, 15, flash, flare);
  Burst(sheet, 30, 761, 8, 8, cold, foam);
  Burst(sheet, 29, 1016, 8, 8, flash, flare);
  Burst(sheet, 82, 1026, 44, 28, flare, flash);
  Burst(sheet, 0, 1045, 32, 22, flare, flash);
  sheet.Fill(96, 454, 30, 2, cold), sheet.Fill(96, 458, 30, 2, flash);
  sheet.Fill(38, 435, 40, 4, cold), sheet.Fill(38, 436, 40, 2, foam);
  for (int k = 0; k < 3; ++k) sheet.Fill(96 + 8 * k, 315 + k, 30 - 8 * k, 8 - 2 * k, cold);
  const int spins[][4] = {{64, 535, 16, 9}, {117, 573, 10, 16}, {114, 649, 10, 16}, {0, 686, 16, 8},
                          {0, 694, 16, 9},  {60, 774, 8, 16},   {24, 797, 16, 8},   {51, 828, 8, 16}};
  for (const auto& s : spins) sheet.EllipseOutline(s[0] + s[2] / 2, s[1] + s[3] / 2, s[2] / 2 - 1, s[3] / 2 - 1, cold);
  sheet.Fill(16, 972, 8, 16, flash);
  sheet.Fill(117, 569, 9, 4, ink::kSkin);
  // Sparkles and stars.
  Sparkle(sheet, 116, 325, 7, 7), Sparkle(sheet, 123, 325, 5, 5), Sparkle(sheet, 116, 332, 4, 5);
  Sparkle(sheet, 120, 332, 8, 8), Sparkle(sheet, 116, 337, 3, 3), Sparkle(sheet, 116, 340, 8, 8);
  // Travel-map figure pieces.
  DrawBody(sheet, 39, 317, 16, 8, 0, false);
  DrawBody(sheet, 54, 317, 14, 8, 1, false), DrawBody(sheet, 68, 317, 15, 8, 2, false);
  DrawBody(sheet, 83, 317, 13, 8, 1, false);
  out.Write("Graphics/charaaction.bmp", sheet.EncodeBmp());
}

}  // namespace datagen
