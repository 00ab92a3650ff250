// The fighters of a free battle: teams and places, control, difficulty, party items and item effects.
#include <gtest/gtest.h>

#include "catalogue/item_effect_codes.h"
#include "catalogue/item_list.h"
#include "chara/chara.h"
#include "chara/status.h"
#include "com/com_action.h"
#include "duel/duel_fighters.h"
#include "duel_fixture.h"
#include "game/game_globals.h"
#include "shell/inputconvert.h"
#include "versus_fixture.h"

using duel_fixture::WithGame;

namespace {

// Gives the status of the i-th created fighter; at() throws if fewer fighters were made.
Status& At(CScreenStage& s, size_t i) { return *s.charas.at(i)->status; }

// A save character of story row 0 in slot 0 with party 1, its stats 50, spirit 20, stamina 60 and
// the orders 1, 2, 3, 4; the party's bag and its flagged positions as given.
void AddSaveCharacter(CScreenStage& s, std::vector<int32_t> bag, std::vector<int32_t> flagged) {
  std::vector<int32_t> record(30, 0);
  record[1] = 1;
  for (size_t k = 2; k <= 9; ++k) record[k] = 50;
  record[10] = 20;
  // Stamina 60 here comes out as staminaMax 120 on the fighter, as the save-character test checks.
  record[11] = 60;
  for (size_t k = 0; k < 4; ++k) record[26 + k] = int32_t(k + 1);
  s.saveCharaValues = {{record}};
  s.saveCharaNames = {{"Saved"}};
  s.saveCharaMoves = {{{}}};
  s.savePlayerBags = {{bag}};
  s.savePlayerOwned = {{flagged}};
  // With four places this puts the save character on places 0 and 2 and roster index 1 on places 1
  // and 3; the test below reads place 0.
  s.placeFighters = {0, 1, 2, 1};  // the save character is roster index 0
}

TEST(DuelFighters, PlacesBecomeTeamsInPlaceOrder) {
  WithGame([](CScreenStage& s) {
    versus_fixture::UseStage(s);
    versus_fixture::PrepareRoster(s);
    // The roster fixture gives four places, so four fighters and four planners are made.
    duel::CreateDuelFighters(s);
    ASSERT_EQ(s.charas.size(), 4u);
    ASSERT_EQ(s.comActions.size(), 4u);
    // Places pair off in order into sides 1,1,2,2, facings alternate, and each place's HUD slot is
    // its own index.
    const int16_t sides[] = {1, 1, 2, 2}, facings[] = {1, 0, 1, 0};
    for (size_t i = 0; i < 4; ++i) {
      EXPECT_EQ(At(s, i).side, sides[i]) << i;
      EXPECT_EQ(At(s, i).facing, facings[i]) << i;
      EXPECT_EQ(At(s, i).hudSlot, int16_t(i));
      EXPECT_EQ(At(s, i).name, i % 2 ? "Second" : s.duelCharaNames.at(0));
    }
    // A place number past all teams resolves to the last team, 2, rather than failing.
    EXPECT_EQ(duel::TeamOfPlace(s, 7), 2) << "a place past every team";
  });
}

TEST(DuelFighters, DifficultyMovesOnlyComputerPoolFighters) {
  WithGame([](CScreenStage& s) {
    struct Case {
      int32_t difficulty;
      int16_t punch, staminaMax;
    } cases[] = {{0, 0, 1}, {1, 84, 168}, {3, 100, 200}, {6, 164, 328}, {9, 100, 200}};
    for (const Case& c : cases) {
      versus_fixture::UseStage(s);
      versus_fixture::PrepareRoster(s);
      // Only place 3 belongs to a player; place 1 is the computer fighter whose stats should move.
      s.placePlayers = {0, 0, 0, 1};
      g_duelDifficulty = c.difficulty;
      duel::CreateDuelFighters(s);
      EXPECT_EQ(At(s, 1).punch, c.punch) << c.difficulty;
      EXPECT_EQ(At(s, 1).staminaMax, c.staminaMax) << c.difficulty;
      EXPECT_EQ(At(s, 1).stamina, c.staminaMax) << "gauges start full";
      EXPECT_EQ(At(s, 1).spirit, At(s, 1).spiritMax);
      EXPECT_EQ(At(s, 3).punch, 100) << "a player's fighter keeps its stats";
    }
    // The difficulty is a global that outlives this test, so it is set back to 3.
    g_duelDifficulty = 3;
  });
}

TEST(DuelFighters, PlayersTakeTheirControlsAndWeapon) {
  WithGame([](CScreenStage& s) {
    versus_fixture::UseStage(s);
    versus_fixture::PrepareRoster(s);
    s.placePlayers = {2, 0, 1, 0};
    s.arenaState.entrantSpecialMoves = {3, 5, 0, 0};
    duel::CreateDuelFighters(s);
    EXPECT_EQ(At(s, 0).playerNo, 2);
    EXPECT_EQ(s.charas[0]->input, s.inputs[1]);
    EXPECT_EQ(At(s, 0).specialMove, 14);
    EXPECT_EQ(At(s, 2).playerNo, 1);
    EXPECT_EQ(s.charas[2]->input, s.inputs[0]);
    EXPECT_EQ(At(s, 2).specialMove, 0) << "no weapon chosen";
    ASSERT_EQ(s.comActions.size(), 2u) << "only computer places get planners";
    EXPECT_EQ(s.comActions[0]->fighter, s.charas[1]);
    EXPECT_EQ(s.comActions[1]->fighter, s.charas[3]);
  });
}

TEST(DuelFighters, SaveCharacterKeepsItsValuesOrdersAndPartyItems) {
  WithGame([](CScreenStage& s) {
    ASSERT_TRUE(s.itemList);
    // A punch item of the catalogue (kind 0).
    int32_t punchItem = -1;
    // Finds the first catalogue item of kind 0 priced 150 or 500, to use as the punch item in the
    // bag.
    for (size_t i = 0; i < s.itemList->kinds.size() && punchItem < 0; ++i)
      if (s.itemList->kinds[i] == 0 && (s.itemList->prices[i] == 150 || s.itemList->prices[i] == 500))
        punchItem = int32_t(i);
    ASSERT_GE(punchItem, 0);
    auto punchWith = [&](std::vector<int32_t> bag, std::vector<int32_t> flagged) {
      versus_fixture::UseStage(s);
      versus_fixture::PrepareRoster(s);
      AddSaveCharacter(s, std::move(bag), std::move(flagged));
      // Difficulty 0 would drop a pool fighter to punch 0, so a punch of 50 shows that the save
      // record's stats are used as they are.
      g_duelDifficulty = 0;
      duel::CreateDuelFighters(s);
      return At(s, 0).punch;
    };
    const int16_t plain = punchWith({}, {});
    EXPECT_EQ(plain, 50) << "a save character is not moved by the difficulty";
    EXPECT_EQ(At(s, 0).name, "Saved");
    // Stamina 60 in the record is doubled to 120, and the fighter starts with full stamina.
    EXPECT_EQ(At(s, 0).staminaMax, 120);
    EXPECT_EQ(At(s, 0).stamina, 120);
    const COMAction& planner = *s.comActions.at(0);
    EXPECT_EQ(planner.fighter, s.charas[0]);
    // The save record's four orders, values 1 to 4, go in that order to the fighter's planner.
    EXPECT_EQ(planner.orderTarget, 1);
    EXPECT_EQ(planner.orderStyle, 2);
    EXPECT_EQ(planner.orderSpeed, 3);
    EXPECT_EQ(planner.orderWeapon, 4);
    const int16_t raised = punchWith({punchItem}, {0});
    EXPECT_GT(raised, plain);
    // Adding item 151 at flagged position 1 makes the punch gain twice that of the punch item
    // alone.
    EXPECT_EQ(punchWith({punchItem, 151}, {0, 1}) - plain, 2 * (raised - plain)) << "the book goes first";
    // Position 0, which holds the punch item, is not flagged here, so nothing is applied and the
    // punch stays plain.
    EXPECT_EQ(punchWith({punchItem, 151}, {1}), plain) << "only flagged positions";
    EXPECT_TRUE(s.itemList->resultLines.empty());
    // A slot without the party's line gives no items and no harm.
    versus_fixture::UseStage(s);
    versus_fixture::PrepareRoster(s);
    AddSaveCharacter(s, {punchItem}, {0});
    // The party's bag line is empty and its flag list is gone, so the bag counts as missing.
    s.savePlayerBags = {{}};
    s.savePlayerOwned.clear();
    duel::CreateDuelFighters(s);
    EXPECT_EQ(At(s, 0).punch, plain);
    g_duelDifficulty = 3;
  });
}

TEST(DuelFighters, ItemEffectsFollowTheItemPageOrTheCharactersCodes) {
  WithGame([](CScreenStage& s) {
    versus_fixture::UseStage(s);
    versus_fixture::PrepareRoster(s);
    // Flags every third handicap effect (n = 0, 3, 6, ...) for the first-table fighter at place 0.
    for (size_t n = 0; n < 40; ++n) s.duelHandiFlags[n] = n % 3 == 0;
    s.duelChara2Effects = {{2, 45, 39}};
    duel::CreateDuelFighters(s);
    const auto& codes = catalogue::kItemEffectCodes;
    for (size_t n = 0; n < codes.size(); ++n) {
      EXPECT_EQ(At(s, 0).itemEffects[codes[n]], n % 3 == 0 ? 1 : 0) << "first table, effect " << n;
      // The second-table fighter gets only the effects whose positions appear in its list, 2 and
      // 39; the listed 45 is expected to set none of them.
      EXPECT_EQ(At(s, 1).itemEffects[codes[n]], n == 2 || n == 39 ? 1 : 0) << "second table, effect " << n;
    }
  });
}

}  // namespace
