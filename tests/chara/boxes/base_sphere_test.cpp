// The standing box: who lands on a movable object, how long it rides, and how the object carries it.
#include "chara/boxes/base_sphere.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "../box_fixture.h"
#include "chara/status.h"

namespace {

// The boxes keep the records' addresses, so each test's crate and rider must outlive the boxes
// built on them.
class Standing : public boxtest::Settings {
 protected:
  // A crate whose top is at height 16, and a fighter coming down onto it.
  Status crate = boxtest::Object(5, 100);
  Status rider = Rider();
  // The fighter starts level with the crate's top at z 16 and moving down by 1, which Test counts
  // as a landing.
  static Status Rider() {
    Status s = boxtest::Fighter(100, 300);
    s.z = 16;
    s.moveZ = -1;
    return s;
  }
  // Counts the record's address among the riders, so a rider listed twice reads as not riding.
  bool Rides(const BaseSphere& box, const Status& s) const {
    return std::count(box.riders.begin(), box.riders.end(), &s) == 1;
  }
};

TEST_F(Standing, AFighterLandsOnceAndStandsThereEveryFrame) {
  BaseSphere box(&crate);
  box.Test(&rider);
  EXPECT_TRUE(Rides(box, rider));
  EXPECT_EQ(rider.onStandingBox, 1);
  // A repeat Test re-marks a rider already listed without appending a second entry.
  for (int frame = 0; frame < 3; ++frame) {
    rider.onStandingBox = 0;  // movement clears it every frame
    rider.moveZ = 0;
    box.Test(&rider);
    EXPECT_EQ(box.riders.size(), 1u);
    EXPECT_EQ(rider.onStandingBox, 1);
  }
}

// actionStart with moveZ 8 upward makes Test drop the rider from the list and leave onStandingBox
// at 0.
TEST_F(Standing, AJumpTakesTheRiderOff) {
  BaseSphere box(&crate);
  box.Test(&rider);
  rider.onStandingBox = 0;
  rider.actionStart = 1;
  rider.moveZ = 8;
  box.Test(&rider);
  EXPECT_TRUE(box.riders.empty());
  EXPECT_EQ(rider.onStandingBox, 0);
}

TEST_F(Standing, NoPlaceToStand) {
  struct Case {
    const char* what;
    int16_t kind;
    uint8_t frame;
    bool rides;
  };
  // Kind 3 turns on objectFrame: frame 1 can be stood on, frame 0 cannot.
  const Case cases[] = {
      {"an upright trash can", 3, 0, false},
      {"a fallen trash can", 3, 1, true},
      {"a stone", 11, 0, false},
      {"a bomb", 17, 0, false},
      {"a person", 1, 0, false},
      {"a cart", 6, 0, true},
  };
  for (const Case& c : cases) {
    Status thing = boxtest::Object(c.kind, 100);
    thing.objectFrame = c.frame;
    Status lander = Rider();
    BaseSphere box(&thing);
    box.Test(&lander);
    EXPECT_EQ(Rides(box, lander), c.rides) << c.what;
  }
}

// Load is recomputed from the current riders, not added up: two fighters give 48, 24 each, and a
// fighter with a stone gives 28, so the stone adds 4.
TEST_F(Standing, RidersWeighOnTheirCarrier) {
  Status cart = boxtest::Object(6, 100);
  BaseSphere box(&cart);
  Status a = boxtest::Fighter(100), b = boxtest::Fighter(100), stone = boxtest::Object(11, 100);
  box.riders = {&a, &b};
  box.Update();
  EXPECT_EQ(cart.load, 48);
  box.riders = {&a, &stone};
  box.Update();
  EXPECT_EQ(cart.load, 28);
}

// While objectFlag1 is set, a rider in movestate 0 goes to 8 and one in 2 keeps it; once it is
// cleared, Update puts 8 back to 0.
TEST_F(Standing, ARollingTyreKeepsItsRiderWalking) {
  Status tyre = boxtest::Object(4, 100);
  tyre.objectFlag1 = 1;
  BaseSphere box(&tyre);
  Status walker = boxtest::Fighter(100), runner = boxtest::Fighter(100);
  runner.movestate = 2;
  box.riders = {&walker, &runner};
  box.Update();
  EXPECT_EQ(walker.movestate, 8);
  EXPECT_EQ(runner.movestate, 2);
  tyre.objectFlag1 = 0;
  box.Update();
  EXPECT_EQ(walker.movestate, 0);
}

// Update adds the carrier's moveX to the rider's x and moveX (100 + 3 = 103, 1 + 3 = 4), copies
// the carrier's y 310, and keeps z and topographyZ at the top, 16.
TEST_F(Standing, ARiderMovesWithItsCarrier) {
  BaseSphere box(&crate);
  box.Test(&rider);
  crate.moveX = 3;
  crate.y = 310;
  rider.moveX = 1;
  box.Update();
  EXPECT_EQ(rider.x, 103);
  EXPECT_EQ(rider.moveX, 4);
  EXPECT_EQ(rider.y, 310);
  EXPECT_EQ(rider.z, 16);
  EXPECT_EQ(rider.topographyZ, 16);
}

}  // namespace
