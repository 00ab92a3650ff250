// The follow-up question of an event family: one member asks, the answer labels stand under the
// question, and once the question is fully shown the player moves the cursor and answers with Punch
// (yes on the left label) or Kick (no). The answer is kept per member for stage play to act on.
#include <algorithm>
#include <string>
#include <vector>

#include "catalogue/family.h"
#include "game/menus/menu_kit.h"
#include "game/screen_stage.h"
#include "play/event_lines.h"
#include "story/event_talk.h"
#include "text/speak_chara.h"
#include "text/speech.h"

namespace {

const std::string kOpenBracket = "\x81\x75";

// Answer states per member: the first question open, the second one due, final yes, final no.
constexpr int32_t kFirstQuestion = 0, kSecondQuestion = 1, kFinalYes = 2, kFinalNo = 3;

// The question list of an answer state (none once the answer is final).
const std::vector<int32_t>* QuestionList(const Family& f, int32_t answer) {
  if (answer == kFirstQuestion) return &f.followUpLines;
  if (answer == kSecondQuestion) return &f.answerLines;
  return nullptr;
}

void Ask(CScreenStage& s, const Family& f, const std::vector<int32_t>& list, const story::EventLine& question,
         int32_t k) {
  std::string line = question.speaker + kOpenBracket + f.speech->Text(question.number);
  std::string labels;
  CScreenStage::ExpandSpeechLine(line, labels, question.speaker, story::PlayerOneName(s),
                                 CScreenStage::SecondNames::FirstOnly, CScreenStage::BreakRule::QuestionLabels);
  s.balloons2.push_back(new SpeakChara(s.StageFont(), line, labels));
  play::PlayLineVoice(question.number);
  // Past the member's question and any further entries of the same member.
  ++s.eventIndex;
  while (size_t(s.eventIndex) < f.followUpLines.size() && size_t(s.eventIndex) < list.size() &&
         list[size_t(s.eventIndex)] % 10 == k)
    ++s.eventIndex;
}

int32_t AnswerState(int32_t answer, bool yes, int32_t answerMode) {
  if (answer == kFirstQuestion) {
    if (answerMode == 0) return yes ? kFinalYes : kSecondQuestion;
    return yes ? kSecondQuestion : kFinalNo;
  }
  if (answer == kSecondQuestion) return yes ? kFinalYes : kFinalNo;
  return answer;
}

void BackToPlay(CScreenStage& s) {
  s.mode = 0;
  s.eventIndex = 0;
}

}  // namespace

void CScreenStage::PlayEventFollowUp() {
  using namespace menukit;
  const MenuControls in = FirstActiveControls(inputs, PlayerRecords(*this),
                                              kMoveXPushed | kMoveYPushed | kPunch | kKick | kSelect | kStart,
                                              kMoveXPushed | kPunch | kKick);
  const int32_t k = followUpIndex;
  const std::vector<Family*> here = story::FamiliesHere(*this);
  const bool member = k >= 0 && size_t(k) < followUpAnswers.size();
  bool asking = !balloons2.empty();
  for (Family* f : here) {
    if (!member) break;
    const std::vector<int32_t>* list = QuestionList(*f, followUpAnswers[size_t(k)]);
    if (!list || eventIndex < 0 || size_t(eventIndex) >= list->size()) continue;
    if (!balloons.empty() || !balloons2.empty()) {
      asking = true;
      continue;
    }
    story::EventLine question;
    if (!story::FamilyLine(*this, *f, (*list)[size_t(eventIndex)], question)) continue;
    Ask(*this, *f, *list, question, k);
    asking = true;
  }
  // Nothing asked and nothing to ask (no member, no question in the data, or a question the data
  // cannot give): an open question counts as answered no, and play goes on.
  if (!asking) {
    if (member && !here.empty() && QuestionList(*here.front(), followUpAnswers[size_t(k)]))
      followUpAnswers[size_t(k)] = kFinalNo;
    BackToPlay(*this);
    AdvanceBlink(modeFrame);
    return;
  }

  if (speechShown) {
    cursorX = std::clamp(cursorX + in.moveXPushed, 0, 1);
    if (in.punchPushed || in.kickPushed) {
      const bool yes = in.punchPushed && cursorX == 0;
      followUpYes = yes ? 1 : 0;
      BackToPlay(*this);
      for (Family* f : here)
        if (member) followUpAnswers[size_t(k)] = AnswerState(followUpAnswers[size_t(k)], yes, f->answerMode);
      DeleteBalloonList(balloons2);
    }
  }
  AdvanceBlink(modeFrame);
}
