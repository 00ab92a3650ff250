// One frame of stage play: what has to go is removed, every chara steps through its operations and
// its boxes are tested against every chara in a fixed order, then the fight's ends are settled, the
// players may leave the section, and the camera follows them. Nothing is drawn here.
//
// Every walk over the chara list goes front to back by index and reads the list's size again before
// each element, so a chara appended during a walk is visited by that same walk.
#include "chara/background/back.h"
#include "chara/boxes/base_sphere.h"
#include "chara/chara.h"
#include "chara/boxes/damage_chara.h"
#include "chara/boxes/finish_sphere.h"
#include "chara/boxes/guard_sphere.h"
#include "chara/boxes/hit_sphere.h"
#include "chara/boxes/hold_sphere.h"
#include "chara/human.h"
#include "chara/status.h"
#include "catalogue/family.h"
#include "com/com_action.h"
#include "game/game_globals.h"
#include "game/screen_stage.h"
#include "play/family_appearances.h"
#include "play/fight_end.h"
#include "play/scenario_processes.h"
#include "play/survival_top_up.h"
#include "play/townspeople.h"
#include "play/weapon_requests.h"
#include "shell/sound.h"
#include "stage/stage.h"

namespace {

template <class Box>
void DeleteFromTheBack(std::vector<Box*>& boxes) {
  while (!boxes.empty()) {
    delete boxes.back();
    boxes.pop_back();
  }
}

// Out of the fight for the action, body size and physics steps.
bool Sidelined(const Status& s) { return s.fallen || s.outOfPlay; }

}  // namespace

