// The finishing-blow box: a fixed box around a staggered fighter that marks every chara standing in
// it. It keeps nothing beyond the base box.
#pragma once
#include "chara/sphere.h"

class FinishSphere : public Sphere {};
