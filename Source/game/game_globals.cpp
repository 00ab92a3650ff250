/*
 * Defines the storage behind the header's game-wide declarations, with each value's start before
 * any game: zero everywhere except the weapon limit.
 */
#include "game/game_globals.h"

int32_t g_difficulty = 0;
int32_t g_attackLevel = 0;
int32_t g_defenceLevel = 0;
int32_t g_hardnessLevel = 0;
uint8_t g_learnTechniques = 0;
uint8_t g_partyHit = 0;
uint8_t g_enemyAttackJudge = 0;
uint8_t g_statCap255 = 0;
uint8_t g_lowestDifficulty = 0;
uint8_t g_soloPlay = 0;
uint8_t g_versus = 0;
uint8_t g_host = 0;
uint8_t g_routePlanned = 0;
int32_t g_weaponMaxNum = 8;
uint8_t g_bgmFlag = 0;
int32_t g_learnWindow = 0;
uint8_t g_useTransparentBlt = 0;
// All three entries start at zero, so no ending counts as reached and both ending values are
// clear.
std::array<uint8_t, 3> g_endingSeen = {0, 0, 0};
int32_t g_duelDifficulty = 0;
int32_t g_duelWeaponMaxNum = 0;
uint8_t g_duelPartyHit = 0;
int32_t g_duelAttackLevel = 0;
int32_t g_duelDefenceLevel = 0;
int32_t g_duelHardnessLevel = 0;
uint8_t g_duelEnemyAttackJudge = 0;
