// The opening scene's frame, its entry on the first frame and its skip rule.
#include <cstdint>
#include <string>
#include <vector>

#include "chara/chara.h"
#include "chara/neutral_human.h"
#include "chara/status.h"
#include "game/menus/menu_kit.h"
#include "game/new_game_settings.h"
#include "game/screen_music.h"
#include "game/screen_stage.h"
#include "menu/new_party.h"
#include "play/townspeople.h"
#include "scene/opening.h"
#include "scene/scene_controls.h"
#include "scene/scene_lines.h"
#include "scene/scene_people.h"
#include "shell/game_random.h"
#include "shell/startup_objects.h"

namespace scene {
namespace {

constexpr int32_t kTownspeople = 3;
constexpr int32_t kOpeningTitleFrames = 320;

}  // namespace

NeutralHuman* NewSceneTownsperson(CScreenStage& s, int32_t l) {
  play::TownspersonLook look = play::NeutralRowLook(s, l);
  look.personNo = 0;
  look.groundZ = s.defaultTopographyZ;
  return play::NewTownsperson(s, look);
}

void EnterOpening(CScreenStage& s) {
  // The players and the weapon limit stay: the set-up after the opening chooses the players, and the
  // new game's start sets the limit.
  ResetNewGameSettings(s, kKeepPlayerCount | kKeepWeaponMaxNum);
  s.flowPhase = 0;
  s.stageNumber = 0;
  s.areaNumber = 0;

  for (int32_t n = 2; n <= 9; ++n) StoreVoice(g_voiceLists[2], n, "Sounds/quentei%d.wav");
  for (int32_t n = 0; n <= 16; ++n) StoreVoice(g_voiceLists[1], n, "Sounds/event%d.wav");

  s.figureStates.clear();
  s.figureOffsets.clear();
  for (Chara* townsperson : s.charas2) delete townsperson;
  s.charas2.clear();
  s.figureSlots = {0, 1, 2, 3};
  setup::BuildNewParty(s);
  for (int32_t l = 0; l < kTownspeople; ++l) s.charas2.push_back(NewSceneTownsperson(s, l));

  s.eventIndex = 0;
  s.initNextFrame = 0;
  s.talkStep = 0;
  // The first page always starts with the strip at the bottom, whatever screen came before.
  s.loadingCount = 0;
}

void ApplyOpeningSkip(CScreenStage& s, const SceneControls& in) {
  if (!in.start) return;
  if (s.modeStep >= 1 && s.modeStep <= 3) {
    s.modeStep = 4;
    s.talkCount = kOpeningTitleFrames;
    s.talkStep = int32_t(int64_t(Random()) * 3 / 32768);
    menukit::DeleteBalloonList(s.balloons);
    ChangeScreenMusic(s, "Opening");
  } else if (s.modeStep == 4) {
    s.talkCount = 0;
    menukit::DeleteBalloonList(s.balloons);
  }
}

}  // namespace scene

void CScreenStage::OpeningScene() {
  const SceneControls in = MergeSceneControls(inputs, inputs.size());
  if (initNextFrame) scene::EnterOpening(*this);
  BeginSceneFrame();
  scene::ApplyOpeningSkip(*this, in);
  extraRow = scene::ExtraRow(presetChoices);
  switch (modeStep) {
    case 0: PlaySceneIntro(2, 7, true); break;
    case 1: scene::RunOpeningWalk(*this); break;
    case 2: scene::RunOpeningTalk(*this); break;
    case 3: scene::RunOpeningIndoor(*this); break;
    case 4: scene::RunOpeningTitle(*this); break;
    default: break;
  }
  UpdateSceneBalloons();
  if (modeStep == 0 && introExitCount > 22) StartSceneStage(0, 2);
  EndSceneFrame();
}
