// Making and ending a movable object, and its small per-frame and per-stage operations.
#include <cstdint>

#include "chara/boxes/base_sphere.h"
#include "chara/boxes/hold_sphere.h"
#include "chara/objects/object_kinds.h"
#include "chara/status.h"
#include "chara/weapon.h"

namespace {

// One step toward 0.
void TowardZero(int32_t& timer) {
  if (timer > 0)
    --timer;
  else if (timer < 0)
    ++timer;
}

}  // namespace

Weapon::Weapon(gdi::HDC* sprite, gdi::HDC* mask, gdi::HBITMAP* bitmap, const gdi::BITMAP* info, int objectNumber,
               int kind, double x, double y, double z, double topographyZ, int facing) {
  // The pictures are shared with the picture holders; missing ones leave nothing to draw from.
  sheetDC = sprite ? *sprite : nullptr;
  sheetMaskDC = mask ? *mask : nullptr;
  sheetBitmap = bitmap ? *bitmap : nullptr;
  sheetInfo = info ? *info : gdi::BITMAP{};

  Status& s = *status;
  s.rowNo = objectNumber;
  s.x = x;
  s.y = y;
  s.z = z;
  s.topographyZ = topographyZ;
  s.facing = int16_t(facing);
  s.kind = int16_t(kind);
  s.count = 0;
  s.movestate = 0;
  s.removed = 0;
  s.heldKind = 0;
  s.throwState = 0;
  s.hitValue4 = s.hitValue5 = s.hitValue6 = 0;
  s.hitType = 11;
  s.attackType = 0;
  s.gravity = 0.5;
  s.objectFrame = 0;
  spinDelay = 0;

  // Fighters pick the object up through its grab box and stand on it through its standing box.
  holdSphere = new HoldSphere(status);
  baseSphere = new BaseSphere(status);

  s.takeType = 0;
  s.holdType = 0;
  s.knockedAway = 0;
  s.comboCount = 0;
  s.carryMode = 0;
  s.lastDamage = 0.0;
  s.objectFlag1 = 0;
  s.guarding = 0;
  s.backGuarded = 0;
  s.punch = s.kick = s.weaponSkill = s.throwing = s.agility = s.jump = s.guard = s.defence = 0;
  s.spirit = s.spiritMax = s.stamina = s.staminaMax = 0;
  s.downCount = 0;
  s.objectFlag2 = 1;

  if (objects::BodyBox box; objects::FirstBodyBox(kind, box)) {
    s.boxX = box.boxX;
    s.boxWidth = box.boxWidth;
    s.boxCentre = box.boxCentre;
    s.boxDepth = box.boxDepth;
    s.boxHeight = box.boxHeight;
  }
  const objects::Cell cell = objects::FirstCell(kind, s.objectFlag1 != 0, s.objectFrame);
  cellX = cell.x;
  cellY = cell.y;
  cellWidth = cell.width;
  cellHeight = cell.height;
  cellOffsetX = cell.offsetX;
  cellOffsetY = cell.offsetY;
  const objects::Cell fuse = objects::FirstFuseCell(kind);
  cell2X = fuse.x;
  cell2Y = fuse.y;
  cell2Width = fuse.width;
  cell2Height = fuse.height;
  cell2OffsetX = fuse.offsetX;
  cell2OffsetY = fuse.offsetY;
  s.headDrawY = int16_t(cell2OffsetY);
  s.bodyDrawY = int16_t(cellOffsetY);
}

// The particle lists go with the object; the chara part frees the record and the boxes.
Weapon::~Weapon() = default;

void Weapon::Tick() {
  Status& s = *status;
  s.frameFlagA = 0;   // aim request
  s.objectFlag3 = 0;  // target search
  s.objectFlag4 = 0;  // target follow
  s.objectFlag5 = 0;  // swing aim request
  TowardZero(s.count);
  TowardZero(s.waterEntryTimer);
  TowardZero(s.splashTimer);
  TowardZero(s.objectTimer);
  TowardZero(s.objectState);
  // The fuse burns down to 0; a negative fuse stays as it is.
  if (const int32_t fuse = s.itemTimer(); fuse > 0) s.setItemTimer(fuse - 1);
  if (s.objectBlink != 0) --s.objectBlink;
}

void Weapon::SetWaterFlow(int speed, int, int) { status->flowSpeed = int16_t(speed); }

void Weapon::ResetForStage(int mapColumns, int mapRows) {
  Status& s = *status;
  s.mapColumns = mapColumns;
  s.mapRows = mapRows;
  s.fallen = 0;
}
