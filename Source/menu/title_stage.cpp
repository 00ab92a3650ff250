/*
 * Lets the title menu drop the screen's stages and build a fresh start stage from its stage and
 * area numbers.
 */
#include "menu/title_stage.h"

#include "game/screen_stage.h"
#include "stage/stage.h"

namespace title {

void DeleteStages(CScreenStage& screen) { screen.DeleteStages(); }

int32_t CreateStartStage(CScreenStage& screen) {
  screen.DeleteStages();
  screen.stage = new Stage(screen.stageNumber, screen.areaNumber, false, false);
  return screen.stage->mapRows;
}

}  // namespace title
