// The skill screen: switching learned moves, the grid across list pages, who may move the cursor on a
// player's and a partner's page, the command balloon, the pages and the drawing.
#include <gtest/gtest.h>

#include "game/screen_stage.h"
#include "ingame_fixture.h"
#include "menu/screen_texts.h"
#include "text/text_table.h"

namespace {

using ingame_test::Menu;
using ingame_test::Push;

// A person on page side - 1, player `playerNo` (0: a partner), with the full lists of moves.
Status& Person(Menu& m, int16_t side, int16_t playerNo) {
  Chara* c = m.AddPerson("Ann", side);
  // A player's person runs on the screen's controls, as in play (it does not delete them); a partner
  // keeps its own record, which goes with it.
  if (playerNo > 0) {
    delete c->input;
    c->input = m.s.inputs[size_t(playerNo - 1)];
  }
  Status& st = Menu::St(c);
  st.playerNo = playerNo;
  st.learnedMoves.assign(180, 0);
  st.masteredMoves.assign(180, 0);
  return st;
}

TEST(SkillMenu, PunchSwitchesALearnedMoveAndItsMasteredByteAlong) {
  ingame_test::WithMenu(6, 1, 0, [](Menu& m) {
    Status& st = Person(m, 1, 1);
    struct Case {
      uint8_t learned, mastered, learnedAfter, masteredAfter;
      int sounds;
    } cases[] = {{2, 2, 1, 1, 1}, {2, 0, 1, 0, 1}, {1, 1, 2, 2, 1}, {1, 0, 2, 0, 1}, {0, 0, 0, 0, 0}};
    for (const Case& c : cases) {
      m.sounds.clear();
      st.learnedMoves[0] = c.learned;
      st.masteredMoves[0] = c.mastered;
      m.Frame(0, {.punch = 1});
      EXPECT_EQ(st.learnedMoves[0], c.learnedAfter) << int(c.learned) << int(c.mastered);
      EXPECT_EQ(st.masteredMoves[0], c.masteredAfter) << int(c.learned) << int(c.mastered);
      EXPECT_EQ(m.Count(23), c.sounds);
    }
  });
}

TEST(SkillMenu, TheGridRunsOnAcrossListPagesAndStopsAtItsEnds) {
  ingame_test::WithMenu(6, 1, 0, [](Menu& m) {
    Person(m, 1, 1);
    struct Case {
      int list, x, y, push;
      int listAfter, xAfter, yAfter;
    } cases[] = {
        {0, 0, 8, 1, 1, 0, 0},   // row 8 of page 0 goes on to row 0 of page 1
        {1, 2, 0, -1, 0, 2, 8},  // and back
        {0, 0, 0, -1, 0, 0, 0},  // move 0
        {4, 3, 8, 1, 4, 3, 8},   // move 179
    };
    for (const Case& c : cases) {
      m.s.listPage = c.list;
      m.s.cursorX = c.x;
      m.s.cursorY = c.y;
      m.Frame(0, {.y = c.push});
      EXPECT_EQ(m.s.listPage, c.listAfter) << c.list << c.y;
      EXPECT_EQ(m.s.cursorX, c.xAfter);
      EXPECT_EQ(m.s.cursorY, c.yAfter);
    }
    m.s.cursorX = 3;
    m.Frame(0, {.x = 1});
    EXPECT_EQ(m.s.cursorX, 3);
  });
}

TEST(SkillMenu, OnAPlayersPageOnlyThatPlayerMovesOnAPartnersPageTheFirstActivePlayer) {
  ingame_test::WithMenu(6, 2, 1, [](Menu& m) {
    Status& own = Person(m, 1, 1);
    Status& partner = Person(m, 3, 0);
    own.learnedMoves[0] = 2;
    m.Frame(1, {.y = 1, .punch = 1});
    EXPECT_EQ(m.s.cursorY, 0) << "player 2 on player 1's page";
    EXPECT_EQ(own.learnedMoves[0], 2);
    m.s.menuPage = 2;
    partner.learnedMoves[0] = 1;
    m.Frame(1, {.punch = 1});
    EXPECT_EQ(partner.learnedMoves[0], 2);
    // Punch on an unlearned move: the same record's push moves the cursor.
    m.Set(0, {.x = 1, .punch = 1});
    m.Set(1, {.y = 1});
    m.s.cursorY = 1;
    m.Frame();
    EXPECT_EQ(m.s.cursorX, 1);
    EXPECT_EQ(m.s.cursorY, 1) << "player 2 is not read once player 1 acted";
  });
}

TEST(SkillMenu, TheCommandBalloonFollowsTheCursorOnAPlayersPageAlsoOnRepeatSteps) {
  ingame_test::WithMenu(6, 1, 1, [](Menu& m) {
    Status& own = Person(m, 1, 1);
    Status& partner = Person(m, 2, 0);
    own.learnedMoves[1] = 2;
    own.learnedMoves[3] = 1;
    m.Frame(0, {.y = 1});
    ASSERT_EQ(m.s.balloons.size(), 1u);
    EXPECT_EQ(m.s.workText, m.s.textTable->SpecialMoveCommand(1));
    m.Frame(0, {.y = 1});  // move 2: not learned, the balloon stays
    EXPECT_EQ(m.s.workText, m.s.textTable->SpecialMoveCommand(1));
    m.Hold(0, 0, 1);  // the first repeat step (frame 32) lands on move 3
    for (int frame = 0; frame < 32; ++frame) m.Frame();
    EXPECT_EQ(m.s.cursorY, 3);
    EXPECT_EQ(m.s.workText, m.s.textTable->SpecialMoveCommand(3));
    EXPECT_EQ(m.s.balloons.size(), 1u);
    m.Hold(0, 0, 0);
    // A partner's page shows none.
    m.s.menuPage = 1;
    m.Frame();
    menukit::DeleteBalloonList(m.s.balloons);
    partner.learnedMoves[1] = 2;
    m.Frame(0, {.y = 1});
    EXPECT_TRUE(m.s.balloons.empty());
    // Leaving removes a shown balloon.
    m.s.menuPage = 0;
    m.Frame(0, {.y = 1});
    m.Frame(0, {.kick = 1});
    EXPECT_TRUE(m.s.balloons.empty());
    EXPECT_EQ(m.s.mode, 2);
  });
}

TEST(SkillMenu, SelectReachesTheEnemyPagesOnlyWithTheGaugesAndThereOnlyTheListScrolls) {
  ingame_test::WithMenu(6, 1, 0, [](Menu& m) {
    Person(m, 1, 1);
    m.s.menuPage = 3;
    m.s.listPage = 2;
    m.Frame(0, {.select = 1});
    EXPECT_EQ(m.s.menuPage, 0);
    EXPECT_EQ(m.s.listPage, 0);
    EXPECT_EQ(m.Count(22), 1);
    m.s.showEnemyGauges = 1;
    m.s.menuPage = 3;
    m.Frame(0, {.select = 1});
    EXPECT_EQ(m.s.menuPage, 4);
    m.Frame(0, {.x = 1, .y = 1});
    EXPECT_EQ(m.s.listPage, 1);
    EXPECT_EQ(m.s.cursorX, 0);
    m.s.listPage = 4;
    m.Frame(0, {.y = 1});
    EXPECT_EQ(m.s.listPage, 4);
    EXPECT_EQ(m.s.cursorY, 8);
  });
}

TEST(SkillMenu, ShortMoveListsAreNeverReadOrWrittenPastTheirEnd) {
  ingame_test::WithMenu(6, 1, 0, [](Menu& m) {
    Status& st = Person(m, 1, 1);
    st.learnedMoves.assign(3, 2);
    st.masteredMoves.assign(1, 2);
    m.s.cursorY = 2;
    m.Frame(0, {.punch = 1});
    EXPECT_EQ(st.learnedMoves[2], 1);
    EXPECT_EQ(st.masteredMoves.size(), 1u);
    m.s.cursorX = 1;
    m.Frame(0, {.punch = 1});  // move 11: beyond the list
    EXPECT_EQ(st.learnedMoves.size(), 3u);
  });
}

TEST(SkillMenu, DrawsTheTitleTheMovesInTheirColoursTheLabelAndTheArrows) {
  ingame_test::WithMenu(6, 1, 0, [](Menu& m) {
    Status& st = Person(m, 1, 1);
    st.learnedMoves[37] = 2;  // list page 1, column 0, row 1
    st.learnedMoves[46] = 1;  // column 1, row 1
    m.s.listPage = 1;
    m.s.cursorX = 1;
    m.Frame();
    EXPECT_EQ(m.Pixel(320, 79), gdi::RGB(5, 5, 5));
    EXPECT_EQ(m.Pixel(5, 399), gdi::RGB(27, 63, 95));
    EXPECT_TRUE(m.Shows(256, 96, ingame::ScreenWords().skillTitle.substr(12)));
    EXPECT_TRUE(m.Shows(24, 160, m.s.textTable->SpecialMoveName(37), m.s.stringCharas[0]));
    EXPECT_TRUE(m.Shows(184, 160, m.s.textTable->SpecialMoveName(46), m.s.stringCharas[1]));
    EXPECT_TRUE(m.Shows(616, 400, ingame::kDownArrow));
    EXPECT_TRUE(m.Shows(616, 112, ingame::kUpArrow));
    EXPECT_TRUE(m.Blank(168, 128)) << "no label in the lower half";
    m.s.modeFrame = 15;
    m.Frame();
    EXPECT_TRUE(m.Shows(168, 128, "1P"));
  });
}

}  // namespace
