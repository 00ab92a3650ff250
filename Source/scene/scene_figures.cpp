/*
 * Draws the small scene figures onto the stage's back buffer through mask pairs, and maps figure
 * slots to party fighters. Both draw calls return without drawing when a sheet or mask DC they
 * need is missing.
 */
#include "scene/scene_figures.h"

#include "chara/chara.h"
#include "chara/status.h"
#include "game/screen_stage.h"
#include "platform/raster.h"
#include "shell/face_graphic.h"

namespace scene {
namespace {
constexpr int32_t kHeadWidth = 32, kHeadHeight = 16;
constexpr int32_t kBodyWidth = 34, kBodyHeight = 48;
}  // namespace

void DrawFigureHead(CScreenStage& s, const Chara& fighter, int32_t x, int32_t y, bool mirrored) {
  const FaceGraphic* faces = s.faceGraphics[0];
  if (!faces || !faces->holderDC || !s.faceMaskDC) return;
  // A mirrored head comes from the face sheet's last 32-pixel column; for example, a 64-wide sheet
  // gives cellX 32. The row is picked by graphicIndex, 16 pixels per row.
  const int32_t cellX = mirrored ? fighter.facePicInfo.bmWidth - kHeadWidth : 0;
  gdi::BitBltMaskPair(s.backDC, x, y, kHeadWidth, kHeadHeight, s.faceMaskDC, faces->holderDC, cellX,
                      kHeadHeight * fighter.status->graphicIndex);
}

void DrawFigureBody(CScreenStage& s, const Chara& fighter, int32_t cellX, int32_t x, int32_t y) {
  if (!fighter.bodyDC || !fighter.bodyMaskDC) return;
  gdi::BitBltMaskPair(s.backDC, x, y, kBodyWidth, kBodyHeight, fighter.bodyMaskDC, fighter.bodyDC, cellX, 0);
}

// For example, a 204-wide body sheet with cellX 0 gives 170, which is the cell at the same
// distance from the right edge.
int32_t MirroredBodyCell(const Chara& fighter, int32_t cellX) { return fighter.bodyInfo.bmWidth - cellX - kBodyWidth; }

Chara* FigureFighter(CScreenStage& s, size_t k) {
  if (k >= s.figureSlots.size()) return nullptr;
  const int32_t member = s.figureSlots[k];
  // A negative or too large member index gives null, just as a slot outside the list does.
  return member >= 0 && size_t(member) < s.party.size() ? s.party[size_t(member)] : nullptr;
}

}  // namespace scene
