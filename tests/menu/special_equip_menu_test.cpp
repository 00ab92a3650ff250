// The special equipment screen: the two columns, switching, the enemy gauges on leaving and the drawing.
#include <gtest/gtest.h>

#include "game/screen_stage.h"
#include "ingame_fixture.h"
#include "menu/ingame_texts.h"
#include "menu/screen_texts.h"

namespace {

using ingame_test::Menu;
using ingame_test::Push;

// Entries 0–8 form the left column and 9–17 the right, so a side push moves the cursor by 9. For
// example, 8 with +1 goes to 17 and sounds 23 once, and 12 with −1 goes to 3. A push toward the
// column the cursor already sits in changes nothing and is silent, as with 3 and −1 or 12 and +1.
TEST(SpecialEquipMenu, TheColumnStepIsNineAndAPushTowardTheCursorsSideIsSilent) {
  ingame_test::WithMenu(7, 1, 0, [](Menu& m) {
    m.s.specialItems.assign(18, 0);
    struct Case {
      int from, x, to, sounds;
    } cases[] = {{8, 1, 17, 1}, {12, -1, 3, 1}, {3, -1, 3, 0}, {12, 1, 12, 0}, {0, 1, 9, 1}};
    for (const Case& c : cases) {
      m.sounds.clear();
      m.s.cursorY = c.from;
      m.Frame(0, {.x = c.x});
      EXPECT_EQ(m.s.cursorY, c.to) << c.from;
      EXPECT_EQ(m.Count(23), c.sounds) << c.from;
    }
    // The row step crosses from the bottom of the left column to the top of the right one.
    m.s.cursorY = 8;
    // The row step runs through the entries in order, so 8 goes on to 9, while 17, the last entry,
    // stays where it is.
    m.Frame(0, {.y = 1});
    EXPECT_EQ(m.s.cursorY, 9);
    m.s.cursorY = 17;
    m.Frame(0, {.y = 1});
    EXPECT_EQ(m.s.cursorY, 17);
  });
}

// The cases share one list and run in order. Entry 4 goes from 2 to 1 and then back to 2, each
// push sounding once. Entry 0 holds 0, is not obtained, and stays 0 with no sound.
TEST(SpecialEquipMenu, PunchSwitchesObtainedItemsOnly) {
  ingame_test::WithMenu(7, 1, 0, [](Menu& m) {
    m.s.specialItems.assign(18, 0);
    m.s.specialItems[4] = 2;
    m.s.specialItems[12] = 1;  // no label, switches all the same
    struct Case {
      int entry;
      uint8_t after;
      int sounds;
    } cases[] = {{4, 1, 1}, {4, 2, 1}, {12, 2, 1}, {0, 0, 0}};
    for (const Case& c : cases) {
      m.sounds.clear();
      m.s.cursorY = c.entry;
      m.Frame(0, {.punch = 1});
      EXPECT_EQ(m.s.specialItems[size_t(c.entry)], c.after) << c.entry;
      EXPECT_EQ(m.Count(23), c.sounds) << c.entry;
    }
  });
}

// On leaving, a value of 2 in entry 1 sets the gauges to 1 and a value of 1 clears them. A value
// of 0 leaves them as they were, so the last two cases keep 1 and 0.
TEST(SpecialEquipMenu, LeavingSetsTheGaugesFromTheStateBeforeTheFramesSwitch) {
  struct Case {
    uint8_t entry;
    uint8_t gaugesBefore, gaugesAfter;
  } cases[] = {{2, 0, 1}, {1, 1, 0}, {0, 1, 1}, {0, 0, 0}};
  for (const Case& c : cases) {
    ingame_test::WithMenu(7, 1, 0, [&](Menu& m) {
      m.s.specialItems.assign(18, 0);
      m.s.specialItems[1] = c.entry;
      m.s.showEnemyGauges = c.gaugesBefore;
      m.Frame(0, {.kick = 1});
      EXPECT_EQ(m.s.mode, 2);
      EXPECT_EQ(m.s.showEnemyGauges, c.gaugesAfter) << int(c.entry);
    });
  }
  // Punch and Start arrive in one frame, and Punch switches entry 1 from 2 to 1. The gauges still
  // come out 1, because they follow the value 2 that entry 1 held before the switch. The drawing
  // uses the second painter, which matches the new value 1.
  ingame_test::WithMenu(7, 1, 0, [](Menu& m) {
    m.s.specialItems.assign(18, 0);
    m.s.specialItems[1] = 2;
    m.s.cursorY = 1;
    m.Frame(0, {.punch = 1, .start = 1});
    EXPECT_EQ(m.s.specialItems[1], 1);
    EXPECT_EQ(m.s.showEnemyGauges, 1);
    EXPECT_TRUE(m.Shows(160, 160, ingame::ScreenWords().equipLabels[1], m.s.stringCharas[1]))
        << "the last frame shows the new state";
  });
}

// Entries stand 32 pixels apart from y 128, so entry 8 is drawn at 128 + 8 × 32 = 384. Cursor 10,
// row 1 of the right column, puts the mark at x 336 and y 160, and the mark shows only once
// modeFrame is 16.
TEST(SpecialEquipMenu, DrawsTheTitleTheLabelsInTheirColoursAndTheMarkInTheUpperHalf) {
  ingame_test::WithMenu(7, 1, 0, [](Menu& m) {
    const ingame::ScreenTexts& t = ingame::ScreenWords();
    m.s.specialItems.assign(18, 0);
    m.s.specialItems[0] = 2;
    m.s.specialItems[8] = 1;
    m.s.cursorY = 10;
    m.Frame();
    EXPECT_EQ(m.Pixel(320, 79), gdi::RGB(5, 5, 5));
    EXPECT_EQ(m.Pixel(5, 399), gdi::RGB(27, 63, 95));
    EXPECT_TRUE(m.Shows(192, 96, t.equipTitle));
    EXPECT_TRUE(m.Shows(160, 128, t.equipLabels[0], m.s.stringCharas[0]));
    EXPECT_TRUE(m.Shows(160, 384, t.equipLabels[6], m.s.stringCharas[1]));
    EXPECT_TRUE(m.Blank(160, 160, 6)) << "an item not obtained is not drawn";
    EXPECT_TRUE(m.Blank(336, 160)) << "no mark in the lower half";
    m.s.modeFrame = 16;
    m.Frame();
    EXPECT_TRUE(m.Shows(336, 160, ingame::kPointer));
  });
}

// With an empty list, cursor 5 points past its end. Punch switches nothing, and Kick leaves the
// gauges at 1 because entry 1 does not exist.
TEST(SpecialEquipMenu, AShortItemListIsNeitherReadNorWrittenBeyondItsEnd) {
  ingame_test::WithMenu(7, 1, 0, [](Menu& m) {
    m.s.specialItems.clear();
    m.s.showEnemyGauges = 1;
    m.s.cursorY = 5;
    m.Frame(0, {.punch = 1, .kick = 1});
    EXPECT_TRUE(m.s.specialItems.empty());
    EXPECT_EQ(m.s.showEnemyGauges, 1);
  });
}

}  // namespace
