// The settings file reader over arbitrary bytes.
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/text_file.h"
#include "shell/system_settings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string bytes(reinterpret_cast<const char*>(data), size);
  // The bytes go through the same text-mode conversion and splitting at 511 before the settings
  // are applied.
  ApplySystemSettings(true, plat::SplitLines(plat::TextModeBytes(bytes), 511));
  return 0;
}
