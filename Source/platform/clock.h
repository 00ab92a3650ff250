// The millisecond clock and the sleep of the frame loop. The clock is a 32-bit counter that wraps.
// Headless runs use a virtual clock that only moves when the game sleeps (or a test sets it).
#pragma once
#include <cstdint>

namespace win {

uint32_t timeGetTime();
void Sleep(uint32_t milliseconds);

}  // namespace win
