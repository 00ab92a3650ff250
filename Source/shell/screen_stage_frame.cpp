// The end of every frame, a blank frame, and closing the window from the game object.
#include <cstdio>

#include "game/screen_stage.h"
#include "platform/clock.h"
#include "platform/d3d9.h"
#include "platform/fonts.h"
#include "shell/ostevran.h"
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
  if (!g_pDevice) return;
  g_pDevice->EndScene();
  g_pDevice->Present(nullptr, nullptr, nullptr, nullptr);
}

int32_t CScreenStage::ClearFrame() {
  // The Direct3D drawing mode draws on the offscreen surface and copies it to the device's back buffer;
  // without the surfaces (their creation failed and was reported) there is nothing to draw on.
  const bool engineMode = g_drawMode == 0;
  if (engineMode) {
    if (!g_pDevice || !drawSurface || !renderTarget) return d3d::D3DERR_INVALIDCALL;
    g_pDevice->Clear(0, nullptr, OstevranFormatGetFlags(g_pFormat->handle), d3d::D3DCOLOR_ARGB(255, 200, 0, 0), 1.0f,
                     0);
    g_pDevice->BeginScene();
    getDCResult = drawSurface->GetDC(&backDC);
  }

  // The new brush goes in before the old one is deleted: a brush still selected cannot be deleted.
  gdi::HBRUSH previous = brush;
  brush = gdi::CreateSolidBrush(gdi::RGB(5, 5, 5));
  gdi::SelectObject(backDC, brush);
  if (previous) gdi::DeleteObject(previous);
  gdi::SelectObject(backDC, gdi::GetStockObject(gdi::NULL_PEN));
  bool filled = gdi::Rectangle(backDC, 0, 0, 641, 481);
  if (!engineMode) return filled ? 1 : 0;

  drawSurface->ReleaseDC(backDC);
  lastResult = g_pDevice->StretchRect(drawSurface, nullptr, renderTarget, nullptr, d3d::D3DTEXF_NONE);
  if (d3d::FAILED(lastResult)) lastResult = g_pDevice->GetRenderTargetData(drawSurface, renderTarget);
  return lastResult;
}
