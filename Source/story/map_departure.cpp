// The party's departure from the travel map: the chosen stage built from its first area around the
// party, one stage-play update, and the pause menu over the new stage.
#include <cstdio>
#include <string>

#include "chara/chara.h"
#include "chara/status.h"
#include "game/game_globals.h"
#include "game/menus/menu_kit.h"
#include "game/screen_stage.h"
#include "platform/d3d9.h"
#include "platform/encoding.h"
#include "platform/window.h"
#include "shell/inputconvert.h"
#include "shell/sound.h"
#include "shell/system_settings.h"
#include "shell/winmain.h"
#include "stage/stage.h"
#include "story/stage_entry.h"
#include "story/stage_start.h"
#include "story/travel_map.h"
#include "text/speak_chara.h"

namespace story {

namespace {

// Every report names the frame (75) and the picture slot (46) of the load that failed.
void ReportPictureProblems(const PictureProblems& problems) {
  const std::string caption = enc::Cp932("枠　") + "46";
  auto report = [&](bool shown, const char* text) {
    if (shown) win::MessageBox(nullptr, (enc::Cp932(text) + "75").c_str(), caption.c_str(), win::MB_OK);
  };
  report(problems.notLoaded, "デフォ失敗　");
  report(problems.noSizeRecord, "ゲットオブジェ失敗　");
  report(problems.emptyDoubled, "バック失敗　");
  report(problems.notStretched, "ストレッチ失敗　");
}

bool EngineSurface(const CScreenStage& s) { return g_drawMode == 0 && s.drawSurface; }

void ClearControls(Inputconvert& r) {
  for (int16_t* phase : {&r.moveXHeld, &r.moveXPushed, &r.moveXReleased, &r.moveYHeld, &r.moveYPushed,
                         &r.moveYReleased, &r.punchHeld, &r.punchPushed, &r.punchReleased, &r.kickHeld, &r.kickPushed,
                         &r.kickReleased, &r.startHeld, &r.startPushed, &r.startReleased, &r.selectHeld,
                         &r.selectPushed, &r.selectReleased})
    *phase = 0;
}

}  // namespace

void DepartFromMap(CScreenStage& s) {
  s.stageNumber = s.mapCursor;
  s.areaNumber = 0;
  s.mode = 2;
  for (auto& list : s.mapNodes) list.clear();
  s.mapFlags.clear();
  for (SpeakChara*& speaker : s.speakers) {
    delete speaker;
    speaker = nullptr;
  }
  menukit::DeleteBalloonList(s.balloons);

  delete s.stage;
  s.stage = nullptr;
  const bool variant = UsesOtherLook(s, s.stageNumber, 0);
  s.stage = new Stage(s.stageNumber, 0, false, variant);
  ResetSectionState(s);

  if (EngineSurface(s)) s.getDCResult = s.drawSurface->GetDC(&s.backDC);
  ReportPictureProblems(LoadStagePictures(s, s.stageNumber, 0, variant));
  CreateBackground(s);
  PickTownspeopleLook(s);
  if (EngineSurface(s)) s.drawSurface->ReleaseDC(s.backDC);

  RemoveOldSection(s);
  GiveGaugePictures(s);
  // The new weapons stand on the stage before the party is placed and are reset with it.
  CreateMovableObjects(s);
  for (Chara* chara : s.charas) {
    chara->ResetForStage(s.stage->mapColumns, s.stage->mapRows);
    if (chara->status->side >= 1) s.stage->PlaceAtStandPoint(*chara->status, 0);
  }
  ResetPlanners(s);
  for (Chara* chara : s.charas) chara->status->areaChanged = 0;
  PutPlayersOnScreen(s);
  CreateSceneryObjects(s);
  CreateMovingObjects(s);
  g_learnWindow = 3600;
  s.UpdateCamera();

  // The confirming push acts on no fighter in the update below.
  for (Inputconvert* record : s.inputs)
    if (record) ClearControls(*record);
  PrepareBossMusic(s);
  s.UpdateStage();
  menukit::PrepareStageMusic(s);
  if (s.bgm2) s.bgm2->Stop();
  PlaceListener(s.stage->mapRows);
}

}  // namespace story
