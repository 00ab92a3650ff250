#include "game/data/data_file.h"

#include <cstdint>
#include <set>

#include "platform/problem_log.h"
#include "platform/text_file.h"

namespace datafile {

std::vector<std::string> TextLines(std::string_view bytes) {
  // What text mode hands over: no CR at all, and nothing from a 0x1A byte on.
  std::string text;
  text.reserve(bytes.size());
  for (char c : bytes) {
    if (c == '\x1A') break;
    if (c != '\r') text += c;
  }
  std::vector<std::string> lines;
  const size_t longest = kLineBuffer - 1;
  size_t pos = 0;
  while (pos < text.size()) {
    size_t end = text.find('\n', pos);
    if (end == std::string::npos) {
      // A last line without LF that fills the whole buffer counts as too long.
      if (text.size() - pos >= longest) break;
      lines.push_back(text.substr(pos));
      break;
    }
    if (end - pos > longest) break;
    lines.push_back(text.substr(pos, end - pos));
    pos = end + 1;
  }
  return lines;
}

std::vector<std::string> BinaryLines(std::string_view bytes) {
  std::vector<std::string> lines;
  std::string line;
  char previous = 0;
  bool havePrevious = false;
  for (char c : bytes) {
    if (c == '\n' && havePrevious && previous == '\r') {
      line.pop_back();  // the CR, which was taken as an ordinary byte
      lines.push_back(std::move(line));
      line.clear();
    } else if (c != '\0') {
      line += c;
    }
    previous = c;
    havePrevious = true;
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

std::optional<std::vector<std::string>> ReadTextFile(const std::string& path) {
  auto bytes = plat::ReadFileBytes(path);
  if (!bytes) return std::nullopt;
  std::vector<std::string> lines = TextLines(*bytes);
  // The lines kept, each with its LF, against what text mode hands over up to an end-of-file mark.
  size_t used = 0, available = 0;
  for (const std::string& line : lines) used += line.size() + 1;
  for (char c : *bytes) {
    if (c == '\x1A') break;
    if (c != '\r') ++available;
  }
  if (used < available) plat::ReportLongLine(path, lines.size() + 1, kLineBuffer - 1);
  return lines;
}

std::optional<std::vector<std::string>> ReadBinaryFile(const std::string& path) {
  auto bytes = plat::ReadFileBytes(path);
  if (!bytes) return std::nullopt;
  return EditableBinaryLines(*bytes);
}

namespace {

// What the sections of the file being parsed looked like. A file may leave out a whole section that
// it does not need (a progress file without an ending, say), but not half of one; and a file in
// which no section at all is found is not the file the game expects.
struct Parsing {
  std::string path;
  std::set<std::string> told;  // start markers already reported
  std::string firstStart;      // the first start marker searched for
  bool anyFound = false;
};
Parsing g_parsing;

void CheckSection(Parsing& parsing, bool hasStart, bool hasEnd, std::string_view startMarker,
                  std::string_view endMarker, const Section& section) {
  if (parsing.firstStart.empty()) parsing.firstStart = startMarker;
  if (hasStart || hasEnd) parsing.anyFound = true;
  std::string problem;
  size_t line = 0;
  if (hasStart != hasEnd) {
    problem = std::string("no line \"") + std::string(hasStart ? endMarker : startMarker) + "\" to go with \"" +
              std::string(hasStart ? startMarker : endMarker) + "\"; the section is read without it";
  } else if (hasStart && section.end <= section.start) {
    problem = std::string("the line \"") + std::string(endMarker) + "\" comes before its start line; the section is empty";
    line = size_t(section.end) + 1;
  } else {
    return;
  }
  if (parsing.told.insert(std::string(startMarker)).second) plat::ReportFileProblem(parsing.path, line, problem);
}

}  // namespace

Section FindSection(const std::vector<std::string>& lines, std::string_view startMarker, std::string_view endMarker) {
  Section section;
  bool hasStart = false, hasEnd = false;
  for (size_t i = 0; i < lines.size(); ++i)
    if (lines[i] == startMarker) {
      section.start = int32_t(i);
      hasStart = true;
    }
  for (size_t i = 0; i < lines.size(); ++i)
    if (lines[i] == endMarker) {
      section.end = int32_t(i);
      hasEnd = true;
    }
  if (!g_parsing.path.empty()) CheckSection(g_parsing, hasStart, hasEnd, startMarker, endMarker, section);
  return section;
}

void BeginParsing(std::string path) {
  EndParsing();
  g_parsing.path = std::move(path);
}

void EndParsing() {
  if (!g_parsing.path.empty() && !g_parsing.firstStart.empty() && !g_parsing.anyFound)
    plat::ReportFileProblem(g_parsing.path, 0,
                            "none of its sections is there (no line \"" + g_parsing.firstStart + "\"); it reads as empty");
  g_parsing = Parsing{};
}

int32_t ToLong(std::string_view text, int base) {
  size_t i = 0;
  auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; };
  while (i < text.size() && isSpace(text[i])) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    negative = text[i] == '-';
    ++i;
  }
  auto digit = [base](char c) -> int {
    int d = -1;
    if (c >= '0' && c <= '9')
      d = c - '0';
    else if (c >= 'a' && c <= 'z')
      d = c - 'a' + 10;
    else if (c >= 'A' && c <= 'Z')
      d = c - 'A' + 10;
    return d >= 0 && d < base ? d : -1;
  };
  if (base == 16 && i + 2 < text.size() && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X') &&
      digit(text[i + 2]) >= 0)
    i += 2;
  // The magnitude is kept just past the 32-bit range, so that the sign decides where it stays.
  const int64_t limit = negative ? int64_t(INT32_MAX) + 1 : int64_t(INT32_MAX);
  int64_t value = 0;
  for (; i < text.size(); ++i) {
    int d = digit(text[i]);
    if (d < 0) break;
    value = value * base + d;
    if (value > limit) value = limit;
  }
  return int32_t(negative ? -value : value);
}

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

bool WriteTextFile(const std::string& path, std::string_view text) {
  return plat::WriteFileAtomically(path, plat::ToCrLf(std::string(text)));
}

}  // namespace datafile
