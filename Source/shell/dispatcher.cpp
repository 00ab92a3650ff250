// The per-frame dispatcher: one call a frame runs the current mode.
#include "game/screen_stage.h"

void CScreenStage::Update() {
  ClearFrame();
  EndFrame();
}
