// The sound device and its one 3-D listener, created at start-up and kept until the process ends.
// Either is null when start-up could not create it.
#pragma once
#include "platform/dsound.h"

extern dsound::IDirectSound8* g_pDirectSound;
extern dsound::IDirectSound3DListener* g_pListener;
