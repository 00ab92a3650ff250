// Building the game object at start and tearing it down at the end.
#include "game/screen_stage.h"
#include "text/speak_chara.h"

#include <ctime>

#include "catalogue/calculate_status.h"
#include "catalogue/item_list.h"
#include "game/game_globals.h"
#include "game/graphics/picture_sheets.h"
#include "game/keep_to_end.h"
#include "menu/title_stage.h"
#include "platform/clock.h"
#include "platform/text_file.h"
#include "scene/ending_state.h"
#include "shell/engine_surfaces.h"
#include "shell/game_random.h"
#include "shell/inputconvert.h"
#include "shell/sound_loading.h"
#include "text/text_table.h"

CScreenStage::CScreenStage() {
  // Sheets still being made for another game object read the shared colour tables this one replaces.
  FinishMakingSheets();
  text2D = new OstevranDll::CText2D;
  SeedRandom(g_seedOverride ? *g_seedOverride : uint32_t(std::time(nullptr)));
  CreateDrawingSurfaces();
  FillDibHeader();
  fpsTimer = win::timeGetTime();
  fpsFrames = 0;
  fps = 0;

  // The tables of the data folder, one file after the other. Where their folder cannot be used, each of
  // them would fail alike: the folder is named once instead, and is not used for the rest of the run.
  plat::CheckFolderForTheRun("Datas", "; the tables and the player's files kept in it are neither read nor "
                                      "written, and the game goes on with their defaults");
  const std::map<std::string, std::string> unnamedListEnds = LoadStageDirectory();
  LoadStoryCharacters();
  LoadFamilies();
  LoadComStyles();
  LoadEventData();
  LoadScenario();
  LoadTotalSave();
  LoadDuelCharacters();
  LoadDuelSettings();
  LoadColorTables();
  LoadPalette();
  LoadKeyConfig();

  SetNewGameDefaults();
  CreateTextTable();
  for (int32_t value = 1; value <= 10; ++value)
    for (int i = 0; i < 4; ++i) cardDeck.push_back(value);
  for (int player = 0; player < 8; ++player) inputs.push_back(KeptToEnd(new Inputconvert));
  debugFlags.fill(0);
  bgm = nullptr;
  bgm2 = nullptr;
  for (int32_t choice : {0, 2, 4, 5}) presetChoices.push_back(choice);

  CreateBackBufferAndFont();
  BuildColorTable();
  LoadPictureSheets();
  CreateStartupObjects();
  FinishDrawingSurfaces();
  g_bgmFlag = 0;
  RestoreDeviceObjects();
  StartMakingRemainingSheets(*this);
  FinishLoadingSounds();
  // Stage files make sounds of their own, so they are read once the sounds of the start are made.
  CheckStageFiles(unnamedListEnds);
}

// The object on which the move names, move commands and key labels are looked up.
void CScreenStage::CreateTextTable() { textTable = KeptToEnd(new TextTable); }

