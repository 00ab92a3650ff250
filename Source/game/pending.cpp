// Stand-ins for the parts of the game object that belong to tables and screens of later subsystems.
// Each is replaced by the subsystem that brings the loader or the screen; until then the game object
// runs without it (empty tables).
#include "game/screen_stage.h"

// --- Working data of later subsystems, cleared by the return to the title ---
void CScreenStage::ResetStoryWork() {}
void CScreenStage::ResetNameEntryWork() {}
void CScreenStage::ResetArenaWork() {}
