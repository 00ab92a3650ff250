// What the tests of a versus fight's start share: a flat duel stage made from a description and a
// small roster of four places in two teams.
#pragma once
#include <string>

#include "../../tools/datagen/stage_writer.h"
#include "game/screen_stage.h"
#include "stage/stage.h"
#include "support/test_world.h"

namespace versus_fixture {

// A flat stage of 60 × 20 cells with eight duel stand points along row 10, columns 10, 15, .., 45.
inline stagegen::StageDesc DuelDesc() {
  stagegen::StageDesc d = testworld::FlatStage(60, 20);
  d.name = "DuelStage9";
  for (int k = 0; k < 8; ++k) d.duelPoints[size_t(k)] = {10 + 5 * k, 10, 0};
  return d;
}

// Makes the described stage the current one (any stage before it is deleted with the fight).
inline Stage& UseStage(CScreenStage& s, const stagegen::StageDesc& d = DuelDesc()) {
  s.DeleteStageObjects();
  s.DeleteStages();
  s.stage = new Stage(d.name, stagegen::WriteStageFile(d));
  s.stageNumber = 9;
  s.areaNumber = 0;
  s.duelStageFlag = 1;
  return *s.stage;
}

// Four computer places in teams of 2 and 2. Pool position 0 is row 0 of the first table, position 1
// row 0 of the second table: 100 in every stat, spirit 10, stamina 100, style 0.
inline void PrepareRoster(CScreenStage& s) {
  s.saveCharaValues.clear();
  s.saveCharaNames.clear();
  s.saveCharaMoves.clear();
  s.savePlayerBags.clear();
  s.savePlayerOwned.clear();
  s.duelChara2Rows = {{0, 100, 100, 100, 100, 100, 100, 100, 100, 10, 100, 0, 0, 0, 0, 0, 0}};
  s.duelChara2Names = {"Second"};
  s.duelChara2Moves = {{}};
  s.duelChara2Effects = {{}};
  s.charaPool = {0, 0};
  s.charaPoolOn = {true, true};
  s.teamPool.clear();
  s.teamPoolOn.clear();
  s.duelFighterCount = 4;
  s.teamSizes = {2, 2};
  s.placeFighters = {0, 1, 0, 1};
  s.placePlayers = {0, 0, 0, 0};
  s.arenaState.entrantSpecialMoves = {0, 0, 0, 0};
  s.duelHandiFlags.assign(64, false);
  s.duelMode = 0;
}

}  // namespace versus_fixture
