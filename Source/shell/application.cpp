/*
 * Binds the engine library at run time and routes every engine call through a table of fetched
 * addresses. The constructor records itself as the current binding, opens the library and fetches
 * each entry by name. Only when all entries are found does it create the seven engine proxies and
 * publish them in the g_p globals. The ENGINE macro turns a name into its table index and function
 * type. While nothing is bound or an entry is missing, a call does nothing and yields a zero
 * value. The destructor deletes the proxies before closing the library, because their destructors
 * still call through the table.
 */
#include "shell/application.h"

#include <dlfcn.h>

#include <string>
#include <type_traits>

#include "platform/encoding.h"
#include "shell/ostevran.h"

std::optional<CApplication> g_application;

// Each proxy pointer stays null until CreateEngineObjects sets it, and the destructor resets it to
// null.
OstevranDll::CError* g_pError = nullptr;
OstevranDll::CFormat* g_pFormat = nullptr;
OstevranDll::CFilePack* g_pFilePack = nullptr;
OstevranDll::CInput* g_pInput = nullptr;
OstevranDll::CMusic* g_pMusic = nullptr;
OstevranDll::COggVorbis* g_pOggVorbis = nullptr;
OstevranDll::CChar* g_pChar = nullptr;

namespace {

// The binding whose table the calls use: set when it is constructed, cleared at the very end of its
// destruction (the proxies it destroys still call through it).
const CApplication* g_binding = nullptr;

// The address fetched for an entry, as its function type; null while nothing is bound.
template <typename Fn>
Fn EntryAt(size_t index) {
  // This reads the table of the current binding, whichever CApplication that is; the index comes
  // from the k constants, which follow kEntryNames order.
  if (!g_binding) return nullptr;
  return reinterpret_cast<Fn>(g_binding->entryPoints[index]);
}

// Calls an entry through the table and gives back its result; an entry that was never fetched answers
// with a zero value (only the bound state has engine objects to call with).
template <typename Fn, typename... Args>
auto CallEntry(Fn entry, Args... args) {
  using Result = std::invoke_result_t<Fn, Args...>;
  if constexpr (std::is_void_v<Result>) {
    if (entry) entry(args...);
  } else {
    // For a missing entry, Result{} is value-initialised: 0, false or a null pointer.
    return entry ? entry(args...) : Result{};
  }
}

// Pastes the name into both the function type ostevran::nameFn and the index ostevran::kname. The
// comma before __VA_ARGS__ needs at least one argument, which every use supplies as the handle.
#define ENGINE(name, ...) CallEntry(EntryAt<ostevran::name##Fn>(ostevran::k##name), __VA_ARGS__)

void ShowBindingError(const char* text) {
  static const std::string caption = enc::Cp932("エラー");
  win::MessageBox(nullptr, text, caption.c_str(), win::MB_OK | win::MB_ICONERROR);
}

}  // namespace

std::filesystem::path ProgramFolder() {
  std::error_code error;
  // Follows the /proc/self/exe link to the running program; when the link cannot be read, the
  // working folder is used instead.
  std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::filesystem::current_path() : self.parent_path();
}

CApplication::CApplication(const std::filesystem::path& programFolder, bool comStarts) {
  // Set before any early return, so the destructor of a failed binding still clears it.
  g_binding = this;
  comInitialized = comStarts ? 1 : 0;
  // When COM is refused, nothing is loaded: libraryModule and every entry stay null and no proxy
  // is made.
  if (!comInitialized) {
    ShowBindingError("CoInitialize FAILED");
    return;
  }
  std::string path = (programFolder / "Ostevran" / "libOstevran.so").string();
  libraryModule = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!libraryModule) {
    ShowBindingError("LoadLibrary FAILED");
    return;
  }
  // Index i of entryPoints matches kEntryNames[i], which the ENGINE index constants rely on.
  for (size_t i = 0; i < entryPoints.size(); ++i) {
    void* address = dlsym(libraryModule, std::string(ostevran::kEntryNames[i]).c_str());
    if (!address) return;  // a library without every entry gets no engine objects
    entryPoints[i] = address;
  }
  CreateEngineObjects();
}

