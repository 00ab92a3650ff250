// The fighter choice: stepping past taken fighters, confirming, the roulette and the random fill.
#include <gtest/gtest.h>

#include <set>

#include "duel/list_texts.h"
#include "duel/roster.h"
#include "duel/setup_pages.h"
#include "duel/setup_texts.h"
#include "duel_fixture.h"
#include "shell/game_random.h"
#include "shell/inputconvert.h"
#include "text/speak_chara.h"

using duel_fixture::MenuSounds;
using duel_fixture::WithGame;
using duel_fixture::Push;

namespace {

// Builds controls with the chosen buttons and the stick at rest.
duel::MenuControls Buttons(bool a, bool b, bool select = false, bool start = false) {
  duel::MenuControls in;
  in.a = a;
  in.b = b;
  in.select = select;
  in.start = start;
  return in;
}

// Three places of the computer on a roster of five first-table fighters, each with style `style`.
void Prepare(CScreenStage& s, int16_t chance = 0, int16_t mask = 0) {
  s.saveCharaValues.clear();
  s.charaPool = {0, 1, 2, 3, 4};
  s.charaPoolOn.assign(5, true);
  s.teamPool.clear();
  s.teamPoolOn.clear();
  s.duelChara2Rows.clear();
  s.duelCharaRows.assign(5, {0, 0, 0, 0, 1});
  // The chance and the weapon mask sit at columns 11 and 12 of the computer style row 1; row 0 is
  // left empty.
  s.comStyleRows = {{}, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, chance, mask}};
  s.duelFighterCount = 3;
  s.placePlayers = {0, 0, 0};
  s.placeFighters = {0, 1, 2};
  s.arenaState.entrantSpecialMoves = {0, 0, 0};
  s.currentPlayer = 0;
  s.duelSameChara = 0;
  s.randomRoulette = 0;
  s.listPage = 0;
  // Step 12 is the fighter choice, with place 0 current, roulette off and the first list page
  // shown.
  s.modeStep = 12;
}

TEST(DuelFighterChoice, SteppingSkipsFightersOfEarlierPlaces) {
  WithGame([](CScreenStage& s) {
    Prepare(s);
    MenuSounds sounds;
    s.currentPlayer = 2;
    s.placeFighters = {0, 4, 3};
    // Place 2 moving right from 3 finds 4 and 0 taken by places 1 and 0, and wraps through the
    // roster to 1.
    duel::FighterChoicePage(s, Push(1, 0));
    EXPECT_EQ(s.placeFighters[2], 1) << "4 and 0 are taken: wraps past them";
    // Moving left from 1 skips 0 and the wrapped 4, landing on 3.
    duel::FighterChoicePage(s, Push(-1, 0));
    EXPECT_EQ(s.placeFighters[2], 3);
    EXPECT_EQ(sounds.Take(), 2);
    s.currentPlayer = 0;
    duel::FighterChoicePage(s, Push(-1, 0));
    // Left from roster index 0 wraps to the last index, 4.
    EXPECT_EQ(s.placeFighters[0], 4) << "the first place skips nothing";
    s.duelSameChara = 1;
    s.currentPlayer = 2;
    s.placeFighters = {0, 4, 3};
    // With the same fighter allowed, 4 is taken even though place 1 holds it.
    duel::FighterChoicePage(s, Push(1, 0));
    EXPECT_EQ(s.placeFighters[2], 4);
  });
}

