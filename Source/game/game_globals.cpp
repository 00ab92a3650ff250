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
int32_t g_stageTimer = 0;
uint8_t g_useTransparentBlt = 0;
