// The devices the game has created, so the backend's events reach their buffers.
#pragma once
#include "platform/dinput.h"

namespace dinput::registry {

Device* Keyboard();
Device* Joystick(int index);  // by the backend's joystick number
void Forget(Device* device);

}  // namespace dinput::registry
