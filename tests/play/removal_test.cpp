// The start of every stage-play frame: removed charas go with their planners and every link to them,
// out-of-play charas let go of everything, and loose objects at the map's side edges are deleted (in
// versus play: thrown back).
#include <gtest/gtest.h>

#include <algorithm>

#include "chara/base_sphere.h"
#include "chara/hold_sphere.h"
#include "chara/human.h"
#include "com/com_action.h"
#include "game/game_globals.h"
#include "stage/stage.h"
#include "stage_play_fixture.h"
#include "support/test_world.h"

namespace removal_test {

using namespace playtest;

using IdleFighter = testing_support::IdleChara<Human>;

// Makes an idle Human at the given x and appends it to the chara list, where the frame's removal
// step finds it.
IdleFighter* AddFighter(StagePlay& w, double x = 300) {
  testworld::FighterArgs args;
  args.x = x;
  auto* fighter = testworld::NewFighter<IdleFighter>(args);
  w.s.charas.push_back(fighter);
  return fighter;
}

// A planner tied to a fighter (nullptr for none), appended to comActions so removal can drop it or
// cut its targets.
COMAction* AddPlanner(StagePlay& w, Human* fighter) {
  auto* planner = new COMAction;
  planner->fighter = fighter;
  planner->stage = w.s.stage;
  w.s.comActions.push_back(planner);
  return planner;
}

// Checks only presence in the chara list, which is what removal changes; the object itself is not
// inspected.
bool OnStage(const StagePlay& w, const Chara* chara) {
  return std::find(w.s.charas.begin(), w.s.charas.end(), chara) != w.s.charas.end();
}

TEST(Removal, EveryPlannerOfARemovedFighterGoesWithIt) {
  Play([](StagePlay& w) {
    IdleFighter* gone = AddFighter(w, 200);
    IdleFighter* other = AddFighter(w, 400);
    AddPlanner(w, gone);
    COMAction* kept = AddPlanner(w, other);
    // A second planner of the removed fighter after the kept one checks that every match is
    // dropped, not just the first, and that the survivor keeps its place.
    AddPlanner(w, gone);
    kept->target = gone;
    kept->fetchTarget = gone;
    gone->status->removed = 1;
    w.Frames();
    EXPECT_FALSE(OnStage(w, gone));
    EXPECT_EQ(w.s.comActions, std::vector<COMAction*>{kept});
    EXPECT_EQ(kept->target, nullptr);
    EXPECT_EQ(kept->fetchTarget, nullptr);
  });
}

TEST(Removal, ACarriedObjectGoesWithItsCarrier) {
  for (bool objectFirst : {false, true}) {
    Play([objectFirst](StagePlay& w) {
      Recorder* carrier = w.Make("C", 1, 300);
      Recorder* weapon = w.Make("W", 12, 300);
      // Both orders are run: the carrier reached first in the walk, or the weapon reached before
      // it.
      w.s.charas = objectFirst ? std::vector<Chara*>{weapon, carrier} : std::vector<Chara*>{carrier, weapon};
      carrier->status->takeStatus = weapon->status;
      weapon->status->holdStatus = carrier->status;
      weapon->status->holdType = 2;
      carrier->status->removed = 1;
      w.Frames();
      EXPECT_FALSE(OnStage(w, carrier));
      // A carried object later in the list goes in the same walk, an earlier one in the next frame.
      ASSERT_EQ(OnStage(w, weapon), objectFirst);
      if (!objectFirst) return;
      // The earlier weapon is only flagged and freed from its holder in this frame.
      EXPECT_EQ(weapon->status->removed, 1);
      EXPECT_EQ(weapon->status->holdType, 0);
      EXPECT_EQ(weapon->status->holdStatus, nullptr);
      // The next frame's walk then erases it.
      w.Frames();
      EXPECT_TRUE(w.s.charas.empty());
    });
  }
}

TEST(Removal, EveryLinkToARemovedCharaIsCut) {
  Play([](StagePlay& w) {
    Recorder* a = w.Add("A", 1, 200);
    Recorder* gone = w.Add("X", 1, 300);
    Recorder* b = w.Add("B", 2, 400);
    Status* x = gone->status;
    a->holdSphere = new HoldSphere(a->status);
    a->holdSphere->holder = x;
    a->status->takeStatus = x;
    a->status->holdStatus = x;
    a->status->holdType = 5;
    a->status->lastAttacker = x;
    a->status->pairedStatus = x;
    b->baseSphere = new BaseSphere(b->status);
    // The removed chara appears twice among the riders; both entries go while the other rider
    // stays.
    b->baseSphere->riders = {x, a->status, x};
    gone->status->removed = 1;
    w.s.RemoveCharas();  // the stand-on boxes are tested anew later in the frame
    EXPECT_EQ(a->holdSphere->holder, nullptr);
    EXPECT_EQ(a->status->takeStatus, nullptr);
    EXPECT_EQ(a->status->holdStatus, nullptr);
    // The hold type drops to 0 together with the holder link.
    EXPECT_EQ(a->status->holdType, 0);
    EXPECT_EQ(a->status->lastAttacker, nullptr);
    EXPECT_EQ(a->status->pairedStatus, nullptr);
    EXPECT_EQ(b->baseSphere->riders, std::vector<Status*>{a->status});
  });
}

TEST(Removal, CharaIndicesFollowTheListWhenAnEntryIsErased) {
  Play([](StagePlay& w) {
    Recorder* a = w.Add("A", 1, 200);
    Recorder* gone = w.Add("X", 1, 250);
    Recorder* b = w.Add("B", 1, 300);
    Recorder* c = w.Add("C", 1, 350);
    // objectOwner holds an index into the chara list; the erased entry sits at index 1.
    a->status->objectOwner = 0;
    b->status->objectOwner = 3;  // C
    c->status->objectOwner = 1;  // the removed chara
    gone->status->removed = 1;
    w.Frames();
    // An index below the erased one stays.
    EXPECT_EQ(a->status->objectOwner, 0);
    // An index above the erased one drops by one: 3 becomes 2 and still points at C.
    EXPECT_EQ(b->status->objectOwner, 2);
    EXPECT_EQ(w.s.charas[2], c);
    // An index that named the removed chara becomes -1.
    EXPECT_EQ(c->status->objectOwner, -1);
  });
}

TEST(Removal, OnlyLooseObjectsAreDeletedAtTheMapEdge) {
  Play([](StagePlay& w) {
    const int32_t last = w.s.stage->mapColumns - 1;
    Recorder* holder = w.Add("H", 1, 300);
    Recorder* held = w.Add("O", 2, 300);
    // At the left edge, but its hold sphere names a holder, so it is not loose.
    held->status->areaXLA = 0;
    held->holdSphere = new HoldSphere(held->status);
    held->holdSphere->holder = holder->status;
    Recorder* right = w.Add("R", 3, 300);
    // At the last column with no holder: the one chara expected to be deleted.
    right->status->areaXRA = last;
    Recorder* person = w.Add("P", 1, 300);
    // Also at the left edge, yet expected to stay: only loose objects are deleted.
    person->status->areaXLA = 0;
    COMAction* planner = AddPlanner(w, nullptr);
    // Deleting at the edge cuts planner links just as removal does.
    planner->fetchTarget = right;
    w.Frames();
    EXPECT_TRUE(OnStage(w, held));
    EXPECT_TRUE(OnStage(w, person));
    EXPECT_FALSE(OnStage(w, right));
    EXPECT_EQ(planner->fetchTarget, nullptr);
  });
}

TEST(Removal, VersusPlayThrowsLooseObjectsBackFromTheEdge) {
  Play([](StagePlay& w) {
    // In versus play nothing is deleted at the edge; the chara count stays 3.
    g_versus = 1;
    Recorder* still = w.Add("S", 2, 0);
    Recorder* leaving = w.Add("L", 11, 600);
    Recorder* returning = w.Add("T", 11, 600);
    // The fields are reset before each of two frames, showing the throw-back happens on every
    // frame an object is at the edge.
    for (int frame = 0; frame < 2; ++frame) {
      still->status->areaXLA = 0;
      still->status->moveX = 0;
      // Both start at the last column; only the sign of moveX differs.
      leaving->status->areaXRA = returning->status->areaXRA = w.s.stage->mapColumns - 1;
      leaving->status->moveX = 1;
      returning->status->moveX = -1;
      for (Recorder* r : {still, leaving, returning}) r->status->hitType = r->status->count = r->status->actionStart = 0;
      w.Frames();
      ASSERT_EQ(w.s.charas.size(), 3u);
      for (Recorder* r : {still, leaving}) {
        // Standing still at the edge and moving outward both get the same values: 48, 16 and 1.
        EXPECT_EQ(r->status->hitType, 48) << frame;
        EXPECT_EQ(r->status->count, 16);
        EXPECT_EQ(r->status->actionStart, 1);
      }
      // Moving back inward (moveX -1) leaves the object untouched.
      EXPECT_EQ(returning->status->hitType, 0);
    }
  });
}

TEST(Removal, AnOutOfPlayCharaLetsGoOfEverythingOnce) {
  Play([](StagePlay& w) {
    Recorder* x = w.Add("X", 1, 300);
    Recorder* carried = w.Add("W", 12, 300);
    Recorder* a = w.Add("A", 1, 200);
    Recorder* rider = w.Add("R", 1, 310);
    Recorder* b = w.Add("B", 4, 400);
    Status* xs = x->status;
    // Out of play but not removed: x stays on stage while every link to and from it is cut.
    xs->outOfPlay = 1;
    x->holdSphere = new HoldSphere(xs);
    x->baseSphere = new BaseSphere(xs);
    x->baseSphere->riders = {rider->status};
    xs->takeStatus = carried->status;
    // The carried object's hitType goes from 12 to 11 when x lets go of it.
    carried->status->hitType = 12;
    carried->status->holdType = 2;
    xs->holdStatus = a->status;
    xs->lastAttacker = a->status;
    xs->pairedStatus = a->status;
    a->holdSphere = new HoldSphere(a->status);
    a->holdSphere->holder = xs;
    a->status->holdStatus = xs;
    // This hold type is expected to survive the cut, unlike removal, where it falls to 0.
    a->status->holdType = 4;
    a->status->lastAttacker = xs;
    b->baseSphere = new BaseSphere(b->status);
    b->baseSphere->riders = {xs};
    COMAction* planner = AddPlanner(w, nullptr);
    // The planner has no fighter of its own; only its target link to x is cut.
    planner->target = x;
    w.s.CleanUpOutOfPlay();  // the stand-on boxes are tested anew later in the frame
    EXPECT_EQ(x->holdSphere, nullptr);
    EXPECT_TRUE(x->baseSphere->riders.empty());
    EXPECT_EQ(carried->status->hitType, 11);
    EXPECT_EQ(carried->status->holdType, 0);
    EXPECT_EQ(xs->takeStatus, nullptr);
    EXPECT_EQ(xs->holdStatus, nullptr);
    EXPECT_EQ(xs->lastAttacker, nullptr);
    EXPECT_EQ(xs->pairedStatus, nullptr);
    EXPECT_EQ(a->holdSphere->holder, nullptr);
    EXPECT_EQ(a->status->holdStatus, nullptr);
    EXPECT_EQ(a->status->holdType, 4);  // the hold type stays with an out-of-play holder
    EXPECT_EQ(a->status->lastAttacker, nullptr);
    EXPECT_TRUE(b->baseSphere->riders.empty());
    EXPECT_EQ(planner->target, nullptr);
    EXPECT_TRUE(OnStage(w, x));
    EXPECT_TRUE(OnStage(w, rider));
    // Later frames find nothing left to cut.
    carried->status->hitType = 5;
    // If the release ran again, the carried object's hitType would be set anew; two frames must
    // leave the 5 in place.
    w.Frames(2);
    EXPECT_EQ(carried->status->hitType, 5);
    EXPECT_TRUE(OnStage(w, x));
  });
}

TEST(Removal, APartnerThatRanOffStaysOutOfPlayWithItsSlotAndPlanner) {
  Play([](StagePlay& w) {
    IdleFighter* partner = AddFighter(w);
    Recorder* hit = w.Add("H", 1, 350);
    // A party member with its own planner, side 2 and HUD slot 1, flagged as removed below.
    w.s.party.push_back(partner);
    COMAction* planner = AddPlanner(w, partner);
    w.s.partyComActions.push_back(planner);
    partner->status->side = 2;
    partner->status->hudSlot = 1;
    hit->status->lastAttacker = partner->status;
    planner->target = hit;
    // Removal turns into out of play: the flag is cleared, and the list entries, side and slot are
    // kept.
    partner->status->removed = 1;
    w.Frames();
    EXPECT_TRUE(OnStage(w, partner));
    EXPECT_EQ(partner->status->outOfPlay, 1);
    EXPECT_EQ(partner->status->removed, 0);
    EXPECT_EQ(partner->status->side, 2);
    EXPECT_EQ(partner->status->hudSlot, 1);
    EXPECT_EQ(w.s.comActions, std::vector<COMAction*>{planner});
    ASSERT_EQ(w.s.party, std::vector<Chara*>{partner});
    ASSERT_EQ(w.s.partyComActions, std::vector<COMAction*>{planner});
    EXPECT_EQ(planner->fighter, partner);
    // Links from other charas are still cut, as for any out-of-play chara.
    EXPECT_EQ(hit->status->lastAttacker, nullptr);
    // Out of play its planner does not run: the target it had stays as it was.
    EXPECT_EQ(planner->target, hit);
  });
}

}  // namespace removal_test
