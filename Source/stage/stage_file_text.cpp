#include "stage/stage_file_text.h"

#include <limits>

namespace stagefile {

std::vector<std::string> SplitLines(std::string_view bytes) {
  std::vector<std::string> lines;
  std::string line;
  char previous = 0;
  for (char c : bytes) {
    if (c == '\n' && previous == '\r') {
      line.pop_back();  // the CR just appended
      lines.push_back(std::move(line));
      line.clear();
    } else if (c != 0) {
      line.push_back(c);
    }
    previous = c;
  }
  return lines;
}

void FindMarker(const std::vector<std::string>& lines, std::string_view marker, int32_t& index) {
  for (size_t i = 0; i < lines.size(); ++i) {
    if (lines[i] == marker) index = int32_t(i);
  }
}

void FindMarkerFrom(const std::vector<std::string>& lines, std::string_view marker, int32_t from, int32_t& index) {
  for (size_t i = from < 0 ? 0 : size_t(from); i < lines.size(); ++i) {
    if (lines[i] == marker) {
      index = int32_t(i);
      return;
    }
  }
}

const std::string& LineAt(const std::vector<std::string>& lines, int64_t index) {
  static const std::string empty;
  return index >= 0 && uint64_t(index) < lines.size() ? lines[size_t(index)] : empty;
}

std::string_view ValueReader::Next() {
  size_t comma = line_.find(',', position_);
  position_ = comma == std::string_view::npos ? 0 : comma + 1;
  size_t end = line_.find(',', position_);
  lastRanToEnd_ = end == std::string_view::npos;
  return line_.substr(position_, lastRanToEnd_ ? std::string_view::npos : end - position_);
}

int32_t ParseInt32(std::string_view text, int base) {
  size_t i = 0;
  auto space = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
  while (i < text.size() && space(text[i])) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    negative = text[i] == '-';
    ++i;
  }
  auto digit = [base](char c) -> int {
    int d = c >= '0' && c <= '9'   ? c - '0'
            : c >= 'a' && c <= 'z' ? c - 'a' + 10
            : c >= 'A' && c <= 'Z' ? c - 'A' + 10
                                   : 99;
    return d < base ? d : -1;
  };
  // The prefix counts only when a hexadecimal digit follows it.
  if (base == 16 && i + 2 < text.size() && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X') &&
      digit(text[i + 2]) >= 0) {
    i += 2;
  }
  // Magnitude, held at one past the largest that any sign can use.
  constexpr uint64_t kCap = uint64_t(std::numeric_limits<int32_t>::max()) + 1;
  uint64_t magnitude = 0;
  for (; i < text.size(); ++i) {
    int d = digit(text[i]);
    if (d < 0) break;
    magnitude = magnitude * uint64_t(base) + uint64_t(d);
    if (magnitude > kCap) magnitude = kCap + 1;
  }
  if (negative) {
    return magnitude >= kCap ? std::numeric_limits<int32_t>::min() : -int32_t(magnitude);
  }
  return magnitude >= kCap ? std::numeric_limits<int32_t>::max() : int32_t(magnitude);
}

std::vector<int16_t> ReadRow(std::string_view line) {
  std::vector<int16_t> row;
  ValueReader reader(line);
  for (;;) {
    std::string_view value = reader.Next();
    if (reader.LastRanToEnd()) break;
    row.push_back(int16_t(ParseInt32(value, 16)));
  }
  return row;
}

std::string_view TextPiece(std::string_view line) {
  size_t comma = line.find(',');
  size_t start = comma == std::string_view::npos ? 0 : comma + 1;
  size_t end = line.find(',', start);
  return line.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
}

}  // namespace stagefile
