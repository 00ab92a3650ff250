// The one window and its message queue, with the calls of the Windows user interface that the game
// uses: window classes and procedures, the message loop (peek, get, translate, dispatch, post, send,
// quit), painting, the window's device context, cursor, display-mode switch, placement, system metrics
// and message boxes. Messages come from the active backend (a real window or a scripted headless run).
#pragma once
#include <cstdint>
#include <string>

#include "platform/raster.h"

namespace win {

class Window;
using HWND = Window*;
using WPARAM = uintptr_t;
using LPARAM = intptr_t;
using LRESULT = intptr_t;
using WNDPROC = LRESULT (*)(HWND, uint32_t, WPARAM, LPARAM);

constexpr uint32_t WM_CREATE = 0x0001;
constexpr uint32_t WM_DESTROY = 0x0002;
constexpr uint32_t WM_ACTIVATE = 0x0006;
constexpr uint32_t WM_PAINT = 0x000F;
constexpr uint32_t WM_CLOSE = 0x0010;
constexpr uint32_t WM_QUIT = 0x0012;
constexpr uint32_t WM_ACTIVATEAPP = 0x001C;
constexpr uint32_t WM_DISPLAYCHANGE = 0x007E;
constexpr uint32_t WM_KEYDOWN = 0x0100;
constexpr uint32_t WM_KEYUP = 0x0101;
constexpr uint32_t WM_CHAR = 0x0102;
constexpr uint32_t WM_IME_ENDCOMPOSITION = 0x010E;
constexpr uint32_t WM_COMMAND = 0x0111;
constexpr uint32_t WM_MENUSELECT = 0x011F;
constexpr uint32_t WM_RBUTTONUP = 0x0205;
constexpr uint32_t WM_IME_NOTIFY = 0x0282;
constexpr uint32_t MM_MCINOTIFY = 0x03B9;

constexpr uint32_t VK_TAB = 9;
constexpr uint32_t VK_ESCAPE = 27;

constexpr uint32_t WA_INACTIVE = 0;
constexpr uint32_t WA_ACTIVE = 1;
constexpr uint32_t WA_CLICKACTIVE = 2;

constexpr uint32_t WS_POPUP = 0x80000000u;
constexpr uint32_t WS_VISIBLE = 0x10000000u;
constexpr uint32_t WS_CAPTION = 0x00C00000u;
constexpr uint32_t WS_SYSMENU = 0x00080000u;
constexpr uint32_t WS_MINIMIZEBOX = 0x00020000u;
constexpr uint32_t CS_VREDRAW = 0x0001;
constexpr uint32_t CS_HREDRAW = 0x0002;
constexpr int GWL_STYLE = -16;

constexpr int SM_CXSCREEN = 0;
constexpr int SM_CYSCREEN = 1;
constexpr int SM_CYCAPTION = 4;
constexpr int SM_CXFIXEDFRAME = 7;
constexpr int SM_CYFIXEDFRAME = 8;

constexpr uint32_t PM_NOREMOVE = 0;
constexpr uint32_t PM_REMOVE = 1;

constexpr uint32_t SWP_NOREDRAW = 0x0008;
constexpr uint32_t SWP_NOZORDER = 0x0004;

constexpr uint32_t MB_OK = 0x0;
constexpr uint32_t MB_ICONERROR = 0x10;
constexpr int IDOK = 1;

struct MSG {
  HWND hwnd = nullptr;
  uint32_t message = 0;
  WPARAM wParam = 0;
  LPARAM lParam = 0;
};

struct WNDCLASS {
  uint32_t style = 0;
  WNDPROC lpfnWndProc = nullptr;
  const char* lpszClassName = nullptr;
};

struct PAINTSTRUCT {
  gdi::HDC hdc = nullptr;
};

// The display-mode request of the full-screen switch.
struct DEVMODE {
  uint32_t dmSize = sizeof(DEVMODE);
  uint32_t dmFields = 0;
  uint32_t dmPelsWidth = 0;
  uint32_t dmPelsHeight = 0;
};
constexpr uint32_t DM_PELSWIDTH = 0x00080000;
constexpr uint32_t DM_PELSHEIGHT = 0x00100000;
constexpr uint32_t CDS_FULLSCREEN = 0x4;
constexpr long DISP_CHANGE_SUCCESSFUL = 0;
constexpr long DISP_CHANGE_FAILED = -1;

bool RegisterClass(const WNDCLASS& windowClass);
// Creates the window (there is only ever one) and sends it WM_CREATE.
HWND CreateWindowEx(uint32_t exStyle, const char* className, const char* caption, uint32_t style, int x,
                    int y, int width, int height);
bool DestroyWindow(HWND window);
bool IsWindow(HWND window);
LRESULT DefWindowProc(HWND window, uint32_t message, WPARAM wParam, LPARAM lParam);
// Replaces a window's procedure (the engine library installs its own on the window it creates).
void SetWindowProc(HWND window, WNDPROC procedure);

bool PeekMessage(MSG* msg, HWND window, uint32_t first, uint32_t last, uint32_t remove);
// Blocks until a message arrives; false for WM_QUIT.
bool GetMessage(MSG* msg, HWND window, uint32_t first, uint32_t last);
bool TranslateMessage(const MSG* msg);
LRESULT DispatchMessage(const MSG* msg);
bool PostMessage(HWND window, uint32_t message, WPARAM wParam, LPARAM lParam);
LRESULT SendMessage(HWND window, uint32_t message, WPARAM wParam, LPARAM lParam);
void PostQuitMessage(int exitCode);

// Painting: an invalid window gets WM_PAINT once the queue is otherwise empty.
bool InvalidateRect(HWND window, const gdi::RECT* rect, bool erase);
gdi::HDC BeginPaint(HWND window, PAINTSTRUCT* paint);
bool EndPaint(HWND window, const PAINTSTRUCT* paint);  // shows the client area
gdi::HDC GetDC(HWND window);
int ReleaseDC(HWND window, gdi::HDC dc);

int ShowCursor(bool show);  // the display count; the cursor shows while it is 0 or more
long SetWindowLong(HWND window, int index, long value);
bool SetWindowPos(HWND window, HWND after, int x, int y, int width, int height, uint32_t flags);
int GetSystemMetrics(int index);
// Full screen at the requested size when mode is given; back to the desktop's own mode when null.
long ChangeDisplaySettings(const DEVMODE* mode, uint32_t flags);

// Texts are Shift-JIS bytes (code page 932). Headless: one line on standard error, answered OK.
int MessageBox(HWND owner, const char* text, const char* caption, uint32_t type);

// The one window, or null before it is created and after it is destroyed.
HWND MainWindow();
// The window's client-area surface (32-bit), what the backend shows, its own pixels holding its picture.
gdi::Bitmap* ClientSurface(HWND window);
// Shows a finished 640 by 480 frame in the window, scaled (the engine drawing mode's present).
void PresentFrame(const gdi::Bitmap& frame);

}  // namespace win
