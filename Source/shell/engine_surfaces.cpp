/*
 * Manages the Direct3D surfaces of a CScreen. Create fills renderTarget with the back buffer and
 * drawSurface with a new offscreen surface, Open borrows that surface's device context into
 * backDC, Close returns it, and Release frees both surfaces. Create, Open and Close act only when
 * EngineMode holds; Release acts on whatever pointers are set. Every device result goes into the
 * caller's lastResult, and a failure raises a warning box without stopping the caller.
 */
#include "shell/engine_surfaces.h"

#include <string>

#include "platform/d3d9.h"
#include "platform/encoding.h"
#include "shell/system_settings.h"
#include "shell/winmain.h"

namespace {

// Engine mode means draw mode 0 and a non-null device. Any other mode, or no device, makes the
// gated calls return at once.
bool EngineMode() { return g_drawMode == 0 && g_pDevice; }

void Warn(const char* utf8Text) {
  static const std::string caption = enc::Cp932("警告");
  win::MessageBox(nullptr, enc::Cp932(utf8Text).c_str(), caption.c_str(), win::MB_OK);
}

}  // namespace

void CreateEngineSurfaces(CScreen& screen, int32_t& lastResult) {
  screen.renderTarget = nullptr;
  screen.drawSurface = nullptr;
  if (!EngineMode()) return;
  lastResult = g_pDevice->GetBackBuffer(0, 0, d3d::D3DBACKBUFFER_TYPE_MONO, &screen.renderTarget);
  if (d3d::FAILED(lastResult)) Warn("バックバッファの取得に失敗");
  lastResult = g_pDevice->CreateOffscreenPlainSurface(d3d::kFrameWidth, d3d::kFrameHeight, d3d::D3DFMT_X8R8G8B8,
                                                      d3d::D3DPOOL_DEFAULT, &screen.drawSurface, nullptr);
  if (d3d::FAILED(lastResult)) Warn("サーフェスの作成に失敗");
}

void OpenEngineBackDC(CScreen& screen, int32_t& lastResult) {
  if (!EngineMode()) return;
  // Without a drawing surface, the call records D3DERR_INVALIDCALL and warns instead of
  // dereferencing null.
  lastResult = screen.drawSurface ? screen.drawSurface->GetDC(&screen.backDC) : d3d::D3DERR_INVALIDCALL;
  if (d3d::FAILED(lastResult)) Warn("デバイスの取得に失敗");
}

void CloseEngineBackDC(CScreen& screen, int32_t& lastResult) {
  if (!EngineMode() || !screen.drawSurface) return;
  lastResult = screen.drawSurface->ReleaseDC(screen.backDC);
}

void ReleaseEngineSurfaces(CScreen& screen) {
  if (screen.drawSurface) {
    // backDC is cleared only when it belongs to this surface, so no handle to it remains after the
    // release.
    if (screen.drawSurface->OwnsDC(screen.backDC)) screen.backDC = nullptr;
    screen.drawSurface->Release();
    screen.drawSurface = nullptr;
  }
  if (screen.renderTarget) {
    screen.renderTarget->Release();
    screen.renderTarget = nullptr;
  }
}
