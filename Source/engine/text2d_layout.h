// Where the engine's 2-D text lands in the 640 by 480 frame. In a window the caller's coordinates and
// font height are frame pixels. In full screen the caller places text in screen pixels (the frame fills
// the screen), so they are scaled to the frame, to the nearest pixel.
#pragma once
#include <cstdint>

namespace engine {

constexpr int kFrameWidth = 640;
constexpr int kFrameHeight = 480;

inline int ScreenToFrame(int value, int screenExtent, int frameExtent) {
  if (screenExtent <= 0) return value;
  int64_t scaled = int64_t(value) * frameExtent;
  int64_t half = screenExtent / 2;
  return int((scaled >= 0 ? scaled + half : scaled - half) / screenExtent);
}

struct TextPlacement {
  int x = 0;
  int y = 0;
  int fontHeight = 0;
};

inline TextPlacement PlaceText(int x, int y, int fontHeight, bool windowed, int screenWidth, int screenHeight) {
  if (windowed) return {x, y, fontHeight};
  return {ScreenToFrame(x, screenWidth, kFrameWidth), ScreenToFrame(y, screenHeight, kFrameHeight),
          ScreenToFrame(fontHeight, screenHeight, kFrameHeight)};
}

}  // namespace engine
