// Edit mode: the pages open only after an ending, the character choice wraps over the story
// characters and changes only the column under the cursor, the ability type, and the ways out.
#include <gtest/gtest.h>

#include "catalogue/calculate_status.h"
#include "game/game_globals.h"
#include "ingame_fixture.h"
#include "shell/sound.h"

namespace {

using ingame_test::Menu;
using ingame_test::Push;

void WithEdit(uint8_t ending, const std::function<void(Menu&)>& body) {
  ingame_test::WithMenu(-9, 1, 0, [&](Menu& m) {
    const auto saved = g_endingSeen;
    const uint8_t savedType = g_abilityType;
    g_endingSeen[0] = ending;
    m.s.initNextFrame = 1;
    m.s.presetChoices = {0, 2, 4, 5};
    body(m);
    g_endingSeen = saved;
    g_abilityType = savedType;
    delete m.s.bgm;
    m.s.bgm = nullptr;
  });
}

TEST(EditMode, WithoutAnEndingThePagesStayClosed) {
  WithEdit(0, [](Menu& m) {
    m.Frame();
    EXPECT_EQ(m.s.balloons.size(), 1u);
    EXPECT_EQ(m.s.initNextFrame, 0);
    m.sounds.clear();
    m.Frame(0, {.punch = 1});
    EXPECT_EQ(m.s.modeStep, 0);
    EXPECT_TRUE(m.sounds.empty());
    m.Frame(0, {.y = -1});  // against the top: silent
    EXPECT_EQ(m.s.cursorY, 0);
    EXPECT_TRUE(m.sounds.empty());
    m.Frame(0, {.y = 1});
    EXPECT_EQ(m.s.cursorY, 1);
    m.Frame(0, {.kick = 1});
    EXPECT_EQ(m.s.mode, -1);
    EXPECT_EQ(m.s.cursorY, 3);
    EXPECT_TRUE(m.s.balloons.empty());
  });
}

TEST(EditMode, TheCharacterChoiceWrapsAndFollowsTheCursor) {
  WithEdit(1, [](Menu& m) {
    const int32_t n = int32_t(m.s.charaNames.size());
    ASSERT_GE(n, 6);
    m.Frame(0, {.punch = 1});
    ASSERT_EQ(m.s.modeStep, 1);
    m.sounds.clear();
    m.Frame(0, {.y = -1});
    EXPECT_EQ(m.s.presetChoices, (std::vector<int32_t>{n - 1, 2, 4, 5}));
    m.Frame(0, {.y = 1});
    EXPECT_EQ(m.s.presetChoices[0], 0);
    EXPECT_EQ(m.Count(23), 2);
    m.s.cursorX = 1;
    m.Frame(0, {.x = 1, .y = 1});
    EXPECT_EQ(m.s.cursorX, 2);
    EXPECT_EQ(m.s.presetChoices, (std::vector<int32_t>{0, 2, 5, 5}));
    // At either end a push never reaches a fifth column.
    m.s.cursorX = 3;
    m.Frame(0, {.x = 1, .y = 1});
    m.s.cursorX = 0;
    m.Frame(0, {.x = -1, .y = 1});
    EXPECT_EQ(m.s.presetChoices, (std::vector<int32_t>{1, 2, 5, 6 % n}));
    // A value out of range from elsewhere is wrapped in the column under the cursor.
    m.s.presetChoices[0] = n + 3;
    m.Frame();
    EXPECT_EQ(m.s.presetChoices[0], 0);
    // Kick goes back to the page list; Punch leaves for the title on its first entry.
    m.Frame(0, {.kick = 1});
    EXPECT_EQ(m.s.modeStep, 0);
    EXPECT_EQ(m.s.mode, -9);
    m.Frame(0, {.punch = 1});
    m.s.cursorX = 2;
    m.Frame(0, {.punch = 1});
    EXPECT_EQ(m.s.mode, -1);
    EXPECT_EQ(m.s.cursorY, 0);
    EXPECT_EQ(m.s.cursorX, 0);
  });
}

TEST(EditMode, AColumnTheTablesLackIsSkipped) {
  WithEdit(1, [](Menu& m) {
    m.Frame(0, {.punch = 1});
    m.s.charaRows[2].resize(5);
    m.s.presetChoices = {0, 2, -7, 5};
    m.s.cursorX = 3;
    for (int i = 0; i < 40; ++i) m.Frame();  // draws every phase without reading past a table
    EXPECT_EQ(m.s.presetChoices[2], -7) << "only the column under the cursor is wrapped";
  });
}

TEST(EditMode, TheAbilityTypeSetsByDirection) {
  WithEdit(1, [](Menu& m) {
    g_abilityType = 0;
    m.Frame(0, {.y = 1});
    m.Frame(0, {.punch = 1});
    ASSERT_EQ(m.s.modeStep, 2);
    m.sounds.clear();
    m.Frame(0, {.x = -1});
    EXPECT_EQ(g_abilityType, 0);
    EXPECT_EQ(m.Count(23), 1);
    m.Frame(0, {.x = 1});
    EXPECT_EQ(g_abilityType, 1);
    m.Frame(0, {.start = 1});
    EXPECT_EQ(m.s.modeStep, 0);
    EXPECT_EQ(m.s.cursorY, 1);
  });
}

}  // namespace
