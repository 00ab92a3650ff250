// The frame clock: whole milliseconds per frame that keep the frames on a grid of exactly the configured
// rate. Grid point k lies floor(k × 1000 / rate) ms after the rate was set. The frame time is the length
// of the grid slot that holds the current time: a loop that runs a frame once the time since the last
// one reaches the frame time runs its frames on the grid points, so at 60 frames a second 16 and 17
// alternate and every 60 frames take 1000 ms. A rate of zero or below runs at 60.
#pragma once
#include <cstdint>

namespace engine {

class FrameClock {
 public:
  void SetRate(int framesPerSecond, uint32_t now) {
    rate_ = framesPerSecond > 0 ? uint64_t(framesPerSecond) : 60;
    start_ = now;
  }

  uint32_t FrameTime(uint32_t now) const {
    uint64_t elapsed = uint32_t(now - start_);
    uint64_t slot = elapsed * rate_ / 1000;
    uint64_t length = (slot + 1) * 1000 / rate_ - slot * 1000 / rate_;
    return uint32_t(length == 0 ? 1 : length);  // above 1000 frames a second, one millisecond
  }

 private:
  uint64_t rate_ = 60;
  uint32_t start_ = 0;
};

}  // namespace engine
