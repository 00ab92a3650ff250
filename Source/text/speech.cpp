#include "text/speech.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "platform/problem_log.h"
#include "platform/text_file.h"

namespace {

// The lines of a file read as bytes: each ends at a line feed (a carriage return stays part of it), the
// last one also without. A line longer than the limit ends the reading and is not kept.
std::vector<std::string_view> RawLines(std::string_view bytes) {
  std::vector<std::string_view> lines;
  size_t start = 0;
  while (start < bytes.size()) {
    size_t end = bytes.find('\n', start);
    if (end == std::string_view::npos) end = bytes.size();
    if (end - start > Speech::kMaxLineLength) break;
    lines.push_back(bytes.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

// A decimal number as the C library reads one: leading blanks, a sign, then the digits up to the first
// other character; no digits read as 0. Large values stop growing instead of overflowing.
int64_t ReadNumber(std::string_view field) {
  size_t i = 0;
  while (i < field.size() && IsBlank(field[i])) ++i;
  bool negative = false;
  if (i < field.size() && (field[i] == '+' || field[i] == '-')) negative = field[i++] == '-';
  int64_t value = 0;
  for (; i < field.size() && field[i] >= '0' && field[i] <= '9'; ++i)
    value = std::min<int64_t>(value * 10 + (field[i] - '0'), int64_t(1) << 40);
  return negative ? -value : value;
}

}  // namespace

Speech::Speech(std::string path) {
  plat::ReadResult unread;
  auto bytes = plat::ReadFileBytes(path, plat::kTableFileLimit, &unread);
  if (!bytes) {
    plat::ReportFileProblem(path, 0, unread.problem + "; the store stays empty");
    return;
  }
  Read(*bytes);
  const size_t lines = size_t(std::count(bytes->begin(), bytes->end(), '\n')) + (bytes->ends_with('\n') ? 0 : 1);
  if (!bytes->empty() && texts.size() < lines) {
    plat::ReportLongLine(path, texts.size() + 1, kMaxLineLength);
  } else if (std::all_of(texts.begin(), texts.end(), [](const std::string& text) { return text.empty(); })) {
    // Not one line gives a text (its first two commas): the file is there, but says nothing.
    plat::ReportFileProblem(path, 0, "holds no text (no line with a text between its first two commas); the store "
                                     "stays empty");
  }
}

Speech Speech::FromBytes(std::string_view bytes) {
  Speech speech;
  speech.Read(bytes);
  return speech;
}

const std::string& Speech::Text(int64_t number) const {
  static const std::string empty;
  if (number < 0 || uint64_t(number) >= texts.size()) return empty;
  return texts[size_t(number)];
}

void Speech::Read(std::string_view bytes) {
  const std::vector<std::string_view> lines = RawLines(bytes);
  texts.reserve(lines.size());
  for (size_t k = 0; k < lines.size(); ++k) {
    const std::string_view line = lines[k];
    // Label, text and mark are the first three comma-separated fields; a field without its closing
    // comma is not read.
    const size_t first = line.find(',');
    const size_t second = first == std::string_view::npos ? first : line.find(',', first + 1);
    const size_t third = second == std::string_view::npos ? second : line.find(',', second + 1);
    if (second == std::string_view::npos) {
      texts.emplace_back();
      continue;
    }
    texts.emplace_back(line.substr(first + 1, second - first - 1));
    // Line numbers are kept as 16-bit numbers: a line beyond their range cannot be marked.
    if (third != std::string_view::npos && ReadNumber(line.substr(second + 1, third - second - 1)) == 1 &&
        k <= size_t(std::numeric_limits<int16_t>::max()))
      markedLines.push_back(int16_t(k));
  }
}
