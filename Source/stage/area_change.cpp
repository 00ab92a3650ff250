// Exits and shop doors. A walk-in box is entered by standing inside it; a door box by pressing against
// one of its edges from outside, the body reaching a mark a tenth of a pixel beyond the edge. A
// character that matched in the last frame (and was hidden for it) needs no held direction.
#include "chara/status.h"
#include "shell/inputconvert.h"
#include "stage/stage.h"
#include "stage/stage_cells.h"

namespace {

// A box in cells; its z bounds are doubled before they are compared with the character's z.
struct Box {
  int col1, row1, z1, col2, row2, z2;
};

// One character's view for this frame, with the held directions. `staying` means it matched a box
// last frame, so no held direction is needed.
struct BoxTest {
  const Status& s;
  int16_t moveXHeld, moveYHeld;
  bool staying;
  int outsideLeft, mapRows;

  bool Altitude(const Box& b) const { return 2.0 * b.z1 <= s.z && s.z <= 2.0 * b.z2; }
  bool Rows(const Box& b) const { return b.row1 <= s.areaYA && s.areaYA <= b.row2; }
  bool Inside(const Box& b) const { return b.col1 <= s.areaXLA && s.areaXRA <= b.col2 && Rows(b) && Altitude(b); }
  // The body spans x to x + 2*boxCentre. The left mark lies 0.1 before col1's first pixel, the far
  // mark 0.1 past col2's last. Each mark counts when it falls inside that span and the direction
  // toward the box is held. For example, with col1 starting at 160 the mark is 159.9, inside a
  // body spanning 150 to 160.
  bool SideEdge(const Box& b) const {
    double right = s.x + 2 * s.boxCentre;
    double left = stagecell::CellX(b.col1, outsideLeft) - 0.1;
    double far = stagecell::CellX(b.col2 + 1, outsideLeft) + 0.1;
    bool leftMark = s.x <= left && left <= right && (staying || moveXHeld > 0);
    bool rightMark = s.x <= far && far <= right && (staying || moveXHeld < 0);
    return (leftMark || rightMark) && Rows(b) && Altitude(b);
  }
  // Example with mapRows 20 and rows 5 to 8: back = 410 - 16*4 = 346, so y must be in [345.9, 346]
  // while holding toward the back. front = 410 - 12*4 = 362, so y must be in [362, 362.1] while
  // holding toward the front.
  bool DepthEdge(const Box& b, bool columns) const {
    if (!columns) return false;
    double back = 410 - (double(mapRows) - b.row1 + 1) * 4;
    double front = 410 - (double(mapRows) - b.row2) * 4;
    bool backEdge = back - 0.1 <= s.y && s.y <= back && (staying || moveYHeld > 0);
    bool frontEdge = front <= s.y && s.y <= front + 0.1 && (staying || moveYHeld < 0);
    return (backEdge || frontEdge) && Altitude(b);
  }
  bool BodyWithin(const Box& b) const { return b.col1 <= s.areaXLA && s.areaXRA <= b.col2; }
  bool CentreWithin(const Box& b) const { return b.col1 <= s.areaXMA && s.areaXMA <= b.col2; }
};

void Hide(Status& s) {
  s.areaEntryFlag = 1;
  if (s.takeStatus) s.takeStatus->areaEntryFlag = 1;
}

}  // namespace

// Clears the entry flag on the character and on what it takes, then tests exits and shops. Every
// box is tested, so the last match's destination wins. A shop match also overwrites the third
// destination value with the shop's index.
void Stage::CheckAreaChange(Status& s, const Inputconvert& input) {
  const int16_t moveXHeld = input.moveXHeld, moveYHeld = input.moveYHeld;
  s.areaChanged = 0;
  bool staying = s.areaEntryFlag != 0;
  if (staying) {
    s.areaEntryFlag = 0;
    if (s.takeStatus) s.takeStatus->areaEntryFlag = 0;
  }
  BoxTest test{s, moveXHeld, moveYHeld, staying, outsideLeft, mapRows};

  for (size_t i = 0; i < changeCol1.size(); ++i) {
    Box b{changeCol1[i], changeRow1[i], changeZ1[i], changeCol2[i], changeRow2[i], changeZ2[i]};
    bool match = false;
    if (changeKind[i] == 0) {
      match = test.Inside(b);
    } else if (changeKind[i] == 1) {
      // While staying, only the centre column must lie over the box; otherwise the whole body
      // must.
      match = test.SideEdge(b) || test.DepthEdge(b, staying ? test.CentreWithin(b) : test.BodyWithin(b));
    }
    if (!match) continue;
    s.areaChanged = 1;
    s.destination = {changeStage[i], changeArea[i], changeStandRow[i]};
    Hide(s);
  }

  for (size_t i = 0; i < shopCol1.size(); ++i) {
    Box b{shopCol1[i], shopRow1[i], shopZ1[i], shopCol2[i], shopRow2[i], shopZ2[i]};
    bool match = false;
    if (shopKind[i] == 0) {
      match = test.Inside(b);
    } else if (shopKind[i] == 1) {
      match = test.DepthEdge(b, test.CentreWithin(b));
    } else if (shopKind[i] == 2) {
      match = test.SideEdge(b);
    }
    if (!match) continue;
    s.areaChanged = 1;
    s.shopValues = {shopFacility[i], shopGoods[i]};
    s.destination[2] = int32_t(i);
    Hide(s);
  }
}

// side 1 to 4 picks the point on that line. A bad line, side or short point list leaves the
// character untouched.
void Stage::PlaceAtShopPoint(Status& s, int line) {
  int k = s.side - 1;
  if (line < 0 || size_t(line) >= shopPointCol.size() || k < 0 || k >= 4) return;
  const size_t l = size_t(line);
  if (size_t(k) >= shopPointCol[l].size() || size_t(k) >= shopPointRow[l].size() || size_t(k) >= shopPointZ[l].size()) {
    return;
  }
  int c = shopPointCol[l][size_t(k)];
  int r = shopPointRow[l][size_t(k)];
  s.areaXOA = c;
  s.areaYA = r;
  s.x = stagecell::CellX(c, outsideLeft) - (c < outsideLeft ? 0.0001 : 0);
  s.y = stagecell::CellY(r, mapRows);
  s.z = 2.0 * shopPointZ[l][size_t(k)];
  s.topographyZ = s.z;
  // The previous and current cells are set to the same point, so the placement reads as no move.
  s.prevAreaXLA = s.prevAreaXMA = s.prevAreaXRA = s.prevAreaXOA = c;
  s.prevAreaYA = r;
  s.areaXLA = s.areaXMA = s.areaXRA = c;
}
