/*
 * Provides DirectSound-style device, buffer, 3-D buffer and listener objects on top of
 * plat::Mixer. IDirectSound8 creates two kinds of buffer: a primary buffer with no samples and no
 * voice, which only hands out the listener, and secondary buffers whose samples sit in a shared
 * vector registered with the mixer as a voice. Duplicates share that vector but each gets its own
 * voice. A buffer keeps volume, pan and frequency in its own fields for the getters and passes
 * each change to its voice at once; 3-D and listener setters read the mixer's record, change one
 * field and write the whole record back.
 */
#include "platform/dsound.h"

#include <algorithm>
#include <cstdio>

#include "platform/backend.h"
#include "platform/mixer.h"

namespace dsound {

namespace {

// Accepts only PCM with 1 or 2 channels, 8 or 16 bits, a block align that matches exactly and a
// rate inside the frequency range; stereo 16-bit, for example, needs nBlockAlign = 2 * 16 / 8 = 4.
// nAvgBytesPerSec and cbSize are not checked.
bool PlayableFormat(const WAVEFORMATEX& format) {
  return format.wFormatTag == WAVE_FORMAT_PCM && (format.nChannels == 1 || format.nChannels == 2) &&
         (format.wBitsPerSample == 8 || format.wBitsPerSample == 16) &&
         format.nBlockAlign == format.nChannels * format.wBitsPerSample / 8 &&
         format.nSamplesPerSec >= DSBFREQUENCY_MIN && format.nSamplesPerSec <= DSBFREQUENCY_MAX;
}

// Reduces a wave format to the channels, bits and rate that the mixer's voice takes.
plat::PcmFormat PcmOf(const WAVEFORMATEX& format) {
  return {format.nChannels, format.wBitsPerSample, format.nSamplesPerSec};
}

plat::Vec3 Vec(float x, float y, float z) { return {x, y, z}; }
void Store(const plat::Vec3& from, D3DVECTOR* to) { *to = {from.x, from.y, from.z}; }

// Read-modify-write of the voice's whole placement, so each setter changes one field and keeps the
// rest as the mixer holds them. The buffer must have a voice, as every secondary buffer made by
// IDirectSound8 does.
template <typename Edit>
void EditPlacement(IDirectSoundBuffer& buffer, Edit edit) {
  plat::Placement3D placement = buffer.mixer().Placement(*buffer.voice());
  edit(placement);
  buffer.mixer().SetPlacement(*buffer.voice(), placement);
}

// The same pattern for the mixer's single listener, so every listener object on one mixer edits
// the same state.
template <typename Edit>
void EditListener(plat::Mixer& mixer, Edit edit) {
  plat::Listener3D listener = mixer.Listener();
  edit(listener);
  mixer.SetListener(listener);
}

}  // namespace

// ---- IDirectSoundBuffer ----

IDirectSoundBuffer::IDirectSoundBuffer(plat::Mixer& mixer, uint32_t flags) : mixer_(&mixer), flags_(flags) {}

// The primary buffer has no voice. A duplicate removes only its own voice and leaves the shared
// samples to the other holders.
IDirectSoundBuffer::~IDirectSoundBuffer() {
  if (voice_) mixer_->RemoveVoice(voice_);
}

uint32_t IDirectSoundBuffer::AddRef() { return ++references_; }

// The count is read before the possible delete, so nothing touches the object after it is gone.
uint32_t IDirectSoundBuffer::Release() {
  uint32_t left = --references_;
  if (left == 0) delete this;
  return left;
}

// Returns this same object with one more reference, so each pointer needs its own Release.
HRESULT IDirectSoundBuffer::QueryInterface(IDirectSoundBuffer** buffer8) {
  if (!buffer8) return DSERR_INVALIDPARAM;
  AddRef();
  *buffer8 = this;
  return DS_OK;
}

// Each call makes a new control object with its own count, holding one reference on this buffer;
// the out pointer is cleared first so that a refusal leaves it null.
HRESULT IDirectSoundBuffer::QueryInterface(IDirectSound3DBuffer** buffer3D) {
  if (!buffer3D) return DSERR_INVALIDPARAM;
  *buffer3D = nullptr;
  if (primary_ || !Has(DSBCAPS_CTRL3D)) return E_NOINTERFACE;
  *buffer3D = new IDirectSound3DBuffer(this);
  return DS_OK;
}

// Each call makes a new listener object, but all of them edit the one listener of the mixer; a
// primary buffer created without DSBCAPS_CTRL3D is refused.
HRESULT IDirectSoundBuffer::QueryInterface(IDirectSound3DListener** listener) {
  if (!listener) return DSERR_INVALIDPARAM;
  *listener = nullptr;
  if (!primary_ || !Has(DSBCAPS_CTRL3D)) return E_NOINTERFACE;
  *listener = new IDirectSound3DListener(*mixer_);
  return DS_OK;
}

// The primary buffer always reports 0. A playing buffer made with DSBCAPS_LOCDEFER reports 0x01 |
// 0x10 = 17; without that flag it reports 1.
HRESULT IDirectSoundBuffer::GetStatus(uint32_t* status) {
  if (!status) return DSERR_INVALIDPARAM;
  *status = 0;
  if (!primary_ && mixer_->IsPlaying(*voice_)) {
    *status = DSBSTATUS_PLAYING | (Has(DSBCAPS_LOCDEFER) ? DSBSTATUS_LOCSOFTWARE : 0);
  }
  return DS_OK;
}

// Both cursors take the mixer's single position, and either pointer may be null.
HRESULT IDirectSoundBuffer::GetCurrentPosition(uint32_t* playCursor, uint32_t* writeCursor) {
  if (primary_) return DSERR_INVALIDCALL;
  uint32_t position = mixer_->Position(*voice_);
  if (playCursor) *playCursor = position;
  if (writeCursor) *writeCursor = position;
  return DS_OK;
}

// The mixer decides whether the position is accepted; a refusal comes back as DSERR_INVALIDPARAM.
HRESULT IDirectSoundBuffer::SetCurrentPosition(uint32_t position) {
  if (primary_) return DSERR_INVALIDCALL;
  return mixer_->SetPosition(*voice_, position) ? DS_OK : DSERR_INVALIDPARAM;
}

// The priority is ignored and the terminate flags are accepted with no effect; a nonzero reserved
// word or DSBPLAY_LOOPING is refused.
HRESULT IDirectSoundBuffer::Play(uint32_t reserved, uint32_t, uint32_t flags) {
  if (primary_) return DSERR_INVALIDCALL;
  if (reserved != 0 || (flags & DSBPLAY_LOOPING)) return DSERR_INVALIDPARAM;
  mixer_->Play(*voice_);
  return DS_OK;
}

// On the primary buffer this does nothing and still succeeds.
HRESULT IDirectSoundBuffer::Stop() {
  if (!primary_) mixer_->Stop(*voice_);
  return DS_OK;
}

// The pointers go straight into the shared sample vector, so whatever is written is heard by every
// duplicate. DSBLOCK_ENTIREBUFFER replaces offset and bytes with the whole buffer.
HRESULT IDirectSoundBuffer::Lock(uint32_t offset, uint32_t bytes, void** part1, uint32_t* bytes1,
                                 void** part2, uint32_t* bytes2, uint32_t flags) {
  if (primary_) return DSERR_INVALIDCALL;
  if (!part1 || !bytes1) return DSERR_INVALIDPARAM;
  uint32_t size = uint32_t(samples_->size());
  if (flags & DSBLOCK_ENTIREBUFFER) offset = 0, bytes = size;
  if (offset >= size || bytes == 0 || bytes > size) return DSERR_INVALIDPARAM;
  // first is the part up to the end. With size 1000, offset 800 and bytes 500, first is 200 at
  // data + 800, and the other 300 wrap round to the start as the second part.
  uint32_t first = std::min(bytes, size - offset);
  *part1 = samples_->data() + offset;
  *bytes1 = first;
  // Both second-part outputs are written before the check below, so a refused call has already
  // filled them.
  if (part2) *part2 = first < bytes ? samples_->data() : nullptr;
  if (bytes2) *bytes2 = bytes - first;
  // A region that wraps needs a part2 pointer; without one the call fails, although part1 and
  // bytes1 are already set.
  if (first < bytes && !part2) return DSERR_INVALIDPARAM;
  return DS_OK;
}

// Writes made through Lock land directly in the samples, so only the first part pointer is
// checked.
HRESULT IDirectSoundBuffer::Unlock(void* part1, uint32_t, void*, uint32_t) {
  if (primary_) return DSERR_INVALIDCALL;
  return part1 ? DS_OK : DSERR_INVALIDPARAM;
}

// The samples live in memory that is never taken away, so there is nothing to restore.
HRESULT IDirectSoundBuffer::Restore() { return DS_OK; }

// The control must have been requested at creation. The value, in hundredths of a decibel, is kept
// for GetVolume and sent to the voice.
HRESULT IDirectSoundBuffer::SetVolume(int32_t volume) {
  if (primary_ || !Has(DSBCAPS_CTRLVOLUME)) return DSERR_CONTROLUNAVAIL;
  if (volume < DSBVOLUME_MIN || volume > DSBVOLUME_MAX) return DSERR_INVALIDPARAM;
  volume_ = volume;
  mixer_->SetVolume(*voice_, volume);
  return DS_OK;
}

// This getter does not refuse the primary buffer; one created with DSBCAPS_CTRLVOLUME reads back
// the initial 0.
HRESULT IDirectSoundBuffer::GetVolume(int32_t* volume) {
  if (!Has(DSBCAPS_CTRLVOLUME)) return DSERR_CONTROLUNAVAIL;
  if (!volume) return DSERR_INVALIDPARAM;
  *volume = volume_;
  return DS_OK;
}

// Same pattern as SetVolume, over -10000..10000.
HRESULT IDirectSoundBuffer::SetPan(int32_t pan) {
  if (primary_ || !Has(DSBCAPS_CTRLPAN)) return DSERR_CONTROLUNAVAIL;
  if (pan < DSBPAN_LEFT || pan > DSBPAN_RIGHT) return DSERR_INVALIDPARAM;
  pan_ = pan;
  mixer_->SetPan(*voice_, pan);
  return DS_OK;
}

HRESULT IDirectSoundBuffer::GetPan(int32_t* pan) {
  if (!Has(DSBCAPS_CTRLPAN)) return DSERR_CONTROLUNAVAIL;
  if (!pan) return DSERR_INVALIDPARAM;
  *pan = pan_;
  return DS_OK;
}

// DSBFREQUENCY_ORIGINAL (0) is replaced by the format's rate before the range check, so 0 on a
// 22050 Hz buffer stores and plays 22050.
HRESULT IDirectSoundBuffer::SetFrequency(uint32_t frequency) {
  if (primary_ || !Has(DSBCAPS_CTRLFREQUENCY)) return DSERR_CONTROLUNAVAIL;
  if (frequency == DSBFREQUENCY_ORIGINAL) frequency = format_.nSamplesPerSec;
  if (frequency < DSBFREQUENCY_MIN || frequency > DSBFREQUENCY_MAX) return DSERR_INVALIDPARAM;
  frequency_ = frequency;
  mixer_->SetFrequency(*voice_, frequency);
  return DS_OK;
}

// Unlike the volume and pan getters, this one refuses the primary buffer.
HRESULT IDirectSoundBuffer::GetFrequency(uint32_t* frequency) {
  if (primary_ || !Has(DSBCAPS_CTRLFREQUENCY)) return DSERR_CONTROLUNAVAIL;
  if (!frequency) return DSERR_INVALIDPARAM;
  *frequency = frequency_;
  return DS_OK;
}

// ---- IDirectSound3DBuffer ----

IDirectSound3DBuffer::IDirectSound3DBuffer(IDirectSoundBuffer* buffer) : buffer_(buffer) {
  // Keeps the buffer alive while its controls exist; the destructor gives the reference back.
  buffer_->AddRef();
}
IDirectSound3DBuffer::~IDirectSound3DBuffer() { buffer_->Release(); }

uint32_t IDirectSound3DBuffer::AddRef() { return ++references_; }

uint32_t IDirectSound3DBuffer::Release() {
  uint32_t left = --references_;
  if (left == 0) delete this;
  return left;
}

// The apply flag is ignored: the placement changes at once.
HRESULT IDirectSound3DBuffer::SetPosition(float x, float y, float z, uint32_t) {
  EditPlacement(*buffer_, [&](plat::Placement3D& p) { p.position = Vec(x, y, z); });
  return DS_OK;
}

HRESULT IDirectSound3DBuffer::GetPosition(D3DVECTOR* position) {
  if (!position) return DSERR_INVALIDPARAM;
  Store(buffer_->mixer().Placement(*buffer_->voice()).position, position);
  return DS_OK;
}

HRESULT IDirectSound3DBuffer::SetVelocity(float x, float y, float z, uint32_t) {
  EditPlacement(*buffer_, [&](plat::Placement3D& p) { p.velocity = Vec(x, y, z); });
  return DS_OK;
}

HRESULT IDirectSound3DBuffer::GetVelocity(D3DVECTOR* velocity) {
  if (!velocity) return DSERR_INVALIDPARAM;
  Store(buffer_->mixer().Placement(*buffer_->voice()).velocity, velocity);
  return DS_OK;
}

HRESULT IDirectSound3DBuffer::SetMinDistance(float distance, uint32_t) {
  // The negated test also refuses NaN, which fails every comparison.
  if (!(distance > 0)) return DSERR_INVALIDPARAM;
  EditPlacement(*buffer_, [&](plat::Placement3D& p) { p.minDistance = distance; });
  return DS_OK;
}

HRESULT IDirectSound3DBuffer::GetMinDistance(float* distance) {
  if (!distance) return DSERR_INVALIDPARAM;
  *distance = buffer_->mixer().Placement(*buffer_->voice()).minDistance;
  return DS_OK;
}

HRESULT IDirectSound3DBuffer::SetMaxDistance(float distance, uint32_t) {
  if (!(distance > 0)) return DSERR_INVALIDPARAM;
  EditPlacement(*buffer_, [&](plat::Placement3D& p) { p.maxDistance = distance; });
  return DS_OK;
}

HRESULT IDirectSound3DBuffer::GetMaxDistance(float* distance) {
  if (!distance) return DSERR_INVALIDPARAM;
  *distance = buffer_->mixer().Placement(*buffer_->voice()).maxDistance;
  return DS_OK;
}

HRESULT IDirectSound3DBuffer::SetMode(uint32_t mode, uint32_t) {
  // Values 0 to DS3DMODE_DISABLE go to the mixer as PlacementMode by plain conversion, and GetMode
  // converts back the same way.
  if (mode > DS3DMODE_DISABLE) return DSERR_INVALIDPARAM;
  EditPlacement(*buffer_, [&](plat::Placement3D& p) { p.mode = plat::PlacementMode(mode); });
  return DS_OK;
}

HRESULT IDirectSound3DBuffer::GetMode(uint32_t* mode) {
  if (!mode) return DSERR_INVALIDPARAM;
  *mode = uint32_t(buffer_->mixer().Placement(*buffer_->voice()).mode);
  return DS_OK;
}

HRESULT IDirectSound3DBuffer::SetConeOutsideVolume(int32_t volume, uint32_t) {
  // The value is stored in the placement and checked over the same range as the buffer volume.
  if (volume < DSBVOLUME_MIN || volume > DSBVOLUME_MAX) return DSERR_INVALIDPARAM;
  EditPlacement(*buffer_, [&](plat::Placement3D& p) { p.coneOutsideVolume = volume; });
  return DS_OK;
}

HRESULT IDirectSound3DBuffer::GetConeOutsideVolume(int32_t* volume) {
  if (!volume) return DSERR_INVALIDPARAM;
  *volume = buffer_->mixer().Placement(*buffer_->voice()).coneOutsideVolume;
  return DS_OK;
}

// ---- IDirectSound3DListener ----

uint32_t IDirectSound3DListener::AddRef() { return ++references_; }

uint32_t IDirectSound3DListener::Release() {
  uint32_t left = --references_;
  if (left == 0) delete this;
  return left;
}

HRESULT IDirectSound3DListener::SetPosition(float x, float y, float z, uint32_t) {
  EditListener(*mixer_, [&](plat::Listener3D& l) { l.position = Vec(x, y, z); });
  return DS_OK;
}

HRESULT IDirectSound3DListener::GetPosition(D3DVECTOR* position) {
  if (!position) return DSERR_INVALIDPARAM;
  Store(mixer_->Listener().position, position);
  return DS_OK;
}

HRESULT IDirectSound3DListener::SetVelocity(float x, float y, float z, uint32_t) {
  EditListener(*mixer_, [&](plat::Listener3D& l) { l.velocity = Vec(x, y, z); });
  return DS_OK;
}

HRESULT IDirectSound3DListener::GetVelocity(D3DVECTOR* velocity) {
  if (!velocity) return DSERR_INVALIDPARAM;
  Store(mixer_->Listener().velocity, velocity);
  return DS_OK;
}

HRESULT IDirectSound3DListener::SetOrientation(float frontX, float frontY, float frontZ, float topX,
                                               float topY, float topZ, uint32_t) {
  // Front and top are stored as given, in one edit, so the mixer gets both vectors together.
  EditListener(*mixer_, [&](plat::Listener3D& l) {
    l.front = Vec(frontX, frontY, frontZ);
    l.top = Vec(topX, topY, topZ);
  });
  return DS_OK;
}

HRESULT IDirectSound3DListener::GetOrientation(D3DVECTOR* front, D3DVECTOR* top) {
  // Both vectors come from one copy of the listener, so they match each other.
  if (!front || !top) return DSERR_INVALIDPARAM;
  plat::Listener3D l = mixer_->Listener();
  Store(l.front, front);
  Store(l.top, top);
  return DS_OK;
}

HRESULT IDirectSound3DListener::SetRolloffFactor(float factor, uint32_t) {
  // The negated test refuses NaN as well as values outside 0..10.
  if (!(factor >= 0 && factor <= DS3D_MAXROLLOFFFACTOR)) return DSERR_INVALIDPARAM;
  EditListener(*mixer_, [&](plat::Listener3D& l) { l.rolloff = factor; });
  return DS_OK;
}

HRESULT IDirectSound3DListener::GetRolloffFactor(float* factor) {
  if (!factor) return DSERR_INVALIDPARAM;
  *factor = mixer_->Listener().rolloff;
  return DS_OK;
}

HRESULT IDirectSound3DListener::SetDopplerFactor(float factor, uint32_t) {
  // Same range and NaN handling as the rolloff factor.
  if (!(factor >= 0 && factor <= DS3D_MAXDOPPLERFACTOR)) return DSERR_INVALIDPARAM;
  EditListener(*mixer_, [&](plat::Listener3D& l) { l.doppler = factor; });
  return DS_OK;
}

HRESULT IDirectSound3DListener::GetDopplerFactor(float* factor) {
  if (!factor) return DSERR_INVALIDPARAM;
  *factor = mixer_->Listener().doppler;
  return DS_OK;
}

// ---- IDirectSound8 ----

uint32_t IDirectSound8::AddRef() { return ++references_; }

uint32_t IDirectSound8::Release() {
  uint32_t left = --references_;
  if (left == 0) delete this;
  return left;
}

HRESULT IDirectSound8::SetCooperativeLevel(win::HWND window, uint32_t level) {
  // Any non-null window with a level from 1 to 3 is accepted, and nothing else is done.
  if (!window || level < DSSCL_NORMAL || level > 3) return DSERR_INVALIDPARAM;
  return DS_OK;
}

HRESULT IDirectSound8::CreateSoundBuffer(const DSBUFFERDESC* description, IDirectSoundBuffer** buffer) {
  if (!description || !buffer) return DSERR_INVALIDPARAM;
  *buffer = nullptr;
  const uint32_t flags = description->dwFlags;
  // A primary buffer must come with no size and no format; it gets no samples and no voice.
  if (flags & DSBCAPS_PRIMARYBUFFER) {
    if (description->dwBufferBytes != 0 || description->lpwfxFormat) return DSERR_INVALIDPARAM;
    auto* primary = new IDirectSoundBuffer(*mixer_, flags);
    primary->primary_ = true;
    *buffer = primary;
    return DS_OK;
  }
  return CreateSecondary(*description, buffer, nullptr);
}

HRESULT IDirectSound8::CreateSoundBuffer(const DSBUFFERDESC* description, IDirectSoundBuffer** buffer,
                                         std::vector<uint8_t> samples) {
  if (!description || !buffer) return DSERR_INVALIDPARAM;
  *buffer = nullptr;
  // Only secondary buffers can start with given samples; the vector was taken by value and is
  // moved into the buffer.
  if (description->dwFlags & DSBCAPS_PRIMARYBUFFER) return DSERR_INVALIDPARAM;
  return CreateSecondary(*description, buffer, &samples);
}

// The checks run in a fixed order: format given, format playable, size in range, mono for 3-D,
// then sample length.
HRESULT IDirectSound8::CreateSecondary(const DSBUFFERDESC& description, IDirectSoundBuffer** buffer,
                                       std::vector<uint8_t>* samples) {
  const uint32_t flags = description.dwFlags;
  const WAVEFORMATEX* format = description.lpwfxFormat;
  if (!format) return DSERR_INVALIDPARAM;
  if (!PlayableFormat(*format)) return DSERR_BADFORMAT;
  if (description.dwBufferBytes < DSBSIZE_MIN || description.dwBufferBytes > DSBSIZE_MAX) {
    return DSERR_INVALIDPARAM;
  }
  // Sound placed in space comes from one point: a 3-D buffer takes mono samples only.
  if ((flags & DSBCAPS_CTRL3D) && format->nChannels != 1) return DSERR_INVALIDPARAM;
  // Supplied samples must match dwBufferBytes exactly; 1000 samples for a 1024-byte buffer are
  // refused.
  if (samples && samples->size() != description.dwBufferBytes) return DSERR_INVALIDPARAM;

  auto* created = new IDirectSoundBuffer(*mixer_, flags);
  created->format_ = *format;
  // frequency_ starts at the format's rate so that GetFrequency reports it before any
  // SetFrequency.
  created->frequency_ = format->nSamplesPerSec;
  if (samples) {
    created->samples_ = std::make_shared<std::vector<uint8_t>>(std::move(*samples));
  } else {
    // Silence is the midpoint: 0x80 for unsigned 8-bit samples and 0 for signed 16-bit ones.
    uint8_t silence = format->wBitsPerSample == 8 ? 0x80 : 0x00;
    created->samples_ = std::make_shared<std::vector<uint8_t>>(description.dwBufferBytes, silence);
  }
  // The voice shares the sample vector; the last argument tells the mixer whether the voice is
  // placed in 3-D.
  created->voice_ = mixer_->AddVoice(created->samples_, PcmOf(*format), (flags & DSBCAPS_CTRL3D) != 0);
  *buffer = created;
  return DS_OK;
}

// The copy shares the original's sample vector but gets a new voice. The stored volume, pan and
// frequency are copied and pushed to that voice; a 3-D placement is not carried over here.
HRESULT IDirectSound8::DuplicateSoundBuffer(IDirectSoundBuffer* original, IDirectSoundBuffer** duplicate) {
  if (!original || !duplicate) return DSERR_INVALIDPARAM;
  *duplicate = nullptr;
  if (original->primary_) return DSERR_INVALIDCALL;
  auto* copy = new IDirectSoundBuffer(*mixer_, original->flags_);
  copy->format_ = original->format_;
  copy->samples_ = original->samples_;
  copy->volume_ = original->volume_;
  copy->pan_ = original->pan_;
  copy->frequency_ = original->frequency_;
  copy->voice_ = mixer_->AddVoice(copy->samples_, PcmOf(copy->format_), (copy->flags_ & DSBCAPS_CTRL3D) != 0);
  mixer_->SetVolume(*copy->voice_, copy->volume_);
  mixer_->SetPan(*copy->voice_, copy->pan_);
  mixer_->SetFrequency(*copy->voice_, copy->frequency_);
  *duplicate = copy;
  return DS_OK;
}

HRESULT DirectSoundCreate8(IDirectSound8** device) {
  if (!device) return DSERR_INVALIDPARAM;
  plat::Mixer& mixer = plat::TheMixer();
  plat::Backend& backend = plat::Current();
  // A headless run keeps the mixer's current timing and opens nothing. Otherwise device timing is
  // set first and falls back to the clock when the device cannot be opened.
  if (!backend.headless()) {
    mixer.SetTiming(plat::Mixer::Timing::Device);
    if (!backend.OpenAudio()) {
      mixer.SetTiming(plat::Mixer::Timing::Clock);
      std::fprintf(stderr, "morvantis: no audio device; the game goes on without sound\n");
    }
  }
  *device = new IDirectSound8(mixer);
  // The device is created even without audio output, so the caller always gets DS_OK with a
  // non-null device.
  return DS_OK;
}

}  // namespace dsound
