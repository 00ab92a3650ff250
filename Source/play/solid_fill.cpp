/*
 * Fills back-buffer rectangles in one colour: SolidFill asks SelectSolidBrush to swap a new solid
 * brush into the game object's brush slot, then draws a rectangle with no pen.
 */
#include "play/solid_fill.h"

#include "game/screen_stage.h"

namespace play {

void SelectSolidBrush(CScreenStage& s, gdi::COLORREF colour) {
  gdi::HBRUSH previous = s.brush;
  s.brush = gdi::CreateSolidBrush(colour);
  gdi::SelectObject(s.backDC, s.brush);
  if (previous) gdi::DeleteObject(previous);
  gdi::SelectObject(s.backDC, gdi::GetStockObject(gdi::NULL_PEN));
}

void SolidFill(CScreenStage& s, gdi::COLORREF colour, int left, int top, int right, int bottom) {
  SelectSolidBrush(s, colour);
  gdi::Rectangle(s.backDC, left, top, right, bottom);
}

}  // namespace play