void CApplication::CreateEngineObjects() {
  using namespace OstevranDll;
  // Every proxy is built the same way: it is allocated, the engine fills its handle through the
  // constructor entry, and then it is published in its global.
  auto* error = new CError;
  ENGINE(OstevranErrorConstructor, &error->handle, 1, kErrorLogFile, 0, kTraceLogFile, 1);
  g_pError = error;

  auto* format = new CFormat;
  ENGINE(OstevranFormatConstructor, &format->handle);
  format->pConfig = new CFormatConfig;
  format->pConfig->config = ENGINE(OstevranFormatGet_pConfig, format->handle);
  g_pFormat = format;

  auto* filePack = new CFilePack;
  ENGINE(OstevranFilePackConstructor, &filePack->handle, 0);
  g_pFilePack = filePack;

  auto* input = new CInput;
  ENGINE(OstevranInputConstructor, &input->handle);
  input->pMouse = new CInput::CMouse;
  // The mouse wrapper shares the input's handle.
  input->pMouse->handle = input->handle;
  g_pInput = input;

  // The key and joystick indices come from the input object, so the input must exist before the
  // format config receives them.
  int joyIndex = ENGINE(OstevranInputGetJoyIndex, input->handle);
  int keyIndex = ENGINE(OstevranInputGetKeyIndex, input->handle);
  ENGINE(OstevranFormatConfigSetKeyAndJoy, format->pConfig->config, keyIndex, joyIndex);

  auto* music = new CMusic;
  ENGINE(OstevranMusicConstructor, &music->handle);
  g_pMusic = music;

  auto* oggVorbis = new COggVorbis;
  ENGINE(OstevranOggVorbisConstructor, &oggVorbis->handle, 0);
  g_pOggVorbis = oggVorbis;

  auto* character = new CChar;
  ENGINE(OstevranCharConstructor, &character->handle);
  g_pChar = character;
}

CApplication::~CApplication() {
  // Teardown runs in reverse order of creation while the library is still open, so each proxy's
  // destructor entry can still be called. Deleting a global that was never set deletes null and
  // does nothing.
  delete g_pChar;
  g_pChar = nullptr;
  delete g_pOggVorbis;
  g_pOggVorbis = nullptr;
  delete g_pMusic;
  g_pMusic = nullptr;
  delete g_pInput;
  g_pInput = nullptr;
  delete g_pFilePack;
  g_pFilePack = nullptr;
  delete g_pFormat;
  g_pFormat = nullptr;
  delete g_pError;
  g_pError = nullptr;
  // The table is emptied after the library closes, so any later ENGINE call does nothing.
  if (libraryModule) dlclose(libraryModule);
  libraryModule = nullptr;
  entryPoints.fill(nullptr);
  comInitialized = 0;  // nothing to close: there is no COM here
  // Cleared only when this object is the current binding, so the end of an earlier binding does
  // not unbind a later one.
  if (g_binding == this) g_binding = nullptr;
}

// ---- Proxies ----

namespace OstevranDll {

// Each proxy destructor passes the address of its handle to the engine's destructor entry.
CError::~CError() { ENGINE(OstevranErrorDestructor, &handle); }

int CError::SetErrMsg(const char* format, ...) {
  va_list args;
  va_start(args, format);
  // The variable arguments reach the engine as one va_list through the VaList entry; va_end has to
  // wait until that call returns.
  int result = ENGINE(OstevranErrorSetErrMsgVaList, handle, format, args);
  va_end(args);
  return result;
}

CFormat::~CFormat() {
  // The config wrapper is deleted before the format it came from is destroyed; the mouse wrapper
  // below is handled the same way.
  delete pConfig;
  pConfig = nullptr;
  ENGINE(OstevranFormatDestructor, &handle);
}

CFilePack::~CFilePack() { ENGINE(OstevranFilePackDestructor, &handle); }

CInput::~CInput() {
  delete pMouse;
  pMouse = nullptr;
  ENGINE(OstevranInputDestructor, &handle);
}

CMusic::~CMusic() { ENGINE(OstevranMusicDestructor, &handle); }
COggVorbis::~COggVorbis() { ENGINE(OstevranOggVorbisDestructor, &handle); }
CChar::~CChar() { ENGINE(OstevranCharDestructor, &handle); }

// Unlike the other proxies, this one calls its engine constructor itself, so a CText2D made while
// nothing is bound gets no engine object.
CText2D::CText2D() { ENGINE(OstevranText2DConstructor, &handle); }
CText2D::~CText2D() { ENGINE(OstevranText2DDestructor, &handle); }

int CText2D::Draw(int x, int y, uint32_t argb, const char* format, ...) {
  va_list args;
  va_start(args, format);
  int result = ENGINE(OstevranText2DDrawVaList, handle, x, y, argb, format, args);
  va_end(args);
  return result;
}

}  // namespace OstevranDll

