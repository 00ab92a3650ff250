// The pass that answers the requests moves raise: aim points and target indices, pulled and hurled
// objects, drawn and flung persons, and the frame that drops what nobody pulls or draws any more.
#include <gtest/gtest.h>

#include "chara/human.h"
#include "com/com_action.h"
#include "game/game_globals.h"
#include "stage_play_fixture.h"
#include "support/test_world.h"

using namespace playtest;

namespace {

// The aim and contact settings, put back when a test ends.
struct Settings {
  // Each field copies its global when a Settings is made, and the destructor writes them back, so
  // a test that declares one first can change the side rule freely.
  uint8_t versus = g_versus, partyHit = g_partyHit, enemyJudge = g_enemyAttackJudge, duelHit = g_duelPartyHit;
  int32_t learnWindow = g_learnWindow;
  ~Settings() {
    g_versus = versus;
    g_partyHit = partyHit;
    g_enemyAttackJudge = enemyJudge;
    g_duelPartyHit = duelHit;
    g_learnWindow = learnWindow;
  }
};

// Clears versus play and the three flags that the side-rule table varies, leaving only the plain
// side rule.
void NoFriendlyFire() { g_versus = g_partyHit = g_enemyAttackJudge = g_duelPartyHit = 0; }

// Puts a planner for fighter, with the given target, into the screen's comActions, where
// ResolveMoveEffects looks up a fighter's planner target.
COMAction* AddPlanner(StagePlay& w, Human* fighter, Chara* target) {
  auto* planner = new COMAction;
  planner->fighter = fighter;
  planner->stage = w.s.stage;
  planner->target = target;
  w.s.comActions.push_back(planner);
  return planner;
}

// The aim point lives in footX, footY and footZ of the aiming status.
void ExpectAim(const Status& s, double x, double y, double z) {
  EXPECT_DOUBLE_EQ(s.footX, x);
  EXPECT_DOUBLE_EQ(s.footY, y);
  EXPECT_DOUBLE_EQ(s.footZ, z);
}

}  // namespace

TEST(MoveEffects, AimingAheadReachesOnlyPersonsInFrontWithinTheSlack) {
  Settings keep;
  // The aimer stands at x 300, y 390, facing right (1) or left (0); x, y and moveX are the foe's
  // place and speed, and aims says whether the aim point is set.
  struct Case {
    double x, y, moveX;
    int16_t facing;
    bool aims;
  } cases[] = {
      {270, 390, 0, 1, true},    // 30 pixels behind: inside the slack
      {268, 390, 0, 1, true},    // 32 behind is the limit
      {267, 390, 0, 1, false},
      {267, 390, 0.5, 1, true},  // predicted 4 frames ahead it is back inside
      {500, 438, 0, 1, true},    // 48 deeper
      {500, 439, 0, 1, false},
      {330, 390, 0, 0, true},    // facing left, 30 pixels behind on the right
      {340, 390, 0, 0, false},
      {200, 390, 0, 0, true},
      {300, 390, 0, 2, false},   // no other facing aims at anybody
  };
  // Worked limits: a foe at 268 is 32 behind the aimer at 300 and still counts, 267 does not; with
  // moveX 0.5 the foe is predicted four frames on at 267 + 2 = 269, back inside. In depth, 438 is
  // 48 past 390 and passes, while 439 fails.
  for (const Case& c : cases) {
    Play([&c](StagePlay& w) {
      NoFriendlyFire();
      Recorder* me = w.Add("me", 1, 300, 1, 1);
      Recorder* foe = w.Add("foe", 1, c.x, 0, -1);
      Status& s = *me->status;
      s.facing = c.facing;
      s.eventFlag = 1;
      // -7 marks an untouched aim point, since no case aims there.
      s.footX = -7;
      foe->status->y = c.y;
      foe->status->moveX = c.moveX;
      foe->status->z = 5;
      w.s.ResolveMoveEffects();
      if (c.aims)
        ExpectAim(s, c.x + 4 * c.moveX, c.y, 5);
      else
        EXPECT_EQ(s.footX, -7) << "without a target the aim point keeps its value";
    });
  }
}

