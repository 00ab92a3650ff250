// boxes/: the collision boxes (attack, guard, grab, standing, finishing blow) and the damage of a hit.
// A collision box of the stage: an axis-aligned box in stage coordinates (x across, y depth, z height)
// attached to the record of the chara that owns it. The attack, guard, finishing-blow, grab and
// standing boxes and the floating damage number derive from it. A box is deleted through this base:
// the destructor is virtual, so each class's own clean-up runs before the base frees its parameter
// records.
#pragma once
#include <cstdint>

#include "platform/raster.h"

struct Status;
class AttackStatus;
class WeaponStatus;

class Sphere {
 public:
  Sphere() = default;
  virtual ~Sphere();
  Sphere(const Sphere&) = delete;
  Sphere& operator=(const Sphere&) = delete;

  // Collision test against one chara's record; true when this call hit it (only the attack box
  // reports hits, and the stage play ignores the result).
  virtual bool Test(Status* target) = 0;
  // Per-frame upkeep: follow the owner, count down.
  virtual void Update() = 0;
  // Draws the box outline for the developer displays (the number, for a damage number).
  virtual void Draw(gdi::HDC target) = 0;
  // The same drawing for transparent-blit output; plain drawing for every box but the damage number.
  virtual void DrawTransparent(gdi::HDC target) { Draw(target); }

  // Box upkeep
  // Before a chara's record is deleted, every live box drops the links it keeps to it: hit lists,
  // the holder of a grab box, the riders of a standing box.
  static void ForgetStatus(const Status* gone);
  // One debug outline in a solid pen 2 pixels wide with the hollow brush; the coordinates are
  // truncated toward zero and nothing is drawn unless the right and bottom edges are at 0 or more.
  void DrawOutline(gdi::HDC target, gdi::COLORREF colour, double left, double top, double right, double bottom);
  // End of box upkeep

  gdi::HPEN pen = nullptr;         // scratch pen of one Draw call
  Status* owner = nullptr;         // the owning chara's record (not owned)
  AttackStatus* attack = nullptr;  // attack-box parameters (owned), or null
  WeaponStatus* weapon = nullptr;  // held-weapon parameters (owned), or null
  int32_t lastRoll = 0;            // last random draw of the box's decisions
  double offsetX = 0;              // offsets from the owner's position, half units (doubled when placed)
  double offsetY = 0;
  double offsetZ = 0;
  double posX = 0;    // world x of the left edge of a one-span box
  double posY = 0;    // world depth of the centre line
  double posZ = 0;    // world height of the bottom
  double width = 0;   // one-span width in half units: posX .. posX + 2 x width
  double depth = 0;   // half depth in whole units (not doubled)
  double height = 0;  // height in half units: posZ .. posZ + 2 x height
};
