// The marker lines of a stage file, found in one pass, and the searches the reader makes with them.
#include <algorithm>
#include <cstdint>
#include <iterator>
#include <optional>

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

namespace {

// The marker a text is, as the file must write it; none when it is no marker.
std::optional<MarkerIndex::Marker> MarkerOf(std::string_view name) {
  if (name.size() < 3 || name.front() != '#' || name.back() != '#') return std::nullopt;
  name = name.substr(1, name.size() - 2);
  bool start = false;
  if (name.ends_with("START")) {
    start = true;
    name.remove_suffix(5);
  } else if (name.ends_with("END")) {
    name.remove_suffix(3);
  } else {
    return std::nullopt;
  }
  const size_t section = SectionNumber(name);
  if (section == kSectionCount) return std::nullopt;
  return MarkerIndex::Marker{0, uint8_t(section), start};
}

// A piece of a line that holds a marker's text otherwise than the file must write it: blanks after it,
// or letters in the other case.
std::optional<MarkerIndex::Marker> SpoiltMarkerOf(std::string_view piece) {
  while (!piece.empty() && (piece.back() == ' ' || piece.back() == '\t')) piece.remove_suffix(1);
  if (piece.size() < 3 || piece.front() != '#' || piece.back() != '#') return std::nullopt;
  std::string upper(piece);
  for (char& c : upper)
    if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
  return MarkerOf(upper);
}

// What a line holds in the order it holds it: markers, and data (any other text).
struct Item {
  int32_t line = 0;
  bool marker = false;
  MarkerIndex::Marker what;
};

}  // namespace

MarkerIndex::MarkerIndex(const std::vector<std::string>& lines) : lineCount_(int32_t(lines.size())) {
  std::vector<Item> items;
  for (size_t i = 0; i < lines.size(); ++i) {
    const int32_t line = int32_t(i);
    if (std::optional<Marker> m = MarkerOf(lines[i])) {
      m->line = line;
      markers_.push_back(*m);
      bySection_[m->section * 2 + !m->start].push_back(line);
      items.push_back({line, true, *m});
      continue;
    }
    // A line end lost or doubled leaves a CR or LF inside the line: the pieces between them are what an
    // editor shows as lines.
    const std::string_view text = lines[i];
    const auto lineEnd = [&text](size_t from) {
      return std::min({text.find('\r', from), text.find('\n', from), text.size()});
    };
    bool any = false;
    for (size_t from = 0; from <= text.size();) {
      const size_t to = lineEnd(from);
      const std::string_view piece = text.substr(from, to - from);
      from = to + 1;
      if (std::optional<Marker> m = SpoiltMarkerOf(piece)) {
        m->line = line;
        spoilt_[m->section * 2 + !m->start].push_back(line);
        items.push_back({line, true, *m});
        any = true;
      } else if (!piece.empty()) {
        items.push_back({line, false, {}});
        any = true;
      }
    }
    if (!any) items.push_back({line, false, {}});  // an empty line, or one of line-end bytes only
  }

  // Where each section's markers stand among the items, for telling a marker out of its place: a start
  // marker after every end marker of its section, an end marker before every start marker.
  std::array<size_t, kSectionCount> firstStart, lastEnd;
  firstStart.fill(SIZE_MAX);
  lastEnd.fill(SIZE_MAX);
  for (size_t k = 0; k < items.size(); ++k) {
    if (!items[k].marker) continue;
    const Marker& m = items[k].what;
    if (m.start && firstStart[m.section] == SIZE_MAX) firstStart[m.section] = k;
    if (!m.start) lastEnd[m.section] = k;
  }
  const auto startOutOfPlace = [&](size_t k) {
    const size_t end = lastEnd[items[k].what.section];
    return end != SIZE_MAX && end < k;
  };
  const auto endOutOfPlace = [&](size_t k) {
    const size_t start = firstStart[items[k].what.section];
    return start != SIZE_MAX && start > k;
  };

  // The runs of data between markers, each given to the sections whose markers stand beside it.
  const auto add = [this](size_t section, const Span& run, bool betweenItsMarkers, bool afterItsStart) {
    std::vector<Span>& spans = laidOut_[section];
    switch (ShapeOf(section)) {
      case SectionShape::kLines:
        if (run.Empty()) return;
        if (!spans.empty() && spans.back().last + 1 >= run.first)
          spans.back().last = std::max(spans.back().last, run.last);
        else
          spans.push_back(run);
        return;
      case SectionShape::kOneLine:
        // Its one line follows its start marker; without that, it stands before its end marker.
        if (!run.Empty()) spans.push_back(afterItsStart ? Span{run.first, run.first} : Span{run.last, run.last});
        return;
      case SectionShape::kFirstLine:
        if (!run.Empty()) spans.push_back({run.first, run.first});
        return;
      case SectionShape::kBlocks:
        // An empty block needs both its markers; lone markers with nothing beside them hold no block.
        if (betweenItsMarkers || !run.Empty()) spans.push_back(run);
        return;
    }
  };
  size_t before = SIZE_MAX;  // the marker item before the run
  Span run{0, -1};
  bool anyData = false;
  for (size_t k = 0; k <= items.size(); ++k) {
    if (k < items.size() && !items[k].marker) {
      if (!anyData) run = {items[k].line, items[k].line};
      run.last = items[k].line;
      anyData = true;
      continue;
    }
    if (!anyData) run = {0, -1};
    const Marker* left = before != SIZE_MAX ? &items[before].what : nullptr;
    const Marker* right = k < items.size() ? &items[k].what : nullptr;
    // A run is the section's whose start marker comes before it (unless another start of that section
    // follows), and the section's whose end marker follows it (unless a marker of that section comes
    // before). When those are two sections and one of the two markers stands out of its place (moved into
    // a section that is not its own), the run is the other's.
    bool byStart = left && left->start && !(right && right->start && right->section == left->section);
    bool byEnd = right && !right->start && !(left && left->section == right->section);
    if (byStart && byEnd) {
      const bool startOut = startOutOfPlace(before), endOut = endOutOfPlace(k);
      if (startOut && !endOut) byStart = false;
      if (endOut && !startOut) byEnd = false;
    }
    // Of a run that two sections keep (the markers between them lost), a section of one line keeps that
    // line, the other the rest; two sections of lines keep it both.
    Span startRun = run, endRun = run;
    if (byStart && byEnd) {
      const bool startOneLine = ShapeOf(left->section) == SectionShape::kOneLine;
      const bool endOneLine = ShapeOf(right->section) == SectionShape::kOneLine;
      if (startOneLine && !endOneLine) endRun.first = run.first + 1;
      if (endOneLine && !startOneLine) startRun.last = run.last - 1;
    }
    if (byStart) add(left->section, startRun, right && right->section == left->section && !right->start, true);
    if (byEnd) add(right->section, endRun, false, false);
    before = k;
    anyData = false;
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

bool MarkerIndex::OwnLine(size_t section, int64_t line) const {
  // The spans stand in file order: the last one that begins at or before the line.
  const std::vector<Span>& spans = laidOut_[section];
  const auto after = std::upper_bound(spans.begin(), spans.end(), line,
                                      [](int64_t l, const Span& s) { return l < s.first; });
  return after != spans.begin() && line <= std::prev(after)->last;
}

void ReadRecord::Add(size_t section, SectionRead read) {
  searched_[section] = true;
  reads_[section].push_back(read);
}

void ReadRecord::AddUnread(size_t section) { searched_[section] = true; }

}  // namespace stagefile
