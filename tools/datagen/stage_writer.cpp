/*
 * Turns plain-text .stage recipes into a stage's data file, its section picture, its object
 * picture and any synthesised sounds. BuildStages parses every recipe in a folder with ParseRecipe
 * into a Recipe, which holds a StageDesc plus art and sound requests. It then checks the whole set
 * with ValidatePack, which runs ValidateStage on each stage and cross-checks names, CONNECT links
 * and area changes, and it writes output through WriteWhole only when nothing was reported.
 * WriteStageFile renders a StageDesc as CRLF lines grouped in #NAMESTART#/#NAMEEND# sections, and
 * ValidateStage renders it again to check line lengths. Pictures are drawn on Image in palette
 * colours and encoded as 24-bit BMP.
 */
#include "stage_writer.h"

#include <iconv.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <map>
#include <ostream>
#include <set>
#include <sstream>

#include "building_art.h"
#include "section_image.h"
#include "stage/slope_shapes.h"

namespace stagegen {

namespace {

// ---------------------------------------------------------------------------------------------------
// Writing the file.

std::string Hex(int value) {
  // A negative value is written as a minus sign followed by the hex of its magnitude: -10 becomes
  // "-a", while 300 becomes "12c". Widening to int64_t before negating keeps INT_MIN from
  // overflowing.
  char text[16];
  if (value < 0) {
    std::snprintf(text, sizeof text, "-%x", unsigned(-int64_t(value)));
  } else {
    std::snprintf(text, sizeof text, "%x", unsigned(value));
  }
  return text;
}
// Decimal is used only for the fields the writer keeps in base ten: timer limits and starts, MOVE
// frames and parameters, and CONNECT links.
std::string Dec(int value) { return std::to_string(value); }

// A data line: a comma, then each value followed by a comma.
std::string DataLine(const std::vector<std::string>& values) {
  // The leading comma is part of the line format: {"1f", "0"} becomes ",1f,0,", and an empty list
  // gives just ",".
  std::string line = ",";
  for (const std::string& v : values) line += v + ",";
  return line;
}
std::vector<std::string> HexAll(std::initializer_list<int> values) {
  std::vector<std::string> out;
  for (int v : values) out.push_back(Hex(v));
  return out;
}

// Accumulates the file's bytes with every line ended by CR LF. Section brackets its lines between
// #NAMESTART# and #NAMEEND# markers and writes both markers even when the list is empty.
class FileText {
 public:
  void Line(const std::string& text) { bytes_ += text + "\r\n"; }
  void Section(const std::string& name, const std::vector<std::string>& lines) {
    Line("#" + name + "START#");
    for (const std::string& l : lines) Line(l);
    Line("#" + name + "END#");
  }
  const std::string& bytes() const { return bytes_; }

