// The same free battle again: the fight left behind is repaired in place rather than built anew.
#include <algorithm>
#include <set>

#include "arena/duel_result.h"
#include "chara/chara.h"
#include "chara/status.h"
#include "com/com_action.h"
#include "duel/duel_start.h"
#include "duel/versus_stage.h"
#include "game/screen_stage.h"
#include "stage/stage.h"

namespace arena {

namespace {

// Every fighter revived (a person marked out of play gets full gauges from the reset), its holds
// dropped, and each fighter of a place back on its stand point facing its side's way, with a player's
// chosen special move in hand again.
void PutFightersBack(CScreenStage& s) {
  const std::vector<int32_t>& moves = s.arenaState.entrantSpecialMoves;
  for (Chara* chara : s.charas) {
    Status& who = *chara->status;
    if (who.kind == 1) who.outOfPlay = 1;
    if (s.stage) chara->ResetForStage(s.stage->mapColumns, s.stage->mapRows);
    who.takeStatus = nullptr;
    who.heldKind = 0;
    who.takeType = 0;
    if (who.side < 1) continue;
    who.facing = who.hudSlot % 2 == 0 ? 1 : 0;
    if (s.stage) duel::StandOnDuelPoint(*s.stage, who);
    if (who.playerNo > 0 && who.hudSlot >= 0 && size_t(who.hudSlot) < moves.size()) {
      const int32_t weapon = moves[size_t(who.hudSlot)];
      if (weapon >= 1 && weapon <= 6) who.specialMove = int16_t(11 + weapon);
    }
  }
}

// The objects and weapons of the last fight go; nothing that stays may still point at them.
void RemoveThrownObjects(CScreenStage& s) {
  std::set<const Status*> gone;
  std::vector<Chara*> kept;
  for (Chara* chara : s.charas) {
    if (chara->status->kind >= 2) {
      gone.insert(chara->status);
      delete chara;
    } else {
      kept.push_back(chara);
    }
  }
  s.charas = std::move(kept);
  for (Chara* chara : s.charas) {
    Status& who = *chara->status;
    for (Status** link : {&who.takeStatus, &who.holdStatus, &who.lastAttacker, &who.pairedStatus})
      if (gone.count(*link)) *link = nullptr;
  }
}

}  // namespace

void RetryDuel(CScreenStage& s) {
  PutFightersBack(s);
  for (COMAction* planner : s.comActions)
    if (planner) planner->Reset(s.stage);
  RemoveThrownObjects(s);
  s.weaponBag.clear();
  duel::ScatterWeapons(s);
  for (Chara* chara : s.charas) {
    chara->status->areaChanged = 0;
    if (chara->status->playerNo > 0) chara->status->screenX = 304.0;
  }
  duel::SetStartingCamera(s);
  for (COMAction* planner : s.comActions)
    if (planner) planner->ChooseWeapon();
  duel::HandFightToStagePlay(s);
}

}  // namespace arena
