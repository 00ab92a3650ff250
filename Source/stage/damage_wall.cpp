// Terrain that hurts: damage and hazard walls beside a character that ran into them, bounce walls,
// hazard floors under its centre, and platform undersides that hurt or stun; and the hold that keeps a
// player's character within the map's playable columns while it attacks or reacts.
#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "chara/boxes/hold_sphere.h"
#include "chara/status.h"
#include "shell/game_random.h"
#include "shell/inputconvert.h"
#include "stage/stage.h"
#include "stage/stage_cells.h"
#include "stage/stage_sounds.h"

using stagecell::Column;

namespace {

bool OneOf(int value, std::initializer_list<int> values) {
  return std::find(values.begin(), values.end(), value) != values.end();
}

// n plus a random whole number below 6.
double RandomAmount(int n) { return n + stagecell::Scale(Random(), 6); }

// Takes d from stamina; a stamina at or below 0 is bought back with spirit while spirit lasts.
void TerrainDamage(Status& s, double d) {
  s.lastDamage += d;
  s.stamina = int16_t(stagecell::Trunc(s.stamina - d));
  if (s.stamina > 0) return;
  int u = s.stamina == 0 ? 1 : -s.stamina;
  if (s.spirit - 4 * u > 0) {
    s.stamina = int16_t(u);
    s.spirit = int16_t(s.spirit - 4 * u);
  } else if (s.spirit - 2 * u > 0) {
    s.stamina = int16_t((s.spirit / 2 - u) / 2);
    s.spirit = 0;
  } else {
    s.stamina = 0;
    s.spirit = 0;
  }
}

void ClearAttackFlags(Status& s) {
  s.boxFlagA() = 0;
  s.boxFlagB() = 0;
  s.boxFlagC() = 0;
  s.boxFlagD() = 0;
  s.boxFlagE() = 0;
}

void ClearHoldPlace(Status& s) {
  s.throwState = 0;
  s.hitValue4 = 0;
  s.hitValue5 = 0;
  s.hitValue6 = 0;
}

// A person knocked down by the ground: falling, out of any hold, thrown away from the screen's middle,
// with the fall's sound.
void KnockDownOnTerrain(Status& s) {
  s.gravity = 0.5;
  ClearHoldPlace(s);
  s.takeType = 0;
  s.downCount = 0;
  s.knockSide = s.screenX > 304 ? 1 : 0;
  s.heldKind = 0;
  s.attackType = 0;
  s.count = 0;
  s.movestate = 0;
  stagesound::PlayAtChara(stagesound::kDown, s);
}

}  // namespace

