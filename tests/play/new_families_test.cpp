// The families a new story starts with, built from the scenario's starting rows.
#include <gtest/gtest.h>

#include "catalogue/family.h"
#include "game/game_globals.h"
#include "stage_play_fixture.h"
#include "story/new_families.h"

namespace new_families_test {

using namespace playtest;

TEST(NewFamilies, OnlyStartingRowsBringFamiliesAndExtraRowsNeedAnEnding) {
  Play([](StagePlay& w) {
    CScreenStage& s = w.s;
    // Rows: 0 starts a family; 1 has another condition; 2 starts but is of another kind; 3 starts;
    // 4 and 5 are extra rows of ending levels 1 and 3.
    s.processRows = {{0}, {0, 1}, {0}, {0}, {0}, {0}};
    s.processList = {0, 0, 2, 0, 0, 0};
    s.processParams = {1, 0, 0, 0, 1, 1};
    s.extraProcessBytes = {1, 3};
    s.familyTypeRows = {{4, 5}, {7}};
    s.familyTypeBytes = {{0, 1}, {0}};
    s.familyTypeInts = {{-1, 2, 0}, {1, 0, 1}};
    s.familyBytes = {{1}, {2, 2}};
    s.familyNames = {"A", "B"};
    s.familyTexts = {{"a"}, {"b", "c"}};
    s.charaRows.assign(8, std::vector<int16_t>(12, 0));
    s.charaRows[0][5] = 4;
    s.charaRows[0][11] = 2;
    s.charaRows[7][5] = 6;
    s.presetChoices = {7, 2, 4, 5};  // the lead member 7 of type 1 comes as person 0
    struct Case {
      uint8_t seen, level;
      std::vector<int32_t> rows;
    } cases[] = {{0, 9, {0, 3}}, {1, 1, {0, 3, 4}}, {1, 3, {0, 3, 4, 5}}};
    for (const Case& c : cases) {
      g_endingSeen = {c.seen, c.level, 0};
      s.defeatedFamilies.clear();
      s.totalSwitches.clear();
      story::CreateStartingFamilies(s);
      std::vector<int32_t> rows;
      for (const Family* f : s.families) rows.push_back(f->processIndex);
      EXPECT_EQ(rows, c.rows);
      ASSERT_EQ(s.defeatedFamilies.size(), 6u);
      EXPECT_TRUE(s.defeatedFamilies[2]) << "a starting row of another kind is still marked";
      EXPECT_FALSE(s.defeatedFamilies[1]);
      EXPECT_EQ(s.totalSwitches, std::vector<bool>{true});
      for (Family* f : s.families) delete f;
      s.families.clear();
    }
    g_endingSeen = {0, 0, 0};

    story::CreateStartingFamilies(s);
    ASSERT_FALSE(s.families.empty());
    const Family* first = s.families[0];
    EXPECT_EQ(first->processIndex, 0);
    // Type 1 with family row 1: the lead member's row (after the edit-mode choice) gives the level.
    EXPECT_EQ(first->members, std::vector<int16_t>{7});
    EXPECT_EQ(first->dataRow, 1);
    EXPECT_EQ(first->name, "B");
    EXPECT_EQ(first->texts, (std::vector<std::string>{"b", "c"}));
    EXPECT_EQ(first->level, 4);
    EXPECT_EQ(first->bossBgm, 2);
    EXPECT_EQ(first->stageNo, -1);
    // Type 0 has no family row: no name, texts or bytes.
    const Family* other = s.families[1];
    EXPECT_EQ(other->dataRow, -1);
    EXPECT_EQ(other->name, "");
    EXPECT_TRUE(other->texts.empty());
    EXPECT_TRUE(other->dataBytes.empty());
    EXPECT_EQ(other->roamKind, 2);
    for (Family* f : s.families) delete f;
    s.families.clear();
  });
}

}  // namespace new_families_test
