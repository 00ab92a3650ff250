// Entering the destination a player walked into: the music the next section starts with, the town's
// facilities and the home talk, and the Stage of the next section built before it is loaded.
#include "story/stage_entry.h"

#include <algorithm>
#include <cstdio>

#include "chara/chara.h"
#include "chara/status.h"
#include "game/menus/menu_kit.h"
#include "game/screen_stage.h"
#include "game/story_switches.h"
#include "game/tables/stage_directory.h"
#include "game/tables/table_lookup.h"
#include "play/scenario_processes.h"
#include "play/spawn_fighter.h"
#include "shell/game_random.h"
#include "shell/sound.h"
#include "stage/stage.h"
#include "text/speak_chara.h"

namespace story {

// Rows are tried in table order and the first that passes wins. A row needs a processList entry
// equal to kind at its index; one marked in defeatedFamilies is passed over. Negative values in
// its switch list are ignored, so a list of only negatives is ready as soon as the kind matches.
int32_t FirstLiveScenarioRow(CScreenStage& s, int16_t kind) {
  for (size_t j = 0; j < s.processRows.size(); ++j) {
    if (j >= s.processList.size() || s.processList[j] != kind) continue;
    if (play::ExtraRowLocked(s, j)) continue;
    if (j < s.defeatedFamilies.size() && s.defeatedFamilies[j]) continue;
    bool ready = true;
    for (int16_t v : s.processRows[j])
      if (v >= 0 && !TestSwitch(s, v)) ready = false;
    if (ready) return int32_t(j);
  }
  return -1;
}

// Every entry naming this stage and area counts, over the length of the shortest of the three
// lists; rules other than 0 and 2 are ignored.
bool UsesOtherLook(CScreenStage& s, int32_t stage, int32_t area) {
  bool other = false;
  const size_t n = std::min({s.eventInts1.size(), s.eventInts2.size(), s.eventBytes.size()});
  for (size_t i = 0; i < n; ++i) {
    if (s.eventInts1[i] != stage || s.eventInts2[i] != area) continue;
    // The loop never stops early, so each rule 2 entry draws its own number; its product over
    // 32768 is 0 exactly when Random() is below 16384, while 20000 gives 40000 / 32768 = 1, no.
    if (s.eventBytes[i] == 0) other = true;
    else if (s.eventBytes[i] == 2 && int64_t(Random()) * 2 / 32768 == 0) other = true;
  }
  // An other look the start found missing or empty is not played: the section keeps its usual one.
  return other && !s.emptyStageFiles.count(tables::VariantStageFileName(stage, area));
}

// The person is remapped first; columns 7 to 10 of the remapped chara's row then pick the clothes,
// skin, line and eye colour rows.
void TakeGuestColours(CScreenStage& s, int32_t person) {
  const int32_t p = play::ReplacePresetCharacter(s, person);
  const std::vector<std::vector<uint8_t>>* tables[4] = {&s.clothesColors, &s.skinColors, &s.lineColors,
                                                         &s.eyeColors};
  for (size_t k = 0; k < 4; ++k) {
    // Each list is emptied before the lookup, so a missing or short row, or a colour index outside
    // its table, leaves it empty instead of keeping the last guest's colours.
    s.previewColors[k].clear();
    const std::vector<int16_t>* row = tables::RowAt(s.charaRows, p);
    if (!row || row->size() <= 7 + k) continue;
    if (const std::vector<uint8_t>* colours = tables::RowAt(*tables[k], (*row)[7 + k])) s.previewColors[k] = *colours;
  }
}

// What stage play keeps about the section it leaves: its events, spawns and defeat.
void ResetSectionState(CScreenStage& s) {
  s.bgm2Active = 0;
  s.eventIndex = 0;
  s.eventTalkPending = 0;
  s.partyDefeated = 0;
  s.defeatDelay = 0;
  s.defeatSpeechDone = 0;
  s.minorEnemySlotsUsed.clear();
  s.followUpAnswers.clear();
  for (auto* list : {&s.talkCursors, &s.questionCursors, &s.answerCursors1, &s.answerCursors2, &s.answerCursors3,
                     &s.defeatCursors})
    list->clear();
  s.pendingMembers.clear();
  s.followUpYes = 1;
  s.eventOutcome = 0;
  s.stageStarting = 1;
}

void BeginTownVisit(CScreenStage& s) {
  s.mode = kTownMode;
  s.viewSlide = 0;
  s.modeStep = 0;
  s.firstFrame = 1;
  s.currentPlayer = 0;
  s.cursorX = s.cursorY = 0;
  s.talkStep = s.talkCount = 0;
  s.hudPage = 0;
  s.hudSlide = 0;
  s.speechShown = 0;
  s.currentChara = nullptr;
  s.hallEntrants.clear();
  // Negative counts are taken as 0: 2 players and 1 partner append 3 zeroes to each gesture list,
  // after whatever it already holds.
  const size_t members = size_t(std::max(s.playerCount, 0) + std::max(s.comCount, 0));
  s.gestureKinds.insert(s.gestureKinds.end(), members, 0);
  s.gestureFrames.insert(s.gestureFrames.end(), members, 0);
}

}  // namespace story

