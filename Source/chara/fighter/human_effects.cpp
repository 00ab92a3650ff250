/*
 * Builds and draws a fighter's effect sprites from the body sheet around Human::Draw: sparkles and
 * spins behind the body, pictures for travelling attack boxes, sparkles, stars, fists and blasts
 * in front, and a splash and ripples at the water surface. Lists appends entries as six parallel
 * columns (offset, source position, size) to the fighter's effectLists. It drops any entry whose
 * cull pair fails, draws the rest mirrored by facing, then empties the columns. The sprites chosen
 * depend on hitFlashTimer, count, attackType and the water timers. Every pass reads
 * roundedScreenX, and DrawRipples reads partX[2], so Draw must set both before it calls the
 * passes.
 */
#include "chara/fighter/human_effects.h"

#include "chara/boxes/hit_sphere.h"
#include "chara/human.h"
#include "chara/poses/pose_table.h"
#include "chara/sprite_blit.h"
#include "chara/status.h"

namespace fightereffects {

namespace {

using posetable::EffectSprite;
namespace fx = posetable::fx;

// Whether an entry with cull pair (X, Y) shows: the fighter is far enough right and low enough.
struct Cull {
  int x = 0, y = 0;
  // With none set, the entry is always kept.
  bool none = true;
};
constexpr Cull kNoCull{};
constexpr Cull At(int x, int y) { return {x, y, false}; }
// Small and medium sparkles use the small pair; large sparkles use the large pair.
constexpr Cull kSmallCull = At(12, 42), kLargeCull = At(20, 44);

// The effect lists of a fighter, appended to and drawn by the passes.
class Lists {
 public:
  explicit Lists(Human& h) : h_(h), s_(*h.status) {}

  void Add(int dx, int dy, const EffectSprite& sprite, Cull cull) {
    // An entry is kept only when roundedScreenX + x >= 0 and the feet line s.y - s.z >= y. For
    // example, with kSmallCull and roundedScreenX -15, -15 + 12 = -3, so the entry is dropped.
    if (!cull.none && !(h_.roundedScreenX + cull.x >= 0 && s_.y - s_.z >= cull.y)) return;
    AddAt(dx, dy, sprite.sx, sprite.sy, sprite.w, sprite.h);
  }
  // AddAt does no culling. It pushes one value onto each of the six columns, so index i across all
  // six columns is always one entry.
  void AddAt(int dx, int dy, int sx, int sy, int w, int h) {
    auto& l = h_.effectLists;
    l[0].push_back(dx), l[1].push_back(dy), l[2].push_back(sx), l[3].push_back(sy), l[4].push_back(w),
        l[5].push_back(h);
  }
  // The sparkle kinds carry their own cull pair.
  void Small(int dx, int dy) { Add(dx, dy, fx::kSmallSparkle, kSmallCull); }
  void Medium(int dx, int dy) { Add(dx, dy, fx::kMediumSparkle, kSmallCull); }
  void Large(int dx, int dy) { Add(dx, dy, fx::kLargeSparkle, kLargeCull); }

  // Draws every entry in order, mirrored about the fighter by `mirrorWidth`, then empties the lists.
  void Draw(gdi::HDC target, int mirrorWidth) {
    auto& l = h_.effectLists;
    const double rsx = h_.roundedScreenX;
    const int32_t W = h_.bodyInfo.bmWidth;
    for (size_t i = 0; i < l[0].size(); ++i) {
      const int32_t dx = l[0][i], dy = l[1][i], sx = l[2][i], sy = l[3][i], w = l[4][i], h = l[5][i];
      // dx is measured from the fighter's screen x in half pixels. Facing 0 places the entry's
      // left edge at rsx + 2(dx - w). Facing 1 mirrors it about mirrorWidth: with dx 9, w 4 and
      // mirrorWidth 16, facing 0 gives rsx + 10 and facing 1 gives rsx + 14.
      const int32_t x = s_.facing == 0 ? int32_t(rsx + 2.0 * (dx - w)) : int32_t(rsx + 2.0 * mirrorWidth - 2.0 * dx);
      // A mirrored entry takes its picture from the mirror half of the sheet: the left edge of the
      // sprite's mirror is W - 2sx - 2w.
      const int32_t srcX = s_.facing == 0 ? 2 * sx : W - 2 * sx - 2 * w;
      // dy is the height of the entry's top above the feet line, in half pixels.
      const int32_t y = int32_t(s_.y - s_.z - 2.0 * dy);
      sprite::DrawMasked(target, x, y, 2 * w, 2 * h, h_.bodyDC, h_.bodyMaskDC, srcX, 2 * sy);
    }
    // Emptying the columns here lets the next pass start from an empty list.
    Clear();
  }
  void Clear() {
    for (auto& list : h_.effectLists) list.clear();  // the storage stays
  }

