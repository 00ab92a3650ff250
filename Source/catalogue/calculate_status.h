// The growth tables from which a fighter's ten starting attributes are worked out: a table of 20
// personality rows and a table of family rows (read from two data files), and two built-in growth
// tables that scale a base value by the personal and family value of an attribute.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

// Which growth table applies: 0 the individual type, any other value the team type. Set to 0 at start
// and changed only by the edit mode; fighters made afterwards follow it.
extern uint8_t g_abilityType;

class CalculateStatus {
 public:
  static constexpr int kPersonalRows = 20;
  static constexpr int kColumns = 10;       // punch, kick, weapon, throw, agility, jump, guard, defence,
                                            // spirit, stamina
  static constexpr int kPersonalValues = 10;  // personal values 0..9
  static constexpr int kFamilyValues = 7;     // family values 0..6
  static constexpr size_t kLineLength = 254;  // a longer line ends the reading of a growth file
  using Row = std::array<int32_t, kColumns>;

  // Reads the two growth files; a missing personal file leaves the built-in personal table, a missing
  // family file an empty family table. A file that is there but holds not one value (empty, a header
  // only, or lines without values) counts as missing, and is named.
  explicit CalculateStatus(const std::string& personalPath = "Datas/personalstatus.txt",
                           const std::string& familyPath = "Datas/familystatus.txt");

  // The attribute of `column` grown from `base` by the personal row's and the family row's values, with
  // the growth table that g_abilityType selects. A row or column that does not exist grows nothing.
  int32_t Calculate(int32_t base, int32_t personalRow, int32_t familyRow, int32_t column) const;
  // base × (16 + g) / 16 rounded half up (toward zero for a negative base), g from the first or the
  // second growth table. Values outside the tables count as their nearest edge.
  static int32_t ApplyGrowth(int32_t base, int32_t personalValue, int32_t familyValue);
  static int32_t ApplyGrowth2(int32_t base, int32_t personalValue, int32_t familyValue);

  // The rows of the two files, header line included (line 1 is skipped). False when not one value
  // was read (the rows read are kept all the same).
  bool ReadPersonalLines(const std::vector<std::string>& lines);
  bool ReadFamilyLines(const std::vector<std::string>& lines);

  static const std::array<Row, kPersonalRows>& BuiltInPersonalTable();

  std::array<Row, kPersonalRows> personalTable;
  std::vector<Row> familyTable;
};
