#include "catalogue/calculate_status.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>
#include <string_view>

#include "platform/problem_log.h"
#include "platform/text_file.h"
#include "shell/leading_integer.h"

uint8_t g_abilityType = 0;

namespace {

using GrowthTable = std::array<std::array<int, CalculateStatus::kPersonalValues>, CalculateStatus::kFamilyValues>;

// Growth steps in sixteenths: row = family value, column = personal value. Individual type.
constexpr GrowthTable kGrowth = {{
    {-13, -10, -8, -6, -5, -4, -3, -1, 1, 9},
    {-11, -8, -6, -4, -3, -2, -1, 1, 3, 11},
    {-10, -7, -5, -3, -2, -1, 0, 2, 4, 12},
    {-9, -6, -4, -2, -1, 0, 1, 3, 5, 13},
    {-8, -5, -3, -1, 0, 1, 2, 4, 6, 14},
    {-7, -4, -2, 0, 1, 2, 3, 5, 7, 15},
    {-5, -2, 0, 2, 3, 4, 5, 7, 9, 17},
}};

// Team type.
constexpr GrowthTable kGrowth2 = {{
    {-13, -11, -9, -8, -7, -6, -5, -4, -2, 5},
    {-11, -9, -7, -6, -5, -4, -3, -2, 0, 7},
    {-9, -7, -5, -4, -3, -2, -1, 0, 2, 9},
    {-7, -5, -3, -2, -1, 0, 1, 2, 4, 11},
    {-5, -3, -1, 0, 1, 2, 3, 4, 6, 13},
    {-3, -1, 1, 2, 3, 4, 5, 6, 8, 15},
    {-1, 1, 3, 4, 5, 6, 7, 8, 10, 17},
}};

// The personal table used when "personalstatus.txt" cannot be opened, and for rows it lacks.
constexpr std::array<CalculateStatus::Row, CalculateStatus::kPersonalRows> kBuiltInPersonal = {{
    {9, 7, 3, 6, 4, 0, 2, 5, 1, 8}, {3, 9, 0, 2, 8, 6, 7, 1, 5, 4}, {1, 5, 9, 4, 7, 3, 0, 6, 8, 2},
    {6, 1, 4, 9, 0, 5, 8, 3, 2, 7}, {2, 3, 5, 7, 9, 1, 4, 8, 6, 0}, {5, 8, 2, 0, 6, 9, 1, 4, 7, 3},
    {8, 4, 1, 3, 5, 2, 9, 7, 0, 6}, {0, 6, 8, 5, 2, 7, 3, 9, 4, 1}, {4, 0, 7, 1, 3, 8, 6, 2, 9, 5},
    {7, 2, 6, 8, 1, 4, 5, 0, 3, 9}, {9, 8, 3, 7, 5, 1, 4, 0, 6, 2}, {5, 9, 4, 3, 7, 8, 0, 6, 2, 1},
    {6, 1, 9, 8, 4, 2, 7, 3, 5, 0}, {8, 4, 7, 9, 6, 5, 1, 2, 0, 3}, {4, 2, 8, 0, 9, 6, 3, 5, 1, 7},
    {0, 7, 6, 5, 8, 9, 2, 1, 3, 4}, {7, 6, 0, 1, 2, 3, 9, 4, 8, 5}, {3, 0, 2, 6, 1, 7, 5, 9, 4, 8},
    {1, 3, 5, 2, 0, 4, 8, 7, 9, 6}, {2, 5, 1, 4, 3, 0, 6, 8, 7, 9},
}};

int32_t Grow(const GrowthTable& table, int32_t base, int32_t personalValue, int32_t familyValue) {
  int p = std::clamp<int32_t>(personalValue, 0, CalculateStatus::kPersonalValues - 1);
  int f = std::clamp<int32_t>(familyValue, 0, CalculateStatus::kFamilyValues - 1);
  double x = (table[f][p] * 0.0625 + 1) * base;
  double t = std::trunc(x);
  int64_t result = int64_t(t);
  if (x - t >= 0.5) ++result;
  return int32_t(result);
}

}  // namespace

const std::array<CalculateStatus::Row, CalculateStatus::kPersonalRows>& CalculateStatus::BuiltInPersonalTable() {
  return kBuiltInPersonal;
}

