// Special-move requests from a player's controls and from a guard in the counter window.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "../action_fixture.h"
#include "chara/actions/action_steps.h"

namespace {

using actiontest::ActionTest;
using fighteractions::MoveCommands;

class MoveCommandsTest : public ActionTest {
 protected:
  Human* f = NewPlayer();
  Status& s = *f->status;
  Inputconvert& in = *f->input;

  // The default value 2 is the state that requests a move. The first test shows that value 1 does
  // not.
  void Learn(std::initializer_list<int> moves, uint8_t value = 2) {
    for (int m : moves) s.learnedMoves[size_t(m)] = value;
  }
};

TEST_F(MoveCommandsTest, OnlyAMoveLearnedAndSwitchedOnIsRequested) {
  in.punchPushed = 1;
  Learn({0}, 1);
  MoveCommands(*f);
  EXPECT_EQ(in.moveFlagsB[0], 0);
  Learn({0}, 2);
  MoveCommands(*f);
  EXPECT_EQ(in.moveFlagsB[0], 1);
}

// With both buttons pushed, only move 0 from the punch table is requested. With kick alone, move 1
// is requested and move 0's flag is cleared, so a player's requests are rebuilt on each call.
TEST_F(MoveCommandsTest, PunchAndKickTogetherTestOnlyThePunchTable) {
  Learn({0, 1});
  in.punchPushed = in.kickPushed = 1;
  MoveCommands(*f);
  EXPECT_EQ(in.moveFlagsB[0], 1);
  EXPECT_EQ(in.moveFlagsB[1], 0);
  in.punchPushed = 0;
  MoveCommands(*f);
  EXPECT_EQ(in.moveFlagsB[0], 0);
  EXPECT_EQ(in.moveFlagsB[1], 1);
}

TEST_F(MoveCommandsTest, APlayersRequestsLastOneFrame) {
  in.moveFlagsA[7] = in.moveFlagsB[7] = in.moveFlagsC[7] = 1;
  MoveCommands(*f);
  // One call with no input clears a player's request for move 7 in all three phase arrays.
  EXPECT_EQ(in.moveFlagsA[7] + in.moveFlagsB[7] + in.moveFlagsC[7], 0);
}

// One case per kind of condition the tables use.
TEST_F(MoveCommandsTest, CommandsAndTheirConditions) {
  struct Case {
    std::string what;
    int move;
    std::function<void(Status&, Inputconvert&)> setUp;
    bool requested;
  } cases[] = {
      {"punch while not running in the air", 0, [](Status& t, Inputconvert& i) { i.punchPushed = 1, t.movestate = 4; },
       false},
      {"punch in a crouch", 25, [](Status& t, Inputconvert& i) { i.punchPushed = 1, t.movestate = 5, t.count = 3; },
       true},
      {"punch at the end of a crouch", 25,
       [](Status& t, Inputconvert& i) { i.punchPushed = 1, t.movestate = 6, t.count = 2; }, false},
      {"punch in the air while moving", 28,
       [](Status& t, Inputconvert& i) { i.punchPushed = 1, t.movestate = 3, t.moveX = 0.5; }, true},
      {"punch early in the air", 54,
       [](Status& t, Inputconvert& i) { i.punchPushed = 1, t.movestate = 3, t.objectState = 13; }, false},
      {"punch while carrying a fighter in the air", 93,
       [](Status& t, Inputconvert& i) { i.punchPushed = 1, t.movestate = 4, t.takeType = 63, t.heldKind = 1; }, true},
      {"kick while running armed", 10,
       [](Status& t, Inputconvert& i) { i.kickPushed = 1, t.movestate = 2, t.heldKind = 2; }, true},
      {"kick while running with a fighter", 10,
       [](Status& t, Inputconvert& i) { i.kickPushed = 1, t.movestate = 2, t.heldKind = 1; }, false},
      {"kick always for 157", 157, [](Status&, Inputconvert& i) { i.kickPushed = 1; }, true},
      {"double tap down", 11, [](Status& t, Inputconvert& i) { i.moveYPushed = 1, t.commandTimer2 = 15; }, true},
      {"down after the window", 11, [](Status& t, Inputconvert& i) { i.moveYPushed = 1, t.commandTimer2 = 0; }, false},
      {"double tap forward while running", 7,
       [](Status& t, Inputconvert& i) { i.moveXPushed = -1, t.facing = 0, t.commandTimer1 = -3, t.movestate = 2; },
       true},
      {"double tap backward while running", 7,
       [](Status& t, Inputconvert& i) { i.moveXPushed = 1, t.facing = 0, t.commandTimer1 = 3, t.movestate = 2; },
       false},
      {"down and forward", 38,
       [](Status& t, Inputconvert& i) {
         // Both timers are at 4 and the X push is toward the facing.
         i.moveYPushed = 1, t.commandTimer2 = 4, i.moveXPushed = 1, t.facing = 1, t.commandTimer1 = 4;
       },
       true},
      {"grab band with both buttons", 5,
       [](Status& t, Inputconvert& i) { t.grabbedDir = 3, i.kickPushed = i.punchHeld = i.kickHeld = 1; }, true},
      {"down without a tap in a running jump", 50,
       [](Status& t, Inputconvert& i) { i.moveYPushed = 1, t.movestate = 4; }, true},
      {"after a landed kick", 49,
       [](Status& t, Inputconvert& i) { i.moveXHeld = 1, t.movestate = 4, t.attackLanded = 1, t.attackType = 27; },
       true},
      {"the transformation asks for 22 unlearned", 22,
       [](Status& t, Inputconvert& i) {
         // Move 22 is requested even though it is unlearned, because growthPending is set and both
         // buttons are held with up on Y.
         t.learnedMoves[22] = 0, t.growthPending = 1, t.movestate = 3;
         i.punchPushed = i.punchHeld = i.kickHeld = 1, i.moveYHeld = 1;
       },
       true},
      {"falling fast", 55, [](Status& t, Inputconvert&) { t.movestate = 3, t.moveZ = 3.5; }, true},
      {"falling fast with a fighter held", 55,
       [](Status& t, Inputconvert&) { t.movestate = 3, t.moveZ = 4, t.takeType = 12; }, false},
  };
  // Each case gets a fresh world with every move switched on, so only the case's condition
  // decides, and only the B array is checked.
  for (const Case& c : cases) {
    testworld::TestWorld local;
    Human* p = local.AddPlayer({});
    Status& t = *p->status;
    std::fill(t.learnedMoves.begin(), t.learnedMoves.end(), 2);
    c.setUp(t, *p->input);
    MoveCommands(*p);
    EXPECT_EQ(p->input->moveFlagsB[size_t(c.move)], c.requested ? 1 : 0) << c.what;
  }
}

TEST_F(MoveCommandsTest, FallingFastAsksInTheHeldPhaseToo) {
  Learn({55});
  // In movestate 4 with moveZ at 3.5, move 55 is requested in phase A as well as phase B.
  s.movestate = 4, s.moveZ = 3.5;
  MoveCommands(*f);
  EXPECT_EQ(in.moveFlagsA[55], 1);
  EXPECT_EQ(in.moveFlagsB[55], 1);
}

TEST_F(MoveCommandsTest, ADoubleTapUpAsksFor24OnTheGroundAndInTheAir) {
  Learn({24});
  // The up tap with timer -7 requests move 24 on the ground (movestate 0) and in both air states
  // (3 and 4).
  for (int16_t movestate : {0, 3, 4}) {
    s.movestate = movestate;
    in.moveYPushed = -1;
    s.commandTimer2 = -7;
    MoveCommands(*f);
    EXPECT_EQ(in.moveFlagsB[24], 1) << movestate;
  }
}

// Move 36 through the world's pad: pushed, held for three frames, released.
TEST_F(MoveCommandsTest, AButtonMoveAsksInEachPhase) {
  Learn({36});
  testworld::Pad& pad = world.pad(*f);
  struct Frame {
    int16_t punch;
    int a, b, c;
  } frames[] = {{1, 1, 1, 0}, {1, 1, 0, 0}, {1, 1, 0, 0}, {0, 0, 0, 1}, {0, 0, 0, 0}};
  for (const Frame& fr : frames) {
    pad.punch = fr.punch;
    world.Step();
    EXPECT_EQ(in.moveFlagsA[36], fr.a) << world.frames;
    EXPECT_EQ(in.moveFlagsB[36], fr.b) << world.frames;
    EXPECT_EQ(in.moveFlagsC[36], fr.c) << world.frames;
  }
}

TEST_F(MoveCommandsTest, ArmedKickMoveAndHeldPunchMove) {
  Learn({150, 42});
  in.kickPushed = in.kickHeld = 1;
  in.punchReleased = 1;
  MoveCommands(*f);
  // Both moves need something held. With held kind 12, the kick push requests 150 in phases A and
  // B, and the punch release requests 42 in phase C.
  EXPECT_EQ(in.moveFlagsB[150] + in.moveFlagsC[42], 0) << "nothing held";
  s.heldKind = 12;
  MoveCommands(*f);
  EXPECT_EQ(in.moveFlagsB[150], 1);
  EXPECT_EQ(in.moveFlagsA[150], 1);
  EXPECT_EQ(in.moveFlagsC[42], 1);
}

// A computer fighter keeps what its planner asked for; the counter moves are added on top.
TEST_F(MoveCommandsTest, CounterMovesForEveryFighter) {
  Human* cpu = NewFighter();
  Status& t = *cpu->status;
  Inputconvert& ci = *cpu->input;
  for (int m : {8, 44, 51, 53}) t.learnedMoves[size_t(m)] = 2;
  ci.moveFlagsB[5] = 1;
  t.guarding = 1;
  MoveCommands(*cpu);
  // Guarding alone gives no counter. Once guardSuccess is set, move 8 is added while the planner's
  // request 5 stays, and moves 44, 51 and 53 are still not requested.
  EXPECT_EQ(ci.moveFlagsB[8], 0) << "no counter chance";
  t.guardSuccess = 1;
  MoveCommands(*cpu);
  EXPECT_EQ(ci.moveFlagsB[5], 1);
  EXPECT_EQ(ci.moveFlagsB[8], 1);
  EXPECT_EQ(ci.moveFlagsB[44], 0);
  EXPECT_EQ(ci.moveFlagsB[51], 0);
  EXPECT_EQ(ci.moveFlagsB[53], 0);

  t.guarding = 0, t.backGuarded = 1, t.heldKind = 3, t.guardedThisFrame = 1, t.takeType = 0;
  // A computer fighter's flags are not cleared by MoveCommands, so they are zeroed here to make
  // sure only this call's back-guard counters, 51 and 53, are seen.
  std::fill(ci.moveFlagsB.begin(), ci.moveFlagsB.end(), 0);
  MoveCommands(*cpu);
  EXPECT_EQ(ci.moveFlagsB[51], 1);
  EXPECT_EQ(ci.moveFlagsB[53], 1);
  EXPECT_EQ(ci.moveFlagsB[44], 0);
}

}  // namespace
