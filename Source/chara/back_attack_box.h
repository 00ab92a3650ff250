// The attack box of a moving object or trap, made for the object's record.
#pragma once

struct Status;
class HitSphere;

namespace backbox {

HitSphere* NewAttackBox(Status* owner);

}  // namespace backbox
