// The betting arena's host (facility 11): the invitation of each member and the start of the arena.
#pragma once
#include "town/town.h"

class CScreenStage;

namespace town {

// The host's line of a newly entered step.
void HostLines(CScreenStage& s);
// The host's step: the members' answers, then the arena or the way out.
void HostStep(CScreenStage& s, const Controls& in);
// The two rows of the invitation and the member's mark, while the arena is open.
void DrawHostScreen(CScreenStage& s);

}  // namespace town
