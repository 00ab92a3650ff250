#include "game/data/data_file.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <set>

#include "platform/problem_log.h"
#include "platform/text_file.h"
#include "shell/leading_integer.h"

namespace datafile {

std::vector<std::string> TextLines(std::string_view bytes, TextCut* cut) {
  // What text mode hands over: no CR at all, and nothing from a 0x1A byte on.
  const size_t endByte = bytes.find('\x1A');
  const std::string_view handed = bytes.substr(0, endByte);
  std::string text(handed.size(), '\0');
  text.erase(std::remove_copy(handed.begin(), handed.end(), text.begin(), '\r'), text.end());
  std::vector<std::string> lines;
  const size_t longest = kLineBuffer - 1;
  for (size_t pos = 0; pos < text.size();) {
    const size_t end = text.find('\n', pos);
    // A last line without LF that fills the whole buffer counts as too long.
    if (end == std::string::npos ? text.size() - pos >= longest : end - pos > longest) {
      if (cut) *cut = {TextCut::kLongLine, int32_t(lines.size())};
      return lines;
    }
    lines.push_back(text.substr(pos, end == std::string::npos ? std::string::npos : end - pos));
    pos = end == std::string::npos ? text.size() : end + 1;
  }
  // Text left after the 0x1A byte (line ends alone leave nothing out); the byte stands in the line after
  // the last LF before it.
  if (cut && endByte != std::string_view::npos &&
      bytes.find_first_not_of("\r\n\x1A", endByte) != std::string_view::npos)
    *cut = {TextCut::kEndByte, int32_t(std::count(text.begin(), text.end(), '\n'))};
  return lines;
}

std::vector<std::string> BinaryLines(std::string_view bytes) {
  // A line ends where the bytes hold CR LF next to each other (a zero byte between them parts them).
  std::vector<std::string> lines;
  for (size_t start = 0, end; (end = bytes.find("\r\n", start)) != std::string_view::npos; start = end + 2) {
    std::string line(bytes.substr(start, end - start));
    line.erase(std::remove(line.begin(), line.end(), '\0'), line.end());
    lines.push_back(std::move(line));
  }
  return lines;
}

std::vector<std::string> EditableBinaryLines(std::string_view bytes) {
  std::vector<std::string> lines;
  std::string line;
  for (char c : bytes) {
    if (c == '\n') {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      lines.push_back(std::move(line));
      line.clear();
    } else if (c != '\0') {
      line += c;
    }
  }
  if (!line.empty()) lines.push_back(std::move(line));
  return lines;
}

std::optional<std::vector<std::string>> ReadTextFile(const std::string& path, plat::ReadResult* result, TextCut* cut) {
  auto bytes = plat::ReadFileBytes(path, plat::kTableFileLimit, result);
  if (!bytes) return std::nullopt;
  TextCut stopped;
  std::vector<std::string> lines = TextLines(*bytes, &stopped);
  if (cut)
    *cut = stopped;
  else if (stopped.kind == TextCut::kLongLine)
    plat::ReportLongLine(path, size_t(stopped.line) + 1, kLineBuffer - 1);
  return lines;
}

std::optional<std::vector<std::string>> ReadBinaryFile(const std::string& path, size_t limit, plat::ReadResult* result) {
  auto bytes = plat::ReadFileBytes(path, limit, result);
  if (!bytes) return std::nullopt;
  return EditableBinaryLines(*bytes);
}

namespace {

// What the sections of the file being parsed looked like. A file may leave out a whole section that
// it does not need, but not half of one; and a file in which no section at all is found is not the file
// the game expects.
struct Parsing {
  std::string path;
  size_t namedBefore = 0;      // reports naming the file before its reading
  std::set<std::string> told;  // start markers already reported
  std::string firstStart;      // the first start marker searched for
  bool anyFound = false;
  bool anyLines = false;       // a section found holds a data line
};
Parsing g_parsing;

// What a file shows of a section's marker lines when they do not stand as a section's should: one
// missing (the other found), or the end before the start; empty otherwise. Line numbers count from 1.
std::string MarkerProblem(bool hasStart, bool hasEnd, std::string_view startMarker, std::string_view endMarker,
                          const Section& section) {
  const auto quoted = [](std::string_view marker) { return "\"" + std::string(marker) + "\""; };
  const auto at = [](int32_t index) { return " (line " + std::to_string(index + 1) + ")"; };
  if (hasEnd && !hasStart)
    return "no line " + quoted(startMarker) + " to go with " + quoted(endMarker) + at(section.end);
  if (hasStart && !hasEnd)
    return "no line " + quoted(endMarker) + " to go with " + quoted(startMarker) + at(section.start);
  if (hasStart && section.end <= section.start)
    return "the line " + quoted(endMarker) + at(section.end) + " comes before " + quoted(startMarker) +
           at(section.start);
  return {};
}

void CheckSection(Parsing& parsing, bool hasStart, bool hasEnd, std::string_view startMarker,
                  std::string_view endMarker, const Section& section) {
  if (parsing.firstStart.empty()) parsing.firstStart = startMarker;
  if (hasStart || hasEnd) parsing.anyFound = true;
  if ((hasStart || hasEnd) && section.Count() > 0) parsing.anyLines = true;
  std::string problem = MarkerProblem(hasStart, hasEnd, startMarker, endMarker, section);
  if (problem.empty()) return;
  // Which lines were read as the section's data (without its start line: those after line 1).
  const int32_t first = section.First() + 1, last = section.end;
  if (section.Count() == 0)
    problem += "; the section has no lines";
  else if (first == last)
    problem += "; line " + std::to_string(first) + " is read as its line";
  else
    problem += "; lines " + std::to_string(first) + " to " + std::to_string(last) + " are read as its lines";
  if (parsing.told.insert(std::string(startMarker)).second) plat::ReportFileProblem(parsing.path, 0, problem);
}

// A section as its marker search finds it, with whether each of its marker lines is there.
struct Located {
  Section section;
  bool hasStart = false, hasEnd = false;
};

Located Locate(const std::vector<std::string>& lines, std::string_view startMarker, std::string_view endMarker) {
  const std::vector<int32_t> starts = MarkerLines(lines, startMarker), ends = MarkerLines(lines, endMarker);
  return {SectionOf(starts, ends), !starts.empty(), !ends.empty()};
}

}  // namespace

std::vector<int32_t> MarkerLines(const std::vector<std::string>& lines, std::string_view marker) {
  std::vector<int32_t> found;
  for (size_t i = 0; i < lines.size(); ++i)
    if (lines[i] == marker) found.push_back(int32_t(i));
  return found;
}

Section SectionOf(const std::vector<int32_t>& starts, const std::vector<int32_t>& ends) {
  Section section;
  if (!starts.empty()) section.start = starts.back();
  if (!ends.empty()) section.end = ends.back();
  return section;
}

Section FindSection(const std::vector<std::string>& lines, std::string_view startMarker, std::string_view endMarker) {
  const Located found = Locate(lines, startMarker, endMarker);
  if (!g_parsing.path.empty())
    CheckSection(g_parsing, found.hasStart, found.hasEnd, startMarker, endMarker, found.section);
  return found.section;
}

void BeginParsing(std::string path, size_t namedBefore) {
  EndParsing();
  g_parsing.path = std::move(path);
  g_parsing.namedBefore = namedBefore;
}

void EndParsing() {
  const Parsing& p = g_parsing;
  // A file already named for what its reading left out is not named twice.
  if (!p.path.empty() && !p.firstStart.empty() && plat::ReportsNaming(p.path) == p.namedBefore) {
    if (!p.anyFound)
      plat::ReportFileProblem(p.path, 0,
                              "none of its sections is there (no line \"" + p.firstStart + "\"); it reads as empty");
    else if (!p.anyLines)
      plat::ReportFileProblem(p.path, 0, "none of its sections holds a line; it reads as empty");
  }
  g_parsing = Parsing{};
}

int32_t ToLong(std::string_view text, int base) { return LeadingInteger(text, base); }

std::vector<std::string> TextsB(std::string_view text, char separator) {
  std::vector<std::string> out = Pieces(text, separator);
  if (!out.empty()) out.pop_back();
  return out;
}

std::vector<std::string> Pieces(std::string_view text, char separator) {
  std::vector<std::string> out;
  WalkPieces(text, separator, [&](std::string_view piece) { out.emplace_back(piece); });
  return out;
}

namespace {

std::set<std::string> g_keptUnread;
// The most names a file is moved aside to.
constexpr int kMostAside = 999;

}  // namespace

void KeepUnreadFile(const std::string& path, bool kept) {
  if (kept)
    g_keptUnread.insert(path);
  else
    g_keptUnread.erase(path);
}

bool IsKeptUnread(const std::string& path) { return g_keptUnread.count(path) != 0; }

std::string KeptNote(const PlayerFile& file) {
  return std::string("; ") + file.inItsPlace + ", and the file is kept as it is (moved aside " + file.whenWritten + ")";
}

std::string AsideName(const std::string& path, int n) {
  const size_t slash = path.rfind('/');
  size_t dot = path.rfind('.');
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) dot = path.size();
  return path.substr(0, dot) + ".refused" + std::to_string(n) + path.substr(dot);
}

