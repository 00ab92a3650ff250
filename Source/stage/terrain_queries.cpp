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

int Stage::GetHeightAt(int column, int row, double altitude, int bodyHeight) const {
  double top = 2.0 * bodyHeight + altitude + topMargin;
  int h = InsideMap(column, row) ? CellOf(heightGrid, row, column) : kWallHeight;
  for (size_t i = 0; i < airColumns.size(); ++i) {
    const Grid& grid = airHeightGrids[i];
    if (!AirCovers(grid, i, column, row) || !(2.0 * airBases[i] < top)) continue;
    int v = airBases[i] + CellOf(grid, row - airRows[i], column - airColumns[i]);
    if (v > h) h = v;
  }
  return h;
}

int Stage::GroundCode(int column, int row, double altitude, int bodyHeight, const Grid& mapCodes,
                      const std::vector<Grid>& airCodes) const {
  double top = 2.0 * bodyHeight + altitude + topMargin;
  int h = kWallHeight;
  int code = 0;
  if (InsideMap(column, row)) {
    h = CellOf(heightGrid, row, column);
    code = CellOf(mapCodes, row, column);
  }
  for (size_t i = 0; i < airColumns.size(); ++i) {
    const Grid& codes = airCodes[i];
    if (!AirCovers(codes, i, column, row) || !(2.0 * airBases[i] < top)) continue;
    int r = row - airRows[i], c = column - airColumns[i];
    int v = airBases[i] + CellOf(airHeightGrids[i], r, c);
    if (v > h) {
      h = v;
      code = CellOf(codes, r, c);
    }
  }
  return code;
}

int Stage::GetSlopeAt(int column, int row, double altitude, int bodyHeight) const {
  return GroundCode(column, row, altitude, bodyHeight, slopeGrid, airSlopeGrids);
}

int Stage::GetFloorAt(int column, int row, double altitude, int bodyHeight) const {
  return GroundCode(column, row, altitude, bodyHeight, floorGrid, airFloorGrids);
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
