// Timed gimmicks: frame timers that move scenery, change its pictures, play the stage's sounds, rewrite
// terrain and move platforms. Every index a command carries is checked against what the stage holds
// this frame; a command that would reach outside it does nothing.
#include "chara/status.h"
#include "shell/effect_sound.h"
#include "stage/stage.h"
#include "stage/stage_cells.h"

void Stage::AddObject(Status* object) { objects.push_back(object); }

void Stage::UpdateMoves() {
  for (size_t i = 0; i < moveTimer.size(); ++i) {
    const int timer = moveTimer[i];
    if (timer < 0 || size_t(timer) >= timeCounts.size() || timeCounts[size_t(timer)] != moveFrame[i]) continue;
    const int T = moveTarget[i];
    const int P1 = moveParam1[i], P2 = moveParam2[i], P3 = moveParam3[i], P4 = moveParam4[i];
    const int P5 = moveParam5[i], P6 = moveParam6[i], P7 = moveParam7[i];
    Status* object = T >= 0 && size_t(T) < objects.size() ? objects[size_t(T)] : nullptr;
    switch (moveKind[i]) {
      case 0:  // velocity in hundredths of a pixel per frame
        if (!object) break;
        object->moveX = P1 * 0.01;
        object->moveY = P2 * 0.01;
        object->moveZ = P3 * 0.01;
        break;
      case 1:  // picture
        if (object) object->objectIndex = int16_t(P1);
        break;
      case 2:  // sound at the object
        if (object && P1 >= 0 && size_t(P1) < sounds.size() && sounds[size_t(P1)]) {
          sounds[size_t(P1)]->PlayAt(object->x, object->y, object->z, object->moveX, object->moveY, object->moveZ,
                                     false);
        }
        break;
      case 3: {  // back to the start of its MOVEOBJECT line
        if (!object || size_t(T) >= moveObjectKind.size()) break;
        const size_t t = size_t(T);
        object->moveX = object->moveY = object->moveZ = 0;
        object->objectIndex = moveObjectPicture[t];
        object->x = moveObjectX[t];
        object->y = moveObjectY[t];
        object->z = moveObjectZ[t];
        object->boxWidth = stagecell::Trunc16(moveObjectWidth[t]);
        object->boxCentre = stagecell::Trunc16(moveObjectWidth[t]);
        object->boxDepth = stagecell::Trunc16(moveObjectDepth[t]);
        object->boxHeight = stagecell::Trunc16(moveObjectHeight[t]);
        break;
      }
      case 4: {  // rewrite a rectangle of the map's or a platform's cells
        Grid* heights = &heightGrid;
        Grid* slopes = &slopeGrid;
        Grid* floors = &floorGrid;
        int rows = mapRows, columns = mapColumns;
        if (T >= 0) {
          if (size_t(T) >= airColumns.size()) break;
          heights = &airHeightGrids[size_t(T)];
          slopes = &airSlopeGrids[size_t(T)];
          floors = &airFloorGrids[size_t(T)];
          rows = int(heights->size());
          columns = heights->empty() ? 0 : int(heights->front().size());
        }
        auto write = [](Grid& grid, int r, int c, int value) {
          if (size_t(r) < grid.size() && size_t(c) < grid[size_t(r)].size())
            grid[size_t(r)][size_t(c)] = int16_t(value);
        };
        for (int r = P2 < 0 ? 0 : P2; r <= P4 && r < rows; ++r) {
          for (int c = P1 < 0 ? 0 : P1; c <= P3 && c < columns; ++c) {
            write(*heights, r, c, P5);
            if (P6 >= 0) write(*slopes, r, c, P6);
            if (P7 >= 0) write(*floors, r, c, P7);
          }
        }
        break;
      }
      case 5:  // shift a platform
        if (T < 0 || size_t(T) >= airColumns.size()) break;
        airColumns[size_t(T)] = int16_t(airColumns[size_t(T)] + P1);
        airRows[size_t(T)] = int16_t(airRows[size_t(T)] + P2);
        airBases[size_t(T)] = int16_t(airBases[size_t(T)] + P3);
        break;
      default:
        break;
    }
  }
  for (size_t t = 0; t < timeCounts.size(); ++t) {
    if (timeCounts[t] < timeLimits[t]) timeCounts[t] = int16_t(timeCounts[t] + 1);
    if (!(timeCounts[t] < timeLimits[t]) && timeRepeats[t]) timeCounts[t] = 0;
  }
  // The list belongs to the frame that filled it: a chara deleted later cannot be reached through it.
  objects.clear();
}
