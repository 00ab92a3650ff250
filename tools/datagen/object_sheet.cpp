// The object sheet "Graphics/weapon.bmp" (160×160), drawn cell by cell from the game's object cell
// table: the objects and weapons in all their pictures, the action-state pictures, the shadow, the fuse
// spark, the explosion, the impact particles, the splash and the ripples. Each cell is drawn on its own
// and pasted in place, so no cell's drawing runs into another's; cells that lie inside a larger cell are
// drawn with it.
#include <algorithm>
#include <cmath>
#include <vector>
#include <string>

#include "art.h"
#include "chara/objects/object_cells.h"
#include "generators.h"
#include "output.h"

namespace datagen {

namespace {

using objcells::Art;
using objcells::Look;

// Each ink is a palette index taken from Colour for the given RGB, so every picture here is drawn
// in palette colours.
struct Inks {
  uint8_t wood = Colour(170, 119, 68), woodLight = Colour(221, 170, 119), woodDark = Colour(102, 51, 17);
  uint8_t metal = Colour(187, 187, 187), metalLight = Colour(238, 238, 238), metalDark = Colour(102, 102, 102);
  uint8_t rubber = Colour(40, 40, 40), rubberLight = Colour(90, 90, 90), iron = Colour(68, 68, 85);
  uint8_t red = Colour(204, 34, 34), redDark = Colour(119, 17, 17), cuff = Colour(238, 238, 221);
  uint8_t stone = Colour(136, 136, 119), stoneLight = Colour(187, 187, 170), stoneDark = Colour(85, 85, 68);
  uint8_t fire = Colour(255, 136, 0), flame = Colour(255, 204, 51), hot = Colour(255, 255, 187);
  uint8_t ember = Colour(187, 34, 0);
  uint8_t smoke = Colour(119, 102, 102), shadow = Colour(34, 34, 34);
  uint8_t aura = Colour(102, 204, 255), auraLight = Colour(204, 238, 255), auraDeep = Colour(51, 102, 221);
  uint8_t water = Colour(68, 136, 238), foam = Colour(204, 229, 255);
  uint8_t white = Colour(255, 255, 255);
};

// This is a function-local static, so the Colour lookups run only once, on first use.
const Inks& Ink() {
  static const Inks inks;
  return inks;
}

// A line of thickness t (a square pen).
void Thick(Picture& p, int x0, int y0, int x1, int y1, int t, uint8_t c) {
  // The pen is made of t×t copies of the line shifted right and down. The stroke grows t−1 pixels
  // to the right and below the given line rather than around it.
  for (int dy = 0; dy < t; ++dy)
    for (int dx = 0; dx < t; ++dx) p.Line(x0 + dx, y0 + dy, x1 + dx, y1 + dy, c);
}

// Chain links along a polyline of points, every two pixels, alternating lit and dark.
void Links(Picture& p, const std::vector<std::pair<int, int>>& path) {
  const Inks& k = Ink();
  int n = 0;
  for (size_t i = 0; i + 1 < path.size(); ++i) {
    const auto [x0, y0] = path[i];
    const auto [x1, y1] = path[i + 1];
    const int steps = std::max(std::abs(x1 - x0), std::abs(y1 - y0));
    // Each segment is stepped by its longer axis. Its end point is left to the next segment, so
    // joints are never set twice and the link pattern stays even.
    for (int s = 0; s < steps; ++s) {
      const int x = x0 + (x1 - x0) * s / std::max(steps, 1), y = y0 + (y1 - y0) * s / std::max(steps, 1);
      // Because of n/2, the colour switches every two pixels: light, light, dark, dark, and so on
      // along the whole path.
      p.Set(x, y, (n / 2) % 2 ? k.metalDark : k.metalLight);
      ++n;
    }
  }
  // The last point is set on its own because the segment loop never reaches it; the path must not
  // be empty.
  const auto [ex, ey] = path.back();
  p.Set(ex, ey, k.metalDark);
}

void Sword(Picture& p, int w, int h) {
  const Inks& k = Ink();
  // For example, with w 7 and h 20: cx is 3, bw is 3 and grip is 5. That puts the blade on rows
  // 1–13, the guard on row 14 and the grip on rows 15–19.
  const int cx = (w - 1) / 2, bw = w >= 7 ? 3 : 2, grip = std::max(2, h / 4);
  const int guard = h - grip - 1;
  p.Fill(cx - bw / 2, 1, bw, guard - 1, k.woodLight);
  p.Set(cx, 0, k.woodLight);
  p.Fill(cx - bw / 2, 1, 1, guard - 1, k.wood);
  p.Fill(0, guard, w, 1, k.woodDark);
  p.Fill(cx - 1 + (bw == 3 ? 0 : 0), guard + 1, 2, grip, k.woodDark);
  p.Set(cx, h - 1, k.wood);
}

// The thick line is lit along its top-left edge and darkened along its bottom-right edge, which
// gives a round look.
void Pipe(Picture& p, int x0, int y0, int x1, int y1, int t) {
  const Inks& k = Ink();
  Thick(p, x0, y0, x1, y1, t, k.metal);
  p.Line(x0, y0, x1, y1, k.metalLight);
  p.Line(x0 + t - 1, y0 + t - 1, x1 + t - 1, y1 + t - 1, k.metalDark);
  // The cut ends.
  p.Set(x0, y0 + t - 1, k.metalDark), p.Set(x1 + t - 1, y1, k.metalDark);
}

// The "turned" wheel draws its spokes as an X instead of a +, so two cells that alternate the two
// look like rolling.
void Wheel(Picture& p, int cx, int cy, int r, bool turned) {
  const Inks& k = Ink();
  p.Ellipse(cx, cy, r, r, k.rubber);
  p.Ellipse(cx, cy, r - 1, r - 1, k.metalDark);
  if (turned)
    p.Line(cx - 1, cy - 1, cx + 1, cy + 1, k.metal), p.Line(cx - 1, cy + 1, cx + 1, cy - 1, k.metal);
  else
    p.Line(cx, cy - 1, cx, cy + 1, k.metal), p.Line(cx - 1, cy, cx + 1, cy, k.metal);
}

// The highlight is placed up and to the left of the centre; balls with a radius of 3 or more get a
// second highlight pixel.
void Ball(Picture& p, int cx, int cy, int r, uint8_t body, uint8_t light) {
  p.Ellipse(cx, cy, r, r, body);
  p.Set(cx - r / 2, cy - r / 2, light);
  if (r >= 3) p.Set(cx - r / 2 + 1, cy - r / 2, light);
}

void Bomb(Picture& p, int w, int h) {
  const Inks& k = Ink();
  // For example, with w 8 and h 12: r is 3 and the ball is centred at (4, 8). The cap sits at (5,
  // 4), and because 12 > 10 a fuse runs from (5, 3) to the top row.
  const int r = std::min(w, h) / 2 - 1;
  const int cx = w / 2, cy = h - r - 1;
  Ball(p, cx, cy, r, k.iron, k.metal);
  p.Fill(cx + r / 2, cy - r - 1 < 0 ? 0 : cy - r - 1, 2, 2, k.metalDark);  // the cap
  if (h > w + 2) p.Line(cx + r / 2, cy - r - 2, cx + r / 2 + 1, 0, k.woodDark);  // a fuse when there is room
}

void Glove(Picture& p, int w, int h) {
  const Inks& k = Ink();
  p.Ellipse(w / 2, h / 2 - 1, w / 2 - 1, h / 2 - 1, k.red);
  p.Line(1, h / 2 - 2, w - 2, h / 2 - 2, k.redDark);  // the knuckles
  p.Set(w / 2 - 1, h / 2 - 3, k.white);
  p.Fill(1, h - 2, w - 2, 2, k.cuff);
}

void Crate(Picture& p, int w, int h) {
  const Inks& k = Ink();
  p.Fill(0, 0, w, h, k.wood);
  // Planks are marked every 4 rows from row 3. The frame is drawn last, so it covers the ends of
  // the plank lines and the brace.
  for (int y = 3; y < h - 1; y += 4) p.Fill(1, y, w - 2, 1, k.woodDark);  // planks
  p.Line(1, h - 2, w - 2, 1, k.woodLight);                              // the brace
  p.Frame(0, 0, w, h, k.woodDark);
}

void Can(Picture& p, int w, int h) {
  const Inks& k = Ink();
  p.Fill(1, 2, w - 2, h - 2, k.metal);
  for (int x = 3; x < w - 2; x += 3) p.Fill(x, 3, 1, h - 4, k.metalDark);  // ribs
  p.Fill(1, 2, 1, h - 2, k.metalLight);
  p.Fill(0, 1, w, 2, k.metalDark);  // the lid
  p.Fill(w / 2 - 2, 0, 4, 1, k.metalDark);
  p.Fill(1, h - 1, w - 2, 1, k.metalDark);
}

void TyreUpright(Picture& p, int w, int h) {
  const Inks& k = Ink();
  const int cx = w / 2, cy = h / 2, r = std::min(w, h) / 2 - 1;
  p.Ellipse(cx, cy, r, r, k.rubber);
  p.EllipseOutline(cx, cy, r, r, k.rubberLight);
  p.Ellipse(cx, cy, r / 2, r / 2, k.metal);
  p.Ellipse(cx, cy, r / 4, r / 4, k.metalDark);
}

void TyreLying(Picture& p, int w, int h) {
  const Inks& k = Ink();
  p.Ellipse(w / 2, h / 2, w / 2 - 1, h / 2 - 1, k.rubber);
  p.EllipseOutline(w / 2, h / 2, w / 2 - 1, h / 2 - 1, k.rubberLight);
  // The hole is painted in the key colour, so it is transparent. WriteObjectSheet skips key
  // pixels, which lets the background show through.
  p.Ellipse(w / 2, h / 2, w / 4, h / 4, ink::kKey);  // the hole
  p.Fill(w / 2 - w / 4, h / 2 + h / 4, w / 2, 1, k.rubber);  // the inside wall seen below the hole
}

void Board(Picture& p, int w, int h) {
  const Inks& k = Ink();
  // The deck is two rows at mid-height. The wheels stand at x 4 and x w−5, on the bottom edge.
  const int deck = h / 2 - 1;
  p.Fill(1, deck, w - 2, 2, k.wood);
  p.Fill(2, deck, w - 4, 1, k.woodLight);
  p.Set(0, deck - 1, k.wood), p.Set(w - 1, deck - 1, k.wood);  // the raised ends
  const int r = std::max(1, h / 4 - 0);
  Wheel(p, 4, h - r - 1, r, false);
  Wheel(p, w - 5, h - r - 1, r, false);
}

void Cart(Picture& p, int w, int h, bool turned) {
  const Inks& k = Ink();
  const int r = std::max(1, h / 4);
  // The body leaves 2r+2 rows for the wheels. For example, with h 12: r is 3, the body is 4 rows
  // starting at row 1, and the wheel centres are on row 8.
  p.Fill(2, 1, w - 6, h - 2 * r - 2, k.wood);
  p.Frame(2, 1, w - 6, h - 2 * r - 2, k.woodDark);
  p.Line(w - 4, 2, w - 1, 0, k.woodDark);  // the handle
  Wheel(p, 2 + r + 1, h - r - 1, r, turned);
  Wheel(p, w - 5 - r, h - r - 1, r, turned);
}

void Stone(Picture& p, int w, int h) {
  const Inks& k = Ink();
  p.Ellipse(w / 2, h / 2, w / 2 - 1, h / 2 - 1, k.stone);
  p.Set(w / 2 - 1, h / 2 - 1, k.stoneLight);
  p.Set(w / 2 + 1, h / 2 + 1, k.stoneDark);
}

void Chain(Picture& p, int w, int h) {
  const Inks& k = Ink();
  std::vector<std::pair<int, int>> path;
  // The shape is chosen by aspect ratio. A cell at least twice as tall as wide hangs in a zigzag
  // that switches between x 1 and x w−2 every 3 rows.
  if (h >= 2 * w) {  // hanging
    for (int y = 0; y < h; y += 3) path.push_back({(y / 3) % 2 ? w - 2 : 1, y});
  } else if (w >= 2 * h) {  // stretched out, a slight wave
    // A cell at least twice as wide as tall lies flat, switching between y h/2 and y h−1 every 4
    // columns.
    for (int x = 0; x < w; x += 4) path.push_back({x, (x / 4) % 2 ? h - 1 : h / 2});
  } else {  // swung round in a loop
    const double cx = (w - 1) / 2.0, cy = (h - 1) / 2.0;
    // The angle runs 200°, 180°, down to −100° (16 points). Y is taken as cy minus the sine
    // because picture rows grow downward, so the loop turns the right way.
    for (int a = 200; a >= -110; a -= 20) {
      const double r = a * 3.14159265 / 180;
      path.push_back({int(std::lround(cx + cx * std::cos(r))), int(std::lround(cy - cy * std::sin(r)))});
    }
  }
  Links(p, path);
  // The grip at the start.
  const auto [gx, gy] = path.front();
  // The grip is clamped so that its 2×2 block always lies inside the cell.
  p.Fill(std::clamp(gx - 1, 0, w - 2), std::clamp(gy - 1, 0, h - 2), 2, 2, k.woodDark);
}

// These small pictures are used by Art::smallThing cells; Look::none leaves the cell blank.
void Thing(Picture& p, int w, int h, Look look) {
  switch (look) {
    case Look::board: Board(p, w, h); break;
    case Look::can: Can(p, w, h); break;
    case Look::tyre: TyreUpright(p, w, h); break;
    case Look::crate: Crate(p, w, h); break;
    case Look::cart: Cart(p, w, h, false); break;
    case Look::stone: Stone(p, w, h); break;
    case Look::sword: Sword(p, w, h); break;
    // The small pipe is a 2-pixel-thick diagonal from the bottom left to the top right.
    case Look::pipe: Pipe(p, 1, h - 3, w - 3, 1, 2); break;
    case Look::glove: Glove(p, w, h); break;
    case Look::chain: Chain(p, w, h); break;
    case Look::ball: Ball(p, w / 2, h / 2, w / 2 - 1, Ink().iron, Ink().metal); break;
    case Look::bomb: Bomb(p, w, h); break;
    case Look::none: break;
  }
}

// A glowing ball in the middle of an aura, with arcs set by the frame.
void Aura(Picture& p, int w, int h, int frame, bool fiery) {
  const Inks& k = Ink();
  const int cx = w / 2, cy = h / 2, r = std::min(w, h) / 2 - 1;
  const uint8_t outer = fiery ? k.fire : k.auraDeep, mid = fiery ? k.flame : k.aura, core = fiery ? k.hot : k.auraLight;
  p.EllipseOutline(cx, cy, r, r, outer);
  p.Ellipse(cx, cy, r * 2 / 3, r * 2 / 3, mid);
  p.Ellipse(cx, cy, r / 3, r / 3, core);
  // The three arcs are 120° apart and turn 40° with each frame. Frame 0 puts them at 0°, 120° and
  // 240°, and frame 1 at 40°, 160° and 280°. Each arc is four dots 0.15 rad apart on radius r−1.
  for (int i = 0; i < 3; ++i) {  // whirling arcs
    const double a = (frame * 40 + i * 120) * 3.14159265 / 180;
    for (int d = 0; d < 4; ++d) {
      const double b = a + d * 0.15;
      p.Set(cx + int(std::lround((r - 1) * std::cos(b))), cy + int(std::lround((r - 1) * std::sin(b))), core);
    }
  }
}

// A thing with speed lines behind it; `dx`, `dy` the direction it flies.
void Streak(Picture& p, int w, int h, int dx, int dy, uint8_t body, uint8_t trail) {
  const int r = std::max(1, std::min(w, h) / 4);
  // The ball sits at the leading edge for the direction given by dx and dy, or in the middle on an
  // axis where the direction is 0.
  const int cx = dx > 0 ? w - r - 2 : dx < 0 ? r + 1 : w / 2, cy = dy > 0 ? h - r - 2 : dy < 0 ? r + 1 : h / 2;
  for (int i = -1; i <= 1; ++i) {
    // The three speed lines are spaced 2 pixels apart across the direction of flight. They trail
    // back w−2 or h−2 pixels, and the ball is drawn over their front ends.
    const int ox = dy != 0 ? 2 * i : 0, oy = dx != 0 ? 2 * i : 0;
    p.Line(cx + ox, cy + oy, cx + ox - dx * (w - 2), cy + oy - dy * (h - 2), trail);
  }
  Ball(p, cx, cy, r, body, Ink().white);
}

void Burst(Picture& p, int w, int h, int cx, int cy, int r, int seed) {
  const Inks& k = Ink();
  for (int i = 0; i < 10; ++i) {  // flame tongues
    // Ten tongues are spaced 36° apart, rotated by seed × 17°, and made 0–3 pixels longer by index
    // and seed. Bursts of different sizes (seed = width) therefore look different.
    const double a = (i * 36 + seed * 17) * 3.14159265 / 180;
    const int len = r + 2 + (i * 7 + seed) % 4;
    Thick(p, cx, cy, cx + int(len * std::cos(a)), cy + int(len * std::sin(a)), 2, k.ember);
  }
  // The vertical radius is scaled by h/w, and a wide cell gets one extra row so the fireball is
  // not too flat.
  p.Ellipse(cx, cy, r, r * h / std::max(w, 1) + (h < w ? 1 : 0), k.fire);
  p.Ellipse(cx, cy, r * 2 / 3, r * 2 / 3, k.flame);
  p.Ellipse(cx, cy, r / 3, r / 3, k.hot);
}

// The puff is placed at (x, y) inside the cell, unlike the other helpers, which fill the whole
// cell.
void Puff(Picture& p, int x, int y, int w, int h) {
  const Inks& k = Ink();
  p.Ellipse(x + w / 2, y + h / 2, w / 2 - 1, h / 2 - 1, k.smoke);
  p.Ellipse(x + w / 2 - 1, y + h / 2 + 1, w / 3, h / 3, k.fire);
  p.Ellipse(x + w / 2 - 1, y + h / 2 + 1, w / 6, h / 6, k.flame);
}

void Star(Picture& p, int w, int h, bool eight) {
  const Inks& k = Ink();
  const int cx = w / 2, cy = h / 2;
  p.Line(cx, 0, cx, h - 1, k.flame), p.Line(0, cy, w - 1, cy, k.flame);
  if (eight) p.Line(1, 1, w - 2, h - 2, k.hot), p.Line(w - 2, 1, 1, h - 2, k.hot);
  p.Ellipse(cx, cy, std::max(1, w / 6), std::max(1, h / 6), k.white);
}

void Slash(Picture& p, int w, int h) {
  const Inks& k = Ink();
  // A crescent: the outer arc white, the inner arc blue, thinning to the ends.
  for (int x = 0; x < w; ++x) {
    // u runs from −1 at the left edge to 1 at the right. The top is at row 0 in the middle and
    // falls to row h−2 at the ends, while the thickness shrinks from h/3 to 1.
    const double u = (x - (w - 1) / 2.0) / ((w - 1) / 2.0);
    const int top = int(std::lround((h - 2) * u * u));
    const int thick = std::max(1, int(std::lround((h / 3.0) * (1 - u * u))));
    for (int t = 0; t < thick; ++t) p.Set(x, top + t, t == 0 ? k.white : k.aura);
  }
}

// The frame counts earlier cells with the same art; only the motion pictures use it.
void DrawArt(Picture& p, const objcells::Cell& c, int frame) {
  const Inks& k = Ink();
  const int w = c.w, h = c.h;
  switch (c.art) {
    // Cells that lie inside a larger cell are drawn as part of it. WriteObjectSheet skips them
    // before this point.
    case Art::inside: break;
    case Art::skateboard: Board(p, w, h); break;
    case Art::trashCan: Can(p, w, h); break;
    case Art::tyreUpright: TyreUpright(p, w, h); break;
    case Art::tyreLying: TyreLying(p, w, h); break;
    case Art::crate: Crate(p, w, h); break;
    case Art::cartWheelsA: Cart(p, w, h, false); break;
    case Art::cartWheelsB: Cart(p, w, h, true); break;
    case Art::stone: Stone(p, w, h); break;
    case Art::sword:
    case Art::swordShort: Sword(p, w, h); break;
    case Art::swordFlat:
      // The tip at the top left, the grip at the bottom right.
      Thick(p, 1, 1, w - 6, h - 4, 2, k.woodLight);
      p.Line(1, 2, w - 6, h - 3, k.wood);
      p.Line(w - 7, h - 1, w - 3, h - 5, k.woodDark);  // the guard
      Thick(p, w - 4, h - 3, w - 2, h - 2, 1, k.woodDark);
      break;
    case Art::swordEdge:
      p.Fill(0, 1, w - 5, 2, k.woodLight), p.Fill(0, 2, w - 5, 1, k.wood);
      p.Fill(w - 5, 0, 1, h, k.woodDark), p.Fill(w - 4, 1, 4, 2, k.woodDark);
      break;
    case Art::pipe: Pipe(p, w / 2 - 2, 0, w / 2 - 2, h - 4, 4); break;
    case Art::pipeFlat: Pipe(p, 0, h - 4, w - 4, 0, 4); break;
    case Art::pipeEdge: Pipe(p, 0, 0, w - 4, 0, 4); break;
    case Art::glove: Glove(p, w, h); break;
    case Art::chain: Chain(p, w, h); break;
    case Art::shotBall: Ball(p, w / 2, h / 2, w / 2 - 1, k.iron, k.metal); break;
    case Art::bomb: Bomb(p, w, h); break;
    case Art::fuse:
      p.Line(0, h - 1, w - 1, 0, k.woodDark);
      p.Line(1, h - 1, w - 1, 1, k.wood);
      p.Set(w - 1, 0, k.ember);  // the burning end
      break;
    case Art::spark:
      p.Fill(0, 0, w, h, k.flame), p.Set(w / 2, 0, k.white), p.Set(0, 1, k.fire), p.Set(w - 1, 1, k.fire);
      break;
    // Two overlapping rectangles leave the four corner pixels empty.
    case Art::shadow: p.Fill(1, 0, w - 2, h, k.shadow), p.Fill(0, 1, w, h - 2, k.shadow); break;  // rounded corners
    case Art::skipping:
      // The frame moves the stone one pixel down or up, so two frames alternate as a bounce.
      p.Ellipse(w - 5, h / 2 + (frame ? 1 : -1), 3, 2, k.stone);
      for (int i = 0; i < 3; ++i) p.Line(0, h / 2 - 2 + 2 * i, w - 9, h / 2 - 2 + 2 * i + (frame ? 1 : -1), k.foam);
      p.Fill(0, h - 2, w - 6, 1, k.water);  // the wake on the water
      break;
    case Art::spinBall: Aura(p, w, h, frame, false); break;
    case Art::dashBall: Aura(p, w, h, frame, true); break;
    case Art::glide: Streak(p, w, h, 1, 0, k.metal, k.aura); break;
    case Art::smallThing: Thing(p, w, h, c.look); break;
    case Art::whirl:
      p.EllipseOutline(w / 2, h / 2, w / 2 - 1, h / 2 - 1, k.aura);
      for (int i = 0; i < 4; ++i) {
        const double a = (frame * 45 + i * 90) * 3.14159265 / 180;
        p.Line(w / 2, h / 2, w / 2 + int(5 * std::cos(a)), h / 2 + int(5 * std::sin(a)), k.auraLight);
      }
      p.Ellipse(w / 2, h / 2, 1, 1, k.white);
      break;
    case Art::diveStreak: {
      // Inset by a pixel: two of these cells touch at a corner.
      Picture inner(w - 2, h - 2);
      // frame % 4 picks the direction: the first two frames go down and to the right, the third
      // straight right, and the fourth up and to the right (dy −1, since rows grow downward).
      const int dirs[4][2] = {{1, 1}, {1, 1}, {1, 0}, {1, -1}};
      Streak(inner, w - 2, h - 2, dirs[frame % 4][0], dirs[frame % 4][1], k.iron, k.aura);
      // Drawing into a smaller picture and pasting it at (1, 1) leaves a clear one-pixel border
      // all round.
      p.Paste(inner, 1, 1);
      break;
    }
    case Art::rollBlur:
      for (int i = 0; i < 3; ++i)
        p.EllipseOutline(w / 2 - i, h / 2, std::min(w, h) / 2 - 1 - i, std::min(w, h) / 2 - 1 - i, i ? k.aura : k.foam);
      Ball(p, w / 2 + 1, h / 2, std::min(w, h) / 3, k.iron, k.metal);
      break;
    case Art::chargeGlow: {
      const int r = std::min(w, h) / 2 - 1;
      for (int i = 0; i < 8; ++i) {
        const double a = i * 45 * 3.14159265 / 180;
        p.Line(w / 2, h / 2, w / 2 + int(r * std::cos(a)), h / 2 + int(r * std::sin(a)), k.flame);
      }
      Ball(p, w / 2, h / 2, std::max(1, r / 2), k.fire, k.hot);
      break;
    }
    case Art::pushBurst: {
      // Inset by a pixel: the blast ring touches one of these.
      Picture inner(w - 2, h - 2);
      const int iw = w - 2, ih = h - 2;
      // The three rings step left by 3 pixels from the right edge, white outermost, and the ball
      // sits in the left quarter.
      for (int i = 0; i < 3; ++i) inner.EllipseOutline(iw - 1 - 3 * i, ih / 2, 2 + i, ih / 2 - 1, i ? k.aura : k.white);
      Ball(inner, std::max(2, iw / 4), ih / 2, std::max(1, std::min(iw, ih) / 4), k.iron, k.metal);
      p.Paste(inner, 1, 1);
      break;
    }
    case Art::ring: {
      const int r = std::min(w, h) / 2 - 1;
      p.EllipseOutline(w / 2, h / 2, r, r, k.fire);
      p.EllipseOutline(w / 2, h / 2, r - 1, r - 1, k.flame);
      p.EllipseOutline(w / 2, h / 2, r - 2, r - 2, k.hot);
      break;
    }
    case Art::burst:
      // Width alone picks the large blast. Its puff and fireball use fixed positions inside the
      // cell.
      if (w > 40) {
        // The large blast keeps a puff of its own in its top-left corner (also put on its own).
        Puff(p, 0, 1, 16, 14);
        Burst(p, w, h, 25, 24, 13, 3);
      } else {
        Burst(p, w, h, w / 2, h / 2, std::min(w, h) / 2 - 4, w);
      }
      break;
    // Cells 14 or more pixels wide also get the diagonal rays.
    case Art::impactStar: Star(p, w, h, w >= 14); break;
    case Art::impactRing:
      p.EllipseOutline(w / 2, h / 2, w / 2 - 1, h / 2 - 1, k.white);
      p.EllipseOutline(w / 2, h / 2, w / 2 - 3, h / 2 - 2, k.flame);
      break;
    case Art::impactWave:
      // Two halves that each read as a wave front: three arcs bulging left in the left half, three
      // bulging right in the right half.
      for (int i = 0; i < 3; ++i)
        for (int y = 0; y < h; ++y) {
          const double v = (y - (h - 1) / 2.0) / ((h - 1) / 2.0);
          // The offset is largest (2+i) on the middle row and 0 on the top and bottom rows, so
          // each arc bulges outward. For example, arc 0 on the middle row is set at x 11 and x 20.
          const int dx = int(std::lround((2 + i) * std::sqrt(std::max(0.0, 1.0 - v * v))));
          p.Set(13 - 4 * i - dx, y, i ? k.aura : k.white);
          p.Set(18 + 4 * i + dx, y, i ? k.aura : k.white);
        }
      break;
    case Art::slash: Slash(p, w, h); break;
    case Art::drop:
      if (w >= 6) {
        p.Ellipse(1, h - 2, 1, 1, k.water), p.Ellipse(4, 1, 1, 1, k.water), p.Set(w - 2, h - 2, k.water);
        p.Set(4, 0, k.foam), p.Set(w - 1, h - 1, k.water), p.Set(1, h - 3, k.foam);
      } else {
        p.Ellipse(w / 2, h / 2, 1, 1, k.water), p.Set(w / 2, h / 2 - 1, k.foam);
      }
      break;
    case Art::ripple:
      for (int x = 0; x < w; ++x) {
        // The +0.5 keeps |u| below 1 at the edge columns, so the square root never goes negative.
        // The arc is highest in the middle (row 0) and lowest at the sides.
        const double u = (x - (w - 1) / 2.0) / ((w - 1) / 2.0 + 0.5);
        const int y = int(std::lround((h - 1) * (1 - std::sqrt(std::max(0.0, 1 - u * u)))));
        p.Set(x, y, k.foam);
        // Foam is drawn on the arc and water on the row below it, except on the bottom row.
        if (y + 1 < h) p.Set(x, y + 1, k.water);
      }
      break;
  }
}

}  // namespace

void WriteObjectSheet(Output& out) {
  Picture sheet(objcells::kSheetWidth, objcells::kSheetHeight);
  for (size_t i = 0; i < objcells::kAll.size(); ++i) {
    const objcells::Cell& c = objcells::kAll[i];
    if (c.art == Art::inside) continue;
    int frame = 0;  // the how-manieth cell of its picture, for the frames of one motion
    // For example, the third spinBall cell in the table gets frame 2.
    for (size_t j = 0; j < i; ++j) frame += objcells::kAll[j].art == c.art;
    Picture cell(c.w, c.h);
    DrawArt(cell, c, frame);
    bool drawn = false;
    for (int y = 0; y < c.h; ++y)
      for (int x = 0; x < c.w; ++x) {
        const uint8_t v = cell.At(x, y);
        // Key pixels are transparent, so a cell's empty parts neither overwrite the sheet nor
        // count as running into another cell.
        if (v == ink::kKey) continue;
        drawn = true;
        // Any inked pixel already here means two cells overlap. The clash is reported, but the
        // pixel is still overwritten, so the later cell wins.
        if (sheet.At(c.x + x, c.y + y) != ink::kKey)
          out.Fail("object sheet cell at " + std::to_string(c.x) + "," + std::to_string(c.y) + " runs into another");
        sheet.Set(c.x + x, c.y + y, v);
      }
    // A cell that produced no ink at all is reported, because its picture would be invisible in
    // the game.
    if (!drawn) out.Fail("object sheet cell at " + std::to_string(c.x) + "," + std::to_string(c.y) + " is empty");
  }
  // The sheet is written even when cells were reported; Output's failed state records the problem.
  out.Write("Graphics/weapon.bmp", sheet.EncodeBmp());
}

}  // namespace datagen