// The far foe is 260 behind and 140 off in depth, far outside the slack, yet as the planner's
// target it is aimed at four frames ahead: 40 + 4 * 2 = 48.
TEST(MoveEffects, APlannersTargetIsAimedAtWhereverItStands) {
  Settings keep;
  Play([](StagePlay& w) {
    NoFriendlyFire();
    IdleFighter* me = AddIdleFighter(w, 300, -1);
    w.Add("near", 1, 310, 0, 1);
    Recorder* far = w.Add("far", 1, 40, 0, 1);
    far->status->y = 250;  // behind and far out in depth
    far->status->moveX = 2;
    AddPlanner(w, me, far);
    me->status->facing = 1;
    me->status->eventFlag = 1;
    w.s.ResolveMoveEffects();
    ExpectAim(*me->status, 48, 250, 0);
  });
}

// Outside versus play, a positive-side aimer reaches sides -1 and 0 but not another positive side
// unless g_partyHit is set. A negative-side aimer reaches 0 and 1 but not -2 unless
// g_enemyAttackJudge is set, and a side-0 aimer does not reach -1 even with both set. In versus
// play different sides are reached, and the same side only with g_duelPartyHit.
TEST(MoveEffects, TheSideRuleDecidesWhoCanBeAimedAt) {
  Settings keep;
  struct Case {
    uint8_t versus, partyHit, enemyJudge, duelHit;
    int16_t mine, theirs;
    bool aims;
  } cases[] = {
      {0, 0, 0, 0, 1, -1, true},  {0, 0, 0, 0, 1, 0, true},   {0, 0, 0, 0, 1, 2, false},
      {0, 1, 0, 0, 1, 2, true},   {0, 0, 0, 0, -1, 0, true},  {0, 0, 0, 0, -1, 1, true},
      {0, 0, 0, 0, -1, -2, false}, {0, 0, 1, 0, -1, -2, true}, {0, 1, 1, 0, 0, -1, false},
      {1, 0, 0, 0, 1, 2, true},   {1, 0, 0, 0, 1, 1, false},  {1, 0, 0, 1, 1, 1, true},
  };
  for (const Case& c : cases) {
    Play([&c](StagePlay& w) {
      g_versus = c.versus;
      g_partyHit = c.partyHit;
      g_enemyAttackJudge = c.enemyJudge;
      g_duelPartyHit = c.duelHit;
      Recorder* me = w.Add("me", 1, 300, 0, c.mine);
      Recorder* other = w.Add("other", 1, 400, 0, c.theirs);
      other->status->facing = 0;
      me->status->soundFlagA = 1;
      w.s.ResolveMoveEffects();
      // A still target at 400 facing left is aimed at from behind, 32 past it: 432; 0 is the
      // untouched value.
      EXPECT_EQ(me->status->footX, c.aims ? 432 : 0) << c.mine << " against " << c.theirs;
    });
  }
}

TEST(MoveEffects, AimingBehindLandsOnTheFarSideOfThePredictedTarget) {
  Settings keep;
  for (int16_t facing : {0, 1}) {
    Play([facing](StagePlay& w) {
      NoFriendlyFire();
      Recorder* me = w.Add("me", 1, 300, 1, 1);
      Recorder* foe = w.Add("foe", 1, 400, 0, -1);
      Status& t = *foe->status;
      t.facing = facing;
      t.moveX = 3;
      t.moveY = -1;
      t.z = 10;
      t.moveZ = 1;
      t.topographyZ = 4;
      me->status->facing = 1 - facing;
      me->status->soundFlagA = 1;
      w.s.ResolveMoveEffects();
      // The behind aim predicts two frames: x 400 + 2 * 3 = 406, then 32 past it on the side the
      // target's back faces, 374 for facing 1 and 438 for facing 0; y is 390 - 2 = 388 and z is 10
      // + 2 = 12.
      ExpectAim(*me->status, facing == 1 ? 374 : 438, 388, 12);
      // footGroundZ takes the target's topographyZ, and the aimer turns to the target's facing.
      EXPECT_EQ(me->status->footGroundZ, 4);
      EXPECT_EQ(me->status->facing, facing);
    });
  }
}

