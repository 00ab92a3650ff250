// The frame outline both scenes share: merged controls, the begin of the frame, the voiced pages
// before the scene, the balloon upkeep, the start of the scene's stage and the end of the frame.
#include <cstdint>
#include <string>

#include "chara/chara.h"
#include "chara/status.h"
#include "game/menus/menu_kit.h"
#include "game/screen_music.h"
#include "game/screen_stage.h"
#include "platform/d3d9.h"
#include "scene/ending_state.h"
#include "scene/scene_controls.h"
#include "scene/scene_lines.h"
#include "shell/effect_sound.h"
#include "shell/inputconvert.h"
#include "shell/ostevran.h"
#include "shell/startup_objects.h"
#include "shell/system_settings.h"
#include "shell/winmain.h"
#include "stage/stage.h"
#include "story/stage_start.h"
#include "text/speak_chara.h"
#include "text/speech.h"

namespace {

constexpr int32_t kStripX = 472;
constexpr int32_t kStripWidth = 78;
constexpr int32_t kStripHeight = 74;
constexpr int32_t kStripTop = 392;
constexpr int32_t kRisen = 22;       // frames of the strip's rise; a page starts after them
constexpr int32_t kPageEnd = 300;    // a page lasts from kRisen to here
constexpr size_t kIntroStore = 0;
constexpr size_t kIntroVoices = 2;

// Without the surfaces (their creation failed and was reported) the engine mode has nothing to draw on.
bool EngineFrame(const CScreenStage& s) { return g_drawMode == 0 && g_pDevice && s.drawSurface && s.renderTarget; }

// The strip cell of a showing page.
int32_t PageCell(int32_t count) {
  if (count <= 32) return 156;
  if (count <= 42) return 0;
  if (count <= 52) return 156;
  if (count <= 62) return 0;
  if (count <= 70) return 78;
  return (count - 70) % 12 < 6 ? 0 : 78;
}

bool AnyHeld(const Inputconvert& in) {
  return in.moveXHeld || in.moveYHeld || in.punchHeld || in.kickHeld || in.selectHeld || in.startHeld;
}

int32_t& LineTime(CScreenStage& s) {
  if (s.speakWait.empty()) s.speakWait.resize(2, 0);
  return s.speakWait[0];
}

}  // namespace

SceneControls CScreenStage::MergeSceneControls(const std::vector<Inputconvert*>& records, size_t count) {
  SceneControls c;
  for (size_t k = 0; k < count && k < records.size(); ++k) {
    const Inputconvert* in = records[k];
    if (!in) continue;
    bool any = false;
    auto set = [&any](int32_t& field, int32_t value) {
      field = value;
      any = true;
    };
    if (in->moveXPushed > 0) set(c.moveX, 1);
    if (in->moveXPushed < 0) set(c.moveX, -1);
    if (in->moveYPushed > 0) set(c.moveY, 1);
    if (in->moveYPushed < 0) set(c.moveY, -1);
    if (in->punchPushed > 0) set(c.punch, 1);
    if (in->kickPushed > 0) set(c.kick, 1);
    if (in->selectPushed > 0) set(c.select, 1);
    if (in->startPushed > 0) set(c.start, 1);
    if (any) break;
  }
  return c;
}

void CScreenStage::BeginSceneFrame() {
  for (Chara* chara : charas)
    if (chara->status->side == menuPage + 1) currentChara = chara;
  menukit::SlidePages(menuSlide, menuPage, 64);
  if (EngineFrame(*this)) {
    g_pDevice->Clear(0, nullptr, OstevranFormatGetFlags(g_pFormat->handle), d3d::D3DCOLOR_ARGB(255, 200, 0, 0), 1.0f,
                     0);
    g_pDevice->BeginScene();
    getDCResult = drawSurface->GetDC(&backDC);
  }
  menukit::FillPanel(*this, gdi::RGB(5, 5, 5), 0, 0, 641, 481);
  for (size_t i = 0; i < charas2.size(); ++i) charas2[i]->Tick();
}