// ---- The entries the game calls ----

void OstevranErrorSetFileLine(EngineHandle error, const char* file, int line, int flag) {
  // Each wrapper forwards its arguments unchanged to the entry of the same name. While nothing is
  // bound, the getters answer 0, false or null.
  ENGINE(OstevranErrorSetFileLine, error, file, line, flag);
}
bool OstevranErrorIsString(EngineHandle error) { return ENGINE(OstevranErrorIsString, error); }
void OstevranErrorMessageBox(EngineHandle error, win::HWND window) { ENGINE(OstevranErrorMessageBox, error, window); }

int OstevranFormatInit(EngineHandle format, win::WNDPROC procedure, void* instance, int showCommand,
                       const char* className, int a, int b, const char* configPath, uint8_t pacing, uint8_t windowed,
                       int width, int height, int c, int d, uint16_t* word) {
  return ENGINE(OstevranFormatInit, format, procedure, instance, showCommand, className, a, b, configPath, pacing,
                windowed, width, height, c, d, word);
}
void OstevranFormatSleep(EngineHandle format, uint32_t milliseconds) {
  ENGINE(OstevranFormatSleep, format, milliseconds);
}
void OstevranFormatEventClose(EngineHandle format) { ENGINE(OstevranFormatEventClose, format); }
void OstevranFormatEventIsActive(EngineHandle format, bool active) {
  ENGINE(OstevranFormatEventIsActive, format, active);
}
void OstevranFormatEventResolution(EngineHandle format, win::HWND window, uint32_t message, win::WPARAM wParam,
                                   win::LPARAM lParam) {
  ENGINE(OstevranFormatEventResolution, format, window, message, wParam, lParam);
}
void OstevranFormatSetDesktopRect(EngineHandle format) { ENGINE(OstevranFormatSetDesktopRect, format); }
void OstevranFormatRelease(EngineHandle format) { ENGINE(OstevranFormatRelease, format); }
uint32_t OstevranFormatGetFlags(EngineHandle format) { return ENGINE(OstevranFormatGetFlags, format); }
bool OstevranFormatIsWindowed(EngineHandle format) { return ENGINE(OstevranFormatIsWindowed, format); }
bool OstevranFormatIsActive(EngineHandle format) { return ENGINE(OstevranFormatIsActive, format); }
win::HWND OstevranFormatGetHWND(EngineHandle format) { return ENGINE(OstevranFormatGetHWND, format); }
void OstevranFormatSetFPS(EngineHandle format, int framesPerSecond) {
  ENGINE(OstevranFormatSetFPS, format, framesPerSecond);
}
uint32_t OstevranFormatGetFlameTime(EngineHandle format) { return ENGINE(OstevranFormatGetFlameTime, format); }
d3d::Device* OstevranFormatGetLPDIRECT3DDEVICE9(EngineHandle format) {
  return ENGINE(OstevranFormatGetLPDIRECT3DDEVICE9, format);
}
void OstevranFormatCaptureScreen(EngineHandle format) { ENGINE(OstevranFormatCaptureScreen, format); }
void OstevranFormatTrackPopupMenu(EngineHandle format, win::HWND window, win::LPARAM position) {
  ENGINE(OstevranFormatTrackPopupMenu, format, window, position);
}

void OstevranCharEventChar(EngineHandle character, win::WPARAM wParam, win::LPARAM lParam) {
  ENGINE(OstevranCharEventChar, character, wParam, lParam);
}
void OstevranCharEventImeEndComposition(EngineHandle character, win::HWND window) {
  ENGINE(OstevranCharEventImeEndComposition, character, window);
}
void OstevranCharEventImeNotify(EngineHandle character) { ENGINE(OstevranCharEventImeNotify, character); }
void OstevranMusicEventPlayMCI(EngineHandle music, win::HWND window, win::WPARAM wParam) {
  ENGINE(OstevranMusicEventPlayMCI, music, window, wParam);
}

void OstevranText2DInitFont(EngineHandle text, d3d::Device* device, int height, int weight, const char* face) {
  ENGINE(OstevranText2DInitFont, text, device, height, weight, face);
}
void OstevranText2DBegin(EngineHandle text, int flags) { ENGINE(OstevranText2DBegin, text, flags); }
void OstevranText2DEnd(EngineHandle text) { ENGINE(OstevranText2DEnd, text); }
