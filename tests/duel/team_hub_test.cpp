// The team sizes, the place owners, the survival rounds and the hub with its participant check.
#include <gtest/gtest.h>

#include "duel/hint_balloons.h"
#include "duel/roster_counts.h"
#include "duel/setup_pages.h"
#include "duel/setup_texts.h"
#include "duel_fixture.h"
#include "game/game_globals.h"
#include "shell/sound.h"
#include "text/speak_chara.h"

using duel_fixture::MenuSounds;
using duel_fixture::WithGame;
using duel_fixture::Push;
using duel_fixture::HeldDown;

namespace {

// Builds a frame with only the given buttons and no direction, so page changes in the tests come
// from buttons alone.
duel::MenuControls HubButtons(bool a, bool b, bool start = false) {
  duel::MenuControls in;
  in.a = a;
  in.b = b;
  in.start = start;
  return in;
}

// The first balloon's first line, or an empty string when no hint is shown.
std::string Hint(const CScreenStage& s) { return s.balloons.empty() ? std::string() : s.balloons[0]->line1; }

TEST(DuelTeamSizes, SizesMustAddUpToThePlacesBeforeLeaving) {
  WithGame([](CScreenStage& s) {
    MenuSounds sounds;
    // Three places against team sizes that sum to 2, so the sizes do not add up.
    s.duelFighterCount = 3;
    s.teamSizes = {1, 1};
    const std::string tooMany = duel::texts::Stored("调配人数　过多", 36);
    // A, B and start are each refused alike: the page stays at 9, the hint is shown and one sound
    // plays.
    for (const duel::MenuControls& press : {HubButtons(true, false), HubButtons(false, true), HubButtons(false, false, true)}) {
      s.modeStep = 9;
      s.cursorX = 0;
      // Hints are cleared first so each press must put its own hint back.
      duel::ClearHints(s);
      duel::TeamSizePage(s, press);
      EXPECT_EQ(s.modeStep, 9);
      EXPECT_EQ(Hint(s), tooMany);
      EXPECT_EQ(sounds.Take(), 1);
    }
    // The stored hint text has exactly the width it was asked for.
    ASSERT_EQ(tooMany.size(), 36u);

    // Up on a team of one is silent; right to team 1, down raises it to 2.
    duel::TeamSizePage(s, Push(0, -1));
    EXPECT_EQ(s.teamSizes, (std::vector<int32_t>{1, 1}));
    EXPECT_EQ(sounds.Take(), 0);
    duel::TeamSizePage(s, Push(1, 0));
    duel::TeamSizePage(s, Push(1, 0));  // already on the last team
    EXPECT_EQ(s.cursorX, 1);
    // One sound for the two Rights, since only the first moved the cursor.
    EXPECT_EQ(sounds.Take(), 1);
    // Team 1 becomes 2, so the sum now matches the three places.
    duel::TeamSizePage(s, Push(0, 1));
    EXPECT_EQ(s.teamSizes, (std::vector<int32_t>{1, 2}));

    // At the full sum a further Down is taken back in the same frame, with the push's sound, and the
    // buttons of that frame still see the larger sum.
    sounds.Take();
    duel::MenuControls downAndA = Push(0, 1);
    downAndA.a = true;
    duel::TeamSizePage(s, downAndA);
    EXPECT_EQ(s.teamSizes, (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(s.modeStep, 9);
    // Two sounds: the Down's, and the refused A's, which saw the sum of 4 before the Down was
    // taken back.
    EXPECT_EQ(sounds.Take(), 2);

    // With the sum at 3, A goes on to the place owners at 16 with the cursor on the first place.
    duel::TeamSizePage(s, HubButtons(true, false));
    EXPECT_EQ(s.modeStep, 16);
    EXPECT_EQ(s.cursorX, 0);
    EXPECT_EQ(Hint(s), duel::texts::Stored("选择人物位置", 34));
    EXPECT_EQ(Hint(s).size(), 34u);

    s.modeStep = 9;
    sounds.Take();
    // With the sizes matching, B goes back to 8, clearing the hints without a sound.
    duel::TeamSizePage(s, HubButtons(false, true));
    EXPECT_EQ(s.modeStep, 8);
    EXPECT_TRUE(s.balloons.empty());
    EXPECT_EQ(sounds.Take(), 0);
  });
}

TEST(DuelPlaceOwners, OwnersStayWithinThePlayersAndTheChainGoesOn) {
  WithGame([](CScreenStage& s) {
    MenuSounds sounds;
    s.modeStep = 16;
    s.playerCount = 2;
    s.placePlayers = {1, 2, 0, 0};
    // Place 2 starts with owner 0; owners run from 0 up to playerCount, here 2.
    s.cursorX = 2;
    // Place 2 walks 0 -> 1 -> 2, then Down at 2 and (back at 0) Up at 0 are silent.
    const struct {
      int y;
      int16_t owner;
      int sounds;
    } steps[] = {{-1, 0, 0}, {1, 1, 1}, {1, 2, 1}, {1, 2, 0}, {-1, 1, 1}, {-1, 0, 1}, {-1, 0, 0}};
    for (const auto& step : steps) {
      duel::PlaceOwnerPage(s, Push(0, step.y));
      EXPECT_EQ(s.placePlayers[2], step.owner);
      EXPECT_EQ(sounds.Take(), step.sounds);
    }
    // The cursor stops at the last of the four places and at the first, and neither refused push
    // sounds.
    s.cursorX = 3;
    duel::PlaceOwnerPage(s, Push(1, 0));
    EXPECT_EQ(s.cursorX, 3);
    s.cursorX = 0;
    duel::PlaceOwnerPage(s, Push(-1, 0));
    EXPECT_EQ(s.cursorX, 0);
    EXPECT_EQ(sounds.Take(), 0);

    // With no players every owner stays 0 and Down is silent.
    s.playerCount = 0;
    s.placePlayers = {0, 0};
    duel::PlaceOwnerPage(s, Push(0, 1));
    EXPECT_EQ(s.placePlayers, (std::vector<int16_t>{0, 0}));
    EXPECT_EQ(sounds.Take(), 0);

    // Forward to the hub in a multiplayer battle, to the rounds in survival; B back to the team sizes.
    for (uint8_t survival : {0, 1}) {
      s.duelMode = survival;
      s.modeStep = 16;
      s.cursorX = 1;
      // Start from 16 goes to the survival rounds at 15 or to the hub at 10, putting the cursor
      // back on the first column.
      duel::PlaceOwnerPage(s, HubButtons(false, false, true));
      EXPECT_EQ(s.modeStep, survival ? 15 : 10);
      EXPECT_EQ(s.cursorX, 0);
      EXPECT_EQ(Hint(s), duel::texts::Stored(survival ? "可进行选择" : "要进行喜好设定吗？"));
      EXPECT_EQ(sounds.Take(), 1);
      // With A and B in one frame, B wins: back to the team sizes at 9, hints cleared, no sound.
      // The page is called directly, so it acts even though modeStep already names the next page.
      duel::PlaceOwnerPage(s, HubButtons(true, true));
      EXPECT_EQ(s.modeStep, 9);
      EXPECT_TRUE(s.balloons.empty());
      EXPECT_EQ(sounds.Take(), 0);
    }
  });
}

TEST(DuelSurvivalRounds, HeldDownRepeatsUpToNineAndJumpsWithLeftRight) {
  WithGame([](CScreenStage& s) {
    MenuSounds sounds;
    s.modeStep = 15;
    s.duelMode = 1;
    s.survivalRounds = 1;
    s.repeatDelayY = 0;
    // The push raises the rounds at once; holding then waits until the 32nd frame and steps every
    // 4 frames after that, the same timing as the stage cursor.
    duel::SurvivalRoundPage(s, HeldDown(true));
    EXPECT_EQ(s.survivalRounds, 2);
    for (int frame = 2; frame < 32; ++frame) duel::SurvivalRoundPage(s, HeldDown(false));
    EXPECT_EQ(s.survivalRounds, 2);
    duel::SurvivalRoundPage(s, HeldDown(false));  // the 32nd frame of holding
    EXPECT_EQ(s.survivalRounds, 3);
    for (int16_t rounds = 4; rounds <= 9; ++rounds) {
      for (int k = 0; k < 4; ++k) duel::SurvivalRoundPage(s, HeldDown(false));
      EXPECT_EQ(s.survivalRounds, rounds);
    }
    // Eight sounds: the push, the first repeat and the six repeats from 4 to 9.
    EXPECT_EQ(sounds.Take(), 8);
    for (int k = 0; k < 4; ++k) duel::SurvivalRoundPage(s, HeldDown(false));
    EXPECT_EQ(s.survivalRounds, 9);
    EXPECT_EQ(sounds.Take(), 1) << "a repeat at the end still sounds";
    s.repeatDelayY = 0;
    duel::SurvivalRoundPage(s, Push(0, 1));
    EXPECT_EQ(s.survivalRounds, 9);
    EXPECT_EQ(sounds.Take(), 0) << "a push at the end is silent";

    // Left jumps to the lowest count, 1, and Right to the highest, 9; each sounds.
    duel::SurvivalRoundPage(s, Push(-1, 0));
    EXPECT_EQ(s.survivalRounds, 1);
    duel::SurvivalRoundPage(s, Push(1, 0));
    EXPECT_EQ(s.survivalRounds, 9);
    EXPECT_EQ(sounds.Take(), 2);

    s.cursorY = 2;
    s.survivalRoundsPlayed = 0;
    // A goes to the hub with its first entry selected and sets survivalRoundsPlayed to 1.
    duel::SurvivalRoundPage(s, HubButtons(true, false));
    EXPECT_EQ(s.modeStep, 10);
    EXPECT_EQ(s.cursorY, 0);
    EXPECT_EQ(s.survivalRoundsPlayed, 1);
    EXPECT_EQ(Hint(s), duel::texts::Stored("要进行喜好设定吗？"));

    // Back: the hub to the rounds, the rounds to the owners, the owners to the team sizes.
    sounds.Take();
    duel::HubPage(s, HubButtons(false, true));
    EXPECT_EQ(s.modeStep, 15);
    duel::SurvivalRoundPage(s, HubButtons(false, true));
    EXPECT_EQ(s.modeStep, 16);
    duel::PlaceOwnerPage(s, HubButtons(false, true));
    EXPECT_EQ(s.modeStep, 9);
    EXPECT_TRUE(s.balloons.empty());
    EXPECT_EQ(sounds.Take(), 0);
    // Outside survival the hub's B skips the rounds page and goes to the owners at 16.
    s.duelMode = 0;
    s.modeStep = 10;
    duel::HubPage(s, HubButtons(false, true));
    EXPECT_EQ(s.modeStep, 16);
  });
}

// A roster of two duel characters and no teams or save characters, four places.
void TwoDuelCharacters(CScreenStage& s) {
  // Eight save slots with no values, so no save character counts; the one team in the pool is
  // switched off.
  s.saveCharaValues.assign(8, {});
  s.charaPool = {0, 1};
  s.charaPoolOn = {true, true};
  s.teamPool = {0};
  s.teamPoolOn = {false};
  // Four places split 2 and 2 while the roster holds two duel characters.
  s.duelFighterCount = 4;
  s.teamSizes = {2, 2};
  s.modeStep = 10;
  s.cursorY = 0;
}

TEST(DuelHub, ParticipantCheckOpensTheFighterChoiceOnlyWhenTheRosterSuffices) {
  WithGame([](CScreenStage& s) {
    MenuSounds sounds;
    const std::string tooFew = duel::texts::Stored("参加人数　不足", 30);
    ASSERT_EQ(tooFew.size(), 30u);
    s.duelMode = 0;
    TwoDuelCharacters(s);
    // Without duelSameChara, two characters cannot fill four places.
    s.duelSameChara = 0;
    // The duel levels differ from the general ones so the hand-over below can be seen.
    g_duelAttackLevel = 4;
    g_duelDefenceLevel = 0;
    g_duelHardnessLevel = 3;
    g_attackLevel = g_defenceLevel = g_hardnessLevel = 2;
    // A marker that the music setup overwrites with the menu music's path.
    std::snprintf(s.pathBuffer, sizeof s.pathBuffer, "unchanged");
    duel::HubPage(s, HubButtons(true, false));
    EXPECT_EQ(s.modeStep, 10);
    EXPECT_EQ(Hint(s), tooFew);
    EXPECT_EQ(sounds.Take(), 1);
    EXPECT_TRUE(s.placeFighters.empty());
    EXPECT_EQ(std::string(s.pathBuffer), "unchanged") << "no music is started";
    // The levels are handed over even when the check refuses.
    EXPECT_EQ(g_attackLevel, 4);
    EXPECT_EQ(g_defenceLevel, 0);
    EXPECT_EQ(g_hardnessLevel, 3);

    // Allowing the same character more than once, the two characters now suffice, and start is
    // accepted like A.
    s.duelSameChara = 1;
    g_duelWeaponMaxNum = 5;
    g_weaponMaxNum = 8;
    s.duelAccelType = 3;
    s.duelInfluence = 2;
    s.duelSpeakSpeed = 4;
    s.listPage = 2;
    s.currentPlayer = 3;
    s.randomRoulette = 1;
    s.cursorX = 1;
    duel::HubPage(s, HubButtons(false, false, true));
    EXPECT_EQ(s.modeStep, 12);
    // Each place gets a fighter from the pool; the list pins the assignment made from two
    // characters for four places.
    EXPECT_EQ(s.placeFighters, (std::vector<int32_t>{0, 1, 1, 1}));
    EXPECT_EQ(s.arenaState.entrantSpecialMoves, (std::vector<int32_t>{0, 0, 0, 0}));
    EXPECT_EQ(s.listPage, 0);
    EXPECT_EQ(s.currentPlayer, 0);
    EXPECT_EQ(s.randomRoulette, 0);
    EXPECT_EQ(s.cursorX, 0);
    EXPECT_EQ(s.cursorY, 0);
    // The duel settings are copied to the ones the fight uses: weapon cap, acceleration, influence
    // and speaking speed.
    EXPECT_EQ(g_weaponMaxNum, 5);
    EXPECT_EQ(s.accelType, 3);
    EXPECT_EQ(s.influence, 2);
    EXPECT_EQ(s.speakSpeed, 4);
    EXPECT_TRUE(s.balloons.empty());
    // The fighter choice shows its help in the second balloon list, with lines of stored widths 42
    // and 46.
    ASSERT_EQ(s.balloons2.size(), 1u);
    EXPECT_EQ(s.balloons2[0]->line1.size(), 42u);
    EXPECT_EQ(s.balloons2[0]->line2.size(), 46u);
    ASSERT_NE(s.bgm, nullptr);
    EXPECT_EQ(std::string(s.pathBuffer), "Bgms/Menu.wav");
    EXPECT_EQ(std::string(s.pathBuffer2), "Bgms/Menu.txt");
    EXPECT_EQ(sounds.Take(), 1);
  });
}

TEST(DuelHub, RosterSizeCountsEveryKindOfFighter) {
  WithGame([](CScreenStage& s) {
    s.saveCharaValues.assign(8, {});
    s.charaPoolOn = {false, false};
    s.teamPool = {0, 1, 2};
    s.teamPoolOn = {false, true, false};
    s.duelCharaTotal = 0;
    // One team is on and there are no pool or save characters: it counts 10 with duelCharaTotal 0
    // and 20 with 1.
    EXPECT_EQ(duel::CountRoster(s).Size(), 10);
    s.duelCharaTotal = 1;
    EXPECT_EQ(duel::CountRoster(s).Size(), 20);
    s.saveCharaValues[1].assign(2, {});
    s.saveCharaValues[5].assign(1, {});
    s.charaPoolOn = {true, false, true};
    s.teamPoolOn = {true, true, false};
    // Three save characters (two in slot 1, one in slot 5), two pool characters that are on, and
    // two teams on at 20 each.
    EXPECT_EQ(duel::CountRoster(s).Size(), 3 + 2 + 40);
  });
}

// Survival needs a team in the pool (its opponents come from there), and however often the check
// runs, one counter per team is kept.
TEST(DuelHub, SurvivalKeepsOneCounterPerTeamAndNeedsATeamPool) {
  WithGame([](CScreenStage& s) {
    s.duelMode = 1;
    TwoDuelCharacters(s);
    // Three teams of 1, 2 and 1 for the four places.
    s.teamSizes = {1, 2, 1};
    s.duelSameChara = 0;
    s.totalTimeMinutes = 7;
    s.totalTimeSeconds = 3;
    duel::HubPage(s, HubButtons(true, false));
    EXPECT_EQ(s.modeStep, 10);
    // A refused check writes neither the scores nor the time.
    EXPECT_TRUE(s.duelScores.empty());
    EXPECT_EQ(s.totalTimeMinutes, 7);

    s.duelSameChara = 1;
    s.teamPool.clear();
    s.teamPoolOn.clear();
    duel::HubPage(s, HubButtons(true, false));
    EXPECT_EQ(s.modeStep, 10) << "no team to draw a survival round's opponents from";
    EXPECT_EQ(Hint(s), duel::texts::Stored("参加人数　不足", 30));

    // A pool team that is switched off is still enough for survival.
    s.teamPool = {0};
    s.teamPoolOn = {false};
    duel::HubPage(s, HubButtons(true, false));
    EXPECT_EQ(s.modeStep, 12);
    // One zeroed score per team, and the total time starts from zero.
    EXPECT_EQ(s.duelScores, (std::vector<int16_t>{0, 0, 0}));
    EXPECT_EQ(s.totalTimeMinutes, 0);
    EXPECT_EQ(s.totalTimeSeconds, 0);
  });
}

TEST(DuelHub, EntriesOpenTheirPagesAndThePagesReturnToTheirEntry) {
  WithGame([](CScreenStage& s) {
    MenuSounds sounds;
    s.modeStep = 10;
    s.cursorY = 0;
    s.repeatDelayY = 0;
    // The hub list does not wrap at its top, and the refused Up is silent.
    duel::HubPage(s, Push(0, -1));
    EXPECT_EQ(s.cursorY, 0);
    EXPECT_EQ(sounds.Take(), 0);
    duel::HubPage(s, Push(0, 1));
    EXPECT_EQ(s.cursorY, 1);
    s.menuPage = 2;
    s.menuSlide = -1280;
    // A on entry 1 opens the game settings at 11 with the menu page and slide reset; two sounds,
    // the Down's and A's.
    duel::HubPage(s, HubButtons(true, false));
    EXPECT_EQ(s.modeStep, 11);
    EXPECT_EQ(s.cursorY, 0);
    EXPECT_EQ(s.menuPage, 0);
    EXPECT_EQ(s.menuSlide, 0);
    EXPECT_EQ(Hint(s), duel::texts::Stored("可进行游戏设定", 40));
    EXPECT_EQ(sounds.Take(), 2);
    // Leaving the settings puts the hub cursor back on entry 1.
    duel::GameSettingsPage(s, HubButtons(true, false));
    EXPECT_EQ(s.modeStep, 10);
    EXPECT_EQ(s.cursorY, 1);
    EXPECT_TRUE(s.balloons.empty());

    duel::HubPage(s, Push(0, 1));
    duel::HubPage(s, Push(0, 1));
    EXPECT_EQ(s.cursorY, 2);
    // Start on entry 2 opens the items at 14.
    duel::HubPage(s, HubButtons(false, false, true));
    EXPECT_EQ(s.modeStep, 14);
    EXPECT_EQ(s.cursorY, 0);
    EXPECT_EQ(Hint(s), duel::texts::Stored("可进行道具设定", 40));
    // B from the items returns to the hub on entry 2.
    duel::ItemPage(s, HubButtons(false, true));
    EXPECT_EQ(s.modeStep, 10);
    EXPECT_EQ(s.cursorY, 2);
    EXPECT_TRUE(s.balloons.empty());
  });
}

}  // namespace
