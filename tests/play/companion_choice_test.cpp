// The companion choice of the town: the slots' cursors over the member list, confirming and taking
// back, leaving without change, and the departure that moves members, controls, planners, item effects
// and carried objects into the chosen slots.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "catalogue/item_list.h"
#include "chara/boxes/hold_sphere.h"
#include "chara/weapon.h"
#include "story/preparation_frame.h"
#include "story/weapon_in_hand.h"
#include "support/party_stage.h"

namespace companion_choice_test {

using partytest::Keys;
using partytest::PartyStage;

// Item numbers as the party's item list stores them. Applied together below, the book doubles the
// +10 punch to 20.
constexpr int16_t kPunchPlus10 = 50;
constexpr int16_t kDoubleBook = 151;

// Entry i of the member list is "M" + i, standing at x 100 + 40 * i. The index in the returned
// vector is the entry the slot cursors point at.
std::vector<Human*> Members(PartyStage& p, int count) {
  std::vector<Human*> list;
  for (int i = 0; i < count; ++i) list.push_back(p.Member("M" + std::to_string(i), 100 + 40 * i));
  return list;
}

// Mode 51 is the companion choice (a cancel returns to mode 50). With firstFrame set, this frame
// is the set-up that fills slotMembers from the seated party.
void Open(PartyStage& p) {
  p.s.mode = 51;
  p.s.firstFrame = 1;
  p.Frame();
}

// True when a running planner drives h; used to check that planners follow members into their new
// slots.
bool InComActions(const CScreenStage& s, const Human* h) {
  return std::any_of(s.comActions.begin(), s.comActions.end(), [h](COMAction* c) { return c->fighter == h; });
}

TEST(CompanionChoice, CursorStepsOverTheTwoColumnsAndRefusesSilently) {
  partytest::WithParty([](PartyStage& p) {
    auto m = Members(p, 5);
    p.Seat({m[3], m[0]}, 1);
    Open(p);
    // Each slot's cursor starts on the entry of the member seated in it.
    ASSERT_EQ(p.s.slotMembers, (std::vector<int32_t>{3, 0}));
    p.Frame(0, {.y = 1});
    EXPECT_EQ(p.s.slotMembers[0], 4);  // onto the single left entry of the last row
    // Entries form two columns: 0 and 1, then 2 and 3, then 4 alone. Down from 3 has no entry 5,
    // so it lands on 4. Count(23) stays at 1 on the refused step below, so a refusal plays nothing
    // more.
    EXPECT_EQ(p.Count(23), 1);
    p.Frame(0, {.y = 1});
    EXPECT_EQ(p.s.slotMembers[0], 4);
    EXPECT_EQ(p.Count(23), 1);  // silently
    p.Frame(0, {.y = -1});
    EXPECT_EQ(p.s.slotMembers[0], 2);
  });
}

TEST(CompanionChoice, RightOntoATakenNeighbourJumpsToTheFirstFreeOddEntry) {
  partytest::WithParty([](PartyStage& p) {
    auto m = Members(p, 6);
    p.Seat({m[1], m[0]}, 1);
    Open(p);
    p.Frame(0, {.punch = 1});  // slot 0 confirms entry 1
    ASSERT_EQ(p.s.currentPlayer, 1);
    p.Frame(0, {.x = 1});  // the partner's slot follows the first player who acts
    // Entry 1 is confirmed by slot 0. Among odd entries 1, 3 and 5, the first free one is 3.
    EXPECT_EQ(p.s.slotMembers[1], 3);
  });
}

TEST(CompanionChoice, ConfirmingOntoTheNextSlotsEntryMovesThatSlotToTheNearestFreeEntry) {
  partytest::WithParty([](PartyStage& p) {
    auto m = Members(p, 5);
    p.Seat({m[0], m[2], m[3]}, 1);
    Open(p);
    p.Frame(0, {.y = 1});  // slot 0: 0 -> 2, the entry slot 1 holds
    ASSERT_EQ(p.s.slotMembers[0], 2);
    p.Frame(0, {.punch = 1});
    EXPECT_EQ(p.s.currentPlayer, 1);
    // Slot 1 loses entry 2 to slot 0. Entries 1 and 3 are both one step away, 3 is held by slot 2,
    // so slot 1 takes 1.
    EXPECT_EQ(p.s.slotMembers[1], 1);
    for (int32_t c : p.s.slotMembers) EXPECT_LT(c, 5);
  });
}

TEST(CompanionChoice, KickOnTheSecondSlotLetsTheFirstChooseAgain) {
  partytest::WithParty([](PartyStage& p) {
    auto m = Members(p, 3);
    p.Seat({m[0], m[1]}, 1);
    Open(p);
    p.Frames(200);
    // 200 frames are enough for the active slot's panel to slide in and rest at x 256.
    ASSERT_EQ(p.s.panelX[0], 256);
    p.Frame(0, {.punch = 1});
    p.Frames(200);
    ASSERT_EQ(p.s.panelX[1], 256);
    // After a confirm, the next slot's panel comes in and the confirmed one slides out past -40.
    ASSERT_LE(p.s.panelX[0], -40);
    p.Frame(0, {.kick = 1});
    EXPECT_EQ(p.s.currentPlayer, 0);
    EXPECT_EQ(p.s.panelX[0], 640);  // put back at the right edge at once
    p.Frames(200);
    EXPECT_EQ(p.s.panelX[1], 640);  // left, then waits outside
    EXPECT_EQ(p.s.panelX[0], 256);
    // Both slots are unconfirmed again, and the choice stays open in mode 51.
    EXPECT_EQ(p.s.slotStates, (std::vector<int32_t>{0, 0}));
    EXPECT_EQ(p.s.mode, 51);
  });
}

TEST(CompanionChoice, KickOnTheFirstSlotGoesBackToTheTownWithThePartyUnchanged) {
  partytest::WithParty([](PartyStage& p) {
    auto m = Members(p, 3);
    p.Seat({m[0], m[1]}, 1);
    Open(p);
    p.Frame(0, {.y = 1});
    p.Frame(0, {.kick = 1});
    // The town resumes from its own set-up frame with the map music loaded.
    EXPECT_EQ(p.s.mode, 50);
    EXPECT_EQ(p.s.modeStep, 1);
    EXPECT_EQ(p.s.firstFrame, 1);
    EXPECT_STREQ(p.s.pathBuffer, "Bgms/Map.wav");
    EXPECT_TRUE(p.s.slotMembers.empty());
    // Slot 0 had moved down, yet sides keep their seating: 1 and 2 for the seated members, 0 for
    // the benched one.
    EXPECT_EQ(m[0]->status->side, 1);
    EXPECT_EQ(m[1]->status->side, 2);
    EXPECT_EQ(m[2]->status->side, 0);
    EXPECT_EQ(p.s.charas, (std::vector<Chara*>{m[0], m[1]}));
    EXPECT_EQ(p.s.currentPlayer, -1);  // the cancel's own frame painted without reading a slot
  });
}

TEST(CompanionChoice, PromptBalloonLastsByTheRevealSpeed) {
  // 166 and 100 are the event line waits that event_block_test expects at speeds 2 and 4.
  for (const auto& [speedValue, framesValue] : {std::pair{2, 166}, std::pair{4, 100}}) {
    const int speed = speedValue, frames = framesValue;
    partytest::WithParty([&](PartyStage& p) {
      auto m = Members(p, 2);
      p.Seat({m[0]}, 1);
      p.s.speakSpeed = speed;
      Open(p);
      // Open already ran one frame, so the balloon is checked just before and just after its span.
      p.Frames(frames - 2);
      EXPECT_EQ(p.s.balloons.size(), 1u) << speed;
      p.Frames(2);
      EXPECT_TRUE(p.s.balloons.empty()) << speed;
    });
  }
}

TEST(CompanionChoice, DepartureWithTwoMembersSwappedMovesSlotsControlsPlannersAndItems) {
  partytest::WithParty([](PartyStage& p) {
    auto m = Members(p, 3);
    p.Seat({m[0], m[1]}, 1);
    Party& first = *p.s.parties[0];
    first.AddItem(kDoubleBook);
    first.AddItem(kPunchPlus10);
    // Both items are marked in use, and ApplySlotItems puts their effect on slot 0's member.
    first.inUse = {true, true};
    story::ApplySlotItems(p.s, false);
    ASSERT_EQ(m[0]->status->punch, 20);
    // m[1]'s own input record is kept to show that the departure replaces it.
    Inputconvert* ownB = m[1]->input;
    Open(p);
    p.Frame(0, {.x = 1});  // slot 0: 0 -> 1
    p.Frame(0, {.punch = 1});
    // Confirming entry 1 for slot 0 pushes slot 1 onto the freed entry 0, a straight swap.
    ASSERT_EQ(p.s.slotMembers[1], 0);  // slot 1 moved off entry 1
    p.Frame(0, {.punch = 1});
    ASSERT_EQ(p.s.modeStep, 1);
    int frames = 0;
    while (p.s.mode == 51 && frames++ < 400) p.Frame();
    ASSERT_EQ(p.s.mode, 50);
    // The departure runs over many frames, not at once.
    EXPECT_GE(frames, 74);
    const Status& a = *m[0]->status;
    const Status& b = *m[1]->status;
    EXPECT_EQ(b.side, 1);
    EXPECT_EQ(b.hudSlot, 0);
    EXPECT_EQ(b.party, p.s.parties[0]);
    EXPECT_EQ(b.playerNo, 1);
    EXPECT_EQ(m[1]->input, p.s.inputs[0]);
    EXPECT_EQ(a.side, 2);
    EXPECT_EQ(a.hudSlot, 1);
    EXPECT_EQ(a.party, p.s.parties[1]);
    EXPECT_EQ(a.playerNo, 0);
    // m[0] now plays in slot 1 under a planner, and m[1] takes player one's input.
    EXPECT_NE(m[0]->input, p.s.inputs[0]);
    EXPECT_NE(m[1]->input, ownB);  // (its own record was released)
    EXPECT_TRUE(InComActions(p.s, m[0]));
    EXPECT_FALSE(InComActions(p.s, m[1]));
    // The book goes last when taken back and first when applied: the whole doubled bonus moves.
    EXPECT_EQ(a.punch, 0);
    EXPECT_EQ(b.punch, 20);
    EXPECT_EQ(p.s.charas, (std::vector<Chara*>{m[1], m[0]}));
    EXPECT_EQ(p.s.currentChara, nullptr);
  });
}

TEST(CompanionChoice, TheObjectCarriedOutOfASlotPassesToTheSlotsNewMember) {
  partytest::WithParty([](PartyStage& p) {
    auto m = Members(p, 4);
    p.Seat({m[0], m[1], m[2]}, 1);
    Weapon* pipe = story::GiveNewWeapon(p.s, *m[2]->status, 13);
    ASSERT_NE(pipe->holdSphere, nullptr);
    Open(p);
    p.Frame(0, {.punch = 1});
    p.Frame(0, {.punch = 1});
    p.Frame(0, {.y = 1});  // slot 2: from 2 down onto the benched member's entry 3
    ASSERT_EQ(p.s.slotMembers[2], 3);
    // Start is pressed on the last slot instead of a punch; the loop below then waits for the
    // return to the town.
    p.Frame(0, {.start = 1});
    int frames = 0;
    while (p.s.mode == 51 && frames++ < 400) p.Frame();
    ASSERT_EQ(p.s.mode, 50);
    const Status& d = *m[3]->status;
    EXPECT_EQ(d.side, 3);
    EXPECT_EQ(d.takeStatus, pipe->status);
    EXPECT_EQ(d.heldKind, 13);
    EXPECT_EQ(d.takeType, 2);
    // The pipe's own status, hitType and hold sphere now all point at the new holder.
    EXPECT_EQ(pipe->status->holdStatus, m[3]->status);
    EXPECT_EQ(pipe->status->hitType, 12);
    EXPECT_EQ(pipe->holdSphere->holder, m[3]->status);
    // The member moved to the bench keeps nothing in hand.
    EXPECT_EQ(m[2]->status->side, 0);
    EXPECT_EQ(m[2]->status->takeStatus, nullptr);
  });
}

}  // namespace companion_choice_test
