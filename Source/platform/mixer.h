// The software mixer behind the sound buffers: every voice is a line of PCM samples with a play
// position; the mixer adds the playing voices into 16-bit stereo at the output rate.
//
// Time runs in one of two ways. With an audio device open, the device's thread pulls samples through
// Mix and the positions move by what was mixed. Without one (headless runs, or a machine without
// sound), nothing is mixed and a voice's position follows the millisecond clock from the moment it
// started: exactly floor(elapsed ms × rate / 1000) sample frames later, so timing is the same on every
// run. Every call locks, since the device's thread and the game thread share the voices.
#pragma once
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

namespace plat {

struct PcmFormat {
  uint16_t channels = 1;        // 1 or 2
  uint16_t bitsPerSample = 16;  // 8 (unsigned) or 16 (signed little-endian)
  uint32_t rate = 44100;        // sample frames a second
  uint32_t frameBytes() const { return uint32_t(channels) * bitsPerSample / 8; }
};

struct Vec3 {
  float x = 0, y = 0, z = 0;
};

// The listener: position and axes in the 3-D space of the sound buffers (x right, y up, z ahead).
struct Listener3D {
  Vec3 position;
  Vec3 velocity;
  Vec3 front{0, 0, 1};
  Vec3 top{0, 1, 0};
  float rolloff = 1;
  float doppler = 1;
};

enum class PlacementMode { Normal, HeadRelative, Disabled };

// Where a 3-D voice sounds. Up to minDistance it is heard at full volume; beyond, the gain falls as
// minDistance / (minDistance + rolloff × (distance − minDistance)), distance capped at maxDistance.
struct Placement3D {
  Vec3 position;
  Vec3 velocity;
  float minDistance = 1;
  float maxDistance = 1e9f;
  PlacementMode mode = PlacementMode::Normal;
  int32_t coneOutsideVolume = 0;
};

struct StereoGain {
  float left = 1, right = 1;
};

struct Voice;

class Mixer {
 public:
  enum class Timing { Clock, Device };
  explicit Mixer(Timing timing = Timing::Clock);
  void SetTiming(Timing timing);

  // A stopped voice at position 0 on the given samples (shared with other voices).
  std::shared_ptr<Voice> AddVoice(std::shared_ptr<const std::vector<uint8_t>> samples,
                                  const PcmFormat& format, bool placed3D);
  void RemoveVoice(const std::shared_ptr<Voice>& voice);

  void Play(Voice& voice);
  void Stop(Voice& voice);
  bool IsPlaying(Voice& voice);
  uint32_t Position(Voice& voice);  // bytes
  // Aligned down to the sample frame; a position past the last frame is not taken (false).
  bool SetPosition(Voice& voice, uint32_t bytes);
  void SetVolume(Voice& voice, int32_t hundredthsOfDecibel);
  void SetPan(Voice& voice, int32_t pan);
  void SetFrequency(Voice& voice, uint32_t rate);
  Placement3D Placement(Voice& voice);
  void SetPlacement(Voice& voice, const Placement3D& placement);
  Listener3D Listener();
  void SetListener(const Listener3D& listener);

  // Adds every playing voice into `frames` frames of interleaved stereo at `rate`. Only a mixer on a
  // device mixes; a clock mixer writes silence.
  void Mix(int16_t* out, int frames, int rate);

  // The left and right gains of one voice's settings.
  static StereoGain Gains(int32_t volume, int32_t pan, const Placement3D* placement,
                          const Listener3D& listener);

 private:
  void Settle(Voice& voice);  // brings a voice up to the clock
  void MixVoice(Voice& voice, float* accumulator, int frames, int rate);

  std::mutex lock_;
  Timing timing_;
  Listener3D listener_;
  std::vector<std::shared_ptr<Voice>> voices_;
  std::vector<float> accumulator_;
};

// The process's one mixer; the device's callback mixes from it.
Mixer& TheMixer();

}  // namespace plat
