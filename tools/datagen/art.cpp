/*
 * Draws the generator's sprite art into paletted pictures: palette matching with optional ordered
 * dither, hand-drawn or computed heads in several expressions and hair styles, and posed bodies.
 * DrawBody draws clothes, limbs and belt, outlines its own box and then calls DrawHead for the
 * head. DrawHead uses a fixed template when the size fits one and otherwise builds the head from
 * an ellipse. Both rely on OutlineBox, which grows a one-pixel line colour border around the
 * non-key pixels of a box.
 */
#include "art.h"

#include <algorithm>
#include <vector>

namespace datagen {

uint8_t Colour(int r, int g, int b) { return Palette::Game().Nearest(r, g, b); }

uint8_t DitheredColour(int r, int g, int b, int x, int y) {
  // A 4x4 Bayer matrix: the offset (k - 8) * 3 runs from -24 to +21 and repeats every four pixels
  // in x and y, e.g. (0,0) gives -24 and (1,0) gives 0, so neighbouring pixels of one flat colour
  // round to different palette entries.
  static constexpr int kBayer[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
  const int offset = (kBayer[y & 3][x & 3] - 8) * 3;
  return Colour(std::clamp(r + offset, 0, 255), std::clamp(g + offset, 0, 255), std::clamp(b + offset, 0, 255));
}

namespace {

// Draws an outline of colour `line` around everything that is not the key colour inside the box:
// every key pixel of the box with a drawn 4-neighbour (inside the box) becomes outline.
void OutlineBox(Picture& p, int x, int y, int w, int h, uint8_t line) {
  // Marks are collected first and painted afterwards, so every neighbour test sees the box as it
  // was before this call.
  std::vector<uint8_t> edge(size_t(w) * size_t(h), 0);
  auto drawn = [&](int i, int j) {
    // Pixels already in the line colour do not count as drawn, so calling this again does not
    // thicken an existing outline.
    return i >= x && j >= y && i < x + w && j < y + h && p.At(i, j) != ink::kKey && p.At(i, j) != line;
  };
  for (int j = y; j < y + h; ++j)
    for (int i = x; i < x + w; ++i) {
      // The box may overhang the picture; those pixels are skipped.
      if (i < 0 || j < 0 || i >= p.width() || j >= p.height() || p.At(i, j) != ink::kKey) continue;
      if (drawn(i - 1, j) || drawn(i + 1, j) || drawn(i, j - 1) || drawn(i, j + 1)) edge[size_t((j - y) * w + (i - x))] = 1;
    }
  for (int j = 0; j < h; ++j)
    for (int i = 0; i < w; ++i)
      if (edge[size_t(j * w + i)]) p.Set(x + i, y + j, line);
}


// Heads of the face sheets, drawn by hand: H hair, S skin, O outline, E eye, P pupil, M mouth.
constexpr const char* kHead16[8] = {
    ".....OOOOOO.....", "...OOHHHHHHOO...", "..OHHHHHHHHHHO..", ".OHSSSHHHHHHHHO.",
    ".OSPESSSSHHHHHO.", ".OSSSSSSSSHHHO..", "..OMSSSSSSSHO...", "...OOOOOOOOO....",
};
constexpr const char* kHead10[8] = {
    "..OOOOOO..", ".OHHHHHHO.", "OHHHHHHHHO", "OSSSHHHHHO", "OPESSSHHHO", "OSSSSSSHO.", ".OMSSSSO..", "..OOOOO...",
};
constexpr const char* kHead8[8] = {
    "..OOOO..", ".OHHHHO.", "OHHHHHHO", "OSSHHHHO", "OPESSHHO", "OSSSSSO.", ".OMSSO..", "..OOO...",
};

// Returns false for any size without a template (height other than 8, or width other than 16, 10
// or 8) so DrawHead can fall back to the computed head.
bool DrawHeadTemplate(Picture& p, int x, int y, int w, int h, const HeadLook& look, Expression e) {
  if (h != 8 || (w != 16 && w != 10 && w != 8)) return false;
  const char* const* rows = w == 16 ? kHead16 : w == 10 ? kHead10 : kHead8;
  // Recoloured heads use the ink constants instead of fixed palette colours.
  const uint8_t skin = look.recoloured ? ink::kSkin : Colour(250, 210, 180);
  const uint8_t line = look.recoloured ? ink::kLine : Colour(34, 34, 34);
  const uint8_t eye = look.recoloured ? ink::kEye : Colour(255, 255, 255);
  for (int j = 0; j < 8; ++j)
    for (int i = 0; i < w; ++i) {
      char c = rows[j][i];
      // Hair style 4 turns the template's hair from row 3 down into skin.
      if (look.hairStyle == 4 && c == 'H' && j >= 3) c = 'S';
      if (e == Expression::Closed && c == 'E') c = 'P';
      // Hurt swaps pupil and eye white: an original P becomes E here and keeps it, and an original
      // E becomes P on the next line.
      if (e == Expression::Hurt && c == 'P') c = 'E';
      if (e == Expression::Hurt && c == 'E' && rows[j][i] == 'E') c = 'P';
      switch (c) {
        case 'H': p.Set(x + i, y + j, look.hair); break;
        case 'S': p.Set(x + i, y + j, skin); break;
        case 'O': case 'P': case 'M': p.Set(x + i, y + j, line); break;
        case 'E': p.Set(x + i, y + j, eye); break;
        default: break;
      }
    }
  if (e == Expression::Shout) {  // an open mouth and a frown
    p.Set(x + 2, y + 5, line), p.Set(x + 3, y + 5, line);
    p.Set(x + 3, y + 3, line);
  }
  switch (look.hairStyle) {
    case 1:  // long hair down the back
      for (int j = 4; j < 8; ++j) p.Fill(x + w - 5, y + j, 3, 1, look.hair);
      p.Fill(x + w - 2, y + 4, 1, 4, line);
      break;
    case 2:  // spiky
      // For w = 16 this raises single hair pixels on row 0 at columns 5, 7, 9 and 11.
      for (int i = w / 3; i < w - 3; i += 2) p.Set(x + i, y, look.hair);
      break;
    case 3:  // a bun behind
      if (w >= 10) p.Fill(x + w - 2, y + 1, 2, 2, look.hair);
      break;
    case 5:  // a band across the forehead
      for (int i = 0; i < w; ++i)
        if (rows[2][i] == 'H') p.Set(x + i, y + 2, Colour(180, 40, 40));
      break;
    default:
      break;
  }
  return true;
}

}  // namespace

void DrawHead(Picture& p, int x, int y, int w, int h, const HeadLook& look, Expression e) {
  if (DrawHeadTemplate(p, x, y, w, h, look, e)) return;
  const uint8_t skin = look.recoloured ? ink::kSkin : Colour(250, 210, 180);
  const uint8_t line = look.recoloured ? ink::kLine : Colour(34, 34, 34);
  const uint8_t eye = look.recoloured ? ink::kEye : Colour(255, 255, 255);
  // The skull: an oval that leaves one pixel for the outline; the face is its front (left) lower part,
  // the hair covers the top and the back.
  const int rx = std::max(2, (w - 2) / 2 - (w > 12 ? 1 : 0)), ry = std::max(2, (h - 2) / 2);
  const int cx = x + w / 2 - (w > 12 ? 1 : 0), cy = y + h / 2;
  p.Ellipse(cx, cy, rx, ry, skin);
  // With h = 16 the hairline is y + 6 and hairBack is cx + 2; skin above the hairline, or behind
  // hairBack above the bottom two rows, becomes hair.
  const int hairLine = y + std::max(1, h * 2 / 5);
  const int hairBack = cx + std::max(1, rx / 3);
  for (int j = y; j < y + h; ++j)
    for (int i = x; i < x + w; ++i)
      if (p.At(i, j) == skin && (j <= hairLine || (i >= hairBack && j < y + h - 2))) p.Set(i, j, look.hair);
  switch (look.hairStyle) {
    case 1:  // long hair down the back
      p.Fill(cx + rx / 2, cy, std::max(1, x + w - 2 - (cx + rx / 2)), h / 2, look.hair);
      break;
    case 2:  // spiky
      for (int i = cx - rx + 1; i <= cx + rx; i += 2) p.Set(i, y, look.hair);
      break;
    case 3:  // a bun behind
      p.Ellipse(x + w - 2, y + 2, 1, 1, look.hair);
      break;
    // Runs after the hair pass, turning hair below the hairline back into skin.
    case 4:  // shaven: the back is skin too
      for (int j = hairLine + 1; j < y + h; ++j)
        for (int i = x; i < x + w; ++i)
          if (p.At(i, j) == look.hair) p.Set(i, j, skin);
      break;
    case 5:  // a band across the forehead
      for (int i = x; i < x + w; ++i)
        if (p.At(i, hairLine) == look.hair || p.At(i, hairLine) == skin) p.Set(i, hairLine, Colour(180, 40, 40));
      break;
    default:
      break;
  }
  // Ear on the side of the head.
  if (w >= 10) p.Set(cx + 1, cy + 1, skin);
  // Outlines after the ear and hair styles so their pixels get an edge too.
  OutlineBox(p, x, y, w, h, line);
  // Eye and mouth near the front (the left).
  const int front = cx - rx;
  // For the 16 by 16 head: front = x + 1, eye at (x + 4, y + 8), mouth row y + 12.
  const int ex = front + std::max(1, rx / 2), ey = std::min(y + h - 3, hairLine + 1 + (h > 10 ? 1 : 0));
  const int my = std::min(y + h - 2, ey + std::max(1, h / 4));
  switch (e) {
    case Expression::Normal:
      p.Set(ex, ey, line);
      p.Set(ex + 1, ey, eye);
      p.Set(front + 1, my, line);
      break;
    case Expression::Shout:
      p.Set(ex, ey, line), p.Set(ex + 1, ey - 1, line);
      p.Set(front, my, line), p.Set(front + 1, my, line);
      break;
    case Expression::Hurt:
      p.Set(ex, ey - 1, line), p.Set(ex + 1, ey, line);
      p.Set(front + 1, my, line);
      break;
    case Expression::Closed:
      p.Set(ex, ey, line), p.Set(ex + 1, ey, line);
      break;
  }
}

void DrawBody(Picture& p, int x, int y, int w, int h, int pose, bool withHead) {
  const uint8_t cloth = ink::kClothes, skin = ink::kSkin, line = ink::kLine, belt = ink::kMarker;
  // Pose 7 ignores withHead and draws its own round skin head at the left end.
  if (pose == 7) {  // lying on the back, head to the left
    const int by = y + h - 7;
    p.Fill(x + 8, by, w - 14, 5, cloth);
    p.Fill(x + 8 + (w - 14) / 2, by, 1, 5, belt);
    p.Fill(x + w - 6, by + 1, 5, 3, cloth);
    p.Ellipse(x + 4, by + 2, 3, 3, skin);
    OutlineBox(p, x, y, w, h, line);
    return;
  }
  // The head takes up to a third of the height, capped at 8 rows; the body starts one row below
  // it.
  const int headH = withHead ? std::min(8, h / 3) : 0;
  const int top = y + headH + 1;
  const int bodyH = y + h - top;
  const int tw = std::max(7, std::min(9, w / 2));
  const int tx = x + (w - tw) / 2 + (pose == 4 ? 3 : 0);
  // Torso height is 11/23 of the body; for h = 32 with a head, top = y + 9, body 23, torso 11
  // rows, legs from y + 20, feet on y + 31.
  const int th = bodyH * 11 / 23;
  const int legTop = top + th, feet = y + h - 1;
  // Each leg is three parallel cloth lines from legTop to the row above the feet, ending in a
  // 4-pixel foot in the line colour.
  auto leg = [&](int x0, int x1) {
    for (int k = 0; k < 3; ++k) p.Line(x0 + k, legTop, x1 + k, feet - 1, cloth);
    p.Fill(x1 - 1, feet, 4, 1, line);
  };
  const int lx = tx + 1, rx = tx + tw - 4;
  switch (pose) {
    case 1: leg(lx - 1, lx - 3), leg(rx, rx + 2); break;
    case 2: leg(lx, lx + 1), leg(rx, rx - 1); break;
    case 3: leg(lx - 1, x + 1), leg(rx, x + w - 5); break;
    case 5: leg(rx, rx), p.Fill(x + 1, legTop - 1, tx - x, 3, cloth), p.Fill(x, legTop - 1, 2, 3, skin); break;
    case 6: leg(lx, lx - 2), p.Line(rx, legTop, rx + 2, legTop + 3, cloth), p.Line(rx + 1, legTop, rx + 3, legTop + 3, cloth); break;
    default: leg(lx, lx), leg(rx, rx); break;
  }
  // Torso with rounded shoulders and the belt in the marker colour.
  p.Fill(tx, top, tw, th, cloth);
  // Keying the top corners rounds the shoulders.
  p.Set(tx, top, ink::kKey), p.Set(tx + tw - 1, top, ink::kKey);
  p.Fill(tx, top + th - 2, tw, 1, belt);
  // Arms.
  if (pose == 4) {
    p.Fill(x + 1, top + 2, tx - x - 1, 2, cloth);
    p.Fill(x, top + 1, 3, 4, skin);
    p.Fill(tx + tw, top + 1, 2, th - 3, cloth), p.Fill(tx + tw, top + th - 2, 2, 2, skin);
  } else if (pose == 6) {
    p.Line(tx - 1, top + 1, tx - 3, top - 2, skin), p.Line(tx + tw, top + 1, tx + tw + 2, top - 2, skin);
  } else {
    const int armH = th - 1;
    p.Fill(tx - 2, top + 1, 2, armH - 2, cloth), p.Fill(tx - 2, top + armH - 1, 2, 2, skin);
    p.Fill(tx + tw, top + 1, 2, armH - 2, cloth), p.Fill(tx + tw, top + armH - 1, 2, 2, skin);
  }
  // The outline starts at the head's last row, leaving the rows above it to DrawHead's own
  // outline.
  OutlineBox(p, x, top - 1, w, h - headH + 1, line);
  // The head box is headH + 1 rows, so a full 8-row head is 9 high and is computed; only headH = 7
  // (h 21 to 23) gets the 16-wide template.
  if (withHead) DrawHead(p, tx - 4, y, 16, headH + 1, {Colour(60, 36, 20), 0, true}, Expression::Shout);
}

}  // namespace datagen
