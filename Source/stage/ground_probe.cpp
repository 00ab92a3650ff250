// The ground a body box would stand on after a trial offset: on level ground the centre column with
// its slope at the centre; where a step lies between the centre and the highest point under the body,
// the highest column.
#include <algorithm>

#include "chara/status.h"
#include "stage/slope_shapes.h"
#include "stage/stage.h"
#include "stage/stage_cells.h"

using stageshape::FullRise;
using stageshape::RisesLeft;
using stageshape::RisesRight;

void Stage::ProbeMove(double dx, double dy, ProbeResult& out, const Status& chara) {
  const double x = chara.x + dx;
  const double y = chara.y + dy;
  const int L = stagecell::Column(x, outsideLeft);
  const int C = stagecell::Column(x + chara.boxCentre, outsideLeft);
  const int R = stagecell::Column(x + 2 * chara.boxCentre - 0.0001, outsideLeft);
  const int r = stagecell::ProbeRow(y, mapRows);
  out.row = r;

  // Off the map: a wall of 2000 pixels; the level flag keeps the caller's value.
  auto offMap = [&out](int column) {
    out.highest = out.ground = column;
    out.cellHeight = out.surface = 2000;
    out.slope = 0;
    out.floorDepth = 0;
  };
  if (R >= mapColumns) return offMap(R);
  if (L < 0) return offMap(L);
  if (r < 0 || r >= mapRows) return offMap(C);

  // The ground of every column under the body, each looked up once: the questions below are about them
  // (a body box turned inside out, with its centre outside L..R, is looked up where it asks).
  probeGrounds.clear();
  for (int c = L; c <= R; ++c) probeGrounds.push_back(GroundAt(c, r, chara.z, chara.boxHeight));
  auto at = [&](int c) {
    return c >= L && c <= R ? probeGrounds[size_t(c - L)] : GroundAt(c, r, chara.z, chara.boxHeight);
  };

  // Steps across the body's width and the highest border surface: where two columns meet, each column's
  // height plus its slope's lift at that edge (a code without a shape keeps the edge's last value).
  bool level = true;
  double best = 2.0 * at(L).height;
  int highest = L;
  double a = 0, b = 0;
  const double t = (406 - y) - 4.0 * (int64_t(mapRows) - r - 1);
  for (int c = L; c < R; ++c) {
    double lift;
    if (stageshape::Lift(at(c).slope, 16, t, lift)) a = 2.0 * at(c).height + lift;
    if (stageshape::Lift(at(c + 1).slope, 0, t, lift)) b = 2.0 * at(c + 1).height + lift;
    if (a != b) {
      level = false;
      stepColumns.push_back(int16_t(c));
    }
    if (a > best) {
      highest = c;
      best = a;
    }
    if (b > best) {
      highest = c + 1;
      best = b;
    }
  }
  auto isStep = [this](int c) {
    return std::find(stepColumns.begin(), stepColumns.end(), int16_t(c)) != stepColumns.end();
  };

  // A highest point at an edge walks toward the centre along an unbroken slope rising that way.
  if (highest == L) {
    for (int c = L; c < C; ++c) {
      if (!RisesLeft(at(c).slope) || !RisesLeft(at(c + 1).slope)) break;
      if (!isStep(c)) ++highest;
    }
  } else if (highest == R) {
    for (int c = R; c > C; --c) {
      if (!RisesRight(at(c).slope) || !RisesRight(at(c - 1).slope)) break;
      if (!isStep(c - 1)) --highest;
    }
  }

  // The ground column: the centre, unless a step lies between the centre and the highest column.
  int q = C;
  if (!level) {
    for (int16_t s : stepColumns) {
      if ((C <= s && s < highest) || (highest <= s && s < C)) q = highest;
    }
  }
  stepColumns.clear();

  const double H = 2.0 * at(q).height;
  const int k = at(q).slope;
  const double u = (x + chara.boxCentre) - 16.0 * (int64_t(C) - outsideLeft);
  const bool across = k >= 1 && k <= 10;
  double lift = 0;
  // A code without a shape counts as flat.
  double S = H;
  if (k >= 11 && k <= 18 && stageshape::Lift(k, 0, t, lift)) S = H + lift;
  if (across) {
    if (q == C) {
      stageshape::Lift(k, u, 0, lift);
      S = H + lift;
    } else if (q == L) {
      S = H + (RisesRight(k) ? FullRise(k) : 0);
    } else if (q == R) {
      S = H + (RisesRight(k) ? 0 : FullRise(k));
    }
  }
  if (L < q && q < C) {
    for (int c = L; c <= q - 1; ++c) {
      if (RisesLeft(at(c).slope) && RisesLeft(at(c + 1).slope)) {
        S = H;
        continue;
      }
      if (across) S = H + FullRise(k);
      break;
    }
  }
  if (C < q && q < R) {
    for (int c = R; c >= q + 1; --c) {
      if (RisesRight(at(c).slope) && RisesRight(at(c - 1).slope)) {
        S = H;
        continue;
      }
      if (across) S = H + FullRise(k);
      break;
    }
  }

  out.highest = highest;
  out.ground = q;
  out.slope = k;
  out.cellHeight = H;
  out.surface = S;
  out.floorDepth = stageshape::FloorDepth(at(q).floor);
  out.level = level;
  probeGrounds.clear();
}
