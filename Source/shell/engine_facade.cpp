// The engine's services, in process: the error object with its log, the window format and its frame
// clock, and the event entries the window procedures forward.
#include <cstdio>
#include <string>

#include "platform/clock.h"
#include "platform/encoding.h"
#include "shell/ostevran.h"

// Each global proxy pointer stays null until BindEngine creates its object, and UnbindEngine sets
// it back to null.
OstevranDll::CError* g_pError = nullptr;
OstevranDll::CFormat* g_pFormat = nullptr;
OstevranDll::CFilePack* g_pFilePack = nullptr;
OstevranDll::CInput* g_pInput = nullptr;
OstevranDll::CMusic* g_pMusic = nullptr;
OstevranDll::COggVorbis* g_pOggVorbis = nullptr;
OstevranDll::CChar* g_pChar = nullptr;

namespace {

// Holds the last error: the source position from OstevranErrorSetFileLine, plus the message and
// pending flag from SetErrMsg. Only BindEngine's reset clears pending, and this object is
// reachable only from this file.
struct ErrorObject {
  std::string file;
  int line = 0;
  std::string message;
  bool pending = false;
};

// Holds the window from OstevranFormatInit, the flag set by activation events, the display mode,
// the frame rate, and the timeGetTime reading that OstevranFormatSetFPS takes as the frame clock's
// origin.
struct FormatObject {
  win::HWND window = nullptr;
  bool active = true;
  bool windowed = true;
  int framesPerSecond = 60;
  uint32_t clockStart = 0;
};

ErrorObject g_errorObject;
FormatObject g_formatObject;

// Append mode adds each call's text to the end of the file. Binary mode writes the "\r\n" endings
// unchanged. If the file cannot be opened, the line is dropped without a report.
void AppendLog(const char* path, const std::string& line) {
  if (FILE* f = std::fopen(path, "ab")) {
    std::fwrite(line.data(), 1, line.size(), f);
    std::fclose(f);
  }
}

}  // namespace

// Formats into a 1024-byte buffer; vsnprintf cuts off longer messages and keeps them terminated.
// The log line uses the file and line last given to OstevranErrorSetFileLine, so call that first;
// for example "a.cpp", 42 and "bad" give "a.cpp(42): bad\r\n". Always returns 0.
int OstevranDll::CError::SetErrMsg(const char* format, ...) {
  char buffer[1024];
  va_list args;
  va_start(args, format);
  std::vsnprintf(buffer, sizeof buffer, format, args);
  va_end(args);
  ErrorObject& e = g_errorObject;
  e.message = buffer;
  e.pending = true;
  // "Error.log" is a relative path, so it is written in the working folder.
  AppendLog("Error.log", e.file + "(" + std::to_string(e.line) + "): " + e.message + "\r\n");
  return 0;
}

// These CText2D members create no engine object and draw nothing; Draw returns 0.
OstevranDll::CText2D::CText2D() {}
OstevranDll::CText2D::~CText2D() {}
int OstevranDll::CText2D::Draw(int, int, uint32_t, const char*, ...) { return 0; }

// A null file is stored as an empty string, so the log and box texts built from it stay valid. The
// last int is not used.
void OstevranErrorSetFileLine(EngineHandle, const char* file, int line, int) {
  g_errorObject.file = file ? file : "";
  g_errorObject.line = line;
}

// Becomes true at the first SetErrMsg and stays true until BindEngine runs again.
bool OstevranErrorIsString(EngineHandle) { return g_errorObject.pending; }

// Does nothing while no message is pending. The box shows "file(line)" on its first line and the
// message below it.
void OstevranErrorMessageBox(EngineHandle, win::HWND window) {
  if (!g_errorObject.pending) return;
  std::string text = g_errorObject.file + "(" + std::to_string(g_errorObject.line) + ")\n" + g_errorObject.message;
  win::MessageBox(window, text.c_str(), "Error", win::MB_OK | win::MB_ICONERROR);
}

// Uses only the procedure, class name, windowed flag, width and height; the other arguments are
// ignored. Returns -1 if the class cannot be registered or the window cannot be created. A failed
// display change still returns 0.
int OstevranFormatInit(EngineHandle, win::WNDPROC procedure, void*, int, const char* className, int, int,
                       const char*, uint8_t, uint8_t windowed, int width, int height, int, int, uint16_t*) {
  win::WNDCLASS windowClass;
  windowClass.lpfnWndProc = procedure;
  windowClass.lpszClassName = className;
  if (!win::RegisterClass(windowClass)) return -1;
  // A windowed run gets a caption, system menu and minimize box. A full-screen run gets a bare
  // popup. Both windows start at the origin at the given size, with the class name as the title.
  uint32_t style = windowed ? win::WS_VISIBLE | win::WS_CAPTION | win::WS_SYSMENU | win::WS_MINIMIZEBOX
                            : win::WS_POPUP | win::WS_VISIBLE;
  g_formatObject.window = win::CreateWindowEx(0, className, className, style, 0, 0, width, height);
  if (!g_formatObject.window) return -1;
  g_formatObject.windowed = windowed != 0;
  // Full screen also switches the display to width by height. Only the pixel width and height
  // fields are marked for change.
  if (!windowed) {
    win::DEVMODE mode;
    mode.dmFields = win::DM_PELSWIDTH | win::DM_PELSHEIGHT;
    mode.dmPelsWidth = uint32_t(width);
    mode.dmPelsHeight = uint32_t(height);
    win::ChangeDisplaySettings(&mode, win::CDS_FULLSCREEN);
  }
  return 0;
}

