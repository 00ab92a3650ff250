// Back: construction, the attack boxes of moving objects, the trap cycle and its picture frames.
#include "chara/background/back.h"

#include "chara/boxes/hit_sphere.h"
#include "chara/status.h"
#include "shell/effect_sound_table.h"

namespace {

constexpr int kTrapSound = 69;  // "Sounds/trap0.wav"
constexpr int kTrapCycle = 54;

// What both constructors set alike: no stats, no water phase, no animation, no shadow.
void ClearCommon(Back& back) {
  Status& s = *back.status;
  for (int16_t* stat : {&s.punch, &s.kick, &s.weaponSkill, &s.throwing, &s.agility, &s.jump, &s.guard, &s.defence,
                        &s.spirit, &s.spiritMax, &s.stamina, &s.staminaMax})
    *stat = 0;
  back.waterPhase = 0;
  back.animCount = 0;
  s.shadowOff = 1;
  back.fillBrush = gdi::CreateSolidBrush(gdi::RGB(5, 5, 5));
}

void DeleteAttackBoxes(Back& back) {
  while (!back.hitSpheres.empty()) {
    delete back.hitSpheres.back();
    back.hitSpheres.pop_back();
  }
}

void AddAttackBox(Back& back) { back.hitSpheres.push_back(new HitSphere(back.status)); }

}  // namespace

Back::Back(gdi::HDC, const gdi::HDC* sheet, const gdi::HDC* mask, const gdi::BITMAP* info, int32_t rowNo, int16_t cellX,
           int16_t cellY, int16_t cellWidth, int16_t cellHeight, int16_t layerKind, double x, double y, double z,
           double width, double depth, double height) {
  Status& s = *status;
  sheetDC = sheet ? *sheet : nullptr;
  sheetMaskDC = mask ? *mask : nullptr;
  if (info) sheetInfo = *info;
  s.rowNo = rowNo;
  this->cellX = cellX, this->cellY = cellY, this->cellWidth = cellWidth, this->cellHeight = cellHeight;
  s.layerKind = layerKind;
  s.x = x, s.y = y, s.z = z;
  s.boxWidth = int16_t(width / 2);
  s.boxDepth = int16_t(depth / 2);
  s.boxHeight = int16_t(height / 2);
  ClearCommon(*this);
  if (layerKind >= 0 && layerKind <= 7) s.drawBehind = layerKind % 2;
}

Back::Back(gdi::HDC, const gdi::HDC* sheet, const gdi::HDC* mask, const gdi::BITMAP* info, int32_t rowNo,
           int16_t backType, int16_t objectIndex, double x, double y, double z, int16_t width, int16_t depth,
           int16_t height, std::vector<int16_t> params) {
  Status& s = *status;
  sheetDC = sheet ? *sheet : nullptr;
  sheetMaskDC = mask ? *mask : nullptr;
  if (info) sheetInfo = *info;
  s.rowNo = rowNo;
  s.backType = backType;
  s.objectIndex = objectIndex;
  s.x = x, s.y = y, s.z = z;
  s.boxWidth = s.boxCentre = int16_t(width / 2);
  s.boxDepth = int16_t(depth / 2);
  s.boxHeight = int16_t(height / 2);
  s.backParams = std::move(params);
  s.layerKind = 0;
  if (backType == 1 || backType == 2) s.drawBehind = 1;
  ClearCommon(*this);
}

Back::~Back() { gdi::DeleteObject(fillBrush); }

void Back::SetGraphic(gdi::HDC sheet, gdi::BITMAP info) {
  sheetDC = sheet;
  sheetInfo = info;
}

void Back::Act() {
  Status& s = *status;
  switch (s.backType) {
    case 2:
      // One lasting attack box, until something removes it.
      if (hitSpheres.empty()) AddAttackBox(*this);
      break;
    case 3:
    case 4:
      DeleteAttackBoxes(*this);
      AddAttackBox(*this);
      break;
    case 5: {
      // The trap asks the stage play for the nearest person; the answer arrives for the next frame.
      s.frameFlagD = 1;
      const bool inside = s.footX + 16 >= s.x && s.footX + 16 <= s.x + 2 * s.boxWidth && s.footY >= s.y &&
                          s.footY <= s.y + 32 && s.footZ >= s.z;
      if (inside && s.count == 0) {
        s.count = kTrapCycle;
        if (EffectSound* sound = g_effectSounds[kTrapSound])
          sound->PlayAt(s.boxWidth + s.screenX, s.y, s.z, s.moveX, s.moveY, s.moveZ, false);
      } else {
        if (s.count == 27) AddAttackBox(*this);
        if (s.count <= 24) DeleteAttackBoxes(*this);
      }
      s.footX = s.footY = s.footZ = 0;
      break;
    }
    default:
      break;
  }
}

void Back::ApplyPhysics() {
  Status& s = *status;
  s.x += s.moveX;
  s.y += s.moveY;
  s.z += s.moveZ;
}

void Back::Tick() {
  Status& s = *status;
  if (s.count > 0)
    --s.count;
  else if (s.count < 0)
    ++s.count;
}

void Back::SetWaterFlow(int speed, int phase, int) {
  status->flowSpeed = int16_t(speed);
  waterPhase = phase;
}

void Back::SelectPose() {
  const Status& s = *status;
  if (s.backType != 5 || s.count < 0) return;
  const int32_t w = drawParams[DrawParam::bodyWidth], base = poseFrame;
  const int c = s.count;
  // The frame before the first open frame lies left of the rest frame; a trap whose rest frame is at
  // the sheet's left edge shows its rest frame there instead of reading outside the sheet.
  const int32_t before = base >= w ? base - w : base;
  int32_t& x = drawParams[DrawParam::bodySourceX];
  if (c >= 49)
    x = base + w;
  else if (c >= 43)
    x = before;
  else if (c >= 37)
    x = base + 2 * w;
  else if (c >= 31)
    x = base + 3 * w;
  else if (c >= 25)
    x = base + 4 * w;
  else if (c >= 19)
    x = base + 3 * w;
  else if (c >= 13)
    x = base + 2 * w;
  else if (c >= 7)
    x = before;
  else if (c >= 1)
    x = base + w;
  else
    x = base;
  // The open trap is drawn lower in this frame (the stage play rewrites the offset every frame).
  if (c > 12 && c <= 42) drawParams[DrawParam::bodyOffsetY] += 32;
}