TEST(DuelFighterChoice, ConfirmingGoingBackAndTurningPages) {
  WithGame([](CScreenStage& s) {
    Prepare(s);
    MenuSounds sounds;
    s.currentPlayer = 1;
    s.placeFighters = {2, 2, 0};
    // Place 0 already holds fighter 2, so place 1 cannot confirm it; nothing moves and no sound
    // plays.
    duel::FighterChoicePage(s, Buttons(true, false));
    EXPECT_EQ(s.currentPlayer, 1) << "a taken fighter cannot be confirmed";
    EXPECT_EQ(sounds.Take(), 0);
    // A and B together turn the list page instead of confirming or going back.
    duel::FighterChoicePage(s, Buttons(true, true));
    EXPECT_EQ(s.currentPlayer, 1);
    EXPECT_EQ(s.listPage, 1);
    EXPECT_EQ(s.placeFighters, (std::vector<int32_t>{2, 2, 0}));
    s.listPage = 3;
    // There are four pages, so page 3 wraps to 0.
    duel::FighterChoicePage(s, Buttons(true, true));
    EXPECT_EQ(s.listPage, 0);
    duel::FighterChoicePage(s, Buttons(false, true));
    EXPECT_EQ(s.currentPlayer, 0);
    duel::FighterChoicePage(s, Buttons(false, true));
    EXPECT_EQ(s.currentPlayer, 0) << "no place before the first";
    // Place 0 holds fighter 2, which no earlier place takes, so A confirms it and moves on to
    // place 1.
    duel::FighterChoicePage(s, Buttons(true, false));
    EXPECT_EQ(s.currentPlayer, 1);

    // The roulette draws every frame while on, stops on A and never draws a taken fighter.
    s.placeFighters = {2, 3, 0};
    // Select turns the roulette on for the current place.
    duel::FighterChoicePage(s, Buttons(false, false, true));
    EXPECT_EQ(s.randomRoulette, 1);
    for (int frame = 0; frame < 50; ++frame) {
      duel::FighterChoicePage(s, {});
      // Fighter 2 belongs to place 0, so the draw must never land on it.
      EXPECT_NE(s.placeFighters[1], 2);
    }
    const int32_t drawn = s.placeFighters[1];
    // A stops the roulette on the last fighter drawn and confirms it, moving on to place 2.
    duel::FighterChoicePage(s, Buttons(true, false));
    EXPECT_EQ(s.randomRoulette, 0);
    EXPECT_EQ(s.placeFighters[1], drawn);
    EXPECT_EQ(s.currentPlayer, 2);
  });
}

// One frame with player 1's record pushing up or down.
void PlayerOnePushesY(CScreenStage& s, int y) {
  ASSERT_FALSE(s.inputs.empty());
  ASSERT_NE(s.inputs[0], nullptr);
  // Player 1's own push goes one way while the merged controls go the other (Push(0, -y)), so the
  // result shows which source the page reads.
  s.inputs[0]->moveYPushed = y;
  duel::FighterChoicePage(s, Push(0, -y));
  s.inputs[0]->moveYPushed = 0;
}

TEST(DuelFighterChoice, WeaponsOnlyOnPlayersPlacesAndOnlyTheirControls) {
  WithGame([](CScreenStage& s) {
    Prepare(s);
    s.placePlayers = {1, 0, 2};
    PlayerOnePushesY(s, -1);
    // Weapons run 0..6, and Up from 0 wraps to 6.
    EXPECT_EQ(s.arenaState.entrantSpecialMoves[0], 6) << "up from none wraps to the last weapon";
    PlayerOnePushesY(s, 1);
    // From 6, two Downs wrap through 0 to 1, following player 1's record and not the opposite
    // merged push.
    PlayerOnePushesY(s, 1);
    EXPECT_EQ(s.arenaState.entrantSpecialMoves[0], 1) << "player 1's own pushes, not the merged ones";
    s.currentPlayer = 1;
    duel::FighterChoicePage(s, Push(0, 1));
    EXPECT_EQ(s.arenaState.entrantSpecialMoves[1], 0) << "the computer's place takes no weapon by hand";
    s.currentPlayer = 2;
    s.placeFighters = {0, 1, 4};
    // Right, Down, A and Start all come through the merged controls; none of them reaches player
    // 2's place.
    for (const duel::MenuControls& in : {Push(1, 0), Push(0, 1), Buttons(true, false), Buttons(false, false, false, true)})
      duel::FighterChoicePage(s, in);
    EXPECT_EQ(s.placeFighters[2], 4) << "player 2's place does not answer the merged controls";
    EXPECT_EQ(s.currentPlayer, 2);
    EXPECT_EQ(s.modeStep, 12);
  });
}

