// Settings and state of the whole game that are not fields of the game object. The game object's
// constructor gives them their values for a new game; the return to the title gives them again.
#pragma once
#include <array>
#include <cstdint>

extern int32_t g_difficulty;   // story difficulty 0..6
extern int32_t g_attackLevel;  // overall attack, defence and hardness levels 0..4
extern int32_t g_defenceLevel;
extern int32_t g_hardnessLevel;
extern uint8_t g_learnTechniques;    // special moves can be learnt
extern uint8_t g_partyHit;           // friendly fire
extern uint8_t g_enemyAttackJudge;   // enemy attack judgement
extern uint8_t g_statCap255;         // base attributes capped at 255 instead of 127
extern uint8_t g_lowestDifficulty;   // lowest difficulty at which the party defeated an enemy
extern uint8_t g_soloPlay;           // the game is played by a single fighter
extern uint8_t g_versus;             // versus play
extern uint8_t g_host;               // versus play hosted by the arena
extern uint8_t g_routePlanned;       // a computer route was planned in this frame
extern int32_t g_weaponMaxNum;       // most weapons on a stage at once; 8 until a game starts
extern uint8_t g_bgmFlag;            // given to the music of a stage entry
// Frames left in which special moves can be learnt by repeating them: 3600 when a stage or area is
// entered, counted down by the stage play while above 0.
extern int32_t g_learnWindow;
extern uint8_t g_useTransparentBlt;  // never set: pictures are always drawn as mask pairs

// What lasts across games (the progress file): [0] an ending was reached, [1] and [2] the first and
// second ending value.
extern std::array<uint8_t, 3> g_endingSeen;
// Free-battle settings kept apart from the story's (the rest are fields of the game object).
extern int32_t g_duelDifficulty;       // 0..6
extern int32_t g_duelWeaponMaxNum;     // 0..8
extern uint8_t g_duelPartyHit;         // friendly fire in versus play
extern int32_t g_duelAttackLevel;      // 0..4
extern int32_t g_duelDefenceLevel;     // 0..4
extern int32_t g_duelHardnessLevel;    // 0..4
extern uint8_t g_duelEnemyAttackJudge;
