// The first three steps of a stage-play frame: charas flagged as removed are deleted with their
// planners, out-of-play charas lose every tie, and in versus play loose objects come back from the
// map's side edges. Nothing is deleted where it is beaten or falls; the code that decides it only sets
// a flag, and these steps act on the flags before anything else runs.
#include <algorithm>

#include "chara/base_sphere.h"
#include "chara/chara.h"
#include "chara/hold_sphere.h"
#include "chara/human.h"
#include "chara/status.h"
#include "com/com_action.h"
#include "game/game_globals.h"
#include "game/screen_stage.h"
#include "stage/stage.h"

namespace {

// How much of the ties a chara's going cuts.
enum class Going {
  removed,    // deleted: held objects are let go with their hold type, carried objects go too
  atMapEdge,  // a loose object deleted at the map's edge: planners keep their targets
  outOfPlay,  // stays in the list: what it carries is dropped by the clean-up itself
};

bool IsIn(const std::vector<Chara*>& list, const Chara* chara) {
  return std::find(list.begin(), list.end(), chara) != list.end();
}

bool IsIn(const std::vector<COMAction*>& list, const COMAction* planner) {
  return std::find(list.begin(), list.end(), planner) != list.end();
}

// Every chara and planner forgets X.
void CutTies(CScreenStage& s, Chara& x, Going how) {
  Status* gone = x.status;
  for (size_t i = 0; i < s.charas.size(); ++i) {
    Chara& c = *s.charas[i];
    Status& cs = *c.status;
    if (c.holdSphere && c.holdSphere->holder == gone) c.holdSphere->holder = nullptr;
    if (cs.takeStatus == gone) cs.takeStatus = nullptr;
    if (cs.holdStatus == gone) {
      cs.holdStatus = nullptr;
      if (how == Going::removed) cs.holdType = 0;
    }
    if (cs.lastAttacker == gone) cs.lastAttacker = nullptr;
    if (cs.pairedStatus == gone) cs.pairedStatus = nullptr;
    if (how != Going::outOfPlay && gone->takeStatus == &cs) {
      cs.holdType = 0;
      cs.holdStatus = nullptr;
      // What a deleted chara carries goes with it: later in this walk, or in the next frame.
      if (how == Going::removed && cs.kind >= 2) cs.removed = 1;
    }
    if (c.baseSphere) std::erase(c.baseSphere->riders, gone);
  }
  for (COMAction* planner : s.comActions) {
    if (how != Going::atMapEdge && planner->target == &x) planner->target = nullptr;
    if (planner->fetchTarget == &x) planner->fetchTarget = nullptr;
  }
}

// Erasing charas[e] moves every later chara one place forward: the chara indices that records keep
// follow them, and one that named the erased chara names none.
void EraseChara(CScreenStage& s, size_t e) {
  s.charas.erase(s.charas.begin() + std::ptrdiff_t(e));
  for (Chara* c : s.charas) {
    int32_t& index = c->status->objectOwner;
    if (index == int32_t(e)) index = -1;
    else if (index > int32_t(e)) --index;
  }
}

}  // namespace

void CScreenStage::RemoveCharas() {
  for (size_t i = 0; i < charas.size();) {
    Chara* x = charas[i];
    Status& xs = *x->status;
    if (xs.removed) {
      // A party member whose planner gave up the fight and ran it off the screen is not deleted: it
      // stays on the list out of play, as one that fell out does, with its slot and planner, and the
      // next section load (also the one after a defeat) revives it at the party's entrance. The
      // out-of-play clean-up below cuts its ties in this same frame.
      if (IsIn(party, x) || IsIn(outsiders, x)) {
        xs.removed = 0;
        xs.outOfPlay = 1;
        ++i;
        continue;
      }
      DestroyChara(i);
      continue;
    }
    const bool loose = !x->holdSphere || !x->holdSphere->holder;
    const bool atEdge = stage && (xs.areaXLA <= 0 || xs.areaXRA >= stage->mapColumns - 1);
    if (xs.kind >= 2 && loose && !g_versus && atEdge) {
      CutTies(*this, *x, Going::atMapEdge);
      EraseChara(*this, i);
      delete x;
      continue;
    }
    ++i;
  }
}

void CScreenStage::CleanUpOutOfPlay() {
  for (size_t i = 0; i < charas.size(); ++i) {
    Chara& x = *charas[i];
    Status& xs = *x.status;
    if (!xs.outOfPlay) continue;
    if (x.holdSphere) {
      delete x.holdSphere;
      x.holdSphere = nullptr;
    }
    if (xs.takeStatus) {
      xs.takeStatus->hitType = 11;
      xs.takeStatus->holdType = 0;
      xs.takeStatus = nullptr;
    }
    xs.holdStatus = nullptr;
    xs.lastAttacker = nullptr;
    xs.pairedStatus = nullptr;
    if (x.baseSphere) x.baseSphere->riders.clear();
    CutTies(*this, x, Going::outOfPlay);
  }
}

void CScreenStage::ThrowBackAtVersusEdge() {
  if (!g_versus || !stage) return;
  for (size_t i = 0; i < charas.size(); ++i) {
    Chara& x = *charas[i];
    Status& xs = *x.status;
    if (xs.kind < 2 || (x.holdSphere && x.holdSphere->holder)) continue;
    if ((xs.areaXLA <= 0 && xs.moveX <= 0) || (xs.areaXRA >= stage->mapColumns - 1 && xs.moveX >= 0)) {
      xs.hitType = 48;
      xs.count = 16;
      xs.actionStart = 1;
    }
  }
}

void CScreenStage::DestroyChara(size_t index) {
  if (index >= charas.size()) return;
  Chara* x = charas[index];
  for (size_t p = 0; p < comActions.size();) {
    COMAction* planner = comActions[p];
    if (static_cast<Chara*>(planner->fighter) != x) {
      ++p;
      continue;
    }
    comActions.erase(comActions.begin() + std::ptrdiff_t(p));
    if (!IsIn(partyComActions, planner) && !IsIn(outsiderComActions, planner)) delete planner;
  }
  CutTies(*this, *x, Going::removed);
  EraseChara(*this, index);
  if (!IsIn(party, x) && !IsIn(outsiders, x)) delete x;
}
