// The versus settings that the fall-out test reads. They belong to the game's settings; the game
// object's own definitions take the place of the stand-ins in versus_settings.cpp when it links.
#pragma once
#include <cstdint>

extern uint8_t g_versus;                // versus play (a free battle or an arena match) is running
extern uint8_t g_host;                  // the arena hosts the match
extern uint8_t g_duelEnemyAttackJudge;  // free-battle setting: a fighter that falls out is out
