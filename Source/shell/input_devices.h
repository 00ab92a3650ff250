// The keyboard and up to sixteen joysticks: opened at start, their buffered events fed to the key
// state at the start of every frame.
#pragma once
#include <cstdint>
#include <vector>

#include "platform/dinput.h"

extern dinput::DirectInput* g_pKeyboardInput;
extern dinput::Device* g_pKeyboard;
extern dinput::DirectInput* g_pJoystickInput;
extern dinput::Device* g_joystickDevices[16];
extern int32_t g_joystickLimit;
extern int32_t g_joystickCount;
extern std::vector<int32_t> g_joystickXState;
extern std::vector<int32_t> g_joystickYState;

// Start-up: the keyboard, then the joysticks, then the per-joystick axis states.
void OpenInputDevices(void* instance);
bool InitJoysticks();
// Every frame, after the edges are cleared: every keyboard event, then every event of each joystick.
void ReadInputEvents();
