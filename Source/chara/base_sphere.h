// The standing box: lets charas stand on an object and ride it. The weight of the riders is kept in
// the owner's record (load), not in the box.
#pragma once
#include <vector>

#include "chara/sphere.h"

class BaseSphere : public Sphere {
 public:
  // Standing box behaviour
  BaseSphere();
  explicit BaseSphere(Status* owner);
  ~BaseSphere() override;
  bool Test(Status* target) override;
  // True when no test can change anything: nobody rides the owner and nothing can land on it.
  bool Inert() const;
  void Update() override;
  // A standing box draws nothing.
  void Draw(gdi::HDC) override {}
  // Every live standing box lets the record off its rider list.
  static void ForgetRider(const Status* gone);
  // Weight of a rider by its kind.
  static int RiderWeight(int kind);
  // End of standing box behaviour

  std::vector<Status*> riders;  // charas standing on the owner, in the order they stepped on (not owned)
};