void Stage::CheckDamageWall(Status& s) {
  const int oL = outsideLeft;
  const int r = stagecell::Row(s.y, mapRows);
  const int cL = Column(s.x, oL);
  const int cM = Column(s.x + s.boxWidth, oL);
  const int cR = Column(s.x + 2 * s.boxWidth, oL);
  const int ahead = (s.kind == 1 && s.facing == 0) || (s.kind >= 2 && s.facing == 1) ? -1 : 1;
  const int aL = stagecell::Clamp32(int64_t(cL) + ahead);
  const int aM = stagecell::Clamp32(int64_t(cM) + ahead);
  const int aR = stagecell::Clamp32(int64_t(cR) + ahead);
  const int oLeft = stagecell::Clamp32(int64_t(Column(s.x - 0.01, oL)) - 1);
  const int oRight = stagecell::Clamp32(int64_t(Column(s.x + 2 * s.boxWidth + 0.01, oL)) + 1);
  auto surface = [&](int column) { return 2.0 * GetHeight(column, r, s); };
  const double aheadAltitude = aR >= mapColumns || aL < 0 ? 2000 : std::max({surface(aL), surface(aM), surface(aR)});
  topMargin = 0;
  s.areaA = Column(s.x - 0.01, oL);

  // Side walls, for a character that the last move stopped against a wall inside the map.
  auto wall = [&](int code, int column) { return GetFloor(column, r, s) == code && surface(column) > s.moveZ; };
  if (s.wallTouch && aheadAltitude != 2000 && !s.outOfPlay && !s.fallen && !s.collectable) {
    if (wall(27, oRight) || wall(27, oLeft)) {
      // Damage wall.
      s.gravity = 0.5;
      s.takeType = 0;
      s.holdType = 0;
      s.reboundPending = 0;
      s.knockSide = GetFloor(oRight, r, s) == 27 ? 1 : 0;
      s.heldKind = 0;
      s.moveZ = 0;
      if (s.kind == 1) {
        if (s.hitType != 64) s.actionStart = 1;
        s.hitType = 64;
        s.attackType = 0;
        s.count = 8;
        TerrainDamage(s, RandomAmount(7));
      } else {
        s.hitType = 31;
        s.moveX = s.knockSide == 0 ? 2 : -2;
      }
      s.movestate = 0;
      ClearAttackFlags(s);
      s.takeStatus = nullptr;
      // A held character is let go on both sides, so that the hold does not take it back.
      HoldSphere::ReleaseHeld(s);
      stagesound::PlayAtChara(stagesound::kDown, s);
    } else if (wall(26, oRight) || wall(26, oLeft) || wall(28, oRight) || wall(28, oLeft)) {
      // Hazard wall.
      s.gravity = 0.5;
      s.takeType = 0;
      s.holdType = 0;
      s.reboundPending = 0;
      int rightCode = GetFloor(oRight, r, s);
      s.knockSide = rightCode == 26 || rightCode == 28 ? 1 : 0;
      s.heldKind = 0;
      s.actionStart = 1;
      if (s.kind == 1) {
        s.hitType = rightCode == 26 || GetFloor(oLeft, r, s) == 26 ? 61 : 2;
        s.attackType = 0;
        s.moveZ = 0;
        TerrainDamage(s, RandomAmount(5));
      } else {
        s.hitType = 31;
        s.moveX += s.knockSide == 1 ? -0.5 : 0.5;
      }
      s.movestate = 0;
      ClearAttackFlags(s);
      s.takeStatus = nullptr;
      // A held character is let go on both sides, so that the hold does not take it back.
      HoldSphere::ReleaseHeld(s);
      stagesound::PlayAtChara(stagesound::kDown, s);
    } else if (s.movestate == 2 || ((OneOf(s.hitType, {44, 62}) || OneOf(s.attackType, {114, -114, 117})) &&
                                    s.z - s.topographyZ - s.floatZ == 0)) {
      // Running or flung into a wall: a bounce wall turns the character around, any other stops it.
      s.reboundPending = 0;
      if ((s.facing == 1 && wall(25, aR)) || (s.facing == 0 && wall(25, aL))) {
        s.facing = int16_t(std::abs(s.facing - 1));
        s.knockSide = int16_t(std::abs(s.knockSide - 1));
        s.moveX = -s.moveX;
      } else {
        s.takeType = 0;
        s.knockSide = s.facing;
        s.heldKind = 0;
        s.hitType = 22;
        s.attackType = 0;
        s.count = 0;
        s.movestate = 0;
        s.actionStart = 1;
        s.moveZ = 0;
      }
    } else if ((s.kind >= 11 && OneOf(s.hitType, {13, 26, 53, 56, 58, 77, 78})) || s.hitType == 73) {
      s.reboundPending = 0;
      s.hitType = 17;
    }
  }

  // The floor under the centre, for a character on the ground.
  const int f = GetFloor(s.areaXOA, r, s);
  if (s.holdType == 0 && s.topographyZ + s.floatZ >= s.z && !s.onStandingBox) {
    if (f == 22 && s.movestate != 3 && s.movestate != 4) {
      if (s.kind == 1 && s.hitType == 0) {
        // Scalding water: about half the stamina, unless an item protects the person, then a jump
        // out; damage already taken this frame stays taken once.
        int d = s.stamina > 0 && !s.itemEffect8() ? stagecell::Trunc(s.stamina * 0.5 + 0.5) : 0;
        s.lastDamage += d;
        s.stamina = int16_t(s.stamina - d);
        if (s.stamina > 0) {
          s.hitType = 0;
          s.attackType = 0;
          s.count = 0;
          s.movestate = 3;
          s.actionStart = 1;
          s.moveZ = 0;
          stagesound::PlayAtChara(stagesound::kJump, s);
        } else {
          s.gravity = 0.5;
          ClearHoldPlace(s);
          if (s.downCount == 0) {
            int down = (432 - (s.spirit + s.stamina / 4 + s.spiritMax / 4)) / 3;
            s.downCount = int16_t(down);
            if (s.downCount > 432) s.downCount = 0;
          }
          s.takeType = 0;
          s.knockSide = s.facing;
          s.heldKind = 0;
          s.hitType = 11;
          s.attackType = 0;
          s.count = 0;
          s.movestate = 0;
          stagesound::PlayAtChara(stagesound::kDown, s);
          s.stamina = int16_t(s.spirit / 8);
          s.spirit = int16_t(s.spirit / 2);
        }
      } else if (s.kind == 17) {
        // A bomb lying in it: its fuse burns.
        if (!s.itemEffect7()) s.setItemTimer(224);
        s.itemEffect7() = 1;
        s.setItemTimer(int32_t(uint32_t(s.itemTimer()) - 1u));
      }
    } else if (OneOf(f, {26, 27, 28, 33}) && ((s.movestate != 3 && s.movestate != 4) || s.hitType == 0)) {
      // Hazard floor.
      KnockDownOnTerrain(s);
      s.actionStart = 1;
      if (s.kind >= 2) {
        if (f == 33) {
          s.hitType = 88;
          s.moveY = 2;
        } else {
          s.hitType = 31;
          s.moveX = s.knockSide == 0 ? 4 : -4;
        }
        s.takeStatus = nullptr;
        s.holdStatus = nullptr;
        s.takeType = 0;
        s.holdType = 0;
      } else {
        s.hitType = int16_t(f == 26 ? 61 : f == 27 ? 64 : f == 28 ? 2 : 71);
        TerrainDamage(s, RandomAmount(f == 27 ? 7 : 5));
      }
    }
  }
  s.warpFlag = f == 22 && s.kind >= 2 && s.z - s.topographyZ - s.floatZ == 0 && s.holdType == 0 && s.moveX == 0 &&
                       s.moveY == 0 && s.moveZ == 0
                   ? 1
                   : 0;

  // Platform undersides over the cells ahead.
  for (size_t i = 0; i < airColumns.size(); ++i) {
    for (int64_t column = aL; column <= aR; ++column) {
      const int j = int(column);
      if (!AirCovers(airHeightGrids[i], i, j, r)) continue;
      const double base = 2.0 * airBases[i];
      const double top = s.z + 2 * s.boxHeight;
      const int t = GetFloorAt(s.areaXOA, s.areaYA, base, s.boxHeight);
      const bool person = s.kind == 1 && !OneOf(s.hitType, {25, 26, 27}) && !s.outOfPlay && !s.fallen && !s.collectable;
      if (t == 36) {
        if (base <= top + 2.0002 && base >= s.z) {
          s.z = base - 2 * s.boxHeight - 2.0003;
          s.moveZ = -2;
          if (person) {
            s.hitType = 22;
            KnockDownOnTerrain(s);
            TerrainDamage(s, RandomAmount(5));
            if (s.holdType > 0 && s.holdStatus) {
              Status& held = *s.holdStatus;
              held.takeType = 0;
              held.gravity = 0.5;
              held.takeStatus = nullptr;
              s.holdStatus = nullptr;
              s.holdType = 0;
              s.downCount = int16_t(s.downCount - 60);
            }
          } else if (s.kind >= 2 && s.holdType == 0) {
            s.hitType = 31;
          }
          s.areaEntryFlag = 0;
        }
      } else if (s.kind == 1 && s.holdType > 0 && s.holdStatus) {
        // A holder pressed against a platform lets go.
        bool drop = false;
        if (base <= top && base > s.z) {
          s.z = base - 2 * s.boxHeight - 0.1;
          drop = true;
        } else if (base < top && 2.0 * CellOf(airHeightGrids[i], r - airRows[i], j - airColumns[i]) + base > s.z) {
          drop = true;
        }
        if (drop) {
          Status& held = *s.holdStatus;
          held.takeType = 0;
          if (s.hitType != 25 && s.hitType != 26 && !s.outOfPlay) {
            s.hitType = 22;
            s.actionStart = 1;
          }
          s.downCount = int16_t(s.downCount - 60);
          held.gravity = 0.5;
          held.takeStatus = nullptr;
          s.holdStatus = nullptr;
          s.areaEntryFlag = 0;
          s.holdType = 0;
        }
      } else if (person && base <= top + 2.0002 && base >= s.z && t == 35) {
        if (s.hitType != 32) stagesound::PlayAtChara(stagesound::kStun, s);
        s.hitType = 32;
        s.downCount = 120;
        s.count = 48;
        s.takeStatus = nullptr;
        s.takeType = 0;
        s.heldKind = 0;
        s.airAttackState = 0;
        s.airAttackTimer = 0;
        s.areaEntryFlag = 0;
      }
    }
  }
}

void Stage::StopAtMapEdge(Status& s, const Inputconvert& input) {
  const int16_t moveXHeld = input.moveXHeld;
  if (s.attackType == 0 && s.hitType == 0 && s.movestate != 5 && s.movestate != 6) return;
  const int nL = Column(s.x + s.moveX, outsideLeft);
  const int nR = Column(s.x + s.moveX + 2 * s.boxCentre, outsideLeft);
  if (moveXHeld <= 0 && nR >= int64_t(mapColumns) - outsideLeft) s.moveX = 0;
  if (moveXHeld >= 0 && nL < outsideLeft) s.moveX = 0;
}
