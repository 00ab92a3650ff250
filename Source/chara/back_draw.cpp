// Back: drawing the background layers, the scenery sprites and the moving objects, and the developer
// display of the body box.
#include <algorithm>

#include "chara/back.h"
#include "chara/sprite_blit.h"
#include "chara/status.h"
#include "shell/ostevran.h"

namespace {

// The water frame 0..2 of a flow speed and phase.
int WaterFrame(int speed, int phase) {
  static constexpr int kFirst[5] = {22, 10, 8, 6, 4};  // frame 1 starts here, frame 2 at twice it
  if (speed < 0 || speed > 4) return 0;
  const int one = kFirst[speed], two = speed == 0 ? 44 : 2 * one;
  return phase >= two ? 2 : phase >= one ? 1 : 0;
}

// Advances a cycling layer's counter and answers its frame: the counter runs 1..last, then 0.
int Cycle(int32_t& count, int last) {
  if (++count > last) count = 0;
  return count;
}
int Frame192(int c) { return c <= 63 ? 0 : c <= 95 ? 1 : c <= 159 ? 2 : 1; }

// A background layer's fill of the picture in its brush, [0, 640) x [0, 480), but for the rectangle the
// layer's sheet is then copied over (an opaque copy): the same pixels as filling it all first.
void FillBesideCopy(gdi::HDC target, gdi::HBRUSH brush, const sprite::Clipped& copied) {
  constexpr int32_t kWidth = 640, kHeight = 480;
  gdi::HGDIOBJ oldBrush = gdi::SelectObject(target, brush);
  gdi::HGDIOBJ oldPen = gdi::SelectObject(target, gdi::GetStockObject(gdi::NULL_PEN));
  // With the null pen a rectangle fills one pixel less than its corners in each direction.
  auto fill = [target](int64_t left, int64_t top, int64_t right, int64_t bottom) {
    if (left < right && top < bottom)
      gdi::Rectangle(target, int32_t(left), int32_t(top), int32_t(right + 1), int32_t(bottom + 1));
  };
  const int64_t left = std::clamp<int64_t>(copied.x, 0, kWidth);
  const int64_t right = std::clamp<int64_t>(int64_t(copied.x) + copied.w, 0, kWidth);
  const int64_t top = std::clamp<int64_t>(copied.y, 0, kHeight);
  const int64_t bottom = std::clamp<int64_t>(int64_t(copied.y) + copied.h, 0, kHeight);
  if (copied.empty() || left >= right || top >= bottom) {
    fill(0, 0, kWidth, kHeight);
  } else {
    fill(0, 0, kWidth, top);
    fill(0, bottom, kWidth, kHeight);
    fill(0, top, left, bottom);
    fill(right, top, kWidth, bottom);
  }
  gdi::SelectObject(target, oldPen);
  gdi::SelectObject(target, oldBrush);
}

}  // namespace

// The background layer kinds -1 to -6 and the frame they show this draw (0 for -1).
static bool BackgroundFrame(Back& b, int& frame) {
  switch (b.status->layerKind) {
    case -1:
      frame = 0;
      return true;
    case -2:
      frame = Cycle(b.animCount, 71) / 24;
      return true;
    case -3:
      frame = b.waterFrame = WaterFrame(b.status->flowSpeed, b.waterPhase);
      return true;
    case -4:
      frame = Frame192(Cycle(b.animCount, 191));
      return true;
    case -5:
      frame = Cycle(b.animCount, 23) / 8;
      return true;
    case -6:
      frame = Cycle(b.animCount, 11) / 4;
      return true;
    default:
      return false;
  }
}

// Where a background layer's frame lands: screen x and width (cut at the picture's left edge), height,
// and the source x and y in the sheet.
namespace {
struct LayerPart {
  int32_t x, w, h, sx, sy;
};
}  // namespace

// Places frame `frame` of the sheet: three frames stacked, or the whole sheet for kind -1. The left edge
// lands at the layer's screen x (drawX). The caller fills the picture beside it with the layer's brush.
static LayerPart PlaceLayer(Back& b, int frame) {
  const Status& s = *b.status;
  b.drawX = int32_t(s.screenX);
  const bool stacked = s.layerKind != -1;
  const int32_t w = b.sheetInfo.bmWidth, h = stacked ? b.sheetInfo.bmHeight / 3 : b.sheetInfo.bmHeight;
  const int32_t sy = stacked ? b.sheetInfo.bmHeight * frame / 3 : 0;
  if (s.screenX < 0) return {0, w + b.drawX, h, -b.drawX, sy};
  return {b.drawX, w, h, 0, sy};
}