 private:
  std::string bytes_;
};

// Writes one data line per grid row with each cell in hex, so the section has as many lines as the
// grid has rows.
std::vector<std::string> GridLines(const Grid& grid) {
  std::vector<std::string> lines;
  for (const auto& row : grid) {
    std::vector<std::string> values;
    for (int v : row) values.push_back(Hex(v));
    lines.push_back(DataLine(values));
  }
  return lines;
}

// Flattens the points into column, row, height triples on a single line; an empty list yields ",".
std::string PointsLine(const std::vector<Point>& points) {
  std::vector<std::string> values;
  for (const Point& p : points) {
    values.push_back(Hex(p.column));
    values.push_back(Hex(p.row));
    values.push_back(Hex(p.height));
  }
  return DataLine(values);
}

// Box values always go out as col1, row1, z1, col2, row2, z2, the same order ParseRecipe reads
// them for exits, pits, shops and warps.
std::vector<std::string> BoxValues(const Box& b) { return HexAll({b.col1, b.row1, b.z1, b.col2, b.row2, b.z2}); }

// ---------------------------------------------------------------------------------------------------
// Checking.

bool Fits16(int v) { return v >= -32768 && v <= 32767; }
// Text fields are written raw, so a comma would split a field and a CR or LF would end the line
// early.
bool SafeText(const std::string& text) { return text.find_first_of(",\r\n") == std::string::npos; }

}  // namespace

// Sections are written in a fixed order. ANITYPE, the air-object sections and CONNECT appear only
// when set; every other section is written even when empty.
std::string WriteStageFile(const StageDesc& s) {
  FileText f;
  f.Section("HEIGHT", GridLines(s.heights));
  f.Section("SLOPE", GridLines(s.slopes));
  f.Section("FLOOR", GridLines(s.floors));
  f.Section("OUTSIDELEFT", {DataLine({Hex(s.outsideLeft)})});
  if (s.aniType) f.Section("ANITYPE", {DataLine({Hex(*s.aniType)})});
  if (!s.air.empty()) {
    std::vector<std::string> coords;
    // All air objects share one coordinate section, with column, row and base per line. Then each
    // object gets its own HEIGHT section, then each its own SLOPE, then each its own FLOOR, so the
    // k-th section of each kind belongs to the k-th coordinate line.
    for (const AirObject& a : s.air) coords.push_back(DataLine(HexAll({a.column, a.row, a.base})));
    f.Section("AIROBJECTCOORDINATE", coords);
    for (const AirObject& a : s.air) f.Section("AIROBJECTHEIGHT", GridLines(a.heights));
    for (const AirObject& a : s.air) f.Section("AIROBJECTSLOPE", GridLines(a.slopes));
    for (const AirObject& a : s.air) f.Section("AIROBJECTFLOOR", GridLines(a.floors));
  }
  std::vector<std::string> lines;
  // Each object line holds its eleven fields in hex, in the order the object directive lists them.
  for (const ObjectData& o : s.objects) {
    lines.push_back(DataLine(HexAll(
        {o.cellX, o.cellY, o.cellWidth, o.cellHeight, o.layerKind, o.column, o.row, o.z, o.width, o.depth, o.height})));
  }
  f.Section("OBJECTDATA", lines);
  lines.clear();
  for (const AreaChange& a : s.areaChanges) {
    // An exit line is the box followed by destination stage, area, stand-point row and kind.
    auto v = BoxValues(a.box);
    for (int x : {a.stage, a.area, a.standRow, a.kind}) v.push_back(Hex(x));
    lines.push_back(DataLine(v));
  }
  f.Section("AREACHANGE", lines);
  lines.clear();
  // Each stand-point row becomes one line of four points, twelve values in all.
  for (const auto& row : s.standPoints) lines.push_back(PointsLine({row.begin(), row.end()}));
  f.Section("STANDPOINT", lines);
  f.Section("COUNTRYNAME", {DataLine({s.countryName})});
  f.Section("FIELDTYPE", {DataLine(HexAll({s.fieldType, s.fieldType2, s.bossMusic, s.townspeople}))});
  lines.clear();
  // WEAPONTYPE and WEAPONPOINT lines pair up by index, which is why ValidateStage requires equal
  // counts.
  for (int code : s.weaponTypes) lines.push_back(DataLine({Hex(code)}));
  f.Section("WEAPONTYPE", lines);
  lines.clear();
  for (const Point& p : s.weaponPoints) lines.push_back(PointsLine({p}));
  f.Section("WEAPONPOINT", lines);
  lines.clear();
  for (const FollowerArea& a : s.followerAreas)
    lines.push_back(DataLine(HexAll({a.col1, a.row1, a.height, a.col2, a.row2})));
  f.Section("FOLLOWERAREA", lines);
  lines.clear();
  for (const Box& b : s.deleteAreas) lines.push_back(DataLine(BoxValues(b)));
  f.Section("DELETEAREA", lines);
  lines.clear();
  for (const auto& row : s.bossPoints) lines.push_back(PointsLine({row.begin(), row.end()}));
  f.Section("BOSSPOINT", lines);
  lines.clear();
  // A shop line is its box, facility, goods and kind, then its four points: 21 values.
  for (const Shop& shop : s.shops) {
    auto v = BoxValues(shop.box);
    for (int x : {shop.facility, shop.goods, shop.kind}) v.push_back(Hex(x));
    for (const Point& p : shop.points) {
      for (int x : {p.column, p.row, p.height}) v.push_back(Hex(x));
    }
    lines.push_back(DataLine(v));
  }
  f.Section("SHOP", lines);
  lines.clear();
  for (const Warp& w : s.warps) {
    auto v = BoxValues(w.box);
    for (int x : {w.kind, w.destination.column, w.destination.row, w.destination.height}) v.push_back(Hex(x));
    lines.push_back(DataLine(v));
  }
  f.Section("WARP", lines);
  // The eight duel points always form a single line of 24 values.
  f.Section("DUELSTANDPOINT", {PointsLine({s.duelPoints.begin(), s.duelPoints.end()})});
  lines.clear();
  // The timer's limit and start are decimal while repeat is hex, so a limit of 300 is written
  // "300", not "12c".
  for (const Timer& t : s.timers) lines.push_back(DataLine({Dec(t.limit), Dec(t.start), Hex(t.repeat)}));
  f.Section("TIME", lines);
  lines.clear();
  for (const MoveGraphic& g : s.graphics) {
    lines.push_back(DataLine(HexAll({g.left, g.top, g.width, g.height, g.offsetX, g.offsetY, g.offsetZ})));
  }
  f.Section("MOVEGRAPHIC", lines);
  lines.clear();
  // Sound paths go out exactly as written in the recipe.
  for (const std::string& path : s.sounds) lines.push_back(DataLine({path}));
  f.Section("MOVESOUND", lines);
  lines.clear();
  for (const MoveObject& m : s.moveObjects) {
    // Eight hex fields come first, then the eight destination values: 16 values per line.
    auto v = HexAll({m.kind, m.picture, m.column, m.row, m.z, m.width, m.depth, m.height});
    for (int d : m.destinations) v.push_back(Hex(d));
    lines.push_back(DataLine(v));
  }
  f.Section("MOVEOBJECT", lines);
  lines.clear();
  for (const MoveCommand& m : s.moves) {
    // Timer, target and kind are hex, but frame and the seven parameters are decimal.
    std::vector<std::string> v = {Hex(m.timer), Dec(m.frame), Hex(m.target), Hex(m.kind)};
    for (int p : m.params) v.push_back(Dec(p));
    lines.push_back(DataLine(v));
  }
  f.Section("MOVE", lines);
  if (s.connect) {
    const auto& c = *s.connect;
    // CONNECT links are written in decimal, -1 included.
    f.Section("CONNECT", {DataLine({Dec(c[0]), Dec(c[1]), Dec(c[2]), Dec(c[3])})});
  }
  f.Section("INTRODUCE", {DataLine({s.introduction})});
  return f.bytes();
}

// Collects every problem it finds instead of stopping at the first, each prefixed with the stage's
// name; an empty result means the stage passed.
std::vector<std::string> ValidateStage(const StageDesc& s) {
  std::vector<std::string> out;
  auto fail = [&](const std::string& text) { out.push_back(s.name + ": " + text); };
  // The HEIGHT grid fixes the map size: R rows, and C columns taken from its first row. Every
  // other grid and coordinate is checked against these two numbers.
  const int R = int(s.heights.size());
  const int C = R > 0 ? int(s.heights[0].size()) : 0;
  // Without any height cells nothing else can be measured, so checking ends here.
  if (R < 1 || C < 1) {
    fail("HEIGHT has no cells");
    return out;
  }
  // Reports a wrong row count, each row of the wrong width, and each value outside low..high, one
  // finding per bad value.
  auto checkGrid = [&](const Grid& grid, const char* name, int low, int high) {
    if (int(grid.size()) != R)
      fail(std::string(name) + ": " + std::to_string(grid.size()) + " rows, the map has " + std::to_string(R));
    for (size_t r = 0; r < grid.size(); ++r) {
      if (int(grid[r].size()) != C)
        fail(std::string(name) + " row " + std::to_string(r) + ": not " + std::to_string(C) + " values");
      for (int v : grid[r]) {
        if (v < low || v > high)
          fail(std::string(name) + " row " + std::to_string(r) + ": value " + std::to_string(v) + " out of range");
      }
    }
  };
  // HEIGHT values may go down to the 16-bit minimum but may not exceed 512. Slope codes run 0..18
  // and floor codes 0..36.
  checkGrid(s.heights, "HEIGHT", -32768, 512);
  checkGrid(s.slopes, "SLOPE", 0, 18);
  checkGrid(s.floors, "FLOOR", 0, 36);
  // A margin of outsideLeft columns is taken off each side. With C = 50 and outsideLeft = 5 the 40
  // remaining columns just pass, and a margin of 6 would fail.
  if (s.outsideLeft < 0 || C - 2 * s.outsideLeft < 40)
    fail("fewer than 40 playable columns (640 pixels) between the margins");
  if (s.aniType && (*s.aniType > -1 || *s.aniType < -6)) fail("ANITYPE not in -6..-1");
  // Only column and row are tested; height is not bounded here.
  auto inside = [&](const Point& p) { return p.column >= 0 && p.column < C && p.row >= 0 && p.row < R; };
  // Box bounds are inclusive on all three axes.
  auto inBox = [](const Point& p, const Box& b) {
    return p.column >= b.col1 && p.column <= b.col2 && p.row >= b.row1 && p.row <= b.row2 && p.height >= b.z1 &&
           p.height <= b.z2;
  };
  auto ordered = [](const Box& b) { return b.col1 <= b.col2 && b.row1 <= b.row2 && b.z1 <= b.z2; };

  for (size_t i = 0; i < s.air.size(); ++i) {
    const AirObject& a = s.air[i];
    std::string label = "air object " + std::to_string(i);
    // D and W, the air object's depth and width, come from its HEIGHT grid, and its slope and
    // floor grids must match both.
    int D = int(a.heights.size()), W = D > 0 ? int(a.heights[0].size()) : 0;
    if (D < 1 || W < 1) fail(label + ": no cells");
    for (const Grid* g : {&a.heights, &a.slopes, &a.floors}) {
      if (int(g->size()) != D) fail(label + ": its grids differ in depth");
      for (const auto& row : *g) {
        if (int(row.size()) != W) fail(label + ": its grids differ in width");
      }
    }
    // The platform's footprint must lie entirely in the map: a width-4 object fits at column C - 4
    // but reaches out at C - 3.
    if (a.column < 0 || a.row < 0 || a.column + W > C || a.row + D > R) fail(label + ": reaches outside the map");
    if (a.base < 0 || !Fits16(a.base)) fail(label + ": base out of range");
  }
  if (s.objects.size() > 247) fail("more than 247 OBJECTDATA rows (object numbers run to 254)");
  for (const ObjectData& o : s.objects) {
    if (o.layerKind < 0 || o.layerKind > 7) fail("OBJECTDATA: drawing kind not in 0..7");
  }
  if (s.fieldType != 0 && s.fieldType != 1) fail("FIELDTYPE: field type not 0 or 1");
  if (s.fieldType2 < 0 || s.fieldType2 > 9) fail("FIELDTYPE: colour scheme not in 0..9");
  for (int code : s.weaponTypes) {
    if (code < 0 || code > 2) fail("WEAPONTYPE: code not 0, 1 or 2");
  }
  // WEAPONTYPE and WEAPONPOINT are written as separate sections matched by index, so their lengths
  // must agree.
  if (s.weaponPoints.size() != s.weaponTypes.size()) fail("not one WEAPONPOINT line per WEAPONTYPE line");
  for (const Point& p : s.weaponPoints) {
    if (!inside(p)) fail("WEAPONPOINT outside the map");
  }
  // Only emptiness is tested here. Whether an AREACHANGE's standRow exists in its destination is
  // checked by ValidatePack.
  if (s.standPoints.empty()) fail("no STANDPOINT row 0");
  // These are the boxes no stand point may fall in: kind-0 exits, shops and warps, plus every pit.
  // Boxes of other kinds are left out.
  std::vector<Box> entries;
  for (const AreaChange& a : s.areaChanges) {
    if (a.kind == 0) entries.push_back(a.box);
  }
  for (const Shop& shop : s.shops) {
    if (shop.kind == 0) entries.push_back(shop.box);
  }
  for (const Warp& w : s.warps) {
    if (w.kind == 0) entries.push_back(w.box);
  }
  for (const Box& b : s.deleteAreas) entries.push_back(b);
  // Each stand point is tested against every such box, so a point inside two overlapping boxes
  // yields two findings.
  for (size_t r = 0; r < s.standPoints.size(); ++r) {
    for (const Point& p : s.standPoints[r]) {
      if (!inside(p)) fail("STANDPOINT row " + std::to_string(r) + ": a point outside the map");
      for (const Box& b : entries) {
        if (inBox(p, b))
          fail("STANDPOINT row " + std::to_string(r) + ": a point inside an exit, shop, warp or pit box");
      }
    }
  }
  if (s.followerAreas.empty()) fail("no FOLLOWERAREA box");
  for (const FollowerArea& a : s.followerAreas) {
    // col2 must be at least col1 + 2, so a box from column 10 to 12 (three columns) passes and one
    // from 10 to 11 fails; equal rows are allowed.
    if (a.col2 < a.col1 + 2 || a.row2 < a.row1) fail("FOLLOWERAREA box narrower than three columns or without rows");
    // Only the two corners are tested against the map.
    if (!inside({a.col1, a.row1, 0}) || !inside({a.col2, a.row2, 0})) fail("FOLLOWERAREA box outside the map");
  }
  if (s.bossPoints.empty()) fail("no BOSSPOINT row");
  for (const auto& row : s.bossPoints) {
    for (const Point& p : row) {
      if (!inside(p)) fail("BOSSPOINT outside the map");
    }
  }
  // Any stage can hold a free battle of up to eight places, each on a stand point of its own.
  for (size_t k = 0; k < s.duelPoints.size(); ++k)
    for (size_t j = 0; j < k; ++j)
      if (s.duelPoints[j].column == s.duelPoints[k].column && s.duelPoints[j].row == s.duelPoints[k].row)
        fail("DUELSTANDPOINT: places " + std::to_string(j) + " and " + std::to_string(k) + " share a point");
  for (const Point& p : s.duelPoints) {
    if (!inside(p)) fail("DUELSTANDPOINT outside the map");
  }
  // Box bounds must be in order for exits, shops, warps and pits alike, because inBox treats col1,
  // row1 and z1 as the lower bounds.
  for (const AreaChange& a : s.areaChanges) {
    if (a.kind != 0 && a.kind != 1) fail("AREACHANGE: kind not 0 or 1");
    if (!ordered(a.box)) fail("AREACHANGE: box bounds out of order");
  }
  for (const Shop& shop : s.shops) {
    if (shop.kind < 0 || shop.kind > 2) fail("SHOP: kind not 0, 1 or 2");
    if (shop.facility < 0 || shop.facility > 11) fail("SHOP: facility not in 0..11");
    if (!ordered(shop.box)) fail("SHOP: box bounds out of order");
    for (const Point& p : shop.points) {
      if (!inside(p)) fail("SHOP: a stand point outside the map");
    }
  }
  for (const Warp& w : s.warps) {
    if (w.kind < 0 || w.kind > 2) fail("WARP: kind not 0, 1 or 2");
    if (!ordered(w.box)) fail("WARP: box bounds out of order");
    if (!inside(w.destination)) fail("WARP: destination outside the map");
  }
  for (const Box& b : s.deleteAreas) {
    if (!ordered(b)) fail("DELETEAREA: box bounds out of order");
  }
  for (const Timer& t : s.timers) {
    // start may be -1 or any value below the limit, so a limit of 300 accepts starts from -1
    // through 299.
    if (t.limit < 1 || !Fits16(t.limit) || t.start < -1 || t.start >= t.limit)
      fail("TIME: limit below 1 or start outside it");
  }
  const int graphics = int(s.graphics.size());
  auto picture = [&](int n) { return n < 0 || n < graphics; };
  for (const MoveGraphic& g : s.graphics) {
    if (g.width <= 0 || g.height <= 0) fail("MOVEGRAPHIC: empty picture");
  }
  for (const std::string& path : s.sounds) {
    // A sound path must stay relative and inside the data folder: no leading slash, no "..", no
    // backslash. It must also end in ".wav".
    bool outside = path.empty() || path.front() == '/' || path.find("..") != std::string::npos ||
                   path.find('\\') != std::string::npos;
    if (path.size() > 99 || outside || path.size() < 4 || path.compare(path.size() - 4, 4, ".wav") != 0 ||
        !SafeText(path)) {
      fail("MOVESOUND: path not a .wav of at most 99 characters inside the data folder: " + path);
    }
  }
  for (const MoveObject& m : s.moveObjects) {
    if (m.kind < 0 || m.kind > 255) fail("MOVEOBJECT: kind not in 0..255");
    if (!picture(m.picture)) fail("MOVEOBJECT: picture number beyond MOVEGRAPHIC");
  }
  // Every MOVE line is checked against the stage's own timers, moving objects, sounds, air objects
  // and grids.
  for (size_t i = 0; i < s.moves.size(); ++i) {
    const MoveCommand& m = s.moves[i];
    std::string label = "MOVE line " + std::to_string(i) + ": ";
    const auto& p = m.params;
    if (m.timer < 0 || m.timer >= int(s.timers.size())) fail(label + "no such timer");
    if (m.kind < 0 || m.kind > 5) fail(label + "kind not in 0..5");
    // Kinds 0 to 3 act on a moving object, so their target must index moveObjects. Kinds 4 and 5
    // read target as an air-object index.
    if (m.kind <= 3 && (m.target < 0 || m.target >= int(s.moveObjects.size()))) fail(label + "no such moving object");
    if (m.kind == 1 && !picture(p[0])) fail(label + "picture number beyond MOVEGRAPHIC");
    if (m.kind == 2 && (p[0] < 0 || p[0] >= int(s.sounds.size()))) fail(label + "no such sound");
    // Kind 4 rewrites a rectangle of a grid. It uses the map's own grid when target is negative;
    // otherwise it uses the target air object's grid, whose size replaces R and C.
    if (m.kind == 4) {
      int rows = R, columns = C;
      if (m.target >= 0) {
        if (m.target >= int(s.air.size())) {
          fail(label + "no such air object");
          // With no such air object there is no grid to measure the rectangle against, so the
          // remaining checks for this line are skipped.
          continue;
        }
        rows = int(s.air[size_t(m.target)].heights.size());
        columns = rows > 0 ? int(s.air[size_t(m.target)].heights[0].size()) : 0;
      }
      // p[0] to p[3] are first column, first row, last column and last row, all inclusive.
      if (p[0] > p[2] || p[1] > p[3] || p[0] < 0 || p[1] < 0 || p[2] >= columns || p[3] >= rows) {
        fail(label + "rectangle outside its grid");
      }
      // Only upper bounds are tested for the slope and floor codes in p[5] and p[6].
      if (p[5] > 18 || p[6] > 36) fail(label + "slope or floor code out of range");
    }
    if (m.kind == 5 && (m.target < 0 || m.target >= int(s.air.size()))) fail(label + "no such air object");
    // Timer, frame and target must each fit in 16 bits.
    for (int v : {m.timer, m.frame, m.target}) {
      if (!Fits16(v)) fail(label + "value out of 16-bit range");
    }
  }
  if (!SafeText(s.countryName) || !SafeText(s.introduction)) fail("name or introduction holds a comma or a line end");
  // Whole-file checks: line lengths for the start-up reader, 16-bit values.
  std::string bytes = WriteStageFile(s);
  // Splits the rendered file on CR LF and counts lines from zero; any line longer than 511 bytes
  // is reported with its number.
  size_t start = 0, lineNo = 0;
  while (start < bytes.size()) {
    size_t end = bytes.find("\r\n", start);
    if (end - start > 511) fail("line " + std::to_string(lineNo) + " longer than 511 bytes");
    start = end + 2;
    ++lineNo;
  }
  return out;
}

// Runs ValidateStage on each stage, then adds the checks that need the whole set: duplicate names,
// CONNECT targets, required sections of story files, and AREACHANGE destinations.
std::vector<std::string> ValidatePack(const std::vector<StageDesc>& stages) {
  std::vector<std::string> out;
  std::map<std::string, const StageDesc*> byName;
  for (const StageDesc& s : stages) {
    for (std::string& f : ValidateStage(s)) out.push_back(std::move(f));
    // The first stage with a given name is kept for lookups; a later one with the same name is
    // only reported.
    if (!byName.emplace(s.name, &s).second) out.push_back(s.name + ": defined twice");
  }
  std::set<int> storyStages;
  for (const StageDesc& s : stages) {
    int stage = 0, area = 0;
    char tail = 0;
    // A name counts only if it is exactly "Stage<n>-<m>", because the third conversion must find
    // nothing left. "Stage3-0" records stage 3, while "Stage3-0b" records nothing.
    if (std::sscanf(s.name.c_str(), "Stage%d-%d%c", &stage, &area, &tail) == 2 && area == 0) storyStages.insert(stage);
  }
  for (const StageDesc& s : stages) {
    int stage = 0, area = 0;
    char tail = 0;
    bool areaZero = std::sscanf(s.name.c_str(), "Stage%d-%d%c", &stage, &area, &tail) == 2 && area == 0;
    // Every area-0 file must carry a CONNECT line.
    if (areaZero && !s.connect) out.push_back(s.name + ": an area-0 file needs CONNECT");
    // Story sections send minor enemies from follower areas and bring bosses to boss points.
    const bool section = std::sscanf(s.name.c_str(), "Stage%d-%d%c", &stage, &area, &tail) == 2;
    // Here any exact "Stage<n>-<m>" name counts as a story section, whatever its area.
    if (section && s.bossPoints.empty()) out.push_back(s.name + ": a story section needs BOSSPOINT rows");
    if (section && s.followerAreas.empty()) out.push_back(s.name + ": a story section needs FOLLOWERAREA rows");
    if (s.connect) {
      // A link of -1 is accepted. Any other link must be a stage number with an area-0 file in
      // this pack.
      for (int link : *s.connect) {
        if (link != -1 && storyStages.count(link) == 0)
          out.push_back(s.name + ": CONNECT names stage " + std::to_string(link) + ", which has no area 0");
      }
    }
    for (const AreaChange& a : s.areaChanges) {
      // The destination is looked up by the name it would have: stage 2, area 3 gives "Stage2-3".
      std::string target = "Stage" + std::to_string(a.stage) + "-" + std::to_string(a.area);
      auto it = byName.find(target);
      if (it == byName.end()) {
        out.push_back(s.name + ": AREACHANGE leads to " + target + ", which does not exist");
      } else if (a.standRow < 0 || a.standRow >= int(it->second->standPoints.size())) {
        out.push_back(s.name + ": AREACHANGE names STANDPOINT row " + std::to_string(a.standRow) + " of " + target +
                      ", which it lacks");
      }
    }
  }
  return out;
}

// -----------------------------------------------------------------------------------------------------
// Recipes.

namespace {

// Converts with iconv and returns nothing when the converter cannot be opened, when the input is
// not valid UTF-8, or when a character has no GBK form.
std::optional<std::string> Utf8ToGbk(const std::string& utf8) {
  iconv_t cd = iconv_open("GBK", "UTF-8");
  if (cd == iconv_t(-1)) return std::nullopt;
  // GBK uses one byte for ASCII and two for other characters, never more than the same character
  // takes in UTF-8, so this buffer cannot run out.
  std::string out(utf8.size() * 2 + 4, '\0');
  char* in = const_cast<char*>(utf8.data());
  size_t inLeft = utf8.size();
  char* to = out.data();
  size_t outLeft = out.size();
  size_t result = iconv(cd, &in, &inLeft, &to, &outLeft);
  iconv_close(cd);
  // Success also requires inLeft to be zero, meaning every input byte was consumed.
  if (result == size_t(-1) || inLeft != 0) return std::nullopt;
  // Shrinks the string to the bytes actually produced.
  out.resize(out.size() - outLeft);
  return out;
}

// A Grid is rows of columns: Filled(3, 5, 0) gives 3 rows of 5 zeros.
Grid Filled(int rows, int columns, int value) { return Grid(size_t(rows), std::vector<int>(size_t(columns), value)); }

}  // namespace

// Reads one directive per line: a keyword, then either free text or decimal integers. It fills the
// Recipe's StageDesc plus its backdrop, sprites and sounds to synthesise. The first bad line stops
// parsing, sets error to "line N: reason" and yields nothing, while ranges and cross-references
// are left to ValidateStage.
std::optional<Recipe> ParseRecipe(const std::string& text, std::string& error) {
  Recipe recipe;
  StageDesc& s = recipe.stage;
  std::istringstream lines(text);
  std::string line;
  int lineNo = 0;
  int R = 0, C = 0;
  bool sized = false;
  // Returns std::nullopt, so each branch can write return fail(...) and the optional<Recipe> is
  // built from it.
  auto fail = [&](const std::string& why) {
    error = "line " + std::to_string(lineNo) + ": " + why;
    return std::nullopt;
  };
  while (std::getline(lines, line)) {
    ++lineNo;
    size_t hash = line.find('#');
    // Everything from '#' on is a comment, in text directives too, so a name or introduction
    // cannot contain '#'.
    if (hash != std::string::npos) line.erase(hash);
    std::istringstream words(line);
    std::string key;
    // Blank and comment-only lines are skipped but still counted in lineNo.
    if (!(words >> key)) continue;
    std::string rest;
    std::getline(words, rest);
    // rest keeps the text after the keyword with leading spaces and tabs and trailing spaces, tabs
    // and CR trimmed, so CRLF recipe files parse like LF ones.
    rest.erase(0, rest.find_first_not_of(" \t"));
    while (!rest.empty() && (rest.back() == ' ' || rest.back() == '\t' || rest.back() == '\r')) rest.pop_back();
    // The numbers of the line, all of them decimal.
    std::vector<int> n;
    {
      // Each word is parsed as base ten. Any word that is not entirely a number empties the whole
      // list, so "size 40 x" fails every count check.
      std::istringstream numbers(rest);
      std::string word;
      while (numbers >> word) {
        char* end = nullptr;
        long v = std::strtol(word.c_str(), &end, 10);
        if (*end != 0) {
          n.clear();
          break;
        }
        n.push_back(int(v));
      }
    }
    // Counts must match exactly; extra numbers are an error, not ignored.
    auto need = [&](size_t count) { return n.size() == count; };
    // Fills the inclusive rectangle of columns n[0]..n[1] and rows n[2]..n[3] with n[4]; C and R
    // come from the last size line.
    auto grid = [&](Grid& g) -> bool {
      int c1 = n[0], c2 = n[1], r1 = n[2], r2 = n[3];
      if (c1 < 0 || r1 < 0 || c2 >= C || r2 >= R || c1 > c2 || r1 > r2) return false;
      for (int r = r1; r <= r2; ++r) {
        for (int c = c1; c <= c2; ++c) g[size_t(r)][size_t(c)] = n[4];
      }
      return true;
    };
    if (key == "file") {
      s.name = rest;
    } else if (key == "name" || key == "introduce") {
      auto gbk = Utf8ToGbk(rest);
      if (!gbk) return fail("text is not GBK-encodable");
      (key == "name" ? s.countryName : s.introduction) = *gbk;
    } else if (key == "size") {
      // size gives columns first, then rows.
      if (!need(2) || n[0] < 1 || n[1] < 1) return fail("size COLUMNS ROWS");
      C = n[0];
      R = n[1];
      // size resets all three grids to zero, so terrain given before a second size line is lost.
      s.heights = Filled(R, C, 0);
      s.slopes = Filled(R, C, 0);
      s.floors = Filled(R, C, 0);
      sized = true;
    } else if (!sized && (key == "height" || key == "slope" || key == "floor" || key == "ramp")) {
      return fail("terrain before size");
    } else if (key == "height" || key == "slope" || key == "floor") {
      if (!need(5)) return fail(key + " C1 C2 R1 R2 VALUE");
      if (!grid(key == "height" ? s.heights : key == "slope" ? s.slopes : s.floors))
        return fail("cells outside the map");
    } else if (key == "ramp") {
      // Heights step by half the slope's rise per column, so the border surfaces meet.
      if (!need(6) || n[5] < 1 || n[5] > 10) return fail("ramp C1 C2 R1 R2 FIRSTHEIGHT CODE(1..10)");
      int code = n[5];
      // Codes 1..5 give steps of 1, 2, 4, 8 or 16 per column, and codes 6..10 give the same steps
      // downward. Code 3 gives (2 << 2) / 2 = 4, and code 7 gives -2.
      int step = (2 << ((code - 1) % 5)) / 2 * (code <= 5 ? 1 : -1);
      if (n[0] < 0 || n[2] < 0 || n[1] >= C || n[3] >= R || n[0] > n[1] || n[2] > n[3])
        return fail("cells outside the map");
      for (int r = n[2]; r <= n[3]; ++r) {
        for (int c = n[0]; c <= n[1]; ++c) {
          // For example, "ramp 4 6 0 0 10 2" writes heights 10, 12, 14 along columns 4 to 6 of row
          // 0, with slope code 2 in each.
          s.heights[size_t(r)][size_t(c)] = n[4] + (c - n[0]) * step;
          s.slopes[size_t(r)][size_t(c)] = code;
        }
      }
    } else if (key == "outside-left") {
      if (!need(1)) return fail("outside-left N");
      s.outsideLeft = n[0];
    } else if (key == "ani-type") {
      if (!need(1)) return fail("ani-type N");
      s.aniType = n[0];
    } else if (key == "field") {
      if (!need(4)) return fail("field TYPE SCHEME BOSSMUSIC TOWNSPEOPLE");
      s.fieldType = n[0], s.fieldType2 = n[1], s.bossMusic = n[2], s.townspeople = n[3];
    } else if (key == "connect") {
      if (!need(4)) return fail("connect UP DOWN LEFT RIGHT");
      // Links are given as up, down, left, right.
      s.connect = std::array<int, 4>{n[0], n[1], n[2], n[3]};
    } else if (key == "air") {
      // A platform of even height, with one slope and one floor code for all its cells.
      if (n.size() != 6 && n.size() != 8) return fail("air COLUMN ROW BASE WIDTH DEPTH HEIGHT [SLOPE FLOOR]");
      // Width n[3] and depth n[4] must be positive; position and base against the map are checked
      // later.
      if (n[3] < 1 || n[4] < 1) return fail("air object without cells");
      // The grids are depth rows by width columns, each filled with one height, slope and floor.
      // Slope and floor are 0 when only six numbers are given.
      AirObject a{n[0],
                  n[1],
                  n[2],
                  Filled(n[4], n[3], n[5]),
                  Filled(n[4], n[3], n.size() == 8 ? n[6] : 0),
                  Filled(n[4], n[3], n.size() == 8 ? n[7] : 0)};
      s.air.push_back(a);
    } else if (key == "object") {
      if (!need(11)) return fail("object CELLX CELLY CELLW CELLH KIND COLUMN ROW Z WIDTH DEPTH HEIGHT");
      s.objects.push_back({n[0], n[1], n[2], n[3], n[4], n[5], n[6], n[7], n[8], n[9], n[10]});
    } else if (key == "exit") {
      if (!need(10)) return fail("exit C1 R1 Z1 C2 R2 Z2 STAGE AREA STANDROW KIND");
      s.areaChanges.push_back({{n[0], n[1], n[2], n[3], n[4], n[5]}, n[6], n[7], n[8], n[9]});
    } else if (key == "stand" || key == "boss") {
      if (!need(12)) return fail(key + " followed by four points COLUMN ROW HEIGHT");
      std::array<Point, 4> row;
      // Four points of three numbers each: point e takes n[3e], n[3e+1] and n[3e+2].
      for (int e = 0; e < 4; ++e) row[size_t(e)] = {n[size_t(3 * e)], n[size_t(3 * e + 1)], n[size_t(3 * e + 2)]};
      (key == "stand" ? s.standPoints : s.bossPoints).push_back(row);
    } else if (key == "weapon") {
      if (!need(4)) return fail("weapon CODE COLUMN ROW HEIGHT");
      // A weapon line adds to both lists at once, which keeps WEAPONTYPE and WEAPONPOINT in step.
      s.weaponTypes.push_back(n[0]);
      s.weaponPoints.push_back({n[1], n[2], n[3]});
    } else if (key == "follower") {
      if (!need(5)) return fail("follower C1 R1 HEIGHT C2 R2");
      s.followerAreas.push_back({n[0], n[1], n[2], n[3], n[4]});
    } else if (key == "pit") {
      if (!need(6)) return fail("pit C1 R1 Z1 C2 R2 Z2");
      s.deleteAreas.push_back({n[0], n[1], n[2], n[3], n[4], n[5]});
    } else if (key == "shop") {
      if (!need(21)) return fail("shop C1 R1 Z1 C2 R2 Z2 FACILITY GOODS KIND and four points");
      // The shop's four points follow its nine leading values: point e is n[9 + 3e] through n[11 +
      // 3e].
      Shop shop{{n[0], n[1], n[2], n[3], n[4], n[5]}, n[6], n[7], n[8], {}};
      for (int e = 0; e < 4; ++e)
        shop.points[size_t(e)] = {n[size_t(9 + 3 * e)], n[size_t(10 + 3 * e)], n[size_t(11 + 3 * e)]};
      s.shops.push_back(shop);
    } else if (key == "warp") {
      if (!need(10)) return fail("warp C1 R1 Z1 C2 R2 Z2 KIND COLUMN ROW HEIGHT");
      s.warps.push_back({{n[0], n[1], n[2], n[3], n[4], n[5]}, n[6], {n[7], n[8], n[9]}});
    } else if (key == "duel") {
      if (!need(24)) return fail("duel followed by eight points COLUMN ROW HEIGHT");
      // duel fills the fixed eight places, so a second duel line overwrites the first.
      for (int k = 0; k < 8; ++k)
        s.duelPoints[size_t(k)] = {n[size_t(3 * k)], n[size_t(3 * k + 1)], n[size_t(3 * k + 2)]};
    } else if (key == "timer") {
      if (!need(3)) return fail("timer LIMIT START REPEAT");
      s.timers.push_back({n[0], n[1], n[2]});
    } else if (key == "graphic") {
      if (!need(7)) return fail("graphic LEFT TOP WIDTH HEIGHT OFFSETX OFFSETY OFFSETZ");
      s.graphics.push_back({n[0], n[1], n[2], n[3], n[4], n[5], n[6]});
    } else if (key == "sound") {
      std::istringstream parts(rest);
      SoundRecipe sound;
      // sound takes a path and an optional kind word rather than numbers. Every path goes into
      // MOVESOUND, but only a sound with a kind is synthesised.
      parts >> sound.path >> sound.kind;
      if (sound.path.empty()) return fail("sound PATH [creak|splash|chime]");
      s.sounds.push_back(sound.path);
      if (!sound.kind.empty()) recipe.synthSounds.push_back(sound);
    } else if (key == "mover") {
      if (!need(16)) return fail("mover KIND PICTURE COLUMN ROW Z WIDTH DEPTH HEIGHT and eight destination values");
      MoveObject m{n[0], n[1], n[2], n[3], n[4], n[5], n[6], n[7], {}};
      for (int k = 0; k < 8; ++k) m.destinations[size_t(k)] = n[size_t(8 + k)];
      s.moveObjects.push_back(m);
    } else if (key == "move") {
      if (!need(11)) return fail("move TIMER FRAME TARGET KIND P1..P7");
      MoveCommand m{n[0], n[1], n[2], n[3], {}};
      for (int k = 0; k < 7; ++k) m.params[size_t(k)] = n[size_t(4 + k)];
      s.moves.push_back(m);
    } else if (key == "backdrop") {
      // The text must be exactly one of the three words; DrawSectionPicture picks its sky and hill
      // colours by it.
      if (rest != "day" && rest != "dusk" && rest != "night") return fail("backdrop day|dusk|night");
      recipe.backdrop = rest;
    } else if (key == "sprite") {
      std::istringstream parts(rest);
      Sprite sprite;
      parts >> sprite.kind >> sprite.x >> sprite.y >> sprite.width >> sprite.height;
      // Any unreadable field fails the stream and with it the line. The kind itself is not
      // checked, and an unmatched kind is drawn by the last branch of DrawObjectPicture.
      if (!parts || sprite.width < 1 || sprite.height < 1 || sprite.x < 0 || sprite.y < 0)
        return fail("sprite KIND X Y WIDTH HEIGHT");
      recipe.sprites.push_back(sprite);
    } else {
      return fail("unknown directive " + key);
    }
  }
  // A file name and a size are both required; in these errors the line number is the count of
  // lines read.
  if (s.name.empty()) return fail("no file name");
  if (!sized) return fail("no size");
  return recipe;
}

// -----------------------------------------------------------------------------------------------------
// Pictures, in the game palette's colours (mostly its colour cube, each channel 0, 51, ..., 255) and the
// key colour.

namespace {

// Any floor code with a positive depth counts as water.
bool Water(int floor) { return stageshape::FloorDepth(floor) > 0; }
// Water's paint: two shades rippling on its surface, a darker one on its front.
constexpr Rgb kWaterLight = Cube(1, 3, 5), kWaterDark = Cube(0, 2, 4), kWaterFront = Cube(0, 1, 3);
bool Hazard(int floor) { return floor == 26 || floor == 27 || floor == 28 || floor == 33 || floor == 34; }

}  // namespace

// Compares exactly against the three water paints; any other colour, however close, returns false.
bool IsWaterPaint(uint8_t r, uint8_t g, uint8_t b) {
  const Rgb c{r, g, b};
  return c == kWaterLight || c == kWaterDark || c == kWaterFront;
}

// Draws the section at half the world scale: sky, a dark top band and two hill lines, then every
// map row from back to front with its buildings, cell tops, faces and raised platforms. Nearer
// rows overdraw farther ones.
std::string DrawSectionPicture(const Recipe& recipe, const Lettering& lettering) {
  const StageDesc& s = recipe.stage;
  const int R = int(s.heights.size());
  const int C = R > 0 ? int(s.heights[0].size()) : 0;
  // Margins are left out of the picture. C = 50 with outsideLeft = 5 gives 40 columns of 8 pixels,
  // a 320-pixel picture, and 8 pixels is the minimum width.
  const int width = std::max(8, (C - 2 * s.outsideLeft) * 8);
  const int height = 200;
  Rgb skyTop = Cube(2, 3, 5), skyLow = Cube(3, 4, 5), hill = Cube(1, 3, 1), hillFar = Cube(2, 3, 2);
  if (recipe.backdrop == "dusk")
    skyTop = Cube(3, 2, 3), skyLow = Cube(5, 3, 2), hill = Cube(2, 1, 1), hillFar = Cube(3, 2, 2);
  if (recipe.backdrop == "night")
    skyTop = Cube(0, 0, 1), skyLow = Cube(0, 1, 2), hill = Cube(0, 1, 1), hillFar = Cube(0, 1, 2);
  Image image(width, height, skyTop);
  // World x of a picture column, screen y of a picture row: both doubled.
  const int horizon = (406 - 4 * R) / 2;
  // The sky grades from skyTop to skyLow down to the horizon. With R = 20 the horizon is (406 -
  // 80) / 2 = 163, and picture row 100 gets level 400 / 163 = 2.
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // Ordered dither between the two sky colours, lower rows lighter.
      int level = horizon > 0 ? y * 4 / std::max(1, horizon) : 4;
      // Level 2 turns every other pixel, in a checkerboard, to the low colour, and level 3 or more
      // turns all of them, so the blend moves in two steps.
      bool low = ((x + y) & 1) ? level >= 2 : level >= 3;
      image.Set(x, y, low ? skyLow : skyTop);
    }
  }
  // The top 80 rows as drawn lie under the strip of names, numbers and gauges: a dark, quiet band with
  // a faint lower edge, on which white texts read.
  const int stripRows = std::min(40, height);
  // stripRows caps the band at 40 picture rows. All but its last row are near-black, and the last
  // row is a slightly lighter line.
  image.Fill(0, 0, width, stripRows - 1, Cube(0, 0, 1));
  image.Fill(0, stripRows - 1, width, 1, Cube(1, 1, 2));
  for (int x = 0; x < width; ++x) {
    // Two summed sines give each column's hill height above the horizon: 10 to 42 rows for the far
    // hill and 2 to 26 for the near one. The far hill is drawn first so the near one covers it.
    int far = int(26 + 10 * std::sin(x / 31.0) + 6 * std::sin(x / 11.3));
    int near = int(14 + 8 * std::sin(x / 19.0 + 1.3) + 4 * std::sin(x / 6.7));
    image.Fill(x, horizon - far, 1, far, hillFar);
    image.Fill(x, horizon - near, 1, near, hill);
  }
  // Only column and row are tested; pit heights play no part in painting.
  auto inPit = [&](int column, int row) {
    for (const Box& b : s.deleteAreas) {
      if (column >= b.col1 && column <= b.col2 && row >= b.row1 && row <= b.row2) return true;
    }
    return false;
  };
  // Building fronts are placed once here and drawn row by row inside the loop.
  const std::vector<BuildingFront> buildings = PlaceBuildingFronts(s);
  // Rows from the back to the front, each cell's top and its front face; a building stands right
  // behind the row its door opens on.
  for (int r = 0; r < R; ++r) {
    // A row's buildings are drawn before its ground, so the ground of this row and nearer rows
    // covers their lower edge.
    DrawBuildingFronts(image, buildings, r, lettering);
    const int front = 406 - 4 * (R - r - 1);  // screen y of the row's front border
    for (int px = 0; px < width; ++px) {
      // Each picture column covers two world pixels and samples the middle one. Every 16 world
      // pixels make one map column, shifted by the left margin.
      const double worldX = px * 2.0 + 1.0;
      const int c = int(worldX / 16) + s.outsideLeft;
      if (c < 0 || c >= C) continue;
      // across is the sample's position inside its column, from 0 to 16, which Lift uses to follow
      // a slope.
      const double across = worldX - 16.0 * (c - s.outsideLeft);
      const int h = s.heights[size_t(r)][size_t(c)];
      const int floor = s.floors[size_t(r)][size_t(c)];
      // Water shows at its surface, where a fighter standing on the bed is cut off (the bed itself lies
      // under it, out of sight).
      double lift = 0;
      stageshape::Lift(s.slopes[size_t(r)][size_t(c)], across, 2, lift);
      // Heights of 512 or more are drawn as a block 1024 tall. Otherwise the surface is twice the
      // height, plus the slope's lift, plus the floor's depth.
      const double surface = h >= 512 ? 1024 : 2.0 * h + lift + stageshape::FloorDepth(floor);
      Rgb top = (r + c) % 2 ? Cube(2, 4, 1) : Cube(2, 3, 1);
      Rgb face = Cube(3, 2, 1);
      // The street in front of a door is paved: there a fighter walks in.
      if (InShopBox(s, c, r)) top = (px / 4 + r) % 2 ? Cube(4, 4, 3) : Cube(3, 3, 3), face = Cube(2, 2, 2);
      // Each paint here overrides the one before: water over paving, hazard over water, then the
      // tall block, and last pit or below-ground black.
      if (Water(floor)) top = (r + px / 3) % 2 ? kWaterDark : kWaterLight, face = kWaterFront;
      if (Hazard(floor)) top = (r + c) % 2 ? Cube(5, 2, 0) : Cube(4, 1, 0), face = Cube(3, 0, 0);
      if (h >= 512) top = Cube(2, 2, 2), face = Cube(1, 1, 1);
      if (inPit(c, r) || surface < 0) top = Cube(0, 0, 0), face = Cube(0, 0, 0);
      // A hole shows as a dark opening at ground level.
      const double shown = std::max(surface, 0.0);
      // Each cell gets a top 4 units deep (2 picture rows) above a face that reaches down to the
      // row's ground at front / 2. With front 406 and shown 20, the top spans rows 191 to 192 and
      // the face rows 193 to 202.
      const int topY = int(std::floor((front - 4 - shown) / 2));
      const int faceY = int(std::floor((front - shown) / 2));
      const int groundY = front / 2;
      for (int y = topY; y < faceY; ++y) image.Set(px, y, top);
      for (int y = faceY; y < groundY; ++y) image.Set(px, y, y == faceY ? Cube(1, 1, 0) : face);
    }
    // The raised platforms whose front row this is, as slabs between their underside and their top.
    for (const AirObject& a : s.air) {
      // An air object is drawn once, with the row holding its front edge (a.row + D - 1), so it
      // covers the ground of every row behind it.
      const int D = int(a.heights.size());
      if (D == 0 || a.row + D - 1 != r) continue;
      const int W = int(a.heights[0].size());
      // Its span uses the same 8-pixel columns as the ground, with the left margin removed.
      const int x0 = (a.column - s.outsideLeft) * 8, x1 = (a.column + W - s.outsideLeft) * 8;
      // Only the first cell's height is read; ParseRecipe fills every cell with one height.
      const int topSurface = 2 * (a.base + a.heights[0][0]);
      const int backY = 406 - 4 * (R - a.row);
      // The top runs from the back edge to the front at the platform's height. The face runs from
      // there down to the base, and a dark line marks the bottom.
      const int slabTop = (backY - topSurface) / 2, slabFace = (front - topSurface) / 2,
                slabBottom = (front - 2 * a.base) / 2;
      image.Fill(x0, slabTop, x1 - x0, slabFace - slabTop, Cube(3, 3, 3));
      image.Fill(x0, slabFace, x1 - x0, slabBottom - slabFace, Cube(2, 2, 2));
      image.Fill(x0, slabBottom - 1, x1 - x0, 1, Cube(1, 1, 1));
    }
  }
  return image.Bmp();
}

