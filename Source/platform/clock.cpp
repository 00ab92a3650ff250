/*
 * Routes the frame loop's millisecond clock and sleep to the active backend.
 */
#include "platform/clock.h"

#include "platform/backend.h"

namespace win {

uint32_t timeGetTime() { return plat::Current().Now(); }
void Sleep(uint32_t milliseconds) { plat::Current().Sleep(milliseconds); }

}  // namespace win
