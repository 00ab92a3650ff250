// Weapon::Draw: the shadow, the two pose cells (mirrored by facing, cut at the water surface, white
// while flashing, a grey silhouette when sunk) and the spark of a burning fuse; then the effects.
#include <cmath>

#include "chara/objects/object_cells.h"
#include "chara/sprite_blit.h"
#include "chara/status.h"
#include "chara/weapon.h"

namespace {

// The shared mask's resting colours, and the ones of a sunk object's silhouette.
constexpr gdi::RGBQUAD kBlack{0, 0, 0, 0}, kWhite{255, 255, 255, 0}, kGrey{102, 102, 102, 0};

// Puts the mask's own colours back whatever way the silhouette pass is left.
class GreyMask {
 public:
  GreyMask(gdi::HDC mask, std::array<gdi::RGBQUAD, 256>& scratch) : mask_(mask), scratch_(scratch) {
    scratch_[0] = kWhite, scratch_[1] = kGrey;
    gdi::SetDIBColorTable(mask_, 0, 2, scratch_.data());
  }
  ~GreyMask() {
    scratch_[0] = kBlack, scratch_[1] = kWhite;
    gdi::SetDIBColorTable(mask_, 0, 2, scratch_.data());
  }
  GreyMask(const GreyMask&) = delete;
  GreyMask& operator=(const GreyMask&) = delete;

 private:
  gdi::HDC mask_;
  std::array<gdi::RGBQUAD, 256>& scratch_;
};

// Rows of a cell (height h, offset yo) below a surface d above the object's ground point.
int32_t SubmergedRows(double d, int32_t h, int32_t yo) {
  if (d <= 0) return 0;
  if (2.0 * h < d + 2.0 * yo) return h;
  const int32_t rows = int32_t(d + 2.0 * yo) / 2;
  return rows < 0 ? 0 : rows;
}

// The spark's offsets by picture frame and by the fuse frames left (above 168, 113 to 168, 57 to 112,
// 1 to 56).
constexpr int32_t kSparkOffsets[7][4][2] = {
    {{1, -9}, {2, -7}, {1, -5}, {2, -4}},    {{-3, -5}, {-4, -3}, {-3, -1}, {-4, 0}}, {{1, 11}, {2, 9}, {1, 7}, {2, 6}},
    {{6, 7}, {7, 5}, {6, 3}, {7, 2}},        {{5, -6}, {6, -4}, {5, -2}, {6, -1}},
    {{5, -7}, {6, -5}, {5, -3}, {6, -2}},    {{-1, -8}, {-2, -6}, {-1, -4}, {-2, -3}},
};

}  // namespace

void Weapon::PutMask(gdi::HDC target, int32_t x, int32_t y, int32_t w, int32_t h, int32_t sx, int32_t sy,
                     uint32_t rop) {
  const sprite::Clipped c = sprite::ClipToPicture(sheetMaskDC, x, y, w, h, sx, sy);
  if (!c.empty()) gdi::BitBlt(target, c.x, c.y, c.w, c.h, sheetMaskDC, c.sx, c.sy, rop);
}

