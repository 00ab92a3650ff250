// Reading a number from the start of a text the way the C library's atol does.
#pragma once
#include <algorithm>
#include <cctype>
#include <cstdint>
#include <limits>
#include <string_view>

// A decimal integer after optional blanks and sign, up to the first non-digit; no digits read as 0.
// Numbers beyond the 32-bit range stop at its ends.
inline int32_t LeadingInteger(std::string_view text) {
  size_t i = 0;
  while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  int64_t value = 0;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
    value = std::min<int64_t>(value * 10 + (text[i] - '0'), int64_t(std::numeric_limits<int32_t>::max()) + 1);
  if (negative) value = -value;
  return int32_t(std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}
