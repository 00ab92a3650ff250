// One frame of the whole game: the players' virtual controls, the developer keys, the pause toggle and
// the return to the title, the method of the current mode, two countdowns, the music's loop, and the
// end of the frame.
#include <algorithm>

#include "game/game_globals.h"
#include "game/graphics/picture_sheets.h"
#include "game/screen_stage.h"
#include "shell/effect_sound_table.h"
#include "shell/game_random.h"
#include "shell/inputconvert.h"
#include "shell/keyinput.h"
#include "shell/ostevran.h"
#include "shell/sound.h"
#include "text/speak_chara.h"

namespace {

// F1 is also the first developer key, so pushing it both flips debugFlags[0] and returns to the
// title.
constexpr int kKeyF1 = 59;

// A slot without an object plays nothing, as slot 24 always does.
void PlayEffect(int slot) {
  if (EffectSound* effect = g_effectSounds[slot]) effect->Play(false);
}

// With no key input object, every key counts as not pushed.
bool Pushed(int code) { return g_pKeyinput && g_pKeyinput->keyPushed.test(size_t(code)); }

// No key and no control of any player pushed in this frame.
bool NothingPushed(const std::vector<Inputconvert*>& inputs) {
  if (g_pKeyinput && g_pKeyinput->keyPushed.any()) return false;
  for (const Inputconvert* r : inputs)
    if (r && (r->moveXPushed || r->moveYPushed || r->auxXPushed || r->auxYPushed || r->punchPushed || r->kickPushed ||
              r->startPushed || r->selectPushed))
      return false;
  return true;
}

}  // namespace

// Random is advanced once at the start of every active frame. EndFrame runs even when the format
// is inactive.
void CScreenStage::Update() {
  Random();
  if (OstevranFormatIsActive(g_pFormat ? g_pFormat->handle : nullptr)) {
    ConvertPlayerInputs();
    // Title frames that nothing acts on draw without the sheets still being made aside; every other
    // frame waits for them and may draw from any sheet.
    PrepareSheetsForFrame(*this, mode == -1 && NothingPushed(inputs));
    // The developer keys are read before the debugFlags[10] check, so the switch that freezes the
    // rest of the frame can still be turned off again.
    HandleDeveloperKeys();
    if (!debugFlags[10]) {
      // Each wait counts down to 0 and stays there.
      for (int32_t& wait : speakWait)
        if (wait > 0) --wait;
      HandlePauseToggle();
      // ReturnToTitle sets mode to -1, so RunMode shows the title menu in this same frame.
      if (Pushed(kKeyF1)) ReturnToTitle();
      // This is cleared before the mode runs, so it holds only what this frame's mode sets.
      g_routePlanned = 0;
      RunMode();
      // The countdowns drop after the mode ran, so each mode sees this frame's value. For example,
      // endingDelay 7 clears the frame, and the next frame, at 6, draws the stage.
      if (endingDelay > 0) --endingDelay;
      if (fightEndCount > 0) --fightEndCount;
      KeepMusicLooping();
    }
  }
  EndFrame();
}

void CScreenStage::HandleDeveloperKeys() {
  // F1 to F10, NumLock, ScrollLock; then F11 and F12 flip the same switches as NumLock and ScrollLock.
  for (int i = 0; i < 12; ++i)
    if (Pushed(59 + i)) debugFlags[size_t(i)] = debugFlags[size_t(i)] ? 0 : 1;
  // The second pass uses keys 87 and 88 for switches 10 and 11. Pushing NumLock and F11 together
  // flips switch 10 twice and leaves it unchanged.
  for (int i = 10; i < 12; ++i)
    if (Pushed(77 + i)) debugFlags[size_t(i)] = debugFlags[size_t(i)] ? 0 : 1;
}

void CScreenStage::HandlePauseToggle() {
  // Start toggles the pause only from play (mode 0) or the pause menu (mode 2).
  if (mode != 0 && mode != 2) return;
  size_t scanned = inputs.size();
  // Alone or as host, only the first playerCount controls are read, and a negative count reads
  // none. A versus client reads every control.
  if (!g_versus || g_host) scanned = std::min(scanned, size_t(std::max(playerCount, 0)));
  bool start = false;
  for (size_t i = 0; i < scanned; ++i) start = start || inputs[i]->startPushed > 0;
  if (!start) return;
  // Entering the pause resets the pause cursor and the mode's counters, plays slot 22, pauses both
  // musics and deletes the first speaker.
  if (mode == 0) {
    mode = 2;
    pauseRow = 0;
    pauseColumn = 0;
    modeFrame = 0;
    modeStep = 0;
    PlayEffect(22);
    if (bgm) bgm->Pause();
    if (!speakers.empty() && speakers[0]) {
      delete speakers[0];
      speakers[0] = nullptr;
    }
    if (bgm2) bgm2->Pause();
  } else {
    mode = 0;
    // Resuming plays whichever music is active. A null one is skipped.
    if (Sound* music = bgm2Active ? bgm2 : bgm) music->Play(true);
  }
}

