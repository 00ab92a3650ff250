/*
 * Loads a whole RIFF WAVE file into memory, either read from a path through the platform file
 * reader or copied from caller bytes, then Parse walks its chunks to fill format_ and to find
 * where the data chunk lies. Read then hands out the data bytes in order, with readSoFar_ as the
 * cursor, and TakeSamples gives away the buffer itself. Every failed parse ends in Close, so the
 * object is left empty with open_ false. A successful Open or OpenFromMemory is therefore needed
 * before Read, GetFormat or TakeSamples yield anything.
 */
#include "platform/wave_file.h"

#include <algorithm>
#include <cstring>
#include <optional>

#include "platform/problem_log.h"
#include "platform/text_file.h"

namespace dsound {

namespace {

uint16_t Le16(const uint8_t* bytes) { return uint16_t(bytes[0] | (bytes[1] << 8)); }
uint32_t Le32(const uint8_t* bytes) {
  return uint32_t(bytes[0]) | (uint32_t(bytes[1]) << 8) | (uint32_t(bytes[2]) << 16) |
         (uint32_t(bytes[3]) << 24);
}

// The offset is checked before the subtraction, so it cannot wrap. For example, with 20 bytes,
// offset 16 and size 8, only 4 bytes remain, so the call fails and nothing is copied.
bool ReadAt(const std::vector<uint8_t>& bytes, uint64_t offset, uint8_t* out, size_t size) {
  if (offset > bytes.size() || bytes.size() - offset < size) return false;
  std::memcpy(out, bytes.data() + offset, size);
  return true;
}

// For 2 channels of 16 bits the block must be 4 bytes. nAvgBytesPerSec is not checked.
bool ConsistentPcm(const WAVEFORMATEX& format) {
  return format.wFormatTag == WAVE_FORMAT_PCM && format.nChannels > 0 && format.nSamplesPerSec > 0 &&
         format.wBitsPerSample > 0 && format.wBitsPerSample % 8 == 0 &&
         format.nBlockAlign == uint32_t(format.nChannels) * format.wBitsPerSample / 8;
}

}  // namespace

HRESULT CWaveFile::Open(const char* path) {
  Close();
  if (!path) return DSERR_INVALIDPARAM;
  // An empty name is a slot without a sound, not a missing file.
  if (!*path) return E_FAIL;
  plat::ReadResult unread;
  std::optional<std::vector<uint8_t>> bytes = plat::ReadFileData(path, plat::kSoundFileLimit, &unread);
  if (!bytes) {
    plat::ReportFileProblem(path, 0, unread.problem + "; the sound stays silent");
    return E_FAIL;
  }
  bytes_ = std::move(*bytes);
  HRESULT result = Parse();
  if (FAILED(result)) plat::ReportFileProblem(path, 0, "is not a readable PCM WAVE file; the sound stays silent");
  return result;
}

HRESULT CWaveFile::OpenFromMemory(const uint8_t* bytes, size_t size) {
  Close();
  if (!bytes && size > 0) return DSERR_INVALIDPARAM;
  bytes_.assign(bytes, bytes + size);
  return Parse();
}

HRESULT CWaveFile::Parse() {
  const uint64_t fileSize = bytes_.size();
  // Twelve bytes is the smallest file that can hold the "RIFF" tag, the size field and "WAVE".
  if (fileSize < 12) return Close(), E_FAIL;

  uint8_t header[12];
  if (!ReadAt(bytes_, 0, header, 12) || std::memcmp(header, "RIFF", 4) != 0 ||
      std::memcmp(header + 8, "WAVE", 4) != 0) {
    return Close(), E_FAIL;
  }

  // Walk the chunks (each padded to an even size) until both the format and the data are found.
  bool haveFormat = false, haveData = false;
  uint64_t position = 12;
  // A chunk size is at most 2^32-1, so position stays far below the uint64 limit.
  while (position + 8 <= fileSize && !(haveFormat && haveData)) {
    uint8_t chunk[8];
    if (!ReadAt(bytes_, position, chunk, 8)) break;
    const uint32_t size = Le32(chunk + 4);
    const uint64_t body = position + 8;
    if (!haveFormat && std::memcmp(chunk, "fmt ", 4) == 0) {
      uint8_t record[18] = {};
      // A 16-byte format chunk has no cbSize field. The record was zeroed, so cbSize reads as 0.
      size_t wanted = size >= 18 ? 18 : 16;
      if (size < 16 || !ReadAt(bytes_, body, record, wanted)) break;
      format_.wFormatTag = Le16(record);
      format_.nChannels = Le16(record + 2);
      format_.nSamplesPerSec = Le32(record + 4);
      format_.nAvgBytesPerSec = Le32(record + 8);
      format_.nBlockAlign = Le16(record + 12);
      format_.wBitsPerSample = Le16(record + 14);
      format_.cbSize = Le16(record + 16);
      haveFormat = true;
    } else if (!haveData && std::memcmp(chunk, "data", 4) == 0) {
      dataOffset_ = body;
      // The earlier loop check keeps body at or below fileSize. A data chunk that claims 1000
      // bytes with only 600 left after its header gets dataSize_ 600.
      dataSize_ = uint32_t(std::min<uint64_t>(size, fileSize - body));
      haveData = true;
    }
    // An odd size skips one pad byte: size 7 puts the next header 8 bytes past body. A size
    // running past the end ends the loop.
    position = body + size + (size & 1);
  }
  if (!haveFormat || !haveData || !ConsistentPcm(format_)) return Close(), E_FAIL;
  open_ = true;
  readSoFar_ = 0;
  return DS_OK;
}

HRESULT CWaveFile::Read(uint8_t* buffer, uint32_t wanted, uint32_t* read) {
  if (read) *read = 0;
  if (!open_) return E_FAIL;
  // readSoFar_ never exceeds dataSize_, so this cannot wrap. At the end, count is 0 and the call
  // succeeds even with a null buffer.
  uint32_t count = std::min(wanted, dataSize_ - readSoFar_);
  if (count == 0) return DS_OK;
  if (!buffer) return DSERR_INVALIDPARAM;
  // The data chunk was cut to the file when it was found, so the bytes are there.
  std::memcpy(buffer, bytes_.data() + dataOffset_ + readSoFar_, count);
  readSoFar_ += count;
  if (read) *read = count;
  return DS_OK;
}

std::vector<uint8_t> CWaveFile::TakeSamples() {
  std::vector<uint8_t> samples;
  if (!open_) return samples;
  // The data chunk was cut to the file when it was found.
  std::memmove(bytes_.data(), bytes_.data() + dataOffset_, dataSize_);
  bytes_.resize(dataSize_);
  samples.swap(bytes_);
  Close();
  return samples;
}

CWaveFile& CWaveFile::operator=(CWaveFile&& other) noexcept {
  if (this == &other) return *this;
  // After the swap, other holds this object's old bytes, which its Close below frees.
  bytes_.swap(other.bytes_);
  open_ = other.open_;
  format_ = other.format_;
  dataOffset_ = other.dataOffset_;
  dataSize_ = other.dataSize_;
  readSoFar_ = other.readSoFar_;
  other.Close();
  return *this;
}

HRESULT CWaveFile::Close() {
  std::vector<uint8_t>().swap(bytes_);  // gives the bytes back (clearing would keep them)
  open_ = false;
  format_ = WAVEFORMATEX{};
  dataOffset_ = 0;
  dataSize_ = 0;
  readSoFar_ = 0;
  return DS_OK;
}

}  // namespace dsound
