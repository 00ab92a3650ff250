// Weapons put in a fighter's hands on request, and versus fighters dropped back after a fall.
#include <gtest/gtest.h>

#include "chara/boxes/hold_sphere.h"
#include "chara/chara.h"
#include "chara/status.h"
#include "game/game_globals.h"
#include "play/weapon_requests.h"
#include "stage/stage.h"
#include "stage_play_fixture.h"

namespace weapon_requests_test {

using namespace playtest;

// With g_weaponMaxNum at 2, a kind-13 request in specialMove is served while only the crate is on
// the stage. The new weapon is appended and takes the requester's x and area fields. The limit is
// a global, so it is restored to 6 at the end.
TEST(WeaponRequests, ANewWeaponIsHeldAtOnceUnlessTheStageIsFull) {
  Play([](StagePlay& w) {
    g_weaponMaxNum = 2;
    Recorder* x = w.Add("X", 1, 200);
    x->status->specialMove = 13;
    x->status->areaXOA = 12;
    x->status->areaYA = 4;
    x->status->prevAreaXMA = 11;
    w.Add("crate", 5, 100);
    play::ServeWeaponRequests(w.s);
    ASSERT_EQ(w.s.charas.size(), 3u);
    Chara* weapon = w.s.charas[2];
    const Status& st = *weapon->status;
    EXPECT_EQ(st.kind, 13);
    EXPECT_EQ(st.x, 200);
    EXPECT_EQ(st.hitType, 12);
    EXPECT_EQ(st.holdStatus, x->status);
    ASSERT_NE(weapon->holdSphere, nullptr);
    EXPECT_EQ(weapon->holdSphere->holder, x->status);
    EXPECT_EQ(st.areaXOA, 12);
    EXPECT_EQ(st.areaYA, 4);
    EXPECT_EQ(st.prevAreaXMA, 11);
    EXPECT_EQ(x->status->takeStatus, weapon->status);
    EXPECT_EQ(x->status->takeType, 2);
    EXPECT_EQ(x->status->heldKind, 13);
    EXPECT_EQ(x->status->specialMove, 0);

    // Two objects on the stage now: a second request is dropped without a weapon (objects of any
    // kind count).
    Recorder* y = w.Add("Y", 1, 300);
    // The stage now holds the crate and the weapon, two objects, so Y's request is cleared with no
    // weapon given. The four charas are X, the crate, the weapon and Y.
    y->status->specialMove = 12;
    play::ServeWeaponRequests(w.s);
    EXPECT_EQ(w.s.charas.size(), 4u);
    EXPECT_EQ(y->status->specialMove, 0);
    EXPECT_EQ(y->status->takeStatus, nullptr);
    g_weaponMaxNum = 6;
  });
}

// The request stays in specialMove while the fighter carries something, is out of play, or is
// collectable. It is served only once all three are clear; deleteAreaFlag is 0 so no fall return
// gets in the way.
TEST(WeaponRequests, ARequestWaitsWhileTheFighterCarriesOrIsOutOfTheFight) {
  Play([](StagePlay& w) {
    g_weaponMaxNum = 6;
    Recorder* x = w.Add("X", 1, 200);
    Recorder* crate = w.Add("crate", 5, 200);
    x->status->specialMove = 14;
    x->status->takeStatus = crate->status;
    x->status->deleteAreaFlag = 0;
    play::ServeWeaponRequests(w.s);
    EXPECT_EQ(x->status->specialMove, 14);
    x->status->takeStatus = nullptr;
    x->status->outOfPlay = 1;
    play::ServeWeaponRequests(w.s);
    EXPECT_EQ(x->status->specialMove, 14);
    x->status->outOfPlay = 0;
    x->status->collectable = 1;
    play::ServeWeaponRequests(w.s);
    EXPECT_EQ(x->status->specialMove, 14);
    x->status->collectable = 0;
    play::ServeWeaponRequests(w.s);
    EXPECT_EQ(x->status->specialMove, 0);
    EXPECT_EQ(w.s.charas.back()->status->kind, 14);
  });
}

// Three follower areas start at columns 0, 50 and 90. With moveChosen marking a re-entry, each of
// the twelve trials must choose area 1 or 2, so the column is 50 or more. All charas are removed
// between trials.
TEST(WeaponRequests, AReenteringFighterComesFromAnAreaRightOfTheView) {
  stagegen::StageDesc d = Flat();
  d.heights = stagegen::Grid(10, std::vector<int>(100, 0));
  d.slopes = d.floors = d.heights;
  d.followerAreas = {{0, 0, 0, 4, 9}, {50, 0, 0, 54, 9}, {90, 0, 0, 94, 9}};
  Play(d, [](StagePlay& w) {
    w.s.playerCount = 2;
    for (int i = 0; i < 12; ++i) {
      Recorder* x = w.Add("X", 1, 300);
      x->status->specialMove = 12;
      x->status->moveChosen = 1;
      play::ServeWeaponRequests(w.s);
      EXPECT_GE(x->status->areaXOA, 50);
      EXPECT_EQ(x->status->screenX, 304);
      EXPECT_EQ(x->status->moveChosen, 1) << "the re-entry mark stays";
      EXPECT_EQ(w.s.candidateAreas, (std::vector<int32_t>{1, 2}));
      for (Chara* c : w.s.charas) c->status->removed = 1;
      w.s.RemoveCharas();
    }
  });
}

// Walls beyond column 9 and a pit over rows 0 to 2 limit the return cell to columns 0 to 9 and
// rows 3 and up; cell (5,3) has height 40.
TEST(WeaponRequests, AFallenPersonReturnsFromAboveWithAFifthLess) {
  stagegen::StageDesc d = Flat();
  d.heights[3][5] = 40;
  for (auto& row : d.heights)
    for (size_t c = 10; c < row.size(); ++c) row[c] = 512;  // walls beyond column 9
  d.deleteAreas = {{0, 0, -512, 9, 2, 0}};                  // a pit in rows 0..2
  Play(d, [](StagePlay& w) {
    // Fall returns are tested with g_versus on, and it is reset to 0 afterwards.
    g_versus = 1;
    struct Case {
      int16_t stamina, keeps;
    } cases[] = {{4, 3}, {1, 0}, {100, 80}, {0, 0}};
    for (const Case& c : cases) {
      Recorder* x = w.Add("X", 1, 100);
      x->status->deleteAreaFlag = 1;
      x->status->stamina = c.stamina;
      x->status->spirit = c.stamina;
      x->status->takeType = 2;
      x->status->heldKind = 12;
      x->status->moveX = 3;
      play::ServeWeaponRequests(w.s);
      const Status& st = *x->status;
      EXPECT_EQ(st.stamina, c.keeps);
      EXPECT_EQ(st.spirit, c.keeps);
      EXPECT_EQ(st.deleteAreaFlag, 0);
      EXPECT_EQ(st.hitType, 84);
      EXPECT_EQ(st.z, 512);
      EXPECT_EQ(st.takeType, 0);
      EXPECT_EQ(st.heldKind, 0);
      EXPECT_EQ(st.moveX, 0);
      EXPECT_EQ(st.screenX, 304);
      EXPECT_LT(st.areaXOA, 10);
      EXPECT_GE(st.areaYA, 3);
      // The position follows the chosen cell: for example, cell (4,3) gives x 64 and y 410 - 7*4 =
      // 382, and z 512 drops the person in from above.
      EXPECT_EQ(st.x, st.areaXOA * 16);
      EXPECT_EQ(st.y, 410 - (10 - st.areaYA) * 4);
      EXPECT_EQ(st.topographyZ, st.areaXOA == 5 && st.areaYA == 3 ? 40 : 0) << "the grid value, not doubled";
    }
    g_versus = 0;
  });
}

// The grid has 2 rows and 6 columns. Over 200 returns the chosen column is always below 4, so the
// last two columns are never used.
TEST(WeaponRequests, FallReturnsAvoidTheLastTwoColumnsAndWaitWhenNoCellIsFree) {
  stagegen::StageDesc d = Flat();
  d.heights = stagegen::Grid(2, std::vector<int>(6, 0));
  d.slopes = d.floors = d.heights;
  Play(d, [](StagePlay& w) {
    Recorder* x = w.Add("X", 1, 0);
    for (int i = 0; i < 200; ++i) {
      x->status->deleteAreaFlag = 1;
      play::ServeWeaponRequests(w.s);
      EXPECT_LT(x->status->areaXOA, 4);
    }
    // Walls everywhere: the search gives up for this frame and the person waits.
    for (auto& row : w.s.stage->heightGrid) row.assign(row.size(), 511);
    x->status->deleteAreaFlag = 1;
    x->status->stamina = 10;
    // With a height of 511 in every cell there is no free cell: the flag stays set and stamina is
    // untouched, so the return is tried again on a later call.
    play::ServeWeaponRequests(w.s);
    EXPECT_EQ(x->status->deleteAreaFlag, 1);
    EXPECT_EQ(x->status->stamina, 10);
  });
}

}  // namespace weapon_requests_test
