// How the pose table is written: drafts with a few derived values, resolved at compile time. A draft
// may leave the sheet place of its body cell to the packer (the free right half of the body sheet), take
// the cell of another entry, give the body's x offset by the figure's hip, and set its head on the
// figure's neck joint. Only the pose table's source includes this header.
#pragma once
#include <algorithm>
#include <array>
#include <cstddef>

#include "chara/poses/pose_table.h"

namespace posetable::build {

constexpr int16_t kAuto = -30000;      // sheet place chosen by the packer
constexpr int16_t kFromHip = -30000;   // body dx: the hip joint stands on the body box's centre line
constexpr int16_t kFromNeck = -30000;  // head dx and dy: the head sits on the neck joint

// Face sheet columns.
constexpr int16_t kFaceNormal = 0, kFaceAttack = 16, kFaceHurt = 32;

constexpr Piece Cell(int w, int h, int sx, int sy, int dx, int dy) {
  return {int16_t(w), int16_t(h), int16_t(sx), int16_t(sy), int16_t(dx), int16_t(dy)};
}
constexpr Piece Mirrored(int w, int h, int k, int sy, int dx, int dy) {
  Piece p = Cell(w, h, k, sy, dx, dy);
  p.mirrored = true;
  return p;
}
constexpr Piece MirroredHead(int w, int h, int k, int sy, int dx, int dy) { return Mirrored(w, h, k, sy, dx, dy); }
// A 16 by 8 head of a face sheet column, set on the figure's neck.
constexpr Piece Head(int16_t column) { return {16, 8, column, 0, kFromNeck, kFromNeck}; }
// The same turned: a quarter turn exchanges the drawn width and height. A half turn is drawn from the
// flipped copy (upside down, still facing forward), which the face picture's turned copy holds at
// x = -(column + 16).
constexpr Piece HeadTurned(int16_t column, int turn) {
  if (turn == 2) return {16, 8, int16_t(-(column + 16)), 0, kFromNeck, kFromNeck};
  return {16, 8, column, 0, kFromNeck, kFromNeck};
}
constexpr Piece Auto(int w, int h) { return {int16_t(w), int16_t(h), kAuto, kAuto, kFromHip, 0}; }
constexpr Piece AutoDy(int w, int h, int dy) { return {int16_t(w), int16_t(h), kAuto, kAuto, kFromHip, int16_t(dy)}; }
constexpr Piece AutoAt(int w, int h, int dx, int dy) {
  return {int16_t(w), int16_t(h), kAuto, kAuto, int16_t(dx), int16_t(dy)};
}
// The x offset that puts column x of a w-wide cell on the body box's centre line.
constexpr int AnchorDx(int w, int x) { return 8 - w + x; }
// The same for the cell drawn turned around (a mirrored entry).
constexpr int MirroredAnchorDx(int x) { return 8 - x - 1; }

constexpr Figure Body(Joint neck, Joint hip, Joint eN, Joint hN, Joint eF, Joint hF, Joint kN, Joint fN, Joint kF,
                      Joint fF, uint8_t flags = 0) {
  Figure f;
  f.art = Art::Body;
  f.flags = flags;
  f.neck = neck, f.hip = hip;
  f.elbowNear = eN, f.handNear = hN, f.elbowFar = eF, f.handFar = hF;
  f.kneeNear = kN, f.footNear = fN, f.kneeFar = kF, f.footFar = fF;
  return f;
}
constexpr Figure Whole(Joint head, Joint neck, Joint hip, Joint eN, Joint hN, Joint eF, Joint hF, Joint kN, Joint fN,
                       Joint kF, Joint fF, uint8_t flags = 0) {
  Figure f = Body(neck, hip, eN, hN, eF, hF, kN, fN, kF, fF, flags);
  f.art = Art::Whole;
  f.head = head;
  return f;
}
// A figure with a head of its own at `head` instead of a face sheet head on its neck.
constexpr Figure WithOwnHead(Figure f, Joint head, uint8_t flags = 0) {
  f.art = Art::Whole;
  f.head = head;
  f.flags = uint8_t(f.flags | flags);
  return f;
}
constexpr Figure SpecialArt(Special s) {
  Figure f;
  f.art = s == Special::None ? Art::None : Art::Special;
  f.special = s;
  return f;
}
constexpr Figure Dress(Figure f) {
  f.flags = uint8_t(f.flags | kDress);
  return f;
}
// The joints of a figure drawn by another entry, read by a mirrored entry that shows that cell turned
// around (its head goes on the turned-around neck).
constexpr Figure Borrowed(Figure f) {
  f.art = Art::None;
  f.flags = uint8_t(f.flags | kFacingRight);
  return f;
}
constexpr Figure FacingRight(Figure f) {
  f.flags = uint8_t(f.flags | kFacingRight);
  return f;
}
// The figure turned by quarter turns (anticlockwise on the screen) about (cx, cy).
constexpr Joint Turn(Joint j, int quarters, int cx, int cy) {
  int x = j.x - cx, y = j.y - cy;
  for (int i = 0; i < quarters; ++i) {
    const int nx = y, ny = -x;  // anticlockwise with y down
    x = nx, y = ny;
  }
  return {int8_t(x + cx), int8_t(y + cy)};
}
constexpr Figure Rotated(Figure f, int quarters, int cx, int cy) {
  for (Joint* j : {&f.neck, &f.hip, &f.head, &f.elbowNear, &f.handNear, &f.elbowFar, &f.handFar, &f.kneeNear,
                   &f.footNear, &f.kneeFar, &f.footFar})
    *j = Turn(*j, quarters, cx, cy);
  return f;
}

struct Draft {
  int16_t number;
  Given given;
  Piece head;
  uint8_t turn;
  Piece body;
  Figure figure;
  int16_t rightEdge = 0;       // a hand-placed cell: its right edge (a mirrored entry reads it there)
  int16_t sameAs = -1000;      // the pose whose body cell this entry shares
  int16_t mirrorOf = -1000;    // the pose whose body cell this entry shows turned around
  bool readsMirrored = false;  // a hand-placed cell that the entry reads from the mirror image
};

// A cell placed by hand at sheet row sy with its right edge at k, fitted to its figure.
constexpr Draft AtRightEdge(int16_t number, Given given, Piece head, Piece frame, int k, int sy, Figure figure) {
  Draft d{number, given, head, 0, frame, figure};
  d.body.sy = int16_t(sy);
  d.rightEdge = int16_t(k);
  return d;
}
// A cell of its own, drawn turned around with its right edge at k, that the entry reads from the mirror
// image (so the figure shows the right way round).
constexpr Draft MirroredAtRightEdge(int16_t number, Piece head, uint8_t turn, Piece frame, int k, int sy,
                                    Figure figure) {
  Draft d = AtRightEdge(number, Given::MirrorFixed, head, frame, k, sy, figure);
  d.turn = turn;
  d.readsMirrored = true;
  return d;
}
constexpr Draft SameCellAs(int16_t number, int16_t other) {
  Draft d{number, Given::Authored, {}, 0, {}, {}};
  d.sameAs = other;
  return d;
}
// The cell of pose `other` taken from the sheet's mirror image (its right edge is at k), with a head of
// its own set on the turned-around neck.
constexpr Draft MirrorOf(int16_t number, Piece head, int16_t other, int k) {
  Draft d{number, Given::MirrorFixed, head, 0, {}, {}};
  d.body.sx = int16_t(k);
  d.body.mirrored = true;
  d.body.dx = kFromHip;
  d.mirrorOf = other;
  return d;
}

template <size_t N>
struct Table {
  std::array<PoseEntry, N> poses{};
  bool fits = true;  // the packer found room for every cell
};

// The free right half of the body sheet, where the packer puts cells.
constexpr int kPackLeft = 128, kPackRight = 256, kPackBottom = 1280;

namespace fit {

constexpr double Sqrt(double v) {
  if (v <= 0) return 0;
  double r = v > 1 ? v : 1;
  for (int i = 0; i < 40; ++i) {
    const double next = 0.5 * (r + v / r);
    if (next >= r) break;  // Newton's steps fall until they settle
    r = next;
  }
  return r;
}
constexpr int Floor(double v) {
  const int i = int(v);
  return v < i ? i - 1 : i;
}
constexpr int Ceil(double v) {
  const int i = int(v);
  return v > i ? i + 1 : i;
}
struct Vec {
  double x = 0, y = 0;
};
constexpr Vec Of(Joint j) { return {double(j.x), double(j.y)}; }
constexpr Vec Add(Vec a, Vec b, double k) { return {a.x + b.x * k, a.y + b.y * k}; }
constexpr Vec Unit(Vec v, Vec fallback) {
  const double l = Sqrt(v.x * v.x + v.y * v.y);
  return l > 1e-9 ? Vec{v.x / l, v.y / l} : fallback;
}
constexpr Vec FrontOf(Vec axis) { return {-axis.y, axis.x}; }

// The pixels a figure covers, its outline included.
struct Box {
  int minX = 1 << 20, minY = 1 << 20, maxX = -(1 << 20), maxY = -(1 << 20);
  constexpr void Add(Vec p, double r) {
    minX = std::min(minX, Ceil(p.x - r) - 1), maxX = std::max(maxX, Floor(p.x + r) + 1);
    minY = std::min(minY, Ceil(p.y - r) - 1), maxY = std::max(maxY, Floor(p.y + r) + 1);
  }
};

constexpr Box Bounds(const Figure& f) {
  namespace g = geometry;
  Box box;
  const Vec neck = Of(f.neck), hip = Of(f.hip);
  const Vec axis = Unit({hip.x - neck.x, hip.y - neck.y}, {0, 1}), front = FrontOf(axis);
  // The torso's corners.
  const Vec top = Add(neck, axis, g::kNeckToTorso - 0.5), bottom = Add(hip, axis, g::kTorsoBelowHip + 0.5);
  for (double side : {-g::kShoulderHalf, g::kShoulderHalf})
    box.Add(Add(top, front, side), 0), box.Add(Add(bottom, front, side), 0);
  // Limbs.
  for (bool far : {false, true}) {
    const Vec shoulder = Add(Add(neck, axis, g::kShoulderDown), front, far ? -g::kShoulderSide : g::kShoulderSide);
    const Vec elbow = Of(far ? f.elbowFar : f.elbowNear), hand = Of(far ? f.handFar : f.handNear);
    box.Add(shoulder, g::kUpperArm), box.Add(elbow, g::kUpperArm), box.Add(hand, g::kFist);
    if (f.flags & kOpenHands)
      box.Add(Add(hand, Unit({hand.x - elbow.x, hand.y - elbow.y}, front), g::kOpenHand), g::kForearm);
    const Vec root = Add(hip, front, far ? -g::kHipSide : g::kHipSide);
    const Vec knee = Of(far ? f.kneeFar : f.kneeNear), foot = Of(far ? f.footFar : f.footNear);
    box.Add(root, g::kThigh), box.Add(knee, g::kThigh), box.Add(foot, g::kAnkle);
    Vec toe = FrontOf(Unit({foot.x - knee.x, foot.y - knee.y}, axis));
    if (toe.y > 0) toe = Unit({toe.x, 0}, {-1, 0});
    box.Add(foot, g::kShoe), box.Add(Add(foot, toe, g::kToe), g::kShoe);
  }
  box.Add(neck, 1.0);
  if (f.art == Art::Whole) box.Add(Of(f.head), g::kHeadAcross);
  return box;
}

constexpr Joint Moved(Joint j, int dx, int dy) { return {int8_t(j.x + dx), int8_t(j.y + dy)}; }
constexpr Figure Translated(Figure f, int dx, int dy) {
  for (Joint* j : {&f.neck, &f.hip, &f.head, &f.elbowNear, &f.handNear, &f.elbowFar, &f.handFar, &f.kneeNear,
                   &f.footNear, &f.kneeFar, &f.footFar})
    *j = Moved(*j, dx, dy);
  return f;
}

// Shrinks or grows a cell to its figure. Across, the figure keeps its place: the given width and x offset
// are the frame in which the joints are written. Down, the cell ends at the figure's lowest pixel, which
// stands on the feet line moved by the given y offset (the feet, or the hands of a handstand, touch it).
constexpr void FitCell(Piece& body, Figure& figure, bool right) {
  if (figure.art != Art::Body && figure.art != Art::Whole) return;
  if (body.dx == kFromHip) body.dx = int16_t(8 - body.w + (right ? body.w - 1 - figure.hip.x : figure.hip.x));
  const Box box = Bounds(figure);
  const int w = box.maxX - box.minX + 1, h = box.maxY - box.minY + 1;
  // Left edge on the screen (facing 0): 16 - w - dx; a turned-around cell keeps its right edge instead.
  const int left = right ? (body.w - 1 - box.maxX) : box.minX;
  body.dx = int16_t(body.w + body.dx - left - w);
  body.w = int16_t(w), body.h = int16_t(h);
  figure = Translated(figure, -box.minX, -box.minY);
}

}  // namespace fit

template <size_t N>
constexpr Table<N> Build(const Draft (&drafts)[N]) {
  Table<N> table;
  for (size_t i = 0; i < N; ++i) {
    const Draft& d = drafts[i];
    PoseEntry& e = table.poses[i];
    e.number = d.number, e.given = d.given, e.head = d.head, e.turn = d.turn, e.body = d.body, e.figure = d.figure;
    // Cells of our own are fitted to their figures; hand-placed ones keep their right edge.
    const bool turned = bool(e.figure.flags & kFacingRight) != d.readsMirrored;
    if (e.body.sx == kAuto || d.rightEdge != 0) fit::FitCell(e.body, e.figure, turned);
    if (d.rightEdge != 0) e.body.sx = int16_t(d.rightEdge - e.body.w);
    if (d.readsMirrored) e.body.sx = d.rightEdge, e.body.mirrored = true;
  }
  // Pack the automatic cells, tallest first, in shelves.
  std::array<size_t, N> order{};
  size_t count = 0;
  for (size_t i = 0; i < N; ++i)
    if (table.poses[i].body.sx == kAuto) order[count++] = i;
  for (size_t a = 1; a < count; ++a)
    for (size_t b = a; b > 0; --b) {
      const PoseEntry& p = table.poses[order[b - 1]];
      const PoseEntry& q = table.poses[order[b]];
      if (q.body.h > p.body.h)
        std::swap(order[b - 1], order[b]);
      else
        break;
    }
  int x = kPackLeft, y = 0, shelf = 0;
  for (size_t k = 0; k < count; ++k) {
    Piece& body = table.poses[order[k]].body;
    if (x + body.w > kPackRight) x = kPackLeft, y += shelf, shelf = 0;
    if (shelf == 0) shelf = body.h;
    if (y + body.h > kPackBottom) table.fits = false;
    body.sx = int16_t(x), body.sy = int16_t(y);
    x += body.w;
  }
  // Shared and mirrored cells, then the derived offsets.
  for (size_t i = 0; i < N; ++i) {
    const Draft& d = drafts[i];
    PoseEntry& e = table.poses[i];
    if (d.sameAs != -1000 || d.mirrorOf != -1000) {
      for (const PoseEntry& other : table.poses) {
        if (other.number == d.sameAs) e.body = other.body;
        if (other.number == d.mirrorOf) {
          e.body.w = other.body.w, e.body.h = other.body.h, e.body.sy = other.body.sy;
          e.figure = Borrowed(other.figure);
        }
      }
    }
    const Figure& f = e.figure;
    // Columns as shown: a cell drawn turned around, or read from the mirror image, but not both.
    const bool right = bool(f.flags & kFacingRight) != (e.body.mirrored && f.art != Art::None);
    auto column = [&](int x) { return right ? e.body.w - 1 - x : x; };
    if (e.body.dx == kFromHip) e.body.dx = int16_t(8 - e.body.w + column(f.hip.x));
    if (e.head.dx == kFromNeck) {
      // Where the head cell's left edge and bottom edge lie in the body cell.
      const int nx = column(f.neck.x), ny = f.neck.y;
      int drawnW = e.head.w, left = 0, bottom = 0;
      switch (e.turn) {
        case 1:  // face down: the neck is at the head's right side
          drawnW = e.head.h, left = nx - drawnW + 1, bottom = ny + e.head.w / 2;
          break;
        case 3:  // face up: the neck is at the head's left side
          drawnW = e.head.h, left = nx - 1, bottom = ny + e.head.w / 2;
          break;
        case 2:  // upside down: the neck is at the head's top
          left = nx - drawnW / 2, bottom = ny + e.head.h - 1;
          break;
        default:
          left = nx - drawnW / 2, bottom = ny;
          break;
      }
      e.head.dx = int16_t(e.body.w + e.body.dx - drawnW - left);
      e.head.dy = int16_t(e.body.dy + bottom);
    }
  }
  return table;
}

}  // namespace posetable::build
