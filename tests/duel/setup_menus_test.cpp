// Entering the set-up, its first two pages and the way back to the title.
#include <gtest/gtest.h>

#include "chara/status.h"
#include "duel/hint_balloons.h"
#include "duel/setup_pages.h"
#include "duel/setup_texts.h"
#include "duel_fixture.h"
#include "game/game_globals.h"
#include "platform/encoding.h"
#include "shell/sound.h"
#include "text/speak_chara.h"

using duel_fixture::MenuSounds;
using duel_fixture::WithGame;

namespace {

// Rows with no entry in their unlock list always join a pool. A row whose listed switch is not in
// totalSwitchList stays out. The first pool lists the first table's kept rows and then every row
// of the second table. Row 1 needs switch 5 in the first table and switch 2 in the team table.
TEST(DuelSetup, PoolsTakeOnlyRowsWhoseSwitchesAreRaised) {
  WithGame([](CScreenStage& s) {
    s.duelCharaRows.assign(3, {});
    s.duelCharaUnlocks = {{}, {5}, {}};
    s.duelChara2Rows.assign(2, {});
    s.familyRows = {{}, {2}, {}};
    s.totalSwitchList.clear();
    duel::BuildPools(s);
    EXPECT_EQ(s.charaPool, (std::vector<int32_t>{0, 2, 0, 1}));
    EXPECT_EQ(s.charaPoolOn, std::vector<bool>(4, true));
    EXPECT_EQ(s.teamPool, (std::vector<int32_t>{0, 2}));
    // Every team starts switched off, while every character in the pool starts on.
    EXPECT_EQ(s.teamPoolOn, std::vector<bool>(2, false));
    s.totalSwitchList = {2, 5};
    duel::BuildPools(s);
    EXPECT_EQ(s.charaPool, (std::vector<int32_t>{0, 1, 2, 0, 1}));
    EXPECT_EQ(s.teamPool, (std::vector<int32_t>{0, 1, 2}));
  });
}

TEST(DuelSetup, EntryWorkPreparesTheScreen) {
  WithGame([](CScreenStage& s) {
    s.initNextFrame = 1;
    s.saveSlot = 3;
    // A hint is placed in balloons2 so the test can show that entering the set-up empties it.
    s.balloons2.push_back(new SpeakChara(nullptr, "a", "b"));
    duel::EnterSetup(s);
    EXPECT_EQ(g_versus, 1);
    EXPECT_EQ(s.saveSlot, 0);
    EXPECT_EQ(s.saveCharaOn.size(), 8u);
    EXPECT_NE(s.previewStatus, nullptr);
    EXPECT_EQ(s.saveSlotSummary.saveSlotExists, std::vector<bool>(8, false));
    EXPECT_EQ(s.saveSlotSummary.saveSlotNames.size(), 8u);
    EXPECT_TRUE(s.balloons2.empty());
    EXPECT_EQ(s.initNextFrame, 0);
  });
}

// B on the main menu leaves for the title and wins over A pressed in the same frame.
TEST(DuelSetup, KickOnTheMainMenuLeavesForTheTitle) {
  // The music is set up only so the test can show that leaving releases it and sets s.bgm to null.
  WithGame([](CScreenStage& s) {
    s.mode = -7;
    s.initNextFrame = 1;
    duel::EnterSetup(s);
    s.bgm = new Sound("Bgms/Opening.wav");
    s.bgm->Play(true);
    s.cursorY = 1;
    s.duelFighterCount = 4;
    MenuSounds sounds;
    duel::MenuControls in;
    in.a = in.b = true;
    // A and B in the same frame: B wins, the title opens at cursor 2, the set-up state is cleared
    // and no menu sound plays.
    duel::MainMenuPage(s, in);
    EXPECT_EQ(s.mode, -1);
    EXPECT_EQ(s.cursorY, 2);
    EXPECT_EQ(s.modeFrame, 0);
    EXPECT_EQ(g_versus, 0);
    EXPECT_EQ(s.bgm, nullptr);
    EXPECT_EQ(s.previewStatus, nullptr);
    EXPECT_EQ(s.duelFighterCount, 0);
    EXPECT_TRUE(s.charaPool.empty() && s.saveCharaOn.empty() && s.saveSlotSummary.saveSlotExists.empty());
    EXPECT_TRUE(s.balloons.empty());
    EXPECT_EQ(sounds.Take(), 0);
  });
}

TEST(DuelSetup, MainMenuChoosesTheKindOfBattle) {
  WithGame([](CScreenStage& s) {
    MenuSounds sounds;
    duel::MenuControls a;
    a.a = true;
    s.modeStep = 0;
    s.cursorY = 1;
    // Cursor 1 starts a one-fighter, one-player, one-round battle at step 6 with a 38-byte hint,
    // and plays one sound.
    duel::MainMenuPage(s, a);
    EXPECT_EQ(s.modeStep, 6);
    EXPECT_EQ(s.duelMode, 1);
    EXPECT_EQ(s.duelFighterCount, 1);
    EXPECT_EQ(s.playerCount, 1);
    EXPECT_EQ(s.survivalRounds, 1);
    EXPECT_EQ(s.cursorY, 0);
    ASSERT_EQ(s.balloons.size(), 1u);
    EXPECT_EQ(s.balloons[0]->line1.size(), 38u);
    EXPECT_EQ(sounds.Take(), 1);

    s.modeStep = 0;
    // The first call left the cursor at 0, so this A opens the option menu at step 1.
    s.firstFrame = 1;
    duel::MainMenuPage(s, a);
    EXPECT_EQ(s.modeStep, 1);
    EXPECT_EQ(s.duelMode, 0);
    ASSERT_EQ(s.balloons.size(), 1u);
    EXPECT_EQ(s.balloons[0]->line1.size(), 32u) << "the option menu's hint replaces the main menu's";

    // The option menu's B goes back with the hint to be rebuilt; A with B acts as B.
    duel::MenuControls ab = a;
    // B on the option menu goes back to step 0 with firstFrame set and the hints removed, even
    // though A is also held.
    ab.b = true;
    s.cursorY = 2;
    duel::OptionMenuPage(s, ab);
    EXPECT_EQ(s.modeStep, 0);
    EXPECT_EQ(s.cursorY, 0);
    EXPECT_EQ(s.firstFrame, 1);
    EXPECT_TRUE(s.balloons.empty());

    s.modeStep = 1;
    s.cursorY = 0;
    // Option row 0 moves to step 2 with two fighters and adds a hint to balloons2.
    duel::OptionMenuPage(s, a);
    EXPECT_EQ(s.modeStep, 2);
    EXPECT_EQ(s.duelFighterCount, 2);
    ASSERT_EQ(s.balloons2.size(), 1u);
    EXPECT_EQ(s.balloons2[0]->line2.size(), 26u);
    duel::ClearLastingHints(s);
  });
}

// Each text is stored as its GBK bytes padded with spaces to a fixed length. The same text may be
// stored at two lengths, as 32 and 38 show.
TEST(DuelSetup, StoredTextsKeepTheirLengths) {
  struct Case {
    const char* text;
    size_t length;
  };
  const Case cases[] = {{"选择玩家人物总数", 42}, {"多人对战模式", 34},     {"选择要设置的选项", 32},
                        {"选择要设置的选项", 38}, {"选择队伍总数", 32},     {"选择每个队伍人数", 36},
                        {"人数　　玩家数　ＣＯＭ", 32}, {"队伍　　队伍人数", 26}, {"玩家位置", 20},
                        {"比赛回合", 16},         {"选择要使用的存档人物", 50}, {"Ａ键设置人物", 20},
                        {"调配人数　过多", 36},   {"选择人物位置", 34},     {"参加人数　不足", 30},
                        {"可进行游戏设定", 40},   {"可进行道具设定", 40},   {"选择人物", 16},
                        {"游戏设定", 18},         {"道具", 6},
                        {"←→切换人物　↑↓切换武器　Ａ＋Ｂ查看人物", 42}, {"选择键随机选择人物　开始键直接开始", 46}};
  for (const Case& c : cases) {
    const std::string bytes = duel::texts::Stored(c.text, c.length);
    EXPECT_EQ(bytes.size(), c.length) << c.text;
    // Cutting at the last non-space removes the padding. A text of spaces only gives npos + 1,
    // which is 0, so the result is empty.
    EXPECT_EQ(bytes.substr(0, bytes.find_last_not_of(' ') + 1), enc::Gbk(c.text)) << c.text;
  }
  EXPECT_EQ(duel::texts::Heading().size(), 16u);
  EXPECT_EQ(duel::texts::PlaceLabel(0), enc::Gbk("ＣＯ"));
  // The cursor mark is encoded as CP932, unlike the GBK texts above.
  EXPECT_EQ(duel::texts::Cursor(), enc::Cp932("＞"));
}

}  // namespace
