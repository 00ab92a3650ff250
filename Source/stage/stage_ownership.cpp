// The stages the game object holds: the current one and the one put aside while the arena shows its own.
#include "game/screen_stage.h"
#include "stage/stage.h"

void CScreenStage::DeleteStages() {
  delete stage;
  stage = nullptr;
  delete stowedStage;
  stowedStage = nullptr;
}
