// Little-endian numbers appended to a file's bytes, as the BMP and WAV headers store them.
#pragma once
#include <cstdint>
#include <string>

namespace datagen {

inline void Put16(std::string& out, uint32_t v) {
  out += char(v & 0xFF);
  out += char((v >> 8) & 0xFF);
}

inline void Put32(std::string& out, uint32_t v) {
  Put16(out, v & 0xFFFF);
  Put16(out, v >> 16);
}

}  // namespace datagen
