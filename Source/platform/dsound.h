// Sound device, buffers and the 3-D listener in the manner of DirectSound 8, played by our own mixer
// (platform/mixer.h). A secondary buffer holds PCM samples (any rate, 8 or 16 bit, mono or stereo) and
// plays them once from its current position to its end. Duplicates share their original's samples. 3-D
// buffers are placed in the listener's space and heard with distance rolloff and left/right balance.
//
// Objects are reference counted: every object handed out carries one reference, which Release gives
// back; the last Release destroys it. Settings always take effect at once, whichever apply flag is given.
// All calls come from the game thread; the mixer's audio thread only reads through its own lock.
#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/window.h"

namespace plat {
class Mixer;
struct Voice;
}  // namespace plat

namespace dsound {

using HRESULT = int32_t;
constexpr HRESULT DS_OK = 0;
constexpr HRESULT E_FAIL = int32_t(0x80004005);
constexpr HRESULT E_NOINTERFACE = int32_t(0x80004002);
constexpr HRESULT DSERR_INVALIDPARAM = int32_t(0x80070057);
constexpr HRESULT DSERR_INVALIDCALL = int32_t(0x88780032);
constexpr HRESULT DSERR_CONTROLUNAVAIL = int32_t(0x8878001E);
constexpr HRESULT DSERR_BADFORMAT = int32_t(0x88780064);
constexpr HRESULT DSERR_BUFFERLOST = int32_t(0x88780096);
inline bool FAILED(HRESULT hr) { return hr < 0; }
inline bool SUCCEEDED(HRESULT hr) { return hr >= 0; }

constexpr uint32_t DSSCL_NORMAL = 1;
constexpr uint32_t DSSCL_PRIORITY = 2;

// Buffer capabilities.
constexpr uint32_t DSBCAPS_PRIMARYBUFFER = 0x00000001;
constexpr uint32_t DSBCAPS_CTRL3D = 0x00000010;
constexpr uint32_t DSBCAPS_CTRLFREQUENCY = 0x00000020;
constexpr uint32_t DSBCAPS_CTRLPAN = 0x00000040;
constexpr uint32_t DSBCAPS_CTRLVOLUME = 0x00000080;
constexpr uint32_t DSBCAPS_GLOBALFOCUS = 0x00008000;
constexpr uint32_t DSBCAPS_GETCURRENTPOSITION2 = 0x00010000;
constexpr uint32_t DSBCAPS_LOCDEFER = 0x00040000;

// Status bits. A playing buffer created with DSBCAPS_LOCDEFER reports PLAYING | LOCSOFTWARE (17).
constexpr uint32_t DSBSTATUS_PLAYING = 0x01;
constexpr uint32_t DSBSTATUS_BUFFERLOST = 0x02;
constexpr uint32_t DSBSTATUS_LOOPING = 0x04;
constexpr uint32_t DSBSTATUS_LOCHARDWARE = 0x08;
constexpr uint32_t DSBSTATUS_LOCSOFTWARE = 0x10;

// Play flags. Priorities and the termination rules choose which hardware voice to give up; the
// software mixer has no voice limit, so they are accepted and change nothing.
constexpr uint32_t DSBPLAY_LOOPING = 0x01;
constexpr uint32_t DSBPLAY_TERMINATEBY_TIME = 0x08;
constexpr uint32_t DSBPLAY_TERMINATEBY_DISTANCE = 0x10;
constexpr uint32_t DSBPLAY_TERMINATEBY_PRIORITY = 0x20;

constexpr uint32_t DSBLOCK_ENTIREBUFFER = 0x2;

constexpr int32_t DSBVOLUME_MIN = -10000;  // hundredths of a decibel
constexpr int32_t DSBVOLUME_MAX = 0;
constexpr int32_t DSBPAN_LEFT = -10000;
constexpr int32_t DSBPAN_RIGHT = 10000;
constexpr uint32_t DSBFREQUENCY_ORIGINAL = 0;
constexpr uint32_t DSBFREQUENCY_MIN = 100;
constexpr uint32_t DSBFREQUENCY_MAX = 200000;
constexpr uint32_t DSBSIZE_MIN = 4;
constexpr uint32_t DSBSIZE_MAX = 0x0FFFFFFF;

constexpr uint32_t DS3D_IMMEDIATE = 0;
constexpr uint32_t DS3D_DEFERRED = 1;
constexpr uint32_t DS3DMODE_NORMAL = 0;
constexpr uint32_t DS3DMODE_HEADRELATIVE = 1;
constexpr uint32_t DS3DMODE_DISABLE = 2;
constexpr float DS3D_DEFAULTMINDISTANCE = 1.0f;
constexpr float DS3D_DEFAULTMAXDISTANCE = 1000000000.0f;
constexpr float DS3D_MAXROLLOFFFACTOR = 10.0f;
constexpr float DS3D_MAXDOPPLERFACTOR = 10.0f;

constexpr uint16_t WAVE_FORMAT_PCM = 1;

// A sample format: PCM with nChannels interleaved channels of wBitsPerSample bits (8-bit samples are
// unsigned, 16-bit ones signed little-endian); one sample frame is nBlockAlign bytes.
struct WAVEFORMATEX {
  uint16_t wFormatTag = 0;
  uint16_t nChannels = 0;
  uint32_t nSamplesPerSec = 0;
  uint32_t nAvgBytesPerSec = 0;
  uint16_t nBlockAlign = 0;
  uint16_t wBitsPerSample = 0;
  uint16_t cbSize = 0;
};

struct DSBUFFERDESC {
  uint32_t dwSize = 36;
  uint32_t dwFlags = 0;
  uint32_t dwBufferBytes = 0;
  uint32_t dwReserved = 0;
  const WAVEFORMATEX* lpwfxFormat = nullptr;
};

struct D3DVECTOR {
  float x = 0, y = 0, z = 0;
};

class IDirectSound3DBuffer;
class IDirectSound3DListener;

// A primary or secondary sound buffer. The primary buffer only hands out the listener.
class IDirectSoundBuffer {
 public:
  uint32_t AddRef();
  uint32_t Release();