// Lays the recipe's sprites on a single picture filled with the key colour, so any pixel no sprite
// paints keeps that colour.
std::string DrawObjectPicture(const Recipe& recipe) {
  int width = 64, height = 64;
  for (const Sprite& sp : recipe.sprites) {
    // The picture is at least 64 by 64 and grows to reach the right and bottom edge of every
    // sprite. The width is then rounded up to a multiple of 8 (81 becomes 88), but the height is
    // not.
    width = std::max(width, sp.x + sp.width);
    height = std::max(height, sp.y + sp.height);
  }
  width = (width + 7) / 8 * 8;
  Image image(width, height, kKey);
  for (const Sprite& sp : recipe.sprites) {
    const int x = sp.x, y = sp.y, w = sp.width, h = sp.height;
    if (sp.kind == "lamp") {
      // The lamp is a dark post down the centre, with a yellow head at the top and a wider foot.
      image.Fill(x + w / 2 - 1, y + 4, 2, h - 4, Cube(1, 1, 1));
      image.Fill(x + w / 2 - 3, y, 6, 5, Cube(5, 5, 2));
      image.Fill(x + w / 2 - 4, y + h - 2, 8, 2, Cube(1, 1, 1));
    } else if (sp.kind == "crate") {
      image.Fill(x, y, w, h, Cube(2, 1, 0));
      image.Fill(x + 1, y + 1, w - 2, h - 2, Cube(4, 2, 1));
      // Two diagonal braces cross the crate from corner to corner, their rows scaled by height
      // over width.
      for (int i = 1; i < std::min(w, h) - 1; ++i) {
        image.Set(x + i, y + i * (h - 1) / std::max(1, w - 1), Cube(2, 1, 0));
        image.Set(x + w - 1 - i, y + i * (h - 1) / std::max(1, w - 1), Cube(2, 1, 0));
      }
    } else if (sp.kind == "sign") {
      image.Fill(x + w / 2 - 1, y + h / 2, 2, h - h / 2, Cube(2, 1, 0));
      image.Fill(x, y, w, h / 2, Cube(2, 1, 0));
      image.Fill(x + 1, y + 1, w - 2, h / 2 - 2, Cube(4, 3, 1));
      // The sign's board fills the upper half with a border and text-like lines every third row;
      // the post fills the lower half.
      for (int line = y + 3; line < y + h / 2 - 2; line += 3) image.Fill(x + 3, line, w - 6, 1, Cube(1, 1, 0));
    } else if (sp.kind == "tree") {
      image.Fill(x + w / 2 - 2, y + h / 2, 4, h - h / 2, Cube(2, 1, 0));
      // The trunk fills the lower half. The crown ellipse is centred a third of the way down, with
      // a lighter highlight up and to the left.
      image.Ellipse(x + w / 2, y + h / 3, w / 2 - 1, h / 3, Cube(0, 3, 0));
      image.Ellipse(x + w / 2 - 2, y + h / 3 - 2, w / 4, h / 6, Cube(1, 4, 1));
    } else if (sp.kind == "rock") {
      image.Ellipse(x + w / 2, y + h / 2, w / 2 - 1, h / 2 - 1, Cube(2, 2, 2));
      image.Ellipse(x + w / 2 - w / 6, y + h / 3, w / 5, h / 6, Cube(3, 3, 3));
    } else if (sp.kind == "plank") {
      image.Fill(x, y, w, h, Cube(2, 1, 0));
      image.Fill(x + 1, y + 1, w - 2, h - 2, Cube(4, 3, 2));
      for (int i = x + 6; i < x + w - 1; i += 8) image.Fill(i, y + 1, 1, h - 2, Cube(3, 2, 1));
    } else if (sp.kind == "fence") {
      for (int i = x; i < x + w; i += 6) image.Fill(i, y, 2, h, Cube(3, 2, 1));
      image.Fill(x, y + h / 4, w, 2, Cube(4, 3, 2));
      image.Fill(x, y + h * 2 / 3, w, 2, Cube(4, 3, 2));
    } else if (sp.kind == "flag" || sp.kind == "flag-left") {
      // A pole with a pennant blowing to one side.
      bool left = sp.kind == "flag-left";
      int pole = left ? x + w - 2 : x;
      image.Fill(pole, y, 2, h, Cube(1, 1, 1));
      for (int row = 0; row < h / 3; ++row) {
        // The pennant's rows shorten from nearly full width beside the pole to nothing, making a
        // triangle h / 3 rows tall that points away from the pole.
        int length = (w - 2) * (h / 3 - row) / std::max(1, h / 3);
        image.Fill(left ? pole - length : pole + 2, y + 1 + row, length, 1, Cube(5, 1, 1));
      }
    } else {  // bridge
      // Any kind not matched above, not only "bridge", is drawn as boards with a dark line every
      // fourth column.
      image.Fill(x, y, w, h, Cube(3, 2, 1));
      for (int i = x; i < x + w; i += 4) image.Fill(i, y, 1, h, Cube(2, 1, 0));
    }
  }
  return image.Bmp();
}

