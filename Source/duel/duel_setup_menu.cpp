// The free-battle set-up screen (mode -7): one frame reads the merged controls, does the entry work
// once after the title's choice, runs the current page's logic, then draws the common frame, the
// page, the balloons and the blinking cursor's count.
#include "duel/hint_balloons.h"
#include "duel/menu_controls.h"
#include "duel/setup_pages.h"
#include "duel/setup_texts.h"
#include "game/menus/menu_kit.h"
#include "game/screen_stage.h"
#include "platform/d3d9.h"
#include "shell/ostevran.h"
#include "shell/system_settings.h"
#include "shell/winmain.h"
#include "text/string_chara.h"

namespace {

constexpr int kHubFighterChoice = 12, kGameSettings = 11;

bool EngineFrame(const CScreenStage& s) { return g_drawMode == 0 && g_pDevice && s.drawSurface && s.renderTarget; }

void OpenFrame(CScreenStage& s) {
  if (!EngineFrame(s)) return;
  s.lastResult = g_pDevice->Clear(0, nullptr, OstevranFormatGetFlags(g_pFormat->handle),
                                  d3d::D3DCOLOR_ARGB(255, 200, 0, 0), 1.0f, 0);
  s.lastResult = g_pDevice->BeginScene();
  s.lastResult = s.getDCResult = s.drawSurface->GetDC(&s.backDC);
}

void CloseFrame(CScreenStage& s) {
  if (EngineFrame(s)) {
    s.drawSurface->ReleaseDC(s.backDC);
    s.lastResult = g_pDevice->StretchRect(s.drawSurface, nullptr, s.renderTarget, nullptr, d3d::D3DTEXF_NONE);
    if (d3d::FAILED(s.lastResult)) s.lastResult = g_pDevice->GetRenderTargetData(s.drawSurface, s.renderTarget);
  }
  if (g_drawMode == 0 && s.text2D) OstevranText2DBegin(s.text2D->handle, 48);
}

void DrawCommonFrame(CScreenStage& s) {
  const int32_t target = -640 * s.menuPage;
  if (s.menuSlide > target) s.menuSlide -= 16;
  if (s.menuSlide < target) s.menuSlide += 16;
  OpenFrame(s);
  menukit::FillPanel(s, gdi::RGB(5, 5, 5), 0, 0, 641, 481);
  menukit::FillPanel(s, gdi::RGB(27, 63, 95), 0, s.modeStep == kHubFighterChoice ? 0 : 80, 641, 401);
  if (s.modeStep != kGameSettings && s.modeStep != kHubFighterChoice && !s.stringCharas.empty() && s.stringCharas[0])
    s.stringCharas[0]->DrawString(s.backDC, duel::texts::Heading(), 216, 96);
}

void DrawPage(CScreenStage& s) {
  switch (s.modeStep) {
    case 0: duel::DrawMainMenu(s); break;
    case 1: duel::DrawOptionMenu(s); break;
    case 2: duel::DrawFighterPool(s); break;
    case 3: duel::DrawTeamPool(s); break;
    case 4: duel::DrawSaveSlots(s); break;
    case 5: duel::DrawSaveCharas(s); break;
    case 6:
    case 7:
    case 8:
    case 9:
    case 15:
    case 16: duel::DrawPlacesPanel(s); break;
    case 10: duel::DrawHub(s); break;
    case 11: duel::DrawGameSettings(s); break;
    case 12: duel::DrawFighterChoice(s); break;
    case 13: duel::DrawStageChoice(s); break;
    case 14: duel::DrawItemPage(s); break;
    default: break;  // the other pages draw only the common frame so far
  }
}

}  // namespace

void CScreenStage::DuelSetupMenu() {
  const duel::MenuControls in = duel::MergeControls(inputs);
  if (initNextFrame) duel::EnterSetup(*this);

  switch (modeStep) {
    case 0: duel::MainMenuPage(*this, in); break;
    case 1: duel::OptionMenuPage(*this, in); break;
    case 2: duel::FighterPoolPage(*this, in); break;
    case 3: duel::TeamPoolPage(*this, in); break;
    case 4: duel::SaveSlotPage(*this, in); break;
    case 5: duel::SaveCharaPage(*this, in); break;
    case 6: duel::FighterCountPage(*this, in); break;
    case 7: duel::PlayerCountPage(*this, in); break;
    case 8: duel::TeamCountPage(*this, in); break;
    case 9: duel::TeamSizePage(*this, in); break;
    case 10: duel::HubPage(*this, in); break;
    case 11: duel::GameSettingsPage(*this, in); break;
    case 12: duel::FighterChoicePage(*this, in); break;
    case 13: duel::StageChoicePage(*this, in); break;
    case 14: duel::ItemPage(*this, in); break;
    case 15: duel::SurvivalRoundPage(*this, in); break;
    case 16: duel::PlaceOwnerPage(*this, in); break;
    default: break;
  }
  // Leaving for the title hands the title a fresh blink and no frame of this screen; a battle started
  // here still shows the set-up for the rest of this frame.
  if (mode != -7 && mode != 0) return;

  DrawCommonFrame(*this);
  DrawPage(*this);
  duel::DrawBalloons(*this);
  modeFrame += 1;
  if (modeFrame >= 32) modeFrame = 0;
  CloseFrame(*this);
}
