// The game settings screen of a running story game: the five rows on working copies, the partner caps,
// the slot assignment with its undo, the hop to the name entry, and leaving without change.
#include <gtest/gtest.h>

#include "support/party_stage.h"

namespace {

using partytest::Keys;
using partytest::PartyStage;

std::vector<Human*> Members(PartyStage& p, int count) {
  std::vector<Human*> list;
  for (int i = 0; i < count; ++i) list.push_back(p.Member("M" + std::to_string(i), 100 + 40 * i));
  return list;
}

void Open(PartyStage& p) {
  p.s.mode = 11;
  p.s.initNextFrame = 1;
  p.s.playerFlags.fill(0);
}

TEST(GameSettings, FourPlayersSkipThePartnerRowAndOfferFourCandidates) {
  partytest::WithParty([](PartyStage& p) {
    auto m = Members(p, 4);
    p.Seat({m[0], m[1], m[2], m[3]}, 1);
    p.s.specialItems.assign(8, 2);
    Open(p);
    for (int i = 0; i < 3; ++i) p.Frame(0, {.x = 1});
    EXPECT_EQ(p.s.workPlayerCount, 4);
    EXPECT_EQ(p.s.slotCandidates, (std::vector<int32_t>{0, 1, 2, 3}));
    p.Frame(0, {.punch = 1});
    EXPECT_EQ(p.s.workComCount, 0);
    EXPECT_EQ(p.s.playerFlags[0], 1);
    EXPECT_EQ(p.s.playerFlags[1], 1);
    // Back from the assignment with no slot taken: straight to the player row.
    p.Frame(0, {.kick = 1});
    EXPECT_EQ(p.s.playerFlags[0], 0);
    EXPECT_EQ(p.s.playerFlags[1], 0);
  });
}

TEST(GameSettings, PartnerCountFollowsTheSpecialEquipmentAndThePartySize) {
  struct Case {
    int players, members;
    uint8_t two, three;
    int expected;
  };
  const Case cases[] = {
      {1, 6, 0, 0, 1}, {1, 6, 2, 0, 2}, {1, 6, 2, 2, 3}, {1, 6, 0, 2, 1}, {3, 6, 2, 2, 1}, {2, 6, 2, 2, 2},
      {1, 2, 2, 2, 1},  // only one member beside the player
  };
  for (const Case& c : cases) {
    partytest::WithParty([&](PartyStage& p) {
      auto m = Members(p, c.members);
      std::vector<Human*> seated(m.begin(), m.begin() + c.players);
      p.Seat(seated, c.players);
      p.s.specialItems.assign(8, 0);
      p.s.specialItems[2] = c.two;
      p.s.specialItems[3] = c.three;
      Open(p);
      p.Frame(0, {.punch = 1});
      for (int i = 0; i < 4; ++i) p.Frame(0, {.x = 1});
      EXPECT_EQ(p.s.workComCount, c.expected) << c.players << " " << c.members << " " << int(c.two) << int(c.three);
    });
  }
}

TEST(GameSettings, AssignmentSkipsTakenCandidatesAndKickUndoesStepByStep) {
  partytest::WithParty([](PartyStage& p) {
    auto m = Members(p, 3);
    p.Seat({m[0], m[1], m[2]}, 1);
    p.s.specialItems.assign(8, 2);
    Open(p);
    p.Frame(0, {.punch = 1});
    p.Frame(0, {.punch = 1});  // 1P + 2 COM kept
    ASSERT_EQ(p.s.playerFlags[1], 1);
    p.Frame(0, {.x = 1});
    p.Frame(0, {.x = 1});
    ASSERT_EQ(p.s.cursorX, 2);
    p.Frame(0, {.punch = 1});  // 1P on candidate 2
    EXPECT_EQ(p.s.cursorX, 0);
    p.Frame(0, {.x = 1});
    p.Frame(0, {.x = 1});  // passes over candidate 2 and stops at the end
    EXPECT_EQ(p.s.cursorX, 1);
    p.Frame(0, {.punch = 1});
    EXPECT_EQ(p.s.slotOrder, (std::vector<int32_t>{2, 1}));
    p.Frame(0, {.kick = 1});
    EXPECT_EQ(p.s.slotOrder, (std::vector<int32_t>{2}));
    EXPECT_EQ(p.s.cursorX, 1);
    p.Frame(0, {.kick = 1});
    p.Frame(0, {.kick = 1});
    EXPECT_TRUE(p.s.slotOrder.empty());
    EXPECT_EQ(p.s.playerFlags[1], 0);  // back at the partner row
  });
}

TEST(GameSettings, PunchAndKickTogetherNeverLeaveAnIncompleteAssignment) {
  partytest::WithParty([](PartyStage& p) {
    auto m = Members(p, 2);
    p.Seat({m[0], m[1]}, 1);
    p.s.specialItems.assign(8, 0);
    Open(p);
    p.Frame(0, {.punch = 1});
    p.Frame(0, {.punch = 1});
    p.Frame(0, {.punch = 1});
    p.Frame(0, {.punch = 1, .kick = 1});
    EXPECT_EQ(p.s.playerFlags[2], 1);
    EXPECT_EQ(p.s.slotOrder.size(), p.s.slotCandidates.size());
    // Friendly fire: Kick undoes every assignment.
    p.Frame(0, {.kick = 1});
    EXPECT_EQ(p.s.playerFlags[2], 0);
    EXPECT_TRUE(p.s.slotOrder.empty());
  });
}

TEST(GameSettings, KickOnTheFirstRowLeavesWithNothingChanged) {
  partytest::WithParty([](PartyStage& p) {
    auto m = Members(p, 2);
    p.Seat({m[0], m[1]}, 1);
    Open(p);
    p.Frame(0, {.x = 1});
    p.Frame(0, {.kick = 1});
    EXPECT_EQ(p.s.mode, 2);
    EXPECT_EQ(p.s.playerCount, 1);
    EXPECT_EQ(p.s.comCount, 1);
    EXPECT_STREQ(p.s.pathBuffer, "Bgms/Stage0.wav");
    EXPECT_EQ(m[1]->status->side, 2);
  });
}

TEST(GameSettings, SelectOpensTheNameEntryAndTheAssignmentsSurviveIt) {
  partytest::WithParty([](PartyStage& p) {
    auto m = Members(p, 3);
    p.Seat({m[0], m[1], m[2]}, 1);
    p.s.specialItems.assign(8, 2);
    Open(p);
    p.Frame(0, {.punch = 1});
    p.Frame(0, {.punch = 1});
    p.Frame(0, {.punch = 1});
    ASSERT_EQ(p.s.slotOrder, std::vector<int32_t>{0});
    p.Frame(0, {.select = 1});
    ASSERT_EQ(p.s.mode, 21);
    EXPECT_STREQ(p.s.pathBuffer, "Bgms/Menu.wav");
    // The name entry comes back to this screen with the cursor at 0.
    p.s.mode = 11;
    p.s.cursorX = 0;
    p.Frame();
    EXPECT_EQ(p.s.slotOrder, std::vector<int32_t>{0});
    EXPECT_EQ(p.s.cursorX, 1);  // on the first free candidate
    EXPECT_EQ(p.s.playerFlags[1], 1);
    EXPECT_EQ(p.s.playerFlags[2], 0);
  });
}

}  // namespace
