// The settings every way back to a new story puts to their new-game values.
#pragma once

class CScreenStage;

// Settings a caller of ResetNewGameSettings leaves as they stand (bits, combined with |).
enum KeptSetting : unsigned {
  kKeepPlayerCount = 1u << 0,
  kKeepWeaponMaxNum = 1u << 1,
  kKeepPartyHit = 1u << 2,
  kKeepEnemyGauges = 1u << 3,
};

// One player; difficulty 3; speech speed 2; water-flow speed 2 and influence 1; six weapons at once;
// four minor enemies at once, the middle total; no friendly fire, enemies do not hit one another, the
// enemies' gauges hidden; each setting named in `kept` stays. What else a reset clears or keeps is up to
// its caller.
void ResetNewGameSettings(CScreenStage& s, unsigned kept = 0);