TEST(MoveEffects, ALaterCandidateReplacesTheChoiceOnlyWhenStrictlyNearer) {
  Settings keep;
  // The nearest-person search: equal distances keep the earlier one.
  Play([](StagePlay& w) {
    NoFriendlyFire();
    Recorder* trap = w.Add("trap", 3, 300, 0, 0);
    w.Add("first", 1, 340, 0, 0);
    w.Add("second", 1, 260, 0, 5);
    trap->status->frameFlagD = 1;
    w.s.ResolveMoveEffects();
    // Charas are indexed in the order added: trap 0, first 1, second 2; both persons are 40 from
    // the trap, so the tie keeps index 1.
    EXPECT_EQ(trap->status->objectOwner, 1);
    ExpectAim(*trap->status, 340, 390, 0);
  });
  // A seeking chara compares its predicted aim with the next one's present place: the first moves away.
  Play([](StagePlay& w) {
    NoFriendlyFire();
    Recorder* me = w.Add("me", 1, 300, 1, 1);
    w.Add("leaving", 1, 340, 0, -1)->status->moveX = 5;
    w.Add("still", 1, 260, 0, -1);
    w.Add("farther", 1, 240, 0, -1);
    me->status->frameFlagA = 1;
    w.s.ResolveMoveEffects();
    // Still, 40 pixels off, is strictly nearer than leaving, which moves away at 5 a frame, so
    // index 2 wins; farther, at 60, never beats it.
    EXPECT_EQ(me->status->objectOwner, 2);
    ExpectAim(*me->status, 260, 390, 0);
  });
}

TEST(MoveEffects, AHeldObjectSeeksForItsHolder) {
  Settings keep;
  Play([](StagePlay& w) {
    NoFriendlyFire();
    IdleFighter* holder = AddIdleFighter(w, 300, 1);
    Recorder* sword = w.Add("sword", 12, 310, 0, 0);
    Recorder* ally = w.Add("ally", 1, 320, 0, 1);
    Recorder* behind = w.Add("behind", 1, 100, 0, -1);
    Recorder* ahead = w.Add("ahead", 1, 600, 0, -1);
    sword->status->holdStatus = holder->status;
    sword->status->facing = 1;
    AddPlanner(w, holder, behind);
    Status& s = *sword->status;

    // With frameFlagA the sword takes the holder's planner target, counting holder 0, sword 1,
    // ally 2, behind 3, ahead 4.
    s.frameFlagA = 1;
    w.s.ResolveMoveEffects();
    EXPECT_EQ(s.objectOwner, 3) << "the holder's planner target";

    // Ahead only: the planner's target lies behind, so the search picks among those in front; the
    // holder's own side is passed over and the holder itself is never a target.
    s.frameFlagA = 0;
    s.objectFlag5 = 1;
    w.s.ResolveMoveEffects();
    // Only ahead, index 4, is left; it stands still, so it is aimed at in its own place.
    EXPECT_EQ(s.objectOwner, 4);
    ExpectAim(s, 600, 390, 0);

    // With the last candidate out of play the aim point is reset to zero.
    ahead->status->outOfPlay = 1;
    w.s.ResolveMoveEffects();
    ExpectAim(s, 0, 0, 0);
    EXPECT_EQ(s.objectOwner, 4) << "nobody found: the index stays";
    (void)ally;
  });
}

