/*
 * Keeps the set-up's hint balloons in two lists of SpeakChara objects built with the first string
 * font: `balloons`, whose entries share one wait in speakWait[0], and `balloons2`, which nothing
 * here times. Drawing speaks the speaker balloon and the hints, then the questions.
 */
#include "duel/hint_balloons.h"

#include "game/menus/menu_kit.h"
#include "game/screen_stage.h"
#include "text/speak_chara.h"

namespace duel {

namespace {
StringChara* WhiteFont(CScreenStage& s) { return s.stringCharas.empty() ? nullptr : s.stringCharas[0]; }

// Creates the wait slot on first use, so every hint and DrawBalloons share speakWait[0].
int32_t& BalloonWait(CScreenStage& s) {
  if (s.speakWait.empty()) s.speakWait.resize(1, 0);
  return s.speakWait[0];
}
}  // namespace

void ClearHints(CScreenStage& s) { menukit::DeleteBalloonList(s.balloons); }

void ClearLastingHints(CScreenStage& s) { menukit::DeleteBalloonList(s.balloons2); }

void PushHint(CScreenStage& s, const std::string& line1, const std::string& line2) {
  ClearHints(s);
  s.balloons.push_back(new SpeakChara(WhiteFont(s), line1, line2));
  BalloonWait(s) = 500 / (s.speakSpeed + 1);
}

void AddHint(CScreenStage& s, const std::string& line1, const std::string& line2) {
  s.balloons.push_back(new SpeakChara(WhiteFont(s), line1, line2));
  // Every new hint restarts the shared wait, so the whole list stays until the newest hint's wait
  // runs out.
  BalloonWait(s) = 500 / (s.speakSpeed + 1);
}

void PushLastingHint(CScreenStage& s, const std::string& line1, const std::string& line2) {
  s.balloons2.push_back(new SpeakChara(WhiteFont(s), line1, line2));
}

void DrawBalloons(CScreenStage& s) {
  const int32_t wait = BalloonWait(s);
  if (!s.speakers.empty() && s.speakers[0]) {
    s.speakers[0]->Speak(s.backDC, s.speakSpeed, false, 0);
    // In the frame the wait is zero, the speaker balloon is spoken once more and then deleted, and
    // the hints get the same signal.
    if (wait == 0) {
      delete s.speakers[0];
      s.speakers[0] = nullptr;
    }
  }
  menukit::SpeakBalloons(s, s.balloons, wait == 0);
  menukit::SpeakQuestions(s);
}

}  // namespace duel
