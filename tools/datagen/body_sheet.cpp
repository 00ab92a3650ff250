// The character-action sheet "Graphics/charaaction.bmp" (256×1280), drawn from the game's pose table:
// every body cell of every pose from the figure its entry describes, the extra pieces, the townspeople's
// bodies, the members' gestures in the town, the effect sprites, the shadow, the ripples and the travel map's small figure pieces, each at
// the place the game reads it from. The background is the transparent colour.
#include <string>

#include "art.h"
#include "chara/poses/pose_table.h"
#include "effect_art.h"
#include "figure_art.h"
#include "generators.h"
#include "output.h"

namespace datagen {

void WriteBodySheet(Output& out) {
  using posetable::Art;
  Picture sheet(256, 1280);
  auto draw = [&](const char* what, int number, const posetable::Piece& cell, const posetable::Figure& figure) {
    if (figure.art == Art::None || cell.w <= 0 || cell.h <= 0) return;
    // A cell read from the mirror image has its right edge at k.
    const int x = cell.mirrored ? cell.sx - cell.w : cell.sx;
    if (figure.art == Art::Special) {
      DrawSpecialPiece(sheet, x, cell.sy, cell.w, cell.h, figure.special);
    } else if (!DrawFigure(sheet, x, cell.sy, cell.w, cell.h, figure)) {
      out.Fail(std::string(what) + " " + std::to_string(number) + " does not fit its cell");
    }
  };
  for (const posetable::PoseEntry& pose : posetable::Poses()) draw("pose", pose.number, pose.body, pose.figure);
  for (const posetable::ExtraEntry& extra : posetable::Extras())
    draw("extra piece of pose", extra.number, extra.bodyExtra, extra.figure);
  for (const posetable::TownPose& pose : posetable::TownPoses())
    draw("townsperson pose", pose.number, pose.body, pose.figure);
  int gesture = 0;
  for (const posetable::GestureCell& g : posetable::GestureCells()) draw("gesture", gesture++, g.cell, g.figure);
  for (const posetable::EffectSprite& sprite : posetable::EffectSprites()) DrawEffectSprite(sheet, sprite);
  DrawMapFigurePieces(sheet);
  out.Write("Graphics/charaaction.bmp", sheet.EncodeBmp());
}

}  // namespace datagen
