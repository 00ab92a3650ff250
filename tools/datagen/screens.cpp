// Pictures of whole screens and scenes: the travel map, the name-entry grid, the title picture, the
// loading screen's figure, the indoor backgrounds and the sheet of facility people.
#include <algorithm>
#include <filesystem>
#include <string>

#include "art.h"
#include "generators.h"
#include "glyph_sheet.h"
#include "output.h"

namespace datagen {

namespace {

// Travel-map nodes of stages 0–9 as the game places them: the top-left corner of a 32 × 34 figure standing
// on the node, in screen pixels. The map is shown doubled from y 80 down, so a node's town is drawn in the
// file's pixels under the figure's feet.
constexpr int kNodes[10][2] = {{352, 352}, {432, 256}, {496, 160}, {464, 64}, {336, 192},
                               {256, 288}, {242, 128}, {144, 96},  {160, 320}, {112, 224}};
constexpr int kFigureWidth = 32, kFigureHeight = 34, kMapTop = 80;
int TownX(int node) { return (kNodes[node][0] + kFigureWidth / 2) / 2; }
int TownY(int node) { return (kNodes[node][1] + kFigureHeight - kMapTop) / 2; }
constexpr int kRoads[][2] = {{0, 1}, {1, 2}, {2, 3}, {1, 4}, {4, 6}, {0, 5}, {5, 8}, {8, 9}, {9, 7}, {7, 6}, {5, 4}};

// Towns and roads are drawn only for the stages the story has (those with an area-0 recipe).
Picture TravelMap(const std::filesystem::path& recipes) {
  bool exists[10] = {};
  for (int k = 0; k < 10; ++k)
    exists[k] = std::filesystem::exists(recipes / ("Stage" + std::to_string(k) + "-0.stage"));
  Picture p(320, 200, Colour(51, 102, 204));
  const uint8_t land = Colour(102, 153, 51), hill = Colour(51, 102, 0), sand = Colour(234, 192, 134),
                road = Colour(198, 134, 66), town = Colour(180, 40, 40), roof = Colour(255, 255, 255);
  // An island: overlapping ovals of land with a sand rim.
  const int blobs[][4] = {{160, 100, 140, 90}, {90, 130, 70, 60}, {230, 60, 80, 55}, {120, 50, 70, 45}};
  for (const auto& b : blobs) p.Ellipse(b[0], b[1], b[2] + 3, b[3] + 3, sand);
  for (const auto& b : blobs) p.Ellipse(b[0], b[1], b[2], b[3], land);
  // Hills.
  for (int k = 0; k < 14; ++k) {
    const int x = 40 + (k * 53) % 240, y = 30 + (k * 37) % 140;
    p.Line(x - 4, y + 3, x, y - 2, hill), p.Line(x, y - 2, x + 4, y + 3, hill);
  }
  for (const auto& r : kRoads)
    for (int w = 0; w < 2 && exists[r[0]] && exists[r[1]]; ++w)
      p.Line(TownX(r[0]) + w, TownY(r[0]), TownX(r[1]) + w, TownY(r[1]), road);
  for (int k = 0; k < 10; ++k) {
    if (!exists[k]) continue;
    const int x = TownX(k), y = TownY(k);
    p.Fill(x - 4, y - 2, 9, 5, town);
    p.Fill(x - 3, y - 4, 7, 2, roof);
    p.Frame(x - 4, y - 2, 9, 5, Colour(17, 17, 17));
  }
  return p;
}

// The name-entry grid: 17 columns by 7 rows of characters, each right of its cursor place. Doubled and
// copied at (0, 80), the picture covers the menu's panel, (0, 80) to (640, 400), and no more: the band
// below keeps the menu's dark fill, where the refusal balloon shows.
Picture NamingGrid(const GlyphSheet& glyphs) {
  Picture p(320, 160, Colour(27, 63, 95));
  const uint8_t ink = Colour(255, 255, 255), box = Colour(17, 17, 17), frame = Colour(250, 210, 60);
  const char* rows[7] = {"あいうえおはひふへほＡＢＣＤＥ", "かきくけこまみむめもＦＧＨＩＪ", "さしすせそや　ゆ　よＫＬＭＮＯ",
                         "たちつてとらりるれろＰＱＲＳＴ", "なにぬねのわ　を　んＵＶＷＸＹ", "っゃゅょ　ぁぃぅぇぉＺⅡ％（）",
                         "０１２３４５６７８９「／，．　"};
  const char* extra[7][2] = {{"\xe3\x82\x9b", "\xe3\x82\x9c"}, {"ー", "…"}, {"！", "？"}, {"心", "^2"}, {"→", ""}, {"←", ""}, {"", ""}};
  auto cellX = [](int cx) { return 16 * cx + 8 * (cx < 5 ? 0 : cx < 10 ? 1 : cx < 15 ? 2 : 3) + 16; };
  p.Fill(4, 45, 312, 114, box);
  p.Frame(4, 45, 312, 114, frame);
  for (int cy = 0; cy < 7; ++cy) {
    const auto chars = Utf8Characters(rows[cy]);
    for (int cx = 0; cx < 15; ++cx) glyphs.Draw(p, chars[size_t(cx)], cellX(cx), 16 * cy + 48, ink);
    for (int k = 0; k < 2; ++k)
      if (*extra[cy][k]) glyphs.Draw(p, extra[cy][k], cellX(15 + k), 16 * cy + 48, ink);
  }
  glyphs.DrawText(p, "おわり", cellX(15), 16 * 6 + 48, frame);
  // The name field above the grid: the name is drawn at (136, 32), its position marks on row 40.
  p.Fill(128, 26, 56, 18, box);
  p.Frame(128, 26, 56, 18, frame);
  return p;
}

Picture TitlePicture(const GlyphSheet& glyphs) {
  Picture p(320, 200);
  for (int y = 0; y < 200; ++y) {
    const int t = y * 255 / 199;
    for (int x = 0; x < 320; ++x) p.Set(x, y, DitheredColour(20 + t / 4, 30 + t / 3, 80 + t / 3, x, y));
  }
  // A skyline.
  const uint8_t city = Colour(17, 17, 17), window = Colour(250, 210, 60);
  for (int k = 0; k < 16; ++k) {
    const int w = 14 + (k * 7) % 10, h = 30 + (k * 29) % 50, x = k * 20 - 4;
    p.Fill(x, 200 - h, w, h, city);
    for (int j = 200 - h + 4; j < 196; j += 6)
      for (int i = x + 3; i < x + w - 2; i += 5)
        if ((i * 3 + j) % 7 < 3) p.Set(i, j, window);
  }
  // The opening drops its logo tiles on (182..266, 33..57) of this picture: the moon and the name keep
  // clear of that place.
  p.Ellipse(48, 30, 14, 14, Colour(255, 255, 204));
  glyphs.DrawText(p, "ＭＯＲＶＡＮＴＩＳ", 16, 68, Colour(102, 0, 0), 4);
  glyphs.DrawText(p, "ＭＯＲＶＡＮＴＩＳ", 14, 66, Colour(255, 255, 255), 4);
  return p;
}

// The loading screen's figure: three frames of a running person, each 39×37.
Picture LoadingFigure() {
  Picture p(117, 37);
  const uint8_t cloth = Colour(40, 90, 130), skin = Colour(250, 210, 180), line = Colour(17, 17, 17),
                hair = Colour(60, 36, 20);
  for (int f = 0; f < 3; ++f) {
    const int x = 39 * f + 12;
    p.Ellipse(x + 8, 7, 5, 5, skin), p.EllipseOutline(x + 8, 7, 5, 5, line);
    p.Fill(x + 8, 2, 6, 4, hair), p.Set(x + 5, 7, line);
    p.Fill(x + 4, 13, 9, 11, cloth), p.Frame(x + 4, 13, 9, 11, line);
    const int swing = (f - 1) * 5;
    p.Line(x + 6, 24, x + 6 - swing, 35, cloth), p.Line(x + 10, 24, x + 10 + swing, 35, cloth);
    p.Line(x + 7, 24, x + 7 - swing, 35, cloth), p.Line(x + 11, 24, x + 11 + swing, 35, cloth);
    p.Line(x + 4, 15, x - 1 + swing, 21, skin), p.Line(x + 12, 15, x + 16 - swing, 21, skin);
  }
  return p;
}

// Three rooms side by side, 64 x 96 pixels each (drawn doubled: 128 x 192 from (96, 144), so the
// facility's name at (96, 336) shows just below the room): home and inn, shop, hall.
Picture Indoor() {
  Picture p(192, 96);
  const uint8_t wallA = Colour(234, 192, 134), wallB = Colour(171, 231, 255), wallC = Colour(187, 187, 187),
                floor = Colour(141, 85, 36), dark = Colour(60, 36, 20), shelf = Colour(153, 102, 51);
  const uint8_t walls[3] = {wallA, wallB, wallC};
  for (int c = 0; c < 3; ++c) {
    const int x = 64 * c;
    p.Fill(x, 0, 64, 56, walls[c]);
    p.Fill(x, 56, 64, 40, floor);
    for (int j = 60; j < 96; j += 8) p.Fill(x, j, 64, 1, dark);
    p.Frame(x, 0, 64, 96, dark);
  }
  p.Fill(8, 14, 16, 12, Colour(102, 153, 204)), p.Frame(8, 14, 16, 12, dark);  // window
  p.Fill(40, 40, 20, 16, shelf), p.Frame(40, 40, 20, 16, dark);                // bed
  p.Fill(42, 37, 8, 4, Colour(255, 255, 255));
  p.Fill(4, 44, 56, 6, shelf), p.Frame(4, 44, 56, 6, dark);  // the home's and the inn's counter
  for (int k = 0; k < 2; ++k) p.Fill(70, 8 + 14 * k, 52, 3, shelf);  // shop shelves
  for (int k = 0; k < 6; ++k) p.Ellipse(76 + 8 * k, 5 + 14 * (k % 2), 2, 2, Colour(180, 40, 40));
  p.Fill(68, 44, 56, 6, shelf), p.Frame(68, 44, 56, 6, dark);  // shop counter
  p.Fill(140, 6, 40, 14, Colour(180, 40, 40)), p.Frame(140, 6, 40, 14, dark);  // banner
  p.Ellipse(160, 50, 26, 8, Colour(34, 120, 60)), p.EllipseOutline(160, 50, 26, 8, dark);  // the hall's table
  return p;
}

// How a facility person stands in one frame: how far the head and shoulders drop (a bow), and where
// each hand is: 0 at the side, 1 raised to the face (talking), 2 held out to the left (toward the
// members), 3 above the head, 4 down on the counter in front.
struct Stance {
  int drop = 0;
  int nearHand = 0, farHand = 0;
};

void Person(Picture& p, int x, int y, int w, int h, int look, Stance st = {},
            Expression face = Expression::Normal) {
  static const int cloth[][3] = {{60, 110, 200}, {170, 40, 40}, {100, 200, 127}, {120, 80, 160}, {250, 210, 60}, {90, 90, 90}};
  const auto& c = cloth[look % 6];
  const uint8_t body = Colour(c[0], c[1], c[2]), line = Colour(34, 34, 34), skin = Colour(250, 210, 180);
  const int headW = std::min(16, w - 2), headH = std::min(h / 3, headW * 3 / 4 + 1);
  const int drop = std::min(st.drop, h / 4);
  HeadLook hl{Colour(60 + 30 * (look % 3), 40 + 10 * (look % 4), 20), look % 6, false};
  // A bow leans the head forward (left) as it drops.
  DrawHead(p, x + (w - headW) / 2 - drop / 2, y + drop, headW, headH, hl, face);
  // Shoulders, a body that widens downwards and two hands.
  const int top = y + drop + headH, bw = std::max(6, w * 2 / 3);
  for (int j = top; j < y + h; ++j) {
    const int widen = std::min((j - top) / 3, (w - bw) / 2);
    const int half = bw / 2 + widen;
    p.Fill(x + w / 2 - half, j, 2 * half, 1, body);
  }
  p.Frame(x + w / 2 - bw / 2, top, bw, 1, line);
  p.Fill(x + w / 2, top + 1, 1, std::max(1, (y + h - top) / 3), line);
  const int shoulderY = top + 1, sideY = top + (y + h - top) / 2;
  auto hand = [&](int kind, int shoulderX, int side) {
    int hx = shoulderX, hy = sideY;
    if (kind == 1) hx = shoulderX - 2 * side, hy = top - headH / 2;
    if (kind == 2) hx = x + (side < 0 ? 0 : w - 2), hy = shoulderY + 2;
    if (kind == 3) hx = shoulderX, hy = std::max(y, top - headH - 2);
    if (kind == 4) hx = shoulderX - 3, hy = sideY + 2;
    hx = std::clamp(hx, x, x + w - 2), hy = std::clamp(hy, y, y + h - 2);
    p.Line(shoulderX, shoulderY, hx, hy, body);
    p.Fill(hx, hy, 2, 2, skin);
  };
  hand(st.nearHand, x + w / 2 - bw / 2 - 1, -1);
  hand(st.farHand, x + w / 2 + bw / 2 - 1, 1);
}

// Facility people, hosts and portraits at the cells the town, the arena and the scenes read. Each
// person's frames show its movement: the clerks bow in four depths and raise a hand to talk, the hall
// master talks, shakes the dice cup and deals cards, the host talks and looks about.
Picture FacilityPeople() {
  Picture p(120, 352);
  int look = 0;
  // The opening's portrait at rest and talking (the same person, mouth open).
  Person(p, 0, 0, 20, 36, look), Person(p, 20, 0, 20, 36, look, {}, Expression::Shout);
  look += 2;
  // The named person at rest and talking.
  Person(p, 40, 0, 20, 28, 2), Person(p, 60, 0, 20, 28, 2, {0, 1, 0});
  // The inn's clerk (row 36) and the shop clerk (row 68): upright, bowing deeper and deeper, talking.
  const Stance clerk[6] = {{}, {2, 0, 0}, {4, 0, 0}, {6, 4, 4}, {8, 4, 4}, {0, 1, 2}};
  for (int k = 0; k < 6; ++k) Person(p, 16 * k, 36, 16, 32, 3, clerk[k]);
  for (int k = 0; k < 6; ++k) Person(p, 16 * k, 68, 16, 36, 0, clerk[k]);
  // The hall master: A at rest (0), talking (19), looking about (38, 57); B shaking the dice cup;
  // C the cup set down; D at the card table; E dealing, hand out (0), reaching (21), card down (42).
  const int master = 5;
  const Stance a[4] = {{}, {0, 1, 0}, {1, 0, 2}, {0, 2, 0}};
  for (int k = 0; k < 4; ++k) Person(p, 19 * k, 104, 19, 32, master, a[k]);
  Person(p, 0, 136, 32, 32, master, {0, 3, 3}), Person(p, 32, 136, 32, 32, master, {0, 2, 2});
  Person(p, 64, 136, 16, 32, master, {2, 4, 4});
  const Stance d[4] = {{}, {0, 1, 4}, {1, 4, 2}, {0, 4, 1}};
  for (int k = 0; k < 4; ++k) Person(p, 21 * k, 168, 21, 32, master, d[k]);
  const Stance e[3] = {{0, 0, 2}, {2, 0, 2}, {3, 4, 4}};
  for (int k = 0; k < 3; ++k) Person(p, 21 * k, 200, 21, 32, master, e[k]);
  // A card on the table.
  p.Fill(63, 200, 3, 5, Colour(255, 255, 255));
  p.Set(64, 202, Colour(180, 40, 40));
  look = 12;
  // The mysterious person; the host talking (24 at rest, 63 talking) and looking about (row 269).
  Person(p, 0, 232, 24, 31, look++);
  Person(p, 24, 232, 39, 37, 1), Person(p, 63, 232, 39, 37, 1, {0, 1, 0});
  Person(p, 0, 269, 39, 37, 1, {0, 0, 3}), Person(p, 39, 269, 39, 37, 1, {0, 2, 0});
  // The host's fifth frame: both arms up, announcing the end of a show.
  Person(p, 78, 269, 39, 37, 1, {0, 3, 3});
  look = 18;
  Person(p, 0, 306, 39, 44, look++), Person(p, 39, 306, 39, 44, look++);
  Person(p, 78, 306, 16, 40, look++), Person(p, 94, 306, 16, 40, look++);
  return p;
}

}  // namespace

void WriteScreens(Output& out, const GlyphSheet& glyphs) {
  out.Write("Graphics/map.bmp", TravelMap(out.source() / "stages").EncodeBmp());
  out.Write("Graphics/naming.bmp", NamingGrid(glyphs).EncodeBmp());
  out.Write("Graphics/title.bmp", TitlePicture(glyphs).EncodeBmp());
  out.Write("Graphics/quendaltei.bmp", LoadingFigure().EncodeBmp());
  out.Write("Graphics/indoor.bmp", Indoor().EncodeBmp());
  out.Write("Graphics/subcharacter.bmp", FacilityPeople().EncodeBmp());
}

}  // namespace datagen
