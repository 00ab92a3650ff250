// The arena's host: two lines while the arena is closed; while it is open every member answers the
// invitation, and the entrants go on to the arena.
#include <gtest/gtest.h>

#include "platform/encoding.h"
#include "shell/sound.h"
#include "text/speak_chara.h"
#include "town/arena_host.h"
#include "town/town_fixture.h"

namespace arena_host_test {

using partytest::Keys;
using partytest::PartyStage;
using towntest::Visit;

const Keys kPunch{0, 0, 1}, kKick{0, 0, 0, 1}, kDown{0, 1}, kRight{1};

// Each member's answer: true enters (Punch, Punch on yes), false declines (Kick twice).
void Answer(Visit& v, bool enters) {
  v.Push({});
  EXPECT_EQ(v.s.modeStep, 0);
  v.Push(kPunch);
  ASSERT_EQ(v.s.modeStep, 1);
  if (enters) {
    v.Push(kPunch);
    ASSERT_EQ(v.s.modeStep, 3);
    v.Push(kPunch);
    ASSERT_EQ(v.s.modeStep, 5);
  } else {
    v.Push(kKick);
    v.Push(kKick);
    ASSERT_EQ(v.s.modeStep, 2);
  }
  v.Push({});
  v.Push(kPunch);
}

TEST(ArenaHost, ClosedArenaTwoLinesThenOut) {
  for (const int players : {1, 2}) {
    partytest::WithParty([players](PartyStage& p) {
      Visit v(p, town::kHost, 2, players);
      v.s.storySwitch = 0;
      v.Frame();
      ASSERT_EQ(v.s.balloons.size(), 1u);
      v.Push(kPunch);
      EXPECT_EQ(v.s.modeStep, 1);
      EXPECT_EQ(v.s.currentPlayer, 1) << "the last member's controls go on";
      // Member 1 is a partner with one player: any player's push counts; with two players only its own.
      v.Frame(0, kPunch);
      if (players == 2) {
        EXPECT_EQ(v.s.mode, town::kTownMode);
        v.Frame(1, kPunch);
      }
      EXPECT_EQ(v.s.mode, 0);
      EXPECT_TRUE(v.s.balloons.empty());
    });
  }
}

TEST(ArenaHost, MenuAnswersAndTheYesNoQuestion) {
  partytest::WithParty([](PartyStage& p) {
    Visit v(p, town::kHost, 1, 1);
    v.s.storySwitch = 1;
    v.Frame();
    v.Push(kPunch);
    ASSERT_EQ(v.s.modeStep, 1);
    EXPECT_EQ(v.TextAt(272, 144)->text, "1P");
    // Kick and Punch in one frame on row 0: Kick moves to row 1, then Punch declines there.
    p.sounds.clear();
    v.Push({0, 0, 1, 1});
    EXPECT_EQ(v.s.modeStep, 2);
    EXPECT_EQ(p.sounds, (std::vector<int>{23, 23}));
    // Down at the bottom row: no sound, no move.
    v.s.modeStep = 1;
    v.s.cursorY = 1;
    p.sounds.clear();
    v.Push(kDown);
    EXPECT_EQ(v.s.cursorY, 1);
    EXPECT_TRUE(p.sounds.empty());
    // The question: right to no, Punch answers no and the menu comes again (text 14).
    v.s.cursorY = 0;
    v.Push(kPunch);
    ASSERT_EQ(v.s.modeStep, 3);
    ASSERT_EQ(v.s.balloons2.size(), 0u);
    v.Frame();
    ASSERT_EQ(v.s.balloons2.size(), 1u) << "the question is asked in the second list";
    v.Push(kRight);
    v.Push(kRight);
    EXPECT_EQ(v.s.cursorX, 1);
    v.Push(kPunch);
    EXPECT_EQ(v.s.modeStep, 4);
    EXPECT_EQ(v.s.cursorX, 0);
  });
}

TEST(ArenaHost, EntrantsGoToTheArenaAndDeclinersLeave) {
  partytest::WithParty([](PartyStage& p) {
    Visit v(p, town::kHost, 3, 1);
    v.s.storySwitch = 1;
    for (int k = 0; k < 3; ++k) Answer(v, false);
    EXPECT_EQ(v.s.mode, 0);
    EXPECT_TRUE(v.s.hallEntrants.empty());
  });
  partytest::WithParty([](PartyStage& p) {
    Visit v(p, town::kHost, 3, 1);
    v.s.storySwitch = 1;
    Sound* music = v.s.bgm;
    Answer(v, false);
    Answer(v, true);
    Answer(v, false);
    EXPECT_EQ(v.s.hallEntrants, (std::vector<bool>{false, true, false}));
    ASSERT_EQ(v.s.modeStep, 6);
    v.Frame();
    std::string line1, line2;
    ASSERT_EQ(v.s.balloons.size(), 1u);
    town::PlainLine(v.s, 42, enc::Gbk("主持人「"), enc::Gbk("主持人"), line1, line2);
    EXPECT_EQ(v.s.balloons[0]->line1, line1) << "the closing line";
    v.Push(kPunch);
    EXPECT_EQ(v.s.mode, 53);
    EXPECT_EQ(v.s.currentPlayer, 1);
    EXPECT_EQ(v.s.cursorY, 0);
    EXPECT_EQ(v.s.modeStep, 0);
    EXPECT_EQ(v.s.initNextFrame, 1);
    EXPECT_EQ(v.s.firstFrame, 1);
    EXPECT_EQ(v.s.bgm, music) << "the music goes on";
    EXPECT_EQ(v.s.balloons.size(), 1u) << "the last line stays";
  });
}

}  // namespace arena_host_test
