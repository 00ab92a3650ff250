// The edge stop: the last safeguard that keeps a computer fighter from walking into a fall-out box or
// from other ground onto floor 22, run between its physics and the terrain move.
#include "chara/human.h"
#include "com/com_action.h"
#include "com/way_terms.h"

void COMAction::CheckEdge() {
  Status& s = *fighter->status;
  const Stage& st = *stage;
  edgeStopped = 0;
  if (s.movestate == 4 || (s.hitType != 0 && s.z != s.topographyZ + s.floatZ)) return;

  const double nx = s.x + s.moveX, ny = s.y + s.moveY, nz = s.z + s.moveZ;
  const int32_t cN = comway::ColumnOf(st, nx + s.boxCentre);
  const int32_t rN = comway::RowOf(st, ny);
  auto stopX = [&] {
    s.moveX = 0;
    tacticTimer /= 2;
    edgeStopped = 1;
  };
  auto stopY = [&] {
    s.moveY = 0;
    tacticTimer /= 2;
  };

  for (size_t i = 0; i < comway::BoxCount(st); ++i) {
    if (!comway::BoxCovers(st, i, cN, rN) || !(st.deleteZ1[i] * 2.0 <= nz)) continue;
    const bool centreOutside = s.areaXMA < st.deleteCol1[i] || s.areaXMA > st.deleteCol2[i];
    const bool rowInside = st.deleteRow1[i] <= s.areaYA && s.areaYA <= st.deleteRow2[i];
    const bool edgeEnters =
        (st.deleteCol1[i] > s.areaXLA && s.moveX > 0) || (st.deleteCol2[i] < s.areaXRA && s.moveX < 0);
    if (centreOutside || (edgeEnters && rowInside)) stopX();
    if (!rowInside) stopY();
  }

  // Floor 22 is not entered from other ground; within it the fighter moves freely.
  auto floor22 = [&](int32_t c, int32_t r) { return st.GetFloorAt(c, r, nz, s.boxHeight) == 22; };
  if (!floor22(cN, rN)) return;
  bool xClear = false, yClear = false;
  if (!floor22(s.areaXMA, rN))
    stopX();
  else
    xClear = true;
  if (!floor22(cN, s.areaYA))
    stopY();
  else
    yClear = true;
  if (!floor22(s.areaXMA, s.areaYA) && xClear && yClear) {
    s.moveX = s.moveY = 0;
    tacticTimer /= 2;
    edgeStopped = 1;
  }
}
