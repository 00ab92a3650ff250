// Sound synthesis for the effects, voices and music: a mono buffer of floating-point samples with the
// building blocks the recipes use, a deterministic noise source, and the RIFF WAVE encoder (PCM,
// 16-bit, mono).
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace datagen {

enum class Wave { Sine, Square, Triangle, Saw, Noise };

// A deterministic generator (the same seed gives the same noise on every machine).
class Noise {
 public:
  explicit Noise(uint32_t seed) : state_(seed * 2654435761u + 1u) {}
  float Next();  // -1 .. 1
 private:
  uint32_t state_;
};

class Sound {
 public:
  explicit Sound(int rate = 22050) : rate_(rate) {}
  int rate() const { return rate_; }
  size_t size() const { return samples_.size(); }
  std::vector<float>& samples() { return samples_; }

  // Adds a tone starting at `start` seconds, lasting `length`, sweeping exponentially from `from` to
  // `to` Hz, with an attack of `attack` seconds and an exponential decay to silence at its end.
  void Tone(double start, double length, double from, double to, Wave wave, double volume, double attack = 0.002,
            uint32_t seed = 1);
  // Adds filtered noise: a one-pole low-pass whose cut-off sweeps from `cutFrom` to `cutTo` Hz.
  void Burst(double start, double length, double cutFrom, double cutTo, double volume, uint32_t seed,
             double attack = 0.001);
  // A tone with vibrato (depth as a ratio of the frequency, rate in Hz).
  void Vibrato(double start, double length, double freq, double depth, double rate, Wave wave, double volume);
  // Scales every sample so that the loudest is `peak`.
  void Normalise(float peak);
  // Fades the last `seconds` out.
  void FadeOut(double seconds);
  std::string EncodeWav() const;

 private:
  void Grow(size_t n) {
    if (samples_.size() < n) samples_.resize(n, 0.0f);
  }
  int rate_;
  std::vector<float> samples_;
};

// One sample of a waveform; `phase` in cycles, `step` the phase advance per sample (square and saw are
// band-limited with polynomial steps so that high notes do not alias).
float Oscillator(Wave wave, double phase, double step, Noise& noise);

}  // namespace datagen