TEST(MoveEffects, PullingCatchesEveryFreeObjectUntilAFrameWithoutAPull) {
  Settings keep;
  Play([](StagePlay& w) {
    NoFriendlyFire();
    Recorder* puller = w.Add("puller", 1, 300, 1, 1);
    Recorder* far = w.Add("far", 4, 5000, 0, 0);
    Recorder* weapon = w.Add("weapon", 13, 20, 0, 0);
    Recorder* held = w.Add("held", 3, 310, 0, 0);
    Recorder* burst = w.Add("burst", 2, 320, 0, 0);
    held->status->holdType = 2;
    burst->status->objectHit = 1;
    Status& s = *puller->status;
    // frameFlagB marks a pull and attackFlag its first frame; far, at x 5000, is caught however
    // distant, as is the kind-13 weapon.
    s.frameFlagB = s.attackFlag = 1;
    w.s.ResolveMoveEffects();
    for (Recorder* caught : {far, weapon}) {
      EXPECT_EQ(caught->status->hitType, 40);
      EXPECT_EQ(caught->status->actionStart, 1);
      EXPECT_EQ(caught->status->holdStatus, &s);
    }
    // An object with holdType 2 and one with objectHit set are left alone.
    EXPECT_EQ(held->status->hitType, 0);
    EXPECT_EQ(burst->status->hitType, 0);

    // Still pulling (the start flag gone): they stay caught. Then a frame without a pull drops them.
    s.attackFlag = 0;
    w.s.ResolveMoveEffects();
    EXPECT_EQ(far->status->hitType, 40);
    s.frameFlagB = 0;
    w.s.ResolveMoveEffects();
    // A frame without a pull drops every caught object to hitType 11.
    EXPECT_EQ(far->status->hitType, 11);
    EXPECT_EQ(weapon->status->hitType, 11);
  });
}

TEST(MoveEffects, FiftyEmptyPullsTeachTheFarPull) {
  Settings keep;
  // Only the first row learns: versus play, a negative side, a zero learn window or lists of 149
  // entries, too short for index 149, each stop it.
  struct Case {
    uint8_t versus;
    int16_t side;
    int32_t window;
    size_t moves;
    bool learns;
  } cases[] = {
      {0, 1, 100, 200, true}, {1, 1, 100, 200, false}, {0, -1, 100, 200, false},
      {0, 1, 0, 200, false},  {0, 1, 100, 149, false},  // lists too short to hold the move
  };
  for (const Case& c : cases) {
    Play([&c](StagePlay& w) {
      NoFriendlyFire();
      g_versus = c.versus;
      g_learnWindow = c.window;
      Recorder* puller = w.Add("puller", 1, 300, 1, c.side);
      Status& s = *puller->status;
      s.learnedMoves.assign(c.moves, 0);
      s.masteredMoves.assign(c.moves, 0);
      s.specialPoint.assign(14, 0);
      s.frameFlagB = s.attackFlag = 1;
      for (int pull = 1; pull <= 50; ++pull) {
        w.s.ResolveMoveEffects();
        if (pull == 49) {
          // Nothing is mastered before the 50th empty pull.
          ASSERT_EQ(s.masteredMove, -1);
        }
      }
      if (!c.learns) {
        EXPECT_EQ(s.masteredMove, -1);
        return;
      }
      // The far pull is move 149; both lists mark it 2, and masteredMove names it for the message
      // area's balloon.
      EXPECT_EQ(s.learnedMoves[149], 2);
      EXPECT_EQ(s.masteredMoves[149], 2);
      EXPECT_EQ(s.masteredMove, 149);
    });
  }
  // A pull that catches something is no practice.
  Play([](StagePlay& w) {
    NoFriendlyFire();
    g_learnWindow = 100;
    Recorder* puller = w.Add("puller", 1, 300, 1, 1);
    Recorder* rock = w.Add("rock", 3, 900, 0, 0);
    Status& s = *puller->status;
    s.learnedMoves.assign(200, 0);
    s.masteredMoves.assign(200, 0);
    s.specialPoint.assign(14, 0);
    s.frameFlagB = s.attackFlag = 1;
    for (int pull = 0; pull < 60; ++pull) w.s.ResolveMoveEffects();
    // The rock at x 900 is caught on the first pull, and specialPoint[5] stays 0 through all 60.
    EXPECT_EQ(s.specialPoint[5], 0);
    EXPECT_EQ(rock->status->hitType, 40);
  });
}

