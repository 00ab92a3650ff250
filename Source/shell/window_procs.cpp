/*
 * Answers window messages for both drawing modes: the GDI procedure keeps the display mode, window
 * style and placement in step with g_systemSettings.fullScreen, while the engine procedure hands
 * activation, closing and menus to the engine's format object. Messages the two treat alike go
 * through CommonMessage, and anything neither takes falls to the default procedure.
 */
#include "shell/window_procs.h"

#include "game/screen_stage.h"
#include "platform/d3d9.h"
#include "platform/encoding.h"
#include "shell/ostevran.h"
#include "shell/system_settings.h"
#include "shell/winmain.h"

namespace {

using namespace win;

constexpr uint32_t kWindowStyle = WS_VISIBLE | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;

// Changes the display to the window's size; a refusal is reported and the caller goes on.
void ChangeDisplayMode(HWND window) {
  // Only the width and height fields are marked as given; CDS_FULLSCREEN makes the change last
  // until the display settings are reset, as SwitchScreen and deactivation do with a null mode.
  DEVMODE mode;
  mode.dmFields = DM_PELSWIDTH | DM_PELSHEIGHT;
  mode.dmPelsWidth = uint32_t(g_systemSettings.windowWidth);
  mode.dmPelsHeight = uint32_t(g_systemSettings.windowHeight);
  if (ChangeDisplaySettings(&mode, CDS_FULLSCREEN) != DISP_CHANGE_SUCCESSFUL) {
    static const std::string text = enc::Cp932("ディスプレイの設定を変更できません");
    MessageBox(window, text.c_str(), nullptr, MB_OK);
  }
}

void PlaceFullScreen(HWND window) {
  SetWindowPos(window, nullptr, 0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN),
               SWP_NOZORDER | SWP_NOREDRAW);
}

void PlaceWindowed(HWND window) {
  const SystemSettings& s = g_systemSettings;
  int frameX = GetSystemMetrics(SM_CXFIXEDFRAME);
  int frameY = GetSystemMetrics(SM_CYFIXEDFRAME);
  int caption = GetSystemMetrics(SM_CYCAPTION);
  // The outer size adds both frames and the caption so the client area is windowWidth by
  // windowHeight: on a 1920-wide display, an 800-wide client and 3-pixel frames give left 960 -
  // 400 - 3 = 557 and an outer width of 806.
  int left = GetSystemMetrics(SM_CXSCREEN) / 2 - s.windowWidth / 2 - frameX;
  int top = GetSystemMetrics(SM_CYSCREEN) / 2 - s.windowHeight / 2 - caption;
  SetWindowPos(window, nullptr, left, top, s.windowWidth + 2 * frameX, s.windowHeight + caption + 2 * frameY,
               SWP_NOZORDER | SWP_NOREDRAW);
}

// TAB in the GDI drawing mode: between a window and full screen, whatever the screen mode.
void SwitchScreen(HWND window) {
  if (g_systemSettings.fullScreen == 1) {
    g_systemSettings.fullScreen = 0;
    ShowCursor(true);
    ChangeDisplaySettings(nullptr, 0);
    SetWindowLong(window, GWL_STYLE, long(kWindowStyle));
    PlaceWindowed(window);
  } else {
    g_systemSettings.fullScreen = 1;
    ShowCursor(false);
    ChangeDisplayMode(window);
    SetWindowLong(window, GWL_STYLE, long(WS_POPUP | WS_VISIBLE));
    PlaceFullScreen(window);
  }
}

void WindowCommand(HWND window, WPARAM wParam, LPARAM lParam) {
  // The command's identifier is the low word of wParam; identifiers not listed here go to the
  // engine's format object.
  switch (wParam & 0xFFFF) {
    case 40001:
      if (g_pScreen) g_pScreen->PostClose();
      break;
    case 40002:
      PostMessage(window, WM_CLOSE, 0, 0);
      break;
    case 40003:
      OstevranFormatCaptureScreen(g_pFormat->handle);
      break;
    case 40004:
      // Without a screen object nothing is released or restored; with one, its device objects are
      // released before the format is released and restored after.
      if (g_pScreen) {
        g_pScreen->ReleaseDeviceObjects();
        OstevranFormatRelease(g_pFormat->handle);
        g_pScreen->RestoreDeviceObjects();
      }
      break;
    default:
      OstevranFormatEventResolution(g_pFormat->handle, window, WM_COMMAND, wParam, lParam);
      break;
  }
}

