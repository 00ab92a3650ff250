// Feeds arbitrary bytes to the WAV reader: opening must either fail cleanly or give a consistent
// format, and reading must never return more than the data chunk holds.
#include "platform/wave_file.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  dsound::CWaveFile wave;
  if (dsound::FAILED(wave.OpenFromMemory(data, size))) {
    if (wave.GetFormat() || wave.GetSize() != 0) std::abort();
    return 0;
  }
  const dsound::WAVEFORMATEX* format = wave.GetFormat();
  if (!format || format->nBlockAlign != format->nChannels * format->wBitsPerSample / 8) std::abort();
  if (wave.GetSize() > size) std::abort();
  std::vector<uint8_t> buffer(64);
  uint32_t total = 0, read = 0;
  do {
    wave.Read(buffer.data(), uint32_t(buffer.size()), &read);
    total += read;
  } while (read > 0);
  if (total != wave.GetSize()) std::abort();
  return 0;
}
