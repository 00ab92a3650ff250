// Stand-ins for the parts of the game object that belong to classes and tables of other subsystems.
// Each is replaced by the subsystem that brings the class or the loader; until then the game object
// runs without it (empty tables, no painters, no dialogue stores, no catalogues).
#include "game/pending.h"

#include "game/screen_stage.h"

// --- Text display: bitmap-font painters, dialogue stores, balloons, the text-table object ---
size_t SpeechLineCount(const Speech*) { return 0; }
void DestroyBalloon(SpeakChara*) {}
void CScreenStage::CreatePainters() {}
void CScreenStage::CreateSpeeches() {}
void CScreenStage::CreateTextTable() {}

// --- Items, shops and growth: growth tables, catalogues, families and parties ---
void CScreenStage::CreateCalculateStatus() {}
void CScreenStage::CreateCatalogues() {}
void DestroyFamily(Family*) {}
void DestroyParty(Party*) {}

// --- Working data of later subsystems, cleared by the return to the title ---
void CScreenStage::ResetStageWork() {}
void CScreenStage::ResetMenuWork() {}
void CScreenStage::ResetStoryWork() {}
void CScreenStage::ResetNameEntryWork() {}
void CScreenStage::ResetDuelWork() {}
void CScreenStage::ResetArenaWork() {}
