// Reading the start-up tables by a number that another table gives (a character, family, style,
// colour, growth or person number, a scenario parameter). Those numbers come from data files, so every
// look-up checks them: a number without a row finds nothing, and a short row reads 0 for what it lacks.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace tables {

inline bool InRange(int64_t index, size_t count) { return index >= 0 && uint64_t(index) < count; }

// Row `index` of a table, or null when there is none.
template <class Table>
const typename Table::value_type* RowAt(const Table& table, int64_t index) {
  return InRange(index, table.size()) ? &table[size_t(index)] : nullptr;
}

// Element `column` of a row, or `missing` when the row is shorter (or there is no row).
template <class Row>
typename Row::value_type ValueAt(const Row* row, int64_t column, typename Row::value_type missing = {}) {
  return row && InRange(column, row->size()) ? (*row)[size_t(column)] : missing;
}
template <class Row>
typename Row::value_type ValueAt(const Row& row, int64_t column, typename Row::value_type missing = {}) {
  return ValueAt(&row, column, missing);
}

// Red, green and blue of colour `index` of a colour table. A colour number without a row takes row 0;
// with an empty table, and for values a row lacks, the colour is black.
inline std::array<uint8_t, 3> ColorAt(const std::vector<std::vector<uint8_t>>& table, int64_t index) {
  const std::vector<uint8_t>* row = RowAt(table, index);
  if (!row) row = RowAt(table, 0);
  return {ValueAt(row, 0), ValueAt(row, 1), ValueAt(row, 2)};
}

// The weights of a computer style, always `entries` long: a style number without a row gives all 0.
inline std::vector<int16_t> StyleWeights(const std::vector<std::vector<int16_t>>& rows, int64_t style,
                                         size_t entries = 58) {
  const std::vector<int16_t>* row = RowAt(rows, style);
  std::vector<int16_t> weights(entries, 0);
  for (size_t k = 0; row && k < entries && k < row->size(); ++k) weights[k] = (*row)[k];
  return weights;
}

// A name of a name list (a character, family or style name, or the name of person `index` of a
// family), empty when there is none.
std::string NameAt(const std::vector<std::string>* names, int64_t index);
inline std::string NameAt(const std::vector<std::string>& names, int64_t index) { return NameAt(&names, index); }

}  // namespace tables
