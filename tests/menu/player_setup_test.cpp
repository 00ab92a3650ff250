// The player set-up: the partner limit, the rows and their step-backs, the members row's cursor over
// taken and missing positions, a take undone in its own frame, and the two ways out of the first row.
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>

#include "game/game_globals.h"
#include "ingame_fixture.h"
#include "menu/player_setup.h"
#include "shell/sound.h"

namespace {

using ingame_test::Menu;
using ingame_test::Push;

// A set-up with `offered` party members offered (0, 1, ...), four party records and no planners.
void WithSetup(int offered, const std::function<void(Menu&)>& body) {
  ingame_test::WithMenu(-2, 1, 0, [&](Menu& m) {
    std::deque<Party> records(4);
    for (Party& p : records) m.s.parties.push_back(&p);
    for (int i = 0; i < 4; ++i) {
      m.s.party.push_back(new testing_support::IdleChara<Chara>());
      m.s.partyComActions.push_back(nullptr);
    }
    m.s.setupCandidates.clear();
    for (int i = 0; i < offered; ++i) m.s.setupCandidates.push_back(i);
    m.s.takenMembers.clear();
    m.s.playerFlags = {};
    m.s.specialItems.assign(18, 1);
    g_partyHit = 0;
    body(m);
    m.s.charas.clear();
    m.s.comActions.clear();
    for (Chara* c : m.s.party) delete c;
    m.s.party.clear();
    m.s.partyComActions.clear();
    m.s.parties.clear();
    delete m.s.bgm;
    m.s.bgm = nullptr;
  });
}

TEST(PlayerSetup, PartnerLimitTable) {
  struct Case { uint8_t two, three; int32_t limits[4]; } cases[] = {
      {1, 1, {1, 1, 1, 0}}, {2, 1, {2, 2, 1, 0}}, {2, 2, {3, 2, 1, 0}}, {1, 2, {1, 1, 1, 0}}, {0, 0, {1, 1, 1, 0}},
  };
  for (const Case& c : cases) {
    std::vector<uint8_t> items(18, 1);
    items[2] = c.two;
    items[3] = c.three;
    for (int players = 1; players <= 4; ++players)
      EXPECT_EQ(setup::PartnerLimit(players, items), c.limits[players - 1]) << int(c.two) << int(c.three) << players;
  }
  EXPECT_EQ(setup::PartnerLimit(1, {}), 1) << "a short equipment list counts as off";
}

TEST(PlayerSetup, FourPlayersSkipThePartnerRowAndKickReturnsToFourP) {
  WithSetup(4, [](Menu& m) {
    m.s.cursorX = 3;
    m.Frame(0, {.punch = 1});
    EXPECT_EQ(m.s.playerCount, 4);
    EXPECT_EQ(m.s.comCount, 0);
    EXPECT_EQ(m.s.playerFlags, (std::array<uint8_t, 4>{1, 1, 0, 0}));
    m.Frame(0, {.kick = 1});
    EXPECT_EQ(m.s.playerFlags, (std::array<uint8_t, 4>{0, 0, 0, 0}));
    EXPECT_EQ(m.s.cursorX, 3);
  });
}

TEST(PlayerSetup, OnlyTheFirstActingRecordCounts) {
  WithSetup(4, [](Menu& m) {
    m.s.playerCount = 2;
    m.Set(0, {.start = 1});
    m.Set(1, {.punch = 1});
    m.Frame();
    EXPECT_EQ(m.s.playerFlags[0], 0);
    m.Frame(5, {.punch = 1});  // any slot, also one that does not play
    EXPECT_EQ(m.s.playerFlags[0], 1);
    EXPECT_EQ(m.s.playerCount, 1);
    EXPECT_EQ(m.s.cursorX, 1) << "on the partner limit";
  });
}

TEST(PlayerSetup, TheMembersRowSkipsTakenPositions) {
  WithSetup(4, [](Menu& m) {
    m.s.playerFlags = {1, 1, 0, 0};
    m.s.playerCount = 3;
    m.s.comCount = 1;
    m.s.cursorX = 0;
    m.Frame(0, {.punch = 1});  // takes 0, the cursor goes on to 1
    EXPECT_EQ(m.s.cursorX, 1);
    m.s.cursorX = 2;
    m.Frame(0, {.punch = 1});  // takes 2
    EXPECT_EQ(m.s.takenMembers, (std::vector<int32_t>{0, 2}));
    m.s.cursorX = 1;
    m.Frame(0, {.x = 1});
    EXPECT_EQ(m.s.cursorX, 3);
    m.Frame(0, {.x = 1});
    EXPECT_EQ(m.s.cursorX, 3);
    m.Frame(0, {.x = -1});
    EXPECT_EQ(m.s.cursorX, 1);
    // Back from the name entry the cursor stands on 0, which is taken: Punch takes nothing twice.
    m.s.cursorX = 0;
    m.Frame(0, {.punch = 1});
    EXPECT_EQ(m.s.takenMembers, (std::vector<int32_t>{0, 2}));
    EXPECT_EQ(m.s.charas.size(), 2u);
    // Kick releases the last take only.
    m.Frame(0, {.kick = 1});
    EXPECT_EQ(m.s.takenMembers, (std::vector<int32_t>{0}));
    EXPECT_EQ(m.s.cursorX, 2);
    EXPECT_EQ(m.s.party[2]->status->side, 0);
    EXPECT_EQ(m.s.party[0]->input, m.s.inputs[0]);
    EXPECT_EQ(m.s.party[0]->status->playerNo, 1);
  });
}

TEST(PlayerSetup, WithTwoOfferedTheCursorNeverPassesTheList) {
  WithSetup(2, [](Menu& m) {
    m.s.playerFlags = {1, 1, 0, 0};
    m.s.playerCount = 2;
    m.s.comCount = 1;
    for (int i = 0; i < 6; ++i) m.Frame(0, {.x = 1});
    EXPECT_EQ(m.s.cursorX, 1);
    m.Frame(0, {.punch = 1});
    m.s.cursorX = 3;  // left there by another screen
    m.Frame(0, {.punch = 1});
    EXPECT_EQ(m.s.takenMembers, (std::vector<int32_t>{1}));
    m.Frame(0, {.punch = 1});
    // Two fighters fill what is offered, and the row is done.
    EXPECT_EQ(m.s.takenMembers, (std::vector<int32_t>{1, 0}));
    EXPECT_EQ(m.s.playerFlags[2], 1);
  });
}

TEST(PlayerSetup, PunchAndKickTogetherLeaveTheFlagsMatchingTheTakes) {
  WithSetup(4, [](Menu& m) {
    m.s.playerFlags = {1, 1, 0, 0};
    m.s.playerCount = 1;
    m.s.comCount = 1;
    m.Frame(0, {.punch = 1});
    m.Frame(0, {.punch = 1, .kick = 1});  // the last slot is taken and released again
    EXPECT_EQ(m.s.takenMembers, (std::vector<int32_t>{0}));
    EXPECT_EQ(m.s.playerFlags[2], 0);
    EXPECT_EQ(m.s.cursorX, 1);
    EXPECT_TRUE(m.s.comActions.empty());
    ASSERT_NE(m.s.party[1]->input, nullptr);
    EXPECT_EQ(std::count(m.s.inputs.begin(), m.s.inputs.end(), m.s.party[1]->input), 0)
        << "the partner keeps an own record (the replaced one is freed: the sanitizer run sees a leak)";
  });
}

TEST(PlayerSetup, KickOnTheFirstRowLeavesForTheTitle) {
  WithSetup(4, [](Menu& m) {
    m.s.gameLoaded = 0;
    m.Frame(0, {.kick = 1, .select = 1});
    EXPECT_EQ(m.s.mode, -1);
    EXPECT_EQ(m.s.bgm, nullptr) << "the music the Select just started is stopped again";
  });
}

}  // namespace
