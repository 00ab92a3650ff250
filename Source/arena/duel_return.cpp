// The ways from the result screen back into the free-battle set-up: the fight is torn down, and the
// set-up goes on at the stage choice, the fighter choice or its main menu without being entered anew.
#include "arena/duel_result.h"
#include "arena/arena_flow.h"
#include "duel/roster_counts.h"
#include "duel/save_rosters.h"
#include "duel/setup_pages.h"
#include "chara/background/back.h"
#include "game/game_globals.h"
#include "game/new_game_settings.h"
#include "game/screen_music.h"
#include "game/screen_stage.h"
#include "shell/body_graphic.h"
#include "stage/stage.h"

namespace arena {

namespace {

void TearDownFight(CScreenStage& s) {
  s.mode = -7;
  s.listPage = 0;
  s.currentPlayer = 0;
  s.randomRoulette = 0;
  s.stageChoiceCursor = 0;
  s.duelStageFlag = 0;
  ClearMatch(s);
}

void DeletePlaceGraphics(CScreenStage& s) {
  for (BodyGraphic* holder : s.bodyGraphics[0]) delete holder;
  s.bodyGraphics[0].clear();
}

// The story's new-game settings and an empty battle; the free battle's own settings and rosters stay.
void ResetForMainMenu(CScreenStage& s) {
  ResetNewGameSettings(s);
  // The attack, defence and hardness levels the set-up copied in go back to the middle too.
  g_attackLevel = g_defenceLevel = g_hardnessLevel = 2;
  s.duelFighterCount = 0;
  s.viewSlide = s.menuSlide = 0;
  s.scrollX = 0;
  s.flowPhase = 0;
  s.stageNumber = s.areaNumber = 0;
  s.cursorY = 0;
  s.fightEndCount = 0;
  s.duelStageFlag = 0;
  duel::ClearSaveCharacters(s);
  s.teamSizes.clear();
  s.placeFighters.clear();
  s.arenaState.entrantSpecialMoves.clear();
  s.placePlayers.clear();
  s.DeleteStagePictures();
}

void ToMainMenu(CScreenStage& s) {
  s.modeStep = 0;
  DeletePlaceGraphics(s);
  ResetForMainMenu(s);
  if (s.duelMode == 1) {
    s.survivalRounds = 0;
    s.survivalFamily = 0;
    s.duelScores.clear();
    s.survivalRoundsPlayed = 0;
  }
  ChangeScreenMusic(s, "Opening");
}

}  // namespace

void ReturnToSetup(CScreenStage& s, SetupReturn where) {
  TearDownFight(s);
  switch (where) {
    case SetupReturn::StageChoice:
      s.modeStep = 13;
      ChangeScreenMusic(s, "Menu");
      break;
    case SetupReturn::FighterChoice:
      s.modeStep = 12;
      duel::FillPlaces(s, duel::CountRoster(s).Size());
      DeletePlaceGraphics(s);
      ChangeScreenMusic(s, "Menu");
      duel::PushFighterChoiceHelp(s);
      break;
    case SetupReturn::MainMenu: ToMainMenu(s); break;
  }
}

void FinishSurvivalRound(CScreenStage& s) {
  if (s.survivalRoundsPlayed < s.survivalRounds) {
    TearDownFight(s);
    s.modeStep = 13;
    ++s.survivalRoundsPlayed;
    ChangeScreenMusic(s, "Menu");
  } else {
    ReturnToSetup(s, SetupReturn::MainMenu);
  }
}

}  // namespace arena
