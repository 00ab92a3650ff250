/*
 * Places the town's building fronts and paints them into a section picture. PlaceBuildingFronts
 * turns each SHOP box of the stage into a BuildingFront in section pixels, with its door span,
 * street base, wall span and name letters. It splits the wall between overlapping neighbours and
 * lifts any name board that would meet an earlier one. DrawBuildingFronts is then called once per
 * map row. For each front whose box starts at that row, it picks a Look from the facility number,
 * works out the wall's top, and paints the wall, roof, door, ornaments and board in that order,
 * each over the ones before. The fronts point into the stage's shop list, so they must not outlive
 * the StageDesc they came from.
 */
#include "building_art.h"

#include <algorithm>

#include "catalogue/shop_list.h"
#include "palette.h"
#include "platform/encoding.h"

namespace stagegen {

namespace {

// Every door, door frame and default board row is measured up from the front's base by this.
constexpr int kDoorHeight = 36;  // 72 pixels as drawn: a fighter walks in upright
constexpr int kMargin = 4;       // wall beside a door where no neighbour stands
constexpr int kGlyph = 8;        // board letters come out 16 pixels high, like the game's own text
// The glyph plus a 2-pixel margin above and below; DrawBoard draws letters at boardTop + 2.
constexpr int kBoardHeight = kGlyph + 4;
// DrawBuildingFronts keeps wall tops at or below row kStripRows + 10 unless the board sits higher.
constexpr int kStripRows = 40;   // the strip of names and gauges covers the picture above this row

// The free palette colour nearest to (r, g, b).
Rgb Paint(int r, int g, int b) {
  // Looks the entry up in datagen's game palette and copies its channels into stagegen's Rgb, so
  // every colour on a front is a palette colour.
  const datagen::Palette& palette = datagen::Palette::Game();
  const datagen::Rgb& c = palette[palette.Nearest(r, g, b)];
  return {c.r, c.g, c.b};
}

enum class Place { Home, Eatery, Shop, Inn, Mystery, Hall, Arena };

// The kind of place of a facility number (the shop catalogue's numbering).
Place PlaceOf(int facility) {
  // Facility numbers not listed (5, 6, 12 and up, negatives) fall to Shop; LookOf then sets
  // facility 5 apart from the other shops.
  switch (facility) {
    case 0: return Place::Home;
    case 1: case 2: case 3: case 4: return Place::Eatery;
    case 7: return Place::Inn;
    case 8: case 10: return Place::Mystery;
    case 9: return Place::Hall;
    case 11: return Place::Arena;
    default: return Place::Shop;
  }
}

// Colours of one kind of front: seam shades planks or stone joints, post is used for corner posts,
// beam and door frame, curtain for the door hanging or accent, and board and ink for the name
// board.
struct Look {
  Rgb wall, seam, post, roof, roofShade, curtain, board, ink;
  int height;           // of the wall, from the street up
  bool planks = false;  // a wooden wall, else plaster or stone
};

Look LookOf(int facility) {
  const Rgb darkWood = Paint(60, 36, 20), wood = Paint(141, 85, 36), plank = Paint(92, 58, 30);
  const Rgb tiles = Paint(68, 68, 68), tilesShade = Paint(34, 34, 34), cream = Paint(255, 231, 163);
  switch (PlaceOf(facility)) {
    case Place::Home:
      return {Paint(234, 192, 134), Paint(198, 134, 66), darkWood, Paint(153, 51, 51), Paint(102, 51, 51), wood,
              cream, darkWood, 48};
    case Place::Eatery: {
      const Rgb curtains[] = {Paint(180, 40, 40), Paint(27, 63, 95), Paint(255, 155, 59), Paint(238, 238, 238)};
      // Each of facilities 1 to 4 gets its own curtain: (facility - 1) & 3 gives 0 for facility 1
      // up to 3 for facility 4.
      return {wood, plank, darkWood, tiles, tilesShade, curtains[(facility - 1) & 3], cream, darkWood, 54, true};
    }
    case Place::Shop:
      // Facility 5 is a plastered shop with a green curtain; every other shop facility is wooden,
      // with planks set by the last initializer.
      return facility == 5 ? Look{Paint(238, 238, 238), Paint(187, 187, 187), darkWood, Paint(40, 90, 130),
                                  Paint(27, 63, 95), Paint(0, 151, 0), cream, darkWood, 54}
                           : Look{wood, plank, darkWood, Paint(102, 51, 0), Paint(51, 0, 0), Paint(255, 155, 59),
                                  cream, darkWood, 54, true};
    case Place::Inn:
      return {cream, Paint(234, 192, 134), darkWood, tiles, tilesShade, Paint(27, 63, 95), cream, darkWood, 80};
    case Place::Mystery:
      return {Paint(120, 80, 160), Paint(102, 51, 102), Paint(51, 0, 51), Paint(51, 0, 102), Paint(17, 17, 17),
              Paint(250, 210, 60), Paint(51, 0, 51), Paint(255, 191, 179), 56};
    case Place::Hall:
      return {Paint(180, 40, 40), Paint(153, 0, 0), Paint(250, 210, 60), Paint(34, 34, 34), Paint(17, 17, 17),
              Paint(250, 210, 60), Paint(17, 17, 17), Paint(250, 210, 60), 66};
    case Place::Arena:
      return {Paint(136, 136, 136), Paint(102, 102, 102), Paint(85, 85, 85), Paint(119, 119, 119), Paint(85, 85, 85),
              Paint(180, 40, 40), plank, cream, 70};
  }
  return {};
}

// The facility's name as the shop catalogue gives it, one character each, without the blanks that
// pad it to its width.
std::vector<std::string> NameLetters(int facility) {
  // The catalogue is built on the first call and kept for the rest of the run.
  static const ShopList shops;
  const std::string& gbk = shops.ShopName(facility);
  std::vector<std::string> letters;
  for (size_t i = 0; i < gbk.size();) {
    // A byte of 0x81 or more opens a two-byte GBK character when a second byte follows; a lone
    // lead byte at the end is taken as one character.
    const size_t n = static_cast<unsigned char>(gbk[i]) >= 0x81 && i + 1 < gbk.size() ? 2 : 1;
    const std::string one = gbk.substr(i, n);
    i += n;
    // Both the one-byte and the two-byte blank are dropped, so letters.size() counts only the
    // glyphs the board must hold.
    if (one != " " && one != "\xA1\xA1") letters.push_back(enc::GbkToUtf8(one));
  }
  return letters;
}

// Half-open ranges [a0, a1) and [b0, b1); ranges that only touch do not overlap.
bool Overlap(int a0, int a1, int b0, int b1) { return a0 < b1 && b0 < a1; }

// ---------------------------------------------------------------------------------------------------
// The parts of a front, each drawn over the ones before.

struct Facade {
  // Refers to the caller's front, so a Facade lives only for one draw.
  const BuildingFront& f;
  Place place;
  Look look;
  // doorTop is base - kDoorHeight; wallTop is worked out in DrawBuildingFronts and can differ from
  // base - look.height.
  int doorTop, wallTop;
  int width() const { return f.right - f.left; }
};

// Fills rows wallTop to base - 1 between left and right, adds the pattern for the kind, then puts
// posts and the footing on top.
void DrawWall(Image& image, const Facade& k) {
  const BuildingFront& f = k.f;
  const int height = f.base - k.wallTop;
  image.Fill(f.left, k.wallTop, k.width(), height, k.look.wall);
  switch (k.place) {
    case Place::Eatery:
    case Place::Shop:
      if (!k.look.planks) break;
      // A seam every fourth row, starting three rows under the wall top.
      for (int y = k.wallTop + 3; y < f.base; y += 4) image.Fill(f.left, y, k.width(), 1, k.look.seam);
      break;
    case Place::Arena:
      // Stone courses five rows high; the vertical joints every 8 pixels shift by 4 on odd
      // courses, so the stones are staggered.
      for (int y = k.wallTop, course = 0; y < f.base; y += 5, ++course) {
        image.Fill(f.left, y, k.width(), 1, k.look.seam);
        for (int x = f.left + (course % 2) * 4; x < f.right; x += 8) image.Fill(x, y, 1, 5, k.look.seam);
      }
      break;
    case Place::Inn: {
      // A narrow roof between the storeys.
      const int y = f.boardTop - 5;
      // Three rows from boardTop - 5 to boardTop - 3, one pixel past each side and shaded in the
      // middle row, with a dark line under it just above the board.
      image.Fill(f.left - 1, y, k.width() + 2, 3, k.look.roof);
      image.Fill(f.left - 1, y + 1, k.width() + 2, 1, k.look.roofShade);
      image.Fill(f.left - 1, y + 3, k.width() + 2, 1, Paint(17, 17, 17));
      break;
    }
    default:
      break;
  }
  // Corner posts and the beam under the roof.
  if (k.place != Place::Arena) {
    image.Fill(f.left, k.wallTop, 2, height, k.look.post);
    image.Fill(f.right - 2, k.wallTop, 2, height, k.look.post);
    image.Fill(f.left, k.wallTop, k.width(), 2, k.look.post);
  }
  // A stone footing.
  image.Fill(f.left, f.base - 2, k.width(), 2, Paint(85, 85, 85));
  // Two dark rows at the street and one lighter row above them.
  image.Fill(f.left, f.base - 3, k.width(), 1, Paint(119, 119, 119));
}

// Draws above wallTop only: the hall and arena return early with their own tops, and every other
// kind gets the tiled roof, with extras for the mysterious shop and the home.
void DrawRoof(Image& image, const Facade& k) {
  const BuildingFront& f = k.f;
  const Rgb edge = Paint(17, 17, 17);
  switch (k.place) {
    case Place::Hall:  // a flat top behind a gilded parapet
      image.Fill(f.left - 1, k.wallTop - 6, k.width() + 2, 6, k.look.roof);
      // A band in the post colour two rows down the flat top, and two 3×2 corner blocks standing
      // above it.
      image.Fill(f.left - 1, k.wallTop - 4, k.width() + 2, 1, k.look.post);
      image.Fill(f.left - 1, k.wallTop - 8, 3, 2, k.look.post);
      image.Fill(f.right - 2, k.wallTop - 8, 3, 2, k.look.post);
      return;
    case Place::Arena:  // battlements
      // Merlons 5 pixels wide every 7 pixels, each lit on its top row and shaded on its right
      // column.
      for (int x = f.left; x + 4 <= f.right; x += 7) {
        image.Fill(x, k.wallTop - 5, 5, 5, k.look.wall);
        image.Fill(x, k.wallTop - 5, 5, 1, k.look.roof);
        image.Fill(x + 4, k.wallTop - 5, 1, 5, k.look.seam);
      }
      image.Fill(f.left, k.wallTop - 1, k.width(), 1, k.look.seam);
      return;
    default:
      break;
  }
  // Tiles: a ridge, courses narrowing to it, and eaves that reach past the wall.
  const int rows = 8;
  for (int j = 0; j < rows; ++j) {
    // Rows 0, 1 and 2 are inset 3, 2 and 1 pixels and the rest not at all, so the ridge is
    // narrowest; every row starts 2 pixels outside the wall, giving eaves 2 pixels past each side.
    const int inset = std::max(0, 3 - j);
    const int y = k.wallTop - rows + j;
    // The ridge and eave rows are dark; between them odd rows take the roof colour and even rows
    // the shade.
    const Rgb c = j == 0 ? edge : j == rows - 1 ? edge : (j % 2 ? k.look.roof : k.look.roofShade);
    image.Fill(f.left - 2 + inset, y, k.width() + 4 - 2 * inset, 1, c);
    // Odd tile rows get a shade dot every 4 pixels.
    if (j > 0 && j < rows - 1 && j % 2)
      for (int x = f.left - 2 + inset + 2; x < f.right + 2 - inset; x += 4) image.Set(x, y, k.look.roofShade);
  }
  if (k.place == Place::Mystery) {  // eaves that curl up at their ends
    for (int x : {f.left - 3, f.right + 2}) image.Fill(x, k.wallTop - 4, 1, 3, edge);
  }
  if (k.place == Place::Home) {  // a gable over the door
    // Seven rows from wallTop - 14 down to wallTop - 8, each 4 pixels wider than the last (4, 8, …
    // 28) around the door's middle and outlined at both ends; the last row lands on the ridge row.
    const int middle = (f.doorLeft + f.doorRight) / 2;
    for (int j = 0; j < 7; ++j) {
      image.Fill(middle - 2 - 2 * j, k.wallTop - rows - 6 + j, 4 + 4 * j, 1, j == 0 ? edge : k.look.roof);
      image.Set(middle - 3 - 2 * j, k.wallTop - rows - 6 + j, edge);
      image.Set(middle + 2 + 2 * j, k.wallTop - rows - 6 + j, edge);
    }
  }
}

void DrawDoor(Image& image, const Facade& k) {
  const BuildingFront& f = k.f;
  // The opening is inset 2 pixels from each side of the door span, leaving room for the frame
  // posts, and runs kDoorHeight rows from doorTop down to base - 1.
  const int x0 = f.doorLeft + 2, x1 = f.doorRight - 2, w = x1 - x0, top = k.doorTop;
  // The opening: dark inside, with a glimpse of the floor.
  image.Fill(x0, top, w, kDoorHeight, Paint(17, 17, 17));
  image.Fill(x0, f.base - 4, w, 4, Paint(60, 36, 20));
  switch (k.place) {
    // The leaves cover the dark opening and floor drawn above; each leaf has two recessed panels
    // 12 rows high.
    case Place::Home: {  // a closed pair of wooden leaves
      const int middle = x0 + w / 2;
      image.Fill(x0, top, w, kDoorHeight, Paint(141, 85, 36));
      image.Fill(middle, top, 1, kDoorHeight, Paint(60, 36, 20));
      for (int x : {x0 + 2, middle + 2}) {
        image.Fill(x, top + 4, w / 2 - 4, 12, Paint(92, 58, 30));
        image.Fill(x, top + 20, w / 2 - 4, 12, Paint(92, 58, 30));
      }
      image.Fill(middle - 2, top + 18, 1, 2, Paint(250, 210, 60));
      image.Fill(middle + 2, top + 18, 1, 2, Paint(250, 210, 60));
      break;
    }
    case Place::Mystery:  // strings of beads
      // Beads on every third column and every second row, stopping 6 rows above the base; (y / 2 +
      // x) % 3 gives every third bead the curtain colour.
      for (int x = x0 + 1; x < x1; x += 3)
        for (int y = top; y < f.base - 6; y += 2)
          image.Set(x, y, (y / 2 + x) % 3 ? Paint(120, 80, 160) : k.look.curtain);
      break;
    case Place::Arena:  // a raised portcullis under a rounded arch
      // Bars 9 rows long hang from the top, joined by a crossbar on the ninth row; wall-coloured
      // triangles 3, 2 and 1 pixels wide fill the top corners to round the arch.
      for (int x = x0 + 1; x < x1; x += 3) image.Fill(x, top, 1, 9, Paint(85, 85, 85));
      image.Fill(x0, top + 8, w, 1, Paint(85, 85, 85));
      for (int j = 0; j < 3; ++j) {
        image.Fill(x0, top + j, 3 - j, 1, k.look.wall);
        image.Fill(x1 - 3 + j, top + j, 3 - j, 1, k.look.wall);
      }
      break;
    default: {  // a curtain in three panels over the top of the opening
      // Three panels with one-pixel gaps, and the last takes what is left. For a two-column door,
      // w is 12 and panel is 3, so panels start at x0, x0 + 4 and x0 + 8, and the last is 4 wide.
      const int panel = (w - 2) / 3;
      for (int p = 0; p < 3; ++p) {
        const int x = x0 + p * (panel + 1);
        const int pw = p == 2 ? x1 - x : panel;
        image.Fill(x, top, pw, 11, k.look.curtain);
        image.Fill(x, top + 10, pw, 1, Paint(34, 34, 34));
      }
      image.Fill(x0 + w / 2 - 1, top + 4, 2, 2, k.place == Place::Hall ? Paint(180, 40, 40) : Paint(255, 255, 255));
      break;
    }
  }
  // The frame: two posts and a lintel.
  image.Fill(f.doorLeft, top - 2, 2, kDoorHeight + 2, k.look.post);
  image.Fill(f.doorRight - 2, top - 2, 2, kDoorHeight + 2, k.look.post);
  image.Fill(f.doorLeft - 1, top - 3, f.doorRight - f.doorLeft + 2, 2, k.look.post);
}

// A 3×6 lantern with its top-left at (x, y), hung from a two-row cord above it, with dark caps and
// a light core.
void DrawLantern(Image& image, int x, int y, Rgb shade) {
  image.Fill(x + 1, y - 2, 1, 2, Paint(34, 34, 34));
  image.Fill(x, y, 3, 6, shade);
  image.Fill(x + 1, y + 1, 1, 4, Paint(255, 231, 163));
  image.Fill(x, y, 3, 1, Paint(34, 34, 34));
  image.Fill(x, y + 5, 3, 1, Paint(34, 34, 34));
}

void DrawOrnaments(Image& image, const Facade& k) {
  const BuildingFront& f = k.f;
  const bool lanterns = k.place == Place::Eatery || k.place == Place::Inn || k.place == Place::Hall;
  if (lanterns) {  // hung in front of the wall beside the door, where there is wall
    const Rgb shade = k.place == Place::Hall ? Paint(250, 210, 60) : Paint(180, 40, 40);
    // Needs at least 4 pixels of wall beside the door. The left lantern takes columns doorLeft - 4
    // to doorLeft - 2 and the right one doorRight + 1 to doorRight + 3, both 4 rows below the door
    // top.
    if (f.doorLeft - f.left >= 4) DrawLantern(image, f.doorLeft - 4, k.doorTop + 4, shade);
    if (f.right - f.doorRight >= 4) DrawLantern(image, f.doorRight + 1, k.doorTop + 4, shade);
  }
  const int middle = (f.doorLeft + f.doorRight) / 2;
  const int above = f.boardTop - k.wallTop;  // free wall over the board
  if (k.place == Place::Inn) {  // lattice windows of the rooms upstairs
    // Up to 3 rows of panes, as many as fit. With above = 24, rows is 3 and the windows start 5
    // rows below the wall top; when above is 14 or less, rows is 0 or below and the loop draws
    // nothing.
    const int rows = std::min(3, (above - 12) / 3);
    const int y = k.wallTop + std::max(4, (above - 5 - 3 * rows) / 2);
    for (int x = f.left + 3; rows > 0 && x + 7 <= f.right - 2; x += 9) {
      image.Fill(x, y, 7, 3 * rows + 1, k.look.post);
      for (int i = 0; i < 2; ++i)
        for (int j = 0; j < rows; ++j) image.Fill(x + 1 + 3 * i, y + 1 + 3 * j, 2, 2, Paint(255, 255, 255));
    }
  }
  if (k.place == Place::Hall && above >= 11) {  // a die
    // A 9×9 die centred in the free wall, showing five pips: three on a diagonal and the two other
    // corners.
    const int x = middle - 4, y = k.wallTop + (above - 9) / 2;
    image.Fill(x, y, 9, 9, Paint(17, 17, 17));
    image.Fill(x + 1, y + 1, 7, 7, Paint(238, 238, 238));
    for (int d : {0, 2, 4}) image.Fill(x + 2 + d, y + 2 + d, 1, 1, Paint(180, 40, 40));
    image.Fill(x + 6, y + 2, 1, 1, Paint(180, 40, 40));
    image.Fill(x + 2, y + 6, 1, 1, Paint(180, 40, 40));
  }
  if (k.place == Place::Mystery && above >= 10) {  // a crescent moon
    const int y = k.wallTop + above / 2;
    // A disc in the accent colour, then a wall-coloured disc shifted up and right, cuts the first
    // disc into a crescent.
    image.Ellipse(middle, y, 3, 3, k.look.curtain);
    image.Ellipse(middle + 2, y - 1, 3, 3, k.look.wall);
  }
  if (k.place == Place::Arena) {  // banners on the battlements
    // Poles at both ends rise 11 rows from 16 rows above the wall top. Each pennant starts 5
    // pixels wide beside its pole, narrows a pixel a row, and flies toward the middle.
    for (int x : {f.left + 1, f.right - 2}) {
      image.Fill(x, k.wallTop - 16, 1, 11, Paint(34, 34, 34));
      for (int j = 0; j < 5; ++j)
        image.Fill(x < middle ? x + 1 : x - 5 + j, k.wallTop - 15 + j, 5 - j, 1, k.look.curtain);
    }
  }
}

void DrawBoard(Image& image, const Facade& k, const Lettering& lettering) {
  const BuildingFront& f = k.f;
  // A dark one-pixel frame with the board colour inside; boardWidth = 8 × letters + 4 leaves 2
  // pixels on each side. With no lettering the board stays blank; otherwise each letter's mask is
  // painted in ink, one glyph width apart.
  image.Fill(f.boardLeft, f.boardTop, f.boardWidth, kBoardHeight, Paint(17, 17, 17));
  image.Fill(f.boardLeft + 1, f.boardTop + 1, f.boardWidth - 2, kBoardHeight - 2, k.look.board);
  if (!lettering) return;
  for (size_t n = 0; n < f.letters.size(); ++n) {
    const datagen::Mask ink = lettering(f.letters[n], kGlyph);
    const int x = f.boardLeft + 2 + int(n) * kGlyph, y = f.boardTop + 2;
    for (int j = 0; j < ink.height; ++j)
      for (int i = 0; i < ink.width; ++i)
        if (ink.At(i, j)) image.Set(x + i, y + j, k.look.ink);
  }
}

}  // namespace

bool InShopBox(const StageDesc& stage, int column, int row) {
  for (const Shop& shop : stage.shops) {
    const Box& b = shop.box;
    // Box bounds are inclusive on both columns and rows.
    if (column >= b.col1 && column <= b.col2 && row >= b.row1 && row <= b.row2) return true;
  }
  return false;
}

std::vector<BuildingFront> PlaceBuildingFronts(const StageDesc& s) {
  const int R = int(s.heights.size());
  const int C = R > 0 ? int(s.heights[0].size()) : 0;
  // Section pixels run 8 per map column, counted from the first column inside outsideLeft; fronts
  // are kept within 0 to (C - 2 × outsideLeft) × 8, which is at least 8.
  const int width = std::max(8, (C - 2 * s.outsideLeft) * 8);
  std::vector<BuildingFront> fronts;
  for (const Shop& shop : s.shops) {
    const Box& b = shop.box;
    const int c1 = std::max(b.col1, 0), c2 = std::min(b.col2, C - 1);
    // Columns are clipped to the map; boxes entirely off the map, or with row1 > row2, get no
    // front.
    if (c1 > c2 || b.row1 >= R || b.row2 < 0 || b.row1 > b.row2) continue;
    const int row = std::max(b.row1, 0);
    // The box's back row gives the street, and its highest cell across the box sets the ground
    // under the door.
    int ground = s.heights[size_t(row)][size_t(c1)];
    for (int c = c1; c <= c2; ++c) ground = std::max(ground, s.heights[size_t(row)][size_t(c)]);
    if (ground >= 512) continue;  // a wall: no street to open on
    BuildingFront f;
    f.shop = &shop;
    f.doorLeft = (c1 - s.outsideLeft) * 8;
    f.doorRight = (c2 + 1 - s.outsideLeft) * 8;
    // Each row further back raises the base by 2 pixels; for R = 20 and row 10 it is (406 - 40) /
    // 2 = 183 minus the ground.
    f.base = (406 - 4 * (R - row)) / 2 - ground;
    f.left = std::max(0, f.doorLeft - kMargin);
    f.right = std::min(width, f.doorRight + kMargin);
    f.letters = NameLetters(shop.facility);
    fronts.push_back(std::move(f));
  }
  // The sort is stable, so fronts with the same door column stay in shop-list order.
  std::stable_sort(fronts.begin(), fronts.end(),
                   [](const BuildingFront& a, const BuildingFront& b) { return a.doorLeft < b.doorLeft; });
  // Neighbours share the wall between their doors.
  for (size_t i = 0; i + 1 < fronts.size(); ++i) {
    BuildingFront& a = fronts[i];
    BuildingFront& b = fronts[i + 1];
    // Overlapping neighbours meet halfway between their doors, never left of the first door. Doors
    // 16..32 and 36..52 give a front ending at 36 and one starting at 32, so both become 34. Only
    // adjacent pairs after sorting are compared.
    if (a.right > b.left) a.right = b.left = std::max(a.doorLeft, (a.doorRight + b.doorLeft) / 2);
  }
  // Boards over the doors; one that would meet an earlier board moves up a level.
  for (size_t i = 0; i < fronts.size(); ++i) {
    BuildingFront& f = fronts[i];
    f.boardWidth = int(f.letters.size()) * kGlyph + 4;
    f.boardLeft = (f.doorLeft + f.doorRight - f.boardWidth) / 2;
    // The board's 12 rows end 4 rows above the door top, so boardTop = base - 52.
    f.boardTop = f.base - kDoorHeight - 4 - kBoardHeight;
    // Each board is checked against every board placed before it, with a one-pixel gap. Each clash
    // lifts it 14 rows (the board plus 2) and checks again, so later fronts step up while earlier
    // ones stay put.
    for (bool clear = false; !clear;) {
      clear = true;
      for (size_t j = 0; j < i; ++j) {
        const BuildingFront& o = fronts[j];
        if (Overlap(f.boardLeft - 1, f.boardLeft + f.boardWidth + 1, o.boardLeft, o.boardLeft + o.boardWidth) &&
            Overlap(f.boardTop - 1, f.boardTop + kBoardHeight + 1, o.boardTop, o.boardTop + kBoardHeight))
          clear = false;
      }
      if (!clear) f.boardTop -= kBoardHeight + 2;
    }
  }
  return fronts;
}

void DrawBuildingFronts(Image& image, const std::vector<BuildingFront>& fronts, int row, const Lettering& lettering) {
  for (const BuildingFront& f : fronts) {
    // A box starting above the map counts as row 0.
    if (std::max(f.shop->box.row1, 0) != row) continue;
    const Look look = LookOf(f.shop->facility);
    const int doorTop = f.base - kDoorHeight;
    // As tall as its kind and its board ask, but clear of the top strip unless the board is not.
    const int asked = std::min(f.base - look.height, f.boardTop - 4);
    // The wall is as tall as its kind asks and at least 4 rows above the board, but its top is
    // held at row 50 unless boardTop - 4 is higher. A hall (66 high) at base 110 with its board at
    // 58 asks for 44 and gets 50.
    const int wallTop = std::max(asked, std::min(kStripRows + 10, f.boardTop - 4));
    const Facade facade{f, PlaceOf(f.shop->facility), look, doorTop, wallTop};
    DrawWall(image, facade);
    DrawRoof(image, facade);
    DrawDoor(image, facade);
    DrawOrnaments(image, facade);
    DrawBoard(image, facade, lettering);
  }
}

}  // namespace stagegen
