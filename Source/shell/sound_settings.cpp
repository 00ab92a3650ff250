/*
 * Defines the 3-D sound setting, which starts at 0 (flat sound).
 */
#include "shell/sound_settings.h"

uint8_t g_sound3D = 0;
