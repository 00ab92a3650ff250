// Amounts inside item texts: each decimal digit as its ASCII character followed by "0", the two-byte
// digit keys of the bitmap font. At most the last eight digits are written.
#pragma once
#include <cstdint>
#include <string>

namespace catalogue {

inline std::string NumberText(uint32_t amount) {
  std::string text;
  int digits = 0;
  do {
    text.insert(0, {char('0' + amount % 10), '0'});
    amount /= 10;
  } while (amount > 0 && ++digits < 8);
  return text;
}

}  // namespace catalogue
