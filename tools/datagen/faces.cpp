// The face sheets: one 8-pixel row per picture row, heads facing left. Columns of a row: x 0 the
// normal head (16×8), x 16 the attack face, x 32 a third head, x 48 a small face (8×8), x 56 the lying
// head (8×8), x 64 the travel-map cursor head (10×8). Skin, outline and eyes use the reserved entries
// 251, 250 and 249 so that each character is recoloured; entry 248 is never used on faces.
#include "art.h"
#include "generators.h"
#include "output.h"

namespace datagen {

namespace {

constexpr int kFaceWidth = 80;

HeadLook LookOfRow(int row) {
  static const int hair[][3] = {{40, 30, 20},  {150, 30, 30}, {60, 40, 30},   {30, 30, 30},   {200, 200, 210},
                                {230, 180, 60}, {20, 20, 60},  {170, 170, 190}, {120, 120, 120}, {90, 60, 30},
                                {200, 90, 40},  {60, 90, 60}};
  const auto& h = hair[row % 12];
  return {Colour(h[0], h[1], h[2]), (row * 7 + row / 12) % 6, true};
}

void DrawFaceRow(Picture& sheet, int row, const HeadLook& look) {
  const int y = row * 8;
  DrawHead(sheet, 0, y, 16, 8, look, Expression::Normal);
  DrawHead(sheet, 16, y, 16, 8, look, Expression::Shout);
  DrawHead(sheet, 32, y, 16, 8, look, Expression::Hurt);
  DrawHead(sheet, 48, y, 8, 8, look, Expression::Normal);
  DrawHead(sheet, 56, y, 8, 8, look, Expression::Closed);
  DrawHead(sheet, 64, y, 10, 8, look, Expression::Normal);
}

Picture FaceSheet(int rows, int firstLook) {
  Picture sheet(kFaceWidth, rows * 8);
  for (int r = 0; r < rows; ++r) DrawFaceRow(sheet, r, LookOfRow(firstLook + r));
  return sheet;
}

// Townspeople drawn from their own sheet keep fixed colours: a 12-pixel band a person, cells 16×12 at
// x 0 (standing, walking), 16, 32 and 48 (gestures).
Picture TownspeopleFaces(int people) {
  Picture sheet(64, 12 * people);
  for (int k = 0; k < people; ++k) {
    HeadLook look = LookOfRow(k + 3);
    look.recoloured = false;
    const int y = 12 * k;
    DrawHead(sheet, 0, y, 16, 12, look, Expression::Normal);
    DrawHead(sheet, 16, y, 16, 12, look, Expression::Closed);
    DrawHead(sheet, 32, y, 16, 12, look, Expression::Shout);
    DrawHead(sheet, 48, y, 16, 12, look, Expression::Hurt);
  }
  return sheet;
}

}  // namespace

void WriteFaces(Output& out) {
  // Story characters and townspeople drawn from face rows (picture rows 0–15).
  out.Write("Graphics/face.bmp", FaceSheet(16, 0).EncodeBmp());
  // Family fighters use their person number 0–19 as picture row; same width as the face sheet.
  out.Write("Graphics/followerface.bmp", FaceSheet(20, 16).EncodeBmp());
  out.Write("Graphics/girlface.bmp", FaceSheet(8, 4).EncodeBmp());
  out.Write("Graphics/generalgirlface.bmp", TownspeopleFaces(4).EncodeBmp());
}

}  // namespace datagen
