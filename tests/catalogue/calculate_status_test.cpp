// Growth of the starting attributes: the formula, the two growth files and what bad files give.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalogue/calculate_status.h"
#include "support/temp_dir.h"

namespace {

using Row = CalculateStatus::Row;
using testing_support::TempDir;

class AbilityTypeReset : public ::testing::Test {
 protected:
  void TearDown() override { g_abilityType = 0; }
};

// A growth object read from files with these contents (nullptr: the file is missing).
CalculateStatus FromFiles(const TempDir& dir, const char* personal, const char* family) {
  if (personal) dir.Write("personal.txt", personal);
  if (family) dir.Write("family.txt", family);
  return CalculateStatus((dir / "personal.txt").string(), (dir / "family.txt").string());
}

TEST(GrowthFormulaTest, RoundsHalvesUpAndTruncatesNegativeBases) {
  struct Case {
    int base, personal, family;
    bool team;
    int expected;
  } cases[] = {
      {10, 3, 1, false, 8},     // step -4: 7.5 goes up
      {18, 0, 0, false, 3},     // step -13: 3.375
      {18, 9, 6, false, 37},    // step 17: 37.125
      {100, 9, 6, false, 206},  // 206.25
      {20, 8, 2, false, 25},    // step 4: exactly 25
      {0, 0, 0, false, 0},
      {0, 9, 6, true, 0},
      {-10, 3, 1, false, -7},   // -7.5 truncates toward zero, the half is not raised
      {10, 3, 0, true, 5},      // team table step -8: exactly 5
      {10, 9, 6, true, 21},     // team table step 17: 20.625
      {7, 6, 2, false, 7},      // step 0
  };
  for (const Case& c : cases) {
    int got = c.team ? CalculateStatus::ApplyGrowth2(c.base, c.personal, c.family)
                     : CalculateStatus::ApplyGrowth(c.base, c.personal, c.family);
    EXPECT_EQ(got, c.expected) << "base " << c.base << " p " << c.personal << " f " << c.family;
  }
}

TEST(GrowthFormulaTest, ValuesOutsideTheTablesCountAsTheNearestEdge) {
  EXPECT_EQ(CalculateStatus::ApplyGrowth(100, 12, 9), CalculateStatus::ApplyGrowth(100, 9, 6));
  EXPECT_EQ(CalculateStatus::ApplyGrowth2(100, -3, -1), CalculateStatus::ApplyGrowth2(100, 0, 0));
}

TEST_F(AbilityTypeReset, AnyNonZeroTypeSelectsTheTeamTable) {
  TempDir dir;
  // Personal row 0 column 0 is 9; family row 0 column 0 is 0: step 9 (individual) or 5 (team).
  CalculateStatus growth = FromFiles(dir, nullptr, "header\n,a,0,0,0,0,0,0,0,0,0,0,\n");
  g_abilityType = 0;
  EXPECT_EQ(growth.Calculate(16, 0, 0, 0), 25);
  g_abilityType = 1;
  EXPECT_EQ(growth.Calculate(16, 0, 0, 0), 21);
  g_abilityType = 2;
  EXPECT_EQ(growth.Calculate(16, 0, 0, 0), 21);
}

TEST(GrowthFilesTest, MissingFilesGiveTheBuiltInPersonalTableAndNoFamilyRows) {
  TempDir dir;
  CalculateStatus growth = FromFiles(dir, nullptr, nullptr);
  EXPECT_EQ(growth.personalTable[0], (Row{9, 7, 3, 6, 4, 0, 2, 5, 1, 8}));
  EXPECT_EQ(growth.personalTable[19], (Row{2, 5, 1, 4, 3, 0, 6, 8, 7, 9}));
  EXPECT_TRUE(growth.familyTable.empty());
  // With no family row nothing grows.
  EXPECT_EQ(growth.Calculate(123, 0, 0, 0), 123);
}

TEST(GrowthFilesTest, BuiltInPersonalRowsArePermutationsAndColumnsHoldEachValueTwice) {
  const auto& table = CalculateStatus::BuiltInPersonalTable();
  for (int column = 0; column < 10; ++column) {
    std::vector<int> count(10);
    for (const Row& row : table) ++count[row[column]];
    EXPECT_EQ(count, std::vector<int>(10, 2)) << "column " << column;
  }
  for (const Row& row : table) {
    std::vector<int> count(10);
    for (int v : row) ++count[v];
    EXPECT_EQ(count, std::vector<int>(10, 1));
  }
}

TEST(GrowthFilesTest, PersonalLinesFillRowsByCommaClosedValues) {
  TempDir dir;
  CalculateStatus growth = FromFiles(dir,
                                     "label,p0,p1,p2,p3,p4,p5,p6,p7,p8,p9,\r\n"
                                     ", 3, 9, 0, 2, 8, 6, 7, 1, 5, 4,\r\n"
                                     ", 3, 9, 0, 2, 8, 6, 7, 1, 5, 4\r\n"
                                     "x,+1,-2,abc,7z, ,,0008,5,5,5,9\r\n",
                                     nullptr);
  EXPECT_EQ(growth.personalTable[0], (Row{3, 9, 0, 2, 8, 6, 7, 1, 5, 4}));
  EXPECT_EQ(growth.personalTable[1], (Row{3, 9, 0, 2, 8, 6, 7, 1, 5, 0}));  // no final comma
  EXPECT_EQ(growth.personalTable[2], (Row{1, -2, 0, 7, 0, 0, 8, 5, 5, 5}));
  // Rows the file does not reach keep the built-in values.
  EXPECT_EQ(growth.personalTable[3], CalculateStatus::BuiltInPersonalTable()[3]);
}

TEST(GrowthFilesTest, FamilyLinesSkipTheNameAndNeverReadTheTextAfterTheLastComma) {
  TempDir dir;
  CalculateStatus growth = FromFiles(dir, nullptr,
                                     "#header\n"
                                     ",strong,6,6,6,6,6,6,6,6,6,6,\n"
                                     ",open,1,2,3,4,5,6,0,1,2,3\n"
                                     ",short,4,5,6\n"
                                     ",long,1,1,1,1,1,1,1,1,1,1,2,2,2,\n"
                                     "no commas at all\n"
                                     ",\n");
  ASSERT_EQ(growth.familyTable.size(), 6u);  // one row per line after the header
  EXPECT_EQ(growth.familyTable[0], (Row{6, 6, 6, 6, 6, 6, 6, 6, 6, 6}));
  EXPECT_EQ(growth.familyTable[1], (Row{1, 2, 3, 4, 5, 6, 0, 1, 2, 0}));
  EXPECT_EQ(growth.familyTable[2], (Row{4, 5, 0, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(growth.familyTable[3], (Row{1, 1, 1, 1, 1, 1, 1, 1, 1, 1}));
  EXPECT_EQ(growth.familyTable[4], Row{});
  EXPECT_EQ(growth.familyTable[5], Row{});
}

TEST(GrowthFilesTest, ALineLongerThan254CharactersEndsTheReading) {
  TempDir dir;
  std::string fits = ",f," + std::string(250, '1') + ",";  // 254 characters
  std::string tooLong = ",f," + std::string(251, '1') + ",";
  std::string personal = "h\n,1,1,1,1,1,1,1,1,1,1,\n" + tooLong + "\n,2,2,2,2,2,2,2,2,2,2,\n";
  std::string family = "h\n,a,1,1,1,1,1,1,1,1,1,1,\n" + fits + "\n" + tooLong + "\n,b,2,2,2,2,2,2,2,2,2,2,\n";
  CalculateStatus growth = FromFiles(dir, personal.c_str(), family.c_str());
  EXPECT_EQ(growth.personalTable[0], (Row{1, 1, 1, 1, 1, 1, 1, 1, 1, 1}));
  EXPECT_EQ(growth.personalTable[1], CalculateStatus::BuiltInPersonalTable()[1]);
  ASSERT_EQ(growth.familyTable.size(), 2u);
  EXPECT_EQ(growth.familyTable[1], (Row{2147483647}));  // 250 digits stop at the 32-bit limit
}

TEST(GrowthFilesTest, BadRowsAndValuesGrowSafely) {
  TempDir dir;
  std::string personal = "h\n";
  for (int r = 0; r < 25; ++r) personal += ",99,-5,3,3,3,3,3,3,3,3,\n";  // 25 data lines: the last 5 are extra
  CalculateStatus growth =
      FromFiles(dir, personal.c_str(), "h\n,a,77,-8,2147483648,9999999999999,0,0,0,0,0,0,\n\x1A,b,6,6,6,6,6,6,6,6,6,6,\n");
  ASSERT_EQ(growth.familyTable.size(), 1u);  // text mode stops at the end-of-file byte
  EXPECT_EQ(growth.familyTable[0][2], 2147483647);
  // Values outside the tables count as their nearest edge: personal 99 → 9, family 77 → 6 (step 17).
  EXPECT_EQ(growth.Calculate(16, 0, 0, 0), 33);
  // personal -5 → 0, family -8 → 0 (step -13).
  EXPECT_EQ(growth.Calculate(16, 19, 0, 1), 3);
  // Rows and columns that do not exist grow nothing.
  struct Missing {
    int row, family, column;
  } missing[] = {{20, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 10}, {0, 0, -1}};
  for (const Missing& m : missing) {
    EXPECT_EQ(growth.Calculate(50, m.row, m.family, m.column), 50) << m.row << " " << m.family << " " << m.column;
  }
}

}  // namespace
