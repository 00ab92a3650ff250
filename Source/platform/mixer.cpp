/*
 * Mixes PCM voices in one of two timings. With Timing::Device, Mix (reached through MixInto) sums
 * each playing voice with interpolation, volume, pan and 3-D gains, and advances its position.
 * With Timing::Clock nothing is mixed; instead Settle derives each playing voice's position from
 * the time elapsed since Rebase recorded a start time and position. Every public method takes
 * lock_, and those that read or move a position, or change a rate, call Settle first so the
 * clock-derived position is current before it is used or rebased.
 */
#include "platform/mixer.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/audio_output.h"
#include "platform/clock.h"

namespace plat {

// One sound buffer, shared between its owner and voices_; once a voice is in the list, only Mixer
// methods holding lock_ change it.
struct Voice {
  std::shared_ptr<const std::vector<uint8_t>> samples;
  PcmFormat format;
  uint64_t frames = 0;  // whole sample frames in the samples
  bool placed3D = false;
  bool playing = false;
  // The upper 32 bits hold the frame index and the lower 32 the fraction, so 1.5 frames is
  // 0x1'8000'0000.
  uint64_t position = 0;  // sample frames, 32.32 fixed point
  // Sample frames per second; starts as format.rate and changes through SetFrequency.
  uint32_t rate = 0;
  int32_t volume = 0;
  int32_t pan = 0;
  Placement3D placement;
  // Clock timing: where and when the voice last started (or was moved, or changed its rate).
  uint32_t startTime = 0;
  uint64_t startPosition = 0;
};

namespace {

constexpr int kFractionBits = 32;

// One channel of one sample frame as a 16-bit value.
float SampleAt(const uint8_t* frame, int channel, const PcmFormat& format) {
  // A mono voice feeds both output channels from its one sample.
  if (format.channels == 1) channel = 0;
  // 8-bit PCM is unsigned around 128 and is scaled into the 16-bit range: 255 gives 32512 and 0
  // gives -32768.
  if (format.bitsPerSample == 8) return float((int(frame[channel]) - 128) * 256);
  const uint8_t* bytes = frame + 2 * channel;
  return float(int16_t(uint16_t(bytes[0] | (bytes[1] << 8))));
}

float DecibelGain(int32_t hundredthsOfDecibel) {
  // Attenuation only: values of zero or more give unity gain, while -2000 (-20 dB) gives 10^-1 =
  // 0.1.
  return hundredthsOfDecibel >= 0 ? 1.0f : std::pow(10.0f, float(hundredthsOfDecibel) / 2000.0f);
}

Vec3 Minus(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
float Dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
Vec3 Cross(Vec3 a, Vec3 b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }

void Rebase(Voice& voice) {
  voice.startTime = win::timeGetTime();
  voice.startPosition = voice.position;
}

void Finish(Voice& voice) {
  // The buffer is a ring: having played to its end, the cursor stands at its start again.
  voice.playing = false;
  voice.position = 0;
}

}  // namespace

Mixer::Mixer(Timing timing) : timing_(timing) {}

void Mixer::SetTiming(Timing timing) {
  std::lock_guard<std::mutex> guard(lock_);
  // Positions are settled under the old timing, then every clock restarts from now, so time before
  // the switch is not counted again afterwards.
  for (auto& voice : voices_) Settle(*voice);
  timing_ = timing;
  for (auto& voice : voices_) Rebase(*voice);
}

std::shared_ptr<Voice> Mixer::AddVoice(std::shared_ptr<const std::vector<uint8_t>> samples,
                                       const PcmFormat& format, bool placed3D) {
  auto voice = std::make_shared<Voice>();
  // Integer division drops a trailing partial frame, and a zero frame size leaves the voice with
  // no frames.
  voice->frames = format.frameBytes() ? samples->size() / format.frameBytes() : 0;
  voice->samples = std::move(samples);
  voice->format = format;
  voice->rate = format.rate;
  voice->placed3D = placed3D;
  std::lock_guard<std::mutex> guard(lock_);
  voices_.push_back(voice);
  return voice;
}

void Mixer::RemoveVoice(const std::shared_ptr<Voice>& voice) {
  std::lock_guard<std::mutex> guard(lock_);
  voices_.erase(std::remove(voices_.begin(), voices_.end(), voice), voices_.end());
}

void Mixer::Settle(Voice& voice) {
  if (timing_ != Timing::Clock || !voice.playing) return;
  // Unsigned 32-bit subtraction keeps the elapsed time right across a wrap of timeGetTime.
  uint64_t elapsed = uint32_t(win::timeGetTime() - voice.startTime);
  uint64_t scaled = elapsed * voice.rate;  // below 2^50
  uint64_t whole = scaled / 1000;
  uint64_t startFrame = voice.startPosition >> kFractionBits;
  // The end is checked before whole is shifted into the fixed-point position, so a long elapsed
  // time cannot overflow it; reaching the end stops and rewinds the voice.
  if (whole >= voice.frames || startFrame + whole >= voice.frames) return Finish(voice);
  // For 10 ms at 22050 Hz, scaled is 220500, whole is 220 frames and the remainder 500 gives a
  // fraction of 0x8000'0000, half a frame.
  uint64_t fraction = ((scaled % 1000) << kFractionBits) / 1000;
  voice.position = voice.startPosition + (whole << kFractionBits) + fraction;
  if ((voice.position >> kFractionBits) >= voice.frames) Finish(voice);
}

void Mixer::Play(Voice& voice) {
  std::lock_guard<std::mutex> guard(lock_);
  Settle(voice);
  // A voice already playing keeps its position and clock.
  if (voice.playing) return;
  // A voice at or past its end, including one with no frames, is rewound and left stopped.
  if ((voice.position >> kFractionBits) >= voice.frames) return Finish(voice);
  voice.playing = true;
  Rebase(voice);
}

void Mixer::Stop(Voice& voice) {
  std::lock_guard<std::mutex> guard(lock_);
  Settle(voice);
  voice.playing = false;
}

bool Mixer::IsPlaying(Voice& voice) {
  std::lock_guard<std::mutex> guard(lock_);
  Settle(voice);
  return voice.playing;
}

uint32_t Mixer::Position(Voice& voice) {
  std::lock_guard<std::mutex> guard(lock_);
  Settle(voice);
  // Reported in bytes: the whole frame index times the frame size, with the fraction dropped.
  return uint32_t((voice.position >> kFractionBits) * voice.format.frameBytes());
}

bool Mixer::SetPosition(Voice& voice, uint32_t bytes) {
  std::lock_guard<std::mutex> guard(lock_);
  uint64_t frame = voice.format.frameBytes() ? bytes / voice.format.frameBytes() : 0;
  // An offset at or past the last whole frame is refused without touching the voice; an offset
  // inside a frame rounds down to that frame's start.
  if (frame >= voice.frames) return false;
  Settle(voice);
  voice.position = frame << kFractionBits;
  Rebase(voice);
  return true;
}

void Mixer::SetVolume(Voice& voice, int32_t hundredthsOfDecibel) {
  std::lock_guard<std::mutex> guard(lock_);
  voice.volume = hundredthsOfDecibel;
}

void Mixer::SetPan(Voice& voice, int32_t pan) {
  std::lock_guard<std::mutex> guard(lock_);
  voice.pan = pan;
}

void Mixer::SetFrequency(Voice& voice, uint32_t rate) {
  std::lock_guard<std::mutex> guard(lock_);
  // Settling first counts the time so far at the old rate before the clock restarts at the new
  // one.
  Settle(voice);
  voice.rate = rate;
  Rebase(voice);
}

Placement3D Mixer::Placement(Voice& voice) {
  std::lock_guard<std::mutex> guard(lock_);
  return voice.placement;
}

void Mixer::SetPlacement(Voice& voice, const Placement3D& placement) {
  std::lock_guard<std::mutex> guard(lock_);
  voice.placement = placement;
}

Listener3D Mixer::Listener() {
  std::lock_guard<std::mutex> guard(lock_);
  return listener_;
}

void Mixer::SetListener(const Listener3D& listener) {
  std::lock_guard<std::mutex> guard(lock_);
  listener_ = listener;
}

StereoGain Mixer::Gains(int32_t volume, int32_t pan, const Placement3D* placement,
                        const Listener3D& listener) {
  float gain = DecibelGain(volume);
  StereoGain result{gain, gain};
  // Positive pan attenuates the left channel by pan hundredths of a decibel and negative pan the
  // right; the other side keeps its gain.
  if (pan > 0) result.left *= DecibelGain(-pan);
  if (pan < 0) result.right *= DecibelGain(pan);
  if (!placement || placement->mode == PlacementMode::Disabled) return result;

  // The voice relative to the listener, and how far it lies to the listener's right.
  Vec3 relative = placement->position;
  float rightward = relative.x;
  // In Normal mode the position is made relative to the listener and rightward is its projection
  // on top × front; in any other enabled mode the position is taken as already relative and its x
  // as rightward.
  if (placement->mode == PlacementMode::Normal) {
    relative = Minus(placement->position, listener.position);
    Vec3 right = Cross(listener.top, listener.front);
    float length = std::sqrt(Dot(right, right));
    rightward = length > 0 ? Dot(relative, right) / length : 0;
  }
  float distance = std::sqrt(Dot(relative, relative));
  float near = placement->minDistance;
  float capped = std::min(distance, placement->maxDistance);
  // Beyond minDistance, gain falls inversely with distance, which is capped at maxDistance: with
  // near 1, rolloff 1 and distance 4 the gain is 1/(1+3) = 0.25.
  float rolloff = capped > near ? near / (near + listener.rolloff * (capped - near)) : 1.0f;
  result.left *= rolloff;
  result.right *= rolloff;
  // Balance: the ear turned away hears a sound straight to the side at half its volume.
  float side = distance > 0 ? std::clamp(rightward / distance, -1.0f, 1.0f) : 0.0f;
  if (side > 0) result.left *= 1.0f - side / 2;
  if (side < 0) result.right *= 1.0f + side / 2;
  return result;
}

void Mixer::MixVoice(Voice& voice, float* accumulator, int frames, int rate) {
  StereoGain gain = Gains(voice.volume, voice.pan, voice.placed3D ? &voice.placement : nullptr, listener_);
  // Source frames per output frame in 32.32 fixed point: 22050 Hz mixed at 44100 gives
  // 0x8000'0000, half a frame per step.
  const uint64_t step = (uint64_t(voice.rate) << kFractionBits) / uint64_t(rate);
  const uint8_t* data = voice.samples->data();
  const uint32_t frameBytes = voice.format.frameBytes();
  for (int i = 0; i < frames; ++i) {
    uint64_t index = voice.position >> kFractionBits;
    if (index >= voice.frames) break;
    // Linear interpolation between this sample frame and the next.
    float t = float(voice.position & 0xFFFFFFFFu) / 4294967296.0f;
    const uint8_t* now = data + index * frameBytes;
    // The last frame interpolates with itself, since there is no next frame.
    const uint8_t* next = index + 1 < voice.frames ? now + frameBytes : now;
    for (int channel = 0; channel < 2; ++channel) {
      float a = SampleAt(now, channel, voice.format);
      float b = SampleAt(next, channel, voice.format);
      accumulator[2 * i + channel] += (a + (b - a) * t) * (channel == 0 ? gain.left : gain.right);
    }
    voice.position += step;
  }
  // A voice that reached its end stops and rewinds to its start.
  if ((voice.position >> kFractionBits) >= voice.frames) Finish(voice);
}

void Mixer::Mix(int16_t* out, int frames, int rate) {
  if (frames <= 0) return;
  std::lock_guard<std::mutex> guard(lock_);
  // Clock timing or an unusable rate gives silence, and every voice position stays as it was.
  if (timing_ != Timing::Device || rate <= 0) {
    std::memset(out, 0, size_t(frames) * 2 * sizeof(int16_t));
    return;
  }
  accumulator_.assign(size_t(frames) * 2, 0.0f);
  for (auto& voice : voices_) {
    if (voice->playing) MixVoice(*voice, accumulator_.data(), frames, rate);
  }
  for (size_t i = 0; i < accumulator_.size(); ++i) {
    // The float sum of all voices is rounded and clamped to the 16-bit range, so loud overlaps
    // clip instead of wrapping.
    out[i] = int16_t(std::clamp(std::lrint(accumulator_[i]), -32768L, 32767L));
  }
}

Mixer& TheMixer() {
  // Never destroyed: the device's thread may still mix while the process exits.
  static Mixer* mixer = new Mixer(Mixer::Timing::Clock);
  return *mixer;
}

void MixInto(int16_t* out, int frames, int rate) { TheMixer().Mix(out, frames, rate); }

}  // namespace plat
