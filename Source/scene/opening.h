// The opening scene of a new story: its entry on the first frame, the skip rule, the walk and the
// talk on the first two places, the indoor talk, the title with its logo and the hand-off to the
// player set-up.
#pragma once
#include <cstdint>

#include "platform/raster.h"

class CScreenStage;
struct SceneControls;

namespace scene {

// The new story: settings, the opening's voices, the party with its planners, the three townspeople
// and the figure lists.
void EnterOpening(CScreenStage& s);
// Start in the first three steps goes to the title at once; Start on the title ends it.
void ApplyOpeningSkip(CScreenStage& s, const SceneControls& in);
void RunOpeningWalk(CScreenStage& s);    // step 1
void RunOpeningTalk(CScreenStage& s);    // step 2
void RunOpeningIndoor(CScreenStage& s);  // step 3
void RunOpeningTitle(CScreenStage& s);   // step 4, then the hand-off
void HandOffToSetup(CScreenStage& s);

// The logo of the title: the places of glyph i at title countdown tc, by variant.
int32_t SlideLogoX(int32_t tc, int32_t i);                 // variant 0, at y 146
int32_t DropLogoY(int32_t tc, int32_t i, int32_t height);  // variant 1, at x 364 + 28 i
// Variant 2: the blend's constant alpha, or -1 while the logo is still absent.
int32_t FadeLogoAlpha(int32_t tc);

// The constant-alpha blend the fade-in uses (the raster's own; tests may put a failing one in).
using AlphaBlendCall = bool (*)(gdi::HDC, int32_t, int32_t, int32_t, int32_t, gdi::HDC, int32_t, int32_t, int32_t,
                                int32_t, gdi::BLENDFUNCTION);
extern AlphaBlendCall g_logoBlend;

}  // namespace scene
