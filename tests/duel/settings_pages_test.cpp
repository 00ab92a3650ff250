// The settings page and the item page: moving, changing values, sliding pages, and leaving with the
// values stored.
#include <gtest/gtest.h>

#include "duel/setup_pages.h"
#include "duel_fixture.h"
#include "game/game_globals.h"
#include "game/tables/duel_settings.h"
#include "support/text_cells.h"

using duel_fixture::MenuSounds;
using duel_fixture::WithGame;
using duel_fixture::Push;
using duel_fixture::HeldDown;

namespace {

// Puts every value the settings page edits back to one baseline: most values 0, the attack,
// defence and hardness levels 2, and the enemy attack judge 1. The stored-file tests below expect
// this baseline as the tail ", 2, 2, 2, 1". Calling it before each case keeps a value left by an
// earlier case from changing the next one.
void ResetSettings(CScreenStage& s) {
  g_duelDifficulty = 0;
  s.duelSpeakSpeed = s.duelAccelType = s.duelInfluence = 0;
  g_duelWeaponMaxNum = 0;
  s.duelCharaTotal = s.duelSameChara = 0;
  g_duelPartyHit = 0;
  g_duelAttackLevel = g_duelDefenceLevel = g_duelHardnessLevel = 2;
  g_duelEnemyAttackJudge = 1;
}

// Each case sets one row's value, pushes left or right once and checks the new value and the
// number of menu sounds. For example, row 0 from 5 pushed right gives 6 with one sound, while from
// 6 it stays 6 with no sound, so 6 is the top of that row. A push that meets the end of a range
// changes nothing and plays nothing.
TEST(DuelSettingsPage, ValuesKeepTheirRangesAndOnlyRealChangesSound) {
  WithGame([](CScreenStage& s) {
    MenuSounds sounds;
    ResetSettings(s);
    // Step 11 is the step in which the settings page runs. Every case checks that a left or right
    // push never leaves it.
    s.modeStep = 11;
    struct Case {
      int32_t row;
      int x;
      std::function<int32_t()> value;
      int32_t from, to;
      int sounds;
    };
    // The getters keep a reference to the value, so c.value() reads it after the push and not when
    // the case is built. The flag getter widens the uint8_t so that it compares with the int32_t
    // in the case.
    auto number = [](int32_t& v) { return [&v] { return v; }; };
    auto flag = [](uint8_t& v) { return [&v] { return int32_t(v); }; };
    // The cases reach both ends of the ranges they touch: difficulty 0..6, weapon max 0..8, and
    // 0..1 for the flag rows. Rows 2, 8 and 9 have no case here.
    const Case cases[] = {
        {0, 1, number(g_duelDifficulty), 6, 6, 0},  {0, -1, number(g_duelDifficulty), 0, 0, 0},
        {0, 1, number(g_duelDifficulty), 5, 6, 1},  {1, 1, number(s.duelSpeakSpeed), 4, 4, 0},
        {3, 1, number(s.duelInfluence), 2, 2, 0},   {4, -1, number(g_duelWeaponMaxNum), 0, 0, 0},
        {4, 1, number(g_duelWeaponMaxNum), 7, 8, 1}, {4, 1, number(g_duelWeaponMaxNum), 8, 8, 0},
        {5, 1, flag(s.duelCharaTotal), 0, 1, 1},    {5, 1, flag(s.duelCharaTotal), 1, 1, 0},
        {6, -1, flag(g_duelPartyHit), 1, 0, 1},     {7, -1, flag(s.duelSameChara), 0, 0, 0},
        {10, -1, number(g_duelHardnessLevel), 0, 0, 0}, {11, 1, flag(g_duelEnemyAttackJudge), 1, 1, 0},
    };
    // cursorY is set before ResetSettings, which leaves the cursor alone, so the order of these
    // two steps does not matter.
    for (const Case& c : cases) {
      s.cursorY = c.row;
      // Set the start value through a push from the other end, then count only the case's push.
      ResetSettings(s);
      // Maps a row number to the value that row edits. A row with no label here leaves its value
      // at the baseline.
      const auto set = [&](int32_t v) {
        switch (c.row) {
          case 0: g_duelDifficulty = v; break;
          case 1: s.duelSpeakSpeed = v; break;
          case 3: s.duelInfluence = v; break;
          case 4: g_duelWeaponMaxNum = v; break;
          case 5: s.duelCharaTotal = uint8_t(v); break;
          case 6: g_duelPartyHit = uint8_t(v); break;
          case 7: s.duelSameChara = uint8_t(v); break;
          case 10: g_duelHardnessLevel = v; break;
          case 11: g_duelEnemyAttackJudge = uint8_t(v); break;
        }
      };
      set(c.from);
      // Takes the sounds left from earlier cases, so the Take below counts only this case's push.
      sounds.Take();
      // Push(c.x, 0) is one horizontal press with no vertical part: +1 is right and -1 is left.
      duel::GameSettingsPage(s, Push(c.x, 0));
      EXPECT_EQ(c.value(), c.to) << "row " << c.row << " from " << c.from;
      EXPECT_EQ(sounds.Take(), c.sounds) << "row " << c.row << " from " << c.from;
      EXPECT_EQ(s.modeStep, 11);
    }
  });
}

// The rows run 0..11, four to a page, so the last row is on page 2. The cursor stops silently at
// both ends.
TEST(DuelSettingsPage, RowsStopAtTheEndsAndThePagesSlide) {
  WithGame([](CScreenStage& s) {
    MenuSounds sounds;
    s.modeStep = 11;
    s.cursorY = 0;
    s.menuPage = 0;
    s.menuSlide = 0;
    s.repeatDelayY = 0;
    duel::GameSettingsPage(s, Push(0, -1));
    EXPECT_EQ(s.cursorY, 0);
    EXPECT_EQ(sounds.Take(), 0);
    // Held down from row 0: row 11 after 1 + 31 + 4 × 9 frames, and there it stays.
    duel::GameSettingsPage(s, HeldDown(true));
    // The loop runs 8 frames past the 68th frame, the one that reaches row 11. This shows that the
    // held key does not move the cursor further or wrap it.
    for (int frame = 2; frame <= 32 + 4 * 9 + 8; ++frame) duel::GameSettingsPage(s, HeldDown(false));
    EXPECT_EQ(s.cursorY, 11);
    EXPECT_EQ(s.menuPage, 2);
    // Clears the hold counter left by the held run, so the push below counts as a fresh press.
    s.repeatDelayY = 0;
    sounds.Take();
    duel::GameSettingsPage(s, Push(0, 1));
    EXPECT_EQ(s.cursorY, 11);
    EXPECT_EQ(sounds.Take(), 0);

    // Row 3 to row 4 turns to page 1 at once; the drawn frames slide 16 pixels each up to -640.
    s.mode = -7;
    s.cursorY = 3;
    s.menuPage = 0;
    s.menuSlide = 0;
    duel::GameSettingsPage(s, Push(0, 1));
    EXPECT_EQ(s.cursorY, 4);
    EXPECT_EQ(s.menuPage, 1);
    // With no inputs queued, DuelSetupMenu only draws and moves the slide, and changes no values.
    s.inputs.clear();
    s.DuelSetupMenu();
    // Each drawn frame moves the slide 16 pixels toward -640 × menuPage. After 46 frames, 46 × 16
    // = 736 would pass -640, so the final check shows that the slide stops at the page edge.
    EXPECT_EQ(s.menuSlide, -16);
    for (int frame = 0; frame < 45; ++frame) s.DuelSetupMenu();
    EXPECT_EQ(s.menuSlide, -640);
  });
}

// A, B and Start each leave the page for the hub, at step 10 with the cursor on entry 1. Each of
// them also rewrites the settings file.
TEST(DuelSettingsPage, EveryWayOutStoresTheValues) {
  for (int button = 0; button < 3; ++button) {
    testing_support::TempDir dir;
    title_fixture::MakeTitleData(dir.path());
    // The old content is written first, so a match below shows that the file was replaced and not
    // left as it was.
    dir.Write("Datas/duelsetting.txt", "old");
    // The frame-1 callback drives the page directly inside a two-frame title run on the temporary
    // data folder.
    title_fixture::RunTitle(dir, 2, "", {{1, [button](CScreenStage& s) {
                                      ResetSettings(s);
                                      s.modeStep = 11;
                                      s.cursorY = 0;
                                      // The right push and the leaving button arrive in the same
                                      // frame. The file still holds difficulty 1, so the change is
                                      // applied before the values are stored.
                                      duel::MenuControls in = Push(1, 0);  // difficulty 0 -> 1
                                      (button == 0 ? in.a : button == 1 ? in.b : in.start) = true;
                                      duel::GameSettingsPage(s, in);
                                      EXPECT_EQ(s.modeStep, 10);
                                      EXPECT_EQ(s.cursorY, 1);
                                      EXPECT_EQ(g_duelDifficulty, 1);
                                    }}});
    // One line with a leading comma, then 12 values in row order: difficulty first, then the
    // baseline, ending in 2, 2, 2, 1.
    EXPECT_EQ(dir.Read("Datas/duelsetting.txt"),
              "/Difficulty/SpeakSpeed/AccelType/Influence/WeaponMaxNum/PartyHit\r\n\r\n#SETTINGDATASTART#\r\n"
              ", 1, 0, 0, 0, 0, 0, 0, 0, 2, 2, 2, 1,\r\n#SETTINGDATAEND#\r\n")
        << button;
  }
  // Unchanged values are written all the same.
  testing_support::TempDir dir;
  // No old file is written this time. B alone, with nothing changed, still creates the file with
  // the baseline values.
  title_fixture::MakeTitleData(dir.path());
  title_fixture::RunTitle(dir, 2, "", {{1, [](CScreenStage& s) {
                                    ResetSettings(s);
                                    s.modeStep = 11;
                                    duel::MenuControls in;
                                    in.b = true;
                                    duel::GameSettingsPage(s, in);
                                  }}});
  EXPECT_EQ(dir.Read("Datas/duelsetting.txt"), "/Difficulty/SpeakSpeed/AccelType/Influence/WeaponMaxNum/PartyHit"
                                               "\r\n\r\n#SETTINGDATASTART#\r\n"
                                               ", 0, 0, 0, 0, 0, 0, 0, 0, 2, 2, 2, 1,\r\n#SETTINGDATAEND#\r\n");
}

// Every value of every row, drawn in white over the grey value line, covers exactly one whole word of
// the line: the words stay apart and the grey word under the value does not show beside it.
TEST(DuelSettingsPage, EveryValueStandsOnItsOwnWordOfTheValueLine) {
  // For each row and each value it can take, the test draws the page and reads that row's value
  // line.
  WithGame([](CScreenStage& s) {
    ResetSettings(s);
    // Indexed by row 0..11, in the same order as the stored line.
    const std::function<void(int32_t)> set[12] = {
        [](int32_t v) { g_duelDifficulty = v; },          [&s](int32_t v) { s.duelSpeakSpeed = v; },
        [&s](int32_t v) { s.duelAccelType = v; },         [&s](int32_t v) { s.duelInfluence = v; },
        [](int32_t v) { g_duelWeaponMaxNum = v; },        [&s](int32_t v) { s.duelCharaTotal = uint8_t(v); },
        [](int32_t v) { g_duelPartyHit = uint8_t(v); },   [&s](int32_t v) { s.duelSameChara = uint8_t(v); },
        [](int32_t v) { g_duelAttackLevel = v; },         [](int32_t v) { g_duelDefenceLevel = v; },
        [](int32_t v) { g_duelHardnessLevel = v; },       [](int32_t v) { g_duelEnemyAttackJudge = uint8_t(v); }};
    // The top value of each row. The value line shows one word per value, so row 4 (0..8) shows 9
    // words.
    const int32_t highest[12] = {6, 4, 4, 2, 8, 1, 1, 1, 4, 4, 4, 1};
    // The y position of each of a page's four value lines, 80 pixels apart; row % 4 picks one of
    // them.
    const int32_t lineY[4] = {128, 208, 288, 368};
    // The mask keeps only the RGB bytes, so the colours compare whatever the top byte holds.
    const testing_support::FramePixel at = [&s](int32_t x, int32_t y) { return s.backBitmap->PixelValue(x, y) & 0xFFFFFF; };
    s.mode = -7;
    s.modeStep = 11;
    s.inputs.clear();
    for (int32_t row = 0; row < 12; ++row)
      for (int32_t v = 0; v <= highest[row]; ++v) {
        set[row](v);
        // The cursor on another row of the page, so that its mark stands in another band.
        s.menuPage = row / 4;
        // Moves the cursor to the next row on the same page, wrapping around. Row 3 gives cursor
        // 0, and row 6 gives 4 + 3 = 7.
        s.cursorY = 4 * s.menuPage + (row % 4 + 1) % 4;
        // Puts the slide at the page's resting place, so the page is drawn in place and not
        // partway through a slide.
        s.menuSlide = -640 * s.menuPage;
        s.DuelSetupMenu();
        // Reads the grey value line (0x757575) and the white highlight (0xFFFFFF) on that line.
        const auto seen = testing_support::ReadHighlightedLine(at, lineY[row % 4], 0x757575, 0xFFFFFF);
        const std::string where = "row " + std::to_string(row) + " value " + std::to_string(v);
        ASSERT_EQ(seen.words.size(), size_t(highest[row] + 1)) << where;
        ASSERT_EQ(seen.highlighted.size(), 1u) << where;
        EXPECT_EQ(seen.words[size_t(v)], seen.highlighted[0]) << where;
        EXPECT_FALSE(seen.lineShowsUnderHighlight) << where;
      }
  });
}

// There are 40 entries (0..39) in columns of 9. Right and left move by 9, and each page holds
// three columns, so 0..26 are on page 0 and 27..39 on page 1. For example, 30 right gives 39,
// while 31 right would give 40 and so stays put without a sound.
TEST(DuelItemPage, CursorWalksTheColumnsAndPages) {
  WithGame([](CScreenStage& s) {
    MenuSounds sounds;
    s.modeStep = 14;
    struct Case {
      int32_t from;
      duel::MenuControls in;
      int32_t to;
      int32_t page;
      int sounds;
    };
    const Case cases[] = {
        {0, Push(0, -1), 0, 0, 0},  {39, Push(0, 1), 39, 1, 0}, {30, Push(1, 0), 39, 1, 1},
        {31, Push(1, 0), 31, 1, 0}, {4, Push(-1, 0), 4, 0, 0},  {8, Push(0, 1), 9, 0, 1},
        {18, Push(0, -1), 17, 0, 1}, {26, Push(0, 1), 27, 1, 1}, {27, Push(-1, 0), 18, 0, 1},
    };
    for (const Case& c : cases) {
      s.cursorY = c.from;
      // Each case starts with no hold in progress, so its push is a fresh press.
      s.repeatDelayY = 0;
      duel::ItemPage(s, c.in);
      EXPECT_EQ(s.cursorY, c.to) << "from " << c.from;
      EXPECT_EQ(s.menuPage, c.page) << "from " << c.from;
      EXPECT_EQ(sounds.Take(), c.sounds) << "from " << c.from;
    }
    // A twice on one entry restores it.
    s.duelHandiFlags.assign(64, false);
    s.cursorY = 5;
    duel::MenuControls a;
    a.a = true;
    // A flips the flag under the cursor and leaves the page step as it was.
    duel::ItemPage(s, a);
    EXPECT_TRUE(s.duelHandiFlags[5]);
    duel::ItemPage(s, a);
    EXPECT_FALSE(s.duelHandiFlags[5]);
    EXPECT_EQ(s.modeStep, 14);
  });
}

// A and Start in the same frame both act: the flag under the cursor is set, then the page leaves
// for hub entry 2. The page and the slide go back to 0, and there are two sounds.
TEST(DuelItemPage, AAndStartTogetherToggleThenLeaveStoringTheFlag) {
  testing_support::TempDir dir;
  title_fixture::MakeTitleData(dir.path());
  dir.Write("Datas/duelhandi.txt", "old");
  title_fixture::RunTitle(dir, 2, "", {{1, [](CScreenStage& s) {
                                    MenuSounds sounds;
                                    s.modeStep = 14;
                                    s.duelHandiFlags.assign(64, false);
                                    s.duelHandiFlags[63] = true;  // kept though no entry shows it
                                    s.cursorY = 33;
                                    s.menuPage = 1;
                                    s.menuSlide = -640;
                                    duel::MenuControls in;
                                    in.a = in.start = true;
                                    duel::ItemPage(s, in);
                                    EXPECT_TRUE(s.duelHandiFlags[33]);
                                    EXPECT_EQ(s.modeStep, 10);
                                    EXPECT_EQ(s.cursorY, 2);
                                    EXPECT_EQ(s.menuPage, 0);
                                    EXPECT_EQ(s.menuSlide, 0);
                                    EXPECT_EQ(sounds.Take(), 2);
                                  }}});
  std::string values;
  // The stored line has 64 values, each after a comma, with 1 only at index 33 and at index 63.
  for (int k = 0; k < 64; ++k) values += k == 33 || k == 63 ? ", 1" : ", 0";
  EXPECT_EQ(dir.Read("Datas/duelhandi.txt"), "#HANDIDATASTART#\r\n" + values + ",\r\n#HANDIDATAEND#\r\n");
}

}  // namespace
