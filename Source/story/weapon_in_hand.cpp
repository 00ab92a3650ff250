#include "story/weapon_in_hand.h"

#include "chara/boxes/hold_sphere.h"
#include "chara/status.h"
#include "chara/weapon.h"
#include "game/screen_stage.h"
#include "play/weapon_requests.h"

namespace story {

Weapon* GiveNewWeapon(CScreenStage& s, Status& member, int kind) {
  Weapon* weapon = play::NewWeaponInHand(s, member, kind, s.defaultTopographyZ);
  Status& w = *weapon->status;
  // Carried from the first frame: in the hold, at the member's own place.
  w.holdType = 2;
  w.x = member.x;
  w.y = member.y;
  w.z = member.z;
  w.screenX = member.screenX;
  w.topographyZ = member.topographyZ;
  w.waterDepth = member.waterDepth;
  for (Chara* chara : s.charas)
    if (chara && chara->holdSphere) chara->holdSphere->Update();
  if (weapon->holdSphere) w.screenX += weapon->holdSphere->holdOffsetX;
  return weapon;
}

}  // namespace story
