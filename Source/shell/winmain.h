// The program's entry point after start-up: settings, the window, sound and input devices, the game
// object, and the paced frame loop.
#pragma once
#include <cstdint>
#include <functional>
#include <optional>

#include "platform/folder_lock.h"
#include "platform/raster.h"
#include "platform/window.h"

namespace d3d {
class Device;
}
class CScreenStage;

extern win::HWND g_hWnd;
extern d3d::Device* g_pDevice;
extern gdi::HDC g_windowDC;
extern CScreenStage* g_pScreen;

// The finished picture of the last frame (640 by 480), or null.
const gdi::Bitmap* FrameBitmap();

int WinMain(void* instance, void* previousInstance, const char* commandLine, int showCommand);

// Takes the data folder's lock (the working folder is the data folder) for the whole run into `lock`, which
// the program's start keeps until it ends: done before anything there is read or written, and the one
// taking of it in the program. When another copy of the game holds it, says so as the entry point does
// (one line, in the error log too, and the box) and gives back the code the program ends with: the folder
// is left as it was.
std::optional<int> TakeDataFolderForTheRun(std::optional<plat::FolderLockForTheRun>& lock);

// Called after every frame with the number of frames run so far (headless runs end and take their
// screenshots from here).
extern std::function<void(uint64_t framesRun)> g_afterFrame;
