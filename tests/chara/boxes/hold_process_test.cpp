// Hold processing: the held one follows its holder's take type, and releases, tosses and throws cut
// the link with what the thrown one needs from its thrower.
#include <gtest/gtest.h>

#include <memory>

#include "../box_fixture.h"
#include "chara/boxes/hold_sphere.h"
#include "chara/status.h"
#include "stage/slot_sound.h"

namespace {

class Hold : public boxtest::Settings {
 protected:
  Status holder = boxtest::Fighter(100, 300, 1, 1);
  Status held = boxtest::Fighter(130, 300, 0, -1);
  // Members are destroyed in reverse order of declaration, so the box, which keeps a pointer to a
  // record, is declared after both records.
  std::unique_ptr<HoldSphere> box;  // ended before the two records

  // Links `thing` to the holder with take type `take`, as the grab test leaves it.
  void Link(Status& thing, int take) {
    // Each call replaces the box, so a loop can relink a fresh record; the previous box is
    // destroyed when the new one is assigned. Both sides get the same take, so ProcessHold finds
    // holdType already equal to the holder's takeType unless a test changes takeType afterwards.
    // Clearing snapToHolder means a later 1 can only have been set by ProcessHold.
    box = std::make_unique<HoldSphere>(&thing);
    box->holder = &holder;
    holder.takeStatus = &thing;
    holder.takeType = int16_t(take);
    thing.holdStatus = &holder;
    thing.holdType = int16_t(take);
    box->snapToHolder = 0;
  }
  // Checks both ends of a cut: the box names no holder and the holder names nothing it took.
  // holdStatusKept is true for the tosses and throws below, where the thrown one still points at
  // its thrower, and false for drops and releases.
  void CutExpected(Status& thing, bool holdStatusKept) {
    EXPECT_EQ(box->holder, nullptr);
    EXPECT_EQ(holder.takeStatus, nullptr);
    EXPECT_EQ(thing.holdStatus, holdStatusKept ? &holder : nullptr);
  }
};

// Linked at take 2, the holder's takeType then moves to 3, so ProcessHold sees a new type. The
// sword (kind 12) turns from facing 1 to 0, takes holdType 3, gets frame 14 and asks to snap.
TEST_F(Hold, ANewHoldTypeTurnsTheHeldOnePicksItsFrameAndSnaps) {
  Status sword = boxtest::Object(12, 100);
  Link(sword, 2);
  sword.facing = 1;  // the same way as its holder
  holder.takeType = 3;
  box->ProcessHold();
  EXPECT_EQ(sword.facing, 0);
  EXPECT_EQ(sword.holdType, 3);
  EXPECT_EQ(sword.objectFrame, 14);
  EXPECT_EQ(box->snapToHolder, 1);

  // Cleared so the next call shows whether a snap is asked for again; with holdType already 3 it
  // is not.
  box->snapToHolder = 0;
  holder.attackType = 254;  // the same type in a frame of attack 254 keeps its frame
  box->ProcessHold();
  EXPECT_EQ(sword.objectFrame, 14);
  EXPECT_EQ(box->snapToHolder, 0);

  // A new type still picks a frame during attack 254: kind 12 at take 20 gets frame 21.
  holder.takeType = 20;
  box->ProcessHold();
  EXPECT_EQ(sword.objectFrame, 21);
}

// Each case gives a thing kind, a new take type and the frame ProcessHold must give it.
TEST_F(Hold, ObjectFramesForNewHoldTypes) {
  struct Case {
    int16_t kind;
    int take;
    int frame;
  };
  const Case cases[] = {{1, 53, 1}, {1, 3, 0},  {2, 3, 7},  {3, 35, 2},    {4, 20, 4},
                        {4, 57, 0}, {4, 6, 7},  {6, 31, 0}, {14, 42, 1},   {15, 64, 12},
                        {15, 1, 7}, {17, 4, 6}, {5, 1, 0},  {13, 159, 18}, {12, 3, 14}};
  for (const Case& c : cases) {
    // Kind 1 is built as a fighter, every other kind as an object of that kind.
    Status thing = c.kind == 1 ? boxtest::Fighter(130) : boxtest::Object(c.kind, 100);
    // Cases expecting 7, such as kind 2 at take 3 or kind 15 at take 1, pass whether the frame is
    // kept or set to 7.
    thing.objectFrame = 7;
    // Linked at take 0 and then given a different takeType, so every case is a new hold type.
    Link(thing, 0);
    holder.takeType = int16_t(c.take);
    holder.attackType = 1;  // keeps the hold's own upkeep from choosing a frame
    box->ProcessHold();
    EXPECT_EQ(thing.objectFrame, c.frame) << c.kind << "/" << c.take;
  }
}

// Only take 2 drops a held fighter with no stamina or spirit: it gets hitType 11, its downCount
// goes from 200 to 80, the box loses its holder and the holder's takeType becomes 55. Takes 38,
// 142 and 151 leave all four as they were.
TEST_F(Hold, ABeatenHeldFighterIsDropped) {
  for (int take : {2, 38, 142, 151}) {
    // Rebuilt on each pass because a drop rewrites hitType and downCount.
    held = boxtest::Fighter(130, 300, 0, -1);
    held.stamina = 0;
    held.spirit = 0;
    held.downCount = 200;
    Link(held, take);
    box->ProcessHold();
    const bool dropped = take == 2;
    EXPECT_EQ(held.hitType, dropped ? 11 : 0) << take;
    EXPECT_EQ(held.downCount, dropped ? 80 : 200) << take;
    EXPECT_EQ(box->holder, dropped ? nullptr : &holder) << take;
    EXPECT_EQ(holder.takeType, dropped ? 55 : take) << take;
  }
}

// At take 36, each call while linked sets the rider's movestate to 0 and downCount to 30. Once its
// hitType is non-zero, the next call cuts the link, zeroes downCount and the holder's takeType,
// and clears holdStatus as well.
TEST_F(Hold, ARiderStaysUntilItJumpsOrIsHit) {
  Link(held, 36);
  held.movestate = 7;
  box->ProcessHold();
  EXPECT_EQ(held.movestate, 0);
  EXPECT_EQ(held.downCount, 30);
  EXPECT_EQ(box->holder, &holder);
  held.hitType = 1;
  box->ProcessHold();
  EXPECT_EQ(held.downCount, 0);
  EXPECT_EQ(holder.takeType, 0);
  CutExpected(held, false);
}

// Take 37 tosses using the holder's throwing and the rider's jump: moveX = 5 + 0.05 × 40 = 7 and
// moveZ = 120 / 60 + 8 = 10, with movestate 3. The rider still points at the holder, and effect
// slot 15 starts once.
TEST_F(Hold, TheTossThrowsTheRiderOff) {
  stagetest::SlotSound jump(15);
  holder.throwing = 40;
  held.jump = 120;
  Link(held, 37);
  box->ProcessHold();
  EXPECT_EQ(held.moveX, 5 + 0.05 * 40);
  EXPECT_EQ(held.moveZ, 120 / 60.0 + 8);
  EXPECT_EQ(held.movestate, 3);
  CutExpected(held, true);
  EXPECT_EQ(jump.Playing(), 1);
}

// At take 142 a downCount of 2 keeps the hold; at 1 the count runs out, giving hitType 33, count
// 72, downCount 0 and a full cut.
TEST_F(Hold, AStaggeredGrabHoldsUntilTheCountRunsOut) {
  Link(held, 142);
  held.downCount = 2;
  box->ProcessHold();
  EXPECT_EQ(box->holder, &holder);
  held.downCount = 1;
  box->ProcessHold();
  EXPECT_EQ(held.hitType, 33);
  EXPECT_EQ(held.count, 72);
  EXPECT_EQ(held.downCount, 0);
  CutExpected(held, false);
}

// Take 5 lights an unlit bomb (kind 17) with a timer of 224 unless the holder's itemEffect40 is 1.
// A bomb that is already lit keeps its timer of 100, and take 0 changes neither.
TEST_F(Hold, AThrownBombIsLitUnlessTheThrowerKeepsItOut) {
  struct Case {
    const char* what;
    int take;
    uint8_t keepOut, lit;
    int32_t timer;
    uint8_t litAfter;
    int32_t timerAfter;
  };
  const Case cases[] = {
      {"thrown", 5, 0, 0, 0, 1, 224},
      {"thrown by a fire-fighter", 5, 1, 0, 0, 0, 0},
      {"thrown when lit already", 5, 0, 1, 100, 1, 100},
      {"dropped", 0, 0, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    // Reset for each case because itemEffect40 is written onto the holder.
    holder = boxtest::Fighter(100, 300, 1, 1);
    holder.itemEffect40() = c.keepOut;
    Status bomb = boxtest::Object(17, 130);
    bomb.itemEffect7() = c.lit;
    bomb.setItemTimer(c.timer);
    Link(bomb, c.take);
    box->ProcessHold();
    EXPECT_EQ(bomb.itemEffect7(), c.litAfter) << c.what;
    EXPECT_EQ(bomb.itemTimer(), c.timerAfter) << c.what;
  }
}

// At take 0 the crate (kind 5) is set down beside the holder with hitType 17: at x 100 when the
// holder faces 0, and at 100 + 32 - 16 = 116 when it faces 1.
TEST_F(Hold, LettingGoPutsTheHeldOneBesideTheHolder) {
  for (int16_t facing : {0, 1}) {
    holder.facing = facing;
    Status crate = boxtest::Object(5, 130);
    Link(crate, 0);
    box->ProcessHold();
    EXPECT_EQ(crate.x, facing == 0 ? 100 : 100 + 2 * 16 - 2 * 8) << facing;
    EXPECT_EQ(crate.hitType, 17);
    CutExpected(crate, false);
  }
}

// At take 31, with the holder's movestate at 1, the cart's objectFrame steps 0, 1, 2, 3 and back
// to 0; frames[i] is the frame after call i + 1.
TEST_F(Hold, APushedCartTurnsItsWheels) {
  Status cart = boxtest::Object(6, 130);
  Link(cart, 31);
  holder.movestate = 1;
  std::vector<int> frames;
  for (int frame = 0; frame < 30; ++frame) {
    box->ProcessHold();
    frames.push_back(cart.objectFrame);
    if (cart.count > 0) --cart.count;  // the cart's own step counts down
  }
  // Restarted at 6, the count reaches 1 every sixth frame.
  EXPECT_EQ(frames[4], 0);
  EXPECT_EQ(frames[5], 1);
  EXPECT_EQ(frames[11], 2);
  EXPECT_EQ(frames[17], 3);
  EXPECT_EQ(frames[23], 0);
}

TEST_F(Hold, ThrowsRecordTheThrowerOnTheThrownOne) {
  // Stats 1 to 10, in the order punch, kick, weaponSkill, throwing, agility, jump, guard, defence,
  // spiritMax, staminaMax, let each copied hitValue name its source. For example, take 141 copies
  // punch through guard into hitValue1 to 7 and staminaMax 10 into hitValue10. footX 55 shows
  // whether the foot position is copied.
  holder.movestate = 4;
  holder.punch = 1;
  holder.kick = 2;
  holder.weaponSkill = 3;
  holder.throwing = 4;
  holder.agility = 5;
  holder.jump = 6;
  holder.guard = 7;
  holder.defence = 8;
  holder.spiritMax = 9;
  holder.staminaMax = 10;
  holder.itemEffect20() = 1;
  holder.itemEffect29() = 1;
  holder.itemEffect30() = 1;
  holder.footX = 55;
  struct Case {
    int take, hit;
    std::array<int32_t, 10> values;  // hitValue1 .. hitValue10 afterwards (from -1)
    bool spring, strongBlast, foot, started;
    int16_t downCount;
  };
  // Starting from downCount 100, takes 5, 11 and 141 set it to 70, take 93 sets it to 130, and
  // take 180 leaves it alone. Take 93 copies the same stats as take 5 but sets neither the spring
  // flag nor the strong blast.
  const Case cases[] = {
      {5, 13, {-1, -1, -1, 4, 5, 6, 7, -1, -1, -1}, true, true, false, true, 70},
      {11, 16, {-1, -1, 3, -1, 5, 6, 7, -1, -1, -1}, false, false, false, false, 70},
      {141, 54, {1, 2, 3, 4, 5, 6, 7, -1, -1, 10}, false, true, true, true, 70},
      {180, 81, {-1, 2, -1, 4, 5, 6, -1, -1, 9, -1}, false, true, true, true, 100},
      {93, 44, {-1, -1, -1, 4, 5, 6, 7, -1, -1, -1}, false, false, false, true, 130},
  };
  for (const Case& c : cases) {
    Status thing = boxtest::Object(12, 130);
    // Starting at 100, a set count can be told apart from one left alone.
    thing.downCount = 100;
    // -1 marks every hitValue the throw does not write.
    for (int32_t* v : {&thing.hitValue1, &thing.hitValue2, &thing.hitValue3, &thing.hitValue4, &thing.hitValue5,
                       &thing.hitValue6, &thing.hitValue7, &thing.hitValue8, &thing.hitValue9, &thing.hitValue10}) {
      *v = -1;
    }
    Link(thing, c.take);
    box->ProcessHold();
    EXPECT_EQ(thing.hitType, c.hit) << c.take;
    // Every throw clears holdType, sets throwState 4 and boxFlagA, and leaves holdStatus on the
    // thrower.
    EXPECT_EQ(thing.holdType, 0) << c.take;
    EXPECT_EQ(thing.throwState, 4) << c.take;
    const std::array<int32_t, 10> values = {thing.hitValue1, thing.hitValue2, thing.hitValue3, thing.hitValue4,
                                            thing.hitValue5, thing.hitValue6, thing.hitValue7, thing.hitValue8,
                                            thing.hitValue9, thing.hitValue10};
    EXPECT_EQ(values, c.values) << c.take;
    EXPECT_EQ(thing.boxFlagA(), 1) << c.take;
    EXPECT_EQ(thing.boxFlagC(), c.spring ? 1 : 0) << c.take;
    EXPECT_EQ(thing.throwHit(), c.strongBlast ? 1 : 0) << c.take;
    EXPECT_EQ(thing.footX, c.foot ? 55 : 0) << c.take;
    EXPECT_EQ(thing.actionStart, c.started ? 1 : 0) << c.take;
    EXPECT_EQ(thing.downCount, c.downCount) << c.take;
    CutExpected(thing, true);
  }
}

}  // namespace
