// One piece of background music: a WAV file held whole in one sound buffer, with an optional loop
// point read from a text file. A track plays once from its start or from where it was paused; a
// looping track is started again at its loop point by KeepLoop, which the frame loop calls every frame.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/dsound.h"
#include "platform/wave_file.h"

class Sound {
 public:
  static constexpr size_t kMaxPath = 99;

  // A track without a loop-point file: it loops from its start.
  explicit Sound(const char* wavPath);
  // A track whose loop point is the first line of loopPath: n there means n × 2.205 bytes.
  Sound(const char* wavPath, const char* loopPath);
  ~Sound();
  Sound(const Sound&) = delete;
  Sound& operator=(const Sound&) = delete;

  // Starts from playPosition; loop marks the track as looping (loop off keeps the mark as it was).
  void Play(bool loop);
  // Starts a looping track that has come to its end again, at its loop point.
  void KeepLoop();
  // Stops and remembers where.
  void Pause();
  // Stops and rewinds.
  void Stop();
  bool IsPlaying();

  // The loop start of a loop-point file: its first line (at most 254 characters) read as a decimal
  // integer n, times 2.205, truncated toward zero. 0 when the file cannot be read or holds no number.
  static int32_t ReadLoopStart(const char* loopPath);
  // The same from the file's bytes; nothing when its first line does not start with a number.
  static std::optional<int32_t> LoopStartOf(std::string_view text);

  dsound::HRESULT lastResult = dsound::DS_OK;
  dsound::IDirectSoundBuffer8* buffer = nullptr;  // null when the WAV could not be used
  dsound::CWaveFile waveFile;
  uint32_t playPosition = 0;
  std::string path;
  bool looping = false;
  int32_t loopStart = 0;

 private:
  void CreateBuffer();
  uint32_t LoopPosition();

  uint32_t sampleBytes_ = 0;
};
