// What the set-up reads from the save files: the slot summary and the chosen characters.
#include <gtest/gtest.h>

#include "duel/save_rosters.h"
#include "duel_fixture.h"

using duel_fixture::WithGame;

namespace {

// A character line as the save writes it: person, side, ten attributes of `attribute`, spirit,
// stamina, ten growth values, experience, held object, the two move lists and four orders.
std::string SavedCharaLine(const std::string& name, int person, int side, int attribute, const std::string& moves = "-3-200-") {
  std::string line = "C," + name + "," + std::to_string(person) + "," + std::to_string(side) + ",";
  for (int k = 0; k < 10; ++k) line += std::to_string(attribute) + ",";
  line += "50,60,";
  for (int k = 0; k < 10; ++k) line += "1,";
  line += "900,0," + moves + ",-4-,1,2,3,4,";
  return line;
}

std::string SavedRosterFile(const std::vector<std::string>& charas, const std::vector<std::string>& players) {
  std::string text = "check\r\n#CHARADATASTART#\r\n";
  for (const std::string& line : charas) text += line + "\r\n";
  text += "#CHARADATAEND#\r\n#PLAYERDATASTART#\r\n";
  for (const std::string& line : players) text += line + "\r\n";
  return text + "#PLAYERDATAEND#\r\n";
}

void WriteRosterSaves(const testing_support::TempDir& dir) {
  // Slot 0: parties 1 and 2. Slot 1: none. Slot 2: party 1 only, no side-0 line.
  // Slot 3: a short line, a person past the table, a side without a player line, and a good one.
  dir.Write("Datas/Save0.txt", SavedRosterFile({SavedCharaLine("A", 1, 2, 5), SavedCharaLine("B", 2, 1, 3), SavedCharaLine("C", 3, 0, 1)},
                                        {"P,100,7,-1-2-,-1-,9,", "P,200,8,,,10,"}));
  dir.Write("Datas/Save2.txt", SavedRosterFile({SavedCharaLine("D", 1, 1, 2), SavedCharaLine("E", 1, 1, 4)}, {"P,1,2,-5-,,3,"}));
  dir.Write("Datas/Save3.txt", SavedRosterFile({"C,Short,1,1,5,5,", SavedCharaLine("Far", 99, 1, 1), SavedCharaLine("Lost", 2, 3, 1),
                                         SavedCharaLine("Kept", 2, 1, 2, "")},
                                        {"P,1,2,,,3,"}));
}

TEST(DuelSaveRosters, SummaryOfTheEightSlots) {
  WithGame(
      [](CScreenStage& s) {
        duel::ReadSaveSummary(s);
        const SaveSlotSummary& sum = s.saveSlotSummary;
        EXPECT_EQ(sum.saveSlotExists, (std::vector<bool>{true, false, true, true, false, false, false, false}));
        EXPECT_EQ(sum.saveSlotNames[0], (std::vector<std::string>{"A", "B", "C"}));
        EXPECT_EQ(sum.saveSlotTotals[0], (std::vector<int32_t>{50, 30, 10}));
        EXPECT_EQ(sum.saveSlotOrder[0], (std::vector<int32_t>{1, 0}));
        EXPECT_TRUE(sum.saveSlotNames[1].empty() && sum.saveSlotOrder[1].empty());
        EXPECT_EQ(sum.saveSlotOrder[2], (std::vector<int32_t>{0, 1})) << "party 1 only";
        EXPECT_EQ(sum.saveSlotNames[3].size(), 4u);
        EXPECT_EQ(sum.saveSlotTotals[3][0], 10) << "missing fields read 0";
        EXPECT_TRUE(s.fileLines.empty());
      },
      WriteRosterSaves);
}

TEST(DuelSaveRosters, ChosenCharactersAndEveryPartyLine) {
  WithGame(
      [](CScreenStage& s) {
        s.charaRows.assign(10, {});
        s.saveCharaOn.assign(8, {});
        duel::ReadChosenSaveCharacters(s);
        ASSERT_EQ(s.saveCharaValues.size(), 8u);
        for (const auto& slot : s.saveCharaValues) EXPECT_TRUE(slot.empty());
        EXPECT_EQ(s.savePlayerValues[0], (std::vector<std::vector<int32_t>>{{100, 7, 9}, {200, 8, 10}}));
        EXPECT_EQ(s.savePlayerBags[0], (std::vector<std::vector<int32_t>>{{1, 2}, {}}));
        EXPECT_EQ(s.savePlayerOwned[0], (std::vector<std::vector<int32_t>>{{1}, {}}));
        EXPECT_TRUE(s.savePlayerValues[1].empty());
        EXPECT_EQ(s.savePlayerBags[2], (std::vector<std::vector<int32_t>>{{5}}));

        duel::ClearSaveCharacters(s);
        s.saveCharaOn[0] = {true, false, true, true};  // a bit past the last line does nothing
        s.saveCharaOn[3] = {true, true, true, true};
        duel::ReadChosenSaveCharacters(s);
        ASSERT_EQ(s.saveCharaValues[0].size(), 2u);
        const std::vector<int32_t>& a = s.saveCharaValues[0][0];
        ASSERT_EQ(a.size(), 30u);
        EXPECT_EQ(a[0], 1);
        EXPECT_EQ(a[1], 2);
        EXPECT_EQ(a[12], 50);
        EXPECT_EQ(a[24], 900);
        EXPECT_EQ(a[29], 4);
        EXPECT_EQ(s.saveCharaNames[0], (std::vector<std::string>{"A", "C"}));
        EXPECT_EQ(s.saveCharaMoves[0][0], (std::vector<uint8_t>{3, 200}));
        // Slot 3: the short line and the person past the table are not taken; side 3 has no player line.
        EXPECT_EQ(s.saveCharaNames[3], (std::vector<std::string>{"Lost", "Kept"}));
        ASSERT_EQ(s.saveCharaValues[3].size(), 2u);
        EXPECT_EQ(s.saveCharaValues[3][0][1], 0);
        EXPECT_EQ(s.saveCharaValues[3][1][1], 1);
        EXPECT_EQ(s.saveCharaMoves[3].size(), 2u);
        EXPECT_TRUE(s.saveCharaMoves[3][1].empty());
      },
      WriteRosterSaves);
}

}  // namespace
