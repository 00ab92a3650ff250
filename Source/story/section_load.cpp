// Loading the section a party walks into: its pictures, the old section's people and objects gone,
// the party at the entrance, the section's own objects, its boss music and the view on the players.
#include <cstdio>
#include <vector>

#include "catalogue/family.h"
#include "chara/boxes/hold_sphere.h"
#include "chara/chara.h"
#include "chara/status.h"
#include "com/com_action.h"
#include "game/game_globals.h"
#include "game/screen_stage.h"
#include "play/scenario_processes.h"
#include "play/spawn_fighter.h"
#include "shell/body_graphic.h"
#include "shell/game_random.h"
#include "shell/sound.h"
#include "stage/stage.h"
#include "story/stage_entry.h"
#include "story/stage_start.h"

namespace story {

void RemoveOldSection(CScreenStage& s) {
  std::vector<Chara*> held;
  for (Chara* chara : s.charas) {
    Status& st = *chara->status;
    const bool isHeld = st.kind >= 2 && chara->holdSphere && chara->holdSphere->holder && st.holdStatus;
    if (isHeld) held.push_back(chara);
    if (st.side <= 0 && !isHeld) st.removed = 1;
  }
  // A held object comes along where it is; one whose holder stays behind is let go first, loose,
  // so that the clean-up below does not take it with its holder as stage play does.
  for (Chara* object : held)
    if (object->holdSphere->holder->removed) HoldSphere::ReleaseHeld(*object->status);
  // Stage play's clean-up cuts every tie to a removed chara, loose objects' too.
  s.RemoveCharas();
}

void ResetPlanners(CScreenStage& s) {
  for (COMAction* planner : s.comActions) {
    planner->Reset(s.stage);
    planner->balloonFont = s.StageFont();
  }
}

void PickTownspeopleLook(CScreenStage& s) {
  if (!s.stage || !s.stage->townspeopleOn || s.families.empty()) return;
  s.randomPick = int32_t(int64_t(Random()) * int64_t(s.families.size()) / 32768);
  const Family& f = *s.families[size_t(s.randomPick)];
  if (!f.members.empty()) s.townspeopleLook = play::ReplacePresetCharacter(s, f.members[0]);
}

void PrepareBossMusic(CScreenStage& s) {
  for (const Family* f : s.families) {
    if (f->stageNo != s.stageNumber || f->areaNo != s.areaNumber) continue;
    delete s.bgm2;
    std::snprintf(s.pathBuffer, sizeof s.pathBuffer, "Bgms/Boss%d.wav", f->bossBgm);
    std::snprintf(s.pathBuffer2, sizeof s.pathBuffer2, "Bgms/Boss%d.txt", f->bossBgm);
    s.bgm2 = new Sound(s.pathBuffer, s.pathBuffer2);
  }
}

}  // namespace story

namespace {

void SwitchToMusic(CScreenStage& s, const char* name, int number) {
  delete s.bgm;
  std::snprintf(s.pathBuffer, sizeof s.pathBuffer, "Bgms/%s%d.wav", name, number);
  std::snprintf(s.pathBuffer2, sizeof s.pathBuffer2, "Bgms/%s%d.txt", name, number);
  s.bgm = new Sound(s.pathBuffer, s.pathBuffer2);
}

// A visitor scene opens the section when the stage allows one and a visitor row can fire.
void StartVisitorScene(CScreenStage& s) {
  if (!s.stage || !s.stage->bossMusicOn) return;
  const int32_t j = story::FirstLiveScenarioRow(s, 2);
  if (j < 0) return;
  const int32_t k = size_t(j) < s.processParams.size() ? s.processParams[size_t(j)] : -1;
  const std::vector<int16_t>* talk = k >= 0 && size_t(k) < s.eventTalkRows.size() ? &s.eventTalkRows[size_t(k)] : nullptr;
  SwitchToMusic(s, "Boss", talk && talk->size() > 1 ? (*talk)[1] : 0);
  // Only the player's side 1 stays in the picture while the visitor talks.
  for (Chara* chara : s.charas)
    if (chara->status->side != 1) chara->status->areaEntryFlag = 1;
  s.mode = 32;
  s.eventTalkRow = k;
  s.processRow = j;
  s.firstFrame = 1;
  play::MarkRow(s, size_t(j));
}

}  // namespace

void CScreenStage::LoadStageSection() {
  if (!stage) {
    stageEntryStep = 0;
    mode = 0;
    return;
  }
  story::LoadStagePictures(*this, nextStage, nextArea, stage->variant != 0);
  story::CreateBackground(*this);
  for (size_t list = 1; list <= 2; ++list) {
    for (BodyGraphic* holder : bodyGraphics[list]) delete holder;
    bodyGraphics[list].clear();
  }

  story::RemoveOldSection(*this);
  story::GiveGaugePictures(*this);
  for (Chara* chara : charas) {
    chara->ResetForStage(stage->mapColumns, stage->mapRows);
    if (chara->status->side >= 1) stage->PlaceAtStandPoint(*chara->status, nextEntrance);
  }
  story::ResetPlanners(*this);
  story::PickTownspeopleLook(*this);
  mode = 0;
  StartVisitorScene(*this);

  story::CreateMovableObjects(*this);
  for (Chara* chara : charas) chara->status->areaChanged = 0;
  story::PutPlayersOnScreen(*this);
  story::CreateSceneryObjects(*this);
  story::CreateMovingObjects(*this);
  stageNumber = nextStage;
  areaNumber = nextArea;

  story::PrepareBossMusic(*this);
  story::PlaceListener(stage->mapRows);

  g_learnWindow = 3600;
  UpdateCamera();
  if (bgm) bgm->Play(true);
  stageEntryStep = 0;
}
