// The dialogue-store reader over arbitrary bytes; every text number it reports must be readable.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "text/speech.h"

// Marked lines must rise strictly and each must name an existing text; starting from -1 lets a
// first mark of 0 pass.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const Speech speech = Speech::FromBytes(std::string_view(reinterpret_cast<const char*>(data), size));
  int16_t previous = -1;
  for (int16_t line : speech.markedLines) {
    if (line <= previous || size_t(line) >= speech.texts.size()) std::abort();
    previous = line;
  }
  for (size_t k = 0; k < speech.texts.size(); ++k)
    if (speech.Text(int64_t(k)).size() > Speech::kMaxLineLength) std::abort();
  // Numbers just outside the table at either end must give an empty text.
  if (!speech.Text(-1).empty() || !speech.Text(int64_t(speech.texts.size())).empty()) std::abort();
  return 0;
}