// A scenery sprite, masked, of kinds 0 to 7 (kind 3 and the others draw nothing).
static void DrawSprite(Back& b, gdi::HDC target) {
  const Status& s = *b.status;
  const int kind = s.layerKind;
  int frame = 0;
  double v = s.screenX;
  switch (kind) {
    case 0:
    case 1:
      break;
    case 2:
      v = s.screenX * 0.125;
      break;
    case 4:
    case 5:
      frame = WaterFrame(s.flowSpeed, b.waterPhase);
      break;
    case 6:
    case 7:
      frame = Frame192(Cycle(b.animCount, 191));
      break;
    default:
      return;  // kind 3 and any other: nothing
  }
  b.drawX = int32_t(v);
  const int32_t w = 2 * b.cellWidth, h = 2 * b.cellHeight;
  const int32_t sx = 2 * b.cellX + frame * 2 * b.cellWidth, sy = 2 * b.cellY;
  const int32_t y = int32_t(s.y - s.z - 2.0 * b.cellHeight - 2);
  if (v >= 0)
    sprite::DrawMasked(target, b.drawX, y, w, h, b.sheetDC, b.sheetMaskDC, sx, sy);
  else if (v + w > 0)
    sprite::DrawMasked(target, 0, y, w + b.drawX, h, b.sheetDC, b.sheetMaskDC, sx - b.drawX, sy);
}

void Back::Draw(gdi::HDC target) {
  Status& s = *status;
  if (s.backType >= 0) {
    // A moving object or trap, masked.
    drawX = int32_t(s.screenX);
    drawY = int32_t(s.y - s.z);
    const auto& d = drawParams;
    const int32_t w = 2 * d[DrawParam::bodyWidth], h = 2 * d[DrawParam::bodyHeight];
    const int32_t y = drawY + d[DrawParam::bodyOffsetY] - d[DrawParam::bodyLift] - h - 2;
    const int32_t sx = 2 * d[DrawParam::bodySourceX], sy = 2 * d[DrawParam::bodySourceY];
    const double left = s.screenX + d[DrawParam::bodyOffsetX];
    if (left >= 0) {
      sprite::DrawMasked(target, drawX + d[DrawParam::bodyOffsetX], y, w, h, sheetDC, sheetMaskDC, sx, sy);
    } else if (left + w > 0) {
      const int32_t cut = drawX + d[DrawParam::bodyOffsetX];
      sprite::DrawMasked(target, 0, y, w + cut, h, sheetDC, sheetMaskDC, sx - cut, sy);
    }
    return;
  }
  int frame = 0;
  if (!BackgroundFrame(*this, frame)) {
    DrawSprite(*this, target);
    return;
  }
  // A background layer: fill the picture, then copy the sheet (or one of its stacked frames) with its
  // bottom edge on screen row 400.
  const LayerPart p = PlaceLayer(*this, frame);
  const sprite::Clipped c = sprite::ClipToPicture(sheetDC, p.x, 400 - p.h, p.w, p.h, p.sx, p.sy);
  FillBesideCopy(target, fillBrush, c);
  if (!c.empty()) gdi::BitBlt(target, c.x, c.y, c.w, c.h, sheetDC, c.sx, c.sy, gdi::SRCCOPY);
}

void Back::DrawBand(gdi::HDC target) {
  Status& s = *status;
  int frame = 0;
  if (s.backType < 0 && s.layerKind >= -5 && s.layerKind <= -1 && BackgroundFrame(*this, frame)) {
    // The background kinds with the picture's top edge on screen row 80, copied one to one.
    const LayerPart p = PlaceLayer(*this, frame);
    const sprite::Clipped c = sprite::ClipToPicture(sheetDC, p.x, 80, p.w, p.h, p.sx, p.sy);
    FillBesideCopy(target, fillBrush, c);
    if (!c.empty()) gdi::StretchBlt(target, c.x, c.y, c.w, c.h, sheetDC, c.sx, c.sy, c.w, c.h, gdi::SRCCOPY);
    return;
  }
  if (s.backType < 0 && s.layerKind >= 0) DrawSprite(*this, target);
}

void Back::DrawBox(gdi::HDC target) { DrawBoxOutlines(target); }

void Back::DrawDebugState(OstevranDll::CText2D* text) {
  if (!text) return;
  OstevranText2DBegin(text->handle, 48);
  OstevranText2DEnd(text->handle);
}
