// Filling rectangles of the back buffer in one colour with the game object's fill brush.
#pragma once
#include "platform/raster.h"

class CScreenStage;

namespace play {

// Replaces the fill brush by a solid brush of the colour and selects it with the null pen (the new
// brush goes in before the old one is deleted: a selected brush cannot be deleted).
void SelectSolidBrush(CScreenStage& s, gdi::COLORREF colour);
// Fills [left, right - 1) x [top, bottom - 1) in the colour (the null pen's fill rule).
void SolidFill(CScreenStage& s, gdi::COLORREF colour, int left, int top, int right, int bottom);

}  // namespace play
