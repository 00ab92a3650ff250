// What a reader did with one of the files the game writes for the player (the key assignments, the
// progress, the free battle's settings and handicaps, a save slot), kept as it reads: where a text-mode
// reading stopped early, where every marker line of each section it searched stands, the lines it took
// as each section's, the values its rows dropped, and its verdict when it cannot use the file. From that
// record alone DamageLine words the file's one line.
#pragma once
#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "game/data/data_file.h"

namespace datafile {

// How a reader takes a section's lines.
enum class SectionShape {
  kLines,         // every line between its start and end marker
  kFirstLine,     // the first of them only
  kOneLine,       // the line after its start marker, wherever its end marker stands
  kBothMarkers,   // every line between them, and none unless both markers were found (a start marker found
                  // as line 1, or an end marker as line 2, counts as missing)
};

// A line a reader took, with its index in the file.
struct DataLine {
  int32_t index = 0;
  std::string_view text;
};

// One section as the search found it, and the lines its shape takes.
struct TakenSection {
  Section section;
  bool bothMarkers = false;  // found as both markers (see kBothMarkers)
  std::vector<DataLine> lines;
};

class FileRecord {
 public:
  // What the reader recorded of one section. The marker lines are every line that is the section's start
  // (or end) marker, in file order; the lines taken run from `first` to `last` (none when last < first).
  struct SectionRecord {
    std::string name;
    SectionShape shape = SectionShape::kLines;
    bool optional = false;  // a file may leave the whole section out
    std::vector<int32_t> starts, ends;
    int32_t first = 0, last = -1;
    std::vector<int32_t> lastValueDropped;  // lines whose value after the last comma a row dropped
    std::vector<std::pair<int32_t, size_t>> valueDropped;  // (line, value number) a row dropped otherwise
  };

  FileRecord() = default;
  // A record of the file read as `lines`, and of where its text-mode reading stopped.
  explicit FileRecord(const std::vector<std::string>& lines, TextCut cut = {});

  // Finds the section NAME (its lines "#NAMESTART#" and "#NAMEEND#") in `lines`, those the record was made
  // of, by the whole-line search of every table (FindSection), and takes the lines its shape gives.
  TakenSection Take(const std::vector<std::string>& lines, std::string_view name, SectionShape shape,
                    bool optional = false);
  // A row read from `line` in row style B: the value after its last comma is dropped, and recorded as not
  // read when the line holds one there (text other than blanks after a comma).
  template <class T>
  std::vector<T> RowB(const DataLine& line) {
    NoteLastValueDropped(line);
    return ValuesB<T>(line.text, ',');
  }
  // The same for a row the reader cut itself, which dropped the line's last piece. Both note the line in the
  // section taken last, whose line it is.
  void NoteLastValueDropped(const DataLine& line);
  // A row of `line` dropped its value `number` (counted from 1, as the values between commas are), which
  // is not the last piece of the line.
  void NoteValueDropped(const DataLine& line, size_t number);
  // The reader took `line` for itself, outside any section (the check line of a progress file or a save).
  void TakeItself(int32_t line) { tookItself_.push_back(line); }
  // The reader cannot use the file as it stands; `why` is what it lacks ("" when the record says it
  // already: a file without a line).
  void Refuse(std::string why);

  int32_t LineCount() const { return lineCount_; }
  // Whether the line holds nothing but blanks.
  bool Blank(int32_t line) const { return blank_[size_t(line)]; }
  const TextCut& Cut() const { return cut_; }
  const std::vector<SectionRecord>& Sections() const { return sections_; }
  // The record of a section searched, or null.
  const SectionRecord* Of(std::string_view name) const;
  bool TookItself(int32_t line) const {
    return std::find(tookItself_.begin(), tookItself_.end(), line) != tookItself_.end();
  }
  bool Refused() const { return refused_; }
  const std::string& Verdict() const { return verdict_; }

 private:
  int32_t lineCount_ = 0;
  std::vector<bool> blank_;
  TextCut cut_;
  std::vector<SectionRecord> sections_;
  std::vector<int32_t> tookItself_;
  bool refused_ = false;
  std::string verdict_;
};

// The one line a damaged file gets, worded from its record: where its reading stopped early, then every
// section whose lines read are not those the file lays out for it (between its start marker and its end
// marker; for a section of one line, the line after its start marker), or that left lines of its own
// unread, or whose rows dropped values the file holds, each with the facts of its markers and of its
// lines; then the reader's verdict. Empty for a file that was read whole as it is laid out.
std::string DamageLine(const FileRecord& record);

}  // namespace datafile
