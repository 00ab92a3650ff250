// Warp boxes carry a person to another cell of the stage; fall-out boxes take a character off it.
#include "chara/boxes/hold_sphere.h"
#include "chara/status.h"
#include "game/game_globals.h"
#include "shell/inputconvert.h"
#include "stage/stage.h"
#include "stage/stage_cells.h"
#include "stage/stage_sounds.h"

void Stage::CheckWarp(Status& s, const Inputconvert& input) {
  const int16_t moveXHeld = input.moveXHeld, moveYHeld = input.moveYHeld;
  warped = 0;
  size_t hit = 0;
  for (size_t i = 0; i < warpCol1.size(); ++i) {
    const bool altitude = 2.0 * warpZ1[i] <= s.z && s.z <= 2.0 * warpZ2[i];
    bool match = false;
    switch (warpKind[i]) {
      case 0:
        match = s.areaXLA >= warpCol1[i] && s.areaXRA <= warpCol2[i] && warpRow1[i] <= s.areaYA &&
                s.areaYA <= warpRow2[i] && altitude;
        break;
      case 2: {
        double right = s.x + 2 * s.boxCentre;
        double left = stagecell::CellX(warpCol1[i], outsideLeft) - 0.1;
        double far = stagecell::CellX(warpCol2[i] + 1, outsideLeft) + 0.1;
        bool mark = (s.x <= left && left <= right && moveXHeld > 0) || (s.x <= far && far <= right && moveXHeld < 0);
        match = mark && warpRow1[i] <= s.areaYA && s.areaYA <= warpRow2[i] && altitude;
        break;
      }
      case 1: {
        double back = 410 - (double(mapRows) - warpRow1[i] + 1) * 4;
        double front = 410 - (double(mapRows) - warpRow2[i]) * 4;
        bool edge = (back - 0.1 <= s.y && s.y <= back && moveYHeld > 0) ||
                    (front <= s.y && s.y <= front + 0.1 && moveYHeld < 0);
        match = warpCol1[i] <= s.areaXMA && s.areaXMA <= warpCol2[i] && edge && altitude;
        break;
      }
      default:
        break;
    }
    if (match) {
      warped = 1;
      hit = i;
    }
  }
  if (!warped) return;
  if (s.kind != 1) {
    // Objects and weapons stay where they are.
    s.warpFlag = 1;
    return;
  }
  // A fighter carried off by a warp leaves the hands that held it: both sides of the hold are cut, so
  // the holder cannot pull it back.
  HoldSphere::ReleaseHeld(s);
  const int c = warpDestCol[hit], r = warpDestRow[hit];
  s.areaXOA = c;
  s.areaYA = r;
  s.x = stagecell::CellX(c, outsideLeft) + (c < outsideLeft ? 0.0001 : 0);
  s.screenX = 304.0;
  s.y = stagecell::CellY(r, mapRows);
  s.z = 2.0 * warpDestZ[hit];
  s.topographyZ = s.z;
  s.prevAreaXLA = s.prevAreaXMA = s.prevAreaXRA = s.prevAreaXOA = c;
  s.areaXLA = s.areaXMA = s.areaXRA = c;
  s.prevAreaYA = r;
}

void Stage::CheckDeleteArea(Status& s) {
  s.fallDrawFlag = 1;
  for (size_t i = 0; i < deleteCol1.size(); ++i) {
    if (!(deleteCol1[i] <= s.areaXLA && s.areaXRA <= deleteCol2[i] && deleteRow1[i] <= s.areaYA &&
          s.areaYA <= deleteRow2[i])) {
      continue;
    }
    s.fallDrawFlag = 0;  // over the hole: no shadow, at whatever height
    if (!(2.0 * deleteZ1[i] <= s.z && s.z <= 2.0 * deleteZ2[i])) continue;
    // Every hole that holds the character takes it again: an object in two overlapping holes sounds
    // twice, while an enemy of story play, once taken off, falls no more.
    Status* carried = s.takeStatus && s.takeStatus->kind >= 2 ? s.takeStatus : nullptr;
    if (s.kind > 1 || (s.kind == 1 && s.side <= 0 && !g_versus && !s.removed)) {
      s.removed = 1;
      if (carried) carried->removed = 1;
      stagesound::PlayAtChara(stagesound::kOut, s);
    } else if (s.kind == 1 && s.side > 0 && !g_versus) {
      s.fallen = 1;
      if (carried) carried->fallen = 1;
    } else if (s.kind == 1 && g_versus) {
      if (g_duelEnemyAttackJudge || g_host) {
        s.outOfPlay = 1;
        if (s.side <= 0) {
          s.removed = 1;
          stagesound::PlayAtChara(stagesound::kOut, s);
        }
        if (carried) carried->removed = 1;
      } else {
        s.deleteAreaFlag = 1;
      }
    }
  }
}
