// The frame the two preparation screens of the town share (the companion choice and the weapon
// choice): the prompt balloon and fresh lists on the first frame, the current chara, the page offset,
// the picture (background, title, balloons), the panels that slide in and out with their members'
// figures, and the way back to the town.
#pragma once
#include <cstdint>
#include <functional>
#include <string>

class CScreenStage;
class Chara;

namespace prep {

// Panel states.
constexpr int32_t kChoosing = 0, kConfirmed = 1, kTakenBack = 2;
constexpr int32_t kOffRight = 640;  // just beyond the picture's right edge

// The first-frame work of both screens: old balloons gone, the prompt (line 1) in a new two-line
// balloon with its wait, the cursors and the working lists emptied, step and current slot 0.
void Enter(CScreenStage& s, const std::string& prompt);
// currentChara := the last chara on the stage whose side is menuPage + 1 (kept when there is none).
void UpdateCurrentChara(CScreenStage& s);
// The start of the picture and the title at (224, 96).
void BeginPicture(CScreenStage& s, const std::string& title);
// The town's one-line balloon, then the two-line balloons; each goes once its wait has run out.
void DrawBalloons(CScreenStage& s);
// One frame of every slot's panel: a choosing panel that may come in slides 2 pixels toward its resting
// place, one that does not move and stands outside waits at the right edge; a confirmed panel leaves 4
// pixels a frame; a taken-back one leaves and then waits at the right edge, choosing again.
void MovePanels(CScreenStage& s, int32_t outsideLimit, const std::function<int32_t(size_t)>& restingX,
                const std::function<bool(size_t)>& mayComeIn);
// The animation phase of modeFrame: 0 (A) for 0-7 and 16-23, 1 (B) for 8-15, 2 (C) for 24-31.
int32_t Phase(int32_t modeFrame);
// The member's figure on its panel at x: its colours, the face at faceY and the body at bodyY, posed by
// the phase and the panel state.
void DrawFigure(CScreenStage& s, Chara& member, int32_t x, int32_t panelState, int32_t faceY, int32_t bodyY);
// modeFrame moves on (0 after 31) and the picture is handed over.
void EndPicture(CScreenStage& s);
// Back to the town: mode 50, the working lists emptied, step 1, the town's first frame, the map's music;
// after a departure also the town's own values and the cursors.
void BackToTown(CScreenStage& s, bool departure);

}  // namespace prep
