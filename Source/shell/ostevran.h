// The engine library as the game sees it: the proxy objects that hold the engine's handles, the global
// pointers to them, and the engine entries the game calls. Each entry takes the object's handle first;
// Constructor and Destructor take the handle's address. Every call goes through the entry-point table of
// the binding (application.h); a proxy's destructor calls its family's Destructor entry.
#pragma once
#include <cstdarg>
#include <cstdint>

#include "platform/window.h"

namespace d3d {
class Device;
}

using EngineHandle = void*;

namespace OstevranDll {

class CError {
 public:
  CError() = default;
  CError(const CError&) = delete;
  CError& operator=(const CError&) = delete;
  ~CError();
  EngineHandle handle = nullptr;
  // printf-style; passes the formatted message to the engine's error object.
  int SetErrMsg(const char* format, ...);
};

class CFormatConfig {
 public:
  void* config = nullptr;
};

class CFormat {
 public:
  CFormat() = default;
  CFormat(const CFormat&) = delete;
  CFormat& operator=(const CFormat&) = delete;
  ~CFormat();  // frees the configuration first
  CFormatConfig* pConfig = nullptr;
  EngineHandle handle = nullptr;
};

class CFilePack {
 public:
  CFilePack() = default;
  CFilePack(const CFilePack&) = delete;
  CFilePack& operator=(const CFilePack&) = delete;
  ~CFilePack();
  EngineHandle handle = nullptr;
};

class CInput {
 public:
  class CMouse {
   public:
    EngineHandle handle = nullptr;
  };
  CInput() = default;
  CInput(const CInput&) = delete;
  CInput& operator=(const CInput&) = delete;
  ~CInput();  // frees the mouse first
  CMouse* pMouse = nullptr;
  EngineHandle handle = nullptr;
};

class CMusic {
 public:
  CMusic() = default;
  CMusic(const CMusic&) = delete;
  CMusic& operator=(const CMusic&) = delete;
  ~CMusic();
  EngineHandle handle = nullptr;
};

class COggVorbis {
 public:
  COggVorbis() = default;
  COggVorbis(const COggVorbis&) = delete;
  COggVorbis& operator=(const COggVorbis&) = delete;
  ~COggVorbis();
  EngineHandle handle = nullptr;
};

class CChar {
 public:
  CChar() = default;
  CChar(const CChar&) = delete;
  CChar& operator=(const CChar&) = delete;
  ~CChar();
  EngineHandle handle = nullptr;
};

class CText2D {
 public:
  CText2D();  // creates the engine's text object
  CText2D(const CText2D&) = delete;
  CText2D& operator=(const CText2D&) = delete;
  ~CText2D();
  EngineHandle handle = nullptr;
  // printf-style line at (x, y) in the colour 0xAARRGGBB, on top of the presented frame.
  int Draw(int x, int y, uint32_t argb, const char* format, ...);
};

}  // namespace OstevranDll

extern OstevranDll::CError* g_pError;
extern OstevranDll::CFormat* g_pFormat;
extern OstevranDll::CFilePack* g_pFilePack;
extern OstevranDll::CInput* g_pInput;
extern OstevranDll::CMusic* g_pMusic;
extern OstevranDll::COggVorbis* g_pOggVorbis;
extern OstevranDll::CChar* g_pChar;

// Error object.
void OstevranErrorSetFileLine(EngineHandle error, const char* file, int line, int flag);
bool OstevranErrorIsString(EngineHandle error);
void OstevranErrorMessageBox(EngineHandle error, win::HWND window);

// Window format and frame clock.
int OstevranFormatInit(EngineHandle format, win::WNDPROC procedure, void* instance, int showCommand,
                       const char* className, int a, int b, const char* configPath, uint8_t pacing,
                       uint8_t windowed, int width, int height, int c, int d, uint16_t* word);
void OstevranFormatSleep(EngineHandle format, uint32_t milliseconds);
void OstevranFormatEventClose(EngineHandle format);
void OstevranFormatEventIsActive(EngineHandle format, bool active);
void OstevranFormatEventResolution(EngineHandle format, win::HWND window, uint32_t message, win::WPARAM wParam,
                                   win::LPARAM lParam);
void OstevranFormatSetDesktopRect(EngineHandle format);
void OstevranFormatRelease(EngineHandle format);
uint32_t OstevranFormatGetFlags(EngineHandle format);
bool OstevranFormatIsWindowed(EngineHandle format);
bool OstevranFormatIsActive(EngineHandle format);
win::HWND OstevranFormatGetHWND(EngineHandle format);
void OstevranFormatSetFPS(EngineHandle format, int framesPerSecond);
uint32_t OstevranFormatGetFlameTime(EngineHandle format);
d3d::Device* OstevranFormatGetLPDIRECT3DDEVICE9(EngineHandle format);
void OstevranFormatCaptureScreen(EngineHandle format);
void OstevranFormatTrackPopupMenu(EngineHandle format, win::HWND window, win::LPARAM position);

// Character input and music notifications.
void OstevranCharEventChar(EngineHandle character, win::WPARAM wParam, win::LPARAM lParam);
void OstevranCharEventImeEndComposition(EngineHandle character, win::HWND window);
void OstevranCharEventImeNotify(EngineHandle character);
void OstevranMusicEventPlayMCI(EngineHandle music, win::HWND window, win::WPARAM wParam);

// Text drawing.
void OstevranText2DInitFont(EngineHandle text, d3d::Device* device, int height, int weight, const char* face);
void OstevranText2DBegin(EngineHandle text, int flags);
void OstevranText2DEnd(EngineHandle text);
