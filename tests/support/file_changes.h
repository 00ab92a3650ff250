// Test-only: a file the game writes for the player, changed once in each way an editor or a damaged disk
// changes one (a marker line lost, doubled or out of place, a line made too long, a final comma lost, a
// stray end-of-file byte), and the sections a damage line names.
#pragma once
#include <set>
#include <string>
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

// The lines joined with CR LF, as the game writes them (the last one without it when `lastEnded` is false).
std::string WithCrLf(const std::vector<std::string>& lines, bool lastEnded = true);

// The sections a damage line names: the name before the colon of each of its clauses ("KEYPLACE: ...").
std::set<std::string> NamedSections(const std::string& line);

// Whether a section read what the file read as `lines` lays out for it, as the whole file's reading
// (`intact`) did: the same lines, under its own start marker (the last one), and, but for a section of one
// line, with its end marker as the next marker line after it. A section that does is not to be named; one
// whose values the reading changed must be.
bool ReadsAsLaidOut(const std::vector<std::string>& lines, const datafile::FileRecord& record,
                    const std::vector<std::string>& intactLines, const datafile::FileRecord& intact,
                    const std::string& section);

// The text after "morvantis: PATH: " of each line of `output` that names `path` (the lines of one run).
std::vector<std::string> LinesNaming(const std::string& output, const std::string& path);

}  // namespace testing_support
