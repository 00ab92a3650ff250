// The twelve free-battle settings as the running game holds them (in the game object and in globals).
#pragma once
#include "game/game_globals.h"
#include "game/screen_stage.h"
#include "game/tables/duel_settings.h"

namespace testing_support {

// Spreads the settings over the places the game keeps them: difficulty, weapon maximum, party hit
// and the four level and judge values go into globals, and the rest into the stage object's
// fields. HeldDuelSettings reads the same places back, so holding then reading gives the same
// values.
inline void HoldDuelSettings(CScreenStage& s, const tables::DuelSettings& v) {
  g_duelDifficulty = v.difficulty;
  s.duelSpeakSpeed = v.speakSpeed;
  s.duelAccelType = v.accelType;
  s.duelInfluence = v.influence;
  g_duelWeaponMaxNum = v.weaponMaxNum;
  s.duelCharaTotal = v.charaTotal;
  g_duelPartyHit = v.partyHit;
  s.duelSameChara = v.sameChara;
  g_duelAttackLevel = v.attackLevel;
  g_duelDefenceLevel = v.defenceLevel;
  g_duelHardnessLevel = v.hardnessLevel;
  g_duelEnemyAttackJudge = v.enemyAttackJudge;
}

// Brace initialization fills DuelSettings in its declaration order, so this list must keep the
// order HoldDuelSettings reads from.
inline tables::DuelSettings HeldDuelSettings(const CScreenStage& s) {
  return {g_duelDifficulty,   s.duelSpeakSpeed, s.duelAccelType,     s.duelInfluence,
          g_duelWeaponMaxNum, s.duelCharaTotal, g_duelPartyHit,      s.duelSameChara,
          g_duelAttackLevel,  g_duelDefenceLevel, g_duelHardnessLevel, g_duelEnemyAttackJudge};
}

}  // namespace testing_support
