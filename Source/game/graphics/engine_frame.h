// The start and end of a frame drawn on the back buffer. In the engine drawing mode a frame is drawn on
// the offscreen surface through its device context and then copied to the render target; in the window
// drawing mode the back buffer is drawn on directly and these do nothing but start the text layer.
#pragma once

class CScreenStage;

// True in the engine drawing mode when its surfaces exist (their creation may have failed and been
// reported, and then there is nothing to draw on).
bool EngineFrame(const CScreenStage& s);

// Clears the device, begins the scene and takes the surface's device context as `backDC`.
void BeginEngineFrame(CScreenStage& s);

// Gives the device context back, copies the surface to the render target and starts the text layer.
void EndEngineFrame(CScreenStage& s);
