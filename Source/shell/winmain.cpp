#include "shell/winmain.h"

#include <filesystem>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "game/screen_stage.h"
#include "platform/backend.h"
#include "platform/clock.h"
#include "platform/d3d9.h"
#include "platform/encoding.h"
#include "platform/folder_lock.h"
#include "platform/problem_log.h"
#include "platform/text_file.h"
#include "shell/application.h"
#include "shell/input_devices.h"
#include "shell/keyinput.h"
#include "shell/kept_files.h"
#include "shell/ostevran.h"
#include "shell/sound_loading.h"
#include "shell/sound_startup.h"
#include "shell/system_settings.h"
#include "shell/window_procs.h"

win::HWND g_hWnd = nullptr;
d3d::Device* g_pDevice = nullptr;
gdi::HDC g_windowDC = nullptr;
CScreenStage* g_pScreen = nullptr;
std::function<void(uint64_t)> g_afterFrame;

namespace {

using namespace win;

bool ApplicationInactive() {
  if (g_drawMode == 0) return !OstevranFormatIsActive(g_pFormat->handle);
  return g_systemSettings.active == 0;
}

void RunFrame(uint64_t& framesRun) {
  g_pKeyinput->ClearEdges();
  ReadInputEvents();
  // The window's context is one object for the window's life. It is written only when it is another one:
  // the thread that makes the picture sheets while the title shows reads it.
  if (gdi::HDC windowDC = GetDC(g_hWnd); windowDC != g_windowDC) g_windowDC = windowDC;
  g_pScreen->Update();
  if (g_drawMode == 1) InvalidateRect(g_hWnd, nullptr, false);
  ReleaseDC(g_hWnd, g_windowDC);
  ++framesRun;
  plat::Current().SetFrameNumber(framesRun);
  if (g_afterFrame) g_afterFrame(framesRun);
}

// Another copy of the game runs on this data folder: the box says so, and a line on standard error
// and in the error log says which folder and that this copy ends.
int AnotherCopyRuns(HWND owner) {
  static const std::string text = enc::Cp932("すでに同じプログラムが実行されています。");
  static const std::string caption = enc::Cp932("エラー");
  std::error_code error;
  const std::string folder = std::filesystem::current_path(error).string();
  plat::ReportFileProblem(folder, 0, "another copy of the game is running on this data folder (it holds " +
                                         std::string(plat::kFolderLockFile) + "); this copy ends");
  MessageBox(owner, text.c_str(), caption.c_str(), MB_OK | MB_ICONERROR);
  return -2;
}

// Removes what interrupted writes of an earlier run left, and says what in one line.
void RemoveLeftoverWrites() {
  const std::vector<std::string> removed = plat::RemoveLeftoverTemporaries(FilesTheGameWrites());
  if (removed.empty()) return;
  std::string names;
  for (const std::string& path : removed) names += (names.empty() ? "" : ", ") + path.substr(path.rfind('/') + 1);
  plat::ReportFileProblem("Datas", 0, "removed what interrupted writes of the game left there: " + names);
}

// Opens the window of the drawing mode; a value when the entry point must return it.
std::optional<int> OpenWindow(void* instance, int showCommand) {
  const SystemSettings& s = g_systemSettings;
  if (g_drawMode == 1) {
    WNDCLASS windowClass;
    windowClass.style = CS_HREDRAW | CS_VREDRAW;
    windowClass.lpfnWndProc = GdiWndProc;
    windowClass.lpszClassName = "morvantis";
    if (!RegisterClass(windowClass)) return 0;
    uint32_t style = s.screenMode == 0 ? WS_POPUP | WS_VISIBLE
                                       : WS_VISIBLE | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
    int left = GetSystemMetrics(SM_CXSCREEN) / 2 - s.windowWidth / 2;
    int top = GetSystemMetrics(SM_CYSCREEN) / 2 - s.windowHeight / 2;
    g_hWnd = CreateWindowEx(0, "morvantis", "morvantis", style, left, top, s.windowWidth, s.windowHeight);
    return std::nullopt;
  }
  uint16_t unused = 0;
  int result = OstevranFormatInit(g_pFormat->handle, EngineWndProc, instance, showCommand, "morvantis", 3, 0,
                                  "Data/Config.dat", s.pacing != 0, s.screenMode != 0, s.windowWidth,
                                  s.windowHeight, 0, 1, &unused);
  if (result == -2) return AnotherCopyRuns(OstevranFormatGetHWND(g_pFormat->handle));
  if (result == -1) {
    OstevranErrorSetFileLine(g_pError->handle, __FILE__, __LINE__, 0);
    g_pError->SetErrMsg("g_pFormat->Init FAILED");
    return -1;
  }
  return std::nullopt;
}

// Engine drawing mode: the render states every screen draws with.
void InitRenderStates() {
  if (g_drawMode != 0 || !g_pDevice) return;
  g_pDevice->SetRenderState(d3d::D3DRS_ALPHABLENDENABLE, 1);
  g_pDevice->SetRenderState(d3d::D3DRS_DESTBLEND, d3d::D3DBLEND_INVSRCALPHA);
}

}  // namespace

