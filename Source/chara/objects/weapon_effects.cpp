// The effects an object draws after itself: the bomb's explosion, the impact particles of three
// special throws, the splash into water, the ripples beside it, and the crack before it breaks.
#include <cmath>
#include <cstdlib>

#include "chara/objects/object_cells.h"
#include "chara/sprite_blit.h"
#include "chara/status.h"
#include "chara/weapon.h"

namespace {

// An anchor in sheet units, measured from the object's picture, paired with the cell of the sheet
// to copy.
struct Particle {
  int32_t ax, ay;
  objcells::Cell cell;
};

// An explosion particle: anchor and cell.
constexpr Particle kPuffs[8] = {
    {40, 35, objcells::kPuff},  {12, 36, objcells::kPuff}, {-16, 35, objcells::kPuff}, {39, 9, objcells::kPuff},
    {-16, 9, objcells::kPuff},  {40, -17, objcells::kPuff}, {12, -18, objcells::kPuff}, {-16, -17, objcells::kPuff},
};

}  // namespace

// Six parallel lists take one entry each, so index i means the same particle in all of them. Only
// this method and ClearParticles change them, which keeps their lengths equal.
void Weapon::AddParticle(int32_t ax, int32_t ay, int32_t sx, int32_t sy, int32_t w, int32_t h) {
  particleAnchorX.push_back(ax);
  particleAnchorY.push_back(ay);
  particleSrcX.push_back(sx);
  particleSrcY.push_back(sy);
  particleWidth.push_back(w);
  particleHeight.push_back(h);
}

void Weapon::ClearParticles() {
  particleAnchorX.clear();
  particleAnchorY.clear();
  particleSrcX.clear();
  particleSrcY.clear();
  particleWidth.clear();
  particleHeight.clear();
}

// Anchors are doubled on screen. At facing 0 the anchor marks the particle's right edge: ax 14, w
// 10 and wholeScreenX 200 give left 208. At facing 1 the place is mirrored about boxCentre, and
// the source comes from the mirrored half of the sheet. The lists are emptied afterwards, so the
// next group starts from nothing.
void Weapon::PutParticles(gdi::HDC target) {
  const Status& s = *status;
  const int32_t BW = sheetInfo.bmWidth;
  for (size_t i = 0; i < particleAnchorX.size(); ++i) {
    const int32_t ax = particleAnchorX[i], ay = particleAnchorY[i], w = particleWidth[i], h = particleHeight[i];
    const int32_t sx = particleSrcX[i], sy = particleSrcY[i];
    const int32_t left = s.facing == 0 ? int32_t(wholeScreenX + 2.0 * (ax - w))
                                       : int32_t(wholeScreenX + 2.0 * s.boxCentre - 2.0 * ax);
    const int32_t sourceX = s.facing == 0 ? 2 * sx : 2 * (BW - sx - w);
    sprite::DrawMasked(target, left, int32_t(s.y - s.z - 2.0 * ay), 2 * w, 2 * h, sheetDC, sheetMaskDC, sourceX,
                       2 * sy);
  }
  ClearParticles();
}

