/*
 * Sets the new-game values, skipping each setting whose bit is in `kept`; difficulty, speech
 * speed, accelType, influence, the minor-enemy counts and the enemy attack judge are always reset.
 */
#include "game/new_game_settings.h"

#include "game/game_globals.h"
#include "game/screen_stage.h"

void ResetNewGameSettings(CScreenStage& s, unsigned kept) {
  if (!(kept & kKeepPlayerCount)) s.playerCount = 1;
  g_difficulty = 3;
  s.speakSpeed = 2;
  s.accelType = 2;
  s.influence = 1;
  if (!(kept & kKeepWeaponMaxNum)) g_weaponMaxNum = 6;
  s.minorEnemiesAtOnce = 4;
  s.minorEnemiesTotal = 1;
  if (!(kept & kKeepPartyHit)) g_partyHit = 0;
  g_enemyAttackJudge = 0;
  if (!(kept & kKeepEnemyGauges)) s.showEnemyGauges = 0;
}
