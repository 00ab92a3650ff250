/*
 * Cuts comma-separated table lines into fields. SectionLines finds a section's data lines,
 * ParseRoutedRow sends each line's pieces to the name, the list texts or the numbers, and
 * ParseRoutedSection joins the two. Fields and FieldAt give plain field access for tables of other
 * shapes.
 */
#include "game/tables/routed_row.h"

#include <algorithm>

namespace tables {

RoutedRow ParseRoutedRow(std::string_view line, std::initializer_list<int> listFields, int base) {
  RoutedRow row;
  row.lists.resize(listFields.size());
  int counter = 0;
  datafile::WalkPieces(line, ',', [&](std::string_view piece) {
    const int k = counter++;
    if (k == 0) {
      row.name.assign(piece);
      return;
    }
    // A piece whose field number is in listFields goes to the slot of its place in that list, so
    // {9, 10} puts field 9 in lists[0] and field 10 in lists[1].
    auto list = std::find(listFields.begin(), listFields.end(), k);
    if (list != listFields.end()) {
      row.lists[size_t(list - listFields.begin())].assign(piece);
      return;
    }
    row.numbers.push_back(datafile::ToLong(piece, base));
  });
  // The last number is dropped whatever it held: ",A,3,4," gives {3, 4, 0} before this and {3, 4}
  // after it.
  if (!row.numbers.empty()) row.numbers.pop_back();
  return row;
}

std::vector<std::string_view> SectionLines(const std::vector<std::string>& lines, std::string_view startMarker,
                                           std::string_view endMarker, datafile::Section* found) {
  const datafile::Section section = datafile::FindSection(lines, startMarker, endMarker);
  if (found) *found = section;
  std::vector<std::string_view> out;
  for (int32_t r = 0; r < section.Count(); ++r) out.emplace_back(lines[size_t(section.First() + r)]);
  return out;
}

std::vector<RoutedRow> ParseRoutedSection(const std::vector<std::string>& lines, std::string_view startMarker,
                                          std::string_view endMarker, std::initializer_list<int> listFields, int base) {
  std::vector<RoutedRow> rows;
  for (std::string_view line : SectionLines(lines, startMarker, endMarker))
    rows.push_back(ParseRoutedRow(line, listFields, base));
  return rows;
}

std::vector<std::string_view> Fields(std::string_view line) {
  std::vector<std::string_view> out;
  datafile::WalkPieces(line, ',', [&](std::string_view piece) { out.push_back(piece); });
  return out;
}

std::string_view FieldAt(const std::vector<std::string_view>& fields, size_t k, bool* present) {
  if (present) *present = k < fields.size();
  return k < fields.size() ? fields[k] : std::string_view();
}

}  // namespace tables
