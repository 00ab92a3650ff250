// The return to the title (F1): every object of the running game goes, the settings of a new game
// come back, and the title menu runs in the same frame. The music is paused before it is deleted, and
// the title's cursor is cleared before the save slots are probed.
#include <cstdio>
#include <set>

#include "catalogue/family.h"
#include "catalogue/item_list.h"
#include "catalogue/party.h"
#include "chara/background/back.h"
#include "chara/chara.h"
#include "chara/status.h"
#include "com/com_action.h"
#include "game/game_globals.h"
#include "game/keep_to_end.h"
#include "game/new_game_settings.h"
#include "game/screen_stage.h"
#include "platform/text_file.h"
#include "save/save_writer.h"
#include "save/slot_file.h"
#include "shell/body_graphic.h"
#include "shell/effect_sound.h"
#include "shell/sound.h"
#include "shell/sound_device.h"
#include "shell/startup_objects.h"
#include "text/speak_chara.h"

void CScreenStage::ReturnToTitle() {
  ResetModeAndCursors();
  ResetMusic();
  DeleteStageObjects();
  ResetSettings();
  ResetStageAndView();
  ResetMenusAndNameEntry();
  ResetStoryProgress();
  ResetDuelAndArena();
  ResetSaveStaging();
  ProbeSaveSlots();
  ResetVoices();
  DeleteBalloons();
  DeleteBodyGraphics();
  RecreateFont();
  DeleteStagePictures();
  ResetSoundPosition();
}

void CScreenStage::ResetModeAndCursors() {
  mode = -1;
  modeFrame = cursorX = cursorY = menuPage = listPage = pauseRow = 0;
  pauseColumn = 0;
  stageEntryStep = 0;
  loadingCount = 0;
}

void CScreenStage::ResetMusic() {
  for (Sound** music : {&bgm, &bgm2}) {
    if (!*music) continue;
    (*music)->Pause();
    delete *music;
    *music = nullptr;
  }
  bgm2Active = 0;
}

void CScreenStage::DeleteStageObjects() {
  for (Family* family : families) delete family;
  families.clear();

  // A planner or a chara may stand in more than one list; each goes once.
  std::set<COMAction*> planners;
  for (auto* list : {&comActions, &stowedComActions, &partyComActions, &outsiderComActions}) {
    for (COMAction* planner : *list)
      if (planner && planners.insert(planner).second) delete planner;
    list->clear();
  }
  std::set<Chara*> gone;
  for (auto* list : {&charas, &stowedCharas, &party, &outsiders, &charas2}) {
    for (Chara* chara : *list)
      if (chara && gone.insert(chara).second) delete chara;
    list->clear();
  }
  std::set<Party*> parted;
  for (Party* record : parties)
    if (record && parted.insert(record).second) delete record;
  parties.clear();
  for (Back** back : {&background, &background2}) {
    if (*back && gone.insert(*back).second) delete *back;
    *back = nullptr;
  }
  delete previewStatus;
  previewStatus = nullptr;
}

void CScreenStage::ResetSettings() {
  ResetNewGameSettings(*this);
  // The title also forgets the players, the fight settings, the game's lowest difficulty and the
  // edit mode's preset choices.
  comCount = 0;
  playerFlags.fill(0);
  g_learnTechniques = 1;
  g_attackLevel = g_defenceLevel = g_hardnessLevel = 2;
  g_statCap255 = 0;
  g_lowestDifficulty = 6;
  g_soloPlay = 1;
  g_itemEffectTimer = 0;
  g_learnWindow = 0;
  g_versus = 0;
  g_host = 0;
  if (presetChoices.size() < 4) presetChoices.resize(4);
  presetChoices[0] = 0;
  presetChoices[1] = 2;
  presetChoices[2] = 4;
  presetChoices[3] = 5;
}

void CScreenStage::ResetStageAndView() {
  stageNumber = areaNumber = nextStage = nextArea = nextEntrance = 0;
  scrollX = 0.0;
  flowPhase = 0;
  viewSlide = menuSlide = hudSlide = 0;
  hudPage = 0;
  flashCount.fill(0);
  mapAnimCount = 0;
  for (std::vector<double>& list : mapNodes) list.clear();
  eventIndex = 0;
  followUpAnswers.clear();
  eventInts3.clear();
  playCountdown = 0;
  stageStarting = 0;
  ResetStageWork();
}

void CScreenStage::ResetMenusAndNameEntry() {
  ResetMenuWork();
  firstFrame = 1;
  saveSlot = 0;
  gameLoaded = 0;
  ResetNameEntryWork();
  repeatDelayX = repeatDelayY = 0;
}

void CScreenStage::ResetStoryProgress() {
  totalSwitches.clear();
  defeatedFamilies.clear();
  eventInts1.clear();
  eventInts2.clear();
  eventBytes.clear();
  storySwitch = endingTrigger1 = endingTrigger2 = endingDelay = 0;
  ResetStoryWork();
}

