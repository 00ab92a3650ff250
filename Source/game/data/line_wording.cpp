/*
 * Builds English fragments for the damage lines: counts, lists, joins and line numbers counted
 * from 1, made from LineSpan indexes counted from 0.
 */
#include "game/data/line_wording.h"

#include <array>

namespace datafile {

std::string Counted(size_t count, const std::string& what) {
  static constexpr std::array<const char*, 4> kWords = {"no", "one", "two", "three"};
  // Counts below four are words, and only counts of two or more take an "s": 0 gives "no start
  // marker", 12 gives "12 start markers".
  return (count < kWords.size() ? kWords[count] : std::to_string(count)) + " " + what + (count <= 1 ? "" : "s");
}

std::string Listed(const std::vector<std::string>& items) {
  std::string text;
  for (size_t k = 0; k < items.size(); ++k) text += (k == 0 ? "" : k + 1 == items.size() ? " and " : ", ") + items[k];
  return text;
}

std::string Joined(const std::vector<std::string>& items, const char* between) {
  std::string text;
  // An item added while the text is still empty gets no separator, so leading empty items add
  // none.
  for (const std::string& item : items) text += (text.empty() ? "" : between) + item;
  return text;
}

std::string LineRange(const LineSpan& span) {
  // The int64_t cast keeps the +1 from overflowing at the int32_t maximum.
  const std::string first = std::to_string(int64_t(span.first) + 1);
  return span.first == span.last ? first : first + " to " + std::to_string(int64_t(span.last) + 1);
}

std::string LineNumbers(const LineSpan& span) { return (span.first == span.last ? "line " : "lines ") + LineRange(span); }

std::string Across(const std::vector<std::string>& markerNames) {
  if (markerNames.empty()) return "";
  // With more than four names, only their count and the first and last names are given.
  if (markerNames.size() <= 4) return ", across " + Listed(markerNames);
  return ", across the markers of " + std::to_string(markerNames.size()) + " sections (" + markerNames.front() +
         " to " + markerNames.back() + ")";
}

}  // namespace datafile
