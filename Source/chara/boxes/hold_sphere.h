// The grab box: where its owner can be taken hold of, carried or ridden. A span around the owner's
// body, a depth band around its depth line and four height bands measured from its feet.
#pragma once
#include <array>
#include <cstdint>

#include "chara/boxes/sphere.h"

// Grab box behaviour: the standing box the grab test reads.
class BaseSphere;

class HoldSphere : public Sphere {
 public:
  // The grab test has its own operation; the common test does nothing.
  bool Test(Status*) override { return false; }

  // Grab box behaviour
  HoldSphere();
  // The grab box for the owner's current position, facing and kind.
  explicit HoldSphere(Status* owner);
  // Lets go of the holder's side of the hold.
  ~HoldSphere() override;
  // The grab test against one target. `targetCarriedBox` is the grab box of what the target carries
  // (null when it carries nothing), `ownerHasAttackBoxes` whether the owner has attack boxes, and
  // `ownerBase` the owner's standing box or null.
  void TestGrab(Status* target, HoldSphere* targetCarriedBox, bool ownerHasAttackBoxes, BaseSphere* ownerBase);
  // One step of the hold held through this box: what the holder's take type means for the held one.
  void ProcessHold();
  // Places the held owner by its holder and rebuilds the four grab bands.
  void Update() override;
  void Draw(gdi::HDC target) override;
  // The live grab box whose owner is `owner`, or null.
  static HoldSphere* Of(const Status* owner);
  // Ends every hold in which `held` is held: the holder lets go, the box forgets it, and the held
  // one's own links are cut.
  static void ReleaseHeld(Status& held);
  // Every live grab box held by `gone` forgets its holder.
  static void ForgetHolder(const Status* gone);
  // End of grab box behaviour

  Status* holder = nullptr;               // who holds the owner through this box (not owned)
  std::array<double, 4> boxOffsetZ{};     // height offsets of the four bands, half pixels
  double boxLeft = 0;                     // world x of the left edge of the span
  double boxY = 0;                        // world depth of the depth line
  std::array<double, 4> boxBottom{};      // world z of the bottom of each band
  std::array<double, 4> boxHalfHeight{};  // half heights of the bands
  double holdOffsetX = 0;                 // the held one's place relative to the holder
  double holdOffsetY = 0;
  double holdOffsetZ = 0;
  uint8_t snapToHolder = 0;  // move the held one onto its place in one step
  uint8_t targetOnBase = 0;  // work flag of one grab test
};
