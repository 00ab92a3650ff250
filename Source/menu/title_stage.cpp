// STAND-IN until the stage class exists: nothing can create a stage yet, so the title has none to
// delete, and its start item enters the opening scene without loading a stage (a stage without rows).
// When the stage class arrives these become `delete` of both stages and
// `new Stage(stageNumber, areaNumber, false, false)` answering its `rowCount`.
#include "menu/title_stage.h"

#include "game/screen_stage.h"

namespace title {

void DeleteStages(CScreenStage& screen) {
  screen.stage = nullptr;
  screen.stowedStage = nullptr;
}

int32_t CreateStartStage(CScreenStage&) { return 0; }

}  // namespace title