 private:
  Human& h_;
  const Status& s_;
};

// The spins of actions 169 and 170, by phase row.
struct SpinPair {
  const EffectSprite* a;
  int ax, ay;
  const EffectSprite* b;
  int bx, by;
};
// Phase frames 1–4 give row 3, 5–8 give row 2 and 9–12 give row 1. Frames 0 and 13–15 give row 0,
// as does any value outside 0–15.
int SpinRow(int f) { return f >= 1 && f <= 4 ? 3 : f >= 5 && f <= 8 ? 2 : f >= 9 && f <= 12 ? 1 : 0; }
constexpr SpinPair kSpin169[4] = {
    {&fx::kSpin1, 8, 39, &fx::kSpin2, 24, 1},
    {&fx::kSpin3, 21, 38, &fx::kSpin4, 8, 3},
    {&fx::kSpin5, -7, 22, &fx::kSpin6, 27, 22},
    {&fx::kSpin7, -4, 31, &fx::kSpin8, 26, 17},
};
constexpr SpinPair kSpin170[4] = {
    {&fx::kSpin5, -5, 22, &fx::kSpin6, 29, 22},
    {&fx::kSpin7, -2, 29, &fx::kSpin8, 28, 15},
    {&fx::kSpin1, 8, 39, &fx::kSpin2, 24, 1},
    {&fx::kSpin3, 23, 38, &fx::kSpin4, 10, 3},
};

bool In(int c, int lo, int hi) { return c >= lo && c <= hi; }

void AddGlints(Lists& l, int c) {
  if (c <= 0) return;
  // Counts above 50 give the largest glint pair, and the bands below step down through smaller
  // glints. Counts 0 and below draw nothing.
  if (c > 50 || In(c, 21, 28)) {
    l.Add(4, 29, fx::kGlint6, At(20, 44)), l.Add(4, 19, fx::kGlint6, At(20, 24));
  } else if (In(c, 45, 50) || In(c, 15, 20)) {
    l.Add(4, 27, fx::kGlint4, At(16, 44)), l.Add(4, 19, fx::kGlint4, At(16, 28));
  } else if (In(c, 39, 44) || In(c, 29, 32) || In(c, 9, 14) || In(c, 1, 2)) {
    l.Add(4, 24, fx::kGlint2, At(12, 42)), l.Add(4, 18, fx::kGlint2, At(12, 30));
  } else if (In(c, 33, 38) || In(c, 3, 8)) {
    l.Add(7, 21, fx::kGlint4, At(22, 32));
  }
}

void AddSpecialEffects(Lists& l, const Status& s) {
  const int c = s.count;
  const int a = s.attackType;
  if (a == 123) {
    // From count 43 on, the star shows when c % 4 is 0 or 3, so it is on for two frames and off
    // for two. Counts 17–30 use the opposite pair of phases.
    if ((c >= 43 && (c % 4 == 0 || c % 4 == 3)) || In(c, 35, 38) || (In(c, 17, 30) && (c % 4 == 1 || c % 4 == 2))) {
      l.Add(20, 12, fx::kStar, At(56, 8));
    } else if (In(c, 15, 16)) {
      l.Add(20, 12, fx::kBrightStar, At(56, 8));
    } else if (In(c, 13, 14)) {
      l.Add(20, 14, fx::kStar, At(56, 12)), l.Add(25, 14, fx::kStar, At(66, 12));
      l.Add(20, 10, fx::kStar, At(56, 4)), l.Add(25, 10, fx::kStar, At(66, 4));
    } else if (In(c, 9, 12)) {
      l.Add(18, 16, fx::kStar, At(52, 16)), l.Add(27, 16, fx::kStar, At(70, 16));
      l.Add(18, 8, fx::kStar, At(52, 0)), l.Add(27, 8, fx::kStar, At(70, 0));
    } else if (In(c, 5, 8)) {
      l.Add(17, 18, fx::kStar, At(50, 20)), l.Add(29, 18, fx::kStar, At(74, 20));
      l.Add(17, 6, fx::kStar, At(50, -4)), l.Add(29, 6, fx::kStar, At(74, -4));
    } else if (In(c, 1, 4)) {
      // Each row holds dx, dy, cull x and cull y, so all nine stars of the first frames are culled
      // one by one.
      static constexpr int kStars[9][4] = {{20, 19, 56, 22}, {9, 18, 34, 20},  {11, 26, 38, 36},
                                           {22, 31, 60, 46}, {34, 28, 84, 60}, {37, 17, 90, 18},
                                           {34, 6, 84, -4},  {22, 1, 60, -14}, {10, 6, 36, -4}};
      for (const auto& star : kStars) l.Add(star[0], star[1], fx::kStar, At(star[2], star[3]));
    }
    return;
  }
  if ((a == 139 || a == -139) && s.specialActive == 0) {
    // The three starts are 38 frames apart (95, 57, 19), so each sparkle step comes back three
    // times during the action, each time for two frames.
    auto band = [&](int lo1, int lo2, int lo3) {
      return In(c, lo1, lo1 + 1) || In(c, lo2, lo2 + 1) || In(c, lo3, lo3 + 1);
    };
    if (c > 96 || In(c, 59, 60) || In(c, 21, 22)) {
      l.Add(4, 33, fx::kMediumSparkle, kNoCull);
    } else if (band(95, 57, 19)) {
      l.Add(3, 32, fx::kSmallSparkle, kNoCull), l.Add(-2, 28, fx::kMediumSparkle, kNoCull);
    } else if (band(93, 55, 17)) {
      l.Add(-3, 27, fx::kSmallSparkle, kNoCull);
    } else if (band(91, 53, 15)) {
      l.Add(-2, 22, fx::kMediumSparkle, kNoCull);
    } else if (band(89, 51, 13)) {
      l.Add(-2, 15, fx::kMediumSparkle, kNoCull);
    } else if (band(87, 49, 11)) {
      l.Add(-3, 14, fx::kSmallSparkle, kNoCull);
    }
    return;
  }
  if (a == 142) {
    // From count 33 on, the fist blinks two frames on and two off. Counts 25–32 show it steadily.
    if ((c >= 33 && (c % 4 == 0 || c % 4 == 3)) || In(c, 25, 32)) {
      l.Add(16, 36, fx::kFist, kNoCull);
    } else if (In(c, 21, 24)) {
      l.Add(0, 26, fx::kFistNarrow, kNoCull);
    } else if (In(c, 17, 20)) {
      l.Add(-1, 26, fx::kFistNarrow, kNoCull);
    } else if (In(c, 13, 16)) {
      l.Add(8, 28, fx::kBeamUpper, kNoCull), l.Add(8, 12, fx::kBeamLower, kNoCull);
    }
    return;
  }
  if (a == 165) {
    // Only counts 7–12 draw a blast; other counts of action 165 add nothing.
    if (In(c, 11, 12))
      l.Add(22, 44, fx::kBlastLarge, kNoCull);
    else if (In(c, 9, 10))
      l.Add(10, 36, fx::kBlastMedium, kNoCull);
    else if (In(c, 7, 8))
      l.Add(-1, 23, fx::kBlastSmall, kNoCull);
  }
}

}  // namespace

void DrawBackEffects(Human& h, gdi::HDC target) {
  const Status& s = *h.status;
  Lists l(h);
  const int g = s.hitFlashTimer;
  // The flash timer picks its sprites in two-frame pairs. Odd gaps such as 13–14 or 9–10 draw
  // nothing behind the body and are left to the front pass. The special behind-body effects appear
  // only while the timer is 0.
  if (g == 15 || g == 16) {
    l.Small(9, 2), l.Large(19, 23);
  } else if (g == 11 || g == 12) {
    l.Medium(10, 3);
  } else if (g == 7 || g == 8) {
    l.Small(18, 13);
  } else if (g == 3 || g == 4) {
    l.Large(19, 15);
  } else if (g == 0) {
    const int c = s.count;
    // After count 32, action 169 cycles its spin rows by count % 16.
    if (s.attackType == 169 && c > 32) {
      const SpinPair& p = kSpin169[SpinRow(c % 16)];
      l.Add(p.ax, p.ay, *p.a, kLargeCull), l.Add(p.bx, p.by, *p.b, kLargeCull);
    } else if (s.attackType == 170 && c <= 48) {
      // C++ % keeps the sign, so a negative preserveCount gives a negative f, and the f >= 0 test
      // then draws no spin.
      const int f = s.preserveCount % 16;
      if (f >= 0) {
        const SpinPair& p = kSpin170[SpinRow(f)];
        l.Add(p.ax, p.ay, *p.a, kLargeCull), l.Add(p.bx, p.by, *p.b, kLargeCull);
      }
    } else if (s.attackType == 177 && c <= 12) {
      l.Add(-20, 24, fx::kBlade, kNoCull);
    } else if (s.attackType == 182 && (In(c, 13, 15) || In(c, 7, 9) || In(c, 1, 3))) {
      // Four sparks, each culled by the large pair, during counts 1–3, 7–9 and 13–15.
      for (const auto& at : {std::pair{14, 32}, std::pair{17, 24}, std::pair{18, 16}, std::pair{21, 8}})
        l.Add(at.first, at.second, fx::kSpark, kLargeCull);
    }
  }
  // The back pass mirrors about boxCentre, unlike the front pass, which mirrors about boxWidth.
  l.Draw(target, s.boxCentre);
}

void DrawTravellingBoxes(Human& h, gdi::HDC target) {
  const Status& s = *h.status;
  Lists l(h);
  const double rsx = h.roundedScreenX;
  const int32_t W = h.bodyInfo.bmWidth;
  // This is the large cull pair applied once to the fighter itself. When it fails, no box picture
  // is drawn at all.
  const bool fighterShows = rsx + 20 >= 0 && s.y - s.z >= 44;
  for (HitSphere* box : h.hitSpheres) {
    // Only boxes of type 167 have a picture here. Null entries are skipped.
    if (!box || box->boxType != 167) continue;
    const int f = box->lifetime % 16;
    // For lifetime % 16: 12–15 gives the first picture, 4–7 the second, and the other phases,
    // including negative ones, give none.
    const EffectSprite* picture = f >= 12 ? &fx::kBoxFirst : (f >= 4 && f <= 7) ? &fx::kBoxSecond : nullptr;
    if (picture && fighterShows) {
      const EffectSprite& p = *picture;
      const bool ahead = box->boxFacing == 0;
      // The box's front edge (facing 0) or back edge is taken relative to the fighter's world x
      // and placed from the fighter's rounded screen x.
      const int32_t x = int32_t(rsx + (ahead ? box->frontX : box->backX) - s.x);
      const int32_t y = int32_t(box->posY - box->posZ - 2.0 * p.h);
      sprite::DrawMasked(target, x, y, 2 * p.w, 2 * p.h, h.bodyDC, h.bodyMaskDC,
                         ahead ? 2 * p.sx : W - 2 * p.sx - 2 * p.w, 2 * p.sy);
    }
    l.Clear();
  }
}

void DrawFrontEffects(Human& h, gdi::HDC target) {
  const Status& s = *h.status;
  Lists l(h);
  const int g = s.hitFlashTimer;
  if (g >= 29) {
    l.Small(1, 21), l.Medium(14, 6);
  } else if (g == 27 || g == 28) {
    l.Small(1, 21);
  } else if (g == 25 || g == 26) {
    l.Medium(2, 22), l.Large(15, 7), l.Small(17, 21);
  } else if (g == 23 || g == 24) {
    l.Medium(2, 22);
  } else if (g == 21 || g == 22) {
    l.Large(3, 23), l.Small(9, 3), l.Medium(18, 22);
  } else if (g == 19 || g == 20) {
    l.Small(18, 21);
  } else if (g == 17 || g == 18) {
    l.Small(6, 13), l.Medium(10, 4), l.Large(19, 23);
  } else if (g == 13 || g == 14) {
    l.Medium(7, 14), l.Large(11, 5), l.Small(17, 13);
  } else if (g == 9 || g == 10) {
    l.Large(8, 15), l.Medium(18, 14);
  } else if (g == 5 || g == 6) {
    l.Large(19, 15);
  } else if (g == 1 || g == 2) {
    l.Small(17, 14);
  } else if (g == 0) {
    if (s.attackType == 26) {
      // Action 26 adds two stars only during its first four counts.
      if (s.count < 4) l.Add(0, 24, fx::kStar, At(20, 44)), l.Add(22, 24, fx::kStar, At(20, 24));
    } else if ((s.attackType == 136 || s.attackType == -136) && s.specialActive == 0) {
      AddGlints(l, s.count);
    } else {
      AddSpecialEffects(l, s);
    }
  }
  // The front pass mirrors its entries about the body box width.
  l.Draw(target, s.boxWidth);
}

void DrawSplash(Human& h, gdi::HDC target) {
  const Status& s = *h.status;
  Lists l(h);
  const double rsx = h.roundedScreenX;
  // This is the screen y of the water surface. Splash entries are measured up from it, not from
  // the feet.
  const double surface = s.y - s.topographyZ - s.waterDepth;
  const int32_t half = h.bodyInfo.bmWidth / 2;
  const EffectSprite &spray = fx::kSpray, &drop = fx::kDrop;
  auto add = [&](const EffectSprite& kind, bool mirrored, int dx, int dy) {
    // The entry is culled against the surface line. A mirrored entry reads from the other half of
    // the sheet at half - (sx + w). For example, with half 64, sx 10 and w 4, it reads at 50.
    if (rsx + 2.0 * dx + 2.0 * kind.w >= 0 && surface - 2.0 * dy + 2.0 * kind.h >= 0)
      l.AddAt(dx, dy, mirrored ? half - (kind.sx + kind.w) : kind.sx, kind.sy, kind.w, kind.h);
  };
  const int t = s.waterEntryTimer;
  // Timer 19 and above shows the tall spray, 11–18 the low spray, 3–10 near drops and 1–2 far
  // drops. Timer 0 adds nothing.
  if (t >= 19) {
    add(spray, false, 0, 17), add(spray, false, -2, 11), add(spray, true, 8, 17), add(spray, true, 10, 11);
  } else if (t >= 11) {
    add(spray, false, -1, 19), add(spray, false, -3, 10), add(spray, true, 9, 19), add(spray, true, 11, 10);
  } else if (t >= 3) {
    add(drop, false, -1, 18), add(drop, false, -4, 6), add(drop, true, 14, 18), add(drop, true, 17, 6);
  } else if (t >= 1) {
    add(drop, false, -2, 16), add(drop, false, -6, 4), add(drop, true, 15, 16), add(drop, true, 19, 4);
  }
  // The splash ignores the facing: every entry at its own place, from its own half of the sheet.
  auto& lists = h.effectLists;
  // Drawn here rather than through Lists::Draw, so facing mirroring never applies.
  for (size_t i = 0; i < lists[0].size(); ++i) {
    const int32_t dx = lists[0][i], dy = lists[1][i], sx = lists[2][i], sy = lists[3][i], w = lists[4][i],
                  hh = lists[5][i];
    sprite::DrawMasked(target, int32_t(rsx + 2.0 * dx), int32_t(surface - 2.0 * dy), 2 * w, 2 * hh, h.bodyDC,
                       h.bodyMaskDC, 2 * sx, 2 * sy);
  }
  l.Clear();
}

void DrawRipples(Human& h, gdi::HDC target) {
  const Status& s = *h.status;
  const int r = s.wadeTimer;
  // A wadeTimer below 1 draws no ripple.
  if (r < 1) return;
  const int32_t W = h.bodyInfo.bmWidth;
  const double surface = s.y - s.topographyZ - s.waterDepth;
  // cx is the body piece's screen x from Draw's placement step, and cw is its width in pixels.
  const int32_t cx = h.partX[2], cw = 2 * h.drawParams[DrawParam::bodyWidth];
  // Timer 17 and above gives the large ripple, 9–16 the medium and 1–8 the small. From 9 on, the
  // wider offsets and height apply.
  const EffectSprite& sprite = r >= 17 ? fx::kRippleLarge : r >= 9 ? fx::kRippleMedium : fx::kRippleSmall;
  const bool wide = r >= 9;
  const double top = surface - (wide ? 10 : 8);
  const int32_t height = wide ? 12 : 10;
  // Moving toward +x, or standing still while facing 1, puts the ripple on the left side of the
  // body.
  if (s.moveX > 0 || (s.moveX == 0 && s.facing != 0)) {
    // Moving toward +x: the ripple trails on the left, from the mirrored half.
    const int32_t x = cx - (wide ? 14 : 6);
    if (cx + 2 >= 0 && top + height >= 0)
      sprite::DrawMasked(target, x, int32_t(top), sprite.w, sprite.h, h.bodyDC, h.bodyMaskDC, W - sprite.sx - sprite.w,
                         sprite.sy);
  } else {
    // Otherwise the ripple trails on the right side, from the unmirrored half of the sheet.
    const int32_t x = cx + cw - 2;
    if (cx + cw + (wide ? 14 : 6) >= 0 && top + height >= 0)
      sprite::DrawMasked(target, x, int32_t(top), sprite.w, sprite.h, h.bodyDC, h.bodyMaskDC, sprite.sx, sprite.sy);
  }
}

}  // namespace fightereffects
