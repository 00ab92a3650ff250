// The format object: the window and Direct3D device of the engine drawing mode, the single-instance
// answer, activity, and the frame clock that both drawing modes pace their frames with.
#include <cstdio>
#include <filesystem>
#include <string>

#include "engine/exports.h"
#include "engine/frame_clock.h"
#include "engine/trace.h"
#include "platform/clock.h"
#include "platform/d3d9.h"
#include "platform/folder_lock.h"
#include "platform/image_files.h"
#include "platform/window.h"

namespace {

// The indexes of the input devices that the configuration uses.
struct FormatConfig {
  int keyIndex = 0;
  int joyIndex = 0;
};

struct FormatObject {
  FormatConfig config;
  win::HWND window = nullptr;
  d3d::Device* device = nullptr;
  bool windowed = true;
  bool displayChanged = false;
  bool active = true;
  engine::FrameClock clock;
};

FormatObject* FormatOf(void* handle) { return static_cast<FormatObject*>(handle); }

win::HWND LiveWindow(const FormatObject& f) { return win::IsWindow(f.window) ? f.window : nullptr; }

}  // namespace

OSTEVRAN_EXPORT void OstevranFormatConstructor(void** handle) {
  if (!handle) return;
  auto* f = new FormatObject;
  f->clock.SetRate(60, win::timeGetTime());
  *handle = f;
  engine::Trace("OstevranFormatConstructor");
}

OSTEVRAN_EXPORT void OstevranFormatDestructor(void** handle) {
  if (!handle || !*handle) return;
  FormatObject* f = FormatOf(*handle);
  engine::Trace("OstevranFormatDestructor");
  if (f->device) f->device->Release();
  if (win::HWND window = LiveWindow(*f)) win::DestroyWindow(window);
  if (f->displayChanged) win::ChangeDisplaySettings(nullptr, 0);
  delete f;
  *handle = nullptr;
}

// Opens the window of the engine drawing mode with its class, procedure and size, and creates its
// device. -2: another program holds the data folder's lock; -1: the window or the device cannot be
// made (or the format already has them); 0: done. The menu, icon, configuration-file and buffer options
// have no effect here.
OSTEVRAN_EXPORT int OstevranFormatInit(void* format, win::WNDPROC procedure, void*, int, const char* className, int,
                                       int, const char*, uint8_t, uint8_t windowed, int width, int height, int, int,
                                       uint16_t* word) {
  if (!format) return -1;
  FormatObject& f = *FormatOf(format);
  if (word) *word = 0;
  if (f.window || f.device) return -1;
  // One running program per data folder: the program's start took the folder's lock for the whole run,
  // and that taking tells whether another program holds it. No lock is taken here (a second one would be
  // refused by the run's own); a program that took none runs without the check.
  if (plat::RunsFolderLockAnswer() == plat::FolderLock::kHeldElsewhere) {
    engine::Trace("OstevranFormatInit: another instance runs");
    return -2;
  }
  win::WNDCLASS windowClass;
  windowClass.style = win::CS_HREDRAW | win::CS_VREDRAW;
  windowClass.lpfnWndProc = procedure;
  windowClass.lpszClassName = className;
  if (!win::RegisterClass(windowClass)) return -1;
  f.windowed = windowed != 0;
  int left = 0, top = 0;
  uint32_t style = win::WS_POPUP | win::WS_VISIBLE;
  if (f.windowed) {
    style = win::WS_VISIBLE | win::WS_CAPTION | win::WS_SYSMENU | win::WS_MINIMIZEBOX;
    left = win::GetSystemMetrics(win::SM_CXSCREEN) / 2 - width / 2;
    top = win::GetSystemMetrics(win::SM_CYSCREEN) / 2 - height / 2;
  }
  f.window = win::CreateWindowEx(0, className, className, style, left, top, width, height);
  if (!f.window) return -1;
  if (!f.windowed) {
    win::DEVMODE mode;
    mode.dmFields = win::DM_PELSWIDTH | win::DM_PELSHEIGHT;
    mode.dmPelsWidth = uint32_t(width);
    mode.dmPelsHeight = uint32_t(height);
    f.displayChanged = win::ChangeDisplaySettings(&mode, win::CDS_FULLSCREEN) == win::DISP_CHANGE_SUCCESSFUL;
    win::SetWindowPos(f.window, nullptr, 0, 0, win::GetSystemMetrics(win::SM_CXSCREEN),
                      win::GetSystemMetrics(win::SM_CYSCREEN), win::SWP_NOZORDER | win::SWP_NOREDRAW);
  }
  f.device = d3d::Device::Create(f.window, f.windowed);
  engine::Trace("OstevranFormatInit");
  return 0;
}

