// Stand-ins for the event talk and its follow-up question until their screens exist: the talk ends
// in its first frame as a finished talk does, the question takes its first choice in its first frame.
// Both leave the game in stage play, so a boss wave never stops in a blank mode.
#include <vector>

#include "catalogue/family.h"
#include "chara/chara.h"
#include "chara/status.h"
#include "game/screen_stage.h"

namespace {

Family* FamilyHere(CScreenStage& s) {
  for (Family* f : s.families)
    if (f->stageNo == s.stageNumber && f->areaNo == s.areaNumber) return f;
  return nullptr;
}

}  // namespace

void CScreenStage::PlayEventTalk() {
  Family* f = FamilyHere(*this);
  if (!f) {
    mode = 0;
    return;
  }
  f->eventDone = 1;
  eventTalkPending = 0;
  int32_t speaker = -1;
  for (size_t k = 0; k < f->memberFlags.size(); ++k)
    if (f->memberFlags[k] == 1) {
      speaker = int32_t(k);
      break;
    }
  if (speaker < 0 || size_t(speaker) >= questionCursors.size() || questionCursors[size_t(speaker)] == -1) {
    for (Chara* c : charas) c->status->talkFlag = 0;
    eventIndex = 0;
    mode = 0;
    return;
  }
  mode = 31;
  for (size_t j = f->followUpLines.size(); j-- > 0;)
    if (f->followUpLines[j] % 10 == speaker) {
      eventIndex = int32_t(j);
      break;
    }
  followUpIndex = speaker;
  cursorX = 0;
}

void CScreenStage::PlayEventFollowUp() {
  mode = 0;
  Family* f = FamilyHere(*this);
  if (!f || followUpIndex < 0 || size_t(followUpIndex) >= followUpAnswers.size()) return;
  int32_t& answer = followUpAnswers[size_t(followUpIndex)];
  // The first choice is the one taken.
  if (answer == 0)
    answer = f->answerMode ? 1 : 2;
  else if (answer == 1)
    answer = 2;
}