  // The same buffer through its version-8 interface (one more reference).
  HRESULT QueryInterface(IDirectSoundBuffer** buffer8);
  // The 3-D controls of a buffer created with DSBCAPS_CTRL3D.
  HRESULT QueryInterface(IDirectSound3DBuffer** buffer3D);
  // The listener, from the primary buffer only.
  HRESULT QueryInterface(IDirectSound3DListener** listener);

  HRESULT GetStatus(uint32_t* status);
  // The play cursor in bytes (always on a sample frame); the write cursor is the same.
  HRESULT GetCurrentPosition(uint32_t* playCursor, uint32_t* writeCursor);
  // Moves the play cursor, aligned down to the start of its sample frame so that playing never starts
  // inside a sample. A position at or past the end is refused.
  HRESULT SetCurrentPosition(uint32_t position);
  // Plays from the current position to the end, then stops with the cursor back at 0. Playing an
  // already playing buffer changes nothing. Looping play is not offered.
  HRESULT Play(uint32_t reserved, uint32_t priority, uint32_t flags);
  HRESULT Stop();  // keeps the position

  // Direct access to the samples: the region from offset for bytes, wrapping round the end into a
  // second part. Samples of a buffer must not be written while it plays.
  HRESULT Lock(uint32_t offset, uint32_t bytes, void** part1, uint32_t* bytes1, void** part2,
               uint32_t* bytes2, uint32_t flags);
  HRESULT Unlock(void* part1, uint32_t bytes1, void* part2, uint32_t bytes2);
  HRESULT Restore();  // the samples are never lost

  HRESULT SetVolume(int32_t volume);  // DSBVOLUME_MIN..0
  HRESULT GetVolume(int32_t* volume);
  HRESULT SetPan(int32_t pan);  // DSBPAN_LEFT..DSBPAN_RIGHT: the other side is attenuated
  HRESULT GetPan(int32_t* pan);
  HRESULT SetFrequency(uint32_t frequency);  // DSBFREQUENCY_ORIGINAL or MIN..MAX samples a second
  HRESULT GetFrequency(uint32_t* frequency);

  // For the device and the 3-D controls.
  bool primary() const { return primary_; }
  uint32_t flags() const { return flags_; }
  plat::Mixer& mixer() const { return *mixer_; }
  plat::Voice* voice() const { return voice_.get(); }

 private:
  friend class IDirectSound8;
  IDirectSoundBuffer(plat::Mixer& mixer, uint32_t flags);
  ~IDirectSoundBuffer();
  bool Has(uint32_t control) const { return (flags_ & control) != 0; }

  uint32_t references_ = 1;
  plat::Mixer* mixer_;
  uint32_t flags_;
  bool primary_ = false;
  WAVEFORMATEX format_;
  std::shared_ptr<std::vector<uint8_t>> samples_;
  std::shared_ptr<plat::Voice> voice_;
  int32_t volume_ = 0;
  int32_t pan_ = 0;
  uint32_t frequency_ = 0;
};
using IDirectSoundBuffer8 = IDirectSoundBuffer;

// The 3-D controls of one buffer; it keeps its buffer alive.
class IDirectSound3DBuffer {
 public:
  uint32_t AddRef();
  uint32_t Release();

