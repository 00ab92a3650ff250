// The landing check of a computer fighter's jump: the second half of the jump, from its apex, stepped
// frame by frame over the stage grid until it meets the ground.
#include <algorithm>

#include "chara/human.h"
#include "com/com_action.h"
#include "com/way_terms.h"
#include "shell/inputconvert.h"

namespace {
// Frames the fall may take. With the weakest gravity the game gives a fighter (0.01) it covers about
// 500000 pixels, more than lies between the highest and the lowest ground any stage can hold (heights
// and platform bases are 16-bit grid values, 2 pixels each); a fall that has not ended by then (no
// gravity, or gravity upward) is judged unsafe.
constexpr int kMaxFallFrames = 10000;
}  // namespace

void COMAction::CheckJumpLanding(uint8_t facing, double height, double distance) {
  const Status& s = *fighter->status;
  const Inputconvert& in = *fighter->input;
  const Stage& st = *stage;
  unsafeLanding = 0;

  const double v = comway::WalkSpeed(s);
  double px = facing == 1 ? s.x + distance : s.x - distance;
  const double sx = facing == 1 ? 2 * v : -2 * v;
  double py = s.y, sy = 0;
  if (in.moveYHeld > 0) py = s.y + distance / 4, sy = v / 2;
  if (in.moveYHeld < 0) py = s.y - distance / 4, sy = -v / 2;
  double pz = s.z + height, vz = 0;

  int32_t c = comway::ColumnOf(st, px + s.boxCentre);
  int32_t r = comway::RowOf(st, py);
  double g = st.GetHeightAt(c, r, pz, s.boxHeight) * 2.0;
  int frames = 0;
  while (pz > g) {
    if (++frames > kMaxFallFrames) {
      unsafeLanding = 1;
      return;
    }
    vz -= s.gravity;
    px += sx;
    py += sy;
    pz += vz;
    c = std::clamp(comway::ColumnOf(st, px + s.boxCentre), 0, std::max(st.mapColumns - 1, 0));
    r = std::max(std::min(comway::RowOf(st, py), st.mapRows - 2), 1);
    g = st.GetHeightAt(c, r, pz, s.boxHeight) * 2.0;
    if (g > s.topographyZ + height) {
      // A wall higher than the jump reaches: the fall ends in the frame before it.
      px -= sx;
      py -= sy;
      pz -= vz;
      c = comway::ColumnOf(st, px + s.boxCentre);
      r = comway::RowOf(st, py);
      break;
    }
  }

  const int f = st.GetFloorAt(c, r, pz, s.boxHeight);
  if (f == 22 || f == 26 || f == 33) unsafeLanding = 1;
  for (size_t i = 0; i < comway::BoxCount(st); ++i)
    if (comway::BoxCovers(st, i, c, r) && 2.0 * st.deleteZ2[i] >= pz) unsafeLanding = 1;
}
