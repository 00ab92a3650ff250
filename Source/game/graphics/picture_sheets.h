// The picture sheets that wait. At start the game object makes only the glyph sheet, the one the title
// draws with; the other sheets, their masks and holders are made on a thread of their own while the title
// shows, and handed over before the first frame that may draw them, so that the first title frames are
// shown sooner and none of them waits.
#pragma once

class CScreenStage;

// Starts the thread that makes the waiting sheets (at the end of the game object's making). Until they are
// handed over, nothing but that thread touches them, nor the shared picture descriptions it makes pictures
// from (the palette's, the masks' and the 32-bit one, whose size each new picture writes): the frames of the
// title, the only ones that go on meanwhile, draw with the glyph sheet and make no pictures from those.
void StartMakingRemainingSheets(CScreenStage& screen);
// Waits for a thread still making sheets for any game object (before a new game object replaces the shared
// colour tables that thread reads).
void FinishMakingSheets();
// Hands the waiting sheets over, waiting for their thread or making them here when there is none; nothing
// when they are handed over already. Anything that reads the sheets before the game's frames have them
// calls this first.
void PrepareRemainingSheets(CScreenStage& screen);
// At the start of every frame: the frames of an untouched title (its mode, and nothing acts on it) go
// without the waiting sheets; every other frame has them.
void PrepareSheetsForFrame(CScreenStage& screen, bool untouchedTitle);
bool RemainingSheetsPrepared(const CScreenStage& screen);
// Whether the game object's first frame was drawn before the waiting sheets were handed over.
bool FirstFrameWentWithoutSheets(const CScreenStage& screen);
// The game object goes: its thread stops after the sheet it is making, and nothing is made for it any more.
void ForgetWaitingSheets(const CScreenStage& screen);
