#include "chara/chara.h"

#include "chara/base_sphere.h"
#include "chara/damage_chara.h"
#include "chara/finish_sphere.h"
#include "chara/guard_sphere.h"
#include "chara/hit_sphere.h"
#include "chara/hold_sphere.h"
#include "chara/sphere.h"
#include "chara/status.h"
#include "shell/inputconvert.h"

Chara::Chara() : status(new Status()), input(new Inputconvert()) {}

Chara::~Chara() {
  // The boxes of other charas let go of this record before it goes.
  Sphere::ForgetStatus(status);
  // A player's fighter uses the screen's controls, which outlive it.
  if (status->playerNo < 1) delete input;
  // Boxes first: their own destructors may still write to the owner's record.
  for (Sphere* box : hitSpheres) delete box;
  for (Sphere* box : damageCharas) delete box;
  for (Sphere* box : guardSpheres) delete box;
  delete finishSphere;
  delete holdSphere;
  delete baseSphere;
  delete status;
}