void CScreenStage::SetNewGameDefaults() {
  mode = -1;
  playerCount = 1;
  comCount = 0;
  accelType = 2;
  flowPhase = 0;
  influence = 1;
  stageNumber = 0;
  areaNumber = 0;
  speakSpeed = 2;
  minorEnemiesAtOnce = 4;
  minorEnemiesTotal = 1;
  firstFrame = 1;
  arenaState.expertCount = 4;
  background = nullptr;
  currentChara = nullptr;
  showEnemyGauges = bgm2Active = gameLoaded = stageStarting = storySwitch = 0;
  endingTrigger1 = endingTrigger2 = expandEventFlag = fightDraw = initNextFrame = speechShown = 0;
  hudPage = pauseColumn = stageEntryStep = nameEntryStep = endingDelay = 0;
  playerFlags.fill(0);
  viewSlide = menuSlide = hudSlide = 0;
  scrollX = 0;
  nextStage = nextArea = facility = shopNumber = loadingCount = pauseRow = modeFrame = modeStep = 0;
  menuPage = listPage = cursorX = cursorY = mapAnimCount = eventIndex = talkStep = talkCount = 0;
  currentPlayer = playCountdown = namePosition = nameSlideX = nameBlinkCount = 0;
  repeatDelayX = repeatDelayY = fightEndCount = 0;
  flashCount.fill(0);
  fightClockFrames = fightClockSeconds = 0;
  fightClockMinutes = 0;
  totalTimeFrames = totalTimeSeconds = 0;
  totalTimeMinutes = 0;
  for (std::vector<uint8_t>& colors : previewColors) colors.assign(3, 0);

  g_difficulty = 3;
  g_attackLevel = g_defenceLevel = g_hardnessLevel = 2;
  g_learnTechniques = 1;
  g_partyHit = 0;
  g_enemyAttackJudge = 0;
  g_statCap255 = 0;
  g_lowestDifficulty = 6;
  g_soloPlay = 1;
  g_itemEffectTimer = 0;
  g_versus = 0;
  g_host = 0;
  g_routePlanned = 0;
  g_abilityType = 0;
}

CScreenStage::~CScreenStage() {
  scene::ForgetEnding(*this);
  title::ForgetDrawnTitle();
  ForgetWaitingSheets(*this);
  // What stands on the stage and in the party goes first, with the messages and any screen's music still
  // playing; the stages after it.
  DeleteStageObjects();
  DeleteBalloons();
  ResetMusic();
  // Voices loaded while playing go with it; those loaded at start live to the end.
  ResetVoices();
  DeleteStages();
  // Balloons a menu left showing.
  for (auto* list : {&balloons, &balloons2}) {
    for (SpeakChara* balloon : *list) delete balloon;
    list->clear();
  }
  // The stage pictures, with the story's set aside while the arena shows its own.
  DeleteStagePictures();
  for (gdi::HDC dc : {charaActionDC,
                      faceDC,
                      followerFaceDC,
                      stageDC,
                      stageObjectDC,
                      systemDC,
                      weaponDC,
                      stringDC,
                      stageMaskDC,
                      stageObjectMaskDC,
                      faceMaskDC,
                      followerFaceMaskDC,
                      weaponMaskDC,
                      charaActionMaskDC,
                      stringMaskDC,
                      quendalteiDC,
                      quendalteiMaskDC,
                      mapDC,
                      indoorDC,
                      subCharacterDC,
                      subCharacterMaskDC,
                      namingDC,
                      girlFaceDC,
                      girlFaceMaskDC,
                      titleDC,
                      specialDC,
                      specialMaskDC,
                      blendDC,
                      creditsDC})
    if (dc) gdi::DeleteDC(dc);
  for (gdi::HBITMAP bitmap : {charaActionBitmap,
                              stageBitmap,
                              stageObjectBitmap,
                              faceBitmap,
                              followerFaceBitmap,
                              systemBitmap,
                              weaponBitmap,
                              stringBitmap,
                              stageMaskBitmap,
                              stageObjectMaskBitmap,
                              faceMaskBitmap,
                              followerFaceMaskBitmap,
                              weaponMaskBitmap,
                              charaActionMaskBitmap,
                              stringMaskBitmap,
                              quendalteiBitmap,
                              quendalteiMaskBitmap,
                              mapBitmap,
                              indoorBitmap,
                              subCharacterBitmap,
                              subCharacterMaskBitmap,
                              namingBitmap,
                              girlFaceBitmap,
                              girlFaceMaskBitmap,
                              titleBitmap,
                              specialBitmap,
                              specialMaskBitmap,
                              blendBitmap,
                              creditsBitmap})
    if (bitmap) gdi::DeleteObject(bitmap);
  if (brush) gdi::DeleteObject(brush);
  ReleaseEngineSurfaces(*this);
  // The other fields go with the object; the engine's text object goes last.
  delete text2D;
  text2D = nullptr;
}