void CScreenStage::ResetDuelAndArena() {
  ResetDuelWork();
  fightEndCount = 0;
  fightClockFrames = fightClockSeconds = 0;
  fightClockMinutes = 0;
  totalTimeFrames = totalTimeSeconds = 0;
  totalTimeMinutes = 0;
  fightDraw = 0;
  arenaState = ArenaState{};
  arenaState.expertCount = 4;
  expandEventFlag = 0;
  ResetArenaWork();
}

void CScreenStage::ResetSaveStaging() {
  saveSlotSummary = SaveSlotSummary{};
  loadedCharaData = LoadedCharaSection{};
  loadedOutData = LoadedCharaSection{};
  loadedPlayerData = LoadedPlayerSection{};
  loadedEstablishData.clear();
  loadedAreaData.clear();
  loadedChangeData.clear();
  loadedExpandEventData.clear();
  loadedEfficacyData = LoadedEfficacySection{};
  // The event section keeps its fourth number list.
  std::vector<int32_t> kept = std::move(loadedEventData.progress3);
  loadedEventData = LoadedEventSection{};
  loadedEventData.progress3 = std::move(kept);
}

void CScreenStage::ProbeSaveSlots() {
  for (int slot = 0; slot < 8; ++slot) {
    // The game object's path buffer holds each slot's path as it is looked at.
    std::snprintf(pathBuffer, sizeof pathBuffer, save::kSlotPattern, slot);
    // Only a plain file that opens counts; a slot that holds something else is named once.
    const plat::ReadResult probe = save::ProbeSlotFile(slot);
    if (probe.failure == plat::ReadFailure::kNone)
      cursorY = 1;
    else if (!probe.Missing())
      save::ReportUnreadableSlot(pathBuffer, probe.problem);
  }
}

void CScreenStage::ResetVoices() {
  // The voices loaded at start stay: lines 0 to 35 of the dialogue voices and the first two of the
  // first store's voices; the lists keep their sizes.
  const size_t firstDropped[3] = {36, 0, 2};
  for (size_t list = 0; list < 3; ++list)
    for (size_t i = firstDropped[list]; i < g_voiceLists[list].size(); ++i) {
      delete g_voiceLists[list][i];
      g_voiceLists[list][i] = nullptr;
    }
}

void CScreenStage::DeleteBalloons() {
  for (SpeakChara*& speaker : speakers) {
    delete speaker;
    speaker = nullptr;
  }
  for (auto* list : {&balloons, &balloons2}) {
    for (SpeakChara* balloon : *list) delete balloon;
    list->clear();
  }
}

void CScreenStage::DeleteBodyGraphics() {
  for (std::vector<BodyGraphic*>& list : bodyGraphics) {
    for (BodyGraphic* holder : list) delete holder;
    list.clear();
  }
}

void CScreenStage::RecreateFont() {
  if (font) gdi::DeleteObject(font);
  logFont = gdi::LOGFONT{};
  logFont.lfWeight = 400;
  logFont.lfCharSet = 128;
  logFont.lfQuality = 2;            // proof quality
  logFont.lfPitchAndFamily = 0x31;  // fixed pitch, modern family
  font = KeptToEnd(gdi::CreateFontIndirect(&logFont));  // the font outlives the game object
  gdi::SelectObject(backDC, font);
  gdi::SetBkMode(backDC, gdi::TRANSPARENT);
}

void CScreenStage::DeleteStagePictures() {
  auto drop = [](gdi::HDC& dc, gdi::HBITMAP& bitmap) {
    if (dc) gdi::DeleteDC(dc);
    if (bitmap) gdi::DeleteObject(bitmap);
    dc = nullptr;
    bitmap = nullptr;
  };
  drop(stageDC, stageBitmap);
  drop(stageObjectDC, stageObjectBitmap);
  drop(creditsDC, creditsBitmap);
  drop(stageObjectMaskDC, stageObjectMaskBitmap);
  drop(loadDC, loadBitmap);
  for (StowedPicture& picture : stowedStagePictures) {
    drop(picture.dc, picture.bitmap);
    picture.info = gdi::BITMAP{};
  }
  pictureInfo[1] = pictureInfo[2] = gdi::BITMAP{};
  creditsInfo = gdi::BITMAP{};
  loadInfo = gdi::BITMAP{};
}

void CScreenStage::ResetSoundPosition() {
  g_soundCenter = SoundCenter{};
  if (!g_pListener) return;
  const dsound::D3DVECTOR at = ToSoundPoint(0, 0, 0);
  g_pListener->SetPosition(at.x, at.y, at.z, dsound::DS3D_IMMEDIATE);
  g_pListener->SetVelocity(0, 0, 0, dsound::DS3D_IMMEDIATE);
}
