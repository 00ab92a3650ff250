/*
 * Loads one WAV into a DirectSound buffer and duplicates it into voices that share its samples,
 * with 3-D interfaces added when g_sound3D is set. A play turns game coordinates into sound space
 * with ToSoundPoint, tells g_playWatcher, and starts the lowest idle voice. Failures show a
 * message, and the latest DirectSound result stays in lastResult.
 */
#include "shell/effect_sound.h"

#include "platform/encoding.h"
#include "platform/problem_log.h"
#include "shell/sound_device.h"
#include "shell/sound_messages.h"
#include "shell/sound_read_ahead.h"
#include "shell/system_settings.h"

using namespace dsound;

SoundCenter g_soundCenter;
std::function<void(const EffectSound&, double, double, double)> g_playWatcher;

namespace {

// The flat buffers control frequency, pan and volume; the 3-D buffers drop frequency and pan for
// 3-D control.
constexpr uint32_t kFlatFlags = DSBCAPS_CTRLFREQUENCY | DSBCAPS_CTRLPAN | DSBCAPS_CTRLVOLUME |
                                DSBCAPS_GLOBALFOCUS | DSBCAPS_GETCURRENTPOSITION2 | DSBCAPS_LOCDEFER;
constexpr uint32_t k3DFlags = DSBCAPS_CTRL3D | DSBCAPS_CTRLVOLUME | DSBCAPS_GLOBALFOCUS |
                              DSBCAPS_GETCURRENTPOSITION2 | DSBCAPS_LOCDEFER;
static_assert(kFlatFlags == 0x580E0 && k3DFlags == 0x58090);
// With deferred placement, DirectSound may end a sounding buffer by time or priority to free a
// hardware voice for this one.
constexpr uint32_t kPlayFlags = DSBPLAY_TERMINATEBY_TIME | DSBPLAY_TERMINATEBY_PRIORITY;

// Only a status of exactly "playing" plus one location counts as sounding.
bool Sounding(IDirectSoundBuffer8* voice, HRESULT& result) {
  uint32_t status = 0;
  result = voice->GetStatus(&status);
  // A status that cannot be read counts as sounding.
  return FAILED(result) || status == (DSBSTATUS_PLAYING | DSBSTATUS_LOCHARDWARE) ||
         status == (DSBSTATUS_PLAYING | DSBSTATUS_LOCSOFTWARE);
}

}  // namespace

// A game point (40, 80, 120) becomes (1, 3, -2).
D3DVECTOR ToSoundPoint(double x, double y, double z) {
  return {float(x * 0.025), float(z * 0.025), float(-y * 0.025)};
}

EffectSound::EffectSound(const char* wavPath) {
  // A null path is kept as empty.
  path = wavPath ? wavPath : "";
  // A path too long for the effect's name, or no sound device, leaves the effect silent.
  if (path.size() > kMaxPath || !g_pDirectSound) return;
  if (FAILED(OpenSoundFile(path, waveFile))) return;
  format_ = *waveFile.GetFormat();
  bufferDesc.dwSize = 36;
  bufferDesc.dwFlags = g_sound3D ? k3DFlags : kFlatFlags;
  bufferDesc.dwBufferBytes = waveFile.GetSize();
  bufferDesc.dwReserved = 0;
  bufferDesc.lpwfxFormat = &format_;
  MakeVoices();
  if (g_sound3D) MakeVoices3D();
  // The samples are in the buffer now; the file is not needed again.
  waveFile.Close();
}

