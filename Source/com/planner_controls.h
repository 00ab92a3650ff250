// Writing a computer fighter's controls as a player's keys would.
#pragma once
#include "shell/inputconvert.h"

namespace comcontrols {

// Every control word and every element of the three move-flag banks to 0.
void ClearAll(Inputconvert& in);

// Both attack buttons pressed together: the fighter's action logic reads them as a jump.
inline void PressBoth(Inputconvert& in) { in.punchPushed = in.kickPushed = in.punchHeld = in.kickHeld = 1; }
inline void ReleaseAll(Inputconvert& in) { in.punchPushed = in.kickPushed = in.punchHeld = in.kickHeld = 0; }

}  // namespace comcontrols
