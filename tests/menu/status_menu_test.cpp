// The status screen: the values of a page and their colours, the pending lowering of attributes with
// its limit and its horizontal repeat, the confirmation balloon, and what closing keeps or drops.
#include <gtest/gtest.h>

#include "game/screen_stage.h"
#include "ingame_fixture.h"
#include "menu/ingame_texts.h"

namespace {

using ingame_test::Menu;
using ingame_test::Push;

// A person with every effective attribute 10, spirit maximum 21 and stamina maximum 40, base values 10.
Status& Example(Menu& m, const std::string& name, int16_t side) {
  Status& st = Menu::St(m.AddPerson(name, side));
  st.punch = st.kick = st.weaponSkill = st.throwing = st.agility = st.jump = st.guard = st.defence = 10;
  st.basePunch = st.baseKick = st.baseWeapon = st.baseThrow = st.baseAgility = st.baseJump = st.baseGuard =
      st.baseDefence = st.baseSpirit = st.baseStamina = 10;
  // Each maximum equals its current value, so a pending change to a maximum can be told apart from
  // the current value when drawn.
  st.spirit = st.spiritMax = 21;
  st.stamina = st.staminaMax = 40;
  return st;
}

// Each player and each computer member gets one row of ten pending amounts. Lowering needs entry 8
// of the item list to be 2; any other value there stops every step.
void OpenWithRows(Menu& m, bool lowering = true) {
  m.s.statusCounters.assign(size_t(m.s.playerCount + m.s.comCount), std::vector<int32_t>(10, 0));
  m.s.specialItems.assign(10, 1);
  if (lowering) m.s.specialItems[8] = 2;
}

// Values in the normal colour are drawn with painter 0 of the second set.
StringChara* White(Menu& m) { return m.s.stringCharas2[0]; }
// Values with a pending change are drawn with painter 5 of the second set.
StringChara* Pending(Menu& m) { return m.s.stringCharas2[5]; }

// Each digit is drawn as the digit followed by "0", so 110 becomes "101000" and 19 becomes "1090".
// One step of spirit takes 2 off its maximum, from 21 to 19, and 1 off the overall value, from 110
// to 109. The current spirit of 21 is left as it is.
TEST(StatusMenu, APageShowsTheOverallValueAndPendingChangesInTheSecondColour) {
  ingame_test::WithMenu(4, 1, 0, [](Menu& m) {
    Example(m, "A", 1);
    OpenWithRows(m);
    m.Frame();
    EXPECT_TRUE(m.Shows(496, 304, "101000", White(m)));  // 110
    m.s.cursorY = 8;                                      // spirit
    m.Frame(0, {.x = -1});
    EXPECT_EQ(m.s.statusCounters[0][8], -1);
    EXPECT_TRUE(m.Shows(288, 304, "1090", Pending(m)));  // the maximum 19
    m.Frame();
    EXPECT_TRUE(m.Shows(496, 304, "100090", White(m)));  // 109
    m.Frame();
    EXPECT_TRUE(m.Shows(208, 304, "2010", White(m)));  // current spirit unchanged
  });
}

// With baseKick 1 the pending kick amount can only reach −1. The second −1 step is taken back, yet
// it still sounds, which makes the count 2. Raising from −1 to 0 sounds a third time, and a
// further raise stays at 0 without a sound.
TEST(StatusMenu, LoweringStopsAtTheBaseAndNeverRaisesAboveZero) {
  ingame_test::WithMenu(4, 1, 0, [](Menu& m) {
    Status& a = Example(m, "A", 1);
    a.baseKick = 1;
    OpenWithRows(m);
    m.s.cursorY = 1;
    m.Frame(0, {.x = -1});
    m.Frame(0, {.x = -1});
    EXPECT_EQ(m.s.statusCounters[0][1], -1);
    EXPECT_EQ(m.Count(23), 2) << "the step that the limit takes back still sounds";
    m.Frame(0, {.x = 1});
    m.Frame(0, {.x = 1});
    EXPECT_EQ(m.s.statusCounters[0][1], 0);
    EXPECT_EQ(m.Count(23), 3) << "a raise past 0 is silent";
    // Without the book nothing moves.
    m.s.specialItems[8] = 1;
    m.Frame(0, {.x = -1, .y = 1});
    EXPECT_EQ(m.s.statusCounters[0][1], 0);
    EXPECT_EQ(m.s.cursorY, 1);
  });
}

// The amount starts at −8, so four raises stay below the 0 limit. The press on frame 1 steps once,
// and holding the direction then steps on frame 9 and every ninth frame after it.
TEST(StatusMenu, AHeldDirectionStepsOnFrames1And9And18And27) {
  ingame_test::WithMenu(4, 1, 0, [](Menu& m) {
    Example(m, "A", 1);
    OpenWithRows(m);
    m.s.statusCounters[0][0] = -8;
    std::vector<int> steps;
    m.Hold(0, 1, 0);
    for (int frame = 1; frame <= 30; ++frame) {
      const int32_t before = m.s.statusCounters[0][0];
      m.Frame(0, {.x = frame == 1 ? 1 : 0});
      if (m.s.statusCounters[0][0] != before) steps.push_back(frame);
    }
    EXPECT_EQ(steps, (std::vector<int>{1, 9, 18, 27}));
  });
}

// Punch opens the confirmation. +1 moves the cursor to No, and Punch on No closes it again. Kick
// in the balloon also closes it and keeps the amounts. When it reopens, the cursor is back on Yes.
// Yes applies every row: A's base spirit drops to 9 and its maximum by 2 to 19, while the current
// spirit stays 21. B's base punch and punch both drop by 2 to 8. The stage music path is also set.
TEST(StatusMenu, YesAppliesEveryMembersRowAndNoOrKickKeepTheAmounts) {
  ingame_test::WithMenu(4, 2, 0, [](Menu& m) {
    Status& a = Example(m, "A", 1);
    Status& b = Example(m, "B", 2);
    OpenWithRows(m);
    m.s.statusCounters[0][8] = -1;  // A's spirit
    m.s.statusCounters[1][0] = -2;  // B's punch
    m.Frame(0, {.punch = 1});
    EXPECT_EQ(m.s.modeStep, 1);
    ASSERT_EQ(m.s.balloons2.size(), 1u);
    EXPECT_EQ(m.s.balloons2[0]->line1, ingame::Texts().confirmLine1);
    m.Frame(0, {.x = 1});
    m.Frame(0, {.punch = 1});  // 否
    EXPECT_EQ(m.s.modeStep, 0);
    EXPECT_TRUE(m.s.balloons2.empty());
    m.Frame(0, {.punch = 1});
    m.Frame(0, {.kick = 1});  // Kick in the balloon
    EXPECT_EQ(m.s.statusCounters[1][0], -2);
    m.Frame(0, {.punch = 1});
    EXPECT_EQ(m.s.cursorX, 0);
    m.Frame(0, {.punch = 1});  // 是
    EXPECT_EQ(m.s.mode, 2);
    EXPECT_TRUE(m.s.statusCounters.empty());
    EXPECT_EQ(a.baseSpirit, 9);
    EXPECT_EQ(a.spiritMax, 19);
    EXPECT_EQ(a.spirit, 21);
    EXPECT_EQ(b.basePunch, 8);
    EXPECT_EQ(b.punch, 8);
    EXPECT_STREQ(m.s.pathBuffer, "Bgms/Stage3.wav");
  });
}

// Kick without the confirmation leaves the screen and drops the pending amounts, so nothing
// reaches basePunch.
TEST(StatusMenu, KickInBrowsingDropsEveryAmount) {
  ingame_test::WithMenu(4, 1, 0, [](Menu& m) {
    Status& a = Example(m, "A", 1);
    OpenWithRows(m);
    m.s.statusCounters[0][0] = -3;
    m.Frame(0, {.kick = 1});
    EXPECT_EQ(m.s.mode, 2);
    EXPECT_TRUE(m.s.statusCounters.empty());
    EXPECT_EQ(a.basePunch, 10);
  });
}

// The counters have one row for the single player, so the stray person on side 3 has none and is
// skipped. Yes still applies A's row, which lowers A's base kick to 9. Mode is then set back to 4
// to draw page 0 again, where A's punch of −5 appears as the minus text followed by "50".
TEST(StatusMenu, APersonWithoutARowIsSkippedAndANegativeValueShowsNoNegativeDigit) {
  ingame_test::WithMenu(4, 1, 0, [](Menu& m) {
    Status& a = Example(m, "A", 1);
    Status& stray = Example(m, "C", 3);  // side 3 in a party of one: no row
    a.punch = -5;
    OpenWithRows(m);
    m.s.statusCounters[0][1] = -1;
    m.s.menuPage = 2;  // the stray person's page
    m.s.menuSlide = -1280;
    m.Frame(0, {.x = -1});
    m.Frame(0, {.punch = 1});
    m.Frame(0, {.punch = 1});
    EXPECT_EQ(m.s.mode, 2);
    EXPECT_EQ(stray.baseKick, 10);
    EXPECT_EQ(a.baseKick, 9);
    m.s.mode = 4;
    m.s.menuPage = 0;
    m.s.menuSlide = 0;
    m.Frame();
    EXPECT_TRUE(m.Shows(256, 160, ingame::kMinus + "50", White(m)));
  });
}

// Select steps the page by one and wraps to 0 after page 3, or after page 7 when the enemy gauges
// are shown.
TEST(StatusMenu, SelectCyclesFourPagesOrEightWithTheEnemyGauges) {
  for (uint8_t gauges : {0, 1}) {
    ingame_test::WithMenu(4, 1, 0, [&](Menu& m) {
      OpenWithRows(m);
      m.s.showEnemyGauges = gauges;
      std::vector<int32_t> pages;
      for (int i = 0; i < 8; ++i) {
        m.Frame(0, {.select = 1});
        pages.push_back(m.s.menuPage);
      }
      EXPECT_EQ(pages, gauges ? (std::vector<int32_t>{1, 2, 3, 4, 5, 6, 7, 0})
                              : (std::vector<int32_t>{1, 2, 3, 0, 1, 2, 3, 0}));
    });
  }
}

}  // namespace

namespace {

// With speakSpeed 0 the text is revealed over many frames. The cursor moves to 1 at once, but the
// mark is drawn only after speechShown is set. The wait is capped at 400 frames.
TEST(StatusMenu, TheYesNoCursorWaitsForTheWholeTextButTheChoiceWorksAtOnce) {
  ingame_test::WithMenu(4, 1, 0, [](Menu& m) {
    Example(m, "A", 1);
    OpenWithRows(m);
    m.s.statusCounters[0][0] = -1;
    m.s.speakSpeed = 0;
    m.Frame(0, {.punch = 1});
    m.Frame(0, {.x = 1});
    EXPECT_EQ(m.s.cursorX, 1);
    EXPECT_TRUE(m.Blank(384, 448)) << "the text is still being revealed";
    for (int frame = 0; frame < 400 && !m.s.speechShown; ++frame) m.Frame();
    ASSERT_TRUE(m.s.speechShown);
    m.Frame();
    EXPECT_TRUE(m.Shows(384, 448, ingame::kPointer));
  });
}

}  // namespace
