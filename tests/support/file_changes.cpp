/*
 * Makes damaged copies of a file's lines and checks the game's damage line against what its
 * readers held. SingleChanges takes a file's lines and returns copies, each labelled and changed
 * in one way: a marker line removed, doubled or moved, a line lengthened, a 0x1A byte added, or a
 * final comma dropped. WithLineEnds turns a copy back into bytes. After the game reads those
 * bytes, ExpectNamedAsRead parses the damage line with NamedSections and compares each section
 * with a reading of the unchanged file, using the FileRecord to judge whether the section read as
 * laid out. LinesNaming pulls one path's messages out of a run's output.
 */
#include "support/file_changes.h"

#include <gtest/gtest.h>

#include <sstream>

namespace testing_support {

namespace {

// A marker is a whole line such as "#KEYSTART#" or "#KEYEND#"; because it must be longer than two
// characters, "#" and "##" never count.
bool IsMarker(const std::string& line) {
  return line.size() > 2 && line.front() == '#' && line.back() == '#' &&
         (line.ends_with("START#") || line.ends_with("END#"));
}

// The partner of a marker line: "#XEND#" for "#XSTART#" and the other way round.
std::string Partner(const std::string& marker) {
  if (marker.ends_with("START#")) return marker.substr(0, marker.size() - 6) + "END#";
  return marker.substr(0, marker.size() - 4) + "START#";
}

}  // namespace

std::vector<FileChange> SingleChanges(const std::vector<std::string>& whole) {
  using Lines = std::vector<std::string>;
  std::vector<FileChange> changes;
  // The lines are taken by value, so each call inserts into a fresh copy. Inserting at i puts the
  // line before the current line i, and inserting at size() appends it.
  const auto at = [](Lines lines, size_t i, const std::string& line) {
    lines.insert(lines.begin() + long(i), line);
    return lines;
  };
  for (size_t i = 0; i < whole.size(); ++i) {
    const std::string& line = whole[i];
    // Labels count lines from 1, as an editor shows them.
    const std::string where = " (line " + std::to_string(i + 1) + ")";
    if (IsMarker(line)) {
      Lines without = whole;
      without.erase(without.begin() + long(i));
      // `without` also serves as the base of the moves below, so a moved marker appears once, not
      // twice.
      changes.push_back({line + where + " removed", without});
      changes.push_back({line + where + " doubled", at(whole, i, line)});
      changes.push_back({line + where + " added after the last line", at(whole, whole.size(), line)});
      // Across its partner: a start marker just after its end marker, an end marker just before its start.
      for (size_t j = 0; j < without.size(); ++j)
        if (without[j] == Partner(line)) {
          // `without` has the marker removed. Inserting at j + 1 puts a start marker just after
          // its end marker, and inserting at j puts an end marker just before its start marker;
          // only the first partner found is used.
          changes.push_back({line + where + " moved across its partner",
                             at(without, line.ends_with("START#") ? j + 1 : j, line)});
          break;
        }
      // Into the section before: just before the nearest end marker above it.
      for (size_t j = i; j-- > 0;)
        if (IsMarker(whole[j]) && whole[j].ends_with("END#")) {
          // Here j < i, so index j in `without` is still that end marker, and inserting at j puts
          // the line just before it.
          changes.push_back({line + where + " moved into the section before", at(without, j, line)});
          break;
        }
      // Into the section after: just after the nearest start marker below it (j - 1 in `without`).
      for (size_t j = i + 1; j < whole.size(); ++j)
        if (IsMarker(whole[j]) && whole[j].ends_with("START#")) {
          // Here j > i, so the start marker sits at j - 1 in `without`, and inserting at j puts
          // the line just after it.
          changes.push_back({line + where + " moved into the section after", at(without, j, line)});
          break;
        }
    }
    Lines longer = whole;
    // 600 blanks push even an empty line past the 511 characters that count as too long.
    longer[i] += std::string(600, ' ');
    changes.push_back({"line " + std::to_string(i + 1) + " made 600 characters longer", longer});
    Lines endByte = whole;
    endByte[i].insert(0, 1, '\x1A');
    changes.push_back({"line " + std::to_string(i + 1) + " with a 0x1A byte at its start", endByte});
    // A marker line gets 3 to 6 marker changes; every line also gets the two changes above, plus
    // this third one only when it ends in a comma.
    if (line.ends_with(",")) {
      Lines noComma = whole;
      noComma[i].pop_back();
      changes.push_back({"line " + std::to_string(i + 1) + " without its final comma", noComma});
    }
  }
  return changes;
}

std::string WithLineEnds(const std::vector<std::string>& lines, const std::string& end, bool lastEnded) {
  std::string bytes;
  for (const std::string& line : lines) bytes += line + end;
  // For {"a", "b"} with CR LF, the result is "a\r\nb\r\n", or "a\r\nb" when lastEnded is false; no
  // lines give an empty string, which is left alone.
  if (!lastEnded && !bytes.empty()) bytes.resize(bytes.size() - end.size());
  return bytes;
}

std::set<std::string> NamedSections(const std::string& line) {
  std::set<std::string> named;
  for (size_t at = 0; at < line.size();) {
    // When no "; " follows, find gives npos and min clamps it to the line's end; `at` then jumps
    // past the end and the loop stops.
    const size_t end = std::min(line.find("; ", at), line.size());
    const std::string clause = line.substr(at, end - at);
    at = end + 2;
    // "A: ...", "A and B: ...", "A, B and C: ..."; a clause of another kind starts otherwise.
    const size_t colon = clause.find(": ");
    if (colon == std::string::npos) continue;
    std::string names = clause.substr(0, colon);
    // Turns "A, B and C" into "A, B, C", so one split on ", " handles every form.
    for (size_t k; (k = names.find(" and ")) != std::string::npos;) names.replace(k, 5, ", ");
    std::set<std::string> found;
    // The <= gives an empty name list one empty name, and a trailing ", " gives an empty last
    // name; either makes the check below reject the clause.
    for (size_t from = 0; from <= names.size();) {
      const size_t comma = std::min(names.find(", ", from), names.size());
      found.insert(names.substr(from, comma - from));
      from = comma + 2;
    }
    bool sections = true;
    for (const std::string& name : found)
      sections = sections && !name.empty() && name.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ") == name.npos;
    if (sections) named.insert(found.begin(), found.end());
  }
  return named;
}

namespace {

// The texts of the lines the record says a section took.
std::string TakenLines(const std::vector<std::string>& lines, const datafile::FileRecord& record,
                       const std::string& section) {
  const datafile::FileRecord::SectionRecord* s = record.Of(section);
  std::string text = s ? "" : "-";
  // A section missing from the record gives "-", which differs from a recorded section that took
  // no lines (""); first to last is inclusive.
  for (int32_t i = s ? s->first : 0; s && i <= s->last; ++i) text += lines[size_t(i)] + "\n";
  return text;
}

// Whether a section read what the changed file lays out for it as the whole file's reading did.
bool ReadsAsLaidOut(const ReaderHolds& changed, const ReaderHolds& whole, const std::string& section) {
  const datafile::FileRecord::SectionRecord* s = changed.record.Of(section);
  // False when the section is not recorded, had no start marker, or took other line texts than in
  // the whole file's reading.
  if (!s || s->starts.empty() ||
      TakenLines(changed.lines, changed.record, section) != TakenLines(whole.lines, whole.record, section))
    return false;
  // A one-line section has no end marker to look for.
  if (s->shape == datafile::SectionShape::kOneLine) return true;
  // Only the first marker after the last start marker counts: KEY read as laid out only when that
  // marker is "#KEYEND#".
  for (size_t i = size_t(s->starts.back()) + 1; i < changed.lines.size(); ++i)
    if (IsMarker(changed.lines[i])) return changed.lines[i] == "#" + section + "END#";
  return false;
}

}  // namespace

void ExpectNamedAsRead(const std::string& line, const ReaderHolds& changed, const ReaderHolds& whole) {
  const std::set<std::string> named = NamedSections(line);
  for (const auto& [section, values] : changed.sections) {
    // Every section of the changed reading must also exist in the whole one, or at() throws
    // std::out_of_range.
    if (values != whole.sections.at(section)) {
      EXPECT_TRUE(named.count(section)) << section << " holds other values; the line: " << line;
    } else if (ReadsAsLaidOut(changed, whole, section)) {
      EXPECT_FALSE(named.count(section)) << section << " read as the file lays it out; the line: " << line;
    }
  }
}

// Only the first occurrence is replaced.
std::string Swapped(std::string text, const std::string& from, const std::string& to) {
  const size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

std::vector<std::string> LinesNaming(const std::string& output, const std::string& path) {
  std::vector<std::string> lines;
  std::istringstream in(output);
  // With path "save.txt", a line "morvantis: save.txt: bad line" gives "bad line"; lines without
  // this exact prefix are skipped.
  const std::string head = "morvantis: " + path + ": ";
  for (std::string line; std::getline(in, line);)
    if (line.starts_with(head)) lines.push_back(line.substr(head.size()));
  return lines;
}

}  // namespace testing_support
