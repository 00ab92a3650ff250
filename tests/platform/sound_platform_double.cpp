// Stand-in for the platform's headless backend until it is built: a virtual millisecond clock that
// moves only in Sleep, and message boxes written as one line to standard error.
#include <cstdio>

#include "platform/backend.h"
#include "platform/clock.h"
#include "platform/window.h"

namespace {
uint32_t g_virtualNow = 0;

class HeadlessDouble : public plat::Backend {
 public:
  bool headless() const override { return true; }
  uint32_t Now() override { return g_virtualNow; }
  void Sleep(uint32_t ms) override { g_virtualNow += ms; }
  void Pump() override {}
  bool Wait() override { return false; }
  bool OpenWindow(const std::string&, int, int, bool, bool) override { return true; }
  void CloseWindow() override {}
  bool SetFullScreen(bool, int, int) override { return true; }
  void SetBordered(bool) override {}
  void ShowCursor(bool) override {}
  void Present(const gdi::Bitmap&) override {}
  void DesktopSize(int& width, int& height) override { width = 640, height = 480; }
  void ShowMessage(const std::string&, const std::string&) override {}
  int JoystickCount() override { return 0; }
  bool OpenJoystick(int) override { return false; }
  bool OpenAudio() override { return false; }
  int AudioRate() const override { return 44100; }
};
}  // namespace

namespace plat {
Backend& Current() {
  static HeadlessDouble backend;
  return backend;
}
}  // namespace plat

namespace win {
uint32_t timeGetTime() { return g_virtualNow; }
void Sleep(uint32_t milliseconds) { g_virtualNow += milliseconds; }
int MessageBox(HWND, const char* text, const char* caption, uint32_t) {
  std::fprintf(stderr, "message box: %s: %s\n", caption ? caption : "", text ? text : "");
  return IDOK;
}
}  // namespace win
