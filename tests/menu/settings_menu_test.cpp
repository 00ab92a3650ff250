// The settings screen: values stepped and held in their ranges, the two-state rows, the page that
// follows the cursor and its slide, leaving, and where the values are drawn.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/game_globals.h"
#include "game/screen_stage.h"
#include "ingame_fixture.h"
#include "menu/ingame_texts.h"
#include "menu/screen_texts.h"
#include "support/text_cells.h"

namespace settings_menu_test {

using ingame_test::Menu;
using ingame_test::Push;

// The setting of a row, read and written as a number.
int32_t Get(const CScreenStage& s, int row) {
  switch (row) {
    case 0: return g_difficulty;
    case 1: return s.speakSpeed;
    case 4: return g_weaponMaxNum;
    case 5: return s.minorEnemiesAtOnce;
    case 7: return g_learnTechniques;
    case 11: return g_enemyAttackJudge;
    default: return s.accelType;  // row 2
  }
}
void Put(CScreenStage& s, int row, int32_t v) {
  switch (row) {
    case 0: g_difficulty = v; break;
    case 1: s.speakSpeed = v; break;
    case 3: s.influence = v; break;
    case 4: g_weaponMaxNum = v; break;
    case 5: s.minorEnemiesAtOnce = uint8_t(v); break;
    case 6: s.minorEnemiesTotal = v; break;
    case 7: g_learnTechniques = uint8_t(v); break;
    case 8: g_attackLevel = v; break;
    case 9: g_defenceLevel = v; break;
    case 10: g_hardnessLevel = v; break;
    case 11: g_enemyAttackJudge = uint8_t(v); break;
    default: s.accelType = v; break;
  }
}

TEST(SettingsMenu, PushesStepValuesInsideTheirRangesAndTwoStateRowsOnlyTowardTheOtherState) {
  ingame_test::WithMenu(10, 1, 0, [](Menu& m) {
    struct Case {
      int row, from, x, to, sounds;
    } cases[] = {
        {0, 6, 1, 6, 0},   {0, 0, -1, 0, 0},  {0, 3, 1, 4, 1},  {5, 1, -1, 1, 0},  {4, 8, 1, 8, 0},
        {4, 4, 1, 5, 1},   {7, 1, 1, 1, 0},   {7, 1, -1, 0, 1}, {7, 0, 1, 1, 1},   {11, 0, -1, 0, 0},
        {11, 3, 1, 3, 0},  {11, 3, -1, 0, 1}, {2, 2, 0, 2, 0},
        // A value already outside its range is brought inside by the first push, either way.
        {0, 9, -1, 6, 1},  {0, 9, 1, 6, 1},   {5, 0, 1, 1, 1},  {1, -3, 1, 0, 1},  {4, 20, -1, 8, 1},
    };
    for (const Case& c : cases) {
      m.sounds.clear();
      m.s.cursorY = c.row;
      m.s.menuPage = c.row / 4;
      Put(m.s, c.row, c.from);
      m.Frame(0, {.x = c.x});
      EXPECT_EQ(Get(m.s, c.row), c.to) << "row " << c.row << " from " << c.from;
      EXPECT_EQ(m.Count(23), c.sounds) << "row " << c.row << " from " << c.from;
    }
  });
}

TEST(SettingsMenu, DownHeldRepeatsAndThePageFollowsOneStepAFrameSliding16) {
  ingame_test::WithMenu(10, 1, 0, [](Menu& m) {
    m.Hold(0, 0, 1);
    m.Frame(0, {.y = 1});
    EXPECT_EQ(m.s.cursorY, 1);
    for (int frame = 2; frame < 32; ++frame) m.Frame();
    EXPECT_EQ(m.s.cursorY, 1);
    m.Frame();
    EXPECT_EQ(m.s.cursorY, 2) << "frame 32";
    for (int frame = 33; frame <= 39; ++frame) m.Frame();
    EXPECT_EQ(m.s.cursorY, 3);
    EXPECT_EQ(m.s.menuPage, 0);
    m.Frame();
    EXPECT_EQ(m.s.cursorY, 4) << "frame 40";
    EXPECT_EQ(m.s.menuPage, 1);
    EXPECT_EQ(m.s.menuSlide, -16);
    m.Hold(0, 0, 0);
    for (int frame = 0; frame < 38; ++frame) m.Frame();
    EXPECT_EQ(m.s.menuSlide, -624);
    m.Frame();
    EXPECT_EQ(m.s.menuSlide, -640) << "40 frames a page";
    // A cursor two pages away: the page takes one step a frame.
    m.s.cursorY = 11;
    m.s.menuPage = 0;
    m.Frame();
    EXPECT_EQ(m.s.menuPage, 1);
    m.Frame();
    EXPECT_EQ(m.s.menuPage, 2);
  });
}

TEST(SettingsMenu, OnlyTheFirstActivePlayerCountsAndAHeldSideDirectionIsActivity) {
  ingame_test::WithMenu(10, 2, 0, [](Menu& m) {
    m.Hold(0, 1, 0);
    m.Frame(1, {.y = 1});
    EXPECT_EQ(m.s.cursorY, 0);
    m.Hold(0, 0, 0);
    m.Frame(1, {.y = 1});
    EXPECT_EQ(m.s.cursorY, 1);
  });
}

// One text of a row band: its painter, bytes and x.
struct Piece {
  StringChara* painter;
  std::string text;
  int x;
};
// Whether the band of 16 pixel rows at y shows exactly these texts drawn in this order on the panel.
bool BandShows(Menu& m, int y, const std::vector<Piece>& pieces) {
  std::vector<uint32_t> before;
  for (int dy = 0; dy < 16; ++dy)
    for (int x = 0; x < 640; ++x) before.push_back(m.Pixel(x, y + dy));
  menukit::FillPanel(m.s, Menu::Ground(y), 0, y, 641, y + 17);
  for (const Piece& p : pieces) p.painter->DrawString(m.s.backDC, p.text, p.x, y);
  size_t i = 0;
  bool same = true;
  for (int dy = 0; dy < 16; ++dy)
    for (int x = 0; x < 640; ++x) same = same && before[i++] == m.Pixel(x, y + dy);
  return same;
}

TEST(SettingsMenu, PunchKickOrStartLeaveAfterTheFramesValueChange) {
  for (const Push leave : {Push{.x = 1, .punch = 1}, Push{.kick = 1}, Push{.start = 1}}) {
    ingame_test::WithMenu(10, 1, 0, [&](Menu& m) {
      const ingame::ScreenTexts& t = ingame::ScreenWords();
      g_difficulty = 3;
      m.Frame(0, leave);
      EXPECT_EQ(m.s.mode, 2);
      EXPECT_NE(m.s.bgm, nullptr) << "the stage music is made ready";
      EXPECT_EQ(g_difficulty, 3 + leave.x) << "Punch itself changes nothing";
      const int x = 96 * g_difficulty;
      EXPECT_TRUE(BandShows(m, 128, {{m.s.stringCharas[1], t.settingOptionLines[0], 0},
                                     {m.s.stringCharas[0], t.settingValues[0][size_t(g_difficulty)], x},
                                     {m.s.stringCharas[0], ingame::kPointer, x - 16}}))
          << "the last frame shows the new value";
    });
  }
}

TEST(SettingsMenu, ValueTextsDigitCellsAndTheMarkStandWhereTheValueIs) {
  ingame_test::WithMenu(10, 1, 0, [](Menu& m) {
    const ingame::ScreenTexts& t = ingame::ScreenWords();
    StringChara* white = m.s.stringCharas[0];
    StringChara* grey = m.s.stringCharas[1];
    g_difficulty = 2;
    m.Frame();
    EXPECT_EQ(m.Pixel(320, 79), gdi::RGB(5, 5, 5));
    EXPECT_EQ(m.Pixel(5, 399), gdi::RGB(27, 63, 95));
    EXPECT_TRUE(m.Shows(256, 96, t.settingLabels[0]));
    EXPECT_TRUE(BandShows(m, 128, {{grey, t.settingOptionLines[0], 0}, {white, t.settingValues[0][2], 192},
                                   {white, ingame::kPointer, 176}}));

    // Page 1 in view: the weapon limit as a digit cell at strip x 544 + 64 v, the enemies in all as
    // their text at 832 + 96 v.
    g_weaponMaxNum = 6;
    m.s.minorEnemiesTotal = 2;
    m.s.cursorY = 4;
    m.s.menuPage = 1;
    m.s.menuSlide = -640;
    m.s.modeFrame = 0;
    m.Frame();
    EXPECT_TRUE(BandShows(m, 128, {{grey, t.settingOptionLines[4], 800 - 640}, {white, "60", 928 - 640},
                                   {white, ingame::kPointer, 912 - 640}}));
    EXPECT_TRUE(BandShows(m, 288, {{grey, t.settingOptionLines[6], 832 - 640},
                                   {white, t.settingValues[6][2], 832 + 192 - 640}}));

    // A value outside its range shows no value text over its option line; without the blink no mark.
    g_difficulty = 9;
    m.s.menuPage = 0;
    m.s.menuSlide = 0;
    m.s.cursorY = 0;
    m.s.modeFrame = 16;
    m.Frame();
    EXPECT_TRUE(BandShows(m, 128, {{grey, t.settingOptionLines[0], 0}}));
  });
}

// A value that outside data left beyond its range: the rows with value texts draw none, the digit rows
// draw "%d0" of the value; text and mark stand where the value puts them, unclamped, and what falls
// outside the picture is not drawn.
TEST(SettingsMenu, AValueOutsideItsRangeStandsWhereTheValuePutsIt) {
  ingame_test::WithMenu(10, 1, 0, [](Menu& m) {
    const ingame::ScreenTexts& t = ingame::ScreenWords();
    StringChara* white = m.s.stringCharas[0];
    StringChara* grey = m.s.stringCharas[1];
    const auto show = [&m](int row, int32_t v) {
      Put(m.s, row, v);
      m.s.cursorY = row;
      m.s.menuPage = row / 4;
      m.s.menuSlide = -640 * m.s.menuPage;
      m.s.modeFrame = 0;
      m.Frame();
    };
    show(1, 5);  // speech speed 5: mark at 80 + 96 × 5
    EXPECT_TRUE(BandShows(m, 208, {{grey, t.settingOptionLines[1], 96}, {white, ingame::kPointer, 560}}));
    show(3, -1);  // water influence −1: the mark would stand at 80, left of the option line
    EXPECT_TRUE(BandShows(m, 368, {{grey, t.settingOptionLines[3], 192}, {white, ingame::kPointer, 80}}));
    show(4, 9);  // weapon limit 9: "90" at 544 + 64 × 9 on page 1
    EXPECT_TRUE(BandShows(m, 128, {{grey, t.settingOptionLines[4], 800 - 640}, {white, "90", 1120 - 640},
                                   {white, ingame::kPointer, 1104 - 640}}));
    show(4, 2);  // weapon limit 2: "20" left of the option line
    EXPECT_TRUE(BandShows(m, 128, {{grey, t.settingOptionLines[4], 800 - 640}, {white, "20", 672 - 640},
                                   {white, ingame::kPointer, 656 - 640}}));
    show(5, 0);  // enemies at once 0: "00" at 768 on page 1
    EXPECT_TRUE(BandShows(m, 208, {{grey, t.settingOptionLines[5], 832 - 640}, {white, "00", 768 - 640},
                                   {white, ingame::kPointer, 752 - 640}}));
    show(5, 12);  // "120": three bytes drawn as they come
    EXPECT_TRUE(BandShows(m, 208, {{grey, t.settingOptionLines[5], 832 - 640}, {white, "120", 1536 - 640},
                                   {white, ingame::kPointer, 1520 - 640}}));
    show(4, 20);  // far to the right: neither text nor mark is in the picture
    EXPECT_TRUE(BandShows(m, 128, {{grey, t.settingOptionLines[4], 800 - 640}}));
    for (const int32_t far : {INT32_MAX, INT32_MIN}) {
      show(4, far);
      EXPECT_TRUE(BandShows(m, 128, {{grey, t.settingOptionLines[4], 800 - 640}})) << far;
    }
    g_weaponMaxNum = 6;
  });
}

// Every value of every row, drawn in white over the grey option line, covers exactly one whole word of
// the line: the words stay apart and the grey word under the value does not show beside it.
TEST(SettingsMenu, EveryValueStandsOnItsOwnWordOfTheOptionLine) {
  ingame_test::WithMenu(10, 1, 0, [](Menu& m) {
    struct Row {
      int row, low, high, y;
    } rows[] = {{0, 0, 6, 128}, {1, 0, 4, 208}, {2, 0, 4, 288}, {3, 0, 2, 368}, {4, 4, 8, 128},  {5, 1, 4, 208},
                {6, 0, 2, 288}, {7, 0, 1, 368}, {8, 0, 4, 128}, {9, 0, 4, 208}, {10, 0, 4, 288}, {11, 0, 1, 368}};
    const testing_support::FramePixel at = [&m](int32_t x, int32_t y) { return m.Pixel(x, y); };
    for (const Row& r : rows)
      for (int v = r.low; v <= r.high; ++v) {
        Put(m.s, r.row, v);
        m.s.cursorY = r.row;
        m.s.menuPage = r.row / 4;
        m.s.menuSlide = -640 * m.s.menuPage;
        m.s.modeFrame = 16;  // no mark in this frame
        m.Frame();
        const auto seen = testing_support::ReadHighlightedLine(at, r.y, gdi::RGB(117, 117, 117), gdi::RGB(255, 255, 255));
        const std::string where = "row " + std::to_string(r.row) + " value " + std::to_string(v);
        ASSERT_EQ(seen.words.size(), size_t(r.high - r.low + 1)) << where;
        ASSERT_EQ(seen.highlighted.size(), 1u) << where;
        EXPECT_EQ(seen.words[size_t(v - r.low)], seen.highlighted[0]) << where;
        EXPECT_FALSE(seen.lineShowsUnderHighlight) << where;
      }
  });
}

}  // namespace settings_menu_test
