/*
 * Synthesises short mono sounds into a float sample buffer and encodes them as 16-bit PCM WAV.
 * Tone, Burst and Vibrato each grow the buffer and add their samples from a start time, so calls
 * may overlap and mix. Normalise and FadeOut then reshape the whole buffer before EncodeWav clamps
 * and writes it. Noise is seeded, so a given seed always yields the same sound.
 */
#include "synth.h"

#include <algorithm>
#include <cmath>

#include "little_endian.h"

namespace datagen {

namespace {

constexpr double kTau = 6.283185307179586;

// Attack then an exponential fall that reaches about -60 dB at the end.
double Envelope(double t, double length, double attack) {
  // Linear rise from 0 to 1 over the attack; the max below avoids dividing by zero when the attack
  // fills the whole length.
  if (t < attack) return t / attack;
  const double fall = (t - attack) / std::max(1e-6, length - attack);
  return std::exp(-6.9 * fall) * (1.0 - fall * 0.05);
}

}  // namespace

float Noise::Next() {
  // The state wraps modulo 2^32; its top 24 bits, centred by subtracting 2^23, give values in [-1,
  // 1).
  state_ = state_ * 1664525u + 1013904223u;
  return float(int32_t(state_ >> 8) - (1 << 23)) / float(1 << 23);
}

namespace {

// The correction that rounds off a jump of a waveform at phase 0 (polynomial band-limited step).
double Blep(double t, double dt) {
  if (dt <= 0) return 0;
  // Just after the jump x runs 0..1 and the correction goes -1..0; just before it x runs -1..0 and
  // it goes 0..1.
  if (t < dt) {
    const double x = t / dt;
    return x + x - x * x - 1;
  }
  if (t > 1 - dt) {
    const double x = (t - 1) / dt;
    return x * x + x + x + 1;
  }
  return 0;
}

}  // namespace

float Oscillator(Wave wave, double phase, double step, Noise& noise) {
  const double f = phase - std::floor(phase);
  switch (wave) {
    case Wave::Sine: return float(std::sin(kTau * f));
    case Wave::Square: {
      double v = f < 0.5 ? 1.0 : -1.0;
      // The phase shifted by a half puts the falling edge at 0, so it gets its own correction of
      // opposite sign.
      const double g = f + 0.5 - std::floor(f + 0.5);
      v += Blep(f, step) - Blep(g, step);
      return float(v * 0.7);
    }
    // f=0 gives -1, f=0.25 gives 0, f=0.5 gives 1.
    case Wave::Triangle: return float(f < 0.5 ? 4 * f - 1 : 3 - 4 * f);
    case Wave::Saw: return float((2 * f - 1 - Blep(f, step)) * 0.7);
    case Wave::Noise: return noise.Next();
  }
  return 0;
}

void Sound::Tone(double start, double length, double from, double to, Wave wave, double volume, double attack,
                 uint32_t seed) {
  // Seconds become sample indices by truncation; Grow makes room so every index written is in
  // range.
  const size_t first = size_t(start * rate_), count = size_t(length * rate_);
  Grow(first + count);
  Noise noise(seed);
  double phase = 0;
  // An exponential glide: from 440 to 880 gives ratio ln 2, about 622 Hz halfway. from and to must
  // be positive.
  const double ratio = std::log(to / from);
  for (size_t i = 0; i < count; ++i) {
    const double t = double(i) / rate_;
    const double freq = from * std::exp(ratio * t / length);
    // Phase accumulates in cycles, so a changing frequency never makes the wave jump.
    phase += freq / rate_;
    samples_[first + i] += float(volume * Envelope(t, length, attack)) * Oscillator(wave, phase, freq / rate_, noise);
  }
}

void Sound::Burst(double start, double length, double cutFrom, double cutTo, double volume, uint32_t seed,
                  double attack) {
  const size_t first = size_t(start * rate_), count = size_t(length * rate_);
  Grow(first + count);
  Noise noise(seed);
  // Two one-pole stages: a steeper fall above the cut-off than one stage gives.
  double low = 0, lower = 0;
  for (size_t i = 0; i < count; ++i) {
    const double t = double(i) / rate_;
    const double cut = cutFrom * std::pow(cutTo / cutFrom, t / length);
    // The one-pole coefficient grows with the cut-off, which glides exponentially like Tone's
    // frequency.
    const double a = 1.0 - std::exp(-kTau * cut / rate_);
    low += a * (noise.Next() - low);
    lower += a * (low - lower);
    samples_[first + i] += float(volume * Envelope(t, length, attack) * lower * 2.5);
  }
}

void Sound::Vibrato(double start, double length, double freq, double depth, double rate, Wave wave, double volume) {
  const size_t first = size_t(start * rate_), count = size_t(length * rate_);
  Grow(first + count);
  Noise noise(7);
  double phase = 0;
  for (size_t i = 0; i < count; ++i) {
    const double t = double(i) / rate_;
    // depth is a fraction: 0.02 swings the pitch ±2% at rate times a second.
    const double step = freq * (1 + depth * std::sin(kTau * rate * t)) / rate_;
    phase += step;
    samples_[first + i] += float(volume * Envelope(t, length, 0.005)) * Oscillator(wave, phase, step, noise);
  }
}

void Sound::Normalise(float peak) {
  float loudest = 0;
  for (float s : samples_) loudest = std::max(loudest, std::fabs(s));
  // A silent buffer is left as it is.
  if (loudest <= 0) return;
  for (float& s : samples_) s *= peak / loudest;
}

void Sound::FadeOut(double seconds) {
  const size_t n = std::min(samples_.size(), size_t(seconds * rate_));
  // Only the last n samples fade; the first of them keeps full level, the last is scaled by 1/n.
  for (size_t i = 0; i < n; ++i) samples_[samples_.size() - n + i] *= float(n - i) / float(n);
}

std::string Sound::EncodeWav() const {
  const uint32_t bytes = uint32_t(samples_.size() * 2);
  std::string out;
  out.reserve(44 + bytes);
  out += "RIFF";
  // RIFF size counts everything after its first 8 bytes: 36 header bytes plus the data.
  Put32(out, 36 + bytes);
  out += "WAVEfmt ";
  Put32(out, 16);
  Put16(out, 1);  // PCM
  Put16(out, 1);  // mono
  Put32(out, uint32_t(rate_));
  Put32(out, uint32_t(rate_) * 2);
  Put16(out, 2);
  Put16(out, 16);
  out += "data";
  Put32(out, bytes);
  for (float s : samples_) {
    // Clamping first keeps the rounded value within the int16 range.
    const long v = std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f);
    Put16(out, uint32_t(uint16_t(int16_t(v))));
  }
  return out;
}

}  // namespace datagen
