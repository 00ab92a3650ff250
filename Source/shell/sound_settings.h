// The 3-D sound setting: 1 when effect sounds are placed in the listener's space, 0 for flat sound.
#pragma once
#include <cstdint>

extern uint8_t g_sound3D;
