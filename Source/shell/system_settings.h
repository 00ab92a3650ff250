// The display and timing settings read from "system.txt" at start, and the globals they fill.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

struct SystemSettings {
  uint8_t active = 0;      // 1 while the application is active; frames run only then
  uint8_t fullScreen = 0;  // GDI drawing mode: the window currently covers the screen
  int32_t screenMode = 0;  // 0 full screen, 1 window
  int32_t windowWidth = 0;
  int32_t windowHeight = 0;
  int32_t pacing = 0;  // 1: the system's sleep between frames; otherwise the engine's
  int32_t framesPerSecond = 0;
};

extern SystemSettings g_systemSettings;
extern uint8_t g_drawMode;        // 1 GDI drawing mode, 0 engine drawing mode
extern uint8_t g_dibBackBuffer;   // 1: the GDI back buffer is a 32-bit DIB section
extern uint8_t g_sound3D;         // 1: effect sounds are 3-D sounds

// Reads "system.txt" in the working folder into the globals.
void ReadSystemSettings();
// The same from lines already read (for tests and fuzzing); `opened` false means the file is missing.
// A file that is named already (`named`: its reading reported a line too long) is not named again.
void ApplySystemSettings(bool opened, const std::vector<std::string>& lines, bool named = false);