bool IsAsideName(const std::string& path, std::string_view candidate) {
  // What stands before and after the number, from the first name.
  const std::string first = AsideName(path, 1);
  const size_t number = first.rfind(".refused1") + std::string_view(".refused").size();
  const std::string_view before = std::string_view(first).substr(0, number);
  const std::string_view after = std::string_view(first).substr(number + 1);
  if (candidate.size() <= before.size() + after.size() || !candidate.starts_with(before) || !candidate.ends_with(after))
    return false;
  const std::string_view digits = candidate.substr(before.size(), candidate.size() - before.size() - after.size());
  return digits.size() <= std::to_string(kMostAside).size() && digits[0] != '0' &&
         std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; });
}

namespace {

// Why nothing at `path` can be looked at (`error`, from lstat): a folder on the way that is no folder is
// named, as the system's text ("Not a directory") does not say which.
std::string UnreachableCause(const std::string& path, int error) {
  struct stat info;
  for (size_t slash = path.find('/'); error == ENOTDIR && slash != std::string::npos; slash = path.find('/', slash + 1)) {
    const std::string folder = path.substr(0, slash);
    if (!folder.empty() && ::stat(folder.c_str(), &info) == 0 && !S_ISDIR(info.st_mode))
      return " (" + folder + " is not a folder)";
  }
  return plat::Cause(error);
}

}  // namespace