void Weapon::Draw(gdi::HDC target) {
  Status& s = *status;
  const int32_t BW = sheetInfo.bmWidth, BH = sheetInfo.bmHeight;

  // 1. The offsets as the hold code left them.
  cellOffsetY = s.bodyDrawY;
  cell2OffsetY = s.headDrawY;

  // 2. screenX to the nearest whole pixel, halves upward.
  const double t = std::trunc(s.screenX);
  if (s.screenX >= 0)
    wholeScreenX = s.screenX - t >= 0.5 ? t + 1 : t;
  else
    wholeScreenX = s.screenX - t >= -0.5 ? t : t - 1;

  // 3. Rows below the water surface.
  const double d = s.topographyZ + s.waterDepth - s.z;
  clipA = SubmergedRows(d, cellHeight, cellOffsetY);
  clipB = SubmergedRows(d, cell2Height, cell2OffsetY);

  // 4. The shadow: in the air over dry ground; over water every second frame while above the surface.
  if (s.fallDrawFlag) {
    const double left = s.screenX + s.boxWidth - 8, top = s.y - s.topographyZ - s.waterDepth - 4;
    auto put = [&](bool high) {
      if (s.holdType == 0 && left + 16 >= 0 && top + 8 >= 0 && high)
        sprite::DrawMasked(target, int32_t(left), int32_t(top + 0.000001), 2 * objcells::kShadow.w,
                           2 * objcells::kShadow.h, sheetDC, sheetMaskDC, 2 * objcells::kShadow.x,
                           2 * objcells::kShadow.y);
    };
    if (s.waterDepth <= 0) {
      put(s.z - s.topographyZ > 0);
    } else if (s.shadowFlag == 0) {
      s.shadowFlag = 1;
    } else {
      put(s.z - s.topographyZ - s.waterDepth > 0);
      s.shadowFlag = 0;
    }
  }

  // 5. The main cell, then the second.
  const bool flashing = s.objectBlink >= 5;
  auto drawCell = [&](int32_t x, int32_t y, int32_t w, int32_t h, int32_t xo, int32_t yo, int32_t sunk) {
    if (w <= 0 || h <= 0) return;
    const int32_t left = s.facing == 0 ? int32_t(s.screenX + 2.0 * (s.boxWidth - s.boxX - w - xo))
                                       : int32_t(s.screenX + 2.0 * (xo - s.boxX));
    const int32_t sx = s.facing == 0 ? 2 * x : 2 * (BW - w - x);
    const int32_t top = int32_t(s.y - s.z + 2.0 * (yo - h));
    if (left + 2 * w < 0 || top + 2 * h - 2 * sunk < 0) return;
    const int32_t shown = 2 * h - 2 * sunk;
    if (shown > 0) {
      if (flashing)
        PutMask(target, left, top, 2 * w, shown, sx, 2 * y, gdi::SRCPAINT);
      else
        sprite::DrawMasked(target, left, top, 2 * w, shown, sheetDC, sheetMaskDC, sx, 2 * y);
    } else if (s.shadowFlag) {
      const int32_t rowTop = top + shown, sourceY = 2 * y + shown;
      PutMask(target, left, rowTop, 2 * w, 2 * sunk, sx, sourceY, gdi::SRCPAINT);
      const GreyMask grey(sheetMaskDC, palette);
      if (!flashing) PutMask(target, left, rowTop, 2 * w, 2 * sunk, sx, sourceY, gdi::SRCAND);
    }
  };
  drawCell(cellX, cellY, cellWidth, cellHeight, cellOffsetX, cellOffsetY, clipA);
  drawCell(cell2X, cell2Y, cell2Width, cell2Height, cell2OffsetX, cell2OffsetY, clipB);

  // 6. The fuse spark, four frames of every eight.
  const int32_t fuse = s.itemTimer();
  const int frame = s.objectFrame;
  if (s.itemEffect7() && fuse > 0 && frame < 7) {
    const int32_t phase = fuse % 8;
    if (phase == 0 || phase >= 5) {
      const objcells::Cell& spark = objcells::kSpark;
      int32_t x = spark.x, y = spark.y;
      if (frame == 1 || frame == 6) x = BW - 77;
      if (frame == 2 || frame == 3) x = BW / 2 + 72, y = 3 * BH / 2 - 16;
      const int stage = fuse > 168 ? 0 : fuse >= 113 ? 1 : fuse >= 57 ? 2 : 3;
      const int32_t xo = kSparkOffsets[frame][stage][0], yo = kSparkOffsets[frame][stage][1];
      const int32_t w = spark.w, h = spark.h;
      const int32_t left = s.facing == 0 ? int32_t(s.screenX + 2.0 * (s.boxWidth - s.boxX - w - xo))
                                         : int32_t(s.screenX + 2.0 * (xo - s.boxX));
      const int32_t sx = s.facing == 0 ? 2 * x : 2 * (BW - 5 - x);
      sprite::DrawMasked(target, left, int32_t(s.y - s.z + 2.0 * (yo - h)), 2 * w, 2 * h, sheetDC, sheetMaskDC, sx,
                         2 * y);
    }
  }

  DrawEffects(target);
}
