// The judgement of the way across: whether the ground ahead of a computer fighter walking left or right
// lets it walk on, makes it jump, or bars the way; answered through its stick and jump buttons and the
// planner's flags.
#include <algorithm>

#include "chara/boxes/sphere_rules.h"
#include "chara/human.h"
#include "com/com_action.h"
#include "com/way_terms.h"
#include "shell/inputconvert.h"

using comway::HazardFloor;

void COMAction::MeasureCeiling() {
  const Status& s = *fighter->status;
  ceiling = 1024.0;
  for (int32_t c = s.areaXLA; c < s.areaXRA; ++c)
    ceiling = std::min(ceiling, 2.0 * stage->GetCeilingAt(c, s.areaYA, s.z, s.boxHeight));
}

COMAction::WayGoal COMAction::WayGoal::Toward(const Chara* toward) {
  WayGoal goal;
  goal.chara = toward ? toward->status : nullptr;
  return goal;
}

COMAction::WayGoal COMAction::WayGoal::AtCell(int32_t column, double altitude) {
  WayGoal goal;
  goal.cell = true;
  goal.column = column;
  goal.altitude = altitude;
  return goal;
}

void COMAction::CheckWayAcross(Chara* toward, uint8_t direction, double height, double distance) {
  JudgeWayAcross(WayGoal::Toward(toward), direction, height, distance);
}

void COMAction::CheckWayAcrossToCell(int32_t column, int32_t, double altitude, uint8_t direction, double height,
                                     double distance) {
  JudgeWayAcross(WayGoal::AtCell(column, altitude), direction, height, distance);
}

