// The choice of the next action from the controls and the move requests, the facing and the jump.
// A chain of requests is tested in order: a condition before a flag belongs to the flag's test (a failed
// one lets the chain go on), one after it only decides whether the action is queued; the chain stops at
// the first set flag either way.
#include <cstdlib>
#include <initializer_list>

#include "chara/actions/action_boxes.h"
#include "chara/actions/action_steps.h"
#include "chara/boxes/sphere_rules.h"
#include "chara/human.h"
#include "chara/status.h"
#include "shell/inputconvert.h"

namespace fighteractions {

namespace {

using boxrules::OneOf;

// How a link of a chain acts on its set flag.
enum class Do : uint8_t { Queue, QueueAtOnce, Start };

// One link of a chain: the move flag tested, the action it leads to, and how that action is taken;
// by default it is queued with delay 2.
struct Link {
  int flag;
  int action;
  Do how = Do::Queue;
};

// Bundles one fighter's objects for a single SelectAction call. flag and heldFlag check bounds, so
// an index past either flag list counts as unset.
struct Ctx {
  Human& f;
  Status& s;
  Inputconvert& in;
  bool punchOnly() const { return in.punchPushed && !in.kickPushed; }
  bool kickOnly() const { return in.kickPushed && !in.punchPushed; }
  // True when punch or kick was pushed but not both.
  bool exactlyOne() const { return (in.punchPushed != 0) != (in.kickPushed != 0); }
  bool both() const { return in.punchPushed && in.kickPushed; }
  bool flag(int k) const { return k >= 0 && k < int(in.moveFlagsB.size()) && in.moveFlagsB[k] != 0; }
  bool heldFlag(int k) const { return k >= 0 && k < int(in.moveFlagsA.size()) && in.moveFlagsA[k] != 0; }
  // True only while item effect 7 is on and the held kind is 14; many branches below then pick a
  // negative-numbered action.
  bool glove() const { return s.itemEffect7() && s.heldKind == 14; }
};

// Queues instead of starting. StartQueued starts the action only when the timer is 0, so a delay
// of 0 starts it at the end of the same SelectAction call.
void Queue(Status& s, int action, int delay = 2) {
  s.airAttackState = int16_t(action);
  s.airAttackTimer = int16_t(delay);
}

void ClearQueue(Status& s) { s.airAttackState = s.airAttackTimer = 0; }

void ClearPushes(Inputconvert& in) { in.punchPushed = in.kickPushed = 0; }

void Act(Ctx& c, int action, Do how) {
  switch (how) {
    case Do::Queue:
      Queue(c.s, action);
      break;
    case Do::QueueAtOnce:
      Queue(c.s, action, 0);
      break;
    case Do::Start:
      c.f.SetAttackType(action);
      break;
  }
}

// Runs a chain; true when a flag of it was set (the chain stopped).
bool RunChain(Ctx& c, std::initializer_list<Link> chain) {
  // The first set flag in list order wins even when later ones are set too: with flags 30 and 25
  // set, {29,129},{30,130},{25,125} acts on 130.
  for (const Link& l : chain) {
    if (!c.flag(l.flag)) continue;
    Act(c, l.action, l.how);
    return true;
  }
  return false;
}

// A start that clears both pushes and the queue first.
void CleanStart(Ctx& c, int action) {
  // Clearing both pushes first means neither StartQueued nor Jump's button test later in the same
  // call acts on this press.
  ClearPushes(c.in);
  ClearQueue(c.s);
  c.f.SetAttackType(action);
}

// Works only with item effect 40 on. A roll of 0 sets action 30 and 1 sets 31; anything higher
// leaves action as it was and returns false. Switch 8, when the list reaches it, forces the roll
// to 1.
bool PunchVariantRoll(Ctx& c, int& action) {
  if (!c.s.itemEffects[40]) return false;
  int roll = boxrules::RandomBelow(5);
  if (c.s.switches.size() > 8 && c.s.switches[8]) roll = 1;
  if (roll == 0) action = 30;
  if (roll == 1) action = 31;
  return roll <= 1;
}

void GuardResponses(Ctx& c) {
  Status& s = c.s;
  // 108 is itself started below from flag 8, so a running 108 is not restarted; the other three
  // also skip every guard response.
  if (OneOf(s.attackType, {108, -108, 155, 176})) return;
  if (s.guarding) {
    if (s.takeType > 0) {
      if (c.flag(44)) CleanStart(c, 144);
    } else if (s.takeType == 0 && s.grabbedBy == 1) {
      // Grab kind 1 while not carrying: a punch sets take type 2 and uses up the punch push, but
      // starts no action.
      if (c.in.punchPushed && s.carryMode == 0) {
        s.takeType = 2;
        c.in.punchPushed = 0;
      }
    } else if (s.takeType == 0 && (OneOf(s.grabbedBy, {4, 5}) || OneOf(s.grabbedDir, {4, 5}))) {
      // Kinds 4 and 5, by grabber or direction, take either button alone and also start action 22.
      if (c.exactlyOne() && s.carryMode == 0) {
        s.takeType = 2;
        ClearPushes(c.in);
        c.f.SetAttackType(22);
      }
    } else if (s.takeType == 0) {
      // Free guard tests flags in order: 53 (only on a guarded frame outside movestates 3 and 4),
      // then 8, then 51, then a single button or a successful guard, which starts 10.
      if (c.flag(53) && s.guardedThisFrame && s.movestate != 3 && s.movestate != 4)
        CleanStart(c, -153);
      else if (c.flag(8))
        CleanStart(c, 108);
      else if (c.flag(51))
        CleanStart(c, 151);
      else if (c.exactlyOne() || s.guardSuccess)
        CleanStart(c, 10);
    }
  } else if (s.backGuarded && s.takeType == 0 && c.flag(51)) {
    // Without guarding, a back guard answers only flag 51.
    CleanStart(c, 151);
  }
}

// The busy frame: only 124's follow-up and the 155/157 add-ons.
void Busy(Ctx& c) {
  Status& s = c.s;
  if (s.attackType == 124) {
    // Only one punch counts, because it sets attackLanded; it must come while count is 4 or less,
    // and it resets count to 16.
    if (c.in.punchPushed && !s.attackLanded && s.count <= 4) {
      s.attackLanded = 1;
      s.frameFlagC = 1;
      s.count = 16;
      boxrules::PlayAt(59, s);
    }
    return;
  }
  const bool noBox = c.f.hitSpheres.empty();
  // Matches the queued action as well as the running one, so an add-on can follow an action still
  // waiting in the queue.
  auto either = [&](std::initializer_list<int> v) { return OneOf(s.airAttackState, v) || OneOf(s.attackType, v); };
  // Add-ons need an empty attack-box list: 5, 18, 24 and 25 lead to 255 on flag 155, and 2, 4 and
  // 27 lead to 257 on flag 157.
  if (either({5, 18, 24, 25}) && noBox) {
    if (c.flag(155)) {
      ClearQueue(s);
      c.f.SetAttackType(255);
    }
  } else if (either({2, 4, 27}) && noBox) {
    if (c.flag(157)) {
      ClearQueue(s);
      c.f.SetAttackType(257);
    }
  }
}

// Something in hand (a weapon, an object or a fighter): the ordered requests of a held thing.
void HeldThing(Ctx& c) {
  Status& s = c.s;
  Inputconvert& in = c.in;
  const int kind = s.heldKind;
  // Tested before every other held request. It sets attackType and count directly, and because
  // specialActive is set, the test fails while it stays set.
  if (c.flag(36) && !in.kickHeld && s.specialFlag && !s.specialActive && c.glove()) {
    s.attackType = -136;
    s.count = 24;
    s.specialActive = 1;
    return;
  }
  // A flag whose condition after the arrow fails still stops the chain.
  auto gated = [&](int flag, int action, bool ok, Do how = Do::Queue) {
    // A failed condition only sets the delay to 2 and leaves the queued action alone: flag 19 with
    // kind 5 stops the chain and queues nothing new.
    if (!c.flag(flag)) return false;
    if (ok) Act(c, action, how);
    else s.airAttackTimer = 2;
    return true;
  };
  if (gated(19, 119, kind == 12) || gated(31, 131, kind == 12)) return;
  if (c.glove() && RunChain(c, {{30, -130}, {27, -127}})) return;
  if (gated(88, 188, kind > 1) || gated(72, 172, kind == 15)) return;
  if (c.flag(67)) {
    c.f.SetAttackType(167);
    return;
  }
  if (c.glove() && RunChain(c, {{60, -160}})) return;
  // Any of these seven flags stops here, but only kind 1 acts on them; other kinds just set the
  // delay.
  if (c.flag(152) || c.flag(13) || c.flag(69) || c.flag(12) || c.flag(45) || c.flag(43) || c.flag(93)) {
    if (kind == 1) {
      // Before the chain, flag 13 stores the vertical hold in actionMark: negative gives 1,
      // positive gives 2, zero gives 0.
      if (c.flag(13)) s.actionMark = in.moveYHeld < 0 ? 1 : in.moveYHeld > 0 ? 2 : 0;
      RunChain(c, {{152, 252}, {13, 113}, {69, 169}, {12, 112}, {45, 145}, {43, 143}, {93, 193}});
    } else {
      s.airAttackTimer = 2;
    }
    return;
  }
  if (c.flag(80)) {
    if (kind == 15) c.f.SetAttackType(180);
    return;
  }
  if (c.flag(87)) {
    if (kind == 13) c.f.SetAttackType(187);
    return;
  }
  if (c.glove() && RunChain(c, {{54, -154}, {71, -171, Do::Start}})) return;
  if (gated(65, 165, kind == 12) || gated(101, 201, kind > 1) || gated(58, 158, kind > 1) ||
      gated(106, 206, kind > 1) || gated(41, 141, kind == 12))
    return;
  if (c.flag(2)) {
    // Kinds above 10 on a finishing hit queue 18 instead of 102.
    Queue(s, s.finishHit && kind > 10 ? 18 : 102);
    return;
  }
  if (c.glove()) {
    // Queue returns void, so return Queue(...) both queues and leaves.
    if (c.flag(15)) return Queue(s, s.finishHit ? 25 : -115);
    if (c.flag(0)) return Queue(s, s.finishHit ? 25 : -100);
  }
  if (in.punchPushed) {
    int action = 5;
    if (c.glove())
      action = s.finishHit ? 25 : 24;
    else if (s.finishHit && kind > 10)
      action = 18;
    Queue(s, action);
    if (c.glove()) {
      int variant = 0;
      // A successful roll replaces the queued action with the negated variant, so roll 1 queues
      // -31; variant stays 0 only on failure, and then nothing is re-queued.
      if (PunchVariantRoll(c, variant)) Queue(s, -variant);
    }
    return;
  }
  // Each flag k here queues 100 + k, and list order decides between several set flags, so 149
  // beats 144.
  for (int k : {149, 144, 89, 63, 91, 92, 105, 104, 103, 102, 62, 97, 66, 76, 145, 146, 148, 154, 61, 90, 10, 96, 35,
                37, 147, 64, 83, 107}) {
    if (c.flag(k)) return Queue(s, 100 + k);
  }
  // Sets a take state instead of queuing; Carrying returns at once for take type 35 on later
  // calls.
  if (in.kickPushed && in.moveYPushed < 0 && kind == 3) {
    s.takeType = 35;
    return;
  }
  if (c.flag(153)) return Queue(s, 253);
  if (c.flag(150) && !in.punchHeld) return Queue(s, 250, 0);
  if (c.flag(99)) return Queue(s, 199);
  // Without a kick push, only held flags and flag 44 under guard are looked at. A kick push falls
  // through to the plain kick at the end.
  if (!in.kickPushed) {
    // dashFlag is cleared at the end of every SelectAction call, so it must be set again before
    // each call to count here.
    if (c.heldFlag(39) && !in.kickHeld && s.dashFlag && c.glove())
      Queue(s, -139, 0);
    else if (c.heldFlag(36) && !in.kickHeld && s.dashFlag && c.glove())
      Queue(s, -136, 0);
    else if (c.heldFlag(42) && !in.kickHeld && s.dashFlag)
      Queue(s, 142, 0);
    else if (c.flag(44) && s.guarding) {
      ClearQueue(s);
      c.f.SetAttackType(144);
    }
    return;
  }
  // Kind 1 picks the kick by vertical hold: negative gives 12, positive gives 13, zero gives 6.
  if (kind == 1)
    Queue(s, in.moveYHeld < 0 ? 12 : in.moveYHeld > 0 ? 13 : 6);
  else
    Queue(s, 6);
}

void Carrying(Ctx& c) {
  Status& s = c.s;
  Inputconvert& in = c.in;
  switch (s.takeType) {
    case 6:
      if (c.both()) return;
      if (RunChain(c, {{76, 176}, {53, 153}, {94, 194}, {33, 133}})) return;
      // Flag 4 takes its direction from the button: punch gives 104, kick gives -104, and neither
      // only sets the delay.
      if (c.flag(4)) {
        if (in.punchPushed) Queue(s, 104);
        else if (in.kickPushed) Queue(s, -104);
        else s.airAttackTimer = 2;
        return;
      }
      if (RunChain(c, {{21, 121}})) return;
      if (c.punchOnly()) Queue(s, 7);
      else if (c.kickOnly()) Queue(s, 8);
      return;
    case 12:
      if (c.both()) return;
      if (RunChain(c, {{76, 176}, {3, 103}, {151, 251}})) return;
      if (c.punchOnly()) {
        // comboCount 3 queues 16 instead of 14. A lone kick queues 15 with delay 4 rather than 2.
        Queue(s, s.comboCount == 3 ? 16 : 14);
      } else if (c.kickOnly()) {
        Queue(s, 15, 4);
      } else if (in.moveYPushed < 0 && s.commandTimer2 >= -15 && s.commandTimer2 <= -1 && s.takeStatus) {
        s.takeType = 55;
        s.takeStatus->holdType = 55;
        s.takeStatus->downCount = boxrules::Clamp16(s.takeStatus->downCount + 30);
        boxrules::PlayAt(10, s);
      }
      return;
    case 31:
    case 32:
      if (c.both()) return;
      if (RunChain(c, {{76, 176}})) return;
      if (c.punchOnly()) {
        // A lone punch toggles take types 31 and 32; going back to 31 in movestate 2 also sets
        // attack type 19 directly.
        if (s.takeType == 31) {
          s.takeType = 32;
        } else {
          s.takeType = 31;
          if (s.movestate == 2) s.attackType = 19;
        }
      } else if (c.kickOnly()) {
        s.takeType = 2;
      } else if (s.movestate == 2) {
        s.attackType = 20;
      }
      return;
    case 36:
      if (c.flag(76)) Queue(s, 176);
      else if (in.kickPushed) s.airAttackState = 21;
      // Take type 36 sets the delay to 2 on every call, even with no request.
      s.airAttackTimer = 2;
      return;
    case 142:
      if (RunChain(c, {{151, 251}, {152, 252}, {157, -257}})) return;
      if (in.punchPushed) c.f.SetAttackType(28);
      else if (in.kickPushed) c.f.SetAttackType(29);
      return;
    case 33:
    case 35:
    case 72:
      return;
    default:
      if (c.both()) return;
      HeldThing(c);
  }
}

// The three grab boxes' take starts; true when one applied.
void TakeStarts(Ctx& c) {
  Status& s = c.s;
  if (s.carryMode == 0) {
    // take holds a negative code that StartQueued turns into a carry or take state. first marks
    // the grab-kind-1 case, the only one that skips action 22 when guardSide is 1.
    int take = 0;
    bool first = false;
    if (s.grabbedBy == 1 && c.punchOnly()) {
      take = -1;
      first = true;
    } else if (s.grabbedBy == 4 && c.exactlyOne()) {
      take = -2;
    } else if (s.grabbedDir == 4 && c.exactlyOne()) {
      take = -1;
    } else if (s.grabbedBy == 5 && c.kickOnly()) {
      take = -2;
    } else if (s.grabbedBy == 5 && c.punchOnly()) {
      take = -5;
    } else if (s.grabbedDir == 5 && c.kickOnly()) {
      take = -1;
    } else if (s.grabbedDir == 5 && c.punchOnly()) {
      take = -4;
    } else if (s.grabbedDir == 6) {
      // grabbedDir 6 needs no button in movestate 3 or 4 when z is not above the topography and
      // moveZ is not positive; it sets carryMode 33 at once instead of queuing.
      if ((s.movestate == 3 || s.movestate == 4) && !(s.z > s.topographyZ) && s.moveZ <= 0) {
        s.carryMode = 33;
        boxrules::PlayAt(12, s);
        c.f.SetMoveState(5);
      } else if (c.exactlyOne()) {
        take = -1;
      }
    }
    if (take != 0) {
      // Delay 0, so StartQueued later in this call applies it.
      Queue(s, take, 0);
      if (!first && s.guardSide == 1) c.f.SetAttackType(22);
    }
  }
  // Tested outside the chain above, so with grabbedKind 2 a lone kick overwrites any take queued
  // just before.
  if (s.grabbedKind == 2 && c.kickOnly() && s.carryMode == 0) Queue(s, -3, 0);
}

void TakeOff(Ctx& c, int action) {
  c.f.SetMoveState(c.s.movestate == 2 ? 4 : 3);
  c.f.SetAttackType(action);
  c.s.actionStart = 1;
}

bool JumpButtons(const Inputconvert& in) { return in.punchHeld && in.kickHeld && (in.punchPushed || in.kickPushed); }

void FreeHands(Ctx& c) {
  Status& s = c.s;
  Inputconvert& in = c.in;
  if (s.guarding || s.backGuarded) {
    if (c.flag(53) && s.guardedThisFrame) CleanStart(c, -153);
    else if (c.flag(8)) CleanStart(c, 108);
    else if (c.flag(51)) CleanStart(c, 151);
    else if (c.exactlyOne() || s.guardSuccess) {
      ClearQueue(s);
      c.f.SetAttackType(10);
    }
    return;
  }
  TakeStarts(c);
  // grabbedDir 3 outside movestates 3 and 4 starts 105 on flag 5 or 17 on the jump buttons. The
  // check below then returns, because grabbedDir is set.
  if (s.grabbedDir == 3 && s.movestate != 3 && s.movestate != 4) {
    if (c.flag(5)) TakeOff(c, 105);
    else if (JumpButtons(in)) TakeOff(c, 17);
  }
  if (s.grabbedBy || s.grabbedKind || s.grabbedDir || c.both()) return;
  if (c.flag(36) && !in.kickHeld && s.specialFlag && !s.specialActive) {
    s.attackType = 136;
    s.count = 24;
    s.specialActive = 1;
    return;
  }
  // Start links call SetAttackType at once; the others queue with delay 2.
  const bool stopped = RunChain(
      c, {{29, 129}, {30, 130}, {25, 125}, {26, 126}, {27, 127}, {32, 132}, {84, 184}, {40, 140}, {86, 186},
          {74, 174}, {76, 176}, {98, 198, Do::Start}, {38, 138, Do::Start}, {156, 256}, {56, 156}, {54, 154},
          {9, 109}, {28, 128, Do::Start}, {47, 147, Do::Start}, {48, 148, Do::Start}, {14, 114},
          {71, 171, Do::Start}, {46, 146, Do::Start}, {73, 173}, {75, 175, Do::Start}, {50, 150, Do::Start},
          {70, 170, Do::Start}, {52, 152}, {68, 168}, {77, 177}, {82, 182}, {18, 118}, {60, 160}, {78, 178},
          {20, 120}, {57, 157}, {79, 179}});
  if (stopped) return;
  if (s.itemEffects[18] && in.moveYPushed < 0 && s.commandTimer2 >= -15 && s.commandTimer2 <= -1) {
    c.f.SetAttackType(26);
    return;
  }
  // With item effect 55, a positive push inside commandTimer2 1..15 while standing exactly on the
  // topography picks by floorCode. Codes 1–5 facing 0, or 6–10 facing otherwise, queue 32; 11–14
  // queue 33; 15–18 queue 34; any other code falls through.
  if (s.itemEffects[55] && in.moveYPushed > 0 && s.commandTimer2 >= 1 && s.commandTimer2 <= 15 &&
      s.z - s.topographyZ == 0 && !s.onStandingBox) {
    const int slope = s.floorCode;
    if ((s.facing == 0 && slope >= 1 && slope <= 5) || (s.facing != 0 && slope >= 6 && slope <= 10))
      return Queue(s, 32);
    if (slope >= 11 && slope <= 14) return Queue(s, 33);
    if (slope >= 15 && slope <= 18) return Queue(s, 34);
  }
  // Requests whose plain form a finishing-blow box turns into the heavy strike.
  struct Finish {
    int flag, withFinish, without;
  };
  for (const Finish& r : {Finish{24, 124, 124}, Finish{11, 111, 111}, Finish{15, 3, 115}, Finish{16, 4, 116},
                          Finish{0, 3, 100}, Finish{1, 4, 101}, Finish{34, 3, 134}, Finish{85, 185, 185},
                          Finish{81, 3, 181}, Finish{95, 4, 195}, Finish{7, 107, 107}}) {
    // The first set flag wins: flag 15 queues 3 on a finishing hit and 115 without one, while 24
    // queues 124 either way.
    if (c.flag(r.flag)) return Queue(s, s.finishHit ? r.withFinish : r.without);
  }
  if (in.punchPushed) {
    // A plain punch is 1, or 3 on a finishing hit, and the roll may overwrite either with 30 or
    // 31.
    int action = s.finishHit ? 3 : 1;
    PunchVariantRoll(c, action);
    return Queue(s, action);
  }
  if (in.kickPushed) {
    // Item effect 21 turns a plain kick in movestate 4 into 27, but only without a finishing hit.
    if (!s.finishHit && s.movestate == 4 && s.itemEffects[21]) return Queue(s, 27);
    return Queue(s, s.finishHit ? 4 : 2);
  }
  // Each release needs the other button not held and a flag that SelectAction clears after this
  // call, so it only fires when that flag was set again beforehand.
  if (c.heldFlag(39) && !in.kickHeld && s.preserveFlag) Queue(s, 139, 0);
  else if (c.heldFlag(36) && !in.kickHeld && s.preserveFlag) Queue(s, 136, 0);
  else if (c.heldFlag(100) && !in.punchHeld && s.specialReady) Queue(s, 200, 0);
}

void StartQueued(Ctx& c) {
  Status& s = c.s;
  // Flag 49 starts 149 before the queue is read; a queued positive or variant action below
  // replaces it.
  if (c.flag(49)) c.f.SetAttackType(149);
  // Clearing the chain when count is 0 lets SelectAction treat a still-running attackType as busy.
  if (s.count == 0) s.attackChain = 0;
  if (s.airAttackState == 0 || s.airAttackTimer != 0) return;
  // The old action's boxes end before the new one starts; a list led by a live 167 box survives.
  EndActionBoxes(c.f);
  const int next = s.airAttackState;
  // Codes -1 to -5 from TakeStarts set a carry or take state and a move state. Every other value,
  // negative variants such as -31 included, goes to SetAttackType.
  switch (next) {
    case -1: s.carryMode = 2; c.f.SetMoveState(5); break;
    case -2: s.takeType = 2; c.f.SetMoveState(0); break;
    case -3: s.carryMode = 6; c.f.SetMoveState(5); break;
    case -4: s.carryMode = 31; c.f.SetMoveState(5); break;
    case -5: s.takeType = 31; c.f.SetMoveState(0); break;
    default: c.f.SetAttackType(next);
  }
  // Starting in movestate 2 with runCarry set drops movestate to 0, except for these six actions.
  if (!OneOf(next, {136, -136, 139, -139, 142, 200}) && s.movestate == 2 && s.runCarry) s.movestate = 0;
  s.airAttackState = 0;
}

void Facing(Ctx& c) {
  Status& s = c.s;
  const Inputconvert& in = c.in;
  // Free means no attack, nothing queued, movestate not 2, 5 or 6, and take type not 142. The
  // listed attack types may turn even when not free.
  const bool free = s.attackType == 0 && s.airAttackState == 0 && !OneOf(s.movestate, {2, 5, 6}) && s.takeType != 142;
  if (!free && !OneOf(s.attackType, {124, 136, -136, 139, -139})) return;
  // The aux axis counts with the opposite sign, so an auxXHeld of -1 turns a fighter facing 0 to
  // 1.
  const bool right = in.moveXHeld == 1 || in.moveXPushed == 1 || in.auxXHeld == -1 || in.auxXPushed == -1;
  const bool left = in.moveXHeld == -1 || in.moveXPushed == -1 || in.auxXHeld == 1 || in.auxXPushed == 1;
  if (s.facing == 0 && right) s.facing = 1;
  else if (s.facing == 1 && left) s.facing = 0;
}

void Jump(Ctx& c) {
  Status& s = c.s;
  const Inputconvert& in = c.in;
  // In movestate 3 or 4 the fighter may still leave with item effect 30 before moveStartFlag is
  // set, or during action 256.
  const bool canLeave = (s.movestate != 3 && s.movestate != 4) || (s.itemEffects[30] && !s.moveStartFlag) ||
                        s.attackType == 256;
  if (!canLeave || (s.takeType >= 142 && s.takeType <= 148)) return;
  // These four actions block the jump until count passes 43.
  if (OneOf(s.attackType, {7, 8, 104, -104}) && !(s.count > 43)) return;
  if (OneOf(s.attackType, {112, 114, -114, 117, 124, 136, -136, 143, 169, 176})) return;
  if (!JumpButtons(in)) return;
  // Flags 17, 6 and 59 choose the jump action in that order; with none set, the move state below
  // still changes.
  for (const Link& l : {Link{17, 117}, Link{6, 106}, Link{59, 159}}) {
    if (c.flag(l.flag)) {
      ClearQueue(s);
      c.f.SetAttackType(l.action);
      break;
    }
  }
  if (s.takeType == 33) s.takeType = 34;
  else if (s.takeType == 38) s.takeType = 36;
  c.f.SetMoveState(s.movestate == 2 || s.movestate == 4 ? 4 : 3);
  s.actionStart = 1;
  // grabbedDir 3 with no take overrides the chosen action with 105 on flag 5, or 17 otherwise.
  if (s.grabbedDir == 3 && s.takeType == 0) c.f.SetAttackType(c.flag(5) ? 105 : 17);
}

}  // namespace

void SelectAction(Human& fighter) {
  Status& s = *fighter.status;
  Ctx c{fighter, s, *fighter.input};
  // Cleared before any step of this call can set them.
  s.hurtFlash() = 0;
  s.paletteFlag() = 0;
  GuardResponses(c);
  // Busy means an attack that is neither a chain step nor 19 or 20, or anything queued. Item
  // effect 59 cancels busy, leaving requests open during actions.
  const bool busy = ((s.attackType != 0 && !s.attackChain && s.attackType != 19 && s.attackType != 20) ||
                     s.airAttackState != 0) &&
                    !s.itemEffects[59];
  if (busy) {
    Busy(c);
  } else if (c.flag(22)) {
    fighter.SetAttackType(122);
  } else if (c.heldFlag(55) && s.z - s.topographyZ > 0 && s.moveZ <= 5 && s.takeType != 6 && s.takeType != 36 &&
             s.attackType != 155) {
    fighter.SetAttackType(155);
  } else if (s.takeType != 0) {
    Carrying(c);
  } else {
    FreeHands(c);
  }
  // These three steps run on every call, busy or not, and in this order, so a just-queued action
  // starts before facing and jump are checked.
  StartQueued(c);
  Facing(c);
  Jump(c);
  s.preserveFlag = s.specialReady = s.dashFlag = 0;
}

}  // namespace fighteractions
