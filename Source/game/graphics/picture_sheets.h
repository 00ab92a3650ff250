// The picture sheets that wait. At start the game object makes only the glyph sheet, the one the title
// draws with; the other sheets, their masks and holders are made before the first frame that may draw
// them, so that the first title frame is shown sooner.
#pragma once

class CScreenStage;

// Makes the sheets that wait; nothing when they are made already. Anything that reads the sheets before
// the game's frames have made them calls this first.
void PrepareRemainingSheets(CScreenStage& screen);
// At the start of every frame: the first frame of the game object goes without the waiting sheets when it
// is the title's and nothing acts on it; every other frame has them.
void PrepareSheetsForFrame(CScreenStage& screen, bool untouchedTitle);
bool RemainingSheetsPrepared(const CScreenStage& screen);
// Whether the game object's first frame was drawn before the waiting sheets were made.
bool FirstFrameWentWithoutSheets(const CScreenStage& screen);
// The game object goes: nothing is made for it any more.
void ForgetWaitingSheets(const CScreenStage& screen);