namespace {

// Reads one growth file with `read`; a file that cannot be read, or from which not one value is read,
// leaves the table as `fallBack` says (and is named once, unless its folder is one the run does not use,
// named for all its files).
template <class Read, class FallBack>
void ReadGrowthFile(const std::string& path, const char* instead, Read read, FallBack fallBack) {
  plat::ReadResult unread;
  const size_t named = plat::ReportsNaming(path);
  const auto lines = plat::ReadTextLines(path, CalculateStatus::kLineLength, &unread);
  if (!lines) {
    if (!plat::InFolderNotUsed(path)) plat::ReportFileProblem(path, 0, unread.problem + instead);
  } else if (!read(*lines)) {
    fallBack();
    if (plat::ReportsNaming(path) == named) {
      std::string problem = "holds no row of values";
      problem += instead;
      plat::ReportFileProblem(path, 0, problem);
    }
  }
}

}  // namespace

CalculateStatus::CalculateStatus(const std::string& personalPath, const std::string& familyPath)
    : personalTable(kBuiltInPersonal) {
  ReadGrowthFile(
      personalPath, "; the built-in growth table is used",
      [this](const std::vector<std::string>& lines) { return ReadPersonalLines(lines); },
      [this] { personalTable = kBuiltInPersonal; });
  ReadGrowthFile(
      familyPath, "; the family growth table stays empty",
      [this](const std::vector<std::string>& lines) { return ReadFamilyLines(lines); },
      [this] { familyTable.clear(); });
}

bool CalculateStatus::ReadPersonalLines(const std::vector<std::string>& lines) {
  // Line 2 is row 0. Rows the file does not reach keep the built-in values; lines past row 19 are ignored.
  bool anyValue = false;
  for (size_t n = 1; n < lines.size() && n <= size_t(kPersonalRows); ++n) {
    std::string_view line = lines[n];
    Row row{};
    size_t from = 0;
    for (int k = 0; k < kColumns; ++k) {
      size_t open = line.find(',', from);
      if (open == std::string_view::npos) break;  // no further values: the rest stay 0
      size_t close = line.find(',', open + 1);
      if (close != std::string_view::npos) {
        row[k] = LeadingInteger(line.substr(open + 1, close - open - 1));
        anyValue = true;
      }
      from = open + 1;
    }
    personalTable[n - 1] = row;
  }
  return anyValue;
}

bool CalculateStatus::ReadFamilyLines(const std::vector<std::string>& lines) {
  // Every line after the header is one row, so that row numbers follow the file's lines.
  bool anyValue = false;
  for (size_t n = 1; n < lines.size(); ++n) {
    std::string_view line = lines[n];
    Row row{};
    size_t from = line.find(',');
    if (from != std::string_view::npos) {
      from = line.find(',', from + 1);  // the closing comma of the name field
      int place = 0;
      while (from != std::string_view::npos) {
        size_t close = line.find(',', from + 1);
        // The text after the last comma takes a place but always reads as 0.
        int32_t value = close == std::string_view::npos ? 0 : LeadingInteger(line.substr(from + 1, close - from - 1));
        anyValue = anyValue || close != std::string_view::npos;
        if (place < kColumns) row[place] = value;
        ++place;
        from = close;
      }
    }
    familyTable.push_back(row);
  }
  return anyValue;
}

int32_t CalculateStatus::ApplyGrowth(int32_t base, int32_t personalValue, int32_t familyValue) {
  return Grow(kGrowth, base, personalValue, familyValue);
}

int32_t CalculateStatus::ApplyGrowth2(int32_t base, int32_t personalValue, int32_t familyValue) {
  return Grow(kGrowth2, base, personalValue, familyValue);
}

int32_t CalculateStatus::Calculate(int32_t base, int32_t personalRow, int32_t familyRow, int32_t column) const {
  if (personalRow < 0 || personalRow >= kPersonalRows || familyRow < 0 || size_t(familyRow) >= familyTable.size() ||
      column < 0 || column >= kColumns) {
    return base;
  }
  int32_t p = personalTable[personalRow][column];
  int32_t f = familyTable[familyRow][column];
  return g_abilityType != 0 ? ApplyGrowth2(base, p, f) : ApplyGrowth(base, p, f);
}
