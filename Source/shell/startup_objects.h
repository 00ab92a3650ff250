// The objects that live from before the entry point to the end of the process: the voice lists and the
// palette rows (the engine binding, g_application, is the first of them; see application.h).
#pragma once
#include <cstdint>
#include <vector>

class EffectSound;

// [0] dialogue voices, [1] scene sounds of the opening and ending, [2] voices of the first dialogue
// store, [3] the sounds of the current stage.
extern std::vector<EffectSound*> g_voiceLists[4];
// The rows of the palette file.
extern std::vector<std::vector<int32_t>> g_paletteRows;

// In the order binding, voice lists, palette rows; torn down in reverse.
void ConstructStartupObjects();
void DestroyStartupObjects();
