#include "shell/sound_startup.h"

#include "platform/encoding.h"
#include "shell/effect_sound_table.h"
#include "shell/sound_device.h"
#include "shell/sound_messages.h"
#include "shell/sound_read_ahead.h"

using namespace dsound;

IDirectSound8* g_pDirectSound = nullptr;
IDirectSound3DListener* g_pListener = nullptr;

namespace {
// The primary buffer carries the listener; it is kept for the life of the process.
IDirectSoundBuffer* g_primaryBuffer = nullptr;

// A second start-up in the same process (the game run again in one test program) first gives back
// what the previous one made.
void ReleaseSoundDevice() {
  if (g_pListener) g_pListener->Release();
  if (g_primaryBuffer) g_primaryBuffer->Release();
  if (g_pDirectSound) g_pDirectSound->Release();
  g_pListener = nullptr;
  g_primaryBuffer = nullptr;
  g_pDirectSound = nullptr;
}

}  // namespace

bool InitDirectSound(win::HWND window) {
  ReleaseSoundDevice();
  if (FAILED(DirectSoundCreate8(&g_pDirectSound))) {
    g_pDirectSound = nullptr;
    ShowSoundError(enc::Cp932("IDirectSound8インターフェイスの取得に失敗"));
    return false;
  }
  if (FAILED(g_pDirectSound->SetCooperativeLevel(window, DSSCL_PRIORITY))) {
    ShowSoundError(enc::Cp932("協調レベルの設定に失敗"));
    return false;
  }
  DSBUFFERDESC primary;
  primary.dwSize = 36;
  primary.dwFlags = DSBCAPS_PRIMARYBUFFER | DSBCAPS_CTRL3D;
  if (FAILED(g_pDirectSound->CreateSoundBuffer(&primary, &g_primaryBuffer))) {
    g_primaryBuffer = nullptr;
    ShowSoundError(enc::Cp932("プライマリ・バッファの作成に失敗"));
  }
  if (!g_primaryBuffer || FAILED(g_primaryBuffer->QueryInterface(&g_pListener))) {
    g_pListener = nullptr;
    ShowSoundError(enc::Cp932("リスナーの作成に失敗"));
  }
  if (g_pListener) {
    g_pListener->SetPosition(0, 0, 0, DS3D_IMMEDIATE);
    g_pListener->SetVelocity(0, 0, 0, DS3D_IMMEDIATE);
    g_pListener->SetOrientation(0, 0, 1, 0, 1, 0, DS3D_IMMEDIATE);
    g_pListener->SetRolloffFactor(0.2f, DS3D_IMMEDIATE);
    g_pListener->SetDopplerFactor(10.0f, DS3D_IMMEDIATE);
  }
  return true;
}

void ReadEffectSoundsAhead() {
  std::vector<std::string> files;
  for (int slot = 0; slot < kEffectSoundSlots; ++slot)
    if (const char* file = EffectSoundFile(slot)) files.push_back(file);
  ReadSoundFilesAhead(files);
}

void FillEffectSoundTable() {
  // Slot by slot in ascending order; each effect is loaded completely before the next.
  for (int slot = 0; slot < kEffectSoundSlots; ++slot) {
    delete g_effectSounds[slot];  // left by an earlier start-up in the same process
    g_effectSounds[slot] = nullptr;
    if (const char* file = EffectSoundFile(slot)) g_effectSounds[slot] = new EffectSound(file);
  }
}
