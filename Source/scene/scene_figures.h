// The small figures of the scenes: a 32 x 16 head from the face sheet over a 34 x 48 body cell of the
// fighter's own body sheet, both drawn with their masks. Mirrored cells come from the sheets' right
// halves.
#pragma once
#include <cstddef>
#include <cstdint>

class CScreenStage;
class Chara;

namespace scene {

// The head of the fighter's face row at (x, y); the mirrored twin when asked.
void DrawFigureHead(CScreenStage& s, const Chara& fighter, int32_t x, int32_t y, bool mirrored);
// The body cell at (cellX, 0) of the fighter's body sheet at (x, y).
void DrawFigureBody(CScreenStage& s, const Chara& fighter, int32_t cellX, int32_t x, int32_t y);
// The mirrored twin of the body cell at (cellX, 0).
int32_t MirroredBodyCell(const Chara& fighter, int32_t cellX);

// The party fighter that figure slot k shows (none when the slot names no member).
Chara* FigureFighter(CScreenStage& s, size_t k);

}  // namespace scene
