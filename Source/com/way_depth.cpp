// The judgement of the way in depth: whether the next row toward which a computer fighter walks can be
// entered on foot, must be jumped onto, or bars the way.
#include <algorithm>

#include "chara/boxes/sphere_rules.h"
#include "chara/human.h"
#include "com/com_action.h"
#include "com/way_terms.h"
#include "shell/inputconvert.h"

using comway::HazardFloor;

void COMAction::CheckWayInDepth(Chara* toward, uint8_t direction, double height, double distance) {
  JudgeWayInDepth(WayGoal::Toward(toward), direction, height, distance);
}

void COMAction::CheckWayInDepthToCell(int32_t column, int32_t, double altitude, uint8_t direction, double height,
                                      double distance) {
  JudgeWayInDepth(WayGoal::AtCell(column, altitude), direction, height, distance);
}

void COMAction::JudgeWayInDepth(const WayGoal& goal, uint8_t direction, double height, double distance) {
  const Status& s = *fighter->status;
  Inputconvert& in = *fighter->input;
  const Stage& st = *stage;
  depthBlocked = 0;
  MeasureCeiling();
  if (direction > 1) return;
  const bool down = direction == 1;  // toward higher rows
  const int16_t sign = down ? 1 : -1;
  const bool air = comway::InAir(s);
  const int32_t rowAhead = stagecell::Clamp32(int64_t(s.areaYA) + sign);
  const double otherAltitude = goal.cell ? goal.altitude : goal.chara ? goal.chara->z : s.z;

  // Can the next row be entered on foot?
  bool obstructed;
  if (down) {
    st.SampleSurfaceNextRow(s.areaXOA, s.areaYA, s.x, s.z, s.boxCentre, s.boxHeight, otherAltitude, rowSurfaceA,
                            rowSurfaceB);
    obstructed = rowSurfaceB > rowSurfaceA;
  } else {
    st.SampleSurfacePrevRow(s.areaXOA, s.areaYA, s.x, s.z, s.boxCentre, s.boxHeight, otherAltitude, rowSurfaceA,
                            rowSurfaceB);
    obstructed = rowSurfaceA > rowSurfaceB;
  }
  if (!obstructed) {
    // A step across the body's width in the row ahead, above the fighter's own level, also bars it.
    const double ownLevel = s.topographyZ + s.waterDepth;
    for (int32_t c = s.areaXLA; c < s.areaXRA && !obstructed; ++c) {
      st.SampleSurfaceRight(c, rowAhead, s.y, s.z, s.boxHeight, otherAltitude, surfaceA, surfaceB, floorDepthA,
                            floorDepthB);
      const double a = surfaceA + floorDepthA, b = surfaceB + floorDepthB;
      obstructed = a != b && std::max(a, b) > ownLevel;
    }
  }
  if (!obstructed) {
    in.moveYHeld = sign;
  } else {
    // Jump into the row ahead when all of it under the body is within the jump's height.
    const double h0 = st.GetHeightAt(s.areaXOA, s.areaYA, s.z, s.boxHeight);
    auto ahead = [&](int32_t c) { return double(st.GetHeightAt(c, rowAhead, s.z, s.boxHeight)); };
    if ((ahead(s.areaXOA) - h0) * 2 > height || (ahead(s.areaXLA) - h0) * 2 > height ||
        (ahead(s.areaXRA) - h0) * 2 > height || ceiling < s.boxHeight * 2 + ahead(s.areaXOA) * 2) {
      depthBlocked = 1;
    } else if (air) {
      in.punchHeld = in.kickHeld = 1;
    } else {
      in.punchPushed = in.kickPushed = in.punchHeld = in.kickHeld = 1;
    }
    // Enter the row only from the air, once the rise slows or the head would meet nothing on the way.
    const bool rising = s.moveZ > 1.0 && s.boxHeight * 2 + s.topographyZ + height <= ceiling;
    in.moveYHeld = !air || rising ? 0 : sign;
  }

  // Hazards in the rows ahead, as far as half the jump's rows reach.
  bool nearHazard = false, allHazard = true;
  const int32_t n = stagecell::Trunc(distance / 4) / 2;
  const int64_t lastRow = down ? std::min<int64_t>(int64_t(s.areaYA) + n, int64_t(st.mapRows) - 1)
                               : std::max<int64_t>(int64_t(s.areaYA) - n, 1);
  for (int64_t r = int64_t(s.areaYA) + sign; down ? r <= lastRow : r >= lastRow; r += sign) {
    const int f = st.GetFloorAt(s.areaXOA, int32_t(r), s.z, s.boxHeight);
    if (!HazardFloor(f)) allHazard = false;
    if (HazardFloor(f) && r == rowAhead) nearHazard = true;
    if (f == 34 && s.floorCodeAhead != 34 && (stepDirection == 0 || stepDirection == (down ? 3 : 7))) {
      stepDirection = 1 + boxrules::RandomBelow(8);
      if (stepTimer == 0) stepTimer = boxrules::RandomBelow(60);
      jumpKind = 0;
    }
  }
  for (size_t i = 0; i < comway::BoxCount(st); ++i) {
    if (s.areaXOA < st.deleteCol1[i] || s.areaXOA > st.deleteCol2[i]) continue;
    if (down && st.deleteRow1[i] == rowAhead) {
      nearHazard = true;
      if (st.deleteRow2[i] >= lastRow) allHazard = true;
    }
    if (!down && st.deleteRow2[i] == rowAhead) {
      nearHazard = true;
      if (st.deleteRow1[i] <= lastRow) allHazard = true;
    }
  }
  const double look = comway::WalkSpeed(s) * 3;
  const double lowX = std::min(s.moveX, 0.0), highX = std::max(s.moveX, 0.0);
  for (const Chara* other : charas) {
    if (!comway::IsTrap(other)) continue;
    const Status& o = *other->status;
    if (!(s.x + lowX <= o.x + 2 * o.boxWidth && o.x <= s.x + 2 * s.boxWidth + highX)) continue;
    const double back = o.y - 2 * o.boxDepth;
    if (down) {
      if (s.y <= o.y && back <= s.y + look) nearHazard = true;
      if (back <= s.y + look && s.y + distance / 2 <= o.y) allHazard = true;
    } else {
      if (s.y - look <= o.y && back <= s.y) nearHazard = true;
      if (back <= s.y - distance / 2 && s.y - look <= o.y) allHazard = true;
    }
  }

  if (nearHazard && allHazard) {
    // No jump clears it: stop (steer back in the air) and wander.
    depthBlocked = 1;
    nearHazard = false;
    if (stepDirection == 0) {
      stepDirection = 1 + boxrules::RandomBelow(8);
      stepTimer = boxrules::RandomBelow(60);
    }
    in.moveYHeld = air ? int16_t(-sign) : 0;
    holdFire = 1;
  }
  if (nearHazard) jumpNeeded = 1;
  if (jumpNeeded && air) {
    in.punchHeld = in.kickHeld = 1;
  } else if (jumpNeeded) {
    CheckJumpLanding(uint8_t(s.facing), jumpHeight[1], jumpDistance[1]);
    if (!unsafeLanding) {
      in.punchPushed = in.kickPushed = in.punchHeld = in.kickHeld = 1;
      ledgeJump = 1;
      jumpKind = 3;
    }
  } else if (air) {
    in.punchHeld = in.kickHeld = 1;
  }
}
