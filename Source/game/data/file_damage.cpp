// The one line of a damaged player's file, worded from its reader's record. Lines are counted from 1, as
// an editor counts them.
#include <algorithm>

#include "game/data/file_record.h"
#include "game/data/line_wording.h"

namespace datafile {

namespace {

using SectionRecord = FileRecord::SectionRecord;
constexpr size_t kNone = size_t(-1);

using Span = LineSpan;

struct Marker {
  int32_t line = 0;
  size_t section = 0;
  bool start = false;
};

// Every marker line of the sections searched, in file order.
class Markers {
 public:
  explicit Markers(const FileRecord& record) : lineCount_(record.LineCount()) {
    const std::vector<SectionRecord>& sections = record.Sections();
    for (size_t k = 0; k < sections.size(); ++k) {
      for (int32_t line : sections[k].starts) markers_.push_back({line, k, true});
      for (int32_t line : sections[k].ends) markers_.push_back({line, k, false});
    }
    std::sort(markers_.begin(), markers_.end(), [](const Marker& a, const Marker& b) { return a.line < b.line; });
  }
  const Marker* At(int64_t line) const {
    const auto it = std::lower_bound(markers_.begin(), markers_.end(), line,
                                     [](const Marker& m, int64_t l) { return m.line < l; });
    return it != markers_.end() && it->line == line ? &*it : nullptr;
  }
  // The first marker line after `line`; the line count when none follows.
  int32_t NextAfter(int64_t line) const {
    const auto it = std::upper_bound(markers_.begin(), markers_.end(), line,
                                     [](int64_t l, const Marker& m) { return l < m.line; });
    return it == markers_.end() ? lineCount_ : it->line;
  }
  std::vector<Marker> Within(const Span& span) const {
    std::vector<Marker> found;
    for (const Marker& m : markers_)
      if (m.line >= span.first && m.line <= span.last) found.push_back(m);
    return found;
  }

