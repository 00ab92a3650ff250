// The link between the audio device and the mixer: the device asks for samples on its own thread.
#pragma once
#include <cstdint>

namespace plat {

// Fills `frames` frames of interleaved 16-bit stereo at `rate` samples a second. Runs on the audio
// thread of the device; everything it reads is shared with the game thread under the mixer's lock.
void MixInto(int16_t* out, int frames, int rate);

}  // namespace plat
