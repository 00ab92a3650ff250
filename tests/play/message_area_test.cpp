// The message area: computer lines in the speaker slots, fall messages, mastered-move balloons and
// their end.
#include <gtest/gtest.h>

#include "chara/status.h"
#include "com/com_action.h"
#include "platform/encoding.h"
#include "stage_play_fixture.h"
#include "text/speak_chara.h"

namespace {

TEST(MessageArea, AComputerLineReplacesTheSlotWithLessTimeLeftOrSlotZeroOnATie) {
  playtest::Play([](playtest::StagePlay& p) {
    CScreenStage& s = p.s;
    auto* planner = new COMAction;
    s.comActions.push_back(planner);
    // wait0 and wait1 are the frames left in slots 0 and 1; replaced is the slot the new line
    // should take.
    struct Case {
      int wait0, wait1;
      size_t replaced;
    };
    // 120 against 120 is a tie and goes to slot 0; 130 against 120 leaves slot 1 with less time,
    // so slot 1 is replaced; 110 against 120 picks slot 0.
    for (const Case& c : {Case{120, 120, 0}, Case{130, 120, 1}, Case{110, 120, 0}}) {
      s.speakers[0] = new SpeakChara(nullptr, "zero");
      s.speakers[1] = new SpeakChara(nullptr, "one");
      s.speakWait[0] = c.wait0;
      s.speakWait[1] = c.wait1;
      planner->balloon = new SpeakChara(nullptr, "line");
      s.speakSpeed = 2;
      s.DrawMessages();
      // The planner's balloon pointer is cleared once its line has moved into a slot.
      EXPECT_EQ(planner->balloon, nullptr);
      EXPECT_EQ(s.speakers[c.replaced]->text, "line") << c.wait0;
      EXPECT_EQ(s.speakers[1 - c.replaced]->text, c.replaced ? "zero" : "one") << c.wait0;
      // With speakSpeed 2 the new line's wait is 166, the same value the mastered-move balloon
      // gets.
      EXPECT_EQ(s.speakWait[c.replaced], 166);
      // The slots are deleted and emptied between cases so each case starts with fresh speakers.
      for (SpeakChara*& speaker : s.speakers) {
        delete speaker;
        speaker = nullptr;
      }
    }
    // An empty slot is taken first.
    planner->balloon = new SpeakChara(nullptr, "line");
    s.speakers[0] = new SpeakChara(nullptr, "zero");
    // Slot 1 is empty, so it is taken even though slot 0 has only 10 frames left.
    s.speakWait[0] = 10;
    s.DrawMessages();
    EXPECT_EQ(s.speakers[1]->text, "line");
  });
}

TEST(MessageArea, OfTwoFallsInOneFrameOnlyTheLaterMessageStays) {
  playtest::Play([](playtest::StagePlay& p) {
    CScreenStage& s = p.s;
    playtest::Recorder* first = p.Add("a");
    playtest::Recorder* second = p.Add("b");
    first->status->name = "AA";
    second->status->name = "BB";
    // Both fall requests are handled in one DrawMessages call; slot 0 ends up with the text of the
    // person added later, and both flags are cleared.
    first->status->messagePending = second->status->messagePending = 1;
    s.DrawMessages();
    ASSERT_NE(s.speakers[0], nullptr);
    EXPECT_EQ(s.speakers[0]->text, "BB" + enc::Gbk("倒下了…") + std::string(10, ' '));
    EXPECT_EQ(first->status->messagePending, 0);
    EXPECT_EQ(second->status->messagePending, 0);
    // While a balloon runs the request waits.
    first->status->messagePending = 1;
    // With a balloon in the list and 50 frames of wait left, the fall request is not consumed.
    s.balloons.push_back(new SpeakChara(nullptr, "x", "y"));
    s.speakWait[0] = 50;
    s.DrawMessages();
    EXPECT_EQ(first->status->messagePending, 1);
  });
}

TEST(MessageArea, AMasteredMoveGetsItsBalloonWhichEndsWithTheSharedWait) {
  playtest::Play([](playtest::StagePlay& p) {
    CScreenStage& s = p.s;
    s.speakSpeed = 2;
    playtest::Recorder* fighter = p.Add("a");
    fighter->status->name = "AA";
    // Once the balloon is made, masteredMove goes back to -1, so the same move does not raise a
    // second balloon.
    fighter->status->masteredMove = 3;
    s.DrawMessages();
    EXPECT_EQ(fighter->status->masteredMove, -1);
    ASSERT_EQ(s.balloons.size(), 1u);
    const std::string& line = s.balloons[0]->line1;
    // Six bytes: the two-letter name, one two-byte GBK character and two spaces.
    EXPECT_EQ(line.substr(0, 6), "AA" + enc::Gbk("的") + "  ");
    const std::string tail = enc::Gbk("　　已掌握！！") + "  ";
    EXPECT_EQ(line.substr(line.size() - tail.size()), tail);
    EXPECT_EQ(s.balloons[0]->line2, "");
    EXPECT_EQ(s.speakWait[0], 166);
    // Two balloons share the wait and end in the same frame.
    s.balloons.push_back(new SpeakChara(nullptr, "x", "y"));
    // Every balloon ends on speakWait[0]: at 1 both remain, and at 0 the whole list is emptied in
    // the same frame.
    s.speakWait[0] = 1;
    s.DrawMessages();
    EXPECT_EQ(s.balloons.size(), 2u);
    s.speakWait[0] = 0;
    s.DrawMessages();
    EXPECT_TRUE(s.balloons.empty());
  });
}

}  // namespace
