#include "game/screen_stage.h"

// The working data of the in-game menus that the return to the title clears.
void CScreenStage::ResetMenuWork() {
  statusCounters.clear();
  itemUseResult = 0;
  tacticTargets.clear();
  tacticStyles.clear();
  tacticSpeeds.clear();
  tacticWeapons.clear();
  revivalList.clear();
}
