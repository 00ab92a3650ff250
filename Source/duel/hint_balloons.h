// The hint balloons of the set-up screens: a new hint replaces the older ones and stays until the
// balloon wait runs out; a lasting hint stays until the page that made it clears it.
#pragma once
#include <string>

class CScreenStage;

namespace duel {

// Deletes every balloon of `balloons`, then adds a two-line balloon in the white font and restarts
// the balloon wait (500 frames at speech speed 0, 100 at speed 4).
void PushHint(CScreenStage& s, const std::string& line1, const std::string& line2 = {});
// The same without deleting the hints already shown.
void AddHint(CScreenStage& s, const std::string& line1, const std::string& line2 = {});
// Adds a two-line balloon to `balloons2`; the balloon wait is not touched.
void PushLastingHint(CScreenStage& s, const std::string& line1, const std::string& line2 = {});
// Deletes every balloon of `balloons`.
void ClearHints(CScreenStage& s);
// Deletes every balloon of `balloons2`.
void ClearLastingHints(CScreenStage& s);
// The end of a set-up frame's balloons: the speaker balloon, the hints (deleted together in the frame
// their wait has run out) and the lasting hints, whose last result goes to `speechShown`.
void DrawBalloons(CScreenStage& s);

}  // namespace duel