void COMAction::JudgeWayAcross(const WayGoal& goal, uint8_t direction, double height, double distance) {
  const Status& s = *fighter->status;
  Inputconvert& in = *fighter->input;
  const Stage& st = *stage;
  MeasureCeiling();
  if (direction > 1) {
    in.moveXHeld = 0;
    return;
  }
  const bool right = direction == 1;
  const bool air = comway::InAir(s);
  const int32_t origin = s.areaXOA;
  const Status* t = goal.chara;

  // How far ahead to look: the jump distance, cut at the map edge and at the goal when it lies closer.
  double reach = s.boxCentre + distance;
  const int32_t jumpColumns = stagecell::Trunc(distance / 16);
  if (right && int64_t(jumpColumns) + origin >= st.mapColumns) reach = (double(st.mapColumns) - origin - 1) * 16;
  if (!right && int64_t(origin) - jumpColumns < 0) reach = origin * 16.0;
  const double ownFront = s.x + 2 * s.boxCentre - 0.0001;
  if (t) {
    if (right) {
      const double front = t->x + 2 * t->boxCentre - 0.0001;
      if (front >= ownFront && front <= ownFront + distance) reach = (t->x + 2 * t->boxCentre) - s.x - 2 * s.boxCentre;
    } else if (t->x <= s.x && t->x >= s.x - distance) {
      reach = s.x - t->x;
    }
  } else if (goal.cell) {
    const double wx = (double(goal.column) - st.outsideLeft) * 16;
    if (right) {
      if (wx >= ownFront && wx <= ownFront + distance) reach = wx - s.x - 2 * s.boxCentre;
    } else if (wx <= s.x && wx >= s.x - distance) {
      reach = s.x - wx;
    }
  }
  const int32_t n = stagecell::Trunc(reach / 16);
  const double otherAltitude = goal.cell ? goal.altitude : t ? t->z : s.z;

  // One boundary of the fighter's row: its own side (near) and the side beyond, as surfaces and levels.
  double nearSurface = 0, farSurface = 0, nearLevel = 0, farLevel = 0;
  auto sample = [&](int32_t c) {
    if (right) {
      st.SampleSurfaceRight(c, s.areaYA, s.y, s.z, s.boxHeight, otherAltitude, surfaceA, surfaceB, floorDepthA,
                            floorDepthB);
      nearSurface = surfaceA, farSurface = surfaceB;
      nearLevel = surfaceA + floorDepthA, farLevel = surfaceB + floorDepthB;
    } else {
      st.SampleSurfaceLeft(c, s.areaYA, s.y, s.z, s.boxHeight, otherAltitude, surfaceA, surfaceB, floorDepthA,
                           floorDepthB);
      nearSurface = surfaceB, farSurface = surfaceA;
      nearLevel = surfaceB + floorDepthB, farLevel = surfaceA + floorDepthA;
    }
  };
  // Columns counted ahead of the origin column in the way's direction.
  auto ahead = [&](int32_t c) { return right ? int64_t(c) - origin : int64_t(origin) - c; };

  // Steps ahead, from the column behind the origin to the end of the reach.
  bool atStep = false;
  for (int64_t k = -1; k < int64_t(n) + 1; ++k) {
    const int32_t c = stagecell::Clamp32(right ? origin + k : origin - k);
    sample(c);
    if (nearLevel != farLevel && ahead(c) < 0) atStep = true;
    if (!(farLevel > nearLevel)) continue;
    const bool jumpable = farSurface - nearSurface <= height && s.boxHeight * 2 + farSurface <= ceiling;
    if (jumpable) {
      if (atStep || ahead(c) > 1 || air) {
        if (ahead(c) >= 0) jumpNeeded = 1;
      } else {
        // A rise right at the feet of a fighter on flat ground: step back for a run-up.
        const int back = 15 + boxrules::RandomBelow(70);
        backStep = int16_t(right ? back : -back);
      }
      break;
    }
    if (ahead(c) >= 0 && ahead(c) <= 2) {
      jumpBlocked = 1;
      break;
    }
  }

  // A lower gap right ahead while the goal lies higher: jump it.
  if (t || goal.cell) {
    if (right)
      st.SampleSurfaceRight(origin, s.areaYA, s.y, s.z, s.boxHeight, otherAltitude, surfaceA, surfaceB, floorDepthA,
                            floorDepthB);
    else
      st.SampleSurfaceLeft(origin, s.areaYA, s.y, s.z, s.boxHeight, otherAltitude, surfaceA, surfaceB, floorDepthA,
                           floorDepthB);
    const double nearGap = right ? surfaceA + floorDepthA : surfaceB + floorDepthB;
    const double farGap = right ? surfaceB + floorDepthB : surfaceA + floorDepthA;
    if (farGap < nearGap && s.z <= otherAltitude) {
      jumpNeeded = 1;
      jumpBlocked = 0;
    }
  }

  // Hazards: those within a column of the body's front are near; all of them when nothing safe lies
  // beyond where eleven frames of walking take the fighter.
  const double look = comway::WalkSpeed(s) * 11;
  const int32_t lookColumn = comway::ColumnOf(st, right ? s.x + look + 2 * s.boxCentre - 0.0001 : s.x - look);
  const int32_t frontEdge = right ? s.areaXRA : s.areaXLA;
  bool nearHazard = false, allHazard = true;
  for (int64_t k = 0; k < int64_t(n) + 1; ++k) {
    const int32_t c = stagecell::Clamp32(right ? frontEdge + k : frontEdge - k);
    const int f = st.GetFloorAt(c, s.areaYA, s.z, s.boxHeight);
    const bool beyondLook = right ? c > lookColumn : c < lookColumn;
    if (beyondLook && !HazardFloor(f)) allHazard = false;
    if (k <= 1 && HazardFloor(f)) nearHazard = true;
    if (f == 34 && s.floorCodeAhead != 34 && (stepDirection == 0 || stepDirection == (right ? 1 : 5))) {
      stepDirection = 1 + boxrules::RandomBelow(8);
      if (stepTimer == 0) stepTimer = boxrules::RandomBelow(60);
      jumpKind = 0;
    }
  }
  for (size_t i = 0; i < comway::BoxCount(st); ++i) {
    if (s.areaYA < st.deleteRow1[i] || s.areaYA > st.deleteRow2[i]) continue;
    if (right && st.deleteCol1[i] == int64_t(s.areaXRA) + 1) {
      nearHazard = true;
      if (st.deleteCol2[i] >= int64_t(s.areaXRA) + n + 1) allHazard = true;
    }
    if (!right && st.deleteCol2[i] == int64_t(s.areaXLA) - 1) {
      nearHazard = true;
      if (st.deleteCol1[i] <= int64_t(s.areaXLA) - n - 1) allHazard = true;
    }
  }
  const double lowY = std::min(s.moveY, 0.0), highY = std::max(s.moveY, 0.0);
  for (const Chara* other : charas) {
    if (!comway::IsTrap(other)) continue;
    const Status& o = *other->status;
    if (!(s.y + lowY <= o.y && o.y - 2 * o.boxDepth <= s.y + highY)) continue;
    const double oRight = o.x + 2 * o.boxWidth, ownRight = s.x + 2 * s.boxWidth;
    if (right) {
      if (s.x <= oRight && o.x <= ownRight + look) nearHazard = true;
      if (o.x <= ownRight + look && s.x + 2 * distance <= oRight) allHazard = true;
    } else {
      if (s.x - look <= oRight && o.x <= ownRight) nearHazard = true;
      if (o.x <= ownRight - 2 * distance && s.x - look <= oRight) allHazard = true;
    }
  }

  if (nearHazard && allHazard) {
    // A hazard right ahead that no jump clears: back off once for a run-up, afterwards wander.
    if (runFlag == 0) {
      const int back = 10 + boxrules::RandomBelow(20);
      backStep = int16_t(right ? back : -back);
      runFlag = 1;
    } else if (stepDirection == 0) {
      stepDirection = 1 + boxrules::RandomBelow(8);
      stepTimer = boxrules::RandomBelow(60);
    }
    holdFire = 1;
    return;
  }
  if (nearHazard) jumpNeeded = 1;
  if (jumpNeeded && air) {
    in.punchHeld = in.kickHeld = 1;
  } else if (jumpNeeded) {
    CheckJumpLanding(uint8_t(s.facing), jumpHeight[1], jumpDistance[1]);
    if (!unsafeLanding) {
      in.punchPushed = in.kickPushed = in.punchHeld = in.kickHeld = 1;
      ledgeJump = 1;
    }
  } else if (air) {
    in.punchHeld = in.kickHeld = 1;
    jumpBlocked = 0;
  }
  in.moveXHeld = right ? 1 : -1;
}
