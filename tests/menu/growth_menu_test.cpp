// The growth allocation: the cursor over two columns and the finish row, Kick lowering and Punch
// raising a byte while points are left, the per-cent values and leaving for the pause menu.
#include <gtest/gtest.h>

#include "game/screen_stage.h"
#include "ingame_fixture.h"
#include "menu/ingame_texts.h"
#include "shell/sound.h"

namespace {

using ingame_test::Menu;
using ingame_test::Push;

TEST(GrowthMenu, TheCursorMovesAsTheTableSays) {
  ingame_test::WithMenu(5, 1, 0, [](Menu& m) {
    m.AddPerson("A", 1);
    struct Case {
      int32_t from;
      Push push;
      int32_t to;
      bool sound;
    } cases[] = {
        {0, {.x = -1}, 0, false}, {2, {.x = 1}, 8, true},   {0, {.y = -1}, 0, false}, {3, {.y = 1}, 4, true},
        {4, {.x = -1}, 5, false}, {4, {.x = 1}, 10, true},  {4, {.y = -1}, 3, true},  {4, {.y = 1}, 5, true},
        {5, {.x = -1}, 5, false}, {5, {.x = 1}, 10, true},  {5, {.y = -1}, 4, true},  {5, {.y = 1}, 6, true},
        {7, {.x = -1}, 1, true},  {7, {.x = 1}, 7, false},  {6, {.y = -1}, 5, true},  {9, {.y = 1}, 10, true},
        {10, {.x = -1}, 5, true}, {10, {.x = 1}, 10, false}, {10, {.y = -1}, 9, true}, {10, {.y = 1}, 10, false},
    };
    for (const Case& c : cases) {
      m.s.cursorY = c.from;
      m.sounds.clear();
      m.Frame(0, c.push);
      EXPECT_EQ(m.s.cursorY, c.to) << "from " << c.from;
      EXPECT_EQ(m.Count(23), c.sound ? 1 : 0) << "from " << c.from;
    }
    // Held Up on the first row jumps to the last row of the left column on the 32nd frame.
    m.s.cursorY = 0;
    m.Hold(0, 0, -1);
    for (int frame = 1; frame <= 32; ++frame) m.Frame();
    EXPECT_EQ(m.s.cursorY, 5);
    EXPECT_EQ(m.s.mode, 5);
  });
}

TEST(GrowthMenu, PointsMoveBetweenRowsWhileAnyAreLeft) {
  ingame_test::WithMenu(5, 1, 0, [](Menu& m) {
    Status& a = Menu::St(m.AddPerson("A", 1));
    m.Frame(0, {.punch = 1});  // a new member has no points left
    EXPECT_EQ(a.growth[0], 1);
    m.Frame(0, {.kick = 1});  // Kick on 拳力
    m.Frame(0, {.kick = 1});  // nothing below 0
    EXPECT_EQ(a.growth[0], 0);
    m.s.cursorY = 5;  // 体力, the stamina byte
    m.sounds.clear();
    m.Frame(0, {.punch = 1});
    m.Frame(0, {.punch = 1});
    EXPECT_EQ(a.growth[9], 2);
    EXPECT_EQ(m.Count(23), 1) << "a raise with no points left is silent";
    // Player 2's Punch on player 1's page does nothing, his Kick acts.
    m.s.playerCount = 2;
    m.Frame(1, {.punch = 1});
    EXPECT_EQ(a.growth[9], 2);
    m.Frame(1, {.kick = 1});
    EXPECT_EQ(a.growth[9], 1);
  });
}

TEST(GrowthMenu, EveryPersonOfThePagesSlotChangesAndTheLastDecidesThePointsLeft) {
  ingame_test::WithMenu(5, 1, 0, [](Menu& m) {
    Status& a = Menu::St(m.AddPerson("A", 1));
    Status& other = Menu::St(m.AddPerson("B", 0));
    other.hudSlot = 0;
    a.growth[1] = 0;  // A has a point left, B (later in the list) has none
    m.Frame(0, {.punch = 1});
    EXPECT_EQ(a.growth[0], 1);
    other.growth[1] = 0;
    m.Frame(0, {.punch = 1});
    EXPECT_EQ(a.growth[0], 2);
    EXPECT_EQ(other.growth[0], 2);
  });
}

TEST(GrowthMenu, LeavingKeepsTheChangesAndPreparesTheStageMusicSilently) {
  struct Case {
    int32_t row;
    Push push;
    bool leaves;
  } cases[] = {{3, {.start = 1}, true}, {10, {.punch = 1}, true}, {10, {.kick = 1}, true}, {9, {.select = 1}, false}};
  for (const Case& c : cases) {
    ingame_test::WithMenu(5, 1, 0, [&](Menu& m) {
      m.AddPerson("A", 1);
      m.s.cursorY = c.row;
      m.Frame(0, c.push);
      EXPECT_EQ(m.s.mode, c.leaves ? 2 : 5) << c.row;
      if (!c.leaves) return;
      ASSERT_NE(m.s.bgm, nullptr);
      EXPECT_STREQ(m.s.pathBuffer, "Bgms/Stage3.wav");
      EXPECT_STREQ(m.s.pathBuffer2, "Bgms/Stage3.txt");
      EXPECT_FALSE(m.s.bgm->IsPlaying());
    });
  }
}

TEST(GrowthMenu, SelectVisitsFourPagesWhateverThePartySize) {
  ingame_test::WithMenu(5, 2, 0, [](Menu& m) {
    m.s.cursorY = 4;
    std::vector<int32_t> pages;
    for (int i = 0; i < 4; ++i) {
      m.Frame(0, {.select = 1});
      pages.push_back(m.s.menuPage);
    }
    EXPECT_EQ(pages, (std::vector<int32_t>{1, 2, 3, 0}));
    EXPECT_EQ(m.s.cursorY, 0);
  });
}

}  // namespace

namespace {

TEST(GrowthMenu, ValuesReadInTensOfPerCent) {
  ingame_test::WithMenu(5, 1, 0, [](Menu& m) {
    Status& a = Menu::St(m.AddPerson("A", 1));
    const std::string pc = ingame::Texts().percent;
    m.Frame();
    EXPECT_FALSE(m.Shows(240, 160, "2000" + pc));  // the comparison tells digits apart
    m.Frame();
    EXPECT_TRUE(m.Shows(240, 160, "1000" + pc));  // 拳力 10％
    EXPECT_TRUE(m.Shows(480, 256, "1000" + pc));  // 防御 10％
    EXPECT_TRUE(m.Shows(496, 336, "00" + pc));    // nothing left: 0％
    EXPECT_TRUE(m.Blank(480, 336));
    a.growth.fill(0);
    a.growth[8] = 10;  // 气力, row 4
    m.Frame();
    EXPECT_TRUE(m.Shows(224, 304, "100000" + pc));
    EXPECT_TRUE(m.Shows(240, 160, "  00" + pc));
    EXPECT_TRUE(m.Blank(240, 160));
  });
}

}  // namespace

namespace {

TEST(GrowthMenu, APendingBalloonKeepsShowingUntilItsWaitRunsOut) {
  ingame_test::WithMenu(5, 1, 0, [](Menu& m) {
    m.AddPerson("A", 1);
    m.s.speakers[0] = new SpeakChara(m.s.stringCharas[0], "1P");
    m.s.speakWait[0] = 3;
    for (int frame = 0; frame < 3; ++frame) {
      m.Frame();
      EXPECT_NE(m.s.speakers[0], nullptr) << frame;
    }
    m.Frame();
    EXPECT_EQ(m.s.speakers[0], nullptr);
  });
}

}  // namespace
