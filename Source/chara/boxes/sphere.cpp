/*
 * Base collision box. The destructor frees the attack and weapon records the box owns.
 * ForgetStatus passes a dying chara's record on to the hit, grab and standing boxes, so each can
 * drop its links to it. DrawOutline draws one debug rectangle with a pen that lives only for that
 * call.
 */
#include "chara/boxes/sphere.h"

#include "chara/boxes/attack_status.h"
#include "chara/boxes/base_sphere.h"
#include "chara/boxes/hit_sphere.h"
#include "chara/boxes/hold_sphere.h"
#include "chara/boxes/sphere_rules.h"
#include "chara/boxes/weapon_status.h"

Sphere::~Sphere() {
  delete attack;
  delete weapon;
}

void Sphere::ForgetStatus(const Status* gone) {
  if (!gone) return;
  HitSphere::ForgetTarget(gone);
  HoldSphere::ForgetHolder(gone);
  BaseSphere::ForgetRider(gone);
}

void Sphere::DrawOutline(gdi::HDC target, gdi::COLORREF colour, double left, double top, double right, double bottom) {
  const int32_t l = boxrules::Trunc(left), t = boxrules::Trunc(top);
  const int32_t r = boxrules::Trunc(right), b = boxrules::Trunc(bottom);
  // The check runs on the truncated values, so an edge at -0.5 truncates to 0 and is still drawn.
  if (!target || r < 0 || b < 0) return;
  pen = gdi::CreatePen(gdi::PS_SOLID, 2, colour);
  gdi::HGDIOBJ oldPen = gdi::SelectObject(target, pen);
  gdi::HGDIOBJ oldBrush = gdi::SelectObject(target, gdi::GetStockObject(gdi::NULL_BRUSH));
  gdi::Rectangle(target, l, t, r, b);
  gdi::SelectObject(target, oldBrush);
  // The old pen is selected back before the pen is deleted, because GDI must not delete an object
  // while a DC still has it selected.
  gdi::SelectObject(target, oldPen);
  gdi::DeleteObject(pen);
  pen = nullptr;
}
