// The object's developer displays: its body box outlined in grey, and ten of its values in red.
#include "chara/status.h"
#include "chara/weapon.h"
#include "shell/ostevran.h"

// Outlines the body box at twice its size: the left edge is screenX minus 2·boxX, the right edge
// is screenX plus 2·(boxWidth − boxX), and the bottom is y − z with the top 2·boxHeight above it.
// For example, screenX 100, boxX 0 and boxWidth 12 give edges at 101 and 124. Nothing is drawn
// while the right or bottom edge is negative. The pen is made each call and deleted only after the
// old pen and brush are selected back.
void Weapon::DrawBox(gdi::HDC target) {
  const Status& s = *status;
  pen = gdi::CreatePen(gdi::PS_SOLID, 2, gdi::RGB(127, 127, 127));
  gdi::HGDIOBJ oldPen = gdi::SelectObject(target, pen);
  gdi::HGDIOBJ oldBrush = gdi::SelectObject(target, gdi::GetStockObject(gdi::NULL_BRUSH));
  const double right = s.screenX + 2.0 * (s.boxWidth - s.boxX), bottom = s.y - s.z;
  if (right >= 0 && bottom >= 0)
    gdi::Rectangle(target, int32_t(s.screenX - 2.0 * s.boxX + 1), int32_t(bottom - 2.0 * s.boxHeight + 1),
                   int32_t(right), int32_t(bottom));
  gdi::SelectObject(target, oldPen);
  gdi::SelectObject(target, oldBrush);
  gdi::DeleteObject(pen);
  pen = nullptr;
}

// A null text does nothing. Each kind gets its own band of rows 10·kind down, and the ten values
// are written inside one begin/end pair on the same handle.
void Weapon::DrawDebugState(OstevranDll::CText2D* text) {
  if (!text) return;
  const Status& s = *status;
  const uint32_t red = 0xFFFF0000;
  const int k = s.kind, row = 10 * k;
  OstevranText2DBegin(text->handle, 48);
  // Objects of one kind share their lines.
  text->Draw(0, row + 40, red, "x[%d] = %fd", k, s.x);
  text->Draw(100, row + 40, red, "y[%d] = %fd", k, s.y);
  text->Draw(200, row + 40, red, "z[%d] = %fd", k, s.z);
  text->Draw(0, row + 180, red, "moveX[%d] = %fd", k, s.moveX);
  text->Draw(110, row + 180, red, "moveY[%d] = %fd", k, s.moveY);
  text->Draw(220, row + 180, red, "moveZ[%d] = %fd", k, s.moveZ);
  text->Draw(440, row + 280, red, "resistType[%d] = %d", k, int(s.resistType));
  text->Draw(550, row + 50, red, "smoothOn[%d] = %d", k, int(s.smoothOn));
  text->Draw(400, row + 50, red, "topographyZ[%d] = %fd", k, s.topographyZ);
  text->Draw(280, row + 50, red, "floatZ[%d] = %fd", k, s.floatZ);
  OstevranText2DEnd(text->handle);
}