TEST(DuelFighterChoice, StartFillsEveryPlaceAndOpensTheStageChoice) {
  WithGame([](CScreenStage& s) {
    // Chance 7 in 7 with weapons 3 and 6 in the mask: every filled place gets one of them.
    Prepare(s, 7, 0b100100);
    s.duelFighterCount = 4;
    s.placePlayers = {0, 0, 0, 0};
    s.placeFighters = {0, 1, 2, 3};
    s.arenaState.entrantSpecialMoves = {0, 0, 0, 0};
    s.charaPool = {0, 1, 2, 3, 4, 0, 0, 0};
    s.charaPoolOn.assign(8, true);
    // The fixed seed makes the drawn fighters and weapons repeat, which the exact lists below
    // depend on.
    SeedRandom(12345);
    duel::FighterChoicePage(s, Buttons(false, false, false, true));
    EXPECT_EQ(s.modeStep, 13);
    EXPECT_EQ(s.currentPlayer, 0);
    EXPECT_EQ(s.stageChoiceCursor, 0);
    EXPECT_TRUE(s.balloons2.empty());
    ASSERT_FALSE(s.balloons.empty());
    EXPECT_EQ(s.balloons.back()->line1, duel::texts::Stored("选择作战地图", 30));
    // The four places hold four different pool positions; positions 5 and 6 count apart even
    // though both name table row 0.
    EXPECT_EQ(std::set<int32_t>(s.placeFighters.begin(), s.placeFighters.end()).size(), 4u);
    for (int32_t w : s.arenaState.entrantSpecialMoves) EXPECT_TRUE(w == 3 || w == 6) << w;
    const std::vector<int32_t> fighters = s.placeFighters, weapons = s.arenaState.entrantSpecialMoves;
    // Place 0's fighter 0 was replaced too: Start fills every place, not only empty ones.
    EXPECT_EQ(fighters, (std::vector<int32_t>{3, 5, 4, 6}));
    EXPECT_EQ(weapons, (std::vector<int32_t>{6, 6, 3, 6}));

    // A mask naming no weapon of the six leaves the weapon chosen before.
    Prepare(s, 7, 0b1000000);
    s.arenaState.entrantSpecialMoves = {2, 0, 0};
    duel::FighterChoicePage(s, Buttons(false, false, false, true));
    EXPECT_EQ(s.arenaState.entrantSpecialMoves, (std::vector<int32_t>{2, 0, 0}));
  });
}

// A line matches only on exact text and exact position, so a shifted line fails the check.
bool HasLine(const std::vector<duel::ListLine>& lines, const std::string& text, int32_t x, int32_t y) {
  for (const duel::ListLine& line : lines)
    if (line.text == text && line.x == x && line.y == y) return true;
  return false;
}

TEST(DuelFighterChoiceScreen, PlacesOwnersTotalsAndHeaders) {
  WithGame([](CScreenStage& s) {
    Prepare(s);
    s.duelChara2Rows = {{0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}};
    s.duelChara2Names = {"Two"};
    s.charaPool = {0, 1, 2, 3, 0};  // the last position is the second table's row 0
    s.duelCharaNames = {"F0", "F1", "F2", "F3"};
    s.duelFighterCount = 7;
    s.placePlayers = {0, 3, 0, 0, 0, 0, 0};
    s.placeFighters = {4, 0, 0, 0, 0, 0, 0};
    s.modeFrame = 0;
    std::vector<duel::ListLine> lines = duel::FighterChoiceLines(s);
    const std::string com = duel::texts::Stored("ＣＯＭ　"), third = duel::texts::Stored("３Ｐ　　");
    // Place 0 holds pool position 4, the second-table fighter, shown with the computer prefix at
    // the first row (80, 48).
    EXPECT_TRUE(HasLine(lines, com + "Two", 80, 48));
    // Places are 96 rows apart, so place 1, owned by player 3, shows at y 144.
    EXPECT_TRUE(HasLine(lines, third + "F0", 80, 144));
    EXPECT_TRUE(HasLine(lines, com + "F0", 480, 48)) << "the right column starts at y 48";
    // Places 4 to 6 fill the right column from y 48, so place 6 is at 48 + 2 × 96 = 240.
    EXPECT_TRUE(HasLine(lines, com + "F0", 480, 240));
    const std::string blank = duel::texts::Stored("　");
    EXPECT_TRUE(HasLine(lines, duel::texts::Stored("能力  ", 6) + blank + blank + blank + blank + "10" + "00", 80, 80))
        << "a second-table fighter's total of its ten attributes";
    EXPECT_TRUE(HasLine(lines, duel::texts::Stored("人物"), 240, 64));
    // The stamina row lies ten rows of 32 below y 64, at y 384, and shows stamina doubled as 20.
    EXPECT_TRUE(HasLine(lines, blank + blank + blank + blank + "20", 320, 96 + 32 * 9)) << "stamina doubled";

    s.listPage = 2;
    s.currentPlayer = 1;
    lines = duel::FighterChoiceLines(s);
    // With modeFrame 0, no line sits at the cursor column x 16.
    for (const duel::ListLine& line : lines) EXPECT_GT(line.x, 16) << "no cursor before frame 16";
    EXPECT_TRUE(HasLine(lines, duel::texts::Stored("　　特殊　　"), 256, 32));
    // On page 2 nothing is listed at x 256 below the header.
    for (const duel::ListLine& line : lines) EXPECT_FALSE(line.x == 256 && line.y > 32) << "only the header";
    s.modeFrame = 16;
    // From frame 16 the cursor shows at the current place's row, here place 1 at y 144.
    EXPECT_TRUE(HasLine(duel::FighterChoiceLines(s), duel::texts::Cursor(), 16, 144));
  });
}

}  // namespace
