// The weapon choice of the town: the choices wrap, Start counts only for the first player who acts,
// and departure gives a changed choice's weapon, destroying a carried object or letting a person go.
#include <gtest/gtest.h>

#include <algorithm>

#include "chara/boxes/hold_sphere.h"
#include "chara/weapon.h"
#include "story/weapon_in_hand.h"
#include "support/party_stage.h"

namespace weapon_choice_test {

using partytest::Keys;
using partytest::PartyStage;

// Puts the screen in mode 52 with firstFrame set and runs one frame, so that the choice's
// first-frame setup has run before any test pushes keys; the tests below expect mode 52 while
// choosing and mode 50 once the party has departed.
void Open(PartyStage& p) {
  p.s.mode = 52;
  p.s.firstFrame = 1;
  p.Frame();
}

// True while c is still listed in the stage's charas. The tests use it to check that a weapon or a
// let-go person stays on the stage.
bool OnStage(const CScreenStage& s, const Chara* c) {
  return std::find(s.charas.begin(), s.charas.end(), c) != s.charas.end();
}

TEST(WeaponChoice, ChoicesWrapBothWays) {
  partytest::WithParty([](PartyStage& p) {
    Human* a = p.Member("A");
    p.Seat({a}, 1);
    Open(p);
    // Left from choice 0 wraps to 6, then right from 6 wraps back to 0; the tests expect Count(23)
    // to reach 2 after these two moves.
    p.Frame(0, {.x = -1});
    EXPECT_EQ(p.s.weaponChoices[0], 6);
    p.Frame(0, {.x = 1});
    EXPECT_EQ(p.s.weaponChoices[0], 0);
    EXPECT_EQ(p.Count(23), 2);
  });
}

TEST(WeaponChoice, StartOfALaterPlayerDoesNotCountWhenAnEarlierOneActed) {
  partytest::WithParty([](PartyStage& p) {
    Human* a = p.Member("A");
    Human* b = p.Member("B", 260);
    p.Seat({a, b}, 2);
    Open(p);
    // Player 1 acts in this frame, so player 2's Start in the same frame must be ignored and the
    // mode stays 52. A second Start with nobody else acting departs.
    p.Keys(0, {.x = 1});
    p.Frame(1, {.start = 1});
    EXPECT_EQ(p.s.mode, 52);
    p.Frame(1, {.start = 1});
    EXPECT_EQ(p.s.mode, 50);
    EXPECT_EQ(p.s.modeStep, 1);
    EXPECT_STREQ(p.s.pathBuffer, "Bgms/Map.wav");
    // Player 1's choice was applied as it stood: a wooden sword.
    EXPECT_EQ(a->status->heldKind, 12);
    EXPECT_EQ(b->status->heldKind, 0);
  });
}

// The enemy's lastAttacker and pairedStatus both point at the carried pipe, so the test can check
// that replacing the pipe clears both links.
TEST(WeaponChoice, ANewWeaponReplacesACarriedObjectWhichLeavesNoLinkBehind) {
  partytest::WithParty([](PartyStage& p) {
    Human* a = p.Member("A");
    Human* enemy = p.Member("E", 300);
    p.Seat({a}, 1);
    enemy->status->side = -1;
    p.s.charas.push_back(enemy);
    Weapon* pipe = story::GiveNewWeapon(p.s, *a->status, 13);
    enemy->status->lastAttacker = pipe->status;
    enemy->status->pairedStatus = pipe->status;
    Open(p);
    p.Frame(0, {.x = 1});  // 1: the wooden sword
    p.Frame(0, {.start = 1});
    ASSERT_EQ(p.s.mode, 50);
    // (the sword may take the pipe's memory: the pipe is looked for by its kind)
    EXPECT_EQ(std::count_if(p.s.charas.begin(), p.s.charas.end(), [](Chara* c) { return c->status->kind == 13; }), 0);
    // Three charas remain: the member, the enemy and the new sword. The pipe is gone and nothing
    // else was added.
    EXPECT_EQ(p.s.charas.size(), 3u);
    EXPECT_EQ(enemy->status->lastAttacker, nullptr);
    EXPECT_EQ(enemy->status->pairedStatus, nullptr);
    const Status& st = *a->status;
    ASSERT_NE(st.takeStatus, nullptr);
    EXPECT_EQ(st.heldKind, 12);
    EXPECT_EQ(st.takeType, 2);
    EXPECT_EQ(st.takeStatus->kind, 12);
    EXPECT_EQ(st.takeStatus->hitType, 12);
    EXPECT_EQ(st.takeStatus->holdStatus, a->status);
    // The sword is expected last in charas, linked both ways with its holder through takeStatus
    // and the hold sphere.
    Chara* sword = p.s.charas.back();
    EXPECT_EQ(sword->status, st.takeStatus);
    ASSERT_NE(sword->holdSphere, nullptr);
    EXPECT_EQ(sword->holdSphere->holder, a->status);
  });
}

TEST(WeaponChoice, ChoosingWhatIsHeldAlreadyChangesNothing) {
  partytest::WithParty([](PartyStage& p) {
    Human* a = p.Member("A");
    p.Seat({a}, 1);
    Weapon* pipe = story::GiveNewWeapon(p.s, *a->status, 13);
    Open(p);
    p.Frame(0, {.x = 1});
    // Two moves right from the start land on the pipe the member already carries, so departure
    // must keep the same object and add none.
    p.Frame(0, {.x = 1});  // 2: the iron pipe
    p.Frame(0, {.start = 1});
    ASSERT_EQ(p.s.mode, 50);
    EXPECT_TRUE(OnStage(p.s, pipe));
    EXPECT_EQ(a->status->takeStatus, pipe->status);
    EXPECT_EQ(p.s.charas.size(), 2u);
  });
}

TEST(WeaponChoice, ACarriedPersonIsLetGoForTheWeapon) {
  partytest::WithParty([](PartyStage& p) {
    Human* a = p.Member("A");
    Human* held = p.Member("H", 230);
    p.Seat({a}, 1);
    held->status->side = -1;
    p.s.charas.push_back(held);
    held->holdSphere = new HoldSphere(held->status);
    held->holdSphere->holder = a->status;
    held->status->holdStatus = a->status;
    a->status->takeStatus = held->status;
    a->status->heldKind = 1;
    Open(p);
    p.Frame(0, {.x = 1});
    // Punch confirms choice 1 instead of Start, so the slot's panel has to slide out before
    // departure comes, which is why the loop runs frames.
    p.Frame(0, {.punch = 1});
    int frames = 0;
    while (p.s.mode == 52 && frames++ < 200) p.Frame();
    ASSERT_EQ(p.s.mode, 50);
    EXPECT_EQ(frames, 54);  // out to -40 in 55 frames with the confirmation, departure in the next
    // The carried person stays on the stage but is let go: its hitType becomes 10 and both hold
    // links are cleared.
    EXPECT_TRUE(OnStage(p.s, held));
    EXPECT_EQ(held->status->hitType, 10);
    EXPECT_EQ(held->status->holdStatus, nullptr);
    EXPECT_EQ(held->holdSphere->holder, nullptr);
    EXPECT_EQ(a->status->heldKind, 12);
  });
}

TEST(WeaponChoice, ATakenBackConfirmationHoldsOffStartUntilItsPanelIsBack) {
  partytest::WithParty([](PartyStage& p) {
    Human* a = p.Member("A");
    Human* b = p.Member("B", 260);
    p.Seat({a, b}, 2);
    Open(p);
    p.Frame(0, {.punch = 1});
    // Punch opens a confirmation, counted once by Count(22). Kick three frames later takes it back
    // and puts slot 0 in state 2, during which player 2's Start must not depart.
    EXPECT_EQ(p.Count(22), 1);
    p.Frames(3);
    p.Frame(0, {.kick = 1});
    EXPECT_EQ(p.s.slotStates[0], 2);
    p.Frame(1, {.start = 1});
    EXPECT_EQ(p.s.mode, 52);
    int frames = 0;
    while (p.s.slotStates[0] != 0 && frames++ < 100) p.Frame();
    // Slot 0 reaches state 0 with its panel at 640; the panel then needs frames to come back to
    // 176 before Start departs.
    EXPECT_EQ(p.s.panelX[0], 640);
    p.Frames(300);
    EXPECT_EQ(p.s.panelX[0], 176);  // back at its place, choosing again
    p.Frame(1, {.start = 1});
    EXPECT_EQ(p.s.mode, 50);
  });
}

}  // namespace weapon_choice_test