std::optional<int> TakeDataFolderForTheRun(std::optional<plat::FolderLockForTheRun>& lock) {
  // The error log is the engine's error object's, made later: the lines said here go to it already.
  plat::SetErrorLog(kErrorLogFile);
  std::optional<int> refused;
  if (lock.emplace(plat::kFolderLockFile).answer() == plat::FolderLock::kHeldElsewhere)
    refused = AnotherCopyRuns(nullptr);
  plat::SetErrorLog({});
  return refused;
}

const gdi::Bitmap* FrameBitmap() {
  if (!g_pScreen) return nullptr;
  if (g_drawMode == 1) return g_pScreen->backBitmap;
  if (g_drawMode == 0 && g_pScreen->renderTarget) return &g_pScreen->renderTarget->bitmap();
  return nullptr;
}

int WinMain(void* instance, void*, const char*, int showCommand) {
  g_pDevice = nullptr;  // set again in the engine drawing mode; a device of an earlier run is gone
  g_systemSettings.active = 1;
  ReadSystemSettings();
  if (!g_pFormat) return -1;

  if (std::optional<int> result = OpenWindow(instance, showCommand)) return *result;
  // What interrupted writes of an earlier run left behind is never read; it goes. Only now that this
  // copy holds the data folder: another copy's temporary files are its writes in progress.
  RemoveLeftoverWrites();
  OstevranFormatSetFPS(g_pFormat->handle, g_systemSettings.framesPerSecond);
  if (g_drawMode == 0) {
    g_hWnd = OstevranFormatGetHWND(g_pFormat->handle);
    g_pDevice = OstevranFormatGetLPDIRECT3DDEVICE9(g_pFormat->handle);
  }
  // A window that could not be made leaves nothing to run in.
  if (!g_hWnd) return 0;

  if (!InitDirectSound(g_hWnd)) return 0;
  // The effects, then the voice clips the game object keeps, are made on a thread of their own while the
  // game object is built; it waits for them.
  const struct SoundsWaitedFor {
    ~SoundsWaitedFor() {
      CScreenStage::ForgetVoicesMadeAhead();
      FinishLoadingSounds();
    }
  } soundsWaitedFor;
  ReadEffectSoundsAhead();
  LoadSoundsAside(FillEffectSoundTable);
  CScreenStage::MakeKeptVoicesAhead();
  OpenInputDevices(instance);
  g_pKeyinput = new Keyinput(g_joystickCount);

  g_windowDC = GetDC(g_hWnd);
  g_pScreen = new CScreenStage();
  ReleaseDC(g_hWnd, g_windowDC);
  InitRenderStates();

  uint32_t lastFrame = 0;
  uint32_t sleptUntil = 0;  // when the last sleep should have ended
  bool slept = false;       // a sleep came before the coming frame
  uint64_t framesRun = 0;
  MSG msg;
  plat::Current().SetFrameNumber(0);
  for (;;) {
    bool paintArrived = false;
    bool ended = false;
    while (PeekMessage(&msg, nullptr, 0, 0, PM_NOREMOVE)) {
      if (!GetMessage(&msg, nullptr, 0, 0)) {
        ended = true;
        break;
      }
      TranslateMessage(&msg);
      DispatchMessage(&msg);
    }
    if (ended) break;
    if (ApplicationInactive()) {
      if (!GetMessage(&msg, nullptr, 0, 0)) break;
      TranslateMessage(&msg);
      DispatchMessage(&msg);
      paintArrived = msg.message == WM_PAINT;
      if (!paintArrived) continue;
    }

    uint32_t now = timeGetTime();
    uint32_t frameTime = OstevranFormatGetFlameTime(g_pFormat->handle);
    if (uint32_t(now - lastFrame) >= frameTime) {
      // A frame after a wake-up later than the loop asked for counts from the time it asked for, so late
      // wake-ups do not add up and the frames keep the configured rate; one late by a whole frame or more
      // counts from now.
      const uint32_t late = slept ? uint32_t(now - sleptUntil) : 0;
      lastFrame = late < frameTime ? now - late : now;
      slept = false;
      RunFrame(framesRun);
    } else if (now < lastFrame) {
      lastFrame = 0;  // the millisecond counter wrapped
    } else {
      uint32_t frameTimeNow = OstevranFormatGetFlameTime(g_pFormat->handle);
      uint32_t elapsed = now - lastFrame;
      uint32_t wait = frameTimeNow > elapsed ? frameTimeNow - elapsed : 0;
      if (g_systemSettings.pacing == 1)
        Sleep(wait);
      else
        OstevranFormatSleep(g_pFormat->handle, wait);
      sleptUntil = now + wait;
      slept = true;
    }
    if (OstevranErrorIsString(g_pError->handle)) break;
  }

  delete g_pScreen;
  g_pScreen = nullptr;
  OstevranErrorMessageBox(g_pError->handle, OstevranFormatGetHWND(g_pFormat->handle));
  return int(msg.wParam);
}
