// The fighter's action step, whose full body comes with the fighter's actions. Until then it sets only
// the walking and jumping speeds that the physics reads.
#include "chara/human.h"
#include "chara/status.h"

void Human::Act() {
  walkSpeed = status->agility / 60.0 + 1.75;
  jumpSpeed = status->jump / 60.0 + 8;
}
