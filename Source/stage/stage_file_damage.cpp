// The one line of a damaged stage file, worded from the reader's record: for every section whose reads
// are not the lines the file lays out for it, or beside whose markers lie lines that no section read, the
// facts of its markers and of the lines it read. Lines are counted from 1, as an editor counts them.
#include <algorithm>

#include "stage/stage_file_record.h"

namespace stagefile {

namespace {

using Span = MarkerIndex::Span;

// The lines a read took, within the file.
Span ReadSpan(size_t section, const SectionRead& read, int32_t lineCount) {
  if (ShapeOf(section) == SectionShape::kOneLine) {
    const int64_t line = int64_t(read.start) + 1;
    return line >= 0 && line < lineCount ? Span{int32_t(line), int32_t(line)} : Span{};
  }
  const int64_t first = std::max<int64_t>(int64_t(read.start) + 1, 0);
  int64_t last = std::min<int64_t>(int64_t(read.end) - 1, int64_t(lineCount) - 1);
  if (ShapeOf(section) == SectionShape::kFirstLine && int64_t(read.end) - read.start - 1 > 0) last = first;
  return first <= last ? Span{int32_t(first), int32_t(last)} : Span{};
}

bool SameLines(const Span& a, const Span& b) { return (a.Empty() && b.Empty()) || a == b; }

// "no", "one", "two", "three", then digits.
std::string CountWord(size_t count) {
  static constexpr std::array<const char*, 4> kWords = {"no", "one", "two", "three"};
  return count < kWords.size() ? kWords[count] : std::to_string(count);
}

std::string Counted(size_t count, const std::string& what) {
  return CountWord(count) + " " + what + (count <= 1 ? "" : "s");
}

// "A", "A and B", "A, B and C".
std::string Listed(const std::vector<std::string>& names) {
  std::string text;
  for (size_t k = 0; k < names.size(); ++k)
    text += (k == 0 ? "" : k + 1 == names.size() ? " and " : ", ") + names[k];
  return text;
}

std::string LineNumbers(const Span& span) {
  return span.first == span.last ? "line " + std::to_string(int64_t(span.first) + 1)
                                 : "lines " + std::to_string(int64_t(span.first) + 1) + " to " +
                                       std::to_string(int64_t(span.last) + 1);
}

// The marker lines among the lines read: ", across its own end marker", ", across SHOP and WARP".
std::string Across(const MarkerIndex& markers, size_t section, const Span& span) {
  std::vector<std::string> names;
  for (const MarkerIndex::Marker& m : markers.Within(span.first, span.last)) {
    const std::string name = m.section != section ? std::string(kSectionNames[m.section])
                             : m.start            ? "its own start marker"
                                                  : "its own end marker";
    if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
  }
  if (names.empty()) return "";
  if (names.size() <= 4) return ", across " + Listed(names);
  return ", across the markers of " + std::to_string(names.size()) + " sections, " + names.front() + " to " +
         names.back();
}

std::string ReadLines(const MarkerIndex& markers, size_t section, const Span& span) {
  return span.Empty() ? "nothing read" : "read " + LineNumbers(span) + Across(markers, section, span);
}

// What a section's markers are, where they are not one start and one end marker in that order.
std::string MarkerFacts(const MarkerIndex& markers, size_t section, const std::vector<SectionRead>& reads) {
  const size_t starts = markers.Lines(section, true).size(), ends = markers.Lines(section, false).size();
  std::vector<std::string> facts;
  switch (ShapeOf(section)) {
    case SectionShape::kOneLine:
      if (starts != 1) facts.push_back(Counted(starts, "start marker"));
      break;
    case SectionShape::kLines:
    case SectionShape::kFirstLine:
      if (starts != 1) facts.push_back(Counted(starts, "start marker"));
      if (ends != 1) facts.push_back(Counted(ends, "end marker"));
      if (starts == 1 && ends == 1 && markers.Lines(section, false)[0] < markers.Lines(section, true)[0])
        facts.push_back("its end marker before its start marker");
      break;
    case SectionShape::kBlocks:
      if (!reads.empty() && (starts != reads.size() || ends != reads.size()))
        return Counted(starts, "start marker") + " and " + Counted(ends, "end marker") + " for " +
               Counted(reads.size(), "air object");
      break;
  }
  std::string text;
  for (const std::string& fact : facts) text += (text.empty() ? "" : ", ") + fact;
  return text;
}

// The blocks read otherwise than the file lays them out, object by object: "block 0 read lines 5 to 9,
// across its own start marker", "blocks 1 to 7 read nothing".
std::string BlockFacts(const MarkerIndex& markers, size_t section, const std::vector<SectionRead>& reads,
                       const std::vector<Span>& laidOut) {
  if (reads.empty()) return "not read, as no air object is listed";
  constexpr size_t kGroupsNamed = 3;
  std::vector<std::string> groups;
  size_t more = 0;
  for (size_t k = 0; k < reads.size();) {
    const Span span = ReadSpan(section, reads[k], markers.LineCount());
    if (k < laidOut.size() && SameLines(span, laidOut[k])) {
      ++k;
      continue;
    }
    size_t last = k;
    while (last + 1 < reads.size() && reads[last + 1] == reads[k] &&
           !(last + 1 < laidOut.size() && SameLines(span, laidOut[last + 1])))
      ++last;
    if (groups.size() < kGroupsNamed) {
      const std::string objects =
          last == k ? "block " + std::to_string(k) : "blocks " + std::to_string(k) + " to " + std::to_string(last);
      groups.push_back(objects + " " + ReadLines(markers, section, span));
    } else {
      more += last - k + 1;
    }
    k = last + 1;
  }
  if (more > 0) groups.push_back(std::to_string(more) + " more blocks read otherwise");
  std::string text;
  for (const std::string& group : groups) text += (text.empty() ? "" : ", ") + group;
  if (reads.size() < laidOut.size())
    text += (text.empty() ? "" : ", ") + Counted(laidOut.size() - reads.size(), "block") + " past the last air object";
  return text;
}

// A run of lines that no section read, beside the markers or the lines of the sections it is told with.
struct Unread {
  Span lines;
  std::vector<size_t> sections;
};

std::vector<Unread> UnreadRuns(const MarkerIndex& markers, const ReadRecord& record,
                               const std::array<std::vector<Span>, kSectionCount>& spans) {
  const int32_t lineCount = markers.LineCount();
  // How many reads cover each line, from the change at each read's first line and after its last.
  std::vector<int32_t> change(size_t(lineCount) + 1, 0);
  for (size_t k = 0; k < kSectionCount; ++k)
    for (const Span& span : spans[k]) {
      ++change[size_t(span.first)];
      --change[size_t(span.last) + 1];
    }
  std::vector<bool> read(size_t(lineCount), false);
  for (int32_t i = 0, covered = 0; i < lineCount; ++i) read[size_t(i)] = (covered += change[size_t(i)]) > 0;

  const auto readBy = [&](int64_t line, std::vector<size_t>& sections) {
    if (line < 0 || line >= lineCount || markers.At(line)) return;
    for (size_t k = 0; k < kSectionCount; ++k)
      for (const Span& span : spans[k])
        if (line >= span.first && line <= span.last) {
          sections.push_back(k);
          break;
        }
  };
  std::vector<Unread> runs;
  for (int32_t i = 0; i < lineCount;) {
    if (read[size_t(i)] || markers.At(i)) {
      ++i;
      continue;
    }
    Unread run{{i, i}, {}};
    while (run.lines.last + 1 < lineCount && !read[size_t(run.lines.last) + 1] && !markers.At(run.lines.last + 1))
      ++run.lines.last;
    i = run.lines.last + 1;
    // Lines right before an end marker are that section's; else lines right after a start marker (the
    // lines of a section whose end marker is missing); else lines beside the lines a section read (the
    // rows before a missing start marker).
    const MarkerIndex::Marker* before = markers.At(int64_t(run.lines.first) - 1);
    const MarkerIndex::Marker* after = markers.At(int64_t(run.lines.last) + 1);
    if (after && !after->start) {
      if (record.Searched(after->section)) run.sections.push_back(after->section);
    } else if (before && before->start) {
      if (record.Searched(before->section)) run.sections.push_back(before->section);
    } else {
      readBy(int64_t(run.lines.first) - 1, run.sections);
      readBy(int64_t(run.lines.last) + 1, run.sections);
    }
    if (!run.sections.empty()) runs.push_back(std::move(run));
  }
  return runs;
}

}  // namespace

FileDamage DescribeDamage(const MarkerIndex& markers, const ReadRecord& record) {
  const int32_t lineCount = markers.LineCount();
  // The lines each section read; a read that repeats the one before (an air object's block repeating the
  // last one found) is kept once.
  std::array<std::vector<Span>, kSectionCount> spans;
  for (size_t k = 0; k < kSectionCount; ++k) {
    const std::vector<SectionRead>& reads = record.Reads(k);
    for (size_t r = 0; r < reads.size(); ++r) {
      if (r > 0 && reads[r] == reads[r - 1]) continue;
      const Span span = ReadSpan(k, reads[r], lineCount);
      if (!span.Empty()) spans[k].push_back(span);
    }
  }
  const std::vector<Unread> unread = UnreadRuns(markers, record, spans);

  std::array<bool, kSectionCount> named{};
  std::array<std::vector<std::string>, kSectionCount> facts;
  for (size_t k = 0; k < kSectionCount; ++k) {
    if (!record.Searched(k)) continue;
    const std::vector<SectionRead>& reads = record.Reads(k);
    const std::vector<Span> laidOut = markers.LaidOut(k);
    const std::string markerFacts = MarkerFacts(markers, k, reads);
    std::string readFacts;
    switch (ShapeOf(k)) {
      case SectionShape::kLines:
      case SectionShape::kFirstLine: {
        const Span span = reads.empty() ? Span{} : ReadSpan(k, reads.back(), lineCount);
        std::vector<Span> filled;
        for (const Span& s : laidOut)
          if (!s.Empty()) filled.push_back(s);
        named[k] = span.Empty() ? !filled.empty() : !(filled.size() == 1 && filled[0] == span);
        readFacts = ReadLines(markers, k, span);
        break;
      }
      case SectionShape::kOneLine: {
        const int64_t line = reads.empty() ? 0 : int64_t(reads.back().start) + 1;
        const Span span = reads.empty() ? Span{} : ReadSpan(k, reads.back(), lineCount);
        named[k] = !(laidOut.size() == 1 && !span.Empty() && laidOut[0] == span);
        if (span.Empty()) {
          readFacts = "no line to read";
        } else {
          readFacts = "read " + LineNumbers(span);
          if (const MarkerIndex::Marker* m = markers.At(line))
            readFacts += m->section != k ? ", a marker line of " + std::string(kSectionNames[m->section])
                                         : ", its own end marker";
        }
        break;
      }
      case SectionShape::kBlocks: {
        bool same = reads.size() == laidOut.size();
        for (size_t r = 0; same && r < reads.size(); ++r) same = SameLines(ReadSpan(k, reads[r], lineCount), laidOut[r]);
        named[k] = !reads.empty() && !same;
        readFacts = BlockFacts(markers, k, reads, laidOut);
        break;
      }
    }
    std::vector<std::string> unreadFacts;
    size_t moreUnread = 0;
    for (const Unread& run : unread) {
      if (std::find(run.sections.begin(), run.sections.end(), k) == run.sections.end()) continue;
      if (unreadFacts.size() < 2)
        unreadFacts.push_back(LineNumbers(run.lines) + " read by no section");
      else
        moreUnread += size_t(run.lines.last - run.lines.first + 1);
    }
    if (unreadFacts.empty() && !named[k]) continue;
    named[k] = true;
    if (moreUnread > 0) unreadFacts.push_back(std::to_string(moreUnread) + " more lines read by no section");
    if (!markerFacts.empty()) facts[k].push_back(markerFacts);
    facts[k].push_back(readFacts);
    facts[k].insert(facts[k].end(), unreadFacts.begin(), unreadFacts.end());
  }

  // A file that ends after a start marker, with no marker of any section read after that one: those
  // sections are named together.
  std::vector<std::string> absent;
  int64_t lastMarker = -1;
  for (int64_t line = lineCount - 1; line >= 0 && lastMarker < 0; --line)
    if (markers.At(line)) lastMarker = line;
  if (const MarkerIndex::Marker* end = markers.At(lastMarker); end && end->start && record.Searched(end->section)) {
    bool allAbsent = true;
    std::vector<size_t> after;
    for (size_t k = size_t(end->section) + 1; k < kSectionCount; ++k) {
      if (!record.Searched(k)) continue;
      if (!markers.Lines(k, true).empty() || !markers.Lines(k, false).empty()) allAbsent = false;
      if (!named[k]) after.push_back(k);
    }
    if (allAbsent)
      for (const size_t k : after) {
        absent.emplace_back(kSectionNames[k]);
        named[k] = true;
      }
  }

  FileDamage damage;
  for (size_t k = 0; k < kSectionCount; ++k) {
    if (!named[k]) continue;
    damage.sections.push_back(kSectionNames[k]);
    if (facts[k].empty()) continue;
    std::string clause = std::string(kSectionNames[k]) + ": ";
    for (size_t f = 0; f < facts[k].size(); ++f) clause += (f == 0 ? "" : ", ") + facts[k][f];
    damage.line += (damage.line.empty() ? "" : "; ") + clause;
  }
  if (!absent.empty())
    damage.line += (damage.line.empty() ? "" : "; ") + Listed(absent) + ": no markers before the file ends, nothing read";
  return damage;
}

}  // namespace stagefile
