// Copies a WAV file's sample data into a sound buffer of the same size.
#pragma once
#include "platform/dsound.h"
#include "platform/wave_file.h"

// Locks the whole buffer (restoring it once when it was lost), reads the samples into the locked
// region (both parts, when it wraps) and unlocks it. A failed lock leaves the buffer silent.
dsound::HRESULT FillBufferFromWave(dsound::IDirectSoundBuffer8* buffer, dsound::CWaveFile& wave);