TEST(MoveEffects, HurlingSendsThePulledObjectsAtTheAimWithWeakenedStats) {
  Settings keep;
  for (bool withTarget : {true, false}) {
    Play([withTarget](StagePlay& w) {
      NoFriendlyFire();
      Recorder* me = w.Add("me", 1, 300, 1, 1);
      Recorder* mine = w.Add("mine", 3, 320, 0, 0);
      Recorder* theirs = w.Add("theirs", 3, 330, 0, 0);
      // The foe drifts in depth at 1 a frame, so the hurl aims four frames ahead, at z 4.
      if (withTarget) w.Add("foe", 1, 400, 0, -1)->status->moveZ = 1;
      Status& s = *me->status;
      s.frameFlagC = 1;
      s.movestate = 9;
      s.preserveCount = 8;  // the stats go in at 32/40, truncated
      s.weaponSkill = 7;
      s.throwing = 10;
      s.agility = -3;
      s.jump = 1;
      s.guard = 40;
      s.spiritMax = 99;
      s.topographyZ = 6;
      mine->status->hitType = theirs->status->hitType = 40;
      mine->status->holdStatus = &s;
      mine->status->hitValue8 = 77;
      w.s.ResolveMoveEffects();
      const Status& o = *mine->status;
      EXPECT_EQ(o.hitType, 41);
      if (withTarget)
        ExpectAim(o, 400, 390, 4);
      else
        ExpectAim(o, 0, 0, 0);
      // footGroundZ takes the hurler's topographyZ 6, and throwState takes its movestate 9.
      EXPECT_EQ(o.footGroundZ, 6);
      EXPECT_EQ(o.throwState, 9);
      EXPECT_EQ(o.actionStart, 1);
      // Each stat is cut to 32/40 and truncated toward zero: weaponSkill 7 gives 5, throwing 10
      // gives 8, agility -3 gives -2, jump 1 gives 0, guard 40 gives 32 and spiritMax 99 gives 79,
      // while hitValue8 keeps its 77.
      EXPECT_EQ(o.hitValue3, 5);
      EXPECT_EQ(o.hitValue4, 8);
      EXPECT_EQ(o.hitValue5, -2);
      EXPECT_EQ(o.hitValue6, 0);
      EXPECT_EQ(o.hitValue7, 32);
      EXPECT_EQ(o.hitValue8, 77);
      EXPECT_EQ(o.hitValue9, 79);
      EXPECT_EQ(theirs->status->hitType, 11) << "pulled by nobody this frame: dropped";
    });
  }
}

TEST(MoveEffects, AnAttractingObjectDrawsPersonsAndFlingsThemAtItsTarget) {
  Settings keep;
  Play([](StagePlay& w) {
    NoFriendlyFire();
    Recorder* magnet = w.Add("magnet", 3, 300, 0, 0);
    Recorder* target = w.Add("target", 1, 500, 0, -1);
    Recorder* left = w.Add("left", 1, 100, 1, 1);
    Recorder* right = w.Add("right", 1, 900, 0, 1);
    Recorder* away = w.Add("away", 1, 200, 0, 1);
    away->status->outOfPlay = 1;
    Status& m = *magnet->status;
    // objectOwner 1 names target, the second chara added (magnet 0, target 1, left 2, right 3,
    // away 4).
    m.objectOwner = 1;
    m.objectFlag3 = 1;
    w.s.ResolveMoveEffects();
    // Left is drawn and held by the magnet; the magnet's own target and the out-of-play person are
    // not.
    EXPECT_EQ(left->status->hitType, 67);
    EXPECT_EQ(left->status->holdStatus, &m);
    EXPECT_EQ(target->status->hitType, 0);
    EXPECT_EQ(away->status->hitType, 0);

    // Struck: everybody free but the target flies at it, drawn or not.
    m.objectFlag3 = 0;
    m.objectFlag4 = 1;
    m.movestate = 12;
    m.hitValue3 = 11;
    m.hitValue9 = 22;
    right->status->takeStatus = left->status;
    right->status->takeType = 3;
    right->status->boxFlagB() = 1;
    target->status->moveX = 2;
    w.s.ResolveMoveEffects();
    for (Recorder* flung : {left, right}) {
      const Status& p = *flung->status;
      EXPECT_EQ(p.hitType, 68);
      EXPECT_EQ(p.count, 2);
      // Each flung person aims at the target four frames ahead: 500 + 4 * 2 = 508.
      EXPECT_DOUBLE_EQ(p.footX, 508);
      EXPECT_EQ(p.throwState, 12);
      EXPECT_EQ(p.hitValue3, 11);
      EXPECT_EQ(p.hitValue9, 22);
      // Take links are cut, so right lets go of left before flying.
      EXPECT_EQ(p.takeStatus, nullptr);
      EXPECT_EQ(p.takeType, 0);
      EXPECT_EQ(p.boxFlagB(), 0);
    }
    // With the magnet at 300 and the target at 500, left at x 100 gets knockSide 0 and right at x
    // 900 gets 1.
    EXPECT_EQ(left->status->knockSide, 0);
    EXPECT_EQ(right->status->knockSide, 1);
    EXPECT_EQ(target->status->hitType, 0);
    // The magnet's own aim point is reset to zero after the fling.
    ExpectAim(m, 0, 0, 0);
  });
}

