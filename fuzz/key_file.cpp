// The key configuration file over arbitrary bytes (the first byte picks the number of joysticks): after
// the repair, a file the game plays with gives every player slot a device and nine codes that mean
// something for it; the line worded from the reading's record says why one is not used.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "game/data/data_file.h"
#include "game/data/file_record.h"
#include "game/data/key_config.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const int32_t joysticks = data[0] % 17;
  const std::string_view bytes(reinterpret_cast<const char*>(data + 1), size - 1);
  datafile::TextCut cut;
  const std::vector<std::string> lines = datafile::TextLines(bytes, &cut);
  datafile::FileRecord record(lines, cut);
  keyconfig::KeyConfig config = keyconfig::Parse(lines, record);
  keyconfig::Repair(config, joysticks);
  const std::string lacks = keyconfig::Unusable(config, record);
  if (!lacks.empty()) record.Refuse(lacks);
  // The line of a file that is not used says why.
  const std::string line = datafile::DamageLine(record);
  if (!lacks.empty() && line.find(lacks) == std::string::npos) __builtin_trap();
  if (!lacks.empty()) return 0;
  if (config.joystickPlayers.size() < 8 || config.keyRows.size() < 8) __builtin_trap();
  for (size_t slot = 0; slot < 8; ++slot) {
    const int16_t device = config.joystickPlayers[slot];
    if (device >= joysticks || config.keyRows[slot].size() < 9) __builtin_trap();
    for (size_t c = 0; c < 9; ++c) {
      const int16_t code = config.keyRows[slot][c];
      const bool ok = device >= 0 ? code >= -4 && code <= 15 : code >= 0 && code <= 255;
      if (!ok) __builtin_trap();
    }
  }
  keyconfig::FileText(config);
  return 0;
}
