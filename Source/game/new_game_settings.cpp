#include "game/new_game_settings.h"

#include "game/game_globals.h"
#include "game/screen_stage.h"

void ResetNewGameSettings(CScreenStage& s) {
  s.playerCount = 1;
  g_difficulty = 3;
  s.speakSpeed = 2;
  s.accelType = 2;
  s.influence = 1;
  g_weaponMaxNum = 6;
  s.minorEnemiesAtOnce = 4;
  s.minorEnemiesTotal = 1;
  g_partyHit = 0;
  g_enemyAttackJudge = 0;
  s.showEnemyGauges = 0;
}
