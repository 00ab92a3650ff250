/*
 * Fills a sound buffer from a WAV file by locking the whole buffer, reading the samples into it
 * and unlocking it.
 */
#include "shell/sound_fill.h"

using namespace dsound;

HRESULT FillBufferFromWave(IDirectSoundBuffer8* buffer, CWaveFile& wave) {
  void* part1 = nullptr;
  void* part2 = nullptr;
  uint32_t bytes1 = 0, bytes2 = 0;
  HRESULT result = buffer->Lock(0, wave.GetSize(), &part1, &bytes1, &part2, &bytes2, 0);
  // A lost buffer is restored and locked once more, and a second failure is returned to the
  // caller.
  if (result == DSERR_BUFFERLOST) {
    buffer->Restore();
    result = buffer->Lock(0, wave.GetSize(), &part1, &bytes1, &part2, &bytes2, 0);
  }
  if (FAILED(result)) return result;
  uint32_t read = 0;
  wave.Read(static_cast<uint8_t*>(part1), bytes1, &read);
  if (part2 && bytes2 > 0) wave.Read(static_cast<uint8_t*>(part2), bytes2, &read);
  return buffer->Unlock(part1, bytes1, part2, bytes2);
}
