// The free battle's part of the return to the title by the full reset: the rosters, the chosen save
// characters, the battle's size and the survival state go back to their start values. The item
// flags, the scratch lists, the fighters of the last fight and the settings stay.
#include "duel/hint_balloons.h"
#include "duel/save_rosters.h"
#include "game/screen_stage.h"

void CScreenStage::ResetDuelWork() {
  charaPool.clear();
  charaPoolOn.clear();
  teamPool.clear();
  teamPoolOn.clear();
  saveCharaOn.clear();
  duel::ClearSaveCharacters(*this);
  teamSizes.clear();
  placeFighters.clear();
  arenaState.entrantSpecialMoves.clear();
  duelScores.clear();
  placePlayers.clear();
  duelFighterCount = 0;
  randomRoulette = 0;
  stageChoiceCursor = 0;
  duelStageFlag = 0;
  duelMode = 0;
  survivalRounds = 0;
  survivalFamily = 0;
  survivalRoundsPlayed = 0;
  repeatDelayX = repeatDelayY = 0;
}
