#include "support/planner_players.h"

#include <algorithm>

#include "chara/chara.h"
#include "chara/human.h"
#include "chara/status.h"
#include "com/com_action.h"
#include "game/game_globals.h"
#include "game/screen_stage.h"
#include "stage/stage.h"
#include "story/party_slots.h"

namespace testing_support {

namespace {

// The style entries of the chance that a calm, angry or hit planner keeps away and then gives up the
// fight: a player stays in the fight, so a planner playing a player slot never runs its fighter off.
constexpr size_t kKeepAwayEntries[] = {21, 39, 57};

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
    for (size_t entry : kKeepAwayEntries)
      if (entry < planner->style.size()) planner->style[entry] = 0;
    planner->Reset(s.stage);
    planner->stage = s.stage;
    planner->balloonFont = s.StageFont();
    s.comActions.push_back(planner);
  }
}

void CloseSectionExits(CScreenStage& s) {
  if (!s.stage) return;
  // The box walks go by the first column list of each kind.
  s.stage->changeCol1.clear();
  s.stage->shopCol1.clear();
}

int PlayersDrivenByPlanners(const CScreenStage& s) {
  int driven = 0;
  for (const COMAction* planner : s.comActions)
    if (planner && planner->fighter && planner->fighter->status->playerNo >= 1) ++driven;
  return driven;
}

}  // namespace testing_support