void OstevranFormatSleep(EngineHandle, uint32_t milliseconds) { win::Sleep(milliseconds); }

// The window is destroyed once and then forgotten, so a second close skips DestroyWindow. The quit
// message is posted on every call.
void OstevranFormatEventClose(EngineHandle) {
  if (g_formatObject.window) win::DestroyWindow(g_formatObject.window);
  g_formatObject.window = nullptr;
  win::PostQuitMessage(0);
}

void OstevranFormatEventIsActive(EngineHandle, bool active) { g_formatObject.active = active; }
// These entries have no effect, and GetFlags always reports 0.
void OstevranFormatEventResolution(EngineHandle, win::HWND, uint32_t, win::WPARAM, win::LPARAM) {}
void OstevranFormatSetDesktopRect(EngineHandle) {}
void OstevranFormatRelease(EngineHandle) {}
uint32_t OstevranFormatGetFlags(EngineHandle) { return 0; }
bool OstevranFormatIsWindowed(EngineHandle) { return g_formatObject.windowed; }
bool OstevranFormatIsActive(EngineHandle) { return g_formatObject.active; }
win::HWND OstevranFormatGetHWND(EngineHandle) { return g_formatObject.window; }

// Restarts the frame grid from this moment. Call it when pacing begins and again whenever the rate
// changes, because OstevranFormatGetFlameTime measures from this reading.
void OstevranFormatSetFPS(EngineHandle, int framesPerSecond) {
  g_formatObject.framesPerSecond = framesPerSecond;
  g_formatObject.clockStart = win::timeGetTime();
}

// Whole milliseconds per frame that keep the frames on a grid of exactly the configured rate: the
// length of the grid slot that holds the current time (16 and 17 alternate at 60 frames a second).
// A rate of zero or below runs at 60.
uint32_t OstevranFormatGetFlameTime(EngineHandle) {
  const FormatObject& f = g_formatObject;
  uint64_t fps = f.framesPerSecond > 0 ? uint64_t(f.framesPerSecond) : 60;
  // The subtraction is done in 32 bits, so elapsed time stays correct when timeGetTime wraps past
  // 2^32 milliseconds.
  uint64_t elapsed = uint32_t(win::timeGetTime() - f.clockStart);
  // At 60 fps, 5 ms elapsed gives slot 0 and bounds 0 to 16 (length 16). 20 ms gives slot 1 and
  // bounds 16 to 33 (length 17). The 64-bit products cannot overflow.
  uint64_t slot = elapsed * fps / 1000;
  uint64_t begin = slot * 1000 / fps;
  uint64_t end = (slot + 1) * 1000 / fps;
  uint64_t length = end - begin;
  // A rate above 1000 can make a slot 0 ms long; for example, at 2000 fps slot 0 spans 0 to 0.
  // Such a slot returns 1 instead.
  return uint32_t(length == 0 ? 1 : length);
}

// No device is handed out here; callers always get null.
d3d::Device* OstevranFormatGetLPDIRECT3DDEVICE9(EngineHandle) { return nullptr; }
void OstevranFormatCaptureScreen(EngineHandle) {}
void OstevranFormatTrackPopupMenu(EngineHandle, win::HWND, win::LPARAM) {}

void OstevranCharEventChar(EngineHandle, win::WPARAM, win::LPARAM) {}
void OstevranCharEventImeEndComposition(EngineHandle, win::HWND) {}
void OstevranCharEventImeNotify(EngineHandle) {}
void OstevranMusicEventPlayMCI(EngineHandle, win::HWND, win::WPARAM) {}

void OstevranText2DInitFont(EngineHandle, d3d::Device*, int, int, const char*) {}
void OstevranText2DBegin(EngineHandle, int) {}
void OstevranText2DEnd(EngineHandle) {}

// Creates each proxy, the format's configuration and the input's mouse. It then resets both state
// records, so a new binding starts with no pending error, no window, and 60 frames a second.
void BindEngine() {
  g_pError = new OstevranDll::CError;
  g_pFormat = new OstevranDll::CFormat;
  g_pFormat->pConfig = new OstevranDll::CFormatConfig;
  g_pFilePack = new OstevranDll::CFilePack;
  g_pInput = new OstevranDll::CInput;
  g_pInput->pMouse = new OstevranDll::CInput::CMouse;
  g_pMusic = new OstevranDll::CMusic;
  g_pOggVorbis = new OstevranDll::COggVorbis;
  g_pChar = new OstevranDll::CChar;
  g_errorObject = ErrorObject{};
  g_formatObject = FormatObject{};
}

// Deletes in the reverse of BindEngine's order, frees each sub-object before its owner, and nulls
// every pointer. Deleting null does nothing, so a repeated call or a call before BindEngine has no
// effect.
void UnbindEngine() {
  delete g_pChar;
  g_pChar = nullptr;
  delete g_pOggVorbis;
  g_pOggVorbis = nullptr;
  delete g_pMusic;
  g_pMusic = nullptr;
  // The check only guards reading pMouse through a null g_pInput.
  if (g_pInput) delete g_pInput->pMouse;
  delete g_pInput;
  g_pInput = nullptr;
  delete g_pFilePack;
  g_pFilePack = nullptr;
  if (g_pFormat) delete g_pFormat->pConfig;
  delete g_pFormat;
  g_pFormat = nullptr;
  delete g_pError;
  g_pError = nullptr;
}
