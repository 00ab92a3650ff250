// The party a new story starts with: the preset choices, the growth rule (base of the slot's default
// row, growth of the chosen character), no moves from 144 on, planners, records and equipment.
#include <gtest/gtest.h>

#include "catalogue/calculate_status.h"
#include "catalogue/party.h"
#include "chara/chara.h"
#include "chara/human.h"
#include "chara/status.h"
#include "com/com_action.h"
#include "menu/new_party.h"
#include "support/game_run.h"

namespace {

// Runs one frame on a copy of the built data and, inside it, sets the choices, lets prepare change
// the loaded data, builds the party and runs body; the test then deletes every object the build
// allocated.
void WithNewParty(const std::vector<int32_t>& choices, const std::function<void(CScreenStage&)>& body,
                  const std::function<void(CScreenStage&)>& prepare = nullptr) {
  testing_support::TempDir dir;
  testing_support::CopyBuiltData(dir.path());
  RunFrames(dir, 1, [&](CScreenStage& s) {
    s.presetChoices = choices;
    if (prepare) prepare(s);
    // prepare runs before the build, so any data it changes is what the build reads.
    setup::BuildNewParty(s);
    body(s);
    // The actions are freed before the members their fighter pointers refer to.
    for (COMAction* a : s.partyComActions) delete a;
    s.partyComActions.clear();
    for (Chara* c : s.party) delete c;
    s.party.clear();
    for (Party* p : s.parties) delete p;
    s.parties.clear();
  });
}

// The expected stat: the base from column 1 of baseRow, the growth from columns 2 and 3 of row.
// Grown(s, 2, 3, 0) is the punch of slot 1 with row 3 chosen over its default row 2.
int32_t Grown(const CScreenStage& s, int32_t baseRow, int32_t row, int32_t column) {
  return s.calculateStatus->Calculate(s.charaRows[size_t(baseRow)][1], s.charaRows[size_t(row)][2],
                                      s.charaRows[size_t(row)][3], column);
}

TEST(NewParty, TheDefaultChoicesGiveRowsZeroTwoFourFiveWithTheirOwnBase) {
  // These are the default choices, so each slot's base row is its own chosen row.
  WithNewParty({0, 2, 4, 5}, [](CScreenStage& s) {
    ASSERT_EQ(s.party.size(), 4u);
    ASSERT_EQ(s.partyComActions.size(), 4u);
    ASSERT_EQ(s.parties.size(), 4u);
    const int32_t rows[4] = {0, 2, 4, 5};
    for (size_t j = 0; j < 4; ++j) {
      const Status& st = *s.party[j]->status;
      EXPECT_EQ(st.personNo, rows[j]);
      EXPECT_EQ(st.name, s.charaNames[size_t(rows[j])]);
      EXPECT_EQ(st.punch, Grown(s, rows[j], rows[j], 0)) << j;
      EXPECT_EQ(st.side, 0);
      EXPECT_EQ(static_cast<Chara*>(s.partyComActions[j]->fighter), s.party[j]);
      EXPECT_NE(s.party[j]->input, nullptr) << "a member keeps controls of its own until a player takes it";
      EXPECT_EQ(s.parties[j]->money, 200);
    }
    EXPECT_EQ(s.specialItems, std::vector<uint8_t>(18, 0));
    // Figure offsets step by 80, one per member in order.
    EXPECT_EQ(s.figureOffsets, (std::vector<int32_t>{0, 80, 160, 240}));
  });
}

TEST(NewParty, AnEditedSlotKeepsTheBaseOfItsDefaultRowAndNoMovesFrom144) {
  WithNewParty(
      {0, 3, 4, 5},
      [](CScreenStage& s) {
        const Status& st = *s.party[1]->status;
        EXPECT_EQ(st.personNo, 3);
        for (int32_t column : {0, 1, 9}) {
          // Column 0 is checked as punch, 1 as kick and 9 as baseStamina.
          const int32_t value = column == 0 ? st.punch : column == 1 ? st.kick : st.baseStamina;
          EXPECT_EQ(value, Grown(s, 2, 3, column)) << column;
        }
        // The prepare step adds 200 bytes of 255 to charaBytes[0][3] before the build; even so,
        // place 143 is learned and nothing is set from 144 on.
        ASSERT_GT(st.learnedMoves.size(), 144u);
        EXPECT_NE(st.learnedMoves[143], 0);
        for (size_t m = 144; m < st.learnedMoves.size(); ++m) EXPECT_EQ(st.learnedMoves[m], 0) << m;
        for (size_t m = 144; m < st.masteredMoves.size(); ++m) EXPECT_EQ(st.masteredMoves[m], 0) << m;
      },
      [](CScreenStage& s) { s.charaBytes[0][3].assign(s.charaBytes[0][3].size() + 200, 255); });
}

}  // namespace
