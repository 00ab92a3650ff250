// The growth-file readers over arbitrary bytes, read as the personal and as the family file, followed
// by growth calculations over every row the reading produced and a few that it did not.
#include <cstddef>
#include <cstdint>
#include <string>

#include "catalogue/calculate_status.h"
#include "platform/text_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string bytes(reinterpret_cast<const char*>(data), size);
  auto lines = plat::SplitLines(plat::TextModeBytes(bytes), CalculateStatus::kLineLength);
  CalculateStatus growth("/nonexistent/personal", "/nonexistent/family");
  growth.ReadPersonalLines(lines);
  growth.ReadFamilyLines(lines);
  int32_t families = int32_t(growth.familyTable.size());
  for (int32_t row = -1; row <= CalculateStatus::kPersonalRows; ++row) {
    for (int32_t family = -1; family <= families && family < 64; ++family) {
      for (int32_t column = -1; column <= CalculateStatus::kColumns; ++column) {
        g_abilityType = uint8_t(column & 1);
        const int32_t offset = column < 0 ? 0 : column;  // bases near both ends of the 32-bit range
        (void)growth.Calculate(2147483647 - offset, row, family, column);
        (void)growth.Calculate(-2147483647 - 1 + offset, row, family, column);
      }
    }
  }
  return 0;
}
