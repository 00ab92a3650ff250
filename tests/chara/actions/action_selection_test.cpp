// The choice of the next action: the queue and the jump, the chains of requests, the guard and the take
// starts, and the facing.
#include <gtest/gtest.h>

#include "../action_fixture.h"
#include "chara/actions/action_steps.h"

namespace {

using actiontest::ActionTest;

// Select calls only the selection step, not a whole world step, so the fields set by hand are read
// exactly as set.
class ActionSelection : public ActionTest {
 protected:
  void Select() { fighteractions::SelectAction(*f); }
  Human* f = NewFighter();
  Status& s = *f->status;
  Inputconvert& in = *f->input;
};

// Punch queues air attack state 1 with a two-frame timer. Kick on the next frame, while that timer
// still runs, gives movestate 3 and clears the queue. No frame in the next ten may then start
// attack type 1.
TEST_F(ActionSelection, KickWithinTwoFramesTurnsAQueuedPunchIntoAJump) {
  Human* p = NewPlayer();
  Status& ps = *p->status;
  testworld::Pad& pad = world.pad(*p);
  pad.punch = 1;
  world.Step();
  EXPECT_EQ(ps.airAttackState, 1);
  EXPECT_EQ(ps.airAttackTimer, 2);
  pad.kick = 1;
  world.Step();
  EXPECT_EQ(ps.movestate, 3);
  EXPECT_EQ(ps.airAttackState, 0);
  for (int i = 0; i < 10; ++i) {
    world.Step();
    EXPECT_NE(ps.attackType, 1);
  }
}

// With a glove in hand and its mode on, Punch queues the glove strike, or the heavy one in a finishing box.
TEST_F(ActionSelection, TheGlovePunch) {
  // The same glove set-up is run with finishHit 0 and with finishHit 1. It must give 24 and 25
  // respectively, each time with the timer at 2.
  for (uint8_t finish : {0, 1}) {
    s.airAttackState = 0;
    s.takeType = 2;
    s.heldKind = 14;
    s.itemEffect7() = 1;
    s.finishHit = finish;
    in.punchPushed = 1;
    Select();
    EXPECT_EQ(s.airAttackState, finish ? 25 : 24);
    EXPECT_EQ(s.airAttackTimer, 2);
  }
}

// A set flag stops its chain even when the condition after it fails.
TEST_F(ActionSelection, ASetFlagWhoseConditionFailsStopsTheChain) {
  s.takeType = 2;
  s.heldKind = 13;
  in.moveFlagsB[19] = 1;
  in.punchPushed = 1;
  Select();
  EXPECT_EQ(s.airAttackState, 0);
  EXPECT_EQ(s.airAttackTimer, 2);
  // The second call starts from a zeroed timer. With held kind 12, the same flag 19 now queues
  // state 119.
  s.heldKind = 12;
  s.airAttackTimer = 0;
  Select();
  EXPECT_EQ(s.airAttackState, 119);
}

TEST_F(ActionSelection, AnythingInAGrabBoxBlocksTheRequests) {
  struct Case {
    uint8_t by, kind, dir;
  };
  // Each of the first three cases sets one grab field. The last case sets none, and only that case
  // may reach 129 from request 29. Each case uses a fresh world, so no state carries over.
  for (const Case& c : {Case{4, 0, 0}, Case{0, 2, 0}, Case{0, 0, 6}, Case{0, 0, 0}}) {
    testworld::TestWorld w;
    Human* h = w.AddFighter({});
    Status& hs = *h->status;
    hs.grabbedBy = c.by;
    hs.grabbedKind = c.kind;
    hs.grabbedDir = c.dir;
    h->input->moveFlagsB[29] = 1;
    fighteractions::SelectAction(*h);
    // The fields are unsigned bytes, so their sum is zero only when all three are zero.
    const bool free = c.by + c.kind + c.dir == 0;
    EXPECT_EQ(hs.airAttackState, free ? 129 : 0) << int(c.by) << int(c.kind) << int(c.dir);
  }
}

TEST_F(ActionSelection, GuardingOverADownedFighterReachesForIt) {
  s.guarding = 1;
  s.grabbedBy = 1;
  in.punchPushed = 1;
  Select();
  // When guarding with grabbedBy set, the punch becomes take type 2 and the push is consumed.
  EXPECT_EQ(s.takeType, 2);
  EXPECT_EQ(in.punchPushed, 0);
}

TEST_F(ActionSelection, GuardingWithOneButtonStartsTheGuard) {
  s.guarding = 1;
  in.kickPushed = 1;
  // A queued air attack state is preset so that starting the guard can be seen to clear it.
  s.airAttackState = 1;
  Select();
  EXPECT_EQ(s.attackType, 10);
  EXPECT_EQ(s.airAttackState, 0);
  EXPECT_EQ(in.kickPushed, 0);
}

TEST_F(ActionSelection, TheFirstTakeStartGoesToACrouchThatTakes) {
  s.grabbedBy = 1;
  in.punchPushed = 1;
  Select();
  EXPECT_EQ(s.carryMode, 2);
  EXPECT_EQ(s.movestate, 5);
  EXPECT_EQ(s.airAttackState, 0);
}

TEST_F(ActionSelection, TheFacingTurnsOnlyWhenFreeOrInTheTurningMoves) {
  struct Case {
    int16_t movestate, attack;
    bool turns;
  };
  // Movestates 0 and 1 turn, while 2 and 5 do not. Attack type 1 blocks the turn, but 124, -136
  // and 139 allow it. The axis is held toward smaller x, so a turn sets facing to 0.
  for (const Case& c : {Case{0, 0, true}, Case{1, 0, true}, Case{2, 0, false}, Case{5, 0, false}, Case{0, 1, false},
                        Case{0, 124, true}, Case{0, -136, true}, Case{0, 139, true}}) {
    testworld::TestWorld w;
    Human* h = w.AddFighter({});
    Status& hs = *h->status;
    hs.facing = 1;
    hs.movestate = c.movestate;
    hs.attackType = c.attack;
    hs.count = 30;
    h->input->moveXHeld = -1;
    fighteractions::SelectAction(*h);
    EXPECT_EQ(hs.facing == 0, c.turns) << c.movestate << " " << c.attack;
  }
}

TEST_F(ActionSelection, ThePunchChainWindowLastsOneFrame) {
  s.preserveFlag = 1;
  s.specialReady = 1;
  s.dashFlag = 1;
  Select();
  // With no input, one selection clears all three flags.
  EXPECT_EQ(s.preserveFlag + s.specialReady + s.dashFlag, 0);
}

TEST_F(ActionSelection, CarryingTakesAndThrows) {
  struct Case {
    int16_t take;
    bool punch, kick;
    int next;
    int takeAfter;
  };
  // Carrying take 6: punch gives 7, kick gives 8, and both buttons give nothing. Take 31: punch
  // switches to take 32, kick drops to take 2. Take 32: punch switches back to take 31.
  for (const Case& c : {Case{6, true, false, 7, 6}, Case{6, false, true, 8, 6}, Case{6, true, true, 0, 6},
                        Case{31, true, false, 0, 32}, Case{31, false, true, 0, 2}, Case{32, true, false, 0, 31}}) {
    testworld::TestWorld w;
    Human* h = w.AddFighter({});
    Status& hs = *h->status;
    hs.takeType = c.take;
    h->input->punchPushed = c.punch;
    h->input->kickPushed = c.kick;
    fighteractions::SelectAction(*h);
    EXPECT_EQ(hs.airAttackState, c.next) << c.take;
    EXPECT_EQ(hs.takeType, c.takeAfter) << c.take;
  }
}

}  // namespace
