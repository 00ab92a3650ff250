// The wording shared by the one-line reports of damaged files (the player's files and the stage files):
// counts, lists, line numbers counted from 1 as an editor counts them, and the markers a read ran across.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace datafile {

// The lines from `first` to `last` (indexes from 0); an empty span has `last` = `first` - 1.
struct LineSpan {
  int32_t first = 0, last = -1;
  bool Empty() const { return last < first; }
  bool operator==(const LineSpan&) const = default;
};

// "no start marker", "one block", "two end markers", "12 air objects".
std::string Counted(size_t count, const std::string& what);
// "A", "A and B", "A, B and C".
std::string Listed(const std::vector<std::string>& items);
// The items with `between` between them ("A; B; C").
std::string Joined(const std::vector<std::string>& items, const char* between);
// "8", "8 to 15".
std::string LineRange(const LineSpan& span);
// "line 8", "lines 8 to 15".
std::string LineNumbers(const LineSpan& span);
// The markers a read ran across, each named once in file order ("its own end marker", "SHOP"):
// ", across its own end marker", ", across SHOP and WARP", ", across the markers of 10 sections (HEIGHT to
// OBJECTDATA)"; nothing when there are none.
std::string Across(const std::vector<std::string>& markerNames);

}  // namespace datafile
