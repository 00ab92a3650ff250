// The follow-up question of an event family: the question balloon with the answer labels, the cursor
// once the question is whole, the answer codes by the family's answer mode, and questions the data
// cannot give.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalogue/family.h"
#include "chara/status.h"
#include "game/screen_stage.h"
#include "shell/inputconvert.h"
#include "stage_play_fixture.h"
#include "text/speak_chara.h"
#include "text/speech.h"

namespace followuptest {

// A family of characters 10 and 11 whose member 1 asks; mode 31 entered for that member.
struct Question {
  playtest::StagePlay& w;
  Speech store = Speech::FromBytes("");
  Family* f;

  Question(playtest::StagePlay& play, int32_t answerMode, std::vector<int32_t> first = {11},
           std::vector<int32_t> second = {21})
      : w(play) {
    f = new Family(0, {10, 11}, {0, 1}, 0, -1, {}, "", {}, 0, {}, {}, {}, {}, std::move(first), {}, answerMode,
                   std::move(second), {}, {}, nullptr, &store, 0, 0);
    f->stageNo = w.s.stageNumber;
    f->areaNo = w.s.areaNumber;
    store.texts = {"", "first?-cut", "second?"};
    w.s.families.push_back(f);
    w.s.charaNames.assign(12, "");
    w.s.charaNames[11] = "Asker";
    w.s.presetChoices = {};
    w.s.followUpAnswers = {0, 0};
    w.s.followUpIndex = 1;
    w.s.eventIndex = 0;
    w.s.cursorX = 0;
    w.s.mode = 31;
  }
  ~Question() {
    for (SpeakChara* b : w.s.balloons2) delete b;
    w.s.balloons2.clear();
  }
  Inputconvert& Pad() { return *w.s.inputs[0]; }
  // One frame of the screen with the given pushes; the question counts as whole from then on when
  // `shown` (the drawing sets it after a frame).
  void Frame(int x = 0, bool punch = false, bool kick = false, bool shown = true) {
    Pad().moveXPushed = int16_t(x);
    Pad().punchPushed = punch ? 1 : 0;
    Pad().kickPushed = kick ? 1 : 0;
    w.s.PlayEventFollowUp();
    w.s.speechShown = shown ? 1 : 0;
    Pad().moveXPushed = Pad().punchPushed = Pad().kickPushed = 0;
  }
};

TEST(EventFollowUp, TheQuestionShowsItsTextUpToTheBreakOverTheAnswerLabels) {
  playtest::Play([](playtest::StagePlay& w) {
    Question q(w, 0);
    q.Frame(0, false, false, false);
    ASSERT_EQ(w.s.balloons2.size(), 1u);
    EXPECT_EQ(w.s.balloons2[0]->line1, "Asker\x81\x75" "first?");
    EXPECT_EQ(w.s.balloons2[0]->line2.size(), 44u);
    EXPECT_EQ(w.s.eventIndex, 1);
    EXPECT_EQ(w.s.mode, 31);
    // Punch while the question is still being revealed is no answer, and nothing is asked twice.
    q.Frame(0, true, false, false);
    EXPECT_EQ(w.s.mode, 31);
    EXPECT_EQ(w.s.followUpAnswers[1], 0);
    EXPECT_EQ(w.s.balloons2.size(), 1u);
  });
}

TEST(EventFollowUp, TheCursorStaysOnTheTwoLabels) {
  playtest::Play([](playtest::StagePlay& w) {
    Question q(w, 0);
    q.Frame();
    q.Frame(1);
    q.Frame(1);
    EXPECT_EQ(w.s.cursorX, 1);
    q.Frame(-1);
    q.Frame(-1);
    EXPECT_EQ(w.s.cursorX, 0);
    EXPECT_EQ(w.s.mode, 31);
  });
}

TEST(EventFollowUp, AnswersGiveTheirCodesByTheAnswerMode) {
  struct Case {
    int32_t answerMode, before;
    int x;  // cursor push before the answer
    bool punch, kick;
    int32_t after;
    uint8_t yes;
  };
  const Case cases[] = {
      {0, 0, 0, true, false, 2, 1},  {0, 0, 0, false, true, 1, 0}, {0, 0, 1, true, false, 1, 0},
      {1, 0, 0, true, false, 1, 1},  {1, 0, 0, false, true, 3, 0}, {5, 0, 1, true, false, 3, 0},
      // The second question is final whatever the mode.
      {0, 1, 0, true, false, 2, 1},  {0, 1, 0, false, true, 3, 0}, {1, 1, 0, true, false, 2, 1},
      {1, 1, 1, true, false, 3, 0},
  };
  for (const Case& c : cases)
    playtest::Play([&](playtest::StagePlay& w) {
      Question q(w, c.answerMode);
      w.s.followUpAnswers[1] = c.before;
      q.Frame();
      ASSERT_EQ(w.s.balloons2.size(), 1u);
      EXPECT_EQ(w.s.balloons2[0]->line1, std::string("Asker\x81\x75") + (c.before ? "second?" : "first?"));
      if (c.x) q.Frame(c.x);
      q.Frame(0, c.punch, c.kick);
      const std::string what = "mode " + std::to_string(c.answerMode) + " from " + std::to_string(c.before);
      EXPECT_EQ(w.s.followUpAnswers[1], c.after) << what;
      EXPECT_EQ(w.s.followUpYes, c.yes) << what;
      EXPECT_EQ(w.s.mode, 0) << what;
      EXPECT_EQ(w.s.eventIndex, 0) << what;
      EXPECT_TRUE(w.s.balloons2.empty()) << what;
    });
}

// A question the data cannot give leaves no balloon to answer: it counts as a final no and play goes
// on instead of waiting for ever.
TEST(EventFollowUp, AQuestionTheDataCannotGiveEndsAsNo) {
  struct Case {
    const char* what;
    std::vector<int32_t> first, second;
    int32_t before, followUpIndex;
  };
  const Case cases[] = {
      {"second questions shorter than the first", {11}, {}, 1, 1},
      {"line beyond the store", {91}, {21}, 0, 1},
      {"member slot beyond the family", {15}, {21}, 0, 1},
  };
  for (const Case& c : cases)
    playtest::Play([&](playtest::StagePlay& w) {
      Question q(w, 0, c.first, c.second);
      w.s.followUpAnswers[1] = c.before;
      q.Frame();
      EXPECT_TRUE(w.s.balloons2.empty()) << c.what;
      EXPECT_EQ(w.s.followUpAnswers[1], 3) << c.what;
      EXPECT_EQ(w.s.mode, 0) << c.what;
    });
  // A member outside the answers: nothing is asked or written.
  playtest::Play([](playtest::StagePlay& w) {
    Question q(w, 0);
    w.s.followUpIndex = 4;
    q.Frame();
    EXPECT_TRUE(w.s.balloons2.empty());
    EXPECT_EQ(w.s.followUpAnswers, (std::vector<int32_t>{0, 0}));
    EXPECT_EQ(w.s.mode, 0);
  });
}

}  // namespace followuptest