void CScreenStage::PlaySceneIntro(int32_t firstLine, int32_t lastPage, bool skippable) {
  // While the strip rises nothing leaves the pages; once it stands, a held control may.
  if (loadingCount <= kRisen)
    introLeave = 0;
  else if (skippable)
    for (int32_t p = 0; p < playerCount && size_t(p) < inputs.size(); ++p)
      if (inputs[size_t(p)] && AnyHeld(*inputs[size_t(p)])) introLeave = 1;

  int32_t cell = 0, y = kStripTop;
  if (loadingCount <= kRisen) {
    introExitCount = 0;
    introSpoken = 0;
    cell = 78;
    y = 480 - 4 * loadingCount;
  } else if (loadingCount > kPageEnd || introLeave) {
    if (eventIndex < lastPage && !introLeave) {
      ++eventIndex;
      loadingCount = kRisen;
      introSpoken = 0;
    } else {
      introLeave = 1;
      ++introExitCount;
    }
    y = kStripTop + 4 * introExitCount;
  } else {
    cell = PageCell(loadingCount);
  }
  if (quendalteiDC && quendalteiMaskDC)
    gdi::BitBltMaskPair(backDC, kStripX, y, kStripWidth, kStripHeight, quendalteiMaskDC, quendalteiDC, cell, 0);

  const int32_t line = firstLine + eventIndex;
  const Speech* store = speeches.size() > kIntroStore ? speeches[kIntroStore] : nullptr;
  // A page the store does not hold shows an empty balloon.
  const std::string text = store ? store->Text(line) : std::string();
  const size_t cut = text.find('-');
  std::string line1 = text.substr(0, cut), line2 = cut == std::string::npos ? std::string() : text.substr(cut + 1);

  if (loadingCount > kRisen && !introLeave && !introSpoken) {
    menukit::DeleteBalloonList(balloons);
    balloons.push_back(new SpeakChara(stringCharas.empty() ? nullptr : stringCharas[0], line1, line2));
    scene::PlayVoice(g_voiceLists[kIntroVoices], line);
    introSpoken = 1;
  }
  menukit::SpeakBalloons(*this, balloons, introLeave != 0, viewSlide);
}

void CScreenStage::UpdateSceneBalloons() {
  // The line's wait is asked for (and its list grown) only while a balloon stands.
  if (modeStep > 0 && !balloons.empty()) menukit::SpeakBalloons(*this, balloons, LineTime(*this) == 0, viewSlide);
  // The ending's question stays: it is typed every frame, and whether it shows whole is kept.
  if (modeStep > 0 && mode == -6) menukit::SpeakQuestions(*this);
  if (!speakers.empty() && speakers[0]) {
    speakers[0]->Speak(backDC, speakSpeed, false, 0);
    if (LineTime(*this) == 0) {
      delete speakers[0];
      speakers[0] = nullptr;
    }
  }
  if (++modeFrame >= 32) modeFrame = 0;
  ++loadingCount;
}

void CScreenStage::StartSceneStage(int32_t stageNo, int32_t areaNo) {
  modeStep = 1;
  loadingCount = 0;
  eventIndex = 0;
  introLeave = 0;
  if (sceneTimers.size() < 4) sceneTimers.resize(4, 0);
  for (size_t i = 0; i < 4; ++i) sceneTimers[i] = int32_t(8 * i);
  LoadSceneStage(stageNo, areaNo, false);
  ChangeScreenMusic(*this, "Opening");
  menukit::DeleteBalloonList(balloons);
  if (mode == -6) {
    for (size_t i = 0; i < figureSlots.size() && i < sceneTimers.size(); ++i) sceneTimers[i] = 0;
    // The townsperson who answers and the one beside it take their places on the street.
    for (size_t k = 0; k < charas2.size(); ++k) {
      Status& t = *charas2[k]->status;
      t.count = 0;
      t.movestate = 0;
      if (k < 2) {
        t.screenX = k == 0 ? 240.0 : 176.0;
        t.y = k == 0 ? 274.0 : 306.0;
      }
    }
  } else {
    story::PlaceListener(stage ? stage->mapRows : 1);
  }
}

void CScreenStage::EndSceneFrame() {
  for (int32_t& timer : sceneTimers)
    if (timer > 0) --timer;
  if (talkCount > 0) --talkCount;
  if (EngineFrame(*this)) {
    drawSurface->ReleaseDC(backDC);
    lastResult = g_pDevice->StretchRect(drawSurface, nullptr, renderTarget, nullptr, d3d::D3DTEXF_NONE);
    if (d3d::FAILED(lastResult)) lastResult = g_pDevice->GetRenderTargetData(drawSurface, renderTarget);
  }
  if (g_drawMode == 0 && text2D) OstevranText2DBegin(text2D->handle, 48);
  if (mode == -6) {
    int32_t& fade = scene::EndingOf(*this).fadeCount;
    if (fade > 0) --fade;
  }
}