bool SetAside(const std::string& path) {
  struct stat info;
  std::string cause;
  if (::lstat(path.c_str(), &info) != 0) {
    const int error = errno;
    if (error == ENOENT) return true;
    cause = UnreachableCause(path, error);
  }
  for (int n = 1; cause.empty() && n <= kMostAside; ++n) {
    const std::string aside = AsideName(path, n);
    if (::lstat(aside.c_str(), &info) == 0) continue;
    if (const int error = errno; error != ENOENT) {
      cause = UnreachableCause(aside, error);
      continue;
    }
    // Renamed only while the name is free: a file that takes it meanwhile is kept, and the next name tried.
    const plat::Renamed renamed = plat::RenameWithoutReplacing(AT_FDCWD, path, AT_FDCWD, aside);
    if (renamed == plat::Renamed::kNot) {
      if (const int error = errno; error != EEXIST) cause = plat::Cause(error);
      continue;
    }
    if (renamed == plat::Renamed::kLinked && ::unlink(path.c_str()) != 0) {
      const int error = errno;
      ::unlink(aside.c_str());  // the file keeps its one name
      cause = plat::Cause(error);
      continue;
    }
    plat::ReportFileProblem(path, 0, "moved aside to " + aside + ", where it is kept; a new one is written in its place");
    return true;
  }
  if (cause.empty()) cause = " (every name for it up to " + AsideName(path, kMostAside) + " is taken)";
  plat::ReportFileProblem(path, 0, "cannot be moved aside" + cause + "; nothing is written over it");
  return false;
}

bool WriteTextFile(const std::string& path, std::string_view text) {
  if (IsKeptUnread(path)) {
    if (!SetAside(path)) return false;
    KeepUnreadFile(path, false);
  }
  if (plat::WriteFileAtomically(path, plat::ToCrLf(std::string(text)))) return true;
  const int error = errno;
  // A file in a folder the run does not use was named with its folder.
  if (!plat::InFolderNotUsed(path))
    plat::ReportFileProblem(path, 0, "cannot be written" + plat::Cause(error) + "; the file is left as it was");
  return false;
}

}  // namespace datafile
