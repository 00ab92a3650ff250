#include "support/planner_players.h"

#include <algorithm>

#include "chara/chara.h"
#include "chara/human.h"
#include "chara/status.h"
#include "com/com_action.h"
#include "game/game_globals.h"
#include "game/screen_stage.h"
#include "story/party_slots.h"

namespace testing_support {

namespace {

bool Running(const CScreenStage& s, const COMAction* planner) {
  return std::find(s.comActions.begin(), s.comActions.end(), planner) != s.comActions.end();
}

}  // namespace

void HandPlayersToPlanners(CScreenStage& s) {
  // Only story stage play: the arena and free battle bring their own fighters and planners, and the
  // arena deletes the planners it finds running when it gives the story back.
  if (s.mode != 0 || g_versus || !s.stage) return;
  for (Chara* c : s.charas) {
    if (c->status->kind != 1 || c->status->playerNo < 1) continue;
    COMAction* planner = story::PlannerOf(s, *c);
    if (!planner || static_cast<Chara*>(planner->fighter) != c || Running(s, planner)) continue;
    planner->Reset(s.stage);
    planner->stage = s.stage;
    planner->balloonFont = s.StageFont();
    s.comActions.push_back(planner);
  }
}

int PlayersDrivenByPlanners(const CScreenStage& s) {
  int driven = 0;
  for (const COMAction* planner : s.comActions)
    if (planner && planner->fighter && planner->fighter->status->playerNo >= 1) ++driven;
  return driven;
}

}  // namespace testing_support
