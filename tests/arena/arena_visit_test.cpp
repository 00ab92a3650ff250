// Entering the betting arena, paying out the tickets after a match and building the match itself.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

#include "arena/arena_entry.h"
#include "arena/arena_match.h"
#include "arena/arena_show.h"
#include "arena/ticket_settlement.h"
#include "platform/raster.h"
#include "catalogue/party.h"
#include "chara/chara.h"
#include "chara/human.h"
#include "chara/status.h"
#include "catalogue/calculate_status.h"
#include "com/com_action.h"
#include "duel/duel_start.h"
#include "duel/duel_fixture.h"
#include "game/game_globals.h"
#include "game/screen_stage.h"
#include "shell/game_random.h"
#include "stage/stage.h"
#include "support/idle_chara.h"

namespace arena_visit_test {

using duel_fixture::WithGame;

// The largest int32 value; purses and payouts are expected to stop here rather than wrap.
constexpr int32_t kMostMoney = std::numeric_limits<int32_t>::max();

// One scenario row of each case: done or not, its two switch lists, its kind and family type.
struct Row {
  // UseRows copies done into defeatedFamilies, first into processSetRows, second into
  // processAltRows, kind into processList and type into processParams, all at the row's own index.
  bool done;
  std::vector<int16_t> first, second;
  int16_t kind, type;
};

// Rebuilds the scenario tables so that row i of `rows` sits at index i of every parallel vector,
// installs the switch list and the five family types, and empties the candidate list, since
// GatherCandidates appends to it rather than replacing it.
void UseRows(CScreenStage& s, const std::vector<Row>& rows, std::vector<bool> switches) {
  s.processRows.assign(rows.size(), {});
  s.defeatedFamilies.clear();
  s.processSetRows.clear();
  s.processAltRows.clear();
  s.processList.clear();
  s.processParams.clear();
  for (const Row& r : rows) {
    s.defeatedFamilies.push_back(r.done);
    s.processSetRows.push_back(r.first);
    s.processAltRows.push_back(r.second);
    s.processList.push_back(r.kind);
    s.processParams.push_back(r.type);
  }
  s.totalSwitches = std::move(switches);
  // Types 0..3 may enter, type 4 may not.
  s.familyTypeInts = {{0, 0, 1}, {0, 0, 1}, {0, 0, 1}, {0, 0, 1}, {0, 0, 0}};
  s.arenaState.arenaCandidates.clear();
}

// With switches {true, true, false}, row 1 needs switch 2 and fails, row 2 fails its first list
// but passes on the second list's switch 0, and rows 3 to 7 each fail one rule, so only types 0
// and 2 are gathered.
TEST(ArenaEntry, TheDoneRowsWhoseSwitchesAreSetBringTheirTypes) {
  WithGame([](CScreenStage& s) {
    UseRows(s,
            {
                {true, {}, {}, 0, 0},          // no switch to test: qualifies
                {true, {1, 2}, {}, 0, 1},      // switch 2 clear
                {true, {1, 2}, {0}, 0, 2},     // the second list holds
                {true, {0}, {}, 1, 3},         // not a new family
                {false, {}, {}, 0, 3},         // not done
                {true, {}, {}, 0, 4},          // a type that may not enter
                {true, {40}, {}, 0, 3},        // a switch past the list: clear, the list grows
                {true, {-3}, {}, 0, 3},        // a negative switch counts as clear
            },
            {true, true, false});
    arena::GatherCandidates(s);
    EXPECT_EQ(s.arenaState.arenaCandidates, (std::vector<int32_t>{0, 2}));
    // Reading switch 40 grows the list up to index 40, so it holds 41 entries.
    EXPECT_EQ(s.totalSwitches.size(), 41u);
    // A second call on unchanged tables appends the same two types after the first two.
    arena::GatherCandidates(s);
    EXPECT_EQ(s.arenaState.arenaCandidates, (std::vector<int32_t>{0, 2, 0, 2})) << "appended, not cleared";
  });
}

TEST(ArenaEntry, TheStoryIsStowedAndTheHostStands) {
  WithGame([](CScreenStage& s) {
    // Expand flag 0 gives four experts and 1 gives five; the prediction and comment lists are
    // sized to that count.
    for (uint8_t expand : {0, 1}) {
      SCOPED_TRACE(int(expand));
      // Each pass clears objects and stages first, so the pointers it stows and compares are the
      // ones made in that pass.
      s.DeleteStageObjects();
      s.DeleteStages();
      UseRows(s, {}, {});
      s.stage = new Stage(0, 0, false, false);
      Stage* story = s.stage;
      s.charas = {new testing_support::IdleChara<>(), new testing_support::IdleChara<>()};
      // Copied before entry, since EnterArena empties s.charas into stowedCharas.
      const std::vector<Chara*> party = s.charas;
      s.comActions = {new COMAction()};
      s.expandEventFlag = expand;
      s.playerCount = 1;
      s.comCount = 1;
      s.ticketCodes = {{1, 2}};
      arena::EnterArena(s);
      EXPECT_EQ(s.arenaState.expertCount, expand ? 5 : 4);
      EXPECT_TRUE(s.charas.empty());
      EXPECT_EQ(s.stowedCharas, party);
      EXPECT_TRUE(s.comActions.empty());
      EXPECT_EQ(s.stowedComActions.size(), 1u);
      EXPECT_EQ(s.stage, nullptr);
      EXPECT_EQ(s.stowedStage, story);
      EXPECT_EQ(s.charas2.size(), 1u) << "the host";
      EXPECT_EQ(s.ticketCodes, (std::vector<std::vector<uint8_t>>{{}, {}}));
      EXPECT_EQ(s.arenaState.ticketAmounts.size(), 2u);
      EXPECT_EQ(s.arenaState.expertPredictions.size(), size_t(s.arenaState.expertCount));
      EXPECT_EQ(s.expertComments.size(), size_t(s.arenaState.expertCount));
    }
  });
}

TEST(ArenaEntry, AGameEndingInTheArenaFreesTheStorysStagePictures) {
  // The sanitizer build reports what the game object leaves behind when it goes.
  WithGame([](CScreenStage& s) {
    UseRows(s, {}, {});
    // Old pictures are freed first so the four handles made below are the only ones the entry
    // moves.
    s.DeleteStagePictures();
    s.stageDC = gdi::CreateCompatibleDC(nullptr);
    s.stageBitmap = gdi::CreateBitmap(64, 32, 1, 32, nullptr);
    s.stageObjectDC = gdi::CreateCompatibleDC(nullptr);
    s.stageObjectBitmap = gdi::CreateBitmap(64, 32, 1, 32, nullptr);
    // Entry clears stageDC and moves the handles into stowedStagePictures: entry 0 holds a DC and
    // entry 1 a bitmap.
    arena::EnterArena(s);
    EXPECT_EQ(s.stageDC, nullptr);
    EXPECT_NE(s.stowedStagePictures[0].dc, nullptr);
    EXPECT_NE(s.stowedStagePictures[1].bitmap, nullptr);
  });
}

TEST(ArenaEntry, TooFewEntrantsOpenNoShowAndTheHostSaysGoodbye) {
  WithGame([](CScreenStage& s) {
    UseRows(s, {{true, {}, {}, 0, 0}}, {true});
    s.familyTypeInts = {{-1, 0, 1}};
    s.familyTypeRows = {{1, 2, 3}};  // three story characters and no family
    s.DeleteStages();
    // Mode 53 at step 0 with both first-frame flags set is the arena's opening frame; with too few
    // entrants the show does not open, so BettingArena moves to kLeavingStep, clears both flags
    // and builds no stage.
    s.mode = 53;
    s.modeStep = 0;
    s.firstFrame = 1;
    s.initNextFrame = 1;
    s.BettingArena();
    EXPECT_EQ(s.modeStep, arena::kLeavingStep);
    EXPECT_EQ(s.initNextFrame, 0);
    EXPECT_EQ(s.firstFrame, 0);
    EXPECT_TRUE(s.arenaState.arenaEntrants.empty());
    EXPECT_EQ(s.stage, nullptr);
  });
}

TEST(ArenaEntry, TheCurrentFighterIsTheLastOfItsSideAndStaysWhenNoneMatches) {
  WithGame([](CScreenStage& s) {
    s.DeleteStageObjects();
    Chara* a = new testing_support::IdleChara<>();
    Chara* b = new testing_support::IdleChara<>();
    a->status->side = 2;
    b->status->side = 2;
    s.stowedCharas = {a, b};
    // Participant 1 looks for side 2; a and b both stand there and the later one in stowedCharas,
    // b, is returned.
    EXPECT_EQ(arena::ParticipantFighter(s, 1), b);
    // Participant 0 would need side 1, which no stowed character has.
    EXPECT_EQ(arena::ParticipantFighter(s, 0), nullptr);
    // At step 5 BettingArena points currentChara at the current player's fighter; player 0 has
    // none, so the earlier value a is kept.
    s.currentChara = a;
    s.currentPlayer = 0;
    s.initNextFrame = 0;
    s.mode = 53;
    s.modeStep = 5;
    s.BettingArena();
    EXPECT_EQ(s.currentChara, a);
    s.currentPlayer = 1;
    s.BettingArena();
    EXPECT_EQ(s.currentChara, b);
  });
}

// Participant 0's fighter with its purse, and a finished match of four entrants in `charas`.
struct Settlement {
  // Participant 0's money lives here; the fixture must outlive SettleTickets, since
  // own->status->party points at it.
  Party purse;
  // Puts participant 0's fighter, side 1, in stowedCharas and eight kind-1 fighters on sides 1 to
  // 8 in charas, giving side `first` resultMark 1 and side `second` resultMark 2. Single odds are
  // in tenths: entrant 1's 11 pays a stake of 100 as 110.
  void Prepare(CScreenStage& s, int32_t money, int16_t first, int16_t second) {
    s.DeleteStageObjects();
    purse.money = money;
    Chara* own = new testing_support::IdleChara<>();
    own->status->side = 1;
    own->status->party = &purse;
    s.stowedCharas = {own};
    for (int16_t side = 1; side <= 8; ++side) {
      Chara* fighter = new testing_support::IdleChara<>();
      fighter->status->kind = 1;
      fighter->status->side = side;
      fighter->status->resultMark = side == first ? 1 : side == second ? 2 : 0;
      s.charas.push_back(fighter);
    }
    // Eight entrants, so the pair table below needs 8 * 7 / 2 = 28 odds.
    s.arenaState.arenaEntrants.assign(8, 0);
    s.arenaState.singleOdds = {11, 15, 30, 40, 50, 60, 70, 80};
    s.arenaState.pairOdds.assign(28, 0);
    // Pair k gets odds 100 + k, so a payout shows which pair index was used: stake 10 on pair 15
    // pays 115.
    for (size_t k = 0; k < 28; ++k) s.arenaState.pairOdds[k] = int32_t(100 + k);
    s.currentPlayer = 0;
    s.fightDraw = 0;
  }
};

TEST(ArenaSettlement, WinningTicketsPayTheirOddsAndADrawGivesEveryStakeBack) {
  WithGame([](CScreenStage& s) {
    // codes and stakes are participant 0's tickets side by side; wins and after are the ticketWins
    // and ticketAmounts[0] that SettleTickets leaves, a win's stake replaced by its payout and a
    // loss's or draw's stake kept.
    struct Case {
      const char* what;
      int16_t first, second;
      bool draw;
      std::vector<uint8_t> codes;
      std::vector<int32_t> stakes;
      int32_t money;
      std::vector<bool> wins;
      std::vector<int32_t> after;
    } cases[] = {
        {"odds 11, stake 1", 1, 2, false, {1}, {1}, 1001, {true}, {1}},
        {"odds 15, stake 100", 2, 1, false, {2}, {100}, 1150, {true}, {150}},
        {"a losing single", 2, 1, false, {1}, {100}, 1000, {false}, {100}},
        // Pair (2, 5) is pair 15 of eight entrants: 7 pairs of entrant 0, 6 of entrant 1, then the third.
        {"streak 36, 3 before 6", 3, 6, false, {36}, {10}, 1000 + 115, {true}, {115}},
        {"streak 36, 6 before 3", 6, 3, false, {36}, {10}, 1000 + 115, {true}, {115}},
        {"streak 36 with 3 and 5", 3, 5, false, {36}, {10}, 1000, {false}, {10}},
        {"one code bought twice", 4, 8, false, {4, 4}, {10, 20}, 1000 + 40 + 80, {true, true}, {40, 80}},
        {"no tickets", 1, 2, false, {}, {}, 1000, {}, {}},
        {"a draw", 1, 2, true, {1, 12, 5}, {7, 8, 9}, 1024, {}, {7, 8, 9}},
    };
    for (const Case& c : cases) {
      SCOPED_TRACE(c.what);
      Settlement fixture;
      fixture.Prepare(s, 1000, c.first, c.second);
      // In a draw no ticket is judged, ticketWins stays empty and each stake goes back: 1000 + 7 +
      // 8 + 9 = 1024.
      s.fightDraw = c.draw;
      s.ticketCodes = {c.codes};
      s.arenaState.ticketAmounts = {c.stakes};
      arena::SettleTickets(s);
      EXPECT_EQ(fixture.purse.money, c.money);
      EXPECT_EQ(s.ticketWins, c.wins);
      EXPECT_EQ(s.arenaState.ticketAmounts[0], c.after);
      s.DeleteStageObjects();
    }
  });
}

TEST(ArenaSettlement, MoneyStopsAtTheLargestValueAndAMissingFighterTouchesNone) {
  WithGame([](CScreenStage& s) {
    Settlement fixture;
    // Money starts 5 below the top; the single on side 1 at odds 11 for the largest stake would
    // pay more than fits, so both the payout and the purse stop at kMostMoney.
    fixture.Prepare(s, kMostMoney - 5, 1, 2);
    s.ticketCodes = {{2 - 1, 1}};
    s.arenaState.ticketAmounts = {{kMostMoney, 100}};
    arena::SettleTickets(s);
    EXPECT_EQ(fixture.purse.money, kMostMoney);
    EXPECT_EQ(s.arenaState.ticketAmounts[0][0], kMostMoney);
    s.DeleteStageObjects();

    Settlement lost;
    lost.Prepare(s, 500, 1, 2);
    // With participant 0 moved to side 4, SettleTickets finds no fighter to credit: the win is
    // still recorded but the purse keeps its 500.
    s.stowedCharas.front()->status->side = 4;  // no fighter of participant 0 this frame
    s.ticketCodes = {{1}};
    s.arenaState.ticketAmounts = {{100}};
    arena::SettleTickets(s);
    EXPECT_EQ(lost.purse.money, 500);
    EXPECT_EQ(s.ticketWins, (std::vector<bool>{true}));
    s.DeleteStageObjects();
  });
  // Both helpers clamp at the top instead of overflowing; Payout(100, 15) shows the tenths rule,
  // 100 * 15 / 10 = 150.
  EXPECT_EQ(Party::AddMoney(kMostMoney, 1), kMostMoney);
  EXPECT_EQ(arena::Payout(kMostMoney, 80), kMostMoney);
  EXPECT_EQ(arena::Payout(100, 15), 150);
}

// The list {2, 0, 3} gives stage 0 two areas, stage 1 none and stage 2 three; indices 0 to 4 walk
// those five areas, skipping stage 1, and indices from 5 on pick duel stages, 5 duel stage 0 and 6
// duel stage 1.
TEST(ArenaMatch, TheStageIndexSkipsStagesWithoutAreas) {
  struct Case {
    int32_t index, stage, area;
    uint8_t duel;
  } cases[] = {{0, 0, 0, 0}, {1, 0, 1, 0}, {2, 2, 0, 0}, {4, 2, 2, 0}, {5, 0, 0, 1}, {6, 1, 0, 1}};
  for (const Case& c : cases) {
    const duel::StageChoice where = duel::StageAtIndex({2, 0, 3}, c.index);
    EXPECT_EQ(where.stage, c.stage) << c.index;
    EXPECT_EQ(where.area, c.area) << c.index;
    EXPECT_EQ(where.duel, c.duel) << c.index;
  }
}

TEST(ArenaMatch, TheMinutesFollowTheDifficulty) {
  // Difficulty 3 gives the three minutes the match set-up test expects, difficulty 0 the two.
  const int16_t minutes[] = {2, 2, 3, 3, 4, 5, 6};
  for (int32_t d = 0; d < 7; ++d) EXPECT_EQ(arena::MatchMinutes(d), minutes[d]) << d;
}

// Eight story characters 1..8 on duel stage 0, with character 2's rows and base 30 for the others.
void PrepareMatch(CScreenStage& s) {
  s.DeleteStageObjects();
  s.DeleteStages();
  s.charaRows.clear();
  // Row c's second value is 20 + c, so row 3 holds the 23 the punch check expects.
  for (int16_t c = 0; c < 10; ++c) s.charaRows.push_back({0, int16_t(20 + c), 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
  s.charaRows[2][2] = 5;  // character 2 grows on personal row 5
  s.charaNames.assign(10, "x");
  s.charaNames[2] = "two";
  s.arenaState.arenaEntrants = {1, 2, 3, 4, 5, 6, 7, 8};
  // Every entrant is a character; in the match test, move 1 gives special move 12, move 6 gives 17
  // and move 7 gives none.
  s.arenaState.entrantIsChara.assign(8, true);
  s.arenaState.entrantSpecialMoves = {0, 1, 6, 0, 7, 0, 0, 0};
  s.presetChoices.clear();
  s.arenaStageIndex = 0;
  // Summing every stage's area count gives the first index past the areas, which StageAtIndex
  // reads as duel stage 0.
  for (int32_t c : s.areaStageCounts) s.arenaStageIndex += c;  // duel stage 0
}

TEST(ArenaMatch, EightEntrantsFightOnTheirOwnSides) {
  WithGame([](CScreenStage& s) {
    PrepareMatch(s);
    g_difficulty = 3;
    g_host = 0;
    g_versus = 0;
    s.presetChoices = {9, 3, 9, 9};  // player 2 chose character 3
    // SetUpMatch builds the eight fighters in entrant order, each on side i + 1 with a COM action
    // bound to it and full spirit and stamina, puts any other objects after them, and sets g_host
    // and g_versus to 1.
    arena::SetUpMatch(s);
    ASSERT_GE(s.charas.size(), 8u);
    ASSERT_EQ(s.comActions.size(), 8u);
    for (size_t i = 0; i < 8; ++i) {
      const Status& st = *s.charas[i]->status;
      EXPECT_EQ(st.kind, 1);
      EXPECT_EQ(st.side, int16_t(i + 1));
      EXPECT_EQ(st.playerNo, 0);
      // Facing alternates: side 1 gets 1, side 2 gets 0.
      EXPECT_EQ(st.facing, int16_t((i + 1) % 2)) << i;
      EXPECT_EQ(static_cast<Chara*>(s.comActions[i]->fighter), s.charas[i]);
      EXPECT_EQ(st.spirit, st.spiritMax);
      EXPECT_EQ(st.stamina, st.staminaMax);
    }
    for (size_t i = 8; i < s.charas.size(); ++i) EXPECT_NE(s.charas[i]->status->kind, 1) << i;
    EXPECT_EQ(s.charas[1]->status->specialMove, 12);
    EXPECT_EQ(s.charas[2]->status->specialMove, 17);
    EXPECT_EQ(s.charas[4]->status->specialMove, 0) << "no move 7";
    // Entrant 3 plays character 2 (its name and growth rows) with its own base 23.
    EXPECT_EQ(s.charas[2]->status->name, "two");
    ASSERT_NE(s.calculateStatus, nullptr);
    EXPECT_EQ(s.charas[2]->status->punch, s.calculateStatus->Calculate(23, 5, 0, 0));
    EXPECT_EQ(s.duelStageFlag, 1);
    EXPECT_EQ(s.mode, 0);
    EXPECT_EQ(g_host, 1);
    EXPECT_EQ(g_versus, 1);
    EXPECT_EQ(s.fightEndCount, 64);
    EXPECT_EQ(s.nextRank, 8);
    EXPECT_EQ(s.fightClockMinutes, 3);
    EXPECT_EQ(s.fightClockFrames, 1);
    EXPECT_EQ(s.fightDraw, 0);
    EXPECT_EQ(s.stageStarting, 1);
    EXPECT_TRUE(s.balloons.empty());
  });
  // SetUpMatch left both globals at 1; they outlive the game object, so they are reset for the
  // tests that follow.
  g_host = g_versus = 0;
}

TEST(ArenaMatch, AtTheEasiestDifficultyStatsStopAtZeroAndStaminaAtOne) {
  WithGame([](CScreenStage& s) {
    PrepareMatch(s);
    g_difficulty = 0;
    // At difficulty 0 every stat is floored at 0 and stamina and its maximum at 1, so no fighter
    // starts with zero stamina.
    arena::SetUpMatch(s);
    for (size_t i = 0; i < 8; ++i) {
      const Status& st = *s.charas[i]->status;
      for (int16_t v : {st.punch, st.kick, st.weaponSkill, st.throwing, st.agility, st.jump, st.guard, st.defence,
                        st.spirit, st.spiritMax})
        EXPECT_EQ(v, 0) << i;
      EXPECT_EQ(st.stamina, 1);
      EXPECT_EQ(st.staminaMax, 1);
    }
    EXPECT_EQ(s.fightClockMinutes, 2);
  });
  g_difficulty = 3;
  g_host = g_versus = 0;
}

}  // namespace arena_visit_test
