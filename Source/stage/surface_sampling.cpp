// The surfaces that meet where two cells of a row, or of a column, touch: each cell's own ground height
// plus the lift of its slope at the edge toward the other. A slope code without a shape leaves its
// output as it was.
#include "stage/slope_shapes.h"
#include "stage/stage.h"
#include "stage/stage_cells.h"

namespace {
// The cell `offset` away, held within the int range.
int Near(int index, int64_t offset) { return stagecell::Clamp32(index + offset); }
}  // namespace

// Left and right are written only when Lift finds a shape for that cell's slope code; leftDepth
// and rightDepth are written every call from the floor codes.
void Stage::SampleRowBorder(int leftColumn, int rightColumn, int row, double y, double leftAltitude,
                            double rightAltitude, double bodyHeight, double& left, double& right, double& leftDepth,
                            double& rightDepth) const {
  // Body height is cut to an int because GroundAt takes whole units, so 2.9 counts as 2.
  int b = stagecell::Trunc(bodyHeight);
  // t is y's offset inside its row band, 4 units per row counted from the last row. Example:
  // mapRows 10, row 9, y 400 gives t = 6 - 0 = 6.
  double t = (406 - y) - 4.0 * (int64_t(mapRows) - row - 1);
  double lift;
  const Ground l = GroundAt(leftColumn, row, leftAltitude, b), r = GroundAt(rightColumn, row, rightAltitude, b);
  // The left cell is sampled at 16, the column's far edge, toward the right cell; ground heights
  // are doubled to match the lift's units.
  if (stageshape::Lift(l.slope, 16, t, lift)) left = 2.0 * l.height + lift;
  leftDepth = stageshape::FloorDepth(l.floor);
  // The right cell is sampled at 0, its near edge, toward the left cell.
  if (stageshape::Lift(r.slope, 0, t, lift)) right = 2.0 * r.height + lift;
  rightDepth = stageshape::FloorDepth(r.floor);
}

void Stage::SampleDepthBorder(int column, int backRow, int frontRow, double x, double backAltitude,
                              double frontAltitude, double xOffset, double bodyHeight, double& back,
                              double& front) const {
  int b = stagecell::Trunc(bodyHeight);
  // s is x's offset inside its 16-wide column, counted from outsideLeft. Example: column 5,
  // outsideLeft 2, x 50, xOffset 0 gives s = 50 - 48 = 2.
  double s = (x + xOffset) - 16.0 * (int64_t(column) - outsideLeft);
  double lift;
  const Ground inBack = GroundAt(column, backRow, backAltitude, b);
  const Ground inFront = GroundAt(column, frontRow, frontAltitude, b);
  // The back cell is sampled at depth 0 and the front cell at depth 4, the two sides that meet.
  if (stageshape::Lift(inBack.slope, s, 0, lift)) back = 2.0 * inBack.height + lift;
  if (stageshape::Lift(inFront.slope, s, 4, lift)) front = 2.0 * inFront.height + lift;
}

void Stage::SampleSurfaceRight(int column, int row, double y, double altitude, double bodyHeight, double otherAltitude,
                               double& left, double& right, double& leftDepth, double& rightDepth) const {
  // The given cell is on the left, so its altitude pairs with the left column and otherAltitude
  // with the neighbour.
  SampleRowBorder(column, Near(column, 1), row, y, altitude, otherAltitude, bodyHeight, left, right, leftDepth,
                  rightDepth);
}

void Stage::SampleSurfaceLeft(int column, int row, double y, double altitude, double bodyHeight, double otherAltitude,
                              double& left, double& right, double& leftDepth, double& rightDepth) const {
  // The given cell is now the right one, so the altitudes swap places in the call.
  SampleRowBorder(Near(column, -1), column, row, y, otherAltitude, altitude, bodyHeight, left, right, leftDepth,
                  rightDepth);
}

void Stage::SampleSurfaceRightBy(int column, int row, double y, double altitude, double bodyHeight,
                                 double otherAltitude, double& left, double& right, double& leftDepth,
                                 double& rightDepth, int n) const {
  SampleRowBorder(column, Near(column, n), row, y, altitude, otherAltitude, bodyHeight, left, right, leftDepth,
                  rightDepth);
}

void Stage::SampleSurfaceLeftBy(int column, int row, double y, double altitude, double bodyHeight, double otherAltitude,
                                double& left, double& right, double& leftDepth, double& rightDepth, int n) const {
  // n is widened before negation so that negating the smallest int cannot overflow; Near then
  // clamps the column back into int range.
  SampleRowBorder(Near(column, -int64_t(n)), column, row, y, otherAltitude, altitude, bodyHeight, left, right,
                  leftDepth, rightDepth);
}

void Stage::SampleSurfaceNextRow(int column, int row, double x, double altitude, double xOffset, double bodyHeight,
                                 double otherAltitude, double& back, double& front) const {
  // The given row is the back one and the next row the front, so altitude goes to back.
  SampleDepthBorder(column, row, Near(row, 1), x, altitude, otherAltitude, xOffset, bodyHeight, back, front);
}

void Stage::SampleSurfacePrevRow(int column, int row, double x, double altitude, double xOffset, double bodyHeight,
                                 double otherAltitude, double& back, double& front) const {
  // The given row is the front one; the previous row takes otherAltitude as its back altitude.
  SampleDepthBorder(column, Near(row, -1), row, x, otherAltitude, altitude, xOffset, bodyHeight, back, front);
}

void Stage::SampleSurfaceNextRowBy(int column, int row, double x, double altitude, double xOffset, double bodyHeight,
                                   double otherAltitude, double& back, double& front, int n) const {
  SampleDepthBorder(column, row, Near(row, n), x, altitude, otherAltitude, xOffset, bodyHeight, back, front);
}

void Stage::SampleSurfacePrevRowBy(int column, int row, double x, double altitude, double xOffset, double bodyHeight,
                                   double otherAltitude, double& back, double& front, int n) const {
  // As with the left step, n is negated as a 64-bit value before the row is clamped.
  SampleDepthBorder(column, Near(row, -int64_t(n)), row, x, otherAltitude, altitude, xOffset, bodyHeight, back, front);
}
