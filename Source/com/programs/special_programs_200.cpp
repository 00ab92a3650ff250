// The programs of special moves 200 to 207 and 244 to 257, most of them done with a carried object or
// person: the window programs as rows, the follow-ups that press or hold over several frames by hand.
#include "chara/boxes/sphere_rules.h"
#include "chara/chara.h"
#include "chara/human.h"
#include "com/planner_controls.h"
#include "com/programs/program_frame.h"

namespace comprog {
namespace {

constexpr Cond kIdle200 = Cond::Idle;

constexpr Bound kHurlFront{0, [](const Ctx& c) { return 2 * (SituationReach(c.s.heldKind) + 106); }};
// The drop reaches further the higher the fighter is above the target's ground.
constexpr Bound kDropFront200{0, [](const Ctx& c) { return 8 * (c.s.z - c.t.topographyZ) + 56; }};

// The rows that leap with the load ask for a jump when the target is near enough in depth.
constexpr JumpFirst kLeap{.kind = 2, .reach = JumpReach::DepthOnly};

const Row kRows200[] = {
    {.program = 201, .move = 201, .leadX = 6, .leadY = 6, .offset = Offset::None, .across = Across::FrontBack,
     .front = kHurlFront, .back = {4}, .depth = Depth::Within, .depthReach = {16}, .height = Height::Own,
     .low = {-64}, .high = {44}, .before = {Cond::CarryObjectOrReport}, .after = {Cond::NotJumping, kIdle200}},
    {.program = 202, .move = 202, .own = 10, .leadX = 12, .leadY = 10, .offset = Offset::XOnly,
     .across = Across::FrontOpen, .back = {0}, .depth = Depth::Within, .depthReach = {16}, .jump = kLeap,
     .before = {Cond::JumpFirst, Cond::CarryAnyOrReport}, .after = {Cond::Jumping, kIdle200}, .cut = Cut::Third},
    {.program = 203, .move = 203, .own = 10, .leadX = 12, .leadY = 12, .offset = Offset::XOnly,
     .across = Across::FrontOpen, .back = {0}, .jump = kLeap, .before = {Cond::JumpFirst, Cond::CarryAnyOrReport},
     .after = {Cond::Jumping, kIdle200}, .cut = Cut::Third},
    {.program = 204, .move = 204, .own = 10, .leadX = 12, .leadY = 12, .offset = Offset::XOnly,
     .across = Across::FrontOpen, .back = {0}, .jump = kLeap, .before = {Cond::JumpFirst, Cond::CarryAnyOrReport},
     .after = {Cond::Jumping, kIdle200}, .cut = Cut::Third},
    {.program = 205, .move = 205, .own = 10, .leadX = 12, .leadY = 12, .offset = Offset::XOnly,
     .across = Across::FrontOpen, .back = {0}, .jump = kLeap, .before = {Cond::JumpFirst, Cond::CarryAnyOrReport},
     .after = {Cond::Jumping, kIdle200}, .cut = Cut::Third},
    {.program = 207, .move = 207, .own = 10, .leadX = 10, .leadY = 10, .offset = Offset::XOnly,
     .across = Across::FrontOpen, .back = {32}, .depth = Depth::Within, .depthReach = {16},
     .before = {Cond::CarryObjectOrReport}, .after = {kIdle200}, .cut = Cut::Third},
    {.program = 244, .move = 244, .own = 10, .leadX = 10, .leadY = 10, .offset = Offset::XOnly,
     .across = Across::FrontOpen, .back = {32}, .depth = Depth::Within, .depthReach = {16},
     .before = {Cond::HoldJumpWhenIdle, Cond::CarryObjectOrReport}, .after = {Cond::Jumping, kIdle200},
     .cut = Cut::Third},
    {.program = 245, .move = 245, .own = 10, .leadX = 10, .leadY = 10, .offset = Offset::XOnly,
     .across = Across::FrontOpen, .back = {32}, .depth = Depth::Within, .depthReach = {16},
     .height = Height::Own, .low = {-160}, .high = {240},
     .before = {Cond::ApproachRequest, Cond::ClearJumpKind, Cond::CarryObjectOrReport},
     .after = {Cond::Running, kIdle200}, .cut = Cut::Third},
    {.program = 246, .move = 246, .own = 10, .leadX = 10, .leadY = 10, .offset = Offset::XOnly,
     .across = Across::FrontOpen, .back = {32},
     .before = {Cond::ApproachRequest, Cond::ClearJumpKind, Cond::CarryObjectOrReport},
     .after = {Cond::Running, kIdle200}, .cut = Cut::Third},
    {.program = 247, .move = 247, .own = 10, .leadX = 10, .leadY = 10, .offset = Offset::XOnly,
     .across = Across::FrontOpen, .back = {32}, .before = {Cond::CarryObjectOrReport}, .after = {kIdle200},
     .cut = Cut::Third},
    {.program = 248, .move = 248, .own = 10, .leadX = 10, .leadY = 10, .offset = Offset::XOnly,
     .across = Across::FrontOpen, .back = {32}, .height = Height::Own, .low = {-160}, .high = {240},
     .before = {Cond::ClearJumpKind, Cond::CarryObjectOrReport}, .after = {Cond::NotJumping, kIdle200},
     .cut = Cut::Third},
    {.program = 253, .move = 253, .own = 10, .leadX = 10, .leadY = 10, .offset = Offset::XOnly,
     .across = Across::FrontOpen, .back = {32}, .depth = Depth::Within, .depthReach = {16},
     .height = Height::Own, .low = {-64}, .high = {64},
     .before = {Cond::WalkWhenIdle, Cond::ClearJumpKind, Cond::CarryObjectOrReport},
     .after = {Cond::StandingOrWalking, kIdle200}, .cut = Cut::Third},
    {.program = 254, .move = 254, .own = 10, .leadX = 10, .leadY = 10, .offset = Offset::XOnly,
     .across = Across::FrontOpen, .back = {32}, .depth = Depth::Within, .depthReach = {16},
     .height = Height::Own, .low = {-160}, .high = {240},
     .before = {Cond::ApproachRequest, Cond::ClearJumpKind, Cond::CarryObjectOrReport},
     .after = {Cond::Running, kIdle200}, .cut = Cut::Third},
    {.program = 256, .move = 256, .leadX = 10, .leadY = 10, .offset = Offset::None, .across = Across::FrontBack,
     .front = kDropFront200, .back = {16}, .depth = Depth::Within, .depthReach = {16}, .height = Height::Own,
     .low = {-64}, .high = {48}, .jump = {.kind = 3, .reach = JumpReach::DepthOnly}, .before = {Cond::JumpFirst},
     .after = {Cond::Jumping, kIdle200}},
};

// The strike window with a carried thing, looked 24 frames ahead.
bool CarriedStrikeWindow(Ctx& c, double front) {
  OwnOffset(c, Offset::Standard, 8);
  Distances(c, 24, 24);
  return AcrossHolds(c, Across::FrontBack, front, 16) && DepthWithin(c, 16) && HeightWithin(c, -48, 60);
}

// The basic attack `codes` names runs or is queued, and its attack box is gone.
bool FollowUpMoment(const Ctx& c, std::initializer_list<int32_t> codes) {
  bool running = false;
  for (int32_t code : codes) running = running || c.s.airAttackState == code || c.s.attackType == code;
  return running && c.p.fighter->hitSpheres.empty();
}

// 200: kicks, holds the follow-up while the kick runs, and is done once the follow-up runs.
void Program200(Ctx& c) {
  const Status& s = c.s;
  c.p.attackPressed = 0;
  OwnOffset(c, Offset::Standard, 8);
  Distances(c, 8, 8);
  if (AcrossHolds(c, Across::FrontBack, 58, 52) && DepthWithin(c, 16) && HeightWithin(c, -64, 66)) {
    if (Idle(s) && !s.specialReady) KickPress(c.in);
    else if (s.attackType != 200) HoldMove(c.in, 200);
    else c.p.attackPressed = 1;
  }
  if (s.takeType != 0) c.p.attackPressed = 1;
}

// 206: the strike with the carried thing, at any moment; done at once when nothing is carried.
void Program206(Ctx& c) {
  c.p.attackPressed = 0;
  if (CarriedStrikeWindow(c, 2 * (SituationReach(c.s.heldKind) + 19))) StandardPress(c, 206);
  if (c.s.takeType == 0) c.p.attackPressed = 1;
}

// 249: runs, jumps from the run and strikes with the object in the running jump.
void Program249(Ctx& c) {
  const Status& s = c.s;
  c.p.attackPressed = 0;
  if (Idle(s)) {
    if (s.movestate != 2 && s.movestate != 4) c.p.runFlag = 1;
    else if (s.movestate == 2) c.p.jumpKind = 3;
  }
  if (!CarryingObject(s)) {
    c.p.attackPressed = 1;
    return;
  }
  if (s.movestate == 4 && Idle(s)) {
    StandardPress(c, 249);
    CutTactic(c.p, Cut::Third);
  }
}

// 250: starts the move with the object and holds it until its last frames.
void Program250(Ctx& c) {
  const Status& s = c.s;
  c.p.attackPressed = 0;
  OwnOffset(c, Offset::XOnly, 10);
  Distances(c, 18, 18);
  if (s.attackType == 250) {
    if (s.count < 8) {
      comcontrols::ReleaseAll(c.in);
      c.p.attackPressed = 1;
      CutTactic(c.p, Cut::Third);
    } else {
      HoldMove(c.in, 250);
    }
    return;
  }
  if (!CarryingObject(s)) {
    c.p.attackPressed = 1;
    return;
  }
  if (AcrossHolds(c, Across::FrontOpen, 0, 32) && DepthWithin(c, 16) && HeightWithin(c, -64, 64)) {
    if (Idle(s)) {
      RequestMove(c.in, 250);
      HoldMove(c.in, 250);
    } else {
      c.p.attackPressed = 1;
    }
  }
}

// 251: the move from a jump with the kind-12 hold.
void Program251(Ctx& c) {
  const Status& s = c.s;
  c.p.attackPressed = 0;
  if (s.takeType == 142) {
    StandardPress(c, 251);
    return;
  }
  if (Idle(s) && !Jumping(s)) c.p.jumpKind = 1;
  if (s.takeType != 12) c.p.attackPressed = 1;
  else if (Jumping(s) && Idle(s)) StandardPress(c, 251);
}

// 252: runs with the carried person on a drawn side step, then the move at a run.
void Program252(Ctx& c) {
  const Status& s = c.s;
  COMAction& p = c.p;
  p.attackPressed = 0;
  if (s.takeType == 142) {
    StandardPress(c, 252);
    return;
  }
  p.jumpKind = 0;
  if (!CarryingPerson(s)) {
    p.attackPressed = 1;
    return;
  }
  if (Idle(s)) {
    if (s.movestate != 2) p.runFlag = 1;
    if (p.stepDirection != 1 && p.stepDirection != 5) {
      p.pick = boxrules::RandomBelow(2);
      p.stepDirection = p.pick == 0 ? 1 : 5;
    }
    if (p.stepTimer == 0) p.stepTimer = 30 + boxrules::RandomBelow(10);
    comcontrols::ReleaseAll(c.in);
  }
  if (s.movestate == 2 && Idle(s)) StandardPress(c, 252);
}

// 255: strikes with the carried thing and follows the strike once its attack box is gone.
void Program255(Ctx& c) {
  const Status& s = c.s;
  c.p.attackPressed = 0;
  if (CarriedStrikeWindow(c, 2 * (SituationReach(s.heldKind) + 19))) {
    if (FollowUpMoment(c, {5, 18, 24, 25})) StandardPress(c, 255);
    else if (Idle(s) || s.dashFlag) PunchPress(c.in);
  }
  if (s.takeType == 0) c.p.attackPressed = 1;
}

// 257: kicks and follows the kick once its attack box is gone.
void Program257(Ctx& c) {
  const Status& s = c.s;
  c.p.attackPressed = 0;
  if (!CarriedStrikeWindow(c, 50)) return;
  if (FollowUpMoment(c, {2, 4, 27}) || s.takeType == 142) StandardPress(c, 257);
  else if (Idle(s) || s.specialReady) KickPress(c.in);
}

const Named kHandlers200[] = {
    {200, Program200}, {206, Program206}, {249, Program249}, {250, Program250},
    {251, Program251}, {252, Program252}, {255, Program255}, {257, Program257},
};

}  // namespace

std::span<const Row> SpecialRows200() { return kRows200; }
std::span<const Named> SpecialHandlers200() { return kHandlers200; }

}  // namespace comprog
