// The modes whose screens do not exist yet. Each draws a blank frame (or nothing where the frame
// dispatcher draws the stage after it); the subsystem that builds a screen moves its method into its
// own folder and removes the stand-in from this file.
#include "game/screen_stage.h"

void CScreenStage::EndingScene() { ClearFrame(); }
