/*
 * Paints the effect sprites and the travel map's figure pieces onto the character-action sheet.
 * DrawEffectSprite takes an entry of the pose table's effect list and halves its place and size
 * when the entry is given in doubled pixels. It then hands the box to a painter chosen by the
 * entry's art kind, and most painters shade from a four-step set of fire, ice or gold entries.
 * DrawMapFigurePieces draws at fixed sheet coordinates with the ink:: entries rather than Colour
 * picks.
 */
#include "effect_art.h"

#include <algorithm>
#include <cmath>

#include "art.h"

namespace datagen {

namespace {

using posetable::EffectArt;
using posetable::EffectSprite;

struct Shades {
  // Four steps from brightest to darkest, each the palette entry Colour finds for the given
  // colour.
  uint8_t core, light, mid, dark;
};
Shades Fire() { return {Colour(255, 255, 255), Colour(255, 255, 102), Colour(255, 153, 0), Colour(204, 51, 0)}; }
Shades Ice() { return {Colour(255, 255, 255), Colour(171, 231, 255), Colour(63, 191, 255), Colour(0, 115, 239)}; }
Shades Gold() { return {Colour(255, 255, 204), Colour(250, 210, 60), Colour(198, 134, 66), Colour(141, 85, 36)}; }

// A twinkle: a bright centre with four rays, and short diagonals on the larger ones.
void Twinkle(Picture& p, int x, int y, int w, int h) {
  const Shades s = Gold();
  // For even sizes the centre rounds toward the top-left: a 6-wide box has its cross at column x +
  // 2.
  const int cx = x + (w - 1) / 2, cy = y + (h - 1) / 2;
  p.Line(cx, y, cx, y + h - 1, s.light);
  p.Line(x, cy, x + w - 1, cy, s.light);
  if (w >= 5 && h >= 5) {
    p.Set(cx - 1, cy - 1, s.mid), p.Set(cx + 1, cy - 1, s.mid), p.Set(cx - 1, cy + 1, s.mid),
        p.Set(cx + 1, cy + 1, s.mid);
  }
  // Boxes 7 or wider also get a dot in the top-left and bottom-right corners.
  if (w >= 7) p.Set(x, y, s.mid), p.Set(x + w - 1, y + h - 1, s.mid);
  p.Set(cx, cy, s.core);
}

// A five-pointed star with an outline; `bright` adds a white core and a glow.
void Star(Picture& p, int x, int y, int w, int h, bool bright) {
  const Shades s = Gold();
  // The centre sits 0.3 pixel low, and the inner radius is 0.45 of the outer.
  const double cx = x + (w - 1) / 2.0, cy = y + (h - 1) / 2.0 + 0.3, outer = std::min(w, h) / 2.0, inner = outer * 0.45;
  auto inStar = [&](double px, double py) {
    // Adding π/2 makes angle 0 point straight up, so one point of the star is at the top.
    const double a = std::atan2(py - cy, px - cx) + M_PI / 2;
    const double r = std::hypot(px - cx, py - cy);
    // The position within a 72° slice, as 0 to 1; adding 4π keeps fmod's argument positive. The
    // edge is the outer radius at the slice's ends, where the points lie, and the inner radius at
    // its middle.
    const double sector = std::fmod(a + 4 * M_PI, 2 * M_PI / 5) / (2 * M_PI / 5);
    const double edge = inner + (outer - inner) * std::fabs(1 - 2 * sector);
    return r <= edge;
  };
  for (int j = y; j < y + h; ++j)
    for (int i = x; i < x + w; ++i)
      if (inStar(i, j)) p.Set(i, j, bright && std::hypot(i - cx, j - cy) < 1.6 ? s.core : s.light);
  // The outline goes only on pixels still holding the transparent key next to the star.
  for (int j = y; j < y + h; ++j)
    for (int i = x; i < x + w; ++i)
      if (p.At(i, j) == ink::kKey && (inStar(i - 1, j) || inStar(i + 1, j) || inStar(i, j - 1) || inStar(i, j + 1)))
        p.Set(i, j, bright ? s.mid : s.dark);
}

// A burst: rays from the centre over a hot core, cooling toward the edge.
void Burst(Picture& p, int x, int y, int w, int h, const Shades& s) {
  const double cx = x + (w - 1) / 2.0, cy = y + (h - 1) / 2.0, rx = w / 2.0, ry = h / 2.0;
  for (int j = y; j < y + h; ++j)
    for (int i = x; i < x + w; ++i) {
      const double u = (i - cx) / rx, v = (j - cy) / ry;
      const double r = std::hypot(u, v);
      const double a = std::atan2(v, u);
      // |cos 4a|³ peaks eight times around the circle, so the edge is at radius 1 on the axes and
      // diagonals and at 0.55 halfway between, e.g. at a = π/8.
      const double spike = 0.55 + 0.45 * std::pow(std::fabs(std::cos(a * 4)), 3);
      if (r > spike) continue;
      // Shades by the fraction of the way to the edge: core below 0.3, light below 0.55, mid below
      // 0.8, else dark.
      const double k = r / spike;
      p.Set(i, j, k < 0.3 ? s.core : k < 0.55 ? s.light : k < 0.8 ? s.mid : s.dark);
    }
}

// A swoosh: a crescent along the long side of its box.
void Swoosh(Picture& p, int x, int y, int w, int h) {
  const Shades s = Ice();
  // The crescent runs along the longer side; a square box runs across.
  const bool across = w >= h;
  const int len = across ? w : h, thick = across ? h : w;
  for (int a = 0; a < len; ++a) {
    const double t = (a + 0.5) / len;
    // The middle line bows from 0.75 of the thickness at the ends to 0.25 in the middle, while the
    // half-width grows from 0.4 to 2.0; with a thickness of 9 the centre goes from 6 to 2.
    const double centre = (thick - 1) * (0.75 - 0.5 * std::sin(t * M_PI));
    const double half = 0.4 + 1.6 * std::sin(t * M_PI);
    for (int b = 0; b < thick; ++b) {
      const double d = std::fabs(b - centre);
      if (d > half) continue;
      const uint8_t c = d < half * 0.35 ? s.core : d < half * 0.7 ? s.light : s.mid;
      if (across)
        p.Set(x + a, y + b, c);
      else
        p.Set(x + b, y + a, c);
    }
  }
}

// An energy blade: a tall flame, white in the middle.
void Blade(Picture& p, int x, int y, int w, int h) {
  const Shades s = Fire();
  for (int j = 0; j < h; ++j) {
    const double t = double(j) / (h - 1);
    // Zero at the top row; the sine term reaches full width at t = 1/1.2, and the last factor
    // narrows the flame to three quarters of the half-box at the bottom.
    const double half = (w / 2.0) * std::sin(std::min(1.0, t * 1.2) * M_PI * 0.5) * (1 - 0.25 * t);
    for (int i = 0; i < w; ++i) {
      const double d = std::fabs(i - (w - 1) / 2.0);
      if (d > half) continue;
      p.Set(x + i, y + j, d < half * 0.35 ? s.core : d < half * 0.7 ? s.light : s.mid);
    }
  }
}

// A horizontal beam of light.
void Beam(Picture& p, int x, int y, int w, int h) {
  const Shades s = Ice();
  for (int i = 0; i < w; ++i) {
    // The first two columns of the edge rows stay transparent and column 0 is lighter, which
    // rounds the beam's left end.
    const bool tip = i < 2;
    p.Set(x + i, y, tip ? ink::kKey : s.mid);
    p.Set(x + i, y + h - 1, tip ? ink::kKey : s.mid);
    for (int j = 1; j < h - 1; ++j) p.Set(x + i, y + j, i == 0 ? s.light : s.core);
  }
}

// The travelling box: a whirling column of air, two frames.
void Whirl(Picture& p, int x, int y, int w, int h, int phase) {
  const Shades s = Ice();
  for (int j = 0; j < h; ++j) {
    const double t = double(j) / h;
    // The column widens from a half-width of 1.5 at the top to half the box at the bottom.
    const double half = 1.5 + (w / 2.0 - 1.5) * t;
    const double cx = (w - 1) / 2.0;
    for (int i = 0; i < w; ++i) {
      const double d = i - cx;
      if (std::fabs(d) > half) continue;
      // Bands three rows high, swapped between the left and right halves; phase 1 shifts them by
      // three rows for the second frame.
      const bool band = ((j + phase * 3) / 3 + (d > 0 ? 1 : 0)) % 2 == 0;
      p.Set(x + i, y + j, std::fabs(d) > half - 1 ? s.dark : band ? s.light : s.mid);
    }
  }
}

// Speed lines across a band; any slice of it shows a streak.
void Streaks(Picture& p, int x, int y, int w, int h) {
  const uint8_t light = Colour(238, 238, 238), grey = Colour(170, 170, 170);
  for (int j = 0; j < h; ++j) {
    // Only odd rows are drawn, with every fifth pixel along a diagonal grey.
    if (j % 2 == 0) continue;
    for (int i = 0; i < w; ++i) p.Set(x + i, y + j, (i + j) % 5 == 0 ? grey : light);
  }
}

void Coin(Picture& p, int x, int y, int w, int h) {
  const Shades s = Gold();
  const int cx = x + w / 2, cy = y + h / 2;
  const int rx = std::max(1, w / 2 - 1), ry = h / 2 - 1;
  p.Ellipse(cx, cy, rx, ry, s.light);
  p.EllipseOutline(cx, cy, rx, ry, s.mid);
  if (w >= 6) p.Line(cx, cy - ry + 2, cx, cy + ry - 2, s.mid);
  // A highlight near the top edge, one pixel left of centre on coins 6 or wider.
  p.Set(cx - (w >= 6 ? 1 : 0), cy - ry + 1, s.core);
}

void Splash(Picture& p, const EffectSprite& sp) {
  const Shades s = Ice();
  if (sp.art == EffectArt::Drop) {
    p.Set(sp.sx + 1, sp.sy, s.light);
    p.Fill(sp.sx, sp.sy + 1, 3, 2, s.mid);
    p.Set(sp.sx, sp.sy + 1, s.core);
    return;
  }
  // Spray: a low crown of water.
  for (int i = 0; i < sp.w; ++i) p.Set(sp.sx + i, sp.sy + sp.h - 1, s.mid);
  for (int i = 1; i < sp.w - 1; ++i) p.Set(sp.sx + i, sp.sy + sp.h - 2, s.light);
  // Crests at columns 1 and 5 on the top row and at columns 3 and 7 on the row below.
  for (int i : {1, 3, 5, 7}) p.Set(sp.sx + i, sp.sy + (i % 4 == 1 ? 0 : 1), s.core);
}

// The ripples are placed in pixels of the doubled sheet; the file holds them at half that.
void Ripple(Picture& p, int x, int y, int w, int h, bool inner) {
  const Shades s = Ice();
  const int cx = x + w / 2, cy = y + h / 2;
  p.EllipseOutline(cx, cy, std::max(1, w / 2 - 1), std::max(1, h / 2 - 1), s.light);
  // Only inner ripples 6 or more wide get the second ring, a quarter of the box across.
  if (inner && w >= 6) p.EllipseOutline(cx, cy, w / 4, std::max(1, h / 4), s.core);
}

}  // namespace

void DrawEffectSprite(Picture& p, const EffectSprite& sp) {
  // Doubled entries are given in doubled-sheet pixels, so place and size are halved with integer
  // division: 13 becomes 6.
  const int x = sp.doubled ? sp.sx / 2 : sp.sx, y = sp.doubled ? sp.sy / 2 : sp.sy;
  const int w = sp.doubled ? sp.w / 2 : sp.w, h = sp.doubled ? sp.h / 2 : sp.h;
  switch (sp.art) {
    case EffectArt::Sparkle:
      Twinkle(p, x, y, w, h);
      break;
    case EffectArt::Glint:
      Twinkle(p, x, y, w, h);
      break;
    case EffectArt::Star:
      Star(p, x, y, w, h, false);
      break;
    case EffectArt::BrightStar:
      Star(p, x, y, w, h, true);
      break;
    case EffectArt::Drop:
    case EffectArt::Spray:
      Splash(p, sp);
      break;
    case EffectArt::Shadow:
      p.Ellipse(x + w / 2, y + h / 2, w / 2 - 1, h / 2 - 1, Colour(34, 34, 34));
      break;
    case EffectArt::Ripple:
      // Only the sprite at kRippleLarge's column gets the inner ring.
      Ripple(p, x, y, w, h, sp.sx == posetable::fx::kRippleLarge.sx);
      break;
    case EffectArt::SmallRipple:
      Ripple(p, x, y, w, h, false);
      break;
    case EffectArt::Spin:
      Swoosh(p, x, y, w, h);
      break;
    case EffectArt::Flame:
      Blade(p, x, y, w, h);
      break;
    case EffectArt::Burst:
      // Bursts 15 or more wide take the fire shades, narrower ones ice.
      Burst(p, x, y, w, h, w >= 30 ? Fire() : w >= 15 ? Fire() : Ice());
      break;
    case EffectArt::Beam:
      Beam(p, x, y, w, h);
      break;
    case EffectArt::Box:
      // The phase comes from the frame's row: a top in an odd 8-row band gives phase 1.
      Whirl(p, x, y, w, h, y / 8 % 2);
      break;
    case EffectArt::Trail:
      Streaks(p, x, y, w, h);
      break;
    case EffectArt::Coin:
      Coin(p, x, y, w, h);
      break;
    case EffectArt::Cursor:
      break;
  }
}

void DrawMapFigurePieces(Picture& p) {
  // The family marker's upper body (39..54): a small head and, in its right six columns, the torso that
  // the cursor figure puts beside its own head; the legs standing and in two strides.
  const uint8_t line = ink::kLine, cloth = ink::kClothes, skin = ink::kSkin;
  // The head is at (44, 321) with radius 3, hair on its top rows and the eye on its left side,
  // facing left.
  p.Ellipse(44, 321, 3, 3, skin);
  p.Fill(41, 318, 7, 2, line);  // hair
  p.Set(42, 321, ink::kEye);
  p.EllipseOutline(44, 321, 3, 3, line);
  p.Fill(49, 318, 5, 7, cloth);
  p.Fill(49, 323, 5, 1, ink::kMarker);
  p.Frame(49, 317, 5, 8, line);
  p.Fill(50, 320, 1, 3, skin);
  // Two 2-wide legs 6 rows tall with 3-wide feet on row 323; spread moves them apart, so 0 puts
  // the legs side by side and 2 gives the widest stride.
  auto legs = [&](int x, int spread) {
    p.Fill(x + 5 - spread, 317, 2, 6, cloth), p.Fill(x + 7 + spread, 317, 2, 6, cloth);
    p.Fill(x + 4 - spread, 323, 3, 1, line), p.Fill(x + 7 + spread, 323, 3, 1, line);
    p.Frame(x + 4 - spread, 317, 4, 7, line), p.Frame(x + 6 + spread, 317, 4, 7, line);
  };
  legs(55, 0), legs(69, 2), legs(84, 1);
}

}  // namespace datagen