  HRESULT SetPosition(float x, float y, float z, uint32_t apply);
  HRESULT GetPosition(D3DVECTOR* position);
  HRESULT SetVelocity(float x, float y, float z, uint32_t apply);
  HRESULT GetVelocity(D3DVECTOR* velocity);
  HRESULT SetMinDistance(float distance, uint32_t apply);  // full volume up to here
  HRESULT GetMinDistance(float* distance);
  HRESULT SetMaxDistance(float distance, uint32_t apply);  // no further fall-off beyond here
  HRESULT GetMaxDistance(float* distance);
  HRESULT SetMode(uint32_t mode, uint32_t apply);
  HRESULT GetMode(uint32_t* mode);
  // The sound cone stays a full sphere, so the volume outside it is kept but never heard.
  HRESULT SetConeOutsideVolume(int32_t volume, uint32_t apply);
  HRESULT GetConeOutsideVolume(int32_t* volume);

 private:
  friend class IDirectSoundBuffer;
  explicit IDirectSound3DBuffer(IDirectSoundBuffer* buffer);
  ~IDirectSound3DBuffer();

  uint32_t references_ = 1;
  IDirectSoundBuffer* buffer_;
};

// The one listener of the device: where the player hears from. Its Doppler factor and velocity are
// kept but do not change the pitch (at the speeds of the game the shift is below one percent).
class IDirectSound3DListener {
 public:
  uint32_t AddRef();
  uint32_t Release();

  HRESULT SetPosition(float x, float y, float z, uint32_t apply);
  HRESULT GetPosition(D3DVECTOR* position);
  HRESULT SetVelocity(float x, float y, float z, uint32_t apply);
  HRESULT GetVelocity(D3DVECTOR* velocity);
  HRESULT SetOrientation(float frontX, float frontY, float frontZ, float topX, float topY, float topZ,
                         uint32_t apply);
  HRESULT GetOrientation(D3DVECTOR* front, D3DVECTOR* top);
  HRESULT SetRolloffFactor(float factor, uint32_t apply);  // 0..10
  HRESULT GetRolloffFactor(float* factor);
  HRESULT SetDopplerFactor(float factor, uint32_t apply);  // 0..10
  HRESULT GetDopplerFactor(float* factor);

 private:
  friend class IDirectSoundBuffer;
  explicit IDirectSound3DListener(plat::Mixer& mixer) : mixer_(&mixer) {}

  uint32_t references_ = 1;
  plat::Mixer* mixer_;
};

class IDirectSound8 {
 public:
  uint32_t AddRef();
  uint32_t Release();

  // Any level is accepted for an existing window.
  HRESULT SetCooperativeLevel(win::HWND window, uint32_t level);
  // A primary buffer (DSBCAPS_PRIMARYBUFFER, no size, no format) or a secondary buffer of dwBufferBytes
  // bytes of silence in the given PCM format. 3-D buffers must be mono.
  HRESULT CreateSoundBuffer(const DSBUFFERDESC* description, IDirectSoundBuffer** buffer);
  // The same secondary buffer holding `samples` instead of silence, as one filled through Lock would: they
  // are taken over without a copy and must be dwBufferBytes long.
  HRESULT CreateSoundBuffer(const DSBUFFERDESC* description, IDirectSoundBuffer** buffer,
                            std::vector<uint8_t> samples);
  // A new buffer on the same samples, stopped at position 0, with the original's settings.
  HRESULT DuplicateSoundBuffer(IDirectSoundBuffer* original, IDirectSoundBuffer** duplicate);

 private:
  friend HRESULT DirectSoundCreate8(IDirectSound8** device);
  explicit IDirectSound8(plat::Mixer& mixer) : mixer_(&mixer) {}
  // A secondary buffer: with `samples` when given, else silence.
  HRESULT CreateSecondary(const DSBUFFERDESC& description, IDirectSoundBuffer** buffer,
                          std::vector<uint8_t>* samples);

  uint32_t references_ = 1;
  plat::Mixer* mixer_;
};

// The sound device for the default output. With a real backend this opens the audio device; where
// there is none, sound goes on silently with the same timing, after one line on standard error.
// Headless runs never open a device.
HRESULT DirectSoundCreate8(IDirectSound8** device);

}  // namespace dsound
