#include "game/screen_stage.h"

#include "platform/clock.h"
#include "platform/encoding.h"
#include "shell/engine_surfaces.h"
#include "shell/system_settings.h"
#include "shell/winmain.h"

CScreenStage::CScreenStage() {
  text2D = new OstevranDll::CText2D;
  CreateEngineSurfaces(*this, lastResult);
  // The 640 by 480 back buffer every screen draws into.
  OpenEngineBackDC(*this, lastResult);
  if (g_drawMode == 1) {
    backDC = gdi::CreateCompatibleDC(g_windowDC);
    if (g_dibBackBuffer) {
      gdi::BITMAPINFO info{};
      info.bmiHeader.biWidth = 640;
      info.bmiHeader.biHeight = 480;
      info.bmiHeader.biBitCount = 32;
      backBitmap = gdi::CreateDIBSection(g_windowDC, &info, gdi::DIB_RGB_COLORS, nullptr, nullptr, 0);
    } else {
      backBitmap = gdi::CreateCompatibleBitmap(g_windowDC, 640, 480);
    }
    gdi::GetObject(backBitmap, sizeof backInfo, &backInfo);
    gdi::SelectObject(backDC, backBitmap);
  }
  CloseEngineBackDC(*this, lastResult);
  static const std::string face = enc::Cp932("ＭＳ ゴシック");
  int fontHeight = g_systemSettings.screenMode != 0 ? 15 : win::GetSystemMetrics(win::SM_CYSCREEN) * 15 / 480;
  OstevranText2DInitFont(text2D->handle, g_pDevice, fontHeight, 0, face.c_str());
  fpsTimer = win::timeGetTime();
  fpsFrames = 0;
  fps = 0;
  mode = -1;
}

CScreenStage::~CScreenStage() {
  ReleaseEngineSurfaces(*this);
  delete text2D;
  if (backDC) gdi::DeleteDC(backDC);
  if (backBitmap) gdi::DeleteObject(backBitmap);
  if (brush) gdi::DeleteObject(brush);
}