// Draws five groups in order: explosion, impacts, splash, ripples, crack. Each group that fills
// the particle lists drains them before the next group starts. wholeScreenX must already be set by
// Draw.
void Weapon::DrawEffects(gdi::HDC target) {
  using namespace objcells;
  const Status& s = *status;
  const int32_t BW = sheetInfo.bmWidth, BH = sheetInfo.bmHeight;
  auto add = [this](int32_t ax, int32_t ay, const Cell& c) { AddParticle(ax, ay, c.x, c.y, c.w, c.h); };

  // 1. The explosion.
  if (s.itemEffect7() && s.itemTimer() < 1) {
    // count falls each frame, so the blast swells and shrinks. It shows a puff at 11 and above,
    // then small, middle and large bursts, then middle and small again. For example, count 6 picks
    // the large burst.
    const int32_t n = s.count;
    if (n >= 11)
      add(14, 9, kPuff);
    else if (n >= 9)
      add(18, 15, kBurstSmall);
    else if (n >= 7)
      add(24, 21, kBurstMiddle);
    else if (n >= 5) {
      add(24, 22, kBurstLarge);
      if (s.itemEffects[39])
        for (const Particle& p : kPuffs) add(p.ax, p.ay, p.cell);
    } else if (n >= 3)
      add(24, 21, kBurstMiddle);
    else
      add(18, 15, kBurstSmall);
    PutParticles(target);
  }

  // 2. Impact particles.
  const int32_t t = s.objectState;
  if (s.hitType == 50) {
    // objectState counts down in Tick, so k grows from 0 to 9. Each particle trails back along the
    // motion by k/2 frames of movement. For example, t 7 and moveX −4 give k 3, and bx 16 becomes
    // 16 − 6 = 10.
    const int32_t k = 10 - t;
    auto moving = [&](int32_t bx, int32_t by, const Cell& c) {
      add(int32_t(bx - std::fabs(s.moveX) * k * 0.5), int32_t(k * s.moveY * 0.5 + by - k * s.moveZ * 0.5), c);
    };
    if (t == 9 || t == 10)
      moving(12, 16, kImpactSmall);
    else if (t == 7 || t == 8)
      moving(16, 20, kImpactStar);
    else if (t == 5 || t == 6)
      moving(18, 18, kImpactRing);
    else if (t == 3 || t == 4)
      moving(25, 17, kImpactWave);
    else if (t == 1 || t == 2)
      moving(1, 19, kImpactWaveLeft), moving(33, 15, kImpactWaveRight);
  } else if (s.hitType == 54) {
    // At t 1 and 2 the crash keeps its size but copies from a spot measured from the sheet's own
    // width and height.
    if (t == 3 || t == 4)
      add(12, 9, kImpactCrash);
    else if (t == 1 || t == 2)
      AddParticle(12, 9, BW / 2 - 38, 3 * BH / 2 - 144, kImpactCrash.w, kImpactCrash.h);
  } else if (s.hitType == 59 && t > 0) {
    if (s.objectTimer < 4)
      add(21, 5, kSlashWide);
    else
      add(20, 3, kSlashLow);
  }
  // Draws only the impact particles, because the explosion group already drained its own.
  PutParticles(target);

  // 3. The splash: drops on the water line, the right pair from the mirrored half.
  const double waterLine = s.y - s.topographyZ - s.waterDepth;
  const int32_t splash = s.waterEntryTimer;
  if (splash > 0) {
    struct Drop {
      int32_t ax, ay;
    };
    const Cell& big = kDrops;
    const Cell& small = kDroplet;
    // Move sets waterEntryTimer to 26 and Tick lowers it. Large drops show from 11 up, and the
    // spread widens as the timer falls. The first two drops use the cell, the last two its
    // mirrored copy.
    const bool large = splash >= 11;
    const Cell& c = large ? big : small;
    const int32_t mirroredX = BW - c.x - c.w;
    Drop drops[4];
    if (splash >= 19)
      drops[0] = {0, 18}, drops[1] = {-2, 12}, drops[2] = {8, 18}, drops[3] = {10, 12};
    else if (splash >= 11)
      drops[0] = {0, 20}, drops[1] = {-3, 11}, drops[2] = {9, 20}, drops[3] = {11, 11};
    else if (splash >= 3)
      drops[0] = {-1, 19}, drops[1] = {-4, 7}, drops[2] = {14, 19}, drops[3] = {17, 7};
    else
      drops[0] = {-2, 17}, drops[1] = {-6, 5}, drops[2] = {15, 17}, drops[3] = {19, 5};
    for (int i = 0; i < 4; ++i) {
      // Drops are placed on screen from screenX and the water line, and off-screen ones are never
      // stored. The loop below draws them directly, because PutParticles would move them a second
      // time.
      const int32_t left = int32_t(s.screenX + 2.0 * drops[i].ax), top = int32_t(waterLine - 2.0 * drops[i].ay);
      if (left + 2 * c.w >= 0 && top + 2 * c.h >= 0) AddParticle(left, top, i < 2 ? c.x : mirroredX, c.y, c.w, c.h);
    }
    // The splash list holds screen places, not anchors.
    for (size_t i = 0; i < particleAnchorX.size(); ++i)
      sprite::DrawMasked(target, particleAnchorX[i], particleAnchorY[i], 2 * particleWidth[i], 2 * particleHeight[i],
                         sheetDC, sheetMaskDC, 2 * particleSrcX[i], 2 * particleSrcY[i]);
    ClearParticles();
  }

  // 4. Ripples right and left of an object lying in water.
  const int32_t ripple = s.wadeTimer;
  // Move cycles wadeTimer from 24 down to 1. The bands 17–24, 9–16 and 1–8 set each ripple a
  // little farther out. No ripples are drawn on resistType 22.
  if (ripple > 0 && s.resistType != 22) {
    const double right = s.screenX + 2.0 * cellWidth;
    auto put = [&](int32_t sx, const Cell& c, double x, double y) {
      const int32_t left = int32_t(x), top = int32_t(y);
      if (left + 2 * c.w >= 0 && top + 2 * c.h >= 0)
        sprite::DrawMasked(target, left, top, 2 * c.w, 2 * c.h, sheetDC, sheetMaskDC, 2 * sx, 2 * c.y);
    };
    if (ripple >= 17) {
      put(kRippleNear.x, kRippleNear, right, waterLine - 10);
      // The left ripple copies from a spot measured back from the sheet's right edge.
      put(BW - 99, kRippleNear, s.screenX - 16, waterLine - 10);
    } else if (ripple >= 9) {
      put(kRippleFar.x, kRippleFar, right + 6, waterLine - 10);
      put(BW - 107, kRippleFar, s.screenX - 22, waterLine - 10);
    } else {
      put(kRippleFaint.x, kRippleFaint, right + 12, waterLine - 8);
      put(BW - 95, kRippleFaint, s.screenX - 20, waterLine - 8);
    }
  }

  // 5. The white crack where the object is about to split.
  if ((s.hitType == 85 || s.hitType == 86) && t > 56) {
    pen = gdi::CreatePen(gdi::PS_SOLID, 2, gdi::RGB(255, 255, 255));
    gdi::HGDIOBJ oldPen = gdi::SelectObject(target, pen);
    gdi::HGDIOBJ oldBrush = gdi::SelectObject(target, gdi::GetStockObject(gdi::NULL_BRUSH));
    const int32_t w = cellWidth, h = cellHeight, xo = cellOffsetX, yo = cellOffsetY;
    const double top0 = s.y - s.z + 2.0 * yo;
    if (s.hitType == 85) {
      // a is w/2 rounded up: for example, width 11 gives 6.
      const int32_t a = w - w / 2;
      const double X = s.facing == 0 ? s.screenX + 2.0 * (s.boxWidth - s.boxX - a - xo)
                                     : s.screenX + 2.0 * (a + xo - s.boxX);
      gdi::Rectangle(target, int32_t(X - 1), int32_t(top0 - 2.0 * h + 1), int32_t(X + 2), int32_t(top0));
    } else {
      const int32_t b = h - h / 2;
      const double Yc = top0 - 2.0 * b;
      const double L = s.facing == 0 ? s.screenX + 2.0 * (s.boxWidth - s.boxX - w - xo)
                                     : s.screenX + 2.0 * (xo - s.boxX);
      gdi::Rectangle(target, int32_t(L + 1), int32_t(Yc - 1), int32_t(L + 2.0 * w), int32_t(Yc + 2));
    }
    gdi::SelectObject(target, oldPen);
    gdi::SelectObject(target, oldBrush);
    // The pen is deleted only after the old pen is selected back, the same way as in DrawBox.
    gdi::DeleteObject(pen);
    pen = nullptr;
  }
}
