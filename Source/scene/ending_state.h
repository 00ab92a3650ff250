// The ending's own working values that the game object does not hold: the per-figure mirroring, the
// fade counter of the roll steps, the solo record before this ending and the pixels of its picture.
// One record per game object, made on first use and dropped with the object.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

class CScreenStage;

namespace scene {

struct EndingState {
  std::vector<uint8_t> figureMirrored;  // per cast figure: drawn from the mirrored cells
  int32_t fadeCount = 0;                // frames left before the rolls of a roll step
  uint8_t previousSoloEndingRecord = 0;
  void* creditsBits = nullptr;  // the pixels of creditsDC's picture
};

EndingState& EndingOf(const CScreenStage& s);
void ForgetEnding(const CScreenStage& s);

// The ending's operations on the game object.
// The story's objects deleted, each once, and its values back to a new game's; what the ending
// reads is kept.
void ClearStoryState(CScreenStage& s);
void DrawEndingScene(CScreenStage& s);  // the scene of the step into creditsDC
void DrawCastFigure(CScreenStage& s, size_t i, int32_t x, int32_t y);
void ComposeEndingFrame(CScreenStage& s);  // creditsDC into the back buffer, faded in the roll steps

}  // namespace scene
