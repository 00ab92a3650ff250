// The held-position update: the held one put in its place by its holder, the grab bands rebuilt and
// stretched along a moving object's speed, and the sprites bobbing with the holder.
#include <gtest/gtest.h>

#include <memory>

#include "../box_fixture.h"
#include "chara/boxes/hold_sphere.h"
#include "chara/status.h"

namespace {

// The holder sits at x 100, y 300, z 5 with moves 1.5, -0.5 and 0.25 and topographyZ 5. All of
// these differ from the held fighter at 130, 310, so a copied value can be told from a kept one.
class HeldPlace : public boxtest::Settings {
 protected:
  Status holder = Holder();
  Status held = boxtest::Fighter(130, 310, 0, -1);
  std::unique_ptr<HoldSphere> box;

  static Status Holder() {
    Status s = boxtest::Fighter(100, 300, 0, 1);
    s.z = 5;
    s.moveX = 1.5;
    s.moveY = -0.5;
    s.moveZ = 0.25;
    s.topographyZ = 5;
    return s;
  }
  // Unlike the process fixture, this writes holdType only on the held side and leaves the holder's
  // takeType as built; snap asks for the first-frame jump.
  void Hold(Status& thing, int16_t type, bool snap = false) {
    box = std::make_unique<HoldSphere>(&thing);
    box->holder = &holder;
    holder.takeStatus = &thing;
    thing.holdStatus = &holder;
    thing.holdType = type;
    box->snapToHolder = snap ? 1 : 0;
  }
};

// With no holder, Update leaves held.x at 140 and rebuilds the bands from it: boxLeft 140, width
// 18, depth 10, and four bottoms offset from z 7.
TEST_F(HeldPlace, WithoutAHolderOnlyTheBandsAreRebuilt) {
  held.z = 7;
  HoldSphere box(&held);
  held.x = 140;
  box.Update();
  EXPECT_EQ(box.boxLeft, 140);
  EXPECT_EQ(box.width, 18);
  EXPECT_EQ(box.depth, 10);
  EXPECT_EQ(box.boxBottom, (std::array<double, 4>{7 - 48, 7 - 28, 7 - 20, 7 - 68}));
  EXPECT_EQ(held.x, 140);
}

// Types 1 and 12 copy the holder's x, y, z, moveX, moveZ and topographyZ onto the held one
// unchanged.
TEST_F(HeldPlace, HoldTypesOneAndTwelveSitOnTheHolder) {
  for (int16_t type : {1, 12}) {
    held = boxtest::Fighter(130, 310, 1, -1);  // already facing its holder
    Hold(held, type);
    box->Update();
    EXPECT_EQ(held.x, 100) << type;
    EXPECT_EQ(held.y, 300) << type;
    EXPECT_EQ(held.z, 5) << type;
    EXPECT_EQ(held.moveX, 1.5) << type;
    EXPECT_EQ(held.moveZ, 0.25) << type;
    EXPECT_EQ(held.topographyZ, 5) << type;
  }
}

// Type 4 puts the held one 48 out on the side the holder faces (x 52 for facing 0, 148 for facing
// 1) and 20 above the holder's z.
TEST_F(HeldPlace, AHolderFacingOneMirrorsThePlace) {
  for (int16_t facing : {0, 1}) {
    holder.facing = facing;
    held = boxtest::Fighter(130, 310, int16_t(1 - facing), -1);
    Hold(held, 4);
    box->Update();
    EXPECT_EQ(held.x, facing == 0 ? 100 - 48 : 100 + 48) << facing;
    EXPECT_EQ(held.z, 5 + 20) << facing;
  }
}

// With snap set, the first Update makes the move the whole jump from 130, 310, 0 to the type-4
// place at 52, 300, 25, records it in snapShift and clears snapToHolder. The next Update takes the
// holder's own move and zeroes snapShift.
TEST_F(HeldPlace, TheFirstFrameJumpsOntoThePlace) {
  Hold(held, 4, true);
  box->Update();
  EXPECT_EQ(held.moveX, 52 - 130);
  EXPECT_EQ(held.moveY, 300 - 310);
  EXPECT_EQ(held.moveZ, 25);
  EXPECT_EQ(held.snapShift, (std::array<double, 3>{52 - 130, -10, 25}));
  EXPECT_EQ(box->snapToHolder, 0);
  box->Update();
  EXPECT_EQ(held.moveX, 1.5);
  EXPECT_EQ(held.snapShift, (std::array<double, 3>{0, 0, 0}));
  // A turn snaps again.
  held.facing = holder.facing;
  box->Update();
  EXPECT_EQ(held.facing, 1);
  EXPECT_EQ(held.snapShift[0], 0) << "already in place";
}

// Type 151 moves the held one by the holder's move instead of placing it: 130 + 1.5 = 131.5 and
// 310 - 0.5 = 309.5. It keeps its own topographyZ of 2, and snapToHolder is still cleared.
TEST_F(HeldPlace, Type151DragsAtItsDistance) {
  held.topographyZ = 2;
  Hold(held, 151, true);
  box->Update();
  EXPECT_EQ(held.x, 131.5);
  EXPECT_EQ(held.y, 309.5);
  EXPECT_EQ(held.topographyZ, 2);
  EXPECT_EQ(box->snapToHolder, 0);
}

// A kept holdOffsetX of -10 gives x 90 while the holder faces 0 and is mirrored to 110 after it
// turns to 1; z becomes 5 + 4 = 9.
TEST_F(HeldPlace, KeptOffsetsAreMirroredAfresh) {
  Hold(held, 176);
  box->holdOffsetX = -10;
  box->Update();
  EXPECT_EQ(held.x, 90);
  EXPECT_EQ(held.z, 9);
  holder.facing = 1;
  held.facing = 0;
  box->Update();
  EXPECT_EQ(held.x, 110);
}

// For type 9, Update returns before touching the held one or the bands, so boxLeft keeps the -1
// written here.
TEST_F(HeldPlace, ATypeOutsideTheTableEndsTheUpdate) {
  Hold(held, 9);
  box->boxLeft = -1;
  box->Update();
  EXPECT_EQ(held.x, 130);
  EXPECT_EQ(box->boxLeft, -1);
}

// Every case carries the thing at holdType 2 with boxCentre 16. dx and dz are offsets from the
// holder's x 100 and z 5, chosen by the thing's kind and the holder's movestate, attackType and
// hitType.
TEST_F(HeldPlace, CarriedObjectsByTheHoldersState) {
  struct Case {
    const char* what;
    int16_t kind, movestate, attackType, hitType;
    double dx, dz;
  };
  // Holder box height 32.
  const Case cases[] = {
      {"a crate carried standing", 5, 0, 0, 0, 0, 64},
      {"a crate in a landing crouch", 5, 5, 0, 0, -10, 0},
      {"a crate while the holder flinches", 5, 0, 0, 1, -32, 8},
      {"a cart carried", 6, 0, 0, 0, 8, 58},
      {"a sword in the air (tested before the crouch)", 12, 3, 0, 0, 18, 22},
      {"a person when the holder staggers", 1, 0, 0, 3, -16, 4},
  };
  for (const Case& c : cases) {
    holder.movestate = c.movestate;
    holder.attackType = c.attackType;
    holder.hitType = c.hitType;
    holder.knockSide = 1;  // facing 0: the flinch is B2
    Status thing = c.kind == 1 ? boxtest::Fighter(130) : boxtest::Object(c.kind, 130);
    thing.boxCentre = 16;
    Hold(thing, 2);
    box->Update();
    EXPECT_EQ(thing.x, 100 + c.dx) << c.what;
    EXPECT_EQ(thing.z, 5 + c.dz) << c.what;
  }
}

// A stone (kind 11) moving at -4 in x and -2 in z has its band moved 24 left and widened by 12,
// its first bottom lowered by 12 and its half height raised by 6. At hitType 26 the band is back
// to boxLeft 92 and width 16.
TEST_F(HeldPlace, MovingObjectsStretchTheirBands) {
  Status stone = boxtest::Object(11, 100);
  stone.moveX = -4;
  stone.moveZ = -2;
  HoldSphere box(&stone);
  box.Update();
  EXPECT_EQ(box.boxLeft, 100 - 8 - 24);
  EXPECT_EQ(box.width, 16 + 12);
  EXPECT_EQ(box.boxBottom[0], -48 - 12);
  EXPECT_EQ(box.boxHalfHeight[0], 32 + 6);
  stone.hitType = 26;
  box.Update();
  EXPECT_EQ(box.boxLeft, 100 - 8);
  EXPECT_EQ(box.width, 16);
}

// Types 33 and 4 shift the head and body by the holder's bodyDrawY of -6, and type 33 by 16 more
// while the holder's hitType is 0; types 12 and 101 leave both as they were.
TEST_F(HeldPlace, TheHeldSpritesBobWithTheHolder) {
  struct Case {
    int16_t type, holderHit, shift;
  };
  const Case cases[] = {{33, 0, -6 + 16}, {33, 1, -6}, {4, 0, -6}, {12, 0, 0}, {101, 0, 0}};
  for (const Case& c : cases) {
    holder.bodyDrawY = -6;
    holder.hitType = c.holderHit;
    Status thing = boxtest::Object(3, 130);
    thing.headDrawY = 2;
    thing.bodyDrawY = 4;
    Hold(thing, c.type);
    box->Update();
    EXPECT_EQ(thing.headDrawY, 2 + c.shift) << c.type;
    EXPECT_EQ(thing.bodyDrawY, 4 + c.shift) << c.type;
  }
}

}  // namespace
