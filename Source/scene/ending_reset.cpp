// The reset that opens the ending: the story's teams, planners, fighters, party records, balloons and
// body pictures go, each exactly once whichever lists hold it, and the story's values return to a new
// game's. The initial characters, the progress records, the playthrough's difficulty and solo values,
// the picture the ending draws on and the scene's figure slots and timers stay.
#include <set>

#include "catalogue/family.h"
#include "catalogue/item_list.h"
#include "catalogue/party.h"
#include "chara/chara.h"
#include "com/com_action.h"
#include "game/game_globals.h"
#include "game/new_game_settings.h"
#include "game/screen_stage.h"
#include "scene/ending_state.h"
#include "shell/body_graphic.h"
#include "text/speak_chara.h"

namespace {

template <class T>
void DeleteOnce(std::vector<T*>& list, std::set<const void*>& gone) {
  for (T* object : list)
    if (object && gone.insert(object).second) delete object;
  list.clear();
}

}  // namespace

namespace scene {

void ClearStoryState(CScreenStage& s) {
  for (Family* family : s.families) delete family;
  s.families.clear();

  std::set<const void*> planners;
  DeleteOnce(s.comActions, planners);
  DeleteOnce(s.partyComActions, planners);
  DeleteOnce(s.outsiderComActions, planners);

  std::set<const void*> people;
  DeleteOnce(s.charas, people);
  DeleteOnce(s.party, people);
  DeleteOnce(s.outsiders, people);
  // The party records the fighters pointed to go too: every record once.
  std::set<const void*> records;
  DeleteOnce(s.parties, records);
  DeleteOnce(s.charas2, people);

  // The fight settings, the lowest difficulty and the solo value stay: the ending reads the last two.
  ResetNewGameSettings(s);
  s.comCount = 0;
  s.playerFlags.fill(0);
  s.viewSlide = s.menuSlide = 0;
  s.scrollX = 0.0;
  s.flowPhase = 0;
  s.stageNumber = s.areaNumber = 0;
  s.setupCandidates.clear();
  s.takenMembers.clear();

  s.defaultTopographyZ = 0.0;
  s.nextStage = s.nextArea = s.nextEntrance = 0;
  s.loadingCount = 0;
  s.stageEntryStep = 0;
  s.pauseRow = 0;
  s.pauseColumn = 0;
  s.modeFrame = 0;
  s.flashCount.fill(0);
  s.menuPage = s.listPage = 0;
  s.cursorX = s.cursorY = 0;

  s.mapAnimCount = 0;
  s.keyCapturing = 0;
  s.bgm2Active = 0;
  s.stagePlayFlag = 0;
  s.hudSlide = 0;
  s.hudPage = 0;
  s.firstFrame = 1;
  s.saveSlot = 0;
  s.gameLoaded = 0;
  s.stageStarting = 0;
  s.ResetNameEntryWork();
  s.playCountdown = 0;
  s.storySwitch = 0;
  s.endingTrigger1 = s.endingTrigger2 = s.endingDelay = 0;
  s.endingCounter = 0;
  g_itemEffectTimer = 0;
  // The stage-play and menu working lists (follow-up answers, event cursors, tactics) and eventIndex.
  s.ResetStageWork();
  s.ResetMenuWork();

  s.companionChoiceList.clear();
  s.companionChoiceList2.clear();
  s.figureOffsets.clear();
  s.figureStates.clear();
  EndingOf(s).figureMirrored.clear();
  s.weaponChoiceList.clear();
  s.weaponChoiceList2.clear();
  for (std::vector<double>& list : s.mapNodes) list.clear();
  s.ResetStoryWork();  // the map markers' facings and the hall's lists
  for (std::vector<uint8_t>& list : s.saveTacticsLists) list.clear();
  s.totalSwitches.clear();
  s.defeatedFamilies.clear();
  s.eventInts3.clear();
  s.eventInts1.clear();
  s.eventInts2.clear();

  for (SpeakChara*& speaker : s.speakers) {
    delete speaker;
    speaker = nullptr;
  }
  for (auto* list : {&s.balloons, &s.balloons2}) {
    for (SpeakChara* balloon : *list) delete balloon;
    list->clear();
  }
  for (size_t k : {size_t(0), size_t(3), size_t(1), size_t(2)}) {
    for (BodyGraphic* holder : s.bodyGraphics[k]) delete holder;
    s.bodyGraphics[k].clear();
  }
}

}  // namespace scene
