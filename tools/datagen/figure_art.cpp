#include "figure_art.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "art.h"

namespace datagen {

namespace {

namespace g = posetable::geometry;
using posetable::Figure;
using posetable::Joint;

// What a pixel of the figure is made of, before it becomes a palette entry.
enum Mat : uint8_t { kEmpty, kCloth, kClothLight, kSkin, kShoe, kBelt, kHair, kIris, kWhite, kLine };

// Parts from back to front; contour lines are drawn where a front part meets one behind it.
enum Part : uint8_t { kNoPart, kFarArm, kFarLeg, kTorso, kHead, kNearLeg, kSkirt, kNearArm };

struct Px {
  Mat mat = kEmpty;
  Part part = kNoPart;
  bool shade = false;
};

struct V {
  double x = 0, y = 0;
};
V operator+(V a, V b) { return {a.x + b.x, a.y + b.y}; }
V operator-(V a, V b) { return {a.x - b.x, a.y - b.y}; }
V operator*(V a, double k) { return {a.x * k, a.y * k}; }
double Dot(V a, V b) { return a.x * b.x + a.y * b.y; }
double Len(V a) { return std::sqrt(Dot(a, a)); }
V Unit(V a, V fallback) {
  const double l = Len(a);
  return l > 1e-9 ? a * (1 / l) : fallback;
}
// A quarter turn that takes "down" to "toward smaller x": the front of a figure whose axis points down.
V FrontOf(V axis) { return {-axis.y, axis.x}; }
V P(Joint j) { return {double(j.x), double(j.y)}; }

// A canvas with a margin around the cell, so that a figure reaching outside its cell is noticed.
class Canvas {
 public:
  static constexpr int kMargin = 3;
  Canvas(int w, int h) : w_(w + 2 * kMargin), h_(h + 2 * kMargin), px_(size_t(w_) * size_t(h_)) {}
  bool Inside(int x, int y) const { return x >= -kMargin && y >= -kMargin && x < w_ - kMargin && y < h_ - kMargin; }
  Px& At(int x, int y) { return px_[size_t(y + kMargin) * size_t(w_) + size_t(x + kMargin)]; }
  const Px& At(int x, int y) const { return px_[size_t(y + kMargin) * size_t(w_) + size_t(x + kMargin)]; }
  int left() const { return -kMargin; }
  int top() const { return -kMargin; }
  int right() const { return w_ - kMargin; }
  int bottom() const { return h_ - kMargin; }

  void Put(int x, int y, Mat m, Part part, bool shade) {
    if (!Inside(x, y)) return;
    At(x, y) = {m, part, shade};
  }
  // Every pixel whose centre lies within a tapered distance of the segment a-b.
  template <class Paint>
  void Capsule(V a, V b, double ra, double rb, Paint paint) {
    const double r = std::max(ra, rb);
    const int x0 = int(std::floor(std::min(a.x, b.x) - r)), x1 = int(std::ceil(std::max(a.x, b.x) + r));
    const int y0 = int(std::floor(std::min(a.y, b.y) - r)), y1 = int(std::ceil(std::max(a.y, b.y) + r));
    const V ab = b - a;
    const double l2 = Dot(ab, ab);
    for (int y = y0; y <= y1; ++y)
      for (int x = x0; x <= x1; ++x) {
        const V p{double(x), double(y)};
        const double t = l2 > 0 ? std::clamp(Dot(p - a, ab) / l2, 0.0, 1.0) : 0.0;
        const double d = Len(p - (a + ab * t));
        if (d <= ra + (rb - ra) * t + 1e-9) paint(x, y, t);
      }
  }

 private:
  int w_, h_;
  std::vector<Px> px_;
};

// The figure's body parts drawn onto the canvas.
class Painter {
 public:
  Painter(Canvas& c, const Figure& f) : c_(c), f_(f) {
    neck_ = P(f.neck), hip_ = P(f.hip);
    axis_ = Unit(hip_ - neck_, {0, 1});
    front_ = FrontOf(axis_);
  }

  void Draw() {
    const bool open = f_.flags & posetable::kOpenHands;
    Arm(f_.elbowFar, f_.handFar, kFarArm, true, open);
    Leg(f_.kneeFar, f_.footFar, kFarLeg, true);
    Torso();
    if (f_.art == posetable::Art::Whole) Head();
    Leg(f_.kneeNear, f_.footNear, kNearLeg, false);
    if (f_.flags & posetable::kDress) Skirt();
    Arm(f_.elbowNear, f_.handNear, kNearArm, false, open);
  }

 private:
  void Fill(int x, int y, Mat m, Part part, bool shade) { c_.Put(x, y, m, part, shade); }

