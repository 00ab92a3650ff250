// NeutralHuman: drawing the townsperson (the fighter's four pieces without shadow, effects or turned
// heads) and the developer display of its body box.
#include <cmath>

#include "chara/background/neutral_human.h"
#include "chara/sprite_blit.h"
#include "chara/status.h"

void NeutralHuman::Draw(gdi::HDC target) {
  using P = DrawParam;
  const Status& s = *status;
  ApplyPalette();
  roundedScreenX = std::floor(s.screenX + 0.5);
  const double rsx = roundedScreenX;
  const auto& d = drawParams;
  struct Piece {
    int32_t w, h, sx, sy, dx, dy;
  };
  const Piece A{d[P::headWidth],   d[P::headHeight],  d[P::headSourceX],
                d[P::headSourceY], d[P::headOffsetX], d[P::headOffsetY]};
  const Piece B{d[P::headExtraWidth],   d[P::headExtraHeight],  d[P::headExtraSourceX],
                d[P::headExtraSourceY], d[P::headExtraOffsetX], d[P::headExtraOffsetY]};
  const Piece C{d[P::bodyWidth],   d[P::bodyHeight],  d[P::bodySourceX],
                d[P::bodySourceY], d[P::bodyOffsetX], d[P::bodyOffsetY]};
  const Piece D{d[P::bodyExtraWidth],   d[P::bodyExtraHeight],  d[P::bodyExtraSourceX],
                d[P::bodyExtraSourceY], d[P::bodyExtraOffsetX], d[P::bodyExtraOffsetY]};

  // Rows under the water surface: A and C in whole rows, B and D kept exact.
  const double depth = s.topographyZ + s.waterDepth - s.z;
  clipA = clipC = 0;
  extraClipB = extraClipD = 0;
  if (depth > 0) {
    auto limit = [](double e, int32_t h) { return e <= 0 ? 0.0 : e > 2.0 * h ? 2.0 * h : e; };
    clipC = int32_t(limit(depth + 2.0 * C.dy, C.h));
    extraClipD = limit(depth + 2.0 * D.dy, D.h);
    clipA = int32_t(limit(depth + 2.0 * (A.dy - C.h), A.h));
    extraClipB = limit(depth + 2.0 * (B.dy - C.h), B.h);
  }

  const Piece* pieces[4] = {&A, &B, &C, &D};
  for (size_t k = 0; k < 4; ++k) {
    const Piece& p = *pieces[k];
    partX[k] = int32_t(s.facing == 0 ? rsx + 2.0 * (s.boxWidth - s.boxX - p.w - p.dx) : rsx + 2.0 * (p.dx - s.boxX));
  }
  const double feet = s.y - s.z;
  partY[2] = int32_t(feet + 2.0 * (C.dy - C.h));
  partY[3] = int32_t(feet + 2.0 * (D.dy - D.h));
  partY[0] = int32_t(feet + 2.0 * (A.dy - C.h - A.h));
  partY[1] = int32_t(feet + 2.0 * (B.dy - C.h - B.h));

  if (s.rowNo != 0 && s.rowNo != 1) return;
  // Heads: set 0 from the townspeople's own picture (24 rows a person), set 1 from the face picture.
  const bool ownHeads = s.rowNo == 0;
  gdi::HDC headPic = ownHeads ? extraDC : facePicDC;
  gdi::HDC headMask = ownHeads ? extraMaskDC : facePicMaskDC;
  const int32_t headWidth = ownHeads ? extraInfo.bmWidth : facePicInfo.bmWidth;
  const int32_t headHeight = ownHeads ? extraInfo.bmHeight : facePicInfo.bmHeight;
  // The townsperson's band of its head picture; a picture index that names no band draws no head.
  const int64_t bandHeight = ownHeads ? 24 : 16, row = bandHeight * int64_t(s.graphicIndex);
  const bool headRow = row >= 0 && row + bandHeight <= headHeight;
  const int32_t band = headRow ? int32_t(row) : 0;

  auto draw = [&](size_t k, const Piece& p, double clip, bool head) {
    if (partX[k] + 2 * p.w < 0 || partY[k] + 2 * p.h - clip < 0) return;
    const int32_t height = int32_t(2 * p.h - clip);
    const int32_t width = head ? headWidth : bodyInfo.bmWidth;
    const int32_t sx = s.facing == 0 ? 2 * p.sx : width - 2 * p.w - 2 * p.sx;
    if (head && !headRow) return;
    if (head)
      sprite::DrawMasked(target, partX[k], partY[k], 2 * p.w, height, headPic, headMask, sx, band + 2 * p.sy);
    else
      sprite::DrawMasked(target, partX[k], partY[k], 2 * p.w, height, bodyDC, bodyMaskDC, sx, 2 * p.sy);
  };
  draw(3, D, extraClipD, false);
  draw(0, A, clipA, true);
  draw(1, B, extraClipB, true);
  draw(2, C, clipC, false);
}

void NeutralHuman::DrawBox(gdi::HDC target) { DrawBoxOutlines(target); }
