// The talk of an event family, played while the world stands still: one line at a time, each with its
// voice and a balloon that stays for the speech speed's wait. Afterwards the family's follow-up
// question comes, or the fight is released.
#include "story/event_talk.h"

#include "catalogue/family.h"
#include "chara/chara.h"
#include "chara/status.h"
#include "game/screen_stage.h"
#include "play/spawn_fighter.h"
#include "text/speech.h"

namespace story {

std::vector<Family*> FamiliesHere(const CScreenStage& s) {
  std::vector<Family*> here;
  for (Family* f : s.families)
    if (f && f->stageNo == s.stageNumber && f->areaNo == s.areaNumber) here.push_back(f);
  return here;
}

bool FamilyLine(const CScreenStage& s, const Family& f, int32_t code, EventLine& out) {
  const int32_t slot = code % 10, number = code / 10;
  if (slot < 0 || size_t(slot) >= f.members.size()) return false;
  if (!f.speech || number < 0 || size_t(number) >= f.speech->texts.size()) return false;
  const int32_t person = play::ReplacePresetCharacter(s, f.members[size_t(slot)]);
  if (person < 0 || size_t(person) >= s.charaNames.size()) return false;
  out.speaker = s.charaNames[size_t(person)];
  out.number = number;
  return true;
}

std::string PlayerOneName(const CScreenStage& s) {
  std::string name;
  for (const Chara* c : s.charas)
    if (c->status->playerNo == 1) name = c->status->name;
  return name;
}

}  // namespace story

namespace {

// The first member whose flag byte is 1, or -1.
int32_t FollowUpMember(const Family& f) {
  for (size_t k = 0; k < f.memberFlags.size(); ++k)
    if (f.memberFlags[k] == 1) return int32_t(k);
  return -1;
}

// The fighters are let go and play goes on.
void ReleaseFight(CScreenStage& s) {
  for (Chara* c : s.charas) c->status->talkFlag = 0;
  s.eventTalkPending = 0;
  s.eventIndex = 0;
  s.mode = 0;
}

void EndTalk(CScreenStage& s, Family& f) {
  f.eventDone = 1;
  s.eventTalkPending = 0;
  const int32_t k = FollowUpMember(f);
  const bool asks = k >= 0 && size_t(k) < s.questionCursors.size() && s.questionCursors[size_t(k)] != -1;
  if (asks)
    for (size_t j = f.followUpLines.size(); j-- > 0;)
      if (f.followUpLines[j] % 10 == k) {
        s.mode = 31;
        s.eventIndex = int32_t(j);
        s.followUpIndex = k;
        s.cursorX = 0;
        return;
      }
  ReleaseFight(s);
}

}  // namespace

void CScreenStage::PlayEventTalk() {
  for (const SpeakChara* battleLine : speakers)
    if (battleLine) return;
  if (!bgm2Active) return;
  bool talking = false;
  for (Family* f : story::FamiliesHere(*this)) {
    const std::vector<int32_t>* list = f->eventKind == 1 ? &f->lines : f->eventKind == 2 ? &f->repeatLines : nullptr;
    if (!list) continue;
    talking = true;
    if (!balloons.empty()) continue;
    if (eventIndex < 0 || size_t(eventIndex) >= list->size()) {
      EndTalk(*this, *f);
      continue;
    }
    // A line the data cannot give is passed over.
    story::EventLine line;
    if (story::FamilyLine(*this, *f, (*list)[size_t(eventIndex)], line)) SpeakEventLine(line.speaker, line.number, f->speech);
    ++eventIndex;
  }
  // No family here has a talk to play: the fight goes on rather than the world staying frozen.
  if (!talking) ReleaseFight(*this);
}
