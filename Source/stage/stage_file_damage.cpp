// The one line of a damaged stage file, worded from the records of the readings that searched its
// sections: for every section whose reads are not exactly the lines the file lays out for it, the facts of
// its markers, of the lines it read and of those it did not. Lines are counted from 1, as the reading that
// searched the section splits them.
#include <algorithm>

#include "game/data/line_wording.h"
#include "stage/stage_file_record.h"

namespace stagefile {

namespace {

using Span = MarkerIndex::Span;
using datafile::Counted;
using datafile::Joined;
using datafile::LineNumbers;
using datafile::Listed;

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

// The marker lines among the lines read: ", across its own end marker", ", across SHOP and WARP", ", across
// the markers of 10 sections (HEIGHT to OBJECTDATA)".
std::string Across(const MarkerIndex& markers, size_t section, const Span& span) {
  std::vector<std::string> names;
  for (const MarkerIndex::Marker& m : markers.Within(span.first, span.last)) {
    const std::string name = m.section != section ? std::string(kSectionNames[m.section])
                             : m.start            ? "its own start marker"
                                                  : "its own end marker";
    if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
  }
  return datafile::Across(names);
}

std::string ReadLines(const MarkerIndex& markers, size_t section, const Span& span) {
  return span.Empty() ? "read nothing" : "read " + LineNumbers(span) + Across(markers, section, span);
}

// What a section's markers are, where they are not one start and one end marker in that order.
std::string MarkerFacts(const MarkerIndex& markers, size_t section, const std::vector<SectionRead>& reads) {
  const size_t starts = markers.Lines(section, true).size(), ends = markers.Lines(section, false).size();
  // "no end marker (line 148 holds its text)": where the marker's text stands otherwise written.
  const auto count = [&](size_t found, bool start) {
    std::string fact = Counted(found, start ? "start marker" : "end marker");
    const std::vector<int32_t>& spoilt = markers.Spoilt(section, start);
    if (found == 0 && !spoilt.empty()) fact += " (line " + std::to_string(int64_t(spoilt.front()) + 1) + " holds its text)";
    return fact;
  };
  std::vector<std::string> facts;
  switch (ShapeOf(section)) {
    case SectionShape::kOneLine:
      if (starts != 1) facts.push_back(count(starts, true));
      break;
    case SectionShape::kLines:
    case SectionShape::kFirstLine:
      if (starts != 1) facts.push_back(count(starts, true));
      if (ends != 1) facts.push_back(count(ends, false));
      if (starts == 1 && ends == 1 && markers.Lines(section, false)[0] < markers.Lines(section, true)[0])
        facts.push_back("its end marker before its start marker");
      break;
    case SectionShape::kBlocks:
      if (!reads.empty() && (starts != reads.size() || ends != reads.size()))
        return Counted(starts, "start marker") + " and " + Counted(ends, "end marker") + " for " +
               Counted(reads.size(), "air object");
      break;
  }
  return Joined(facts, ", ");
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
  std::string text = Joined(groups, ", ");
  if (reads.size() < laidOut.size())
    text += (text.empty() ? "" : ", ") + Counted(laidOut.size() - reads.size(), "block") + " past the last air object";
  return text;
}

// The lines of `laidOut` that `read` leaves out; both lists in file order, `read` without overlaps.
std::vector<Span> LeftOut(const std::vector<Span>& laidOut, const std::vector<Span>& read) {
  std::vector<Span> left;
  for (const Span& own : laidOut) {
    int32_t from = own.first;
    for (auto it = std::lower_bound(read.begin(), read.end(), own.first,
                                    [](const Span& s, int32_t line) { return s.last < line; });
         it != read.end() && it->first <= own.last; ++it) {
      if (it->first > from) left.push_back({from, it->first - 1});
      from = std::max(from, it->last + 1);
    }
    if (from <= own.last) left.push_back({from, own.last});
  }
  return left;
}

// Whether two lists of lines, each in file order without overlaps, share a line.
bool Meet(const std::vector<Span>& a, const std::vector<Span>& b) {
  for (size_t i = 0, j = 0; i < a.size() && j < b.size();) {
    if (a[i].Empty() || a[i].last < b[j].first) {
      ++i;
    } else if (b[j].last < a[i].first) {
      ++j;
    } else {
      return true;
    }
  }
  return false;
}

}  // namespace

FileDamage DescribeDamage(const std::vector<const FileReading*>& readings) {
  // Each section is the concern of the reading that searched it.
  std::array<const FileReading*, kSectionCount> readingOf{};
  for (const FileReading* reading : readings)
    for (size_t k = 0; k < kSectionCount; ++k)
      if (reading->record.Searched(k) && !readingOf[k]) readingOf[k] = reading;

  // The lines each section read, in file order, reads that overlap (an air object's block repeating the
  // last one found, say) joined into one.
  std::array<std::vector<Span>, kSectionCount> joined;
  for (size_t k = 0; k < kSectionCount; ++k) {
    if (!readingOf[k]) continue;
    std::vector<Span> read;
    for (const SectionRead& r : readingOf[k]->record.Reads(k))
      if (const Span span = ReadSpan(k, r, readingOf[k]->markers.LineCount()); !span.Empty()) read.push_back(span);
    std::sort(read.begin(), read.end(), [](const Span& a, const Span& b) { return a.first < b.first; });
    for (const Span& span : read)
      if (!joined[k].empty() && span.first <= joined[k].back().last)
        joined[k].back().last = std::max(joined[k].back().last, span.last);
      else
        joined[k].push_back(span);
  }
  // Whether a section read a line that the file lays out for another section (where two sections' markers
  // were lost between them, the lines there are laid out for both).
  const auto readOthersLine = [&](size_t k) {
    for (size_t other = 0; other < kSectionCount; ++other)
      if (other != k && readingOf[other] == readingOf[k] && Meet(readingOf[k]->markers.LaidOut(other), joined[k]))
        return true;
    return false;
  };

  std::array<bool, kSectionCount> named{};
  std::array<std::vector<std::string>, kSectionCount> facts;
  for (size_t k = 0; k < kSectionCount; ++k) {
    if (!readingOf[k]) continue;
    const MarkerIndex& markers = readingOf[k]->markers;
    const int32_t lineCount = markers.LineCount();
    const std::vector<SectionRead>& reads = readingOf[k]->record.Reads(k);
    const std::vector<Span>& laidOut = markers.LaidOut(k);

    const std::string markerFacts = MarkerFacts(markers, k, reads);
    std::string readFacts;
    switch (ShapeOf(k)) {
      case SectionShape::kLines:
      case SectionShape::kFirstLine: {
        const Span span = reads.empty() ? Span{} : ReadSpan(k, reads.back(), lineCount);
        named[k] = span.Empty() ? !laidOut.empty() : !(laidOut.size() == 1 && laidOut[0] == span);
        readFacts = ReadLines(markers, k, span);
        break;
      }
      case SectionShape::kOneLine: {
        const int64_t line = reads.empty() ? 0 : int64_t(reads.back().start) + 1;
        const Span span = reads.empty() ? Span{} : ReadSpan(k, reads.back(), lineCount);
        named[k] = span.Empty() ? !laidOut.empty() : !(laidOut.size() == 1 && laidOut[0] == span);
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
    for (const Span& lines : LeftOut(laidOut, joined[k])) {
      if (unreadFacts.size() < 2)
        unreadFacts.push_back(LineNumbers(lines) + " not read");
      else
        moreUnread += size_t(lines.last - lines.first + 1);
    }
    named[k] = named[k] || !unreadFacts.empty() || readOthersLine(k);
    // A section of which the file holds no marker, as any reading splits it, is not named (the truncated
    // file below aside): a file need not hold every section.
    bool anyMarker = false;
    for (const FileReading* reading : readings)
      for (const bool start : {true, false})
        anyMarker = anyMarker || !reading->markers.Lines(k, start).empty() || !reading->markers.Spoilt(k, start).empty();
    if (!anyMarker) named[k] = false;
    if (moreUnread > 0) unreadFacts.push_back(std::to_string(moreUnread) + " more lines not read");
    if (!markerFacts.empty()) facts[k].push_back(markerFacts);
    facts[k].push_back(readFacts);
    facts[k].insert(facts[k].end(), unreadFacts.begin(), unreadFacts.end());
    if (!readingOf[k]->ended.empty()) facts[k].push_back(readingOf[k]->ended);
  }

  // A file that ends at the start marker of a section without an end marker names it, and, when no marker
  // of any section read after that one follows, those sections together.
  std::vector<std::string> absent;
  const MarkerIndex& markers = readings.front()->markers;
  const int32_t lineCount = markers.LineCount();
  int64_t lastMarker = -1;
  for (int64_t line = lineCount - 1; line >= 0 && lastMarker < 0; --line)
    if (markers.At(line)) lastMarker = line;
  if (const MarkerIndex::Marker* end = markers.At(lastMarker); end && end->start && readingOf[end->section]) {
    if (markers.Lines(end->section, true).size() == 1 && markers.Lines(end->section, false).empty() &&
        lastMarker == lineCount - 1 && !named[end->section]) {
      named[end->section] = true;
      facts[end->section].push_back("the file ends at its start marker");
    }
    bool allAbsent = true;
    std::vector<size_t> after;
    for (size_t k = size_t(end->section) + 1; k < kSectionCount; ++k) {
      if (!readingOf[k]) continue;
      const MarkerIndex& own = readingOf[k]->markers;
      if (!own.Lines(k, true).empty() || !own.Lines(k, false).empty()) allAbsent = false;
      if (!named[k]) after.push_back(k);
    }
    if (allAbsent)
      for (const size_t k : after) {
        absent.emplace_back(kSectionNames[k]);
        named[k] = true;
        facts[k].clear();
      }
  }

  FileDamage damage;
  for (size_t k = 0; k < kSectionCount; ++k) {
    if (!named[k]) continue;
    damage.sections.push_back(kSectionNames[k]);
    if (facts[k].empty()) continue;
    damage.line += (damage.line.empty() ? "" : "; ") + std::string(kSectionNames[k]) + ": " + Joined(facts[k], ", ");
  }
  if (!absent.empty())
    damage.line += (damage.line.empty() ? "" : "; ") + Listed(absent) + ": no markers before the file ends, read nothing";
  return damage;
}

}  // namespace stagefile
