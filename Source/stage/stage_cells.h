// How positions and map cells convert into each other. Columns are 16 pixels across, counted with the
// stage's outside-left columns; rows are 4 pixels deep, row 0 at the back; heights are units of 2
// pixels of altitude. Fractions are dropped toward zero, as the movement code does everywhere.
#pragma once
#include <cmath>
#include <cstdint>
#include <limits>

namespace stagecell {

// A double dropped toward zero into an int, held at the int's limits (and 0 for no number).
inline int32_t Trunc(double value) {
  if (!(value == value)) return 0;
  if (value >= 2147483647.0) return std::numeric_limits<int32_t>::max();
  if (value <= -2147483648.0) return std::numeric_limits<int32_t>::min();
  return int32_t(value);
}

inline int32_t Clamp32(int64_t value) {
  if (value > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
  if (value < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
  return int32_t(value);
}

// A double dropped toward zero into a 16-bit field: the low 16 bits of the 32-bit number.
inline int16_t Trunc16(double value) { return int16_t(Trunc(value)); }

// Column of an x position: x / 16 toward zero plus outsideLeft, one less for a negative x.
inline int32_t Column(double x, int32_t outsideLeft) {
  return Clamp32(int64_t(Trunc(x / 16)) + outsideLeft - (x < 0 ? 1 : 0));
}

// Row of a y position: mapRows - trunc((406 - y) / 4) - 1.
inline int32_t Row(double y, int32_t mapRows) { return Clamp32(int64_t(mapRows) - Trunc((406 - y) / 4) - 1); }

// The movement code's row: -1 for any depth behind the map's back edge.
inline int32_t ProbeRow(double y, int32_t mapRows) {
  if (406 - y > 4.0 * mapRows) return -1;
  return Row(y, mapRows);
}

// Left edge of a column and front edge of a row, the position the placements give a cell.
inline double CellX(int32_t column, int32_t outsideLeft) { return double(int64_t(column) - outsideLeft) * 16; }
inline double CellY(int32_t row, int32_t mapRows) { return 410 - double(int64_t(mapRows) - row) * 4; }

// One draw of the shared generator scaled to a span: d x span / 32768, toward zero.
inline int32_t Scale(int32_t draw, int32_t span) { return Clamp32(int64_t(draw) * span / 32768); }

}  // namespace stagecell
