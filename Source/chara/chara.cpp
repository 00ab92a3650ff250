#include "chara/chara.h"

#include "chara/boxes/base_sphere.h"
#include "chara/boxes/damage_chara.h"
#include "chara/boxes/finish_sphere.h"
#include "chara/boxes/guard_sphere.h"
#include "chara/boxes/hit_sphere.h"
#include "chara/boxes/hold_sphere.h"
#include "chara/boxes/sphere.h"
#include "chara/status.h"
#include "com/com_action.h"
#include "shell/inputconvert.h"

Chara::Chara() : status(new Status()), input(new Inputconvert()) {}

Chara::~Chara() {
  // The boxes of other charas let go of this record before it goes.
  Sphere::ForgetStatus(status);
  // Nor do the planners keep it as a target or among the charas they look at.
  COMAction::ForgetChara(this);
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

void Chara::DrawBoxOutlines(gdi::HDC target) {
  const Status& s = *status;
  const double sx = s.screenX, g = s.y - s.z;
  const int32_t right = int32_t(sx + 2 * (s.boxWidth - s.boxX));
  auto outline = [&](gdi::COLORREF colour, double top) {
    if (right < 0 || g < 0) return;
    pen = gdi::CreatePen(gdi::PS_SOLID, 2, colour);
    gdi::HGDIOBJ oldPen = gdi::SelectObject(target, pen);
    gdi::HGDIOBJ oldBrush = gdi::SelectObject(target, gdi::GetStockObject(gdi::NULL_BRUSH));
    gdi::Rectangle(target, int32_t(sx - 2 * s.boxX + 1), int32_t(top), right, int32_t(g));
    gdi::SelectObject(target, oldBrush);
    gdi::SelectObject(target, oldPen);
    gdi::DeleteObject(pen);
    pen = nullptr;
  };
  outline(gdi::RGB(127, 127, 127), g - 2 * s.boxHeight + 1);
  outline(gdi::RGB(255, 255, 255), g - 2 * s.boxDepth + 1);
}
