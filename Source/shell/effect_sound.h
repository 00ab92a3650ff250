// One sound effect: a WAV file loaded once and played on up to eight voices at the same time. With
// 3-D sound on (g_sound3D) every voice is placed in the listener's space; otherwise it plays flat.
#pragma once
#include <functional>
#include <string>

#include "platform/dsound.h"
#include "platform/wave_file.h"

// A point of the game's space in pixels: x across the stage, y into its depth, z up.
struct SoundCenter {
  double x = 0, y = 0, z = 0;
};
// Where effects without a position of their own sound; the screens that set up a scene move it.
extern SoundCenter g_soundCenter;

class EffectSound;
// Told of every play request (at the sound's game position) before the request is carried out, so
// that tests and tools can follow what the game plays. Empty in the game.
extern std::function<void(const EffectSound& sound, double x, double y, double z)> g_playWatcher;

// The sound space's point for a game point (velocities alike): 40 pixels make one unit, height goes
// up and depth is negated into the forward axis: (0.025 x, 0.025 z, -0.025 y).
dsound::D3DVECTOR ToSoundPoint(double x, double y, double z);

class EffectSound {
 public:
  static constexpr int kVoiceCount = 8;
  static constexpr size_t kMaxPath = 99;

  // Loads the WAV (a path relative to the working folder) and makes the voices. A file that cannot be
  // read gives an effect without voices that never sounds; other failures show a message box. The
  // effect is safe to use in every case.
  explicit EffectSound(const char* wavPath);
  ~EffectSound();
  EffectSound(const EffectSound&) = delete;
  EffectSound& operator=(const EffectSound&) = delete;

  // Plays once from the start on the lowest idle voice, at g_soundCenter; high asks for the higher
  // priority. When all voices sound the request is dropped.
  void Play(bool high);
  // The same at a game position moving at a game velocity; failures are never reported.
  void PlayAt(double x, double y, double z, double vx, double vy, double vz, bool high);
  bool IsVoicePlaying(int voice);
  // Stops voice 0 only.
  void Stop();

  dsound::HRESULT lastResult = dsound::DS_OK;
  // Voice 0 holds the samples; voices 1 to 7 share them. An empty slot is never used.
  dsound::IDirectSoundBuffer8* voices[kVoiceCount] = {};
  dsound::IDirectSound3DBuffer* voices3D[kVoiceCount] = {};
  dsound::DSBUFFERDESC bufferDesc;
  dsound::CWaveFile waveFile;
  std::string path;

 private:
  void MakeVoices();
  void MakeVoices3D();
  void StartVoice(const dsound::D3DVECTOR& at, const dsound::D3DVECTOR& velocity, bool high, bool report);

  dsound::WAVEFORMATEX format_;
};
