// Scenario rows that reward the party or change the map, bring a new family, or wait for the play
// countdown.
#include <gtest/gtest.h>

#include "catalogue/family.h"
#include "catalogue/party.h"
#include "chara/status.h"
#include "play/scenario_processes.h"
#include "shell/game_random.h"
#include "stage_play_fixture.h"

namespace process_rewards_test {

using namespace playtest;

// Reads the run bit of row 0, the only row these tests check.
bool Marked(const CScreenStage& s) { return s.defeatedFamilies[0]; }
// The switch list can be shorter than five entries; a missing switch counts as clear.
bool Switch4(const CScreenStage& s) { return s.totalSwitches.size() > 4 && s.totalSwitches[4]; }

// Builds a type-0 family with empty tables on the given stage and area. The caller's families list
// takes the pointer, and a test that pops it deletes it.
Family* NewFamilyAt(int32_t stage, int32_t area) {
  auto* f = new Family(0, {}, {}, 0, -1, {}, "", {}, 0, {}, {}, {}, {}, {}, {}, 0, {}, {}, {}, nullptr, nullptr, 0, 0);
  f->stageNo = stage;
  f->areaNo = area;
  return f;
}

TEST(ProcessRewards, AnItemGoesToTheFirstBagWithRoomElseToStorageOfTheFirstSlot) {
  Play([](StagePlay& w) {
    CScreenStage& s = w.s;
    for (int i = 0; i < 3; ++i) s.parties.push_back(new Party);
    s.playerCount = 1;
    s.comCount = 1;
    Recorder* second = w.Add("B", 1, 120, 0, 2);
    Recorder* first = w.Add("A", 1, 100, 1, 1);
    // Player plus computer counts give two slots, so slot 3 gets nothing.
    Recorder* behind = w.Add("C", 1, 140, 0, 3);  // beyond the party's slots
    first->status->party = s.parties[0];
    second->status->party = s.parties[1];
    behind->status->party = s.parties[2];
    s.itemEventRows = {5, 77};
    // Sixteen items leave slot 1's bag with no room, so the first award passes to the next slot's
    // bag.
    for (int i = 0; i < 16; ++i) s.parties[0]->AddItem(1);

    // Value 1 picks the second entry of itemEventRows, item 77.
    OneRow(s, 17, 1);
    play::RunScenarioProcesses(s);
    EXPECT_TRUE(Marked(s) && Switch4(s));
    EXPECT_EQ(s.parties[1]->items, std::vector<int16_t>{77});
    EXPECT_EQ(s.parties[1]->inUse, std::vector<bool>{false});

    // Both bags now hold sixteen, so item 5 (value 0) falls to the storage of slot 1's party, not
    // to party 2.
    for (int i = 0; i < 15; ++i) s.parties[1]->AddItem(1);
    OneRow(s, 17, 0);
    play::RunScenarioProcesses(s);
    EXPECT_EQ(s.parties[0]->items2, std::vector<int16_t>{5});
    EXPECT_TRUE(s.parties[2]->items.empty());

    // Nobody in slot 1: the item is lost, the row still done.
    first->status->side = 4;
    OneRow(s, 17, 0);
    play::RunScenarioProcesses(s);
    EXPECT_TRUE(Marked(s) && Switch4(s));
    // No further copy of item 5 lands in any storage.
    EXPECT_EQ(s.parties[0]->items2.size(), 1u);
    EXPECT_EQ(s.parties[1]->items2.size(), 0u);
  });
}

TEST(ProcessRewards, ASpecialMoveIsTaughtToThePartyOnTheStageUnlessAlreadyMastered) {
  Play([](StagePlay& w) {
    CScreenStage& s = w.s;
    s.playerCount = 1;
    s.comCount = 1;
    Recorder* fresh = w.Add("A", 1, 100, 1, 1);
    Recorder* master = w.Add("B", 1, 120, 0, 2);
    Recorder* enemy = w.Add("E", 1, 140, 0, -1);
    for (Recorder* r : {fresh, master, enemy}) {
      // 144 entries make moves 0 to 143 valid; the second row's move 144 lies just past the end.
      r->status->learnedMoves.assign(144, 0);
      r->status->masteredMoves.assign(144, 0);
    }
    // A learned value other than 0 is overwritten: the row sets learned and mastered both to 1.
    fresh->status->learnedMoves[20] = 2;
    // A nonzero mastered value counts as already mastered, and this member is skipped entirely.
    master->status->masteredMoves[20] = 2;
    s.specialEventBytes = {20, 144};
    OneRow(s, 18, 0);
    play::RunScenarioProcesses(s);
    EXPECT_TRUE(Marked(s) && Switch4(s));
    EXPECT_EQ(fresh->status->learnedMoves[20], 1);
    EXPECT_EQ(fresh->status->masteredMoves[20], 1);
    EXPECT_EQ(master->status->learnedMoves[20], 0);
    EXPECT_EQ(master->status->masteredMoves[20], 2);
    EXPECT_EQ(enemy->status->learnedMoves[20], 0);

    OneRow(s, 18, 1);
    play::RunScenarioProcesses(s);
    EXPECT_TRUE(Marked(s) && Switch4(s)) << "move 144 teaches nothing but the row is done";
    // The out-of-range move did not grow the table.
    EXPECT_EQ(fresh->status->learnedMoves.size(), 144u);
  });
}

TEST(ProcessRewards, AreaVariantsAreRegisteredAndActivatedOnlyOnceTheirStateAllows) {
  Play([](StagePlay& w) {
    CScreenStage& s = w.s;
    s.mapChangeRows = {3};
    s.mapChangeAreas = {1};
    s.mapChangeModes = {0};
    // Kind 16 finds no registered variant yet and waits unmarked.
    OneRow(s, 16, 0);
    play::RunScenarioProcesses(s);
    EXPECT_FALSE(Marked(s)) << "no variant yet";
    // Kind 14 copies the row, area and mode of entry 0 into the three event lists.
    OneRow(s, 14, 0);
    play::RunScenarioProcesses(s);
    EXPECT_TRUE(Marked(s) && Switch4(s));
    EXPECT_EQ(s.eventInts1, std::vector<int32_t>{3});
    EXPECT_EQ(s.eventInts2, std::vector<int32_t>{1});
    EXPECT_EQ(s.eventBytes, std::vector<uint8_t>{0});
    // While the state is 0, kind 16 waits; value -1 names no entry and waits too.
    for (int16_t value : {0, -1}) {
      OneRow(s, 16, value);
      play::RunScenarioProcesses(s);
      EXPECT_FALSE(Marked(s)) << value;
    }
    // State 1 lets the variant activate, and activation moves it on to 2.
    s.eventBytes[0] = 1;
    OneRow(s, 16, 0);
    play::RunScenarioProcesses(s);
    EXPECT_TRUE(Marked(s) && Switch4(s));
    EXPECT_EQ(s.eventBytes[0], 2);
  });
}

TEST(NewFamilyProcess, WaitsForRoomAndNeverStandsOnThePlayedOrATakenSection) {
  Play([](StagePlay& w) {
    CScreenStage& s = w.s;
    // Six stages of two areas each give twelve sections.
    s.areaStageCounts = {2, 2, 2, 2, 2, 2};  // 12 sections
    s.stageNumber = 5;
    s.areaNumber = 1;
    s.familyTypeRows = {{3}};
    s.familyTypeInts = {{-1, 1}};
    s.charaRows.assign(4, std::vector<int16_t>(12, 0));
    // Column 5 of row 3, the type's only member, is the one nonzero value, and the new family's
    // level comes out as 2.
    s.charaRows[3][5] = 2;
    // Ten families on every section but (5, 0) and the played one.
    for (int32_t st = 0; st < 5; ++st)
      for (int32_t a = 0; a < 2; ++a) s.families.push_back(NewFamilyAt(st, a));
    // Every seed must land on (5, 0), the one section neither taken nor being played.
    for (uint32_t seed : {1u, 2u, 3u}) {
      SeedRandom(seed);
      OneRow(s, 0, 0);
      play::RunScenarioProcesses(s);
      ASSERT_EQ(s.families.size(), 11u);
      EXPECT_TRUE(Marked(s));
      EXPECT_FALSE(Switch4(s)) << "its switches wait for the end of the family's event";
      const Family& f = *s.families.back();
      EXPECT_EQ(f.stageNo, 5);
      EXPECT_EQ(f.areaNo, 0);
      EXPECT_EQ(f.processIndex, 0);
      EXPECT_EQ(f.level, 2);
      EXPECT_EQ(f.roamKind, 1);
      // Seeds 1 and 2 undo their family so each draw faces the same ten; seed 3 keeps it, making
      // eleven.
      if (seed != 3u) {
        delete s.families.back();
        s.families.pop_back();
      }
    }
    // Every section but the played one is now taken.
    OneRow(s, 0, 0);
    play::RunScenarioProcesses(s);
    EXPECT_FALSE(Marked(s)) << "with 11 families the row waits";
    EXPECT_EQ(s.families.size(), 11u);
  });
}

TEST(NewFamilyProcess, ATypeWithoutMembersHasLevelAndBossMusicZero) {
  Play([](StagePlay& w) {
    CScreenStage& s = w.s;
    s.areaStageCounts = {3, 3};
    s.familyTypeRows = {{}};
    s.familyTypeInts = {{-1, 0}};
    // Every row holds 4, yet with no member to read from, the level stays 0.
    s.charaRows.assign(1, std::vector<int16_t>(12, 4));
    OneRow(s, 0, 0);
    play::RunScenarioProcesses(s);
    ASSERT_EQ(s.families.size(), 1u);
    EXPECT_EQ(s.families[0]->level, 0);
    EXPECT_EQ(s.families[0]->bossBgm, 0);
    EXPECT_TRUE(s.families[0]->name.empty());
  });
}

TEST(StageTimerProcess, TheRowsSwitchesComeWhenTheCountdownRunsOut) {
  Play([](StagePlay& w) {
    CScreenStage& s = w.s;
    w.Add("P1", 1, 100, 1, 1);
    OneRow(s, 5, 0);
    // One entry already waits; the row appends its own 0 after it.
    s.eventInts3 = {7};
    play::RunScenarioProcesses(s);
    EXPECT_TRUE(Marked(s));
    EXPECT_FALSE(Switch4(s));
    EXPECT_EQ(s.eventInts3, (std::vector<int32_t>{7, 0}));
    EXPECT_EQ(s.playCountdown, 54000);
    // With 2 left, two frames bring the countdown to 0 and the switches come on the third.
    s.playCountdown = 2;
    w.Frames(2);
    EXPECT_FALSE(Switch4(s));
    w.Frames(1);
    EXPECT_TRUE(Switch4(s));
    // All waiting entries are cleared when the countdown ends, the earlier 7 included.
    EXPECT_TRUE(s.eventInts3.empty());
  });
}

}  // namespace process_rewards_test
