/*
 * Mimics a one-window subset of the Win32 window and message calls over the platform backend, with
 * all state in one lazily built State. PostMessage appends to a queue, and PeekMessage and
 * GetMessage let the backend Pump, then take from NextMessage. DispatchMessage and SendMessage
 * call the window procedure directly. InvalidateRect marks the window, a WM_PAINT is produced
 * until BeginPaint or DefWindowProc clears the mark, and EndPaint presents the surface. A new
 * CreateWindowEx replaces the previous window.
 */
#include "platform/window.h"

#include <cstdio>
#include <deque>
#include <map>
#include <memory>
#include <string>

#include "platform/backend.h"
#include "platform/encoding.h"

namespace win {

// A destroyed window stays in State until the next window replaces it. Its destroyed flag makes
// Alive refuse it from then on.
class Window {
 public:
  WNDPROC procedure = nullptr;
  uint32_t style = 0;
  bool invalid = false;
  bool destroyed = false;
  std::unique_ptr<gdi::WindowSurface> surface;
  gdi::Dc dc;
};

namespace {

// Holds the registered classes by name, the single window, posted messages, a pending quit and the
// cursor display counter.
struct State {
  std::map<std::string, WNDCLASS> classes;
  std::unique_ptr<Window> window;
  std::deque<MSG> queue;
  bool quitPending = false;
  int quitCode = 0;
  int cursorCount = 0;
  gdi::Dc screenDc;
  std::unique_ptr<gdi::Bitmap> screenSurface;
};

State& S() {
  static State state;
  return state;
}

// Every call below refuses any handle that is not the current window, or whose window is
// destroyed.
bool Alive(HWND window) { return window && S().window.get() == window && !window->destroyed; }

// What a message read would take next, without taking it: posted messages first, then the quit
// message, then painting of an invalid window.
bool NextMessage(MSG* msg, bool remove) {
  State& s = S();
  if (!s.queue.empty()) {
    *msg = s.queue.front();
    if (remove) s.queue.pop_front();
    return true;
  }
  if (s.quitPending) {
    *msg = MSG{nullptr, WM_QUIT, WPARAM(s.quitCode), 0};
    if (remove) s.quitPending = false;
    return true;
  }
  // The paint message is never removed, even when remove is set. It recurs on each read until
  // BeginPaint or DefWindowProc clears invalid.
  if (Alive(s.window.get()) && s.window->invalid) {
    *msg = MSG{s.window.get(), WM_PAINT, 0, 0};
    return true;
  }
  return false;
}

}  // namespace

bool RegisterClass(const WNDCLASS& windowClass) {
  if (!windowClass.lpszClassName || !windowClass.lpfnWndProc) return false;
  // Registering a name again replaces the earlier class.
  S().classes[windowClass.lpszClassName] = windowClass;
  return true;
}

HWND CreateWindowEx(uint32_t exStyle, const char* className, const char* caption, uint32_t style, int x,
                    int y, int width, int height) {
  State& s = S();
  auto found = className ? s.classes.find(className) : s.classes.end();
  if (found == s.classes.end()) return nullptr;
  // Zero or negative sizes become 1, so the surface always has at least one pixel.
  if (width < 1) width = 1;
  if (height < 1) height = 1;
  bool bordered = (style & WS_CAPTION) != 0;
  // The backend window opens first, so a failure returns null and leaves State as it was.
  if (!plat::Current().OpenWindow(caption ? caption : "", width, height, false, bordered)) return nullptr;
  auto window = std::make_unique<Window>();
  window->procedure = found->second.lpfnWndProc;
  window->style = style;
  window->surface = std::make_unique<gdi::WindowSurface>(width, height);
  window->dc.isWindow = true;
  gdi::SelectObject(&window->dc, window->surface.get());
  s.window = std::move(window);
  HWND hwnd = s.window.get();
  plat::Current().PlaceWindow(x, y, width, height);
  // s.window is set before WM_CREATE, so Alive accepts the handle. If the procedure destroys the
  // window during WM_CREATE, null is returned.
  SendMessage(hwnd, WM_CREATE, 0, 0);
  return Alive(hwnd) ? hwnd : nullptr;
}

bool DestroyWindow(HWND window) {
  if (!Alive(window)) return false;
  // WM_DESTROY is sent before destroyed is set, because SendMessage would otherwise refuse the
  // handle.
  SendMessage(window, WM_DESTROY, 0, 0);
  window->destroyed = true;
  plat::Current().CloseWindow();
  return true;
}

bool IsWindow(HWND window) { return Alive(window); }
HWND MainWindow() { return Alive(S().window.get()) ? S().window.get() : nullptr; }

void SetWindowProc(HWND window, WNDPROC procedure) {
  if (Alive(window)) window->procedure = procedure;
}

LRESULT DefWindowProc(HWND window, uint32_t message, WPARAM, LPARAM) {
  switch (message) {
    case WM_CLOSE:
      DestroyWindow(window);
      return 0;
    case WM_PAINT:
      if (Alive(window)) window->invalid = false;
      return 0;
    default:
      return 0;
  }
}

bool PeekMessage(MSG* msg, HWND, uint32_t, uint32_t, uint32_t remove) {
  plat::Current().Pump();
  return NextMessage(msg, remove == PM_REMOVE);
}

bool GetMessage(MSG* msg, HWND, uint32_t, uint32_t) {
  for (;;) {
    plat::Current().Pump();
    // Only WM_QUIT makes the result false. Any other message is returned as true.
    if (NextMessage(msg, true)) return msg->message != WM_QUIT;
    if (!plat::Current().Wait()) {
      // Nothing can ever arrive again (a scripted run has ended): end like a quit.
      *msg = MSG{nullptr, WM_QUIT, 0, 0};
      return false;
    }
  }
}

// No translation is done, so no character messages are ever produced.
bool TranslateMessage(const MSG*) { return false; }

LRESULT DispatchMessage(const MSG* msg) {
  if (!msg || !Alive(msg->hwnd) || !msg->hwnd->procedure) return 0;
  return msg->hwnd->procedure(msg->hwnd, msg->message, msg->wParam, msg->lParam);
}

bool PostMessage(HWND window, uint32_t message, WPARAM wParam, LPARAM lParam) {
  // A null window is accepted and queued. A handle that is not alive is refused.
  if (window && !Alive(window)) return false;
  S().queue.push_back(MSG{window, message, wParam, lParam});
  return true;
}

LRESULT SendMessage(HWND window, uint32_t message, WPARAM wParam, LPARAM lParam) {
  if (!Alive(window) || !window->procedure) return 0;
  return window->procedure(window, message, wParam, lParam);
}

void PostQuitMessage(int exitCode) {
  S().quitPending = true;
  S().quitCode = exitCode;
}

bool InvalidateRect(HWND window, const gdi::RECT*, bool) {
  if (!Alive(window)) return false;
  window->invalid = true;
  return true;
}

gdi::HDC BeginPaint(HWND window, PAINTSTRUCT* paint) {
  if (!Alive(window)) return nullptr;
  window->invalid = false;
  if (paint) paint->hdc = &window->dc;
  return &window->dc;
}

bool EndPaint(HWND window, const PAINTSTRUCT*) {
  if (!Alive(window)) return false;
  plat::Current().Present(*window->surface);
  return true;
}

gdi::HDC GetDC(HWND window) {
  if (Alive(window)) return &window->dc;
  State& s = S();
  if (!s.screenSurface) {
    // With no live window, one 1×1 32-bit surface is made on first use, and its DC is returned to
    // every later call.
    s.screenSurface = std::make_unique<gdi::Bitmap>(1, 1, 32, false);
    s.screenDc.isWindow = true;
    gdi::SelectObject(&s.screenDc, s.screenSurface.get());
  }
  return &s.screenDc;
}

// Every DC is owned by a window or by State, so releasing frees nothing.
int ReleaseDC(HWND, gdi::HDC) { return 1; }

int ShowCursor(bool show) {
  State& s = S();
  // The cursor shows while the count is 0 or more. Starting from 0, hiding gives -1 and hides it,
  // and showing again gives 0 and shows it.
  s.cursorCount += show ? 1 : -1;
  plat::Current().ShowCursor(s.cursorCount >= 0);
  return s.cursorCount;
}

long SetWindowLong(HWND window, int index, long value) {
  // Only GWL_STYLE is handled. The caption bit of the new style decides whether the backend draws
  // a border.
  if (!Alive(window) || index != GWL_STYLE) return 0;
  long previous = long(window->style);
  window->style = uint32_t(value);
  plat::Current().SetBordered((window->style & WS_CAPTION) != 0);
  return previous;
}

bool SetWindowPos(HWND window, HWND, int x, int y, int width, int height, uint32_t) {
  if (!Alive(window)) return false;
  plat::Current().PlaceWindow(x, y, width, height);
  return true;
}

int GetSystemMetrics(int index) {
  int width = 0, height = 0;
  plat::Current().DesktopSize(width, height);
  switch (index) {
    case SM_CXSCREEN: return width;
    case SM_CYSCREEN: return height;
    default: return 0;  // the window manager draws the frame and caption outside the client area
  }
}

long ChangeDisplaySettings(const DEVMODE* mode, uint32_t) {
  bool ok;
  if (mode) {
    // A size whose field flag is not set is passed as 0.
    int width = (mode->dmFields & DM_PELSWIDTH) ? int(mode->dmPelsWidth) : 0;
    int height = (mode->dmFields & DM_PELSHEIGHT) ? int(mode->dmPelsHeight) : 0;
    ok = plat::Current().SetFullScreen(true, width, height);
  } else {
    ok = plat::Current().SetFullScreen(false, 0, 0);
  }
  return ok ? DISP_CHANGE_SUCCESSFUL : DISP_CHANGE_FAILED;
}

int MessageBox(HWND, const char* text, const char* caption, uint32_t) {
  std::string utf8Text = enc::Cp932ToUtf8(text ? text : "");
  // Windows shows "Error" when a box has no caption.
  std::string utf8Caption = caption ? enc::Cp932ToUtf8(caption) : std::string("Error");
  plat::Current().ShowMessage(utf8Text, utf8Caption);
  return IDOK;
}

gdi::Bitmap* ClientSurface(HWND window) {
  if (!Alive(window)) return nullptr;
  window->surface->Settle();
  return window->surface.get();
}

void PresentFrame(const gdi::Bitmap& frame) { plat::Current().Present(frame); }

}  // namespace win