// Builds a mono, 16-bit, 22050 Hz WAV in memory. "creak" and "splash" have their own voices, and
// any other kind gets the chime tone; the length is 0.6 s only for "chime" and 0.35 s otherwise.
std::string SynthesiseSound(const std::string& kind) {
  constexpr double kPi = 3.14159265358979323846;
  const int rate = 22050;
  const double length = kind == "chime" ? 0.6 : 0.35;
  // 0.35 s gives int(7717.5) = 7717 samples, and 0.6 s gives 13230.
  const int count = int(rate * length);
  std::string data;
  uint32_t noise = 12345;
  for (int i = 0; i < count; ++i) {
    double t = double(i) / rate;
    // fade falls linearly from 1 to just above 0; splash and chime use its square for a quicker
    // decay.
    double fade = 1.0 - double(i) / count;
    double v = 0;
    if (kind == "creak") {
      // A sawtooth whose pitch wobbles around 160 Hz while its loudness pulses.
      double phase = std::fmod(t * (160 + 40 * std::sin(t * 23)), 1.0);
      v = (phase * 2 - 1) * (0.5 + 0.5 * std::sin(t * 180)) * fade * 0.5;
    } else if (kind == "splash") {
      // The linear congruential generator is reseeded on each call, so every splash is the same
      // noise.
      noise = noise * 1103515245u + 12345u;
      v = ((noise >> 16) / 32768.0 - 1.0) * fade * fade * 0.6;
    } else {
      v = (std::sin(2 * kPi * 880 * t) + 0.5 * std::sin(2 * kPi * 1320 * t)) * fade * fade * 0.4;
    }
    // Samples are clamped to -1..1 and scaled by 30000, leaving headroom below the 16-bit limit,
    // then written low byte first.
    int16_t sample = int16_t(std::lround(std::clamp(v, -1.0, 1.0) * 30000));
    data += char(sample & 0xFF);
    data += char((sample >> 8) & 0xFF);
  }
  std::string out = "RIFF";
  auto u32 = [&out](uint32_t v) {
    for (int k = 0; k < 4; ++k) out += char((v >> (8 * k)) & 0xFF);
  };
  auto u16 = [&out](uint32_t v) {
    out += char(v & 0xFF);
    out += char((v >> 8) & 0xFF);
  };
  // This writes a 44-byte header. The RIFF size is 36 plus the data size. A 16-byte PCM fmt chunk
  // follows: format 1, one channel, the rate, byte rate rate × 2, block align 2, 16 bits. The data
  // chunk comes last.
  u32(36 + uint32_t(data.size()));
  out += "WAVEfmt ";
  u32(16);
  u16(1);
  u16(1);
  u32(rate);
  u32(rate * 2);
  u16(2);
  u16(16);
  out += "data";
  u32(uint32_t(data.size()));
  return out + data;
}