void EffectSound::MakeVoices() {
  IDirectSoundBuffer* plain[kVoiceCount] = {};
  // The first buffer takes the samples as they were read; the others share them.
  lastResult = g_pDirectSound->CreateSoundBuffer(&bufferDesc, &plain[0], waveFile.TakeSamples());
  if (FAILED(lastResult)) {
    ShowSoundError(plat::Shown(path) + enc::Cp932("\nのバッファの作成に失敗\n\n３Ｄサウンドはモノラル音声しか使えません"));
    return;
  }
  lastResult = plain[0]->QueryInterface(&voices[0]);
  if (FAILED(lastResult)) ShowSoundError(enc::Cp932("IDirectSoundBuffer8インターフェイスの取得に失敗"));
  // A duplicate that fails leaves its slot empty, and StartVoice skips empty slots.
  for (int v = 1; v < kVoiceCount; ++v) {
    lastResult = g_pDirectSound->DuplicateSoundBuffer(plain[0], &plain[v]);
    if (FAILED(lastResult)) {
      ShowSoundError(enc::Cp932("複数バッファに失敗"));
      continue;
    }
    lastResult = plain[v]->QueryInterface(&voices[v]);
  }
  // The version-8 interfaces keep the buffers.
  for (IDirectSoundBuffer* buffer : plain) {
    // These releases drop only the plain references; the version-8 interfaces still hold each
    // buffer.
    if (buffer) buffer->Release();
  }
}

void EffectSound::MakeVoices3D() {
  bool failed = false;
  for (int v = 0; v < kVoiceCount; ++v) {
    if (!voices[v]) continue;
    lastResult = voices[v]->QueryInterface(&voices3D[v]);
    if (FAILED(lastResult)) {
      // A voice that cannot be placed is not kept.
      failed = true;
      voices[v]->Release();
      voices[v] = nullptr;
      continue;
    }
    // A minimum distance of 4 units is 160 game pixels by ToSoundPoint's scale.
    voices3D[v]->SetMinDistance(4.0f, DS3D_IMMEDIATE);
    voices3D[v]->SetMode(DS3DMODE_NORMAL, DS3D_IMMEDIATE);
    lastResult = voices3D[v]->SetConeOutsideVolume(0, DS3D_IMMEDIATE);
    if (FAILED(lastResult)) failed = true;
  }
  // One message covers all of the effect's 3-D failures.
  if (failed) ShowSoundError(enc::Cp932("3Dバッファの作成に失敗"));
}

EffectSound::~EffectSound() {
  for (int v = 0; v < kVoiceCount; ++v) {
    if (voices3D[v]) voices3D[v]->Release();
    if (voices[v]) voices[v]->Release();
  }
  waveFile.Close();
}

bool EffectSound::IsVoicePlaying(int voice) {
  // A number out of range or an empty slot counts as idle.
  if (voice < 0 || voice >= kVoiceCount || !voices[voice]) return false;
  return Sounding(voices[voice], lastResult);
}

void EffectSound::StartVoice(const D3DVECTOR& at, const D3DVECTOR& velocity, bool high, bool report) {
  if (!voices[0]) return;
  int voice = 0;
  while (voice < kVoiceCount && (!voices[voice] || IsVoicePlaying(voice))) ++voice;
  if (voice == kVoiceCount) return;
  if (g_sound3D && voices3D[voice]) {
    voices3D[voice]->SetPosition(at.x, at.y, at.z, DS3D_IMMEDIATE);
    voices3D[voice]->SetVelocity(velocity.x, velocity.y, velocity.z, DS3D_IMMEDIATE);
  }
  // The voice is rewound so the effect always starts from its beginning.
  voices[voice]->SetCurrentPosition(0);
  // High asks for priority 1, others 0.
  lastResult = voices[voice]->Play(0, high ? 1 : 0, kPlayFlags);
  // Only normal-priority Play requests report a failed start.
  if (report && !high && FAILED(lastResult)) ShowSoundError(enc::Cp932("サウンド再生に失敗"));
}

void EffectSound::Play(bool high) {
  // The watcher is told before the voices are checked, so it sees plays of silent effects too.
  if (g_playWatcher) g_playWatcher(*this, g_soundCenter.x, g_soundCenter.y, g_soundCenter.z);
  StartVoice(ToSoundPoint(g_soundCenter.x, g_soundCenter.y, g_soundCenter.z), D3DVECTOR{}, high, true);
}

void EffectSound::PlayAt(double x, double y, double z, double vx, double vy, double vz, bool high) {
  if (g_playWatcher) g_playWatcher(*this, x, y, z);
  StartVoice(ToSoundPoint(x, y, z), ToSoundPoint(vx, vy, vz), high, false);
}

void EffectSound::Stop() {
  // Voices 1 to 7 keep sounding.
  if (voices[0]) voices[0]->Stop();
}
