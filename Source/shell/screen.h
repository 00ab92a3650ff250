// The base of the screen the application drives: the back buffer every screen draws into, and the
// operations through which the frame loop and the window procedures reach the screen.
#pragma once
#include "platform/raster.h"

namespace d3d {
class Surface;
}

class CScreen {
 public:
  virtual ~CScreen() = default;
  virtual void RestoreDeviceObjects() {}
  virtual void ReleaseDeviceObjects() {}
  virtual void Update() {}
  virtual void UpdateStage() {}
  virtual void EndFrame() {}
  virtual bool PostClose();

  gdi::HDC backDC = nullptr;
  gdi::HBITMAP backBitmap = nullptr;
  gdi::BITMAP backInfo{};
  d3d::Surface* drawSurface = nullptr;
  d3d::Surface* renderTarget = nullptr;
};
