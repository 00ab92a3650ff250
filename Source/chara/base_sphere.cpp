// The standing box: charas that land on top of a movable object stand on it and ride along, and the
// object carries their weight.
#include "chara/base_sphere.h"

#include <algorithm>
#include <vector>

#include "chara/sphere_rules.h"
#include "chara/status.h"

namespace {

std::vector<BaseSphere*>& LiveBoxes() {
  static std::vector<BaseSphere*> boxes;
  return boxes;
}

bool Rideable(const Status& s) { return s.kind >= 2 && s.kind <= 6; }

// Positions after this frame's speed.
struct Next {
  double x, y, z;
  explicit Next(const Status& s) : x(s.x + s.moveX), y(s.y + s.moveY), z(s.z + s.moveZ) {}
};

}  // namespace

BaseSphere::BaseSphere() { LiveBoxes().push_back(this); }

BaseSphere::BaseSphere(Status* boxOwner) : BaseSphere() { owner = boxOwner; }

BaseSphere::~BaseSphere() {
  auto& boxes = LiveBoxes();
  boxes.erase(std::remove(boxes.begin(), boxes.end(), this), boxes.end());
}

void BaseSphere::ForgetRider(const Status* gone) {
  for (BaseSphere* box : LiveBoxes()) {
    auto& list = box->riders;
    list.erase(std::remove(list.begin(), list.end(), gone), list.end());
  }
}

int BaseSphere::RiderWeight(int kind) {
  switch (kind) {
    case 1:
      return 24;
    case 2:
    case 3:
    case 4:
      return 12;
    case 5:
    case 6:
      return 20;
    case 11:
      return 4;
    case 12:
    case 13:
      return 8;
    case 14:
      return 4;
    case 15:
      return 8;
    case 16:
      return 20;
    case 17:
      return 8;
    default:
      return 0;
  }
}

bool BaseSphere::Inert() const { return !owner || (riders.empty() && !Rideable(*owner)); }

bool BaseSphere::Test(Status* target) {
  if (!owner || !target) return false;
  const Status& o = *owner;
  Status& t = *target;
  const Next on(o), tn(t);
  auto remove = [&] { riders.erase(std::remove(riders.begin(), riders.end(), target), riders.end()); };

  // Leaving: a rider that holds someone, jumps, walks off the sides or leaves play gets off.
  if (t.holdStatus) {
    remove();
  } else {
    const bool apart = on.x + 2 * o.boxWidth < tn.x || tn.x + 2 * t.boxWidth < on.x ||
                       on.y + o.boxDepth < tn.y - t.boxDepth || tn.y + t.boxDepth < on.y - o.boxDepth;
    const bool carrier = o.kind == 1 || Rideable(o) || o.movestate == 3 || o.movestate == 4;
    if ((carrier && target != owner && (t.actionStart || apart)) || t.outOfPlay) {
      remove();
    } else if (o.kind == 1 && (o.hitType != 0 || o.attackType != 0)) {
      remove();
    }
  }

  // Landing: a chara coming down onto the top of a movable object this frame.
  if (!t.holdStatus && Rideable(o) && target != owner && !t.shadowOff && !t.onStandingBox && !t.outOfPlay) {
    const double top = on.z + 2 * o.boxHeight;
    const bool comesDown = top <= t.z && tn.z <= top;
    const bool across = on.x < tn.x + 2 * t.boxWidth && tn.x < on.x + 2 * o.boxWidth;
    const bool deep = on.y - o.boxDepth < tn.y + t.boxDepth && tn.y - t.boxDepth < on.y + o.boxDepth;
    // An upright trash can is no place to stand.
    const bool standable =
        o.kind != 3 || o.objectFrame != 0 || o.holdStatus || t.takeStatus || (o.holdType >= 1 && o.holdType <= 32);
    if (comesDown && across && deep && standable) {
      if (std::find(riders.begin(), riders.end(), target) == riders.end()) riders.push_back(target);
      t.onStandingBox = 1;
    }
  }
  if (std::find(riders.begin(), riders.end(), target) != riders.end()) t.onStandingBox = 1;
  return false;
}

void BaseSphere::Update() {
  if (!owner) return;
  Status& o = *owner;
  int load = 0;
  for (Status* rider : riders) {
    load += RiderWeight(rider->kind);
    if (o.kind == 4 && rider->kind == 1) {
      // On a rolling tyre a rider keeps its balance by walking, unless it runs.
      if (!o.objectFlag1) {
        if (rider->movestate == 8) rider->movestate = 0;
      } else if (rider->movestate != 2) {
        rider->movestate = 8;
      }
    }
  }
  o.load = boxrules::Clamp16(load);
  const double top = 2 * o.boxHeight + (o.z + o.moveZ <= o.topographyZ ? o.topographyZ : o.z);
  for (Status* rider : riders) {
    Status& r = *rider;
    r.topographyZ = top;
    r.waterDepth = o.waterDepth + o.topographyZ - r.topographyZ;
    r.x += o.moveX;
    r.moveX += o.moveX;
    if (!r.holdStatus || !r.holdStatus->onStandingBox) {
      r.y = o.y;
      r.moveY = o.moveY;
      r.z = o.z + 2 * o.boxHeight;
      r.moveZ = o.moveZ;
    } else {
      r.y += o.moveY;
      r.moveY += o.moveY;
      r.z += o.moveZ;
      r.moveZ += o.moveZ;
    }
  }
}
