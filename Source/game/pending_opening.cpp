// The beginning of a new story until the opening scene exists: in its first frame the story settings
// take their new-game values, the party is made, and the player set-up follows with the menu music.
#include "game/game_globals.h"
#include "game/screen_music.h"
#include "game/screen_stage.h"
#include "menu/new_party.h"

void CScreenStage::OpeningScene() {
  ClearFrame();
  if (!initNextFrame) return;
  accelType = 2;
  flowPhase = 0;
  influence = 1;
  g_difficulty = 3;
  stageNumber = 0;
  areaNumber = 0;
  speakSpeed = 2;
  minorEnemiesAtOnce = 4;
  minorEnemiesTotal = 1;
  g_partyHit = 0;
  g_enemyAttackJudge = 0;
  showEnemyGauges = 0;
  figureStates.clear();
  figureOffsets.clear();
  figureSlots = {0, 1, 2, 3};
  setup::BuildNewParty(*this);
  eventIndex = 0;
  talkStep = 0;
  // The set-up offers the four members; initNextFrame stays set, so the start makes the new story.
  setupCandidates = {0, 1, 2, 3};
  ChangeScreenMusic(*this, "Menu");
  mode = -2;
  modeFrame = 0;
}
