// The record a reader of a player's file keeps as it reads.
#include "game/data/file_record.h"

#include <algorithm>

namespace datafile {

namespace {

// Text of blanks alone (white space as the number conversion skips it) holds nothing to read.
bool IsBlank(std::string_view text) { return text.find_first_not_of(" \t\r\n\v\f") == std::string_view::npos; }

}  // namespace

// blank_ gets one flag per line, so Blank may be asked of any index from 0 to LineCount() - 1.
FileRecord::FileRecord(const std::vector<std::string>& lines, TextCut cut)
    : lineCount_(int32_t(lines.size())), cut_(cut) {
  blank_.reserve(lines.size());
  for (const std::string& line : lines) blank_.push_back(IsBlank(line));
}

TakenSection FileRecord::Take(const std::vector<std::string>& lines, std::string_view name, SectionShape shape,
                              bool optional) {
  SectionRecord record;
  record.name = name;
  record.shape = shape;
  record.optional = optional;
  record.starts = MarkerLines(lines, "#" + record.name + "START#");
  record.ends = MarkerLines(lines, "#" + record.name + "END#");
  TakenSection taken;
  taken.section = SectionOf(record.starts, record.ends);
  // A start at index 0 or an end at index 1 counts as missing, as kBothMarkers states.
  taken.bothMarkers = taken.section.start != 0 && taken.section.end != 1;
  // The lines between the markers, as many as the shape takes of them.
  int32_t count = taken.section.Count();
  // A one-line section takes the line after its start whenever that index lies inside the file,
  // whatever Count() says.
  if (shape == SectionShape::kOneLine) count = size_t(taken.section.First()) < lines.size() ? 1 : 0;
  if (shape == SectionShape::kFirstLine) count = std::min(count, 1);
  if (shape == SectionShape::kBothMarkers && !taken.bothMarkers) count = 0;
  record.first = taken.section.First();
  record.last = record.first + count - 1;
  for (int32_t i = record.first; i <= record.last; ++i) taken.lines.push_back({i, lines[size_t(i)]});
  // Taking a name again replaces its earlier record, and pushing it last makes it the section that
  // the Note calls write to.
  std::erase_if(sections_, [&](const SectionRecord& s) { return s.name == name; });
  sections_.push_back(std::move(record));
  return taken;
}

void FileRecord::NoteLastValueDropped(const DataLine& line) {
  const size_t comma = line.text.rfind(',');
  // Nothing is noted without a comma, or when only blanks follow the last one: a row ending in ","
  // as FileText writes it drops an empty piece, while "1, 2, 3" notes its line.
  if (sections_.empty() || comma == std::string_view::npos || IsBlank(line.text.substr(comma + 1))) return;
  sections_.back().lastValueDropped.push_back(line.index);
}

void FileRecord::NoteValueDropped(const DataLine& line, size_t number) {
  if (!sections_.empty()) sections_.back().valueDropped.emplace_back(line.index, number);
}

void FileRecord::Refuse(std::string why) {
  refused_ = true;
  verdict_ = std::move(why);
}

// Returns the first record of that name; Take keeps at most one.
const FileRecord::SectionRecord* FileRecord::Of(std::string_view name) const {
  for (const SectionRecord& s : sections_)
    if (s.name == name) return &s;
  return nullptr;
}

}  // namespace datafile