  // Shoulders lie just below the top of the torso; the near one a little to the front.
  V Shoulder(bool far) const {
    return neck_ + axis_ * g::kShoulderDown + front_ * (far ? -g::kShoulderSide : g::kShoulderSide);
  }
  V HipRoot(bool far) const { return hip_ + front_ * (far ? -g::kHipSide : g::kHipSide); }

  void Arm(Joint elbow, Joint hand, Part part, bool far, bool open) {
    const V s = Shoulder(far), e = P(elbow), h = P(hand);
    c_.Capsule(s, e, g::kUpperArm, g::kElbow,
               [&](int x, int y, double) { Fill(x, y, far ? kClothLight : kCloth, part, far); });
    // Long sleeves: the forearm is clothes up to the fist.
    c_.Capsule(e, h, g::kForearm, g::kWrist,
               [&](int x, int y, double) { Fill(x, y, far ? kClothLight : kCloth, part, far); });
    if (open) {
      const V dir = Unit(h - e, front_ * -1.0);
      c_.Capsule(h, h + dir * g::kOpenHand, g::kForearm, g::kWrist * 0.8,
                 [&](int x, int y, double) { Fill(x, y, kSkin, part, far); });
    } else {
      c_.Capsule(h, h, g::kFist, g::kFist, [&](int x, int y, double) { Fill(x, y, kSkin, part, far); });
    }
  }

  void Leg(Joint knee, Joint foot, Part part, bool far) {
    const V r = HipRoot(far), k = P(knee), a = P(foot);
    c_.Capsule(r, k, g::kThigh, g::kKnee,
               [&](int x, int y, double) { Fill(x, y, far ? kClothLight : kCloth, part, far); });
    c_.Capsule(k, a, g::kKnee, g::kAnkle,
               [&](int x, int y, double) { Fill(x, y, far ? kClothLight : kCloth, part, far); });
    // The toes point to the front of the shin, but never downward: a foot on the ground stays flat.
    const V shin = Unit(a - k, axis_);
    V toe = FrontOf(shin);
    if (toe.y > 0) toe = Unit({toe.x, 0}, {-1, 0});
    c_.Capsule(a, a + toe * g::kToe, g::kShoe, g::kShoe, [&](int x, int y, double) { Fill(x, y, kShoe, part, far); });
  }

  void Torso() {
    // The neck, then a rectangle along the axis that narrows from the shoulders to the hips.
    const V top = neck_ + axis_ * g::kNeckToTorso;
    // The neck starts at the neck joint: above it sits the head of the face sheet.
    c_.Capsule(neck_, top + axis_ * 0.5, 1.0, 1.0, [&](int x, int y, double) {
      if (Dot(V{double(x), double(y)} - neck_, axis_) >= 0) Fill(x, y, kSkin, kTorso, false);
    });
    const V bottom = hip_ + axis_ * g::kTorsoBelowHip;
    const double length = Dot(bottom - top, axis_);
    const double r = 4.4;
    const int x0 = int(std::floor(std::min(top.x, bottom.x) - r)), x1 = int(std::ceil(std::max(top.x, bottom.x) + r));
    const int y0 = int(std::floor(std::min(top.y, bottom.y) - r)), y1 = int(std::ceil(std::max(top.y, bottom.y) + r));
    const bool belt = !(f_.flags & posetable::kNoBelt) && !(f_.flags & posetable::kDress);
    for (int y = y0; y <= y1; ++y)
      for (int x = x0; x <= x1; ++x) {
        const V p = V{double(x), double(y)} - top;
        const double t = Dot(p, axis_), d = -Dot(p, front_);  // d > 0: toward the back
        if (t < -0.5 || t > length + 0.5) continue;
        const double half =
            g::kShoulderHalf - (g::kShoulderHalf - g::kHipHalf) * std::clamp(t / std::max(length, 1.0), 0.0, 1.0);
        if (std::fabs(d) > half + 0.01) continue;
        if (t < 0.8 && std::fabs(d) > half - 1.2) continue;  // rounded shoulders
        const bool onBelt = belt && t >= length - 2.6 && t <= length - 0.9;
        Fill(x, y, onBelt ? kBelt : kCloth, kTorso, d > half - 1.1);
      }
  }

  void Skirt() {
    // From the hips, widening down to just above the feet, in front of the legs.
    const V top = hip_ - axis_ * 1.0;
    const double bottomY = std::max(f_.footNear.y, f_.footFar.y) - 1.0;
    const double length = std::max(1.0, bottomY - top.y);
    for (int y = int(top.y); y <= int(bottomY); ++y)
      for (int x = int(top.x) - 7; x <= int(top.x) + 7; ++x) {
        const double t = (y - top.y) / length;
        const double half = 3.6 + 2.2 * t;
        const double d = x - top.x;
        if (std::fabs(d) <= half) Fill(x, y, kCloth, kSkirt, d > half - 1.8);
      }
  }

