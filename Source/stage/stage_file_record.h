// What the readers of a stage file did with it, kept as they read: where the marker lines of every section
// stand (found in one pass over the lines as a reading splits them, which every marker search then uses),
// and for each section the lines its searches landed on. The stage reader keeps one such record; the
// start's stage directory, which reads the travel-map links in text mode, another. From these records alone
// a damaged file gets its one line: the sections whose reads are not what the file lays out for them, each
// with the facts of its markers and of the lines read.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "game/data/line_wording.h"

namespace stagefile {

// The sections a stage file can hold, in the order the reader reads them and the files hold them: the
// reader's 27, then the travel-map links and the introduction, which the start's stage directory reads.
constexpr std::array<std::string_view, 29> kSectionNames = {
    "HEIGHT", "SLOPE", "FLOOR", "OUTSIDELEFT", "ANITYPE", "AIROBJECTCOORDINATE", "AIROBJECTHEIGHT",
    "AIROBJECTSLOPE", "AIROBJECTFLOOR", "OBJECTDATA", "AREACHANGE", "STANDPOINT", "COUNTRYNAME", "FIELDTYPE",
    "WEAPONTYPE", "WEAPONPOINT", "FOLLOWERAREA", "DELETEAREA", "BOSSPOINT", "SHOP", "WARP", "DUELSTANDPOINT",
    "TIME", "MOVEGRAPHIC", "MOVESOUND", "MOVEOBJECT", "MOVE", "CONNECT", "INTRODUCE"};
constexpr size_t kSectionCount = kSectionNames.size();
// A section's number in kSectionNames; kSectionCount for a name that is none of them.
size_t SectionNumber(std::string_view name);

// How a section's lines are taken: the lines between its markers, the first of them only, the one line
// after its start marker, or one block of lines per air object, each found after the one before.
enum class SectionShape { kLines, kFirstLine, kOneLine, kBlocks };
SectionShape ShapeOf(size_t section);

// Where the marker lines of a file stand, found in one pass over its lines. The searches find only marker
// lines as they must be written; what the file lays out for each section also counts a marker whose text
// stands in a line otherwise (with a line end lost or doubled, so joined to the line after it or ending
// in a CR; with blanks after it; in other letter case).
class MarkerIndex {
 public:
  struct Marker {
    int32_t line = 0;
    uint8_t section = 0;
    bool start = false;
  };
  MarkerIndex() = default;
  explicit MarkerIndex(const std::vector<std::string>& lines);

  int32_t LineCount() const { return lineCount_; }
  // The lines that are the section's start (or end) marker, in file order.
  const std::vector<int32_t>& Lines(size_t section, bool start) const { return bySection_[section * 2 + !start]; }
  // The lines that hold the text of the section's start (or end) marker without being that marker.
  const std::vector<int32_t>& Spoilt(size_t section, bool start) const { return spoilt_[section * 2 + !start]; }
  // The last of them: true when there is one, and `line` set to it.
  bool Last(size_t section, bool start, int32_t& line) const;
  // The first of them at or after `from`: true when there is one, and `line` set to it.
  bool FirstFrom(size_t section, bool start, int32_t from, int32_t& line) const;
  // The marker that stands on `line`, or null.
  const Marker* At(int64_t line) const;
  // The marker lines from `from` to `to`, both included, in file order.
  std::vector<Marker> Within(int64_t from, int64_t to) const;

  // The lines that the file lays out for a section, each as the lines from `first` to `last`; an empty
  // one has `last` = `first` - 1. The lines between two markers (or a marker and the file's start or end)
  // are a section's when the marker before them is its start (unless another start of it follows), or
  // when the marker after them is its end (unless a marker of it comes before); where that makes them two
  // sections' and one of the two markers stands out of its place (a start after every end of its section,
  // an end before every start), they are the other's; else a one-line section keeps its line of them and
  // the other section the rest (two sections of lines keep them both). For a section of lines, the lines of
  // its runs, joined where they meet; for a one-line section, the line after its start marker (or, without
  // one, the line before its end marker); for a first-line section the first line of each run; for air-
  // object blocks, each run, one block each in file order (an empty one only between its own two markers).
  using Span = datafile::LineSpan;
  const std::vector<Span>& LaidOut(size_t section) const { return laidOut_[section]; }
  // Whether `line` is one of the lines the file lays out for the section.
  bool OwnLine(size_t section, int64_t line) const;

 private:
  int32_t lineCount_ = 0;
  std::vector<Marker> markers_;  // in file order
  std::array<std::vector<int32_t>, kSectionCount * 2> bySection_{};
  std::array<std::vector<int32_t>, kSectionCount * 2> spoilt_{};
  std::array<std::vector<Span>, kSectionCount> laidOut_{};
};

// The lines one search of a section landed on: the data lines are `start` + 1 to `end` - 1 (for a
// one-line section, the line `start` + 1 alone).
struct SectionRead {
  int32_t start = 0, end = 1;
  bool operator==(const SectionRead&) const = default;
};

// The reader's record of one file: every section it searched, with its reads (one; one per air object for
// the blocks, none when there was no air object).
class ReadRecord {
 public:
  void Add(size_t section, SectionRead read);
  // A block section with no air object to read blocks for.
  void AddUnread(size_t section);
  bool Searched(size_t section) const { return searched_[section]; }
  const std::vector<SectionRead>& Reads(size_t section) const { return reads_[section]; }
  void Clear() { *this = {}; }

 private:
  std::array<bool, kSectionCount> searched_{};
  std::array<std::vector<SectionRead>, kSectionCount> reads_{};
};

// One reading of a file: where the marker lines stand among its lines as that reading splits them, and
// what its searches landed on. `ended` says where and why a reading ended before the file did ("its
// reading ends at line 35, longer than 511 bytes"); empty when it read the whole file.
struct FileReading {
  MarkerIndex markers;
  ReadRecord record;
  std::string ended;
};

// The one line of a damaged file, and the sections it names (in the order of kSectionNames); both empty
// when every section read what the file lays out for it. Each section is worded from the reading that
// searched it, its lines counted as that reading splits them.
struct FileDamage {
  std::string line;
  std::vector<std::string_view> sections;
};
FileDamage DescribeDamage(const std::vector<const FileReading*>& readings);

}  // namespace stagefile
