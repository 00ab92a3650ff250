// Stand-in definitions, used only while nothing else in the program defines these settings.
#include "stage/versus_settings.h"

__attribute__((weak)) uint8_t g_versus = 0;
__attribute__((weak)) uint8_t g_host = 0;
__attribute__((weak)) uint8_t g_duelEnemyAttackJudge = 0;
