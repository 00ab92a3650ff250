// The start of a game from the player set-up: the chosen fighters are made ready on the current stage,
// the stage's pictures and objects are built, a new story gets its families, every family is placed on
// the map, and stage play follows in the next frame with the stage music.
#include <cstdint>
#include <vector>

#include "catalogue/family.h"
#include "chara/chara.h"
#include "chara/status.h"
#include "game/game_globals.h"
#include "game/new_game_settings.h"
#include "game/screen_stage.h"
#include "menu/player_setup.h"
#include "play/spawn_fighter.h"
#include "shell/effect_sound.h"
#include "shell/game_random.h"
#include "shell/sound.h"
#include "shell/startup_objects.h"
#include "stage/stage.h"
#include "story/new_families.h"
#include "story/stage_start.h"

namespace setup {
namespace {

void FreeFrom(std::vector<EffectSound*>& list, size_t first) {
  for (size_t i = first; i < list.size(); ++i) {
    delete list[i];
    list[i] = nullptr;
  }
}

// What a game starts with unless a saved game brought its own.
void NewGameSettings(CScreenStage& s) {
  // The set-up has just chosen the players and friendly fire; the enemies' gauges are left to the items
  // it applied and to the special equipment below.
  ResetNewGameSettings(s, kKeepPlayerCount | kKeepPartyHit | kKeepEnemyGauges);
  s.stageNumber = 0;
  s.areaNumber = 0;
  g_learnTechniques = 1;
  g_attackLevel = 2;
  g_defenceLevel = 2;
  g_hardnessLevel = 2;
}

// Special equipment switched on before the start: the enemy gauges and the higher growth cap.
void ApplySpecialEquipment(CScreenStage& s) {
  const uint8_t gauges = s.specialItems.size() > 1 ? s.specialItems[1] : 0;
  if (gauges == 1) s.showEnemyGauges = 0;
  if (gauges == 2) s.showEnemyGauges = 1;
  if (s.specialItems.size() > 7 && s.specialItems[7] == 2) g_statCap255 = 1;
}

// On a stage with townspeople they dress like the lead member of a family drawn at random.
void PickTownspeopleLook(CScreenStage& s) {
  if (!s.stage || !s.stage->townspeopleOn || s.families.empty()) return;
  s.randomPick = int32_t(int64_t(Random()) * int64_t(s.families.size()) / 32768);
  const Family& family = *s.families[size_t(s.randomPick)];
  s.townspeopleLook = play::ReplacePresetCharacter(s, family.members.empty() ? 0 : family.members[0]);
}

}  // namespace

void ReleaseSceneVoices() {
  FreeFrom(g_voiceLists[2], 2);
  FreeFrom(g_voiceLists[0], 36);
  FreeFrom(g_voiceLists[1], 0);
}

void StartGame(CScreenStage& s) {
  s.figureSlots.clear();
  ReleaseSceneVoices();
  story::LoadStagePictures(s);
  story::GiveGaugePictures(s);
  story::ApplyEquippedItems(s);
  story::PlaceAtStandPoints(s);
  story::CreateMovableObjects(s);
  story::CreateSceneryObjects(s);
  story::CreateMovingObjects(s);
  story::CreateBackground(s);
  story::PutPlayersOnScreen(s);
  if (s.initNextFrame) story::CreateStartingFamilies(s);
  // A family that finds no free place stays off the map; the start goes on.
  for (Family* family : s.families) s.PlaceFamily(*family);
  if (!s.gameLoaded) NewGameSettings(s);
  s.mode = 0;
  if (s.playerCount + s.comCount >= 2) g_soloPlay = 0;
  s.setupCandidates.clear();
  s.modeFrame = 0;
  s.modeStep = 0;
  s.playerFlags.fill(0);
  s.takenMembers.clear();
  s.stageStarting = 1;
  s.playCountdown = 54000;
  ApplySpecialEquipment(s);
  PickTownspeopleLook(s);
  s.mapCursor = s.stageNumber;
  story::StartStageMusic(s);
  story::PlaceListener(s.stage ? s.stage->mapRows : 0);
}

}  // namespace setup
