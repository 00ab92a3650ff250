// The effect sprites of the character-action sheet (sparkles, stars, splashes, ripples, spins, bursts,
// beams, the travelling box, streaks, coins, the shadow) and the travel map's small figure pieces, in
// fixed colours: the game never recolours them.
#pragma once
#include "chara/poses/pose_table.h"
#include "picture.h"

namespace datagen {

void DrawEffectSprite(Picture& sheet, const posetable::EffectSprite& sprite);
void DrawMapFigurePieces(Picture& sheet);

}  // namespace datagen
