// The per-frame collision response of a character against the stage. It does not move the character:
// it cuts moveX, moveY and moveZ so that the move stays inside the map, stops at walls, steps, row
// borders and platform undersides, and then records the ground, water and cells under the character
// and lands it.
#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "chara/status.h"
#include "shell/game_random.h"
#include "stage/slope_shapes.h"
#include "stage/stage.h"
#include "stage/stage_cells.h"

using stagecell::Column;
using stagecell::ProbeRow;

namespace {

struct BodyColumns {
  int L, C, R;
};

BodyColumns ColumnsAt(double x, const Status& s, int outsideLeft) {
  return {Column(x, outsideLeft), Column(x + s.boxCentre, outsideLeft),
          Column(x + 2 * s.boxCentre - 0.0001, outsideLeft)};
}

bool InList(int value, std::initializer_list<int> values) {
  for (int v : values) {
    if (v == value) return true;
  }
  return false;
}

// The row border a probe's ground meets: depth slopes have their full rise at one border.
double BackEdge(const ProbeResult& p) {
  if (stageshape::RisesBack(p.slope)) return p.cellHeight + stageshape::FullRise(p.slope);
  if (stageshape::RisesFront(p.slope)) return p.cellHeight;
  return p.surface;
}
double FrontEdge(const ProbeResult& p) {
  if (stageshape::RisesBack(p.slope)) return p.cellHeight;
  if (stageshape::RisesFront(p.slope)) return p.cellHeight + stageshape::FullRise(p.slope);
  return p.surface;
}

}  // namespace

