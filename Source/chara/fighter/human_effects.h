// fighter/: the fighter's own body, physics, motion, poses, drawing and gauges (its class: chara/human.h).
// The fighter's drawing effects: sprites cut from the body sheet that Human::Draw paints behind the body
// (the sparkle timer, the spins, the travelling boxes) and in front of it (sparkles, glints, special
// effects, the splash and the wading ripples).
#pragma once
#include "platform/raster.h"

class Human;

namespace fightereffects {

void DrawBackEffects(Human& fighter, gdi::HDC target);
void DrawTravellingBoxes(Human& fighter, gdi::HDC target);
void DrawFrontEffects(Human& fighter, gdi::HDC target);
void DrawSplash(Human& fighter, gdi::HDC target);
void DrawRipples(Human& fighter, gdi::HDC target);

}  // namespace fightereffects
