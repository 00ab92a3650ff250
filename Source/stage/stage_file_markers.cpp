// The marker lines of a stage file, found in one pass, and the searches the reader makes with them.
#include <algorithm>

#include "stage/stage_file_record.h"

namespace stagefile {

size_t SectionNumber(std::string_view name) {
  return size_t(std::find(kSectionNames.begin(), kSectionNames.end(), name) - kSectionNames.begin());
}

SectionShape ShapeOf(size_t section) {
  const std::string_view name = section < kSectionCount ? kSectionNames[section] : "";
  if (name == "OUTSIDELEFT" || name == "FIELDTYPE" || name == "DUELSTANDPOINT" || name == "CONNECT")
    return SectionShape::kOneLine;
  if (name == "ANITYPE") return SectionShape::kFirstLine;
  if (name == "AIROBJECTHEIGHT" || name == "AIROBJECTSLOPE" || name == "AIROBJECTFLOOR") return SectionShape::kBlocks;
  return SectionShape::kLines;
}

MarkerIndex::MarkerIndex(const std::vector<std::string>& lines) : lineCount_(int32_t(lines.size())) {
  for (size_t i = 0; i < lines.size(); ++i) {
    std::string_view name = lines[i];
    if (name.size() < 3 || name.front() != '#' || name.back() != '#') continue;
    name = name.substr(1, name.size() - 2);
    bool start = false;
    if (name.ends_with("START")) {
      start = true;
      name.remove_suffix(5);
    } else if (name.ends_with("END")) {
      name.remove_suffix(3);
    } else {
      continue;
    }
    const size_t section = SectionNumber(name);
    if (section == kSectionCount) continue;
    markers_.push_back({int32_t(i), uint8_t(section), start});
    bySection_[section * 2 + !start].push_back(int32_t(i));
  }
}

bool MarkerIndex::Last(size_t section, bool start, int32_t& line) const {
  const std::vector<int32_t>& found = Lines(section, start);
  if (found.empty()) return false;
  line = found.back();
  return true;
}

bool MarkerIndex::FirstFrom(size_t section, bool start, int32_t from, int32_t& line) const {
  const std::vector<int32_t>& found = Lines(section, start);
  const auto it = std::lower_bound(found.begin(), found.end(), from);
  if (it == found.end()) return false;
  line = *it;
  return true;
}

const MarkerIndex::Marker* MarkerIndex::At(int64_t line) const {
  const auto it = std::lower_bound(markers_.begin(), markers_.end(), line,
                                   [](const Marker& m, int64_t l) { return m.line < l; });
  return it != markers_.end() && it->line == line ? &*it : nullptr;
}

std::vector<MarkerIndex::Marker> MarkerIndex::Within(int64_t from, int64_t to) const {
  const auto first = std::lower_bound(markers_.begin(), markers_.end(), from,
                                      [](const Marker& m, int64_t l) { return m.line < l; });
  const auto last = std::upper_bound(first, markers_.end(), to, [](int64_t l, const Marker& m) { return l < m.line; });
  return {first, last};
}

int32_t MarkerIndex::NextAfter(int64_t line) const {
  const auto it = std::upper_bound(markers_.begin(), markers_.end(), line,
                                   [](int64_t l, const Marker& m) { return l < m.line; });
  return it == markers_.end() ? lineCount_ : it->line;
}

std::vector<MarkerIndex::Span> MarkerIndex::LaidOut(size_t section) const {
  std::vector<Span> spans;
  for (const int32_t start : Lines(section, true)) {
    if (ShapeOf(section) == SectionShape::kOneLine || ShapeOf(section) == SectionShape::kFirstLine) {
      if (start + 1 < lineCount_ && !At(start + 1)) spans.push_back({start + 1, start + 1});
      continue;
    }
    const int32_t next = NextAfter(start);
    const Marker* end = At(next);
    if (end && end->section == section && !end->start) spans.push_back({start + 1, next - 1});
  }
  return spans;
}

bool MarkerIndex::OwnLine(size_t section, int64_t line) const {
  if (line < 0 || line >= lineCount_ || At(line)) return false;
  if (ShapeOf(section) == SectionShape::kOneLine || ShapeOf(section) == SectionShape::kFirstLine) {
    const Marker* before = At(line - 1);
    return before && before->section == section && before->start;
  }
  const auto after = std::upper_bound(markers_.begin(), markers_.end(), line,
                                      [](int64_t l, const Marker& m) { return l < m.line; });
  if (after == markers_.begin() || after == markers_.end()) return false;
  const Marker& before = *(after - 1);
  return before.section == section && before.start && after->section == section && !after->start;
}

void ReadRecord::Add(size_t section, SectionRead read) {
  searched_[section] = true;
  reads_[section].push_back(read);
}

void ReadRecord::AddUnread(size_t section) { searched_[section] = true; }

}  // namespace stagefile