void Stage::MoveChara(Status& s, uint16_t flowSpeed) {
  const int oL = outsideLeft;

  // Prologue: a holder does not move; a bounce set up last time turns the move around.
  if (s.holdType != 0) s.moveX = s.moveY = s.moveZ = 0;
  if (s.reboundPending) {
    s.moveX = -s.reboundSpeed;
    s.reboundSpeed = 0;
    if (InList(s.hitType, {27, 28, 29, 30, 31, 39, 42, 46, 47, 79, 80, 81, 82}) ||
        (s.hitType == 0 && ((s.moveX > 0 && s.facing == 0) || (s.moveX < 0 && s.facing == 1))) ||
        (s.kind >= 2 && s.kind <= 10)) {
      s.facing = int16_t(std::abs(s.facing - 1));
    }
    s.knockSide = int16_t(std::abs(s.knockSide - 1));
  }
  s.reboundPending = 0;
  s.wallTouch = 0;
  s.edgeTouch = 0;

  BodyColumns now{}, next{};
  int r = 0;
  auto cellsBefore = [&] {
    now = ColumnsAt(s.x, s, oL);
    r = stagecell::Clamp32(int64_t(mapRows) - 1 - stagecell::Trunc((406 - s.y) / 4));
  };
  auto cellsAfter = [&] { next = ColumnsAt(s.x + s.moveX, s, oL); };
  // Keeps the move inside the map's rows and columns; a body already outside a side bounces back in.
  auto limits = [&] {
    int nRow = ProbeRow(s.y + s.moveY, mapRows);
    if (nRow >= mapRows) {
      s.moveY = 406 - 4.0 * (int64_t(mapRows) - nRow) - s.y;
    } else if (nRow < 0) {
      s.moveY = 406 - 4.0 * (int64_t(mapRows) - r) - s.y + 0.001;
    }
    if (next.R >= mapColumns || next.L < 0) {
      if (next.R < mapColumns) {
        if (now.L < 0 && s.holdStatus == nullptr) {
          s.reboundPending = 1;
          s.reboundSpeed = -8;
        }
        s.moveX = -16.0 * oL - s.x + 0.0001;
      } else {
        if (now.R >= mapColumns && s.holdStatus == nullptr) {
          s.reboundPending = 1;
          s.reboundSpeed = 8;
        }
        s.moveX = 16.0 * (int64_t(mapColumns) - oL) - 2 * s.boxCentre - s.x;
      }
      cellsAfter();
      if (s.moveX > -0.0002 && s.moveX < 0.0002) s.moveX = 0;
    }
  };

  cellsBefore();
  cellsAfter();
  topMargin = 0;
  s.prevAreaXLA = s.areaXLA;
  s.prevAreaXMA = s.areaXMA;
  s.prevAreaXRA = s.areaXRA;
  s.prevAreaXOA = s.areaXOA;
  s.prevAreaYA = s.areaYA;
  limits();

  // Start ground; a character standing on another one measures from that one's top.
  ProbeResult p0;
  ProbeMove(0, 0, p0, s);
  if (s.onStandingBox) {
    p0.cellHeight = p0.surface = s.topographyZ;
    p0.floorDepth = s.waterDepth;
  }

  // A body whose ground lies 256 pixels or more above its underside is inside a wall: it is moved to
  // the nearest columns, or else rows, where the map's own heights lie at or below it.
  if (p0.cellHeight - s.z >= 256) {
    if (r < 0) {
      r = 0;
      s.y = stagecell::CellY(0, mapRows);
    } else if (r < mapRows) {
      if (now.L < 0) {
        s.x = -16.0 * oL;
        cellsBefore();
      } else if (now.R >= mapColumns) {
        s.x = 16.0 * (int64_t(mapColumns) - 1 - oL) - 2 * s.boxCentre;
        cellsBefore();
      }
    } else {
      r = mapRows - 1;
      s.y = 406;
    }
    // A cell outside the grid is never free.
    auto freeCell = [&](int64_t row, int64_t column) {
      return row >= 0 && row < mapRows && column >= 0 && column < mapColumns &&
             2.0 * CellOf(heightGrid, int(row), int(column)) <= s.z;
    };
    auto freeColumns = [&](int64_t from, int64_t to) {
      for (int64_t c = from; c <= to; ++c) {
        if (!freeCell(r, c)) return false;
      }
      return true;
    };
    // Shifts whose first column lies outside the grid are never free, so the search starts where it
    // comes inside (a body without columns counts as free at the first shift).
    const int64_t L0 = now.L, R0 = now.R;
    const bool spans = R0 > L0;
    int64_t left = 0, right = 0;
    for (int64_t k = spans ? std::max<int64_t>(1, L0 - mapColumns + 1) : 1; L0 - k >= 0; ++k) {
      if (freeColumns(L0 - k, R0 - k - 1)) {
        left = k;
        break;
      }
    }
    for (int64_t k = spans ? std::max<int64_t>(1, -L0) : 1; R0 + k < mapColumns; ++k) {
      if (freeColumns(L0 + k, R0 + k - 1)) {
        right = k;
        break;
      }
    }
    if (left > 0 || right > 0) {
      if (right > 0 && (left == 0 || right <= left)) {
        s.x = 16.0 * (L0 + right - oL);
      } else {
        s.x = 16.0 * (L0 - left - oL);
      }
    } else {
      auto freeRow = [&](int row) {
        for (int64_t c = L0; c <= R0 - 1; ++c) {
          if (!freeCell(row, c)) return false;
        }
        return true;
      };
      int back = 0, front = 0;
      for (int m = 1; r - m >= 0; ++m) {
        if (freeRow(r - m)) {
          back = m;
          break;
        }
      }
      for (int n = 1; r + n < mapRows; ++n) {
        if (freeRow(r + n)) {
          front = n;
          break;
        }
      }
      if (front > 0 && (back == 0 || front <= back)) {
        s.y = stagecell::CellY(r + front, mapRows);
      } else if (back > 0) {
        s.y = stagecell::CellY(r - back, mapRows);
      }
    }
    cellsBefore();
    cellsAfter();
    s.prevAreaXLA = s.areaXLA;
    s.prevAreaXMA = s.areaXMA;
    s.prevAreaXRA = s.areaXRA;
    s.prevAreaXOA = s.areaXOA;
    s.prevAreaYA = s.areaYA;
    limits();
    ProbeMove(0, 0, p0, s);
  }
  const double ground0 = p0.surface;
  const double depth0 = p0.floorDepth;
  const int L = now.L, R = now.R;

  // The sweep: column by column in the direction of moveX; inside each column the share of the depth
  // move is followed row border by row border, then the column border ahead is tested.
  double tx = s.x, ty = s.y, remX = s.moveX, remY = s.moveY;
  int row = r;
  ProbeResult current = p0;
  bool stoppedX = false, stoppedY = false;
  double finalMoveY = s.moveY;
  const bool right = s.moveX > 0 && next.L >= L;
  const bool sweep = right || s.moveX <= 0;
  const int first = right ? R : L;
  const int last = right ? next.R : std::min(next.L, L);
  const bool airborne = (s.kind == 1 && (s.movestate == 3 || s.movestate == 4)) || (s.kind >= 2 && s.onSlope);
  const bool front = s.moveY > 0;
  // The target row of a point; a move to the back past the front edge and a move to the front past
  // the back edge give the far ends of the map.
  auto targetRow = [&](double point) {
    double depth = 406 - point;
    if (!front && depth <= 0) return 0;
    if (front && depth > 4.0 * mapRows) return int(mapRows);
    return int(ProbeRow(point, mapRows));
  };
  double cur = 0, far = 0, curDepth = 0, farDepth = 0;

  for (int64_t column = first; sweep && (right ? column <= last : column >= last); column += right ? 1 : -1) {
    const int c = int(column);
    double stepX = 0;
    if (!stoppedX) {
      if (right) {
        stepX = 16.0 * (int64_t(c) + 1 - oL) - 2 * s.boxCentre - tx;
        if (stepX > remX) stepX = remX;
      } else {
        stepX = 16.0 * (int64_t(c) - oL) - tx;
        if (stepX < remX) stepX = remX;
      }
    }
    int t = row;
    if (s.moveY != 0) {
      double stepY = s.moveX == 0 || stepX == 0 ? remY : stepX * s.moveY / s.moveX + (front ? 0.001 : -0.001);
      t = targetRow(ty + stepY + (front ? 0.01 : -0.01));
      if (front ? t > row : t < row) {
        double rem = stepY;
        for (int k = row; front ? k < t : k > t; k += front ? 1 : -1) {
          double yb = front ? 406 - 4.0 * (int64_t(mapRows) - k - 1) : 406 - 4.0 * (int64_t(mapRows) - k);
          double part = front ? std::min(rem, yb - ty) : std::max(rem, yb - ty);
          ProbeResult q;
          ProbeMove(tx - s.x, ty + part - s.y + (front ? 0.01 : -0.01), q, s);
          double before = front ? FrontEdge(current) : BackEdge(current);
          double after = front ? BackEdge(q) : FrontEdge(q);
          current = q;
          if (before < after && s.z + s.moveZ < after) {
            stoppedY = true;
            s.edgeTouch = 1;
            double stop = front ? yb - ty - 0.001 : yb - ty + 0.001;
            finalMoveY -= front ? (rem - stop) + 0.01 : (rem - stop) - 0.01;
            double point = ty + stop;
            t = targetRow(point);
            ty += stop;
            remY -= part;
            rem -= part;
            break;
          }
          ty += part;
          remY -= part;
          rem -= part;
        }
        if (!stoppedY) ty += rem;
        remY -= rem;
      } else {
        ty += stepY;
        remY -= stepY;
      }
    }
    if (stoppedX && stoppedY) break;

    // The column border ahead, in the row reached. Once a border has stopped the move, the first
    // stop holds: the borders beyond it are not tested.
    bool test = false;
    double stopX = 0;
    if (!stoppedX) {
      if (right && c < last) {
        SampleSurfaceRight(c, t, ty, s.z, s.boxHeight, s.z, cur, far, curDepth, farDepth);
        stopX = 16.0 * (int64_t(c) + 1 - oL) - 2 * s.boxCentre - s.x;
        test = true;
      } else if (right && c == last && R < last) {
        SampleSurfaceLeft(c, t, ty, s.z, s.boxHeight, s.z, cur, far, curDepth, farDepth);
        stopX = 16.0 * (int64_t(c) - oL) - 2 * s.boxCentre - s.x;
        test = true;
      } else if (!right && c > last) {
        SampleSurfaceLeft(c, t, ty, s.z, s.boxHeight, s.z, far, cur, farDepth, curDepth);
        stopX = 16.0 * (int64_t(c) - oL) - s.x;
        test = true;
      } else if (!right && c == last && last < L) {
        SampleSurfaceRight(c, t, ty, s.z, s.boxHeight, s.z, far, cur, farDepth, curDepth);
        stopX = 16.0 * (int64_t(c) + 1 - oL) - s.x;
        test = true;
      }
    }
    if (test) {
      bool stops =
          airborne ? ((cur < far || (s.onStandingBox && ground0 < far)) && s.z + s.moveZ < far)
                   : ((far - curDepth - cur > 0 || (s.onStandingBox && far > ground0)) && far - depth0 - ground0 > 0);
      if (stops) {
        if (s.movestate == 3 || s.movestate == 4 || s.attackType == 169 || (s.kind != 1 && s.kind < 11) ||
            InList(s.hitType, {19, 27, 28, 29, 30, 31, 39, 42, 46, 47, 79, 80, 81, 82}) ||
            (airborne && (s.hitType == 41 || s.hitType > 49))) {
          s.reboundPending = 1;
          s.reboundSpeed = s.moveX;
        }
        s.moveX = stopX;
        stoppedX = true;
        s.wallTouch = 1;
        // The way still to go in this column is what brings the body to the stop.
        stepX = s.moveX - (tx - s.x);
      }
    }
    tx += stepX;
    remX -= stepX;
    row = t;
    double probeX = tx - s.x;
    if (right && probeX < 0) probeX = 0;
    ProbeMove(probeX, ty - s.y, current, s);
  }

  // After the sweep: the depth speed it leaves, the final row, the sides, and the platform undersides.
  s.moveY = std::fabs(finalMoveY) < 0.02 ? 0 : finalMoveY;
  cellsAfter();
  int fr = stagecell::Clamp32(int64_t(mapRows) - 1 - stagecell::Trunc((406 - s.y - s.moveY) / 4));
  if (fr >= mapRows || fr < 0) {
    if (s.moveY <= 0) {
      s.moveY = 406 - 4.0 * (int64_t(mapRows) - r) - s.y + 0.0001;
      fr = 0;
    } else {
      s.moveY = 406 - 4.0 * (int64_t(mapRows) - fr) - s.y;
      fr = mapRows - 1;
    }
  }
  if (next.R >= mapColumns || next.L < 0) {
    if (s.moveX <= 0) {
      s.moveX = 16.0 * (int64_t(L) - oL) - s.x + (int64_t(L) - oL < 0 ? 0.0001 : 0);
    } else {
      s.moveX = 16.0 * (int64_t(next.R) - oL) - 2 * s.boxCentre - s.x - (int64_t(next.R) - oL >= 0 ? 0.0001 : 0);
    }
    cellsAfter();
    if (s.moveX > -0.0001 && s.moveX < 0.0001) s.moveX = 0;
  }
  double newMoveZ = s.moveZ;
  for (size_t i = 0; i < airColumns.size(); ++i) {
    for (int64_t column = next.L; column <= next.R; ++column) {
      const int c = int(column);
      if (!AirCovers(airHeightGrids[i], i, c, fr)) continue;
      double base2 = 2.0 * airBases[i];
      double top = 2.0 * (airBases[i] + CellOf(airHeightGrids[i], fr - airRows[i], c - airColumns[i]));
      if (s.z <= base2 && base2 < 2 * s.boxHeight + s.z + newMoveZ && 2 * s.boxHeight + s.z <= top) {
        newMoveZ = base2 - s.z - 2 * s.boxHeight - 2.0001;
      }
    }
  }
  if (newMoveZ != s.moveZ) {
    s.z += newMoveZ;
    s.moveZ = 0;
  }
  topMargin = s.moveZ;

  // Landing and ground state: the ground where the move ends, whether the way there is smooth,
  // floating on water, and the landing itself.
  ProbeResult p1, p2, p3;
  ProbeMove(s.moveX, 0, p1, s);
  ProbeMove(0, s.moveY, p2, s);
  ProbeMove(s.moveX, s.moveY, p3, s);
  const int g = p3.ground;
  const double S3 = p3.surface, depth3 = p3.floorDepth;
  const double prevWater = s.waterDepth, prevFloat = s.floatZ;

  auto slopeOf = [&](const ProbeResult& p) { return GetSlope(p.ground, p.row, s); };
  auto rightBorder = [&](const ProbeResult& p) {
    int k = slopeOf(p);
    if (stageshape::RisesRight(k)) return p.cellHeight + stageshape::FullRise(k);
    if (k >= 11 && k <= 18) return p.surface;
    return p.cellHeight;
  };
  auto leftBorder = [&](const ProbeResult& p) {
    int k = slopeOf(p);
    if (stageshape::RisesLeft(k)) return p.cellHeight + stageshape::FullRise(k);
    if (k >= 11 && k <= 18) return p.surface;
    return p.cellHeight;
  };
  auto backBorder = [&](const ProbeResult& p) {
    int k = slopeOf(p);
    if (stageshape::RisesBack(k)) return p.cellHeight + stageshape::FullRise(k);
    if (stageshape::RisesFront(k)) return p.cellHeight;
    return p.surface;
  };
  auto frontBorder = [&](const ProbeResult& p) {
    int k = slopeOf(p);
    if (stageshape::RisesBack(k)) return p.cellHeight;
    if (stageshape::RisesFront(k)) return p.cellHeight + stageshape::FullRise(k);
    return p.surface;
  };
  // Whether the two surfaces of a border pair are equal (a pair that crosses no border is).
  auto acrossEqual = [&](const ProbeResult& nearP, const ProbeResult& farP) {
    if (p0.ground < g) return rightBorder(nearP) == leftBorder(farP);
    if (g < p0.ground) return leftBorder(nearP) == rightBorder(farP);
    return true;
  };
  auto depthEqual = [&](const ProbeResult& nearP, const ProbeResult& farP) {
    if (r < fr) return frontBorder(nearP) == backBorder(farP);
    if (fr < r) return backBorder(nearP) == frontBorder(farP);
    return true;
  };
  // The leading column's own cells, with a depth slope taken at the start depth.
  const double startDepth = (406 - s.y) - 4.0 * (int64_t(mapRows) - r - 1);
  auto cellSurface = [&](int column, double across) {
    double lift = 0;
    stageshape::Lift(GetSlope(column, r, s), across, startDepth, lift);
    return 2.0 * GetHeight(column, r, s) + lift;
  };
  bool leadingRises = true;
  if (L < next.L) {
    leadingRises = cellSurface(next.L, 0) >= cellSurface(L, 16);
  } else if (next.R < R) {
    leadingRises = cellSurface(next.R, 16) >= cellSurface(R, 0);
  }
  const bool pairsEven =
      acrossEqual(p0, p1) && depthEqual(p0, p2) && acrossEqual(p2, p3) && depthEqual(p1, p3) && leadingRises;
  const bool waterKept = prevWater > 0 && ground0 + prevWater == S3 + depth3;
  const bool onGround =
      s.z + s.moveZ - ground0 - prevFloat <= 0.001 || (s.moveZ > 0 && s.z - ground0 - prevFloat <= 0.001);
  const bool floater =
      InList(s.kind, {2, 3, 4, 6, 13}) || (s.kind == 1 && (s.hitType == 11 || s.hitType == 44 || s.takeType == 33));
  const bool smooth = ((pairsEven || waterKept) && onGround && !s.onStandingBox) ||
                      (floater && depth0 > 0 && ground0 + prevWater == S3 + depth3);

  s.areaXLA = next.L;
  s.areaXMA = next.C;
  s.areaXRA = next.R;
  s.areaXOA = g;

  // Floating: light objects ride high, heavy ones and swimmers lower; both need the float counter.
  s.floating = 1;
  double high = 0, low = 0;
  bool rule = true;
  if (s.kind == 3 || s.kind == 6 || (s.kind == 1 && (s.takeType == 33 || InList(s.hitType, {11, 25, 26, 44})))) {
    high = 14, low = 16;
  } else if (InList(s.kind, {2, 4, 13, 17})) {
    high = 2, low = 4;
  } else {
    rule = false;
  }
  if (rule && depth3 >= high && s.splashTimer >= 8) {
    s.floatZ = depth3 - high;
  } else if (rule && depth3 >= low && s.splashTimer >= 0) {
    s.floatZ = depth3 - low;
  } else {
    s.floatZ = 0;
    s.floating = 0;
  }
  s.flowSpeed = int16_t(flowSpeed);
  s.resistType = int16_t(GetFloor(g, fr, s));
  if (s.floating) s.friction = 0.6;
  s.areaYA = fr;
  s.smoothOn = smooth ? 1 : 0;

  // Following the ground down a slope or a small ledge, or the water level.
  if (s.floatZ <= 0 && s.z + s.moveZ - ground0 <= 0.001 && S3 <= ground0 && smooth) {
    s.moveZ += S3 - ground0 - 0.5;
  } else if (s.moveZ <= 0 && depth3 > 0 && std::fabs(s.z - ground0 - prevFloat) < 0.01 && depth0 == depth3) {
    if (s.floatZ > 0 && S3 <= ground0 && smooth) s.moveZ += S3 - ground0 - 0.5;
    if (s.floatZ <= prevFloat) s.moveZ += s.floatZ - prevFloat;
  }
  s.waterDepth = depth3;
  s.topographyZ = S3;
  s.floorCode = int16_t(GetSlope(s.areaXOA, s.areaYA, s));
  s.floorCodeAhead = int16_t(GetFloor(s.areaXOA, s.areaYA, s));

  // On top of a wall (walls stand 1024 pixels high): head for the middle of the map.
  if (s.z >= 1022) {
    s.moveX = 2 * int64_t(s.areaXOA) < mapColumns ? 1 : -1;
    s.moveY = s.areaYA < mapRows / 2 ? 1 : -1;
    int a = stagecell::Scale(Random(), 21);
    if (s.areaXRA >= int64_t(mapColumns) - 1) {
      a = 9;
    } else if (s.areaXLA < 1) {
      a = 11;
    }
    s.moveX += (a - 10) * 0.5;
    int b = stagecell::Scale(Random(), 21);
    if (s.areaYA >= int64_t(mapRows) - 3) {
      b = 9;
    } else if (s.areaYA <= 2) {
      b = 11;
    }
    s.moveY += (b - 10) * 0.5;
  }
  // Back into the map.
  if (s.areaXLA < 0) {
    s.moveX = 1;
  } else if (s.areaXRA >= mapColumns) {
    s.moveX = -1;
  }
  if (s.areaYA < 0) {
    s.moveY = 1;
  } else if (s.areaYA >= mapRows) {
    s.moveY = -1;
  }

  // Landing: on the ground, or pushed away from a ground that rose above part of the body.
  if (s.z + s.moveZ < s.topographyZ + s.floatZ) {
    if (s.moveZ <= 0) s.moveZ = 0;
    if (s.topographyZ + s.floatZ <= s.z || p3.level || smooth) {
      s.z = s.topographyZ + s.floatZ;
    } else {
      s.moveX = GetHeight(next.L, fr, s) < GetHeight(next.R, fr, s) ? -2 : 2;
      s.moveZ = -1;
    }
  }
  if (s.holdType != 0) s.moveX = s.moveY = s.moveZ = 0;
}
