// Putting a character on one of the stage's fixed points: the point's cell becomes a position (the
// front edge of its row, the left edge of its column) and its height the character's ground.
#include "chara/status.h"
#include "shell/game_random.h"
#include "stage/stage.h"
#include "stage/stage_cells.h"

namespace {

// Whether row `row`, entry `entry` exists in all three tables of a point kind.
bool HasPoint(const Stage::Grid& cols, const Stage::Grid& rows, const Stage::Grid& heights, int row, int entry) {
  if (row < 0 || size_t(row) >= cols.size() || size_t(row) >= rows.size() || size_t(row) >= heights.size()) {
    return false;
  }
  return entry >= 0 && size_t(entry) < cols[size_t(row)].size() && size_t(entry) < rows[size_t(row)].size() &&
         size_t(entry) < heights[size_t(row)].size();
}

bool HasIndex(int index, size_t a, size_t b, size_t c) {
  return index >= 0 && size_t(index) < a && size_t(index) < b && size_t(index) < c;
}

// x from the column: a column left of outsideLeft gets `offset` added (placements differ in it).
double PointX(int column, int outsideLeft, double offset) {
  double x = stagecell::CellX(column, outsideLeft);
  return column - outsideLeft < 0 ? x + offset : x;
}

void PutAt(Status& s, int column, int row, int height, double x, int mapRows) {
  s.x = x;
  s.y = stagecell::CellY(row, mapRows);
  s.z = height * 2.0;
  s.topographyZ = s.z;
  s.areaXOA = column;
  s.areaYA = row;
}

}  // namespace

void Stage::PlaceAtStandPoint(Status& s, int row) {
  int e = s.side - 1;
  if (!HasPoint(standPointCol, standPointRow, standPointZ, row, e)) return;
  int c = standPointCol[size_t(row)][size_t(e)];
  PutAt(s, c, standPointRow[size_t(row)][size_t(e)], standPointZ[size_t(row)][size_t(e)], PointX(c, outsideLeft, 0.001),
        mapRows);
  s.screenX = 304.0;
}

void Stage::PlaceAtBossPoint(Status& s, int row) {
  int e = -s.side - 1;
  if (!HasPoint(bossPointCol, bossPointRow, bossPointZ, row, e)) return;
  int c = bossPointCol[size_t(row)][size_t(e)];
  int r = bossPointRow[size_t(row)][size_t(e)];
  PutAt(s, c, r, bossPointZ[size_t(row)][size_t(e)], PointX(c, outsideLeft, -0.0001), mapRows);
  s.areaXLA = s.areaXMA = s.areaXRA = c;
  s.prevAreaXLA = s.prevAreaXMA = s.prevAreaXRA = s.prevAreaXOA = c;
  s.prevAreaYA = r;
}

void Stage::PlaceAtWeaponPoint(Status& object, int index) {
  if (!HasIndex(index, weaponPointCol.size(), weaponPointRow.size(), weaponPointZ.size())) return;
  int c = weaponPointCol[size_t(index)];
  PutAt(object, c, weaponPointRow[size_t(index)], weaponPointZ[size_t(index)], PointX(c, outsideLeft, 0.001), mapRows);
  object.mapColumns = mapColumns;
  object.mapRows = mapRows;
}

void Stage::PlaceAtDuelStandPoint(Status& s) {
  int k = s.hudSlot;
  if (!HasIndex(k, duelPointCol.size(), duelPointRow.size(), duelPointZ.size())) return;
  int c = duelPointCol[size_t(k)];
  PutAt(s, c, duelPointRow[size_t(k)], duelPointZ[size_t(k)], stagecell::CellX(c, outsideLeft), mapRows);
}

void Stage::PlaceInFollowerArea(Status& s, int index) {
  if (!HasIndex(index, followerCol1.size(), followerCol2.size(), followerZ.size()) ||
      !HasIndex(index, followerRow1.size(), followerRow2.size(), followerZ.size())) {
    return;
  }
  const size_t i = size_t(index);
  // The column first: the box's last three columns are never drawn, and a box too narrow for the
  // draw gives its first column or one before it. A column before the box never leaves the map: a
  // one-column box at the map's left edge would otherwise put the fighter inside the wall beyond it.
  int32_t span = followerCol2[i] - followerCol1[i] - 2;
  int c = followerCol1[i] + stagecell::Scale(Random(), span);
  if (c < 0 && c < followerCol1[i]) c = followerCol1[i];
  s.areaXOA = c;
  s.x = PointX(c, outsideLeft, 0.001);
  s.prevAreaXLA = s.prevAreaXMA = s.prevAreaXRA = s.prevAreaXOA = c;
  s.areaXLA = s.areaXMA = s.areaXRA = c;
  int32_t rows = followerRow2[i] - followerRow1[i] + 1;
  int r = followerRow1[i] + stagecell::Scale(Random(), rows);
  s.areaYA = r;
  s.y = stagecell::CellY(r, mapRows);
  s.z = followerZ[i] * 2.0;
  s.topographyZ = s.z;
  s.prevAreaYA = r;
}
