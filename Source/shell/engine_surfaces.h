// The Direct3D surfaces of the game object in the engine drawing mode: the device's back buffer as
// `renderTarget`, the 640 by 480 offscreen surface `drawSurface` that the screens draw on through
// `backDC`, and lending `backDC` from it. In the GDI drawing mode every one of these does nothing.
#pragma once
#include <cstdint>

#include "shell/screen.h"

// Sets both surfaces to null, then fetches the back buffer and creates the drawing surface. A failure
// shows a warning box and the caller goes on. Every device result is stored in `lastResult`.
void CreateEngineSurfaces(CScreen& screen, int32_t& lastResult);
// Borrows the drawing surface's device context into `backDC` (a warning box when it cannot be had).
void OpenEngineBackDC(CScreen& screen, int32_t& lastResult);
// Gives `backDC` back to the drawing surface; each drawn frame borrows it again.
void CloseEngineBackDC(CScreen& screen, int32_t& lastResult);
// Releases the drawing surface, then the render target, and forgets `backDC` when it is the surface's
// context (the surface owns it).
void ReleaseEngineSurfaces(CScreen& screen);
