// The roll frames of the ending's last steps. The roll pages are not drawn yet: a roll frame only
// does what its end does, moving the roll clock on.
#include "game/screen_stage.h"
#include "scene/ending.h"

namespace scene {

void RunEndingRolls(CScreenStage& s) {
  if (s.endingCounter < kEndingCounterLimit) ++s.endingCounter;
}

}  // namespace scene
