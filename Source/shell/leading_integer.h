// Reading a number from the start of a text the way the C library's long conversion does.
#pragma once
#include <algorithm>
#include <cstdint>
#include <limits>
#include <string_view>

// An integer after optional white space and sign, up to the first character that is not a digit of
// `base` (base 16 also takes a leading "0x"); no digits read as 0. Numbers beyond the 32-bit range stay
// at its nearest end.
inline int32_t LeadingInteger(std::string_view text, int base = 10) {
  auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; };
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
  size_t i = 0;
  while (i < text.size() && isSpace(text[i])) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  if (base == 16 && i + 2 < text.size() && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X') &&
      digit(text[i + 2]) >= 0)
    i += 2;
  // The magnitude is kept just past the 32-bit range, so that the sign decides where it stays.
  const int64_t limit = int64_t(std::numeric_limits<int32_t>::max()) + (negative ? 1 : 0);
  int64_t value = 0;
  for (; i < text.size(); ++i) {
    const int d = digit(text[i]);
    if (d < 0) break;
    value = std::min<int64_t>(value * base + d, limit);
  }
  return int32_t(negative ? -value : value);
}
