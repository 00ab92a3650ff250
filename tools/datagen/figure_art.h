// The fighters' bodies drawn from the figures of the pose table: a small skeleton (neck, hip, elbows,
// hands, knees, feet) filled out with a torso, limbs, fists and shoes, outlined and shaded. Clothes,
// skin, outline, eyes and the belt use the reserved palette entries, so every fighter's colour rows
// recolour the same pixels; shading is a checker of the clothes or skin colour with the outline colour,
// which recolours with them.
#pragma once
#include "chara/poses/pose_table.h"
#include "picture.h"

namespace datagen {

// Draws the figure into the cell (x, y, w, h) of the picture, facing toward smaller x (turned around when
// the figure says so). Answers false when the figure does not fit its cell.
bool DrawFigure(Picture& sheet, int x, int y, int w, int h, const posetable::Figure& figure);

// The pictures of the pose table that are not figures (special pieces of extra parts).
void DrawSpecialPiece(Picture& sheet, int x, int y, int w, int h, posetable::Special special);

}  // namespace datagen
