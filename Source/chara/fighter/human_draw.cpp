// Human::Draw: the fighter's four pose pieces, its shadow, the water cut and the effect passes.
#include <cmath>

#include "chara/fighter/human_effects.h"
#include "chara/human.h"
#include "chara/poses/pose_table.h"
#include "chara/sprite_blit.h"
#include "chara/status.h"

namespace {

using P = DrawParam;

// A piece's values in half pixels.
struct PieceValues {
  int32_t w, h, sx, sy, dx, dy;
};

PieceValues Piece(const std::array<int32_t, DrawParam::count>& d, int w, int h, int sx, int sy, int dx, int dy) {
  return {d[size_t(w)], d[size_t(h)], d[size_t(sx)], d[size_t(sy)], d[size_t(dx)], d[size_t(dy)]};
}

// Rows cut off the bottom of a piece below the water surface: e limited to 0 .. 2h.
int32_t Clip(double e, int32_t h) {
  if (e <= 0) return 0;
  return e > 2.0 * h ? 2 * h : int32_t(e);
}

}  // namespace

void Human::Draw(gdi::HDC target) {
  Status& s = *status;
  // 1. Recolour the shared pictures; 2. take back the offsets the record may have moved.
  ApplyPalette();
  drawParams[P::headOffsetY] = s.headDrawY;
  drawParams[P::bodyOffsetY] = s.bodyDrawY;
  // 3. Halves round up, also below zero.
  roundedScreenX = std::floor(s.screenX + 0.5);
  const double rsx = roundedScreenX;

  // 4, 5. Behind the body.
  fightereffects::DrawBackEffects(*this, target);
  fightereffects::DrawTravellingBoxes(*this, target);

  // 6. The shadow, under a fighter above its ground (on the water surface, every second frame).
  if (s.fallDrawFlag) {
    const posetable::EffectSprite& shadow = posetable::fx::kShadow;
    auto drawShadow = [&](double y) {
      sprite::DrawMasked(target, int32_t(rsx), int32_t(y + 0.000001), shadow.w, shadow.h, bodyDC, bodyMaskDC, shadow.sx,
                         shadow.sy);
    };
    if (s.waterDepth > 0) {
      if (s.shadowFlag == 0) {
        s.shadowFlag = 1;
      } else {
        const double surface = s.y - s.topographyZ - s.waterDepth - 4;
        if (s.z - s.topographyZ - s.waterDepth > 0 && s.holdType == 0 && rsx + 32 >= 0 && surface + 8 >= 0)
          drawShadow(surface);
        s.shadowFlag = 0;
      }
    } else if (s.z - s.topographyZ > 0 && s.holdType == 0 && rsx + 32 >= 0 &&
               s.y - s.topographyZ - s.waterDepth + 4 >= 0) {
      drawShadow(s.y - s.topographyZ - 4);
    }
  }

  const PieceValues A =
      Piece(drawParams, P::headWidth, P::headHeight, P::headSourceX, P::headSourceY, P::headOffsetX, P::headOffsetY);
  const PieceValues B = Piece(drawParams, P::headExtraWidth, P::headExtraHeight, P::headExtraSourceX,
                              P::headExtraSourceY, P::headExtraOffsetX, P::headExtraOffsetY);
  const PieceValues C =
      Piece(drawParams, P::bodyWidth, P::bodyHeight, P::bodySourceX, P::bodySourceY, P::bodyOffsetX, P::bodyOffsetY);
  const PieceValues D = Piece(drawParams, P::bodyExtraWidth, P::bodyExtraHeight, P::bodyExtraSourceX,
                              P::bodyExtraSourceY, P::bodyExtraOffsetX, P::bodyExtraOffsetY);

  // 7. Rows under the water surface.
  const double d = s.topographyZ + s.waterDepth - s.z;
  clipA = clipB = clipC = clipD = 0;
  if (d > 0) {
    clipC = Clip(d + 2.0 * C.dy, C.h);
    clipD = Clip(d + 2.0 * D.dy, D.h);
    clipA = Clip(d + 2.0 * (A.dy - C.h), A.h);
    clipB = Clip(d + 2.0 * (B.dy - C.h), B.h);
  }

  // 8. Where the pieces go: x mirrored with the facing about the body box, y on the feet line.
  const double feet = s.y - s.z;
  auto pieceX = [&](const PieceValues& p) {
    return int32_t(s.facing == 0 ? rsx + 2.0 * (s.boxWidth - s.boxX - p.w - p.dx) : rsx + 2.0 * (p.dx - s.boxX));
  };
  const PieceValues* pieces[4] = {&A, &B, &C, &D};
  for (size_t k = 0; k < 4; ++k) partX[k] = pieceX(*pieces[k]);
  partY[2] = int32_t(feet + 2.0 * (C.dy - C.h));
  partY[3] = int32_t(feet + 2.0 * (D.dy - D.h));
  partY[0] = int32_t(feet + 2.0 * (A.dy - C.h - A.h));
  partY[1] = int32_t(feet + 2.0 * (B.dy - C.h - B.h));

  // The fighter's face picture: the main one or the follower one.
  const bool mainFace = s.mainFace != 0;
  gdi::HDC face = mainFace ? facePicDC : followerPicDC;
  gdi::HDC faceMask = mainFace ? facePicMaskDC : followerPicMaskDC;
  const gdi::BITMAP& faceInfo = mainFace ? facePicInfo : followerPicInfo;
  const auto& turned = mainFace ? facePicTurned : followerPicTurned;
  const int32_t FW = faceInfo.bmWidth, FH = faceInfo.bmHeight, W = bodyInfo.bmWidth;
  // The fighter's row of the face picture; a picture index from the tables that names no row of the
  // picture draws no face pieces.
  const int64_t row = 16 * int64_t(s.graphicIndex);
  const bool faceRow = row >= 0 && row + 16 <= FH;
  const int32_t band = faceRow ? int32_t(row) : 0;

  auto visible = [&](size_t k, const PieceValues& p, int32_t clip) {
    return partX[k] + 2 * p.w >= 0 && partY[k] + 2 * p.h - clip >= 0;
  };
  auto drawPiece = [&](size_t k, const PieceValues& p, int32_t clip, gdi::HDC pic, gdi::HDC mask, int32_t sx,
                       int32_t sy) {
    if (!visible(k, p, clip)) return;
    sprite::DrawMasked(target, partX[k], partY[k], 2 * p.w, 2 * p.h - clip, pic, mask, sx, sy);
  };
  auto drawBody = [&](size_t k, const PieceValues& p, int32_t clip) {
    const int32_t sx = s.facing == 0 ? 2 * p.sx : W - 2 * p.w - 2 * p.sx;
    drawPiece(k, p, clip, bodyDC, bodyMaskDC, sx, 2 * p.sy);
  };
  auto drawFace = [&](size_t k, const PieceValues& p, int32_t clip) {
    if (!faceRow) return;
    const int32_t sx = s.facing == 0 ? 2 * p.sx : FW - 2 * p.w - 2 * p.sx;
    drawPiece(k, p, clip, face, faceMask, sx, band + 2 * p.sy);
  };
  auto drawHead = [&]() {
    if (!faceRow) return;
    const int32_t sx = A.sx, sy = A.sy, w = A.w, h = A.h;
    switch (headRotation) {
      case 0:
        drawFace(0, A, clipA);
        break;
      case 1:
        drawPiece(0, A, clipA, turned[0].dc, turned[0].maskDC,
                  s.facing == 0 ? band + 2 * sy : 2 * FH - band - 2 * sy - 2 * w, FW / 2 - 2 * sx - 2 * h);
        break;
      case 2:
        drawPiece(0, A, clipA, turned[1].dc, turned[1].maskDC,
                  s.facing == 0 ? FW / 2 - 2 * sx - 2 * w : FW / 2 + 2 * sx, FH - band - 2 * sy - 2 * h);
        break;
      case 3:
        drawPiece(0, A, clipA, turned[2].dc, turned[2].maskDC,
                  s.facing == 0 ? FH - band - 2 * sy - 2 * w : FH + band + 2 * sy, 2 * sx);
        break;
      default:
        break;  // no head
    }
  };

  // 9. A, D, B, then the body over them.
  drawHead();
  drawBody(3, D, clipD);
  drawFace(1, B, clipB);
  drawBody(2, C, clipC);

  // 10. The third coin.
  if (s.hitType == 27 && s.personFlag) {
    const int32_t x = int32_t(rsx + 2.0 * (s.boxWidth - s.boxX - D.w - D.dx + 16));
    const int32_t y = int32_t(feet + 2.0 * (poseOffsets[5] - D.h));
    const double e = d + 2.0 * poseOffsets[5];
    const int32_t clip = d <= 0 ? 0 : Clip(e, D.h);
    if (x + 2 * D.w >= 0 && y + 2 * D.h - clip >= 0)
      sprite::DrawMasked(target, x, y, 2 * D.w, 2 * D.h - clip, bodyDC, bodyMaskDC, 2 * D.sx, 2 * D.sy);
  }

  // 11. In front of the body.
  fightereffects::DrawFrontEffects(*this, target);
  fightereffects::DrawSplash(*this, target);
  fightereffects::DrawRipples(*this, target);
}
