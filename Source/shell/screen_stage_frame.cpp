// The end of every frame, a blank frame, and closing the window from the game object.
#include <cstdio>

#include "game/screen_stage.h"
#include "platform/clock.h"
#include "platform/fonts.h"
#include "shell/system_settings.h"
#include "shell/winmain.h"

bool CScreenStage::PostClose() { return win::PostMessage(g_hWnd, win::WM_CLOSE, 0, 0); }

void CScreenStage::EndFrame() {
  uint32_t now = win::timeGetTime();
  if (uint32_t(now - fpsTimer) >= 1000) {
    fps = fpsFrames;
    fpsTimer = now;
    fpsFrames = 0;
  }
  fpsFrames += 1;

  if (debugFlags[11]) {
    if (g_drawMode != 0) {
      workText = "FPS = " + std::to_string(fps);
      gdi::TextOut(backDC, 0, 460, workText.c_str(), int(workText.size()));
    } else if (g_systemSettings.screenMode != 0) {
      text2D->Draw(0, 460, 0xFFFFFFFF, "FPS = %d", fps);
    } else {
      text2D->Draw(0, win::GetSystemMetrics(win::SM_CYSCREEN) * 460 / 480, 0xFFFFFFFF, "FPS = %d", fps);
    }
  }
  if (g_drawMode != 0) return;
  OstevranText2DEnd(text2D->handle);
}

int32_t CScreenStage::ClearFrame() {
  // The new brush goes in before the old one is deleted: a brush still selected cannot be deleted.
  gdi::HBRUSH previous = brush;
  brush = gdi::CreateSolidBrush(gdi::RGB(5, 5, 5));
  gdi::SelectObject(backDC, brush);
  if (previous) gdi::DeleteObject(previous);
  gdi::SelectObject(backDC, gdi::GetStockObject(gdi::NULL_PEN));
  return gdi::Rectangle(backDC, 0, 0, 641, 481) ? 1 : 0;
}