  void Head() {
    const V centre = P(f_.head);
    const V up = Unit(centre - neck_, {0, -1});
    const V front = {up.y, -up.x};  // "up" turned a quarter toward the figure's front
    const V neckTop = centre - up * g::kNeckToHead;
    c_.Capsule(neck_, neckTop, 1.0, 1.0, [&](int x, int y, double) { Fill(x, y, kSkin, kHead, false); });
    const double rx = g::kHeadAcross, ry = g::kHeadUp;
    const bool back = f_.flags & posetable::kBackView, faceOn = f_.flags & posetable::kFrontView;
    for (int y = int(centre.y) - 6; y <= int(centre.y) + 6; ++y)
      for (int x = int(centre.x) - 6; x <= int(centre.x) + 6; ++x) {
        const V p = V{double(x), double(y)} - centre;
        const double u = Dot(p, front), v = Dot(p, up);
        if ((u * u) / (rx * rx) + (v * v) / (ry * ry) > 1.0) continue;
        bool hair;
        if (back)
          hair = v > -2.2;
        else if (faceOn)
          hair = v > 1.1 || std::fabs(u) > 3.4;
        else
          hair = v > 0.9 || (u < -1.0 && v > -2.6);
        Fill(x, y, hair ? kHair : kSkin, kHead, false);
      }
    if (back) return;
    auto put = [&](V at, Mat m) {
      const int x = int(std::lround(at.x)), y = int(std::lround(at.y));
      if (c_.Inside(x, y) && c_.At(x, y).part == kHead) c_.At(x, y).mat = m;
    };
    const bool hurt = f_.flags & posetable::kHurt;
    if (faceOn) {
      for (double side : {-1.6, 1.6}) put(centre + front * side + up * 0.2, hurt ? kLine : kIris);
      if (f_.flags & posetable::kShout) put(centre - up * 2.0, kLine);
      return;
    }
    const V eye = centre + front * 2.2 + up * 0.3;
    put(eye, hurt ? kLine : kIris);
    put(eye - front * 1.0, hurt ? kLine : kWhite);
    if (f_.flags & posetable::kShout)
      put(centre + front * 3.0 - up * 1.9, kLine), put(centre + front * 2.0 - up * 2.0, kLine);
  }