void CScreenStage::UpdateStage() {
  if (!stage) return;
  std::vector<Chara*>& c = charas;

  RemoveCharas();
  CleanUpOutOfPlay();
  ThrowBackAtVersusEdge();

  play::RunScenarioProcesses(*this);

  // The families: the one standing on this section sends its fighters, the others travel.
  bool familyPresent = play::UpdateFamilyAppearances(*this);
  if (play::TopUpSurvival(*this)) familyPresent = true;

  // Townspeople walk through while no family stands here and no boss music plays.
  if (!familyPresent && stage->townspeopleOn && !bgm2Active && !g_versus && !endingTrigger2)
    play::UpdateTownspeople(*this);

  // The boss music ends with the last enemy: the normal music starts again from its beginning.
  if (bgm2Active && !g_versus) {
    bool enemyLeft = false;
    for (size_t i = 0; i < c.size(); ++i) enemyLeft = enemyLeft || c[i]->status->side < 0;
    if (!enemyLeft) {
      bgm2Active = 0;
      if (bgm2) bgm2->Stop();
      if (bgm) {
        bgm->Stop();
        bgm->Play(true);
      }
    }
  }

  for (size_t i = 0; i < families.size();) {
    if (families[i]->removeFlag) {
      delete families[i];
      families.erase(families.begin() + std::ptrdiff_t(i));
    } else {
      ++i;
    }
  }

  if (!g_versus) play::EndPlayCountdown(*this);

  // Once every object lies still on floor 22, each starts its state 61.
  bool allResting = true;
  for (size_t i = 0; i < c.size(); ++i)
    if (c[i]->status->kind >= 2 && !c[i]->status->warpFlag) allResting = false;
  if (allResting)
    for (size_t i = 0; i < c.size(); ++i) {
      Status& s = *c[i]->status;
      if (s.kind >= 2 && s.hitType != 61) {
        s.hitType = 61;
        s.objectState = 64;
      }
    }

  play::ServeWeaponRequests(*this);

  // The computer planners look at every chara and decide; one made during this frame starts inactive
  // and thinks from the next frame on.
  std::vector<COMAction*>& planners = comActions;
  auto running = [](const COMAction* p) { return p->active && p->fighter && !p->fighter->status->outOfPlay; };
  for (size_t i = 0; i < planners.size(); ++i)
    if (running(planners[i])) planners[i]->charas.clear();
  for (size_t i = 0; i < planners.size(); ++i) {
    if (!running(planners[i])) continue;
    planners[i]->AddCharas(c);
    planners[i]->SetScrollX(scrollX);
  }
  for (size_t i = 0; i < planners.size(); ++i)
    if (running(planners[i]) && !planners[i]->fighter->status->collectable) planners[i]->Think();
  for (size_t i = 0; i < planners.size(); ++i) planners[i]->active = 1;

  // No stamina comes back while no family stands on the section.
  if (!familyPresent && !g_versus)
    for (size_t i = 0; i < c.size(); ++i)
      if (c[i]->status->itemEffect6()) c[i]->status->setItemTimer(960);

  for (size_t i = 0; i < c.size(); ++i) c[i]->Tick();

  static constexpr int32_t kWaterPeriods[] = {66, 30, 24, 18, 12};
  flowPhase += 1;
  if (accelType >= 0 && accelType <= 4 && flowPhase >= kWaterPeriods[accelType]) flowPhase = 0;

  if (defeatDelay > 0) --defeatDelay;

  for (size_t i = 0; i < c.size(); ++i) {
    const Status& s = *c[i]->status;
    if (!s.outOfPlay && !s.fallen && !s.collectable) continue;
    DeleteFromTheBack(c[i]->guardSpheres);
    DeleteFromTheBack(c[i]->hitSpheres);
  }

  for (size_t i = 0; i < c.size(); ++i)
    if (c[i]->status->shadowOff == 0 && !c[i]->status->outOfPlay) stage->CheckDamageWall(*c[i]->status);
  for (size_t i = 0; i < c.size(); ++i) c[i]->status->outsideLeft = stage->outsideLeft;

  stage->objects.clear();
  for (size_t i = 0; i < c.size(); ++i)
    if (c[i]->status->backType >= 0) stage->AddObject(c[i]->status);
  stage->UpdateMoves();

  // Moving pictures take their cell from the stage's picture table.
  if (!stage->moveGraphicLeft.empty())
    for (size_t i = 0; i < c.size(); ++i) {
      const Status& s = *c[i]->status;
      if (s.backType < 0) continue;
      auto& d = c[i]->drawParams;
      const size_t g = size_t(s.objectIndex);
      if (s.objectIndex < 0 || g >= stage->moveGraphicLeft.size() || g >= stage->moveGraphicTop.size() ||
          g >= stage->moveGraphicWidth.size() || g >= stage->moveGraphicHeight.size() ||
          g >= stage->moveGraphicX.size() || g >= stage->moveGraphicY.size() || g >= stage->moveGraphicZ.size()) {
        d[12] = d[13] = d[4] = d[5] = d[21] = d[22] = d[23] = 0;
        continue;
      }
      d[12] = stage->moveGraphicLeft[g];
      d[13] = stage->moveGraphicTop[g];
      d[4] = stage->moveGraphicWidth[g];
      d[5] = stage->moveGraphicHeight[g];
      d[21] = int32_t(stage->moveGraphicX[g]);
      d[22] = int32_t(stage->moveGraphicY[g]);
      d[23] = int32_t(stage->moveGraphicZ[g]);
    }

  for (size_t a = 0; a < c.size(); ++a)
    for (size_t h = 0; h < c[a]->hitSpheres.size(); ++h)
      for (size_t b = 0; b < c.size(); ++b) c[a]->hitSpheres[h]->Test(c[b]->status);

  // A retired fighter pays its reward to the person that touches it.
  for (size_t a = 0; a < c.size(); ++a)
    for (size_t b = 0; b < c.size(); ++b)
      if (b != a && c[a]->status->collectable && c[b]->status->kind == 1 && !c[b]->status->outOfPlay)
        c[a]->CheckContact(c[b]->status);

  for (size_t a = 0; a < c.size(); ++a)
    for (size_t g = 0; g < c[a]->guardSpheres.size(); ++g)
      for (size_t b = 0; b < c.size(); ++b) c[a]->guardSpheres[g]->Test(c[b]->status);

  for (size_t a = 0; a < c.size(); ++a)
    for (size_t b = 0; b < c.size(); ++b)
      if (c[a]->finishSphere) c[a]->finishSphere->Test(c[b]->status);

  for (size_t a = 0; a < c.size(); ++a)
    for (size_t b = 0; b < c.size(); ++b) {
      if (!c[a]->holdSphere) break;
      Status* carried = c[b]->status->takeStatus;
      if (!carried) {
        c[a]->holdSphere->TestGrab(c[b]->status, nullptr, !c[a]->hitSpheres.empty(), c[a]->baseSphere);
        continue;
      }
      for (size_t k = 0; k < c.size() && c[a]->holdSphere; ++k)
        if (c[k]->status == carried)
          c[a]->holdSphere->TestGrab(c[b]->status, c[k]->holdSphere, !c[a]->hitSpheres.empty(), c[a]->baseSphere);
    }

  for (size_t i = 0; i < c.size(); ++i)
    if (!Sidelined(*c[i]->status)) c[i]->Act();

  for (size_t i = 0; i < c.size(); ++i)
    if (c[i]->holdSphere) c[i]->holdSphere->ProcessHold();

  for (size_t i = 0; i < c.size(); ++i)
    if (!Sidelined(*c[i]->status)) c[i]->UpdateBodySize();

  // Nobody is warped in the first frame on a stage.
  if (!stageStarting)
    for (size_t i = 0; i < c.size(); ++i) {
      const Status& s = *c[i]->status;
      if (Sidelined(s) || s.collectable || !c[i]->input) continue;
      stage->CheckWarp(*c[i]->status, *c[i]->input);
      if (stage->warped) c[i]->ResetForArea(stage->mapColumns, stage->mapRows);
    }

  for (size_t i = 0; i < c.size(); ++i)
    if (!Sidelined(*c[i]->status)) c[i]->ApplyPhysics();

  for (size_t i = 0; i < planners.size(); ++i)
    if (running(planners[i])) planners[i]->CheckEdge();

  // A standing box that nobody rides and nothing can land on is left out: its tests change nothing.
  for (size_t a = 0; a < c.size(); ++a)
    if (c[a]->baseSphere && !c[a]->baseSphere->Inert())
      for (size_t b = 0; b < c.size() && c[a]->baseSphere; ++b) c[a]->baseSphere->Test(c[b]->status);

  for (size_t i = 0; i < c.size(); ++i)
    if (c[i]->status->shadowOff == 0) stage->MoveChara(*c[i]->status, uint16_t(int16_t(accelType)));

  if (!g_versus)
    for (size_t i = 0; i < c.size(); ++i) {
      const Status& s = *c[i]->status;
      if (s.playerNo >= 1 && s.shadowOff == 0 && c[i]->input) stage->StopAtMapEdge(*c[i]->status, *c[i]->input);
    }

  if (background) background->SetWaterFlow(accelType, flowPhase, influence);
  for (size_t i = 0; i < c.size(); ++i) c[i]->SetWaterFlow(accelType, flowPhase, influence);

  for (size_t i = 0; i < c.size(); ++i) c[i]->Move();
  for (size_t i = 0; i < c.size(); ++i) c[i]->SelectPose();

  for (size_t i = 0; i < c.size(); ++i)
    for (size_t k = 0; k < c[i]->hitSpheres.size(); ++k) c[i]->hitSpheres[k]->Update();
  for (size_t i = 0; i < c.size(); ++i)
    for (size_t k = 0; k < c[i]->guardSpheres.size(); ++k) c[i]->guardSpheres[k]->Update();
  for (size_t i = 0; i < c.size(); ++i)
    for (size_t k = 0; k < c[i]->damageCharas.size(); ++k) c[i]->damageCharas[k]->Update();
  for (size_t i = 0; i < c.size(); ++i)
    if (c[i]->finishSphere) c[i]->finishSphere->Update();
  for (size_t i = 0; i < c.size(); ++i)
    if (c[i]->holdSphere) c[i]->holdSphere->Update();
  for (size_t i = 0; i < c.size(); ++i)
    if (c[i]->baseSphere) c[i]->baseSphere->Update();

  if (!g_versus)
    for (size_t i = 0; i < c.size(); ++i)
      if (c[i]->status->playerNo >= 1 && c[i]->input) stage->CheckAreaChange(*c[i]->status, *c[i]->input);

  play::RunFightClock(*this);
  play::CheckFightEnd(*this);

  for (size_t i = 0; i < c.size(); ++i) stage->CheckDeleteArea(*c[i]->status);
  play::TakeFallenOutOfPlay(*this);
  play::PlaceVersusDropOuts(*this);

  // The clear-all move: every object drops where it is, transformations end, and every box goes.
  for (size_t a = 0; a < c.size(); ++a) {
    if (c[a]->status->attackType != 26) continue;
    for (size_t b = 0; b < c.size(); ++b) {
      Status& s = *c[b]->status;
      if (s.kind >= 2 && s.holdType == 0) {
        s.hitType = 11;
        s.objectFlag1 = 0;
        s.objectFrame = 0;
        s.holdStatus = nullptr;
        s.takeStatus = nullptr;
      }
      if (s.growthPending) {
        s.growthPending = 0;
        s.soundFlagB = 1;
      }
      DeleteFromTheBack(c[b]->guardSpheres);
      DeleteFromTheBack(c[b]->hitSpheres);
    }
  }

  ResolveMoveEffects();
  CheckAreaLeave();
  UpdateCamera();
  EndStageFrame();
}
