/*
 * Every step here runs only when EngineFrame holds, except the text layer, which EndEngineFrame
 * starts in either mode whenever text2D exists.
 */
#include "game/graphics/engine_frame.h"

#include "game/screen_stage.h"
#include "platform/d3d9.h"
#include "shell/ostevran.h"
#include "shell/system_settings.h"
#include "shell/winmain.h"

bool EngineFrame(const CScreenStage& s) { return g_drawMode == 0 && g_pDevice && s.drawSurface && s.renderTarget; }

void BeginEngineFrame(CScreenStage& s) {
  if (!EngineFrame(s)) return;
  g_pDevice->Clear(0, nullptr, OstevranFormatGetFlags(g_pFormat->handle), d3d::D3DCOLOR_ARGB(255, 200, 0, 0), 1.0f, 0);
  g_pDevice->BeginScene();
  // getDCResult is kept, not checked here; EndEngineFrame gives backDC back.
  s.getDCResult = s.drawSurface->GetDC(&s.backDC);
}

void EndEngineFrame(CScreenStage& s) {
  if (EngineFrame(s)) {
    s.drawSurface->ReleaseDC(s.backDC);
    s.lastResult = g_pDevice->StretchRect(s.drawSurface, nullptr, s.renderTarget, nullptr, d3d::D3DTEXF_NONE);
    // When StretchRect fails, GetRenderTargetData is tried instead; lastResult keeps the later
    // call's result.
    if (d3d::FAILED(s.lastResult)) s.lastResult = g_pDevice->GetRenderTargetData(s.drawSurface, s.renderTarget);
  }
  if (g_drawMode == 0 && s.text2D) OstevranText2DBegin(s.text2D->handle, 48);
}