 private:
  int32_t lineCount_;
  std::vector<Marker> markers_;
};

bool OneLine(SectionShape shape) { return shape == SectionShape::kOneLine || shape == SectionShape::kFirstLine; }

// The lines the file lays out for a section: for a section of one line (or of its first line only), the
// line after each of its start markers that is no marker line; for the others, the lines between each
// start marker and the marker line after it, when that is its end marker.
std::vector<Span> LaidOut(const SectionRecord& s, size_t section, const Markers& markers, int32_t lineCount) {
  std::vector<Span> spans;
  for (const int32_t start : s.starts) {
    if (OneLine(s.shape)) {
      if (start + 1 < lineCount && !markers.At(start + 1)) spans.push_back({start + 1, start + 1});
      continue;
    }
    const int32_t next = markers.NextAfter(start);
    const Marker* end = markers.At(next);
    if (end && end->section == section && !end->start) spans.push_back({start + 1, next - 1});
  }
  return spans;
}

// "line 8", "lines 8 to 15", "lines 8, 10 and 12 to 13", "lines 8 to 9 and 4 more".
std::string LineList(std::vector<int32_t> lines) {
  std::sort(lines.begin(), lines.end());
  lines.erase(std::unique(lines.begin(), lines.end()), lines.end());
  std::vector<Span> runs;
  for (int32_t line : lines)
    if (!runs.empty() && runs.back().last + 1 == line)
      runs.back().last = line;
    else
      runs.push_back({line, line});
  if (runs.size() == 1) return LineNumbers(runs[0]);
  constexpr size_t kNamed = 3;
  std::vector<std::string> named;
  size_t more = 0;
  for (size_t k = 0; k < runs.size(); ++k)
    if (k < kNamed)
      named.push_back(LineRange(runs[k]));
    else
      more += size_t(runs[k].last - runs[k].first + 1);
  if (more > 0) named.push_back(std::to_string(more) + " more");
  return "lines " + Listed(named);
}

// What the lines read are: "read lines 8 to 16, across its own end marker", "read lines 4 to 15, across
// JOYSTICKPLACE", "read line 2, a marker line of CHARADATA".
std::string ReadFact(const std::vector<SectionRecord>& sections, const Markers& markers, size_t section,
                     const Span& span) {
  if (span.Empty()) return sections[section].shape == SectionShape::kOneLine ? "no line to read" : "read nothing";
  const auto name = [&](const Marker& m) {
    return m.section != section ? sections[m.section].name : m.start ? "its own start marker" : "its own end marker";
  };
  if (span.first == span.last) {
    const Marker* m = markers.At(span.first);
    const std::string what = !m ? "" : m->section != section ? ", a marker line of " + name(*m) : ", " + name(*m);
    return "read " + LineNumbers(span) + what;
  }
  std::vector<std::string> names;
  for (const Marker& m : markers.Within(span))
    if (std::find(names.begin(), names.end(), name(m)) == names.end()) names.push_back(name(m));
  return "read " + LineNumbers(span) + Across(names);
}

// What a section's markers are, where they are not one start and (but for a section of one line) one end
// marker after it. A marker missing from a reading that ended early is missing "before the reading ends".
std::string MarkerFacts(const SectionRecord& s, bool cut) {
  const size_t starts = s.starts.size(), ends = s.ends.size();
  const std::string early = cut ? " before the reading ends" : "";
  if (starts == 0 && ends == 0) return "no markers" + early;
  std::vector<std::string> facts;
  if (starts != 1) facts.push_back(Counted(starts, "start marker") + (starts == 0 ? early : ""));
  if (s.shape == SectionShape::kOneLine) return Joined(facts, ", ");
  if (ends != 1) facts.push_back(Counted(ends, "end marker") + (ends == 0 ? early : ""));
  if (starts == 1 && ends == 1 && s.ends[0] < s.starts[0]) facts.push_back("its end marker before its start marker");
  return Joined(facts, ", ");
}

// Lines a section did not read of those the file lays out for it: a run of lines without a marker line
// belongs to the section whose end marker follows it, or else to the one whose start marker comes before
// it (the lines of a section without its end marker). Of a run the section read nothing of, its lines are
// those that stand next to that marker, up to a blank line (the files keep a blank line between sections,
// and before a section a comment line the reader never looks at); of a run it read some of, those it
// left out. Blank lines hold nothing to read, and a line the reader took for itself (the check line) or
// that stood in for a missing start marker (line 1) is no section's.
struct NotRead {
  Span lines;
  size_t section = kNone;
};

std::vector<NotRead> NotReadRuns(const FileRecord& record, const Markers& markers, const std::vector<Span>& read) {
  const std::vector<SectionRecord>& sections = record.Sections();
  const auto free = [&](int32_t line) { return !record.Blank(line) && !record.TookItself(line); };
  std::vector<NotRead> runs;
  for (int32_t i = 0; i < record.LineCount();) {
    if (markers.At(i)) {
      ++i;
      continue;
    }
    const Span run{i, markers.NextAfter(i) - 1};
    i = run.last + 1;
    const Marker* before = markers.At(int64_t(run.first) - 1);
    const Marker* after = markers.At(int64_t(run.last) + 1);
    // The run is the section's that read some of it, of the two beside it; else the one whose end marker
    // follows it, else the one whose start marker comes before it.
    const size_t ender = after && !after->start ? after->section : kNone;
    const size_t starter = before && before->start ? before->section : kNone;
    size_t owner = kNone;
    bool anyRead = false;
    for (const size_t candidate : {ender, starter}) {
      if (candidate == kNone) continue;
      const Span& r = read[candidate];
      if (!r.Empty() && r.first <= run.last && r.last >= run.first) {
        owner = candidate, anyRead = true;
        break;
      }
      if (owner == kNone) owner = candidate;
    }
    if (owner == kNone || (anyRead && OneLine(sections[owner].shape))) continue;
    std::vector<Span> left;
    if (anyRead) {
      const Span& r = read[owner];
      const int32_t from = sections[owner].starts.empty() ? std::max(run.first, 1) : run.first;
      left = {{from, std::min(run.last, r.first - 1)}, {std::max(run.first, r.last + 1), run.last}};
    } else if (owner == ender) {
      Span part{run.last + 1, run.last};
      while (part.first > run.first && free(part.first - 1)) --part.first;
      left = {part};
    } else {
      Span part{run.first, run.first - 1};
      while (part.last < run.last && free(part.last + 1)) ++part.last;
      left = {part};
    }
    for (Span part : left) {
      while (!part.Empty() && !free(part.first)) ++part.first;
      while (!part.Empty() && !free(part.last)) --part.last;
      if (!part.Empty()) runs.push_back({part, owner});
    }
  }
  return runs;
}

}  // namespace

std::string DamageLine(const FileRecord& record) {
  const int32_t lineCount = record.LineCount();
  const TextCut& cut = record.Cut();
  std::vector<std::string> clauses;
  if (cut.kind == TextCut::kLongLine)
    clauses.push_back("line " + std::to_string(int64_t(cut.line) + 1) + " is longer than " +
                      std::to_string(kLineBuffer - 1) + " characters, so it and every later line are left out");
  if (cut.kind == TextCut::kEndByte)
    clauses.push_back("a 0x1A byte in line " + std::to_string(int64_t(cut.line) + 1) +
                      " ends the reading, so the rest of the file is left out");
  if (lineCount == 0 && cut.kind == TextCut::kNone) clauses.push_back("it holds no line");

  const std::vector<SectionRecord>& sections = record.Sections();
  const Markers markers(record);
  std::vector<Span> read;
  for (const SectionRecord& s : sections) read.push_back({s.first, s.last});
  const std::vector<NotRead> notRead = NotReadRuns(record, markers, read);
  std::vector<std::string> absent;
  // A file without a line is named so; a reading that ended early names the sections it did not reach.
  for (size_t k = 0; k < sections.size() && (lineCount > 0 || cut.kind != TextCut::kNone); ++k) {
    const SectionRecord& s = sections[k];
    const std::vector<Span> laidOut = LaidOut(s, k, markers, lineCount);
    bool named = false;
    std::vector<std::string> facts;
    if (const std::string markerFacts = MarkerFacts(s, cut.kind != TextCut::kNone); !markerFacts.empty())
      facts.push_back(markerFacts);
    if (s.shape == SectionShape::kOneLine) {
      named = !(laidOut.size() == 1 && laidOut[0] == read[k]);
    } else {
      std::vector<Span> filled;
      for (const Span& span : laidOut)
        if (!span.Empty()) filled.push_back(span);
      named = read[k].Empty() ? !filled.empty() : !(filled.size() == 1 && filled[0] == read[k]);
    }
    facts.push_back(ReadFact(sections, markers, k, read[k]));
    // A file may leave a whole section out; one it must hold is named when it does not.
    if (s.starts.empty() && s.ends.empty()) named = named || !s.optional;
    // Nor are a section's lines there when the file, or its reading, ends at its start marker.
    if (s.shape != SectionShape::kOneLine && laidOut.empty() && !s.starts.empty() && s.starts.back() == lineCount - 1) {
      named = true;
      facts.push_back(cut.kind != TextCut::kNone ? "the reading ends at its start marker"
                                                 : "the file ends at its start marker");
    }
    size_t unread = 0, moreUnread = 0;
    for (const NotRead& run : notRead) {
      if (run.section != k) continue;
      if (unread++ < 2)
        facts.push_back(LineNumbers(run.lines) + " not read");
      else
        moreUnread += size_t(run.lines.last - run.lines.first + 1);
    }
    if (moreUnread > 0) facts.push_back(std::to_string(moreUnread) + " more lines not read");
    if (!s.lastValueDropped.empty())
      facts.push_back("the value after the last comma of " + LineList(s.lastValueDropped) + " is not read");
    for (size_t d = 0; d < s.valueDropped.size() && d < 2; ++d)
      facts.push_back("value " + std::to_string(s.valueDropped[d].second) + " of line " +
                      std::to_string(int64_t(s.valueDropped[d].first) + 1) + " is not read");
    if (s.valueDropped.size() > 2) facts.push_back(std::to_string(s.valueDropped.size() - 2) + " more values not read");
    named = named || unread > 0 || !s.lastValueDropped.empty() || !s.valueDropped.empty();
    // The sections the file holds no marker of and that read nothing are named together.
    if (named && s.starts.empty() && s.ends.empty() && read[k].Empty())
      absent.push_back(s.name);
    else if (named)
      clauses.push_back(s.name + ": " + Joined(facts, ", "));
  }
  if (!absent.empty())
    clauses.push_back(Listed(absent) + ": no markers" + (cut.kind != TextCut::kNone ? " before the reading ends" : "") +
                      ", read nothing");
  if (!record.Verdict().empty()) clauses.push_back(record.Verdict());

  return Joined(clauses, "; ");
}

}  // namespace datafile
