// Reader of RIFF WAVE files holding PCM samples: the format record and the bytes of the data chunk.
// Chunks other than "fmt " and "data" are skipped, in any order. A file that is not RIFF WAVE, whose
// format is not PCM or not consistent (block size = channels × bytes a sample), or that lacks either
// chunk cannot be read: Open fails and nothing can be read. A data chunk that claims more bytes than
// the file holds is read as far as the file goes.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/dsound.h"

namespace dsound {

class CWaveFile {
 public:
  CWaveFile() = default;
  ~CWaveFile() { Close(); }
  CWaveFile(const CWaveFile&) = delete;
  CWaveFile& operator=(const CWaveFile&) = delete;
  // The open file moves over whole; the one moved from is closed.
  CWaveFile(CWaveFile&& other) noexcept { *this = std::move(other); }
  CWaveFile& operator=(CWaveFile&& other) noexcept;

  // Opens a file for reading. A negative result when it cannot be read as a PCM WAVE file.
  HRESULT Open(const char* path);
  // The same over bytes in memory (copied).
  HRESULT OpenFromMemory(const uint8_t* bytes, size_t size);
  // The size of the sample data in bytes; 0 when nothing is open.
  uint32_t GetSize() const { return dataSize_; }
  // The format record; null when nothing is open.
  const WAVEFORMATEX* GetFormat() const { return open_ ? &format_ : nullptr; }
  // Reads the next bytes of sample data, at most `wanted`; *read gets how many (0 at the end).
  HRESULT Read(uint8_t* buffer, uint32_t wanted, uint32_t* read);
  // The whole sample data, handed over in the memory the file was read into (moved to its front in place,
  // no second buffer), and the file closed; empty when nothing is open.
  std::vector<uint8_t> TakeSamples();
  HRESULT Close();

 private:
  HRESULT Parse();

  std::vector<uint8_t> bytes_;  // the whole file while it is open
  bool open_ = false;
  WAVEFORMATEX format_;
  uint64_t dataOffset_ = 0;
  uint32_t dataSize_ = 0;
  uint32_t readSoFar_ = 0;
};

}  // namespace dsound
