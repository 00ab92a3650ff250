// The shape that most table lines share: a name in field 0, list fields picked out by their field
// number, and every other field a number of the row. The row's numbers follow row style B (the last
// number, normally the empty piece after the closing comma, is removed again). Each row keeps its own
// list texts, so a line that stops before its list fields gets empty lists and later rows are not
// moved onto the wrong lists.
#pragma once
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "game/data/data_file.h"

namespace tables {

struct RoutedRow {
  std::string name;
  std::vector<int32_t> numbers;
  std::vector<std::string> lists;  // one text per list field asked for, empty when the line lacks it
};

// Cuts one data line: field 0 the name, the fields numbered in listFields kept as texts (in that
// order), all others converted in the given base.
RoutedRow ParseRoutedRow(std::string_view line, std::initializer_list<int> listFields, int base = 10);

// Every data line of a section, in file order.
std::vector<RoutedRow> ParseRoutedSection(const std::vector<std::string>& lines, std::string_view startMarker,
                                          std::string_view endMarker, std::initializer_list<int> listFields,
                                          int base = 10);

// The data lines of a section, in file order (none when the section has no data lines); `found`, when
// given, is set to where the search landed.
std::vector<std::string_view> SectionLines(const std::vector<std::string>& lines, std::string_view startMarker,
                                           std::string_view endMarker, datafile::Section* found = nullptr);

// A row's numbers narrowed to a table's element type.
template <class T>
std::vector<T> NarrowAll(const std::vector<int32_t>& values) {
  std::vector<T> out;
  out.reserve(values.size());
  for (int32_t v : values) out.push_back(datafile::Narrow<T>(v));
  return out;
}

// Field k of a line as the comma walk gives it (field 0 after the first comma), or empty when the line
// has no field k; `present` tells which.
std::string_view FieldAt(const std::vector<std::string_view>& fields, size_t k, bool* present = nullptr);
// Every comma field of a line (the piece after the last comma included).
std::vector<std::string_view> Fields(std::string_view line);

}  // namespace tables
