// The settings every way back to a new story puts to their new-game values.
#pragma once

class CScreenStage;

// One player; difficulty 3; speech speed 2; water-flow speed 2 and influence 1; six weapons at once;
// four minor enemies at once, the middle total; no friendly fire, enemies do not hit one another, the
// enemies' gauges hidden. What else a reset clears or keeps is up to its caller.
void ResetNewGameSettings(CScreenStage& s);
