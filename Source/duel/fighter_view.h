// The parts of the fighter choice's drawing: where a place stands, the current fighter's detail pages,
// and each place's pictures (figure, face and weapon) in the fighter's own colours.
#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "duel/list_texts.h"
#include "duel/roster.h"

class CScreenStage;

namespace duel {

// Place p's figure at (x, y) and its texts at (tx, y): two columns of four places.
struct PlaceSpot {
  int32_t x, y, tx;
};
inline PlaceSpot SpotOf(int32_t p) {
  return p < 4 ? PlaceSpot{32, 96 * p + 48, 80} : PlaceSpot{432, 96 * p - 336, 480};
}

// The current fighter's detail page (`listPage` 1 to 3, and the source line and values of page 0). Page 0
// of a save character refills `previewStatus` with its party's items.
void DetailLines(CScreenStage& s, const Fighter& f, const std::array<int32_t, 10>& attributes,
                 std::vector<ListLine>& lines);

// A save character's ten values on page 0: its record's attributes (spirit and stamina doubled) and what
// its party's owned items give, applied to `previewStatus`.
std::array<int32_t, 10> SavePreviewValues(CScreenStage& s, const Fighter& f);

// The item numbers of the second table's effect codes 0 to 39, in code order.
const std::array<int32_t, 40>& DuelItemTable();

// Place p's figure and face in the fighter's colours (stepping in place up to the current place), and
// the weapon chosen for it over the figure.
void DrawPlaceFigure(CScreenStage& s, int32_t p);
void DrawPlaceWeapon(CScreenStage& s, int32_t p);

}  // namespace duel
