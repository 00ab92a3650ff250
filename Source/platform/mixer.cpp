#include <cstring>

#include "platform/audio_output.h"

namespace plat {

void MixInto(int16_t* out, int frames, int rate) { std::memset(out, 0, size_t(frames) * 2 * sizeof(int16_t)); }

}  // namespace plat
