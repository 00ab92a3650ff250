// Test-only: a file the game writes for the player, changed once in each way an editor or a damaged disk
// changes one (a marker line lost, doubled or out of place, a line made too long, a final comma lost, a
// stray end-of-file byte), and the sections its damage line must and must not name.
#pragma once
#include <map>
#include <set>
#include <string>
#include <type_traits>
#include <vector>

#include "game/data/file_record.h"

namespace testing_support {

struct FileChange {
  std::string what;
  std::vector<std::string> lines;  // without their line ends
};

// Every single change of a file's lines: each marker line removed, doubled in place, added after the last
// line, moved across its partner (a start marker after its end marker, an end marker before its start
// marker), and moved into the section before or after it; each line made longer than 511 characters
// (blanks after it), and given a 0x1A byte at its start; each line that ends with a comma without it.
std::vector<FileChange> SingleChanges(const std::vector<std::string>& lines);

// The lines each ended by `end` (CR LF, as the game writes them, or LF, as an editor may), the last one
// without it when `lastEnded` is false.
std::string WithLineEnds(const std::vector<std::string>& lines, const std::string& end = "\r\n", bool lastEnded = true);

// The sections a damage line names: the name before the colon of each of its clauses ("KEYPLACE: ...").
std::set<std::string> NamedSections(const std::string& line);

// Values as one text ("3,5,;", rows one after another), to compare what readers hold.
template <class T>
std::string ValuesText(const std::vector<T>& values) {
  std::string text;
  for (const T& v : values) {
    if constexpr (std::is_same_v<T, std::string>)
      text += v + ",";
    else
      text += std::to_string(v) + ",";
  }
  return text + ";";
}
template <class T>
std::string ValuesText(const std::vector<std::vector<T>>& rows) {
  std::string text;
  for (const auto& row : rows) text += ValuesText(row);
  return text + "|";
}

// A file read as the game reads it: its lines, what its reader holds of each section (by name) and the
// record of the reading.
struct ReaderHolds {
  std::vector<std::string> lines;
  std::map<std::string, std::string> sections;
  datafile::FileRecord record;
};

// Checks the damage line of a changed file against what its reader holds, beside the whole file's: every
// section whose values the change altered is named; no section is named that read what the file lays out
// for it as the whole file's reading did (the same lines, under the last of its start markers and, but for
// a section of one line, with its end marker the next marker line after that).
void ExpectNamedAsRead(const std::string& line, const ReaderHolds& changed, const ReaderHolds& whole);

// The text with its first `from` replaced by `to` (a failure when it holds no `from`).
std::string Swapped(std::string text, const std::string& from, const std::string& to);

// The text after "morvantis: PATH: " of each line of `output` that names `path` (the lines of one run).
std::vector<std::string> LinesNaming(const std::string& output, const std::string& path);

}  // namespace testing_support
