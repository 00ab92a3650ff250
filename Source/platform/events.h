// Where backends deliver what happened: keys, joysticks, focus, close requests, exposure and window
// commands. The layer turns them into window messages and buffered device events. Each key and
// joystick button keeps a mirror of its state, so a repeat or a stray release never reaches a device,
// and losing the focus releases every key still held (the keyboard stops reporting while unfocused).
#pragma once
#include <cstdint>

namespace plat::events {

void Key(int dikCode, bool down);
void JoystickAxis(int joystick, int axis, int32_t value);  // value in -1000..1000
void JoystickButton(int joystick, int button, bool down);
void JoystickHat(int joystick, int hat, int value);
void Focus(bool gained);
void CloseRequested();
void Exposed();
void Command(uint32_t id);
void Quit();

// Forgets every mirror (a new run in the same process, as tests do).
void Reset();

}  // namespace plat::events
