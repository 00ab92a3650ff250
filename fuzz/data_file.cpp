// The shared table reading over arbitrary bytes: every line reader, a section, and every line cut into
// fields and lists in both row styles, decimal and hexadecimal.
#include "game/data/data_file.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  for (const auto& lines :
       {datafile::TextLines(bytes), datafile::BinaryLines(bytes), datafile::EditableBinaryLines(bytes)}) {
    const datafile::Section section = datafile::FindSection(lines, "#DATASTART#", "#DATAEND#");
    for (int32_t r = 0; r < section.Count(); ++r) {
      const std::string& line = lines[size_t(section.First() + r)];
      datafile::ValuesA<int16_t>(line, ',');
      datafile::ValuesB<uint8_t>(line, ',', 16);
      for (const std::string& field : datafile::TextsB(line, ',')) {
        datafile::ValuesA<int32_t>(field, '-');
        datafile::ValuesB<int32_t>(field, '-');
      }
    }
  }
  return 0;
}