namespace {

// The music of the stage about to be entered, not yet playing, in place of the music before; the
// second music goes.
void SwitchStageMusic(CScreenStage& s) {
  delete s.bgm;
  std::snprintf(s.pathBuffer, sizeof s.pathBuffer, "Bgms/Stage%d.wav", s.nextStage);
  std::snprintf(s.pathBuffer2, sizeof s.pathBuffer2, "Bgms/Stage%d.txt", s.nextStage);
  s.bgm = new Sound(s.pathBuffer, s.pathBuffer2);
  // Nulling lets later code test and delete bgm2 safely, as EnterFacility's Stop check and
  // PrepareBossMusic's delete do.
  delete s.bgm2;
  s.bgm2 = nullptr;
}

// Facilities 9 and 11 get the opening music, all others the map music. Without the ending, the
// party moves to the shop points of nextEntrance on the kept stage. Facility 0 with endingTrigger2
// hands over to mode -6 without starting the music; otherwise it looks for a home talk.
void EnterFacility(CScreenStage& s) {
  delete s.bgm;
  const bool opening = s.facility == 9 || s.facility == 11;
  std::snprintf(s.pathBuffer, sizeof s.pathBuffer, "%s", opening ? "Bgms/Opening.wav" : "Bgms/Map.wav");
  std::snprintf(s.pathBuffer2, sizeof s.pathBuffer2, "%s", opening ? "Bgms/Opening.txt" : "Bgms/Map.txt");
  s.bgm = new Sound(s.pathBuffer, s.pathBuffer2);
  if (s.bgm2) s.bgm2->Stop();
  story::BeginTownVisit(s);
  const bool ending = s.facility == 0 && s.endingTrigger2;
  if (!ending && s.stage) {
    for (Chara* chara : s.charas) {
      if (chara->status->side <= 0) continue;
      chara->ResetForArea(s.stage->mapColumns, s.stage->mapRows);
      s.stage->PlaceAtShopPoint(*chara->status, s.nextEntrance);
    }
    for (Chara* chara : s.charas) {
      chara->status->areaChanged = 0;
      if (chara->status->playerNo > 0) chara->status->screenX = 304.0;
    }
  }
  s.processRow = 0;
  s.eventTalkRow = 0;
  if (s.facility != 0) {
    s.bgm->Play(true);
  } else if (ending) {
    s.mode = -6;
    s.endingDelay = 14;
    s.initNextFrame = 1;
  } else {
    s.bgm->Play(true);
    // Kind 4 rows are home talks; the row's parameter names the talk, whose guest colours are
    // taken only when its homeTalkCharas entry is 0 or more. With no ready row, processRow and
    // eventTalkRow stay 0.
    const int32_t j = story::FirstLiveScenarioRow(s, 4);
    if (j >= 0) {
      const int32_t k = size_t(j) < s.processParams.size() ? s.processParams[size_t(j)] : -1;
      if (k >= 0 && size_t(k) < s.homeTalkCharas.size() && s.homeTalkCharas[size_t(k)] >= 0)
        story::TakeGuestColours(s, s.homeTalkCharas[size_t(k)]);
      s.eventIndex = 0;
      s.eventTalkRow = k;
      s.processRow = j;
    }
  }
}

}  // namespace

void CScreenStage::EnterDestination(int player) {
  // A player number no chara bears takes the first player's chara, never an index left from before.
  int32_t found = -1, firstPlayer = -1;
  for (size_t j = 0; j < charas.size(); ++j) {
    const Status& st = *charas[j]->status;
    // Later charas overwrite earlier ones, so when two bear the number the last leads.
    if (st.playerNo == player) found = int32_t(j);
    if (firstPlayer < 0 && st.playerNo > 0) firstPlayer = int32_t(j);
  }
  if (found < 0) found = firstPlayer;
  if (bgm) bgm->Pause();
  if (found < 0) {
    // Nobody to lead: play goes on where it was.
    stageEntryStep = 0;
    mode = 0;
    if (bgm) bgm->Play(true);
    return;
  }
  enteringIndex = found;
  const Status& leader = *charas[size_t(found)]->status;
  nextStage = leader.destination[0];
  nextArea = leader.destination[1];
  nextEntrance = leader.destination[2];
  facility = leader.shopValues[0];
  shopNumber = leader.shopValues[1];

  // A defeated party is checked first and gets new music and step 2 even with a facility of 0 or
  // more. A different stage gets new music and step 1. The same stage changes music only when the
  // second track was active, else keeps it, step 2 either way.
  const bool sameStage = stage && stage->stageNumber == nextStage;
  if (partyDefeated) {
    SwitchStageMusic(*this);
    stageEntryStep = 2;
  } else if (facility < 0 && !sameStage) {
    SwitchStageMusic(*this);
    stageEntryStep = 1;
  } else if (facility < 0 && bgm2Active) {
    SwitchStageMusic(*this);
    stageEntryStep = 2;
  } else if (facility < 0) {
    stageEntryStep = 2;
  } else {
    EnterFacility(*this);
  }

  for (SpeakChara*& speaker : speakers) {
    delete speaker;
    speaker = nullptr;
  }
  menukit::DeleteBalloonList(balloons);

  // Only a stage section with a non-negative number rebuilds the Stage; a facility visit keeps the
  // current one.
  if (nextStage >= 0 && facility < 0) {
    delete stage;
    stage = nullptr;
    const bool other = story::UsesOtherLook(*this, nextStage, nextArea);
    stage = new Stage(nextStage, nextArea, false, other);
    story::ResetSectionState(*this);
    viewSlide = 0;
  }
}
