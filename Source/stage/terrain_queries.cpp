// The ground height, slope code, floor code and ceiling at one map cell for a body at some altitude.
// An air object counts as ground for a body whose top reaches above its underside, else as ceiling.
#include "chara/status.h"
#include "stage/stage.h"

namespace {
constexpr int kWallHeight = 512;
constexpr int kOpenCeiling = 1024;
}  // namespace

int Stage::CellOf(const Grid& grid, int row, int column) {
  if (row < 0 || size_t(row) >= grid.size()) return 0;
  const auto& cells = grid[size_t(row)];
  return column >= 0 && size_t(column) < cells.size() ? cells[size_t(column)] : 0;
}

bool Stage::InsideMap(int column, int row) const {
  return row >= 0 && row < mapRows && column >= 0 && column < mapColumns;
}

bool Stage::AirCovers(const Grid& grid, size_t i, int column, int row) const {
  int64_t width = grid.empty() ? 0 : int64_t(grid[0].size());
  int64_t depth = int64_t(grid.size());
  return column >= airColumns[i] && column < airColumns[i] + width && row >= airRows[i] && row < airRows[i] + depth;
}

Stage::Ground Stage::GroundAt(int column, int row, double altitude, int bodyHeight) const {
  const double top = 2.0 * bodyHeight + altitude + topMargin;
  Ground ground{kWallHeight, 0, 0};
  if (InsideMap(column, row))
    ground = {CellOf(heightGrid, row, column), CellOf(slopeGrid, row, column), CellOf(floorGrid, row, column)};
  // Each code comes from the highest air object whose own grid of that code covers the cell (an air object's
  // three grids normally share one extent; a file may give them different ones).
  int slopeHeight = ground.height, floorHeight = ground.height;
  for (size_t i = 0; i < airColumns.size(); ++i) {
    if (!(2.0 * airBases[i] < top)) continue;
    const int r = row - airRows[i], c = column - airColumns[i];
    const int v = airBases[i] + CellOf(airHeightGrids[i], r, c);
    if (v > ground.height && AirCovers(airHeightGrids[i], i, column, row)) ground.height = v;
    if (v > slopeHeight && AirCovers(airSlopeGrids[i], i, column, row)) {
      slopeHeight = v;
      ground.slope = CellOf(airSlopeGrids[i], r, c);
    }
    if (v > floorHeight && AirCovers(airFloorGrids[i], i, column, row)) {
      floorHeight = v;
      ground.floor = CellOf(airFloorGrids[i], r, c);
    }
  }
  return ground;
}

int Stage::GetHeightAt(int column, int row, double altitude, int bodyHeight) const {
  return GroundAt(column, row, altitude, bodyHeight).height;
}

int Stage::GetSlopeAt(int column, int row, double altitude, int bodyHeight) const {
  return GroundAt(column, row, altitude, bodyHeight).slope;
}

int Stage::GetFloorAt(int column, int row, double altitude, int bodyHeight) const {
  return GroundAt(column, row, altitude, bodyHeight).floor;
}

int Stage::GetCeilingAt(int column, int row, double altitude, int bodyHeight) const {
  double top = 2.0 * bodyHeight + altitude + topMargin;
  int ceiling = kOpenCeiling;
  for (size_t i = 0; i < airColumns.size(); ++i) {
    if (!AirCovers(airHeightGrids[i], i, column, row) || !(2.0 * airBases[i] >= top)) continue;
    if (airBases[i] < ceiling) ceiling = airBases[i];
  }
  return ceiling;
}

int Stage::GetHeight(int column, int row, const Status& chara) const {
  return GetHeightAt(column, row, chara.z, chara.boxHeight);
}
int Stage::GetSlope(int column, int row, const Status& chara) const {
  return GetSlopeAt(column, row, chara.z, chara.boxHeight);
}
int Stage::GetFloor(int column, int row, const Status& chara) const {
  return GetFloorAt(column, row, chara.z, chara.boxHeight);
}