// -----------------------------------------------------------------------------------------------------
// Building the data folder's stages.

namespace {

// Creates the parent folders, writes to path + ".tmp" and then renames that over path, so the
// destination is replaced only after every byte has been written and the stream closed.
bool WriteWhole(const std::filesystem::path& path, const std::string& bytes) {
  std::error_code ec;
  std::filesystem::create_directories(path.parent_path(), ec);
  std::filesystem::path temp = path;
  temp += ".tmp";
  {
    std::ofstream out(temp, std::ios::binary);
    out.write(bytes.data(), std::streamsize(bytes.size()));
    // Returns false if the stream failed to open or to write; the temporary file is then not
    // renamed.
    if (!out) return false;
  }
  std::filesystem::rename(temp, path, ec);
  // A failed rename also returns false.
  return !ec;
}

}  // namespace

// Works in three steps: parse every recipe, validate all of them together, then write. Nothing is
// written if any recipe fails to parse or any finding is reported.
bool BuildStages(const std::filesystem::path& recipes, const std::filesystem::path& output, std::ostream& log,
                 const Lettering& lettering) {
  std::vector<std::filesystem::path> files;
  std::error_code ec;
  // Only entries with the .stage extension are taken; everything else in the folder is ignored.
  for (const auto& entry : std::filesystem::directory_iterator(recipes, ec)) {
    if (entry.path().extension() == ".stage") files.push_back(entry.path());
  }
  if (ec) {
    log << "stages: cannot read " << recipes << "\n";
    return false;
  }
  // Sorting fixes the parse order, so the log lines and the order of stages in the pack are the
  // same on every run.
  std::sort(files.begin(), files.end());
  std::vector<Recipe> parsed;
  bool ok = true;
  for (const auto& file : files) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    std::string error;
    auto recipe = ParseRecipe(text.str(), error);
    if (!recipe) {
      log << file.filename().string() << ": " << error << "\n";
      ok = false;
      // A bad recipe is logged and skipped, so the remaining files are still parsed and every
      // parse error is reported in one run.
      continue;
    }
    parsed.push_back(std::move(*recipe));
  }
  std::vector<StageDesc> stages;
  // Validation works on copies of the StageDescs, while the Recipes keep their art and sound
  // requests for the write step.
  for (const Recipe& r : parsed) stages.push_back(r.stage);
  for (const std::string& finding : ValidatePack(stages)) {
    log << "stages: " << finding << "\n";
    ok = false;
  }
  if (!ok) return false;
  for (const Recipe& r : parsed) {
    // Each stage writes three files under Stages that share its name: .txt, .bmp and _Object.bmp.
    const std::filesystem::path base = output / "Stages" / r.stage.name;
    // WriteWhole comes first in each &&, so every file is still attempted after an earlier failure
    // while ok remembers that one failed.
    ok = WriteWhole(base.string() + ".txt", WriteStageFile(r.stage)) && ok;
    ok = WriteWhole(base.string() + ".bmp", DrawSectionPicture(r, lettering)) && ok;
    ok = WriteWhole(base.string() + "_Object.bmp", DrawObjectPicture(r)) && ok;
    // Synthesised sounds are written to their recipe path under the output folder, the same path
    // that MOVESOUND names.
    for (const SoundRecipe& sound : r.synthSounds)
      ok = WriteWhole(output / sound.path, SynthesiseSound(sound.kind)) && ok;
  }
  if (!ok) log << "stages: a file could not be written\n";
  return ok;
}

}  // namespace stagegen
