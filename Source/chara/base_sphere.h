// The standing box: lets charas stand on an object and ride it. The weight of the riders is kept in
// the owner's record (load), not in the box.
#pragma once
#include <vector>

#include "chara/sphere.h"

class BaseSphere : public Sphere {
 public:
  std::vector<Status*> riders;  // charas standing on the owner, in the order they stepped on (not owned)
};