TEST(MoveEffects, AFrameWithoutAttractionLetsTheDrawnGo) {
  Play([](StagePlay& w) {
    NoFriendlyFire();
    Recorder* drawn = w.Add("drawn", 1, 100, 1, 1);
    Recorder* carrier = w.Add("carrier", 1, 120, 0, 1);
    for (Recorder* r : {drawn, carrier}) {
      r->status->hitType = 67;
      r->status->attackType = 5;
    }
    carrier->status->takeType = 6;
    // With no attracting object this frame, every person at hitType 67 is released.
    w.s.ResolveMoveEffects();
    for (Recorder* r : {drawn, carrier}) {
      EXPECT_EQ(r->status->hitType, 0);
      EXPECT_EQ(r->status->attackType, 0);
      EXPECT_EQ(r->status->movestate, 3);
    }
    EXPECT_EQ(drawn->status->takeType, 0);
    // Carrier's takeType 6 becomes 2, while the drawn person's stays 0.
    EXPECT_EQ(carrier->status->takeType, 2);
  });
}

TEST(MoveEffects, ReleasingWithoutAValidTargetSeeksTheNearestInstead) {
  // -1 is negative, and 3 and 99 lie past the two charas (magnet 0, person 1), so none names a
  // valid target.
  for (int32_t index : {-1, 3, 99}) {
    Play([index](StagePlay& w) {
      NoFriendlyFire();
      Recorder* magnet = w.Add("magnet", 3, 300, 0, 0);
      Recorder* person = w.Add("person", 1, 350, 1, 1);
      Status& m = *magnet->status;
      m.objectOwner = index;
      m.objectFlag4 = 1;
      m.frameFlagD = 1;
      w.s.ResolveMoveEffects();
      // The person is not flung; instead frameFlagD's search makes objectOwner 1 and aims at its
      // place.
      EXPECT_EQ(person->status->hitType, 0);
      EXPECT_EQ(m.objectOwner, 1);
      ExpectAim(m, 350, 390, 0);
    });
  }
}

TEST(MoveEffects, TheStageFrameAnswersTheRequestsOfItsMoves) {
  Play([](StagePlay& w) {
    NoFriendlyFire();
    Recorder* puller = w.Add("puller", 1, 300, 1, 1);
    Recorder* rock = w.Add("rock", 3, 600, 0, 0);
    int frame = 0;
    // The pull happens only in the first frame, so the first Frames call catches the rock and the
    // second drops it, which shows the stage frame runs ResolveMoveEffects.
    puller->onAct = [&] {
      puller->status->frameFlagB = puller->status->attackFlag = frame == 0;
      ++frame;
    };
    w.Frames();
    EXPECT_EQ(rock->status->hitType, 40);
    w.Frames();
    EXPECT_EQ(rock->status->hitType, 11);
  });
}