// Resets the device; the screens re-create their device objects afterwards.
OSTEVRAN_EXPORT int OstevranFormatRelease(void* format) {
  if (!format || !FormatOf(format)->device) return -1;
  engine::Trace("OstevranFormatRelease");
  return FormatOf(format)->device->Reset();
}

OSTEVRAN_EXPORT void OstevranFormatSleep(void*, uint32_t milliseconds) { win::Sleep(milliseconds); }

// Closes the window and ends the message loop.
OSTEVRAN_EXPORT void OstevranFormatEventClose(void* format) {
  if (format) {
    FormatObject& f = *FormatOf(format);
    if (win::HWND window = LiveWindow(f)) win::DestroyWindow(window);
    f.window = nullptr;
  }
  win::PostQuitMessage(0);
}

OSTEVRAN_EXPORT int OstevranFormatEventIsActive(void* format, bool active) {
  if (!format) return 0;
  FormatOf(format)->active = active;
  return 0;
}

// Display modes are picked by the window system and there are no menus: nothing to do for these.
OSTEVRAN_EXPORT void OstevranFormatEventResolution(void*, win::HWND, uint32_t, win::WPARAM, win::LPARAM) {}
OSTEVRAN_EXPORT void OstevranFormatSetDesktopRect(void*) {}
OSTEVRAN_EXPORT void OstevranFormatTrackPopupMenu(void*, win::HWND, win::LPARAM) {}

// The device has a colour target and a depth buffer.
OSTEVRAN_EXPORT uint32_t OstevranFormatGetFlags(void*) { return d3d::D3DCLEAR_TARGET | d3d::D3DCLEAR_ZBUFFER; }

OSTEVRAN_EXPORT bool OstevranFormatIsWindowed(void* format) { return format && FormatOf(format)->windowed; }

// True until the window reports otherwise; a format that never opened a window stays active.
OSTEVRAN_EXPORT bool OstevranFormatIsActive(void* format) { return format && FormatOf(format)->active; }

OSTEVRAN_EXPORT win::HWND OstevranFormatGetHWND(void* format) {
  return format ? LiveWindow(*FormatOf(format)) : nullptr;
}

OSTEVRAN_EXPORT void OstevranFormatSetFPS(void* format, int framesPerSecond) {
  if (format) FormatOf(format)->clock.SetRate(framesPerSecond, win::timeGetTime());
}

OSTEVRAN_EXPORT uint32_t OstevranFormatGetFlameTime(void* format) {
  if (!format) return 1;
  return FormatOf(format)->clock.FrameTime(win::timeGetTime());
}

OSTEVRAN_EXPORT d3d::Device* OstevranFormatGetLPDIRECT3DDEVICE9(void* format) {
  return format ? FormatOf(format)->device : nullptr;
}

OSTEVRAN_EXPORT void* OstevranFormatGet_pConfig(void* format) { return format ? &FormatOf(format)->config : nullptr; }

// Saves the back buffer as "captureNNN.png" in the working folder, with the first free number.
OSTEVRAN_EXPORT int OstevranFormatCaptureScreen(void* format) {
  if (!format || !FormatOf(format)->device) return -1;
  d3d::Surface* backBuffer = nullptr;
  if (d3d::FAILED(FormatOf(format)->device->GetBackBuffer(0, 0, d3d::D3DBACKBUFFER_TYPE_MONO, &backBuffer))) return -1;
  int result = -1;
  for (int number = 0; number < 1000; ++number) {
    char name[32];
    std::snprintf(name, sizeof name, "capture%03d.png", number);
    std::error_code error;
    if (std::filesystem::exists(name, error) || error) continue;
    result = plat::WritePng(backBuffer->bitmap(), name) ? 0 : -1;
    break;
  }
  backBuffer->Release();
  return result;
}

OSTEVRAN_EXPORT void OstevranFormatConfigSetKeyAndJoy(void* config, int keyIndex, int joyIndex) {
  if (!config) return;
  auto* c = static_cast<FormatConfig*>(config);
  c->keyIndex = keyIndex;
  c->joyIndex = joyIndex;
  engine::Trace("OstevranFormatConfigSetKeyAndJoy");
}
