#include "game/screen_stage.h"

#include "platform/clock.h"
#include "shell/system_settings.h"
#include "shell/winmain.h"

CScreenStage::CScreenStage() {
  // The 640 by 480 back buffer every screen draws into.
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
  text2D = new OstevranDll::CText2D;
  fpsTimer = win::timeGetTime();
  fpsFrames = 0;
  fps = 0;
  mode = -1;
}

CScreenStage::~CScreenStage() {
  delete text2D;
  if (backDC) gdi::DeleteDC(backDC);
  if (backBitmap) gdi::DeleteObject(backBitmap);
  if (brush) gdi::DeleteObject(brush);
}
