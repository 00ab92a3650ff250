// The face sheets: one 8-pixel row per picture row, heads facing left, drawn from small pixel templates.
// Columns of a row: x 0 the normal head (16×8), x 16 the attack face, x 32 the hurt face, x 48 the small
// face of a bent-over fighter (8×8), x 56 the head of a fighter lying on its back (8×8, face up), x 64
// the travel-map cursor head (10×8). Skin, outline and eyes use the reserved entries 251, 250 and 249 so
// that each character's colour rows recolour them; the hair keeps a colour of its own per row, which
// tells the cast apart. Entry 248 is never used on faces.
//
// The townspeople's own sheet (generalgirlface.bmp) is not recoloured: 16×12 heads in fixed colours, a
// 12-pixel band a person, at x 0 (standing, walking), 16 (talking), 32 (blinking) and 48 (gestures).
#include <array>
#include <string>
#include <vector>

#include "art.h"
#include "generators.h"
#include "output.h"

namespace datagen {

namespace {

constexpr int kFaceWidth = 80;

using Template = std::vector<std::string>;

// Pixel templates: '.' transparent, 'O' outline, 'H' hair, 'h' hair in shadow, 'S' skin, 'I' iris, 'W' the
// white of the eye, 'M' mouth, 'B' a headband, 'C' a cap, 'R' a ribbon.
const std::array<Template, 7> kHeads = {{
    {"....OOOOOOO.....", "...OHHHHHHHOO...", "..OHHHHHHHHHhO..", "..OHHSSHHHHHhhO.", ".OSSIWSSHHHHhhO.",
     "OSSSSSSSSHhhhO..", ".OSMSSSSSSSOO...", "..OOOOSSSSO....."},  // short
    {"...O.O.O.O.O....", "..OHOHOHOHOHO...", ".OHHHHHHHHHHhO..", "..OHHSHHHHHHhhO.", ".OSSIWSSHHHHhhO.",
     "OSSSSSSSSHhhhO..", ".OSMSSSSSSSOO...", "..OOOOSSSSO....."},  // spiky
    {"....OOOOOOOO....", "...OHHHHHHHHHO..", "..OHHHHHHHHHhhO.", "..OHHSSHHHHHhhO.", ".OSSIWSSHHHHhhO.",
     "OSSSSSSSSHhhhhO.", ".OSMSSSSSSHhhhO.", "..OOOOSSSSOhhO.."},  // long
    {"......OOO.OO....", "....OOHHHOHHO...", "..OHHHHHHHHHhO..", "..OHHSSHHHHHhhO.", ".OSSIWSSHHHHhhO.",
     "OSSSSSSSSHhhhO..", ".OSMSSSSSSSOO...", "..OOOOSSSSO....."},  // topknot
    {"....OOOOOOO.....", "...OHHHHHHHOO...", "..OBBBBBBBBBBBO.", "..OHSSHHHHHHhBBO", ".OSSIWSSHHHHhhO.",
     "OSSSSSSSSHhhhO..", ".OSMSSSSSSSOO...", "..OOOOSSSSO....."},  // headband
    {"....OOOOOOO.....", "...OCCCCCCCOO...", "OOOCCCCCCCCCCO..", "..OHHSSHHHHHhhO.", ".OSSIWSSHHHHhhO.",
     "OSSSSSSSSHhhhO..", ".OSMSSSSSSSOO...", "..OOOOSSSSO....."},  // cap
    {"....OOOOOOO.....", "...OSSSSSSSOO...", "..OSSSSSSSSShO..", "..OSSSSSSSShhhO.", ".OSSIWSSSSShhhO.",
     "OSSSSSSSSShhhO..", ".OSMSSSSSSSOO...", "..OOOOSSSSO....."},  // shaven
}};
const Template kSmall = {"..OOOO..", ".OHHHHO.", "OHHHHHhO", "OSSHHhhO",
                         "OIWSHhhO", "OSSSSHO.", ".OMSSO..", "..OOO..."};
const Template kCursor = {"..OOOOO...", ".OHHHHHOO.", "OHHHHHHHhO", "OHSSHHHhhO",
                          "OIWSSHHhhO", "OSSSSSHhO.", ".OMSSSSO..", "..OOSSO..."};
const Template kTownHead = {
    ".....OOOOOO.....", "...OOHHHHHHOO...", "..OHHHHHHHHHHO..", ".OHHHHHHHHHHHhO.",
    ".OHHSSSHHHHHhhO.", "OHSSSSSSHHHHhhO.", "OSIWSSSSSHHHhhO.", "OSSSSSSSSHHHhhO.",
    ".OSSSSSSSSHHhhO.", ".OMSSSSSSOHhhO..", "..OOOSSSSOHhO...", "......OSSSOO....",
};

enum class Face { Normal, Attack, Hurt, Talk, Blink, Smile };

// A head template with an expression worked into its eye, brow and mouth.
Template WithFace(Template t, Face face, int eyeRow, int mouthRow) {
  auto at = [&](int x, int y) -> char& { return t[size_t(y)][size_t(x)]; };
  int eye = -1;
  for (size_t x = 0; x < t[size_t(eyeRow)].size(); ++x)
    if (t[size_t(eyeRow)][x] == 'I') eye = int(x);
  int mouth = -1;
  for (size_t x = 0; x < t[size_t(mouthRow)].size(); ++x)
    if (t[size_t(mouthRow)][x] == 'M') mouth = int(x);
  if (eye < 0 || mouth < 0) return t;
  switch (face) {
    case Face::Normal:
      break;
    case Face::Attack:  // a frown over the eye and an open, shouting mouth
      if (at(eye, eyeRow - 1) != '.') at(eye, eyeRow - 1) = 'O';
      if (at(eye + 1, eyeRow - 1) != '.') at(eye + 1, eyeRow - 1) = 'O';
      at(mouth + 1, mouthRow) = 'M';
      break;
    case Face::Hurt:  // eyes squeezed shut, a grimace
      at(eye, eyeRow) = 'O', at(eye + 1, eyeRow) = 'O';
      if (at(eye + 1, eyeRow - 1) != '.') at(eye + 1, eyeRow - 1) = 'O';
      at(mouth, mouthRow) = 'S', at(mouth + 1, mouthRow) = 'M';
      break;
    case Face::Talk:
      at(mouth + 1, mouthRow) = 'M';
      break;
    case Face::Blink:
      at(eye, eyeRow) = 'O', at(eye + 1, eyeRow) = 'S';
      break;
    case Face::Smile:  // happy closed eyes, a wide smile
      at(eye, eyeRow) = 'S', at(eye + 1, eyeRow) = 'S';
      at(eye, eyeRow - 1) = 'O', at(eye + 1, eyeRow - 1) = 'O';
      at(mouth + 1, mouthRow) = 'M', at(mouth + 2, mouthRow) = 'M';
      break;
  }
  return t;
}

// The template turned a quarter clockwise: the face looks up, the chin points back to the body.
Template TurnedClockwise(const Template& t) {
  const size_t h = t.size(), w = t[0].size();
  Template out(w, std::string(h, '.'));
  for (size_t y = 0; y < h; ++y)
    for (size_t x = 0; x < w; ++x) out[x][h - 1 - y] = t[y][x];
  return out;
}

struct Look {
  uint8_t hair, hairShade;  // hair colours (fixed)
  size_t style;             // index of kHeads
  uint8_t band;             // headband, cap or ribbon colour
};

// Colours of a head: skin, outline and eyes recoloured (fighters) or fixed (the townspeople's sheet).
struct Inks {
  uint8_t skin, line, iris, white;
};
Inks Recoloured() { return {ink::kSkin, ink::kLine, ink::kEye, Colour(255, 255, 255)}; }
Inks Fixed() { return {Colour(255, 224, 189), Colour(34, 34, 34), Colour(60, 36, 20), Colour(255, 255, 255)}; }

void Paint(Picture& p, int x, int y, const Template& t, const Look& look, const Inks& inks) {
  for (size_t j = 0; j < t.size(); ++j)
    for (size_t i = 0; i < t[j].size(); ++i) {
      uint8_t c = ink::kKey;
      switch (t[j][i]) {
        case 'O':
        case 'M':
          c = inks.line;
          break;
        case 'H':
          c = look.hair;
          break;
        case 'h':
          c = look.hairShade;
          break;
        case 'S':
          c = inks.skin;
          break;
        case 'I':
          c = inks.iris;
          break;
        case 'W':
          c = inks.white;
          break;
        case 'B':
        case 'C':
        case 'R':
          c = look.band;
          break;
        default:
          continue;
      }
      p.Set(x + int(i), y + int(j), c);
    }
}

// Hair colours in pairs (lit, shadow), and accessory colours.
Look LookOf(int n) {
  static const int hair[][6] = {
      {34, 34, 34, 17, 17, 17},       {92, 58, 30, 60, 36, 20},     {141, 85, 36, 92, 58, 30},
      {198, 134, 66, 141, 85, 36},    {250, 210, 60, 198, 134, 66}, {180, 40, 40, 102, 0, 0},
      {187, 187, 187, 136, 136, 136}, {27, 63, 95, 17, 17, 17},     {120, 80, 160, 51, 0, 102},
      {234, 192, 134, 198, 134, 66},  {0, 102, 51, 0, 51, 0},       {68, 68, 68, 34, 34, 34},
  };
  static const int band[][3] = {{180, 40, 40}, {0, 115, 239}, {255, 255, 255}, {0, 151, 0}, {250, 210, 60}};
  const auto& h = hair[size_t(n) % std::size(hair)];
  const auto& b = band[size_t(n / 3) % std::size(band)];
  return {Colour(h[0], h[1], h[2]), Colour(h[3], h[4], h[5]), size_t(n * 5 + n / 7) % kHeads.size(),
          Colour(b[0], b[1], b[2])};
}

// One row of a fighters' face sheet.
void DrawFaceRow(Picture& sheet, int row, const Look& look) {
  const int y = row * 8;
  const Inks inks = Recoloured();
  const Template& head = kHeads[look.style];
  Paint(sheet, 0, y, WithFace(head, Face::Normal, 4, 6), look, inks);
  Paint(sheet, 16, y, WithFace(head, Face::Attack, 4, 6), look, inks);
  Paint(sheet, 32, y, WithFace(head, Face::Hurt, 4, 6), look, inks);
  Paint(sheet, 48, y, kSmall, look, inks);
  Paint(sheet, 56, y, TurnedClockwise(WithFace(kSmall, Face::Hurt, 4, 6)), look, inks);
  Paint(sheet, 64, y, kCursor, look, inks);
}

Picture FaceSheet(int rows, int firstLook, bool longHair) {
  Picture sheet(kFaceWidth, rows * 8);
  for (int r = 0; r < rows; ++r) {
    Look look = LookOf(firstLook + r);
    if (longHair) look.style = 2;
    DrawFaceRow(sheet, r, look);
  }
  return sheet;
}

Picture TownspeopleFaces(int people) {
  Picture sheet(64, 12 * people);
  for (int k = 0; k < people; ++k) {
    const Look look = LookOf(k * 3 + 1);
    const int y = 12 * k;
    Paint(sheet, 0, y, WithFace(kTownHead, Face::Normal, 6, 9), look, Fixed());
    Paint(sheet, 16, y, WithFace(kTownHead, Face::Talk, 6, 9), look, Fixed());
    Paint(sheet, 32, y, WithFace(kTownHead, Face::Blink, 6, 9), look, Fixed());
    Paint(sheet, 48, y, WithFace(kTownHead, Face::Smile, 6, 9), look, Fixed());
  }
  return sheet;
}

}  // namespace

void WriteFaces(Output& out) {
  // Story characters and townspeople drawn from face rows (picture rows 0-15).
  out.Write("Graphics/face.bmp", FaceSheet(16, 0, false).EncodeBmp());
  // Family fighters use their person number 0-19 as picture row; same width as the face sheet.
  out.Write("Graphics/followerface.bmp", FaceSheet(20, 16, false).EncodeBmp());
  out.Write("Graphics/girlface.bmp", FaceSheet(8, 4, true).EncodeBmp());
  out.Write("Graphics/generalgirlface.bmp", TownspeopleFaces(4).EncodeBmp());
}

}  // namespace datagen