// 16 pixels a frame from 0 reaches -640 in exactly 40 frames.
void CScreenStage::SlideViewOut() {
  if (viewSlide > -640) viewSlide -= 16;
}

void CScreenStage::SlideViewIn() {
  if (viewSlide < 0) viewSlide += 16;
}

void CScreenStage::RunMode() {
  switch (mode) {
    case -1: TitleMenu(); break;
    case -2: PlayerSetupMenu(); break;
    case -3: KeyConfigMenu(); break;
    case -4: LoadGameMenu(); break;
    case -5: OpeningScene(); break;
    // While endingDelay is above 6 the frame stays blank, from 6 to 1 the stage is drawn, and at 0
    // the ending runs.
    case -6:
      if (endingDelay > 6) ClearFrame();
      else if (endingDelay > 0) DrawStageFrame();
      else EndingScene();
      break;
    case -7: DuelSetupMenu(); break;
    case -8:
      DrawStageFrame();
      if (fightEndCount <= 0) DuelResultMenu();
      break;
    case -9: EditMode(); break;
    case 0:
      // In versus, fightEndCount 63 starts the music with one update, and 32 plays slot 65. Other
      // positive counts only draw, and at 0 or below play runs normally.
      if (!g_versus) {
        UpdateStage();
      } else if (fightEndCount == 63) {
        if (bgm) bgm->Play(true);
        UpdateStage();
      } else if (fightEndCount == 32) {
        PlayEffect(65);
      } else if (fightEndCount <= 0) {
        UpdateStage();
      }
      SlideViewIn();
      DrawStageFrame();
      break;
    case 1:
      if (stageEntryStep == 0) {
        // Player 1 enters when no player asked for the area change.
        int player = 1;
        if (!areaChangePlayers.empty()) {
          // The 64-bit product cannot overflow. With 3 players, a draw of 20000 gives 60000/32768
          // = index 1.
          randomPick = int32_t(int64_t(Random()) * int64_t(areaChangePlayers.size()) / 32768);
          player = areaChangePlayers[size_t(randomPick)];
        }
        EnterDestination(player);
        ClearFrame();
      } else if (stageEntryStep == 1) {
        StageLoadingScreen();
      } else if (stageEntryStep == 2) {
        LoadStageSection();
        ClearFrame();
      }
      break;
    case 2:
      // These are reset on every pause frame, so the submenus open from their first entry.
      menuSlide = menuPage = listPage = 0;
      if (!g_versus) cursorX = cursorY = 0;
      SlideViewOut();
      // A versus client only draws the pause while the host runs the menu.
      if (!g_versus || g_host) UpdatePauseMenu();
      DrawStageFrame();
      break;
    case 3: SlideViewOut(); ItemMenu(); break;
    case 4: SlideViewOut(); StatusMenu(); break;
    case 5: SlideViewOut(); GrowthMenu(); break;
    case 6: SlideViewOut(); SkillMenu(); break;
    case 7: SlideViewOut(); SpecialEquipMenu(); break;
    case 8: SlideViewOut(); SaveMenu(); break;
    case 9: SlideViewOut(); TacticsMenu(); break;
    case 10: SlideViewOut(); EstablishMenu(); break;
    case 11: SlideViewOut(); GameSettingMenu(); break;
    case 12: SlideViewOut(); ReviveTeams(); break;
    case 20: SlideViewOut(); TravelMap(); break;
    case 21: NameEntry(); break;
    case 30: PlayEventTalk(); SlideViewIn(); DrawStageFrame(); break;
    case 31: PlayEventFollowUp(); SlideViewIn(); DrawStageFrame(); break;
    case 32: PlayEventVisitor(); SlideViewIn(); DrawStageFrame(); break;
    case 50: Town(); break;
    case 51: SelectCompanions(); break;
    case 52: SelectWeapons(); break;
    case 53: BettingArena(); break;
    default:
      // A mode that no screen has: a blank frame.
      ClearFrame();
      break;
  }
}

void CScreenStage::KeepMusicLooping() {
  // The second music keeps looping only outside versus, in play or an event mode. The pause keeps
  // neither looping; every other mode loops the first music.
  const bool eventMode = mode == 0 || mode == 30 || mode == 31 || mode == 32;
  if (bgm2Active && !g_versus && eventMode) {
    if (bgm2) bgm2->KeepLoop();
  } else if (mode != 2) {
    if (bgm) bgm->KeepLoop();
  }
}