  Canvas& c_;
  const Figure& f_;
  V neck_, hip_, axis_, front_;
};

// Contours: a pixel behind a front part that touches it becomes outline, and so does every empty pixel
// next to the figure.
void Outline(Canvas& c, const Figure* headless = nullptr) {
  std::vector<std::pair<int, int>> lines;
  auto front = [](Part behind, Part ahead) {
    if (ahead <= behind) return false;
    if (behind == kTorso && (ahead == kNearLeg || ahead == kSkirt)) return false;
    return true;
  };
  for (int y = c.top(); y < c.bottom(); ++y)
    for (int x = c.left(); x < c.right(); ++x) {
      const Px& p = c.At(x, y);
      if (headless && p.mat == kEmpty) {
        // Nothing is outlined where the face sheet's head meets the neck.
        const V neck = P(headless->neck), axis = Unit(P(headless->hip) - neck, {0, 1});
        const V d = V{double(x), double(y)} - neck;
        if (Dot(d, axis) < 0.5 && std::fabs(Dot(d, FrontOf(axis))) <= 1.5) continue;
      }
      bool line = false;
      for (auto [dx, dy] : {std::pair{1, 0}, std::pair{-1, 0}, std::pair{0, 1}, std::pair{0, -1}}) {
        if (!c.Inside(x + dx, y + dy)) continue;
        const Px& q = c.At(x + dx, y + dy);
        if (p.mat == kEmpty && q.mat != kEmpty && q.mat != kLine) line = true;
        if (p.mat != kEmpty && q.mat != kEmpty && front(p.part, q.part)) line = true;
      }
      if (line) lines.push_back({x, y});
    }
  for (auto [x, y] : lines) c.At(x, y).mat = kLine;
}

uint8_t Ink(const Px& p, int x, int y) {
  static const uint8_t shoe = Colour(92, 58, 30), white = Colour(255, 255, 255);
  switch (p.mat) {
    case kCloth:
      return p.shade && (x + y) % 2 == 0 ? ink::kLine : ink::kClothes;
    case kClothLight:
      return p.shade && (x + y) % 2 == 0 && y % 2 == 0 ? ink::kLine : ink::kClothes;
    case kSkin:
      return p.shade && (x + y) % 2 == 0 && y % 2 == 0 ? ink::kLine : ink::kSkin;
    case kShoe:
      return shoe;
    case kBelt:
      return ink::kMarker;
    case kHair:
      return ink::kLine;
    case kIris:
      return ink::kEye;
    case kWhite:
      return white;
    case kLine:
      return ink::kLine;
    default:
      return ink::kKey;
  }
}

}  // namespace

bool DrawFigure(Picture& sheet, int x, int y, int w, int h, const Figure& figure) {
  if (figure.art != posetable::Art::Body && figure.art != posetable::Art::Whole) return true;
  Canvas canvas(w, h);
  Painter(canvas, figure).Draw();
  Outline(canvas, figure.art == posetable::Art::Body ? &figure : nullptr);
  bool fits = true;
  for (int j = canvas.top(); j < canvas.bottom(); ++j)
    for (int i = canvas.left(); i < canvas.right(); ++i) {
      const Px& p = canvas.At(i, j);
      if (p.mat == kEmpty) continue;
      if (i < 0 || j < 0 || i >= w || j >= h) {
        fits = false;
        continue;
      }
      const bool right = figure.flags & posetable::kFacingRight;
      sheet.Set(x + (right ? w - 1 - i : i), y + j, Ink(p, i, j));
    }
  return fits;
}

void DrawSpecialPiece(Picture& sheet, int x, int y, int w, int h, posetable::Special special) {
  using posetable::Special;
  Canvas canvas(w, h);
  auto fill = [&](V a, V b, double r, Mat m, Part part = kNearArm) {
    canvas.Capsule(a, b, r, r, [&](int i, int j, double) { canvas.Put(i, j, m, part, false); });
  };
  switch (special) {
    case Special::UpperArm:  // a forearm straight up, the fist on top
      fill({3.5, 14}, {3.5, 7}, 1.5, kCloth);
      fill({3.5, 7}, {3.5, 4}, 1.3, kSkin);
      fill({3.5, 3}, {3.5, 3}, 2.0, kSkin);
      break;
    case Special::SlantArm:  // a forearm rising to the upper left
      fill({6.5, 12.5}, {4.5, 7}, 1.5, kCloth);
      fill({4.5, 7}, {3, 4}, 1.3, kSkin);
      fill({3, 3}, {3, 3}, 2.0, kSkin);
      break;
    case Special::Grip:  // a hand gripping from above
      fill({1.5, 1.5}, {6.5, 1.5}, 1.0, kSkin);
      fill({6.5, 1.5}, {6.5, 1.5}, 1.2, kSkin);
      break;
    case Special::Ball: {  // curled up: back, knees and a head
      fill({7, 7}, {7, 7}, 5.2, kCloth);
      fill({4, 5}, {4, 5}, 2.6, kSkin, kHead);
      canvas.Put(3, 5, kIris, kHead, false);
      fill({9, 9}, {9, 9}, 1.6, kSkin);
      break;
    }
    case Special::Star: {  // a twinkle far away
      const uint8_t bright = Colour(255, 255, 204), glow = Colour(255, 204, 51);
      const int cx = x + w / 2, cy = y + h / 2;
      sheet.Line(cx, y + 1, cx, y + h - 2, glow), sheet.Line(x + 1, cy, x + w - 2, cy, glow);
      sheet.Line(cx - 2, cy - 2, cx + 2, cy + 2, glow), sheet.Line(cx - 2, cy + 2, cx + 2, cy - 2, glow);
      sheet.Fill(cx - 1, cy - 1, 3, 3, bright);
      return;
    }
    case Special::FlyingBody: {  // stretched out flat behind the head (the head comes from the face sheet)
      Figure f;
      f.art = posetable::Art::Body;
      f.flags = posetable::kNoBelt;
      f.neck = {13, 6}, f.hip = {26, 8};
      f.elbowNear = {19, 10}, f.handNear = {24, 11}, f.elbowFar = {18, 9}, f.handFar = {23, 10};
      f.kneeNear = {31, 8}, f.footNear = {36, 8}, f.kneeFar = {31, 10}, f.footFar = {36, 11};
      DrawFigure(sheet, x, y, w, h, f);
      const uint8_t streak = Colour(221, 221, 221);
      for (int k : {3, 8, 12}) sheet.Line(x + w - 1 - 6, y + k, x + w - 1, y + k, streak);
      return;
    }
    default:
      return;
  }
  Outline(canvas);
  for (int j = 0; j < h; ++j)
    for (int i = 0; i < w; ++i)
      if (canvas.At(i, j).mat != kEmpty) sheet.Set(x + i, y + j, Ink(canvas.At(i, j), i, j));
}

}  // namespace datagen
