// The headless input script reader over arbitrary bytes.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/headless/input_script.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::vector<plat::ScriptEvent> events;
  std::string error;
  plat::ParseInputScript(std::string_view(reinterpret_cast<const char*>(data), size), events, error);
  return 0;
}
