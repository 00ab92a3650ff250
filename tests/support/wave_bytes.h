// Builds the bytes of small RIFF WAVE files for tests.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace testing_support {

inline void PutLe(std::string& out, uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out += char((value >> (8 * i)) & 0xFF);
}

// One chunk: its four-letter id, its size and body, and the pad byte of an odd size.
inline std::string WaveChunk(const std::string& id, const std::string& body) {
  std::string chunk = id;
  PutLe(chunk, uint32_t(body.size()), 4);
  chunk += body;
  if (body.size() % 2) chunk += '\0';
  return chunk;
}

inline std::string WaveFormatBody(int channels, int bits, uint32_t rate, int formatTag = 1) {
  std::string body;
  int blockAlign = channels * bits / 8;
  PutLe(body, uint32_t(formatTag), 2);
  PutLe(body, uint32_t(channels), 2);
  PutLe(body, rate, 4);
  PutLe(body, rate * uint32_t(blockAlign), 4);
  PutLe(body, uint32_t(blockAlign), 2);
  PutLe(body, uint32_t(bits), 2);
  return body;
}

inline std::string RiffWave(const std::string& chunks) {
  std::string file = "RIFF";
  PutLe(file, uint32_t(4 + chunks.size()), 4);
  return file + "WAVE" + chunks;
}

// A plain PCM file: the format chunk, then the data chunk.
inline std::string PcmWave(int channels, int bits, uint32_t rate, const std::string& samples) {
  return RiffWave(WaveChunk("fmt ", WaveFormatBody(channels, bits, rate)) + WaveChunk("data", samples));
}

// Sample data of 16-bit values, little-endian.
inline std::string Samples16(const std::vector<int16_t>& values) {
  std::string out;
  for (int16_t v : values) PutLe(out, uint16_t(v), 2);
  return out;
}

}  // namespace testing_support
