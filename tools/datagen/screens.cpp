// Pictures of whole screens and scenes: the travel map, the name-entry grid, the title picture, the
// loading screen's figure, the indoor backgrounds and the sheet of facility people.
#include <algorithm>

#include "art.h"
#include "generators.h"
#include "glyph_sheet.h"
#include "output.h"

namespace datagen {

namespace {

// Travel-map nodes of stages 0–9 (the doubled picture's pixels; the file holds half of them).
constexpr int kNodes[10][2] = {{352, 352}, {432, 256}, {496, 160}, {464, 64}, {336, 192},
                               {256, 288}, {242, 128}, {144, 96},  {160, 320}, {112, 224}};
constexpr int kRoads[][2] = {{0, 1}, {1, 2}, {2, 3}, {1, 4}, {4, 6}, {0, 5}, {5, 8}, {8, 9}, {9, 7}, {7, 6}, {5, 4}};

Picture TravelMap() {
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
    for (int w = 0; w < 2; ++w)
      p.Line(kNodes[r[0]][0] / 2 + w, kNodes[r[0]][1] / 2, kNodes[r[1]][0] / 2 + w, kNodes[r[1]][1] / 2, road);
  for (const auto& n : kNodes) {
    const int x = n[0] / 2, y = n[1] / 2;
    p.Fill(x - 4, y - 2, 9, 5, town);
    p.Fill(x - 3, y - 4, 7, 2, roof);
    p.Frame(x - 4, y - 2, 9, 5, Colour(17, 17, 17));
  }
  return p;
}

// The name-entry grid: 17 columns by 7 rows of characters, each right of its cursor place.
Picture NamingGrid(const GlyphSheet& glyphs) {
  Picture p(320, 200, Colour(27, 63, 95));
  const uint8_t ink = Colour(255, 255, 255), box = Colour(17, 17, 17), frame = Colour(250, 210, 60);
  const char* rows[7] = {"あいうえおはひふへほＡＢＣＤＥ", "かきくけこまみむめもＦＧＨＩＪ", "さしすせそや　ゆ　よＫＬＭＮＯ",
                         "たちつてとらりるれろＰＱＲＳＴ", "なにぬねのわ　を　んＵＶＷＸＹ", "っゃゅょ　ぁぃぅぇぉＺⅡ％（）",
                         "０１２３４５６７８９「／，．　"};
  const char* extra[7][2] = {{"\xe3\x82\x9b", "\xe3\x82\x9c"}, {"ー", "…"}, {"！", "？"}, {"心", "^2"}, {"→", ""}, {"←", ""}, {"", ""}};
  auto cellX = [](int cx) { return 16 * cx + 8 * (cx < 5 ? 0 : cx < 10 ? 1 : cx < 15 ? 2 : 3) + 16; };
  p.Fill(4, 45, 312, 117, box);
  p.Frame(4, 45, 312, 117, frame);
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
  p.Ellipse(250, 40, 14, 14, Colour(255, 255, 204));
  glyphs.DrawText(p, "ＭＯＲＶＡＮＴＩＳ", 16, 50, Colour(102, 0, 0), 4);
  glyphs.DrawText(p, "ＭＯＲＶＡＮＴＩＳ", 14, 48, Colour(255, 255, 255), 4);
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

// Three rooms side by side, 64 pixels each: home and inn, shop, hall.
Picture Indoor() {
  Picture p(192, 120);
  const uint8_t wallA = Colour(234, 192, 134), wallB = Colour(171, 231, 255), wallC = Colour(187, 187, 187),
                floor = Colour(141, 85, 36), dark = Colour(60, 36, 20), shelf = Colour(153, 102, 51);
  const uint8_t walls[3] = {wallA, wallB, wallC};
  for (int c = 0; c < 3; ++c) {
    const int x = 64 * c;
    p.Fill(x, 0, 64, 80, walls[c]);
    p.Fill(x, 80, 64, 40, floor);
    for (int j = 84; j < 120; j += 8) p.Fill(x, j, 64, 1, dark);
    p.Frame(x, 0, 64, 120, dark);
  }
  p.Fill(10, 30, 18, 14, Colour(102, 153, 204)), p.Frame(10, 30, 18, 14, dark);  // window
  p.Fill(34, 60, 24, 20, shelf), p.Frame(34, 60, 24, 20, dark);                    // bed
  p.Fill(36, 56, 8, 5, Colour(255, 255, 255));
  for (int k = 0; k < 3; ++k) p.Fill(70, 16 + 18 * k, 52, 3, shelf);             // shop shelves
  p.Fill(70, 66, 52, 14, shelf), p.Frame(70, 66, 52, 14, dark);                  // counter
  for (int k = 0; k < 6; ++k) p.Ellipse(76 + 8 * k, 13 + 18 * (k % 3), 2, 2, Colour(180, 40, 40));
  p.Fill(140, 10, 40, 20, Colour(180, 40, 40)), p.Frame(140, 10, 40, 20, dark);  // banner
  p.Ellipse(160, 98, 26, 10, Colour(221, 221, 221)), p.EllipseOutline(160, 98, 26, 10, dark);
  return p;
}

void Person(Picture& p, int x, int y, int w, int h, int look, Expression face = Expression::Normal) {
  static const int cloth[][3] = {{60, 110, 200}, {170, 40, 40}, {100, 200, 127}, {120, 80, 160}, {250, 210, 60}, {90, 90, 90}};
  const auto& c = cloth[look % 6];
  const uint8_t body = Colour(c[0], c[1], c[2]), line = Colour(34, 34, 34), skin = Colour(250, 210, 180);
  const int headW = std::min(16, w - 2), headH = std::min(h / 3, headW * 3 / 4 + 1);
  HeadLook hl{Colour(60 + 30 * (look % 3), 40 + 10 * (look % 4), 20), look % 6, false};
  DrawHead(p, x + (w - headW) / 2, y, headW, headH, hl, face);
  // Shoulders, a body that widens downwards and two hands.
  const int top = y + headH, bw = std::max(6, w * 2 / 3);
  for (int j = top; j < y + h; ++j) {
    const int widen = std::min((j - top) / 3, (w - bw) / 2);
    const int half = bw / 2 + widen;
    p.Fill(x + w / 2 - half, j, 2 * half, 1, body);
  }
  p.Fill(x + w / 2 - bw / 2 - 1, top + (h - headH) / 2, 2, 2, skin);
  p.Fill(x + w / 2 + bw / 2 - 1, top + (h - headH) / 2, 2, 2, skin);
  p.Frame(x + w / 2 - bw / 2, top, bw, 1, line);
  p.Fill(x + w / 2, top + 1, 1, std::max(1, (h - headH) / 3), line);
}

// Facility people, hosts and portraits at the cells the town, the arena and the scenes read.
Picture FacilityPeople() {
  Picture p(112, 352);
  int look = 0;
  // The opening's portrait at rest and talking (the same person, mouth open).
  Person(p, 0, 0, 20, 36, look), Person(p, 20, 0, 20, 36, look, Expression::Shout);
  look += 2;
  Person(p, 40, 0, 20, 28, look++), Person(p, 60, 0, 20, 28, look++);
  for (int k = 0; k < 6; ++k) Person(p, 16 * k, 36, 16, 32, look++);
  for (int k = 0; k < 6; ++k) Person(p, 16 * k, 68, 16, 36, look++);
  for (int row = 0; row < 4; ++row)
    for (int k = 0; k < 6; ++k) Person(p, 16 * k, 104 + 32 * row, 16, 32, look++);
  p.Fill(63, 200, 3, 5, Colour(255, 255, 255));
  Person(p, 0, 232, 24, 31, look++), Person(p, 24, 232, 39, 37, look++), Person(p, 63, 232, 39, 37, look++);
  Person(p, 0, 269, 39, 37, look++), Person(p, 39, 269, 39, 37, look++), Person(p, 78, 269, 34, 37, look++);
  Person(p, 0, 306, 39, 44, look++), Person(p, 39, 306, 39, 44, look++);
  Person(p, 78, 306, 16, 40, look++), Person(p, 94, 306, 16, 40, look++);
  return p;
}

}  // namespace

void WriteScreens(Output& out, const GlyphSheet& glyphs) {
  out.Write("Graphics/map.bmp", TravelMap().EncodeBmp());
  out.Write("Graphics/naming.bmp", NamingGrid(glyphs).EncodeBmp());
  out.Write("Graphics/title.bmp", TitlePicture(glyphs).EncodeBmp());
  out.Write("Graphics/quendaltei.bmp", LoadingFigure().EncodeBmp());
  out.Write("Graphics/indoor.bmp", Indoor().EncodeBmp());
  out.Write("Graphics/subcharacter.bmp", FacilityPeople().EncodeBmp());
}

}  // namespace datagen
