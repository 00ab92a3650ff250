// The aim rules shared by the flight states. Distances are sums of absolute differences, so the
// speed's components add up to v; an object already on its aim point gets no speed from them.
#include <cmath>

#include "chara/objects/object_physics.h"

namespace objects {

void FloorAim(Status& s, double v) {
  const double d = std::fabs(s.x - s.footX) + std::fabs(s.y - s.footY);
  s.moveX = Share(s.footX - s.x, v, d);
  s.moveY = Share(s.footY - s.y, v, d);
}

void ForwardFloorAim(Status& s, double v) {
  const double d = std::fabs(s.x - s.footX) + std::fabs(s.y - s.footY);
  s.moveX = Toward(s, Share(std::fabs(s.footX - s.x), v, d));
  s.moveY = Share(s.footY - s.y, v, d);
}

void SpaceAim(Status& s, double v, double lift) {
  const double top = s.footZ + lift;
  const double d = std::fabs(s.x - s.footX) + std::fabs(s.y - s.footY) + std::fabs(top - s.z);
  s.moveX = Share(s.footX - s.x, v, d);
  s.moveY = Share(s.footY - s.y, v, d);
  s.moveZ = Share(top - s.z, v, d);
}

void RisingAim(Status& s, double v, double lift) {
  const double top = s.footZ + lift;
  const double d = std::fabs(s.x - s.footX) + std::fabs(top - s.z);
  s.moveX = Toward(s, Share(std::fabs(s.footX - s.x), v, d));
  s.moveZ = Share(top - s.z, v, d);
}

}  // namespace objects
