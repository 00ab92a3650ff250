#include "story/weapon_in_hand.h"

#include "chara/hold_sphere.h"
#include "chara/status.h"
#include "chara/weapon.h"
#include "game/screen_stage.h"
#include "shell/weapon_graphic.h"

namespace story {

Weapon* GiveNewWeapon(CScreenStage& s, Status& member, int kind) {
  static gdi::HDC noDC = nullptr;
  static gdi::HBITMAP noBitmap = nullptr;
  static const gdi::BITMAP noInfo{};
  WeaponGraphic* g = s.weaponGraphic;
  auto* weapon = new Weapon(g ? &g->holderDC : &noDC, &s.weaponMaskDC, g ? &g->holderBitmap : &noBitmap,
                            g ? &g->holderInfo : &noInfo, 5, kind, member.x, member.y, member.z,
                            s.defaultTopographyZ, 1);
  s.charas.push_back(weapon);
  Status& w = *weapon->status;
  member.takeStatus = &w;
  member.heldKind = w.kind;
  member.takeType = 2;
  w.holdStatus = &member;
  w.holdType = 2;
  w.hitType = 12;
  if (weapon->holdSphere) weapon->holdSphere->holder = &member;
  w.prevAreaXLA = member.prevAreaXLA;
  w.prevAreaXMA = member.prevAreaXMA;
  w.prevAreaXRA = member.prevAreaXRA;
  w.prevAreaYA = member.prevAreaYA;
  w.prevAreaXOA = member.prevAreaXOA;
  w.areaXLA = member.areaXLA;
  w.areaXMA = member.areaXMA;
  w.areaXRA = member.areaXRA;
  w.areaYA = member.areaYA;
  w.areaXOA = member.areaXOA;
  w.areaA = member.areaA;
  w.x = member.x;
  w.y = member.y;
  w.z = member.z;
  w.screenX = member.screenX;
  w.topographyZ = member.topographyZ;
  w.waterDepth = member.waterDepth;
  w.mapColumns = member.mapColumns;
  w.mapRows = member.mapRows;
  for (Chara* chara : s.charas)
    if (chara && chara->holdSphere) chara->holdSphere->Update();
  if (weapon->holdSphere) w.screenX += weapon->holdSphere->holdOffsetX;
  return weapon;
}

}  // namespace story
