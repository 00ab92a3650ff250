// The town's frame: whose controls steer, how a line goes on, the balloons of a new step, leaving for
// stage play, the end of the frame, and the digit cells of the strip.
#include <gtest/gtest.h>

#include "chara/status.h"
#include "shell/sound.h"
#include "text/speak_chara.h"
#include "text/speech.h"
#include "town/town_texts.h"
#include "town/town_fixture.h"

namespace town_frame_test {

using partytest::Keys;
using partytest::PartyStage;
using towntest::Visit;

const std::string kBlank = "\x81\x40";

TEST(TownDigitCells, FixedWidthCountsWithBlankOrZeroFill) {
  struct Case {
    int64_t value;
    int width;
    bool zero;
    std::string cells;
  };
  const std::string b = kBlank;
  const Case cases[] = {
      {0, 7, false, b + b + b + b + b + b + "00"},
      {1234567, 7, false, "10203040506070"},
      {12345678, 7, false, "20304050607080"},
      {123456789, 8, false, "2030405060708090"},
      {40, 3, false, b + "4000"},
      {5, 3, true, "000050"},
      {-3, 2, false, b + "00"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(town::FormatDigitCells(c.value, c.width, c.zero), c.cells) << c.value << " in " << c.width;
}

TEST(TownInput, ActingPlayerOrFirstActivePlayerSteers) {
  partytest::WithParty([](PartyStage& p) {
    Visit v(p, 1, 4, 2);
    // Member 1 is a player: only its own controls count, as they stand.
    v.s.currentPlayer = 1;
    p.Keys(0, {0, 1});
    p.Keys(1, {0, 0, 2});
    town::Controls in = town::GatherTownInput(v.s);
    EXPECT_EQ(in.moveYPushed, 0);
    EXPECT_EQ(in.punchPushed, 2);
    // A partner's turn: the lowest player who does anything gives every control, reduced to its sign.
    v.s.currentPlayer = 2;
    p.Keys(0, {0, 1});
    p.Keys(1, {0, 0, 1});
    in = town::GatherTownInput(v.s);
    EXPECT_EQ(in.moveYPushed, 1);
    EXPECT_EQ(in.punchPushed, 0);
    p.Keys(0, {});
    v.s.inputs[1]->moveYHeld = 5;
    v.s.inputs[1]->moveXHeld = -3;
    in = town::GatherTownInput(v.s);
    EXPECT_EQ(in.moveYHeld, 1);
    EXPECT_EQ(in.moveXHeld, 0) << "the shops keep only the vertical hold";
    v.s.inputs[1]->moveYHeld = v.s.inputs[1]->moveXHeld = 0;

    // In the open hall from step 10 on, a player who did not enter is passed over while anyone entered.
    v.s.facility = town::kHall;
    v.s.storySwitch = 1;
    v.s.modeStep = 10;
    v.s.hallEntrants = {false, true, false, false};
    p.Keys(0, {0, 1});
    p.Keys(1, {0, 0, 1});
    in = town::GatherTownInput(v.s);
    EXPECT_EQ(in.moveYPushed, 0);
    EXPECT_EQ(in.punchPushed, 1);
    v.s.modeStep = 9;
    in = town::GatherTownInput(v.s);
    EXPECT_EQ(in.moveYPushed, 1) << "before step 10 everyone may steer";
    v.s.facility = 1;
  });
}

TEST(TownLines, BalloonTimeFollowsTheSpeechSpeed) {
  partytest::WithParty([](PartyStage& p) {
    Visit v(p, 1, 1, 1);
    const int waits[] = {500, 250, 166, 125, 100};
    for (int speed = 0; speed < 5; ++speed) {
      v.s.speakSpeed = speed;
      v.s.firstFrame = 1;
      town::BuildFacilityLines(v.s);
      EXPECT_EQ(v.s.speakWait[0], waits[speed]);
      EXPECT_EQ(v.s.firstFrame, 0);
      ASSERT_EQ(v.s.balloons.size(), 1u) << "the old balloon goes, the step's one comes";
    }
    // Unanswered, the greeting goes on by itself in the 100th frame after it was built (speed 4).
    v.s.modeStep = 0;
    v.s.firstFrame = 1;
    v.Frame();
    v.Frames(99);
    EXPECT_EQ(v.s.modeStep, 0);
    v.Frame();
    EXPECT_EQ(v.s.modeStep, 1);
    EXPECT_TRUE(v.s.balloons.empty()) << "the line is gone in the frame its time runs out";
  });
}

TEST(TownLines, SecondLineAfterTheFirstDashIndentedByTheSpeaker) {
  partytest::WithParty([](PartyStage& p) {
    Visit v(p, 1, 1, 1);
    Speech& store = *v.s.speeches[town::kShopSpeeches];
    store.texts.resize(std::max<size_t>(store.texts.size(), 10));
    store.texts[5] = "ab-cd-ef";
    store.texts[6] = "plain";
    const std::string label = town::Texts().clerkLabel, name = town::Texts().clerkName;
    std::string line1, line2;
    town::PlainLine(v.s, 5, label, name, line1, line2);
    EXPECT_EQ(line1, label + "ab");
    EXPECT_EQ(line2, kBlank + kBlank + kBlank + kBlank + "cd-ef") << "\"店员  \" is six bytes: three cells and one";
    town::PlainLine(v.s, 6, label, name, line1, line2);
    EXPECT_EQ(line1, label + "plain");
    EXPECT_EQ(line2, "");
    // A question keeps line 1 and asks yes or no on line 2, in the second list.
    town::AppendQuestionLine(v.s, 5, label, name);
    ASSERT_EQ(v.s.balloons2.size(), 1u);
    EXPECT_EQ(v.s.balloons2[0]->line1, label + "ab");
    EXPECT_EQ(v.s.balloons2[0]->line2, town::Texts().yesNo);
    EXPECT_EQ(town::Texts().yesNo.size(), 44u);
  });
}

TEST(TownFrame, LeavingForStagePlayRestoresTheStageMusic) {
  partytest::WithParty([](PartyStage& p) {
    Visit v(p, 1, 2, 1);
    for (const bool second : {false, true}) {
      story::BeginTownVisit(v.s);
      v.s.stageNumber = 2;
      v.s.hudPage = 1;
      v.s.hudSlide = -320;
      v.Frame();
      v.s.balloons2.push_back(new SpeakChara(nullptr, "q", "a"));
      delete v.s.bgm2;
      v.s.bgm2 = new Sound("Bgms/Stage0.wav", "Bgms/Stage0.txt");
      v.s.bgm2Active = second;
      town::LeaveFacility(v.s);
      EXPECT_EQ(v.s.mode, 0);
      EXPECT_EQ(v.s.hudPage, 0);
      EXPECT_EQ(v.s.hudSlide, 0);
      EXPECT_TRUE(v.s.gestureKinds.empty() && v.s.gestureFrames.empty());
      EXPECT_TRUE(v.s.balloons.empty());
      EXPECT_EQ(v.s.balloons2.size(), 1u) << "questions stay";
      EXPECT_STREQ(v.s.pathBuffer, "Bgms/Stage2.wav");
      EXPECT_STREQ(v.s.pathBuffer2, "Bgms/Stage2.txt");
      ASSERT_NE(v.s.bgm, nullptr);
      EXPECT_EQ(v.s.bgm->IsPlaying(), !second);
      EXPECT_EQ(v.s.bgm2->IsPlaying(), second);
      v.s.bgm2->Stop();
      v.s.bgm2Active = 0;
      for (SpeakChara* b : v.s.balloons2) delete b;
      v.s.balloons2.clear();
    }
  });
}

TEST(TownFrame, EndOfFrameCountersAndFacilitiesWithoutSteps) {
  partytest::WithParty([](PartyStage& p) {
    Visit v(p, 1, 1, 1);
    v.s.modeFrame = 31;
    v.s.hallWait = 1;
    v.Frame();
    EXPECT_EQ(v.s.modeFrame, 0);
    EXPECT_EQ(v.s.hallWait, 0);
    v.Frame();
    EXPECT_EQ(v.s.modeFrame, 1);
    EXPECT_EQ(v.s.hallWait, 0);
    // A facility number from a stage file that names none ends the visit in its first frame.
    for (const int facility : {-1, 12, 300}) {
      v.s.facility = facility;
      story::BeginTownVisit(v.s);
      v.Frame();
      EXPECT_EQ(v.s.mode, 0) << facility;
    }
  });
}

TEST(TownFrame, CurrentMemberFollowsInTheNextFrame) {
  partytest::WithParty([](PartyStage& p) {
    Visit v(p, 1, 2, 2);
    v.Frame();
    EXPECT_EQ(v.s.currentChara, v.members[0]);
    v.s.currentPlayer = 1;
    EXPECT_EQ(v.s.currentChara, v.members[0]);
    v.Frame();
    EXPECT_EQ(v.s.currentChara, v.members[1]);
    // No chara of that member: the last one stays.
    v.s.currentPlayer = 3;
    v.Frame();
    EXPECT_EQ(v.s.currentChara, v.members[1]);
  });
}

}  // namespace town_frame_test
