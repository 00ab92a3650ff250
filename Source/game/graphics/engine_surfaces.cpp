// The engine drawing mode's surfaces behind the back buffer. Until the engine library gives the
// device's back buffer and the offscreen surface, the back buffer is a plain 640 by 480 memory
// picture in this mode too, so every screen can draw.
#include "game/keep_to_end.h"
#include "game/screen_stage.h"

void CScreenStage::CreateEngineSurfaces() {}

void CScreenStage::AttachEngineBackBuffer() {
  if (backDC) return;
  backBitmap = KeptToEnd(gdi::CreateCompatibleBitmap(nullptr, 640, 480));
  backDC = KeptToEnd(gdi::CreateCompatibleDC(nullptr));
  gdi::SelectObject(backDC, backBitmap);
}

void CScreenStage::DetachEngineBackBuffer() {}

void CScreenStage::ReleaseEngineSurfaces() {
  drawSurface = nullptr;
  renderTarget = nullptr;
}
