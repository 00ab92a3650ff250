// A music track's loop-point file ("Bgms/*.txt") over arbitrary bytes: nothing crashes, and only the
// first line decides the loop point.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string_view>

#include "shell/sound.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const std::optional<int32_t> start = Sound::LoopStartOf(text);
  const size_t end = text.find_first_of(std::string_view("\n\x1A", 2));
  if (end != std::string_view::npos && Sound::LoopStartOf(text.substr(0, end)) != start) std::abort();
  return 0;
}