// The messages both procedures handle alike; false when the message is not one of them.
bool CommonMessage(HWND window, uint32_t message, WPARAM wParam, LPARAM lParam) {
  // True means handled, and both procedures then return 0 without calling the default procedure.
  switch (message) {
    case WM_CHAR:
      OstevranCharEventChar(g_pChar->handle, wParam, lParam);
      return true;
    case WM_IME_ENDCOMPOSITION:
      OstevranCharEventImeEndComposition(g_pChar->handle, window);
      return true;
    case WM_IME_NOTIFY:
      OstevranCharEventImeNotify(g_pChar->handle);
      return true;
    case MM_MCINOTIFY:
      OstevranMusicEventPlayMCI(g_pMusic->handle, window, wParam);
      return true;
    case WM_COMMAND:
      WindowCommand(window, wParam, lParam);
      return true;
    case WM_DISPLAYCHANGE:
      OstevranFormatSetDesktopRect(g_pFormat->handle);
      return true;
    default:
      return false;
  }
}

}  // namespace

LRESULT GdiWndProc(HWND window, uint32_t message, WPARAM wParam, LPARAM lParam) {
  SystemSettings& s = g_systemSettings;
  switch (message) {
    case WM_CREATE:
      // Stored here because WM_CREATE arrives before CreateWindowEx returns the handle, so code
      // run during creation already sees it.
      g_hWnd = window;
      // A screen mode other than 0 or 1 leaves the window where and as CreateWindowEx made it.
      if (s.screenMode == 0) {
        ShowCursor(false);
        s.fullScreen = 1;
        ChangeDisplayMode(window);
        SetWindowLong(window, GWL_STYLE, long(WS_POPUP));
        PlaceFullScreen(window);
      } else if (s.screenMode == 1) {
        s.fullScreen = 0;
        PlaceWindowed(window);
      }
      return 0;
    case WM_DESTROY:
      PostQuitMessage(0);
      return 0;
    case WM_ACTIVATE:
    case WM_ACTIVATEAPP:
      // 0 is deactivation: the desktop's display mode comes back while away; 1 and 2 are the two
      // kinds of activation, after which full screen takes the window's size again.
      if (wParam == 0) {
        s.active = 0;
        ChangeDisplaySettings(nullptr, 0);
      } else if (wParam == 1 || wParam == 2) {
        s.active = 1;
        if (s.fullScreen == 1) ChangeDisplayMode(window);
      }
      return 0;
    case WM_PAINT:
      // Before the screen object exists the default procedure paints, which also validates the
      // area so WM_PAINT does not repeat.
      if (!g_pScreen) return DefWindowProc(window, message, wParam, lParam);
      {
        PAINTSTRUCT paint;
        gdi::HDC dc = BeginPaint(window, &paint);
        // The back buffer is stretched from its own size to the window size from the settings.
        gdi::StretchBlt(dc, 0, 0, s.windowWidth, s.windowHeight, g_pScreen->backDC, 0, 0,
                        g_pScreen->backInfo.bmWidth, g_pScreen->backInfo.bmHeight, gdi::SRCCOPY);
        EndPaint(window, &paint);
      }
      return 0;
    case WM_KEYUP:
      if (wParam == VK_ESCAPE) SendMessage(window, WM_CLOSE, 0, 0);
      if (wParam == VK_TAB) SwitchScreen(window);
      return 0;
    case WM_MENUSELECT:
    case WM_RBUTTONUP:
      return 0;
    default:
      if (CommonMessage(window, message, wParam, lParam)) return 0;
      return DefWindowProc(window, message, wParam, lParam);
  }
}

LRESULT EngineWndProc(HWND window, uint32_t message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_CREATE:
      return 0;
    case WM_ACTIVATE:
    case WM_ACTIVATEAPP:
      OstevranFormatEventIsActive(g_pFormat->handle, wParam == 1 || wParam == 2);
      return 0;
    case WM_CLOSE:
      // Closing goes to the engine rather than the default procedure, so the window is not
      // destroyed here.
      OstevranFormatEventClose(g_pFormat->handle);
      return 0;
    case WM_KEYUP:
      if (wParam == VK_ESCAPE) SendMessage(window, WM_CLOSE, 0, 0);
      return 0;
    case WM_MENUSELECT:
      // A menu stops the frames: finish the open frame so the picture stays up. There is no menu bar
      // to redraw on this system.
      if (d3d::Device* device = OstevranFormatGetLPDIRECT3DDEVICE9(g_pFormat->handle)) {
        if (d3d::SUCCEEDED(device->TestCooperativeLevel()) && g_pScreen) g_pScreen->EndFrame();
      }
      return 0;
    case WM_RBUTTONUP:
      if (OstevranFormatIsWindowed(g_pFormat->handle))
        OstevranFormatTrackPopupMenu(g_pFormat->handle, window, lParam);
      return 0;
    default:
      if (CommonMessage(window, message, wParam, lParam)) return 0;
      return DefWindowProc(window, message, wParam, lParam);
  }
}
