// The special-move requests: a player's controls make them through three tables of commands (Punch
// pushed, Kick pushed, every frame), a move only when it is learned and switched on; a guard in the
// counter window adds the counter moves for every fighter.
#include <algorithm>
#include <initializer_list>
#include <utility>
#include <vector>

#include "chara/actions/action_steps.h"
#include "chara/human.h"
#include "chara/status.h"
#include "shell/inputconvert.h"

namespace fighteractions {

namespace {

// The fighter's state as the commands read it.
struct Situation {
  // Situation only holds references and is rebuilt inside each call, so it must not be kept past
  // the frame whose Status and Inputconvert it reads.
  const Status& s;
  const Inputconvert& in;

  // Tells whether Punch or Kick was pushed this frame, not held; several frame commands and move
  // 22 need it as their trigger.
  bool punchOrKick() const { return in.punchPushed || in.kickPushed; }
  bool bothHeld() const { return in.punchHeld && in.kickHeld; }
  bool xHeld() const { return in.moveXHeld != 0; }
  // Movestates 3 and 4 are the airborne ones; 4 also counts in runOrRunAir, so a running jump is
  // both air and run-air.
  bool air() const { return s.movestate == 3 || s.movestate == 4; }
  // Ground is every state but 3 and 4, so the landing states 5 and 6 count as ground too.
  bool ground() const { return !air(); }
  // Only the landing states 5 and 6 count, and only while count is above 2: count 3 gives a
  // crouch, count 2 does not.
  bool crouch() const { return (s.movestate == 5 || s.movestate == 6) && s.count > 2; }
  bool run() const { return s.movestate == 2; }
  bool runOrRunAir() const { return s.movestate == 2 || s.movestate == 4; }
  bool notRunAir() const { return s.movestate != 4; }
  // Held kinds 0 and 1 are not armed; 1 is the kind carryingFighter needs, together with take
  // types 2, 63 or 80.
  bool armed() const { return s.heldKind > 1; }
  bool carryingFighter() const { return (s.takeType == 2 || s.takeType == 63 || s.takeType == 80) && s.heldKind == 1; }
  // A tap needs the Y push this frame and commandTimer2 within -15..-1; a timer of -16 or 0 gives
  // no tap up. tapDown below mirrors it with 1..15.
  bool tapUp() const { return in.moveYPushed < 0 && s.commandTimer2 >= -15 && s.commandTimer2 <= -1; }
  bool tapDown() const { return in.moveYPushed > 0 && s.commandTimer2 >= 1 && s.commandTimer2 <= 15; }
  // Forward depends on facing: facing 0 needs a left push with commandTimer1 in -15..-1, facing 1
  // a right push with 1..15. Any other facing value never taps forward.
  bool tapForward() const {
    return (in.moveXPushed < 0 && s.facing == 0 && s.commandTimer1 >= -15 && s.commandTimer1 <= -1) ||
           (in.moveXPushed > 0 && s.facing == 1 && s.commandTimer1 >= 1 && s.commandTimer1 <= 15);
  }
};

using Condition = bool (*)(const Situation&);

// One row: a condition shared by several move numbers. Each listed move is still requested only if
// it is learned.
struct Command {
  std::vector<int> moves;
  Condition when;
};

// Punch pushed.
const std::vector<Command>& PunchCommands() {
  // Built on the first call and reused afterwards. Rows only ever set flags to 1, so their order
  // does not matter and a move that passes in several rows ends the same.
  static const std::vector<Command> table = {
      {{0}, [](const Situation& c) { return c.notRunAir(); }},
      {{2}, [](const Situation& c) { return c.notRunAir() && c.s.heldKind != 0; }},
      {{14}, [](const Situation& c) { return c.air(); }},
      {{15}, [](const Situation& c) { return c.notRunAir(); }},
      {{18}, [](const Situation& c) { return c.runOrRunAir(); }},
      {{25, 27, 30, 74}, [](const Situation& c) { return c.crouch(); }},
      {{28}, [](const Situation& c) { return c.air() && c.s.moveX != 0; }},
      {{34, 81}, [](const Situation& c) { return c.notRunAir(); }},
      {{41}, [](const Situation& c) { return c.s.heldKind == 12; }},
      {{46}, [](const Situation& c) { return c.air() && !c.xHeld(); }},
      {{47}, [](const Situation& c) { return c.s.movestate == 3 && c.s.moveZ <= 0; }},
      {{52, 78, 82}, [](const Situation& c) { return c.runOrRunAir(); }},
      {{53}, [](const Situation& c) { return c.ground() && (c.s.takeType == 6 || c.s.guardedThisFrame); }},
      {{54}, [](const Situation& c) { return c.air() && c.s.objectState <= 12; }},
      {{60}, [](const Situation& c) { return c.xHeld() && c.ground(); }},
      {{65}, [](const Situation& c) { return c.runOrRunAir() && c.s.heldKind == 12; }},
      {{67}, [](const Situation& c) { return c.air() && c.s.heldKind == 12; }},
      {{68, 77}, [](const Situation& c) { return c.run(); }},
      {{71, 75}, [](const Situation& c) { return c.air(); }},
      {{72}, [](const Situation& c) { return c.runOrRunAir() && c.s.takeType == 2 && c.s.heldKind == 15; }},
      {{73}, [](const Situation& c) { return c.air() && !c.s.specialUsed; }},
      {{80}, [](const Situation& c) { return c.air() && c.s.heldKind == 15; }},
      {{85}, [](const Situation& c) { return c.ground(); }},
      {{87}, [](const Situation& c) { return c.air() && c.s.heldKind == 13; }},
      {{88}, [](const Situation& c) { return c.crouch() && c.armed(); }},
      {{93}, [](const Situation& c) { return c.air() && c.carryingFighter(); }},
      {{94}, [](const Situation& c) { return c.air() && c.s.takeType == 6 && c.s.heldKind == 1; }},
      {{101}, [](const Situation& c) { return c.run() && c.armed(); }},
      {{106}, [](const Situation& c) { return c.xHeld() && c.armed(); }},
      {{152},
       [](const Situation& c) { return (c.s.takeType == 2 && c.s.heldKind == 1 && c.run()) || c.s.takeType == 142; }},
      {{155}, [](const Situation& c) { return c.s.heldKind > 0; }},
  };
  return table;
}

// Kick pushed without Punch.
const std::vector<Command>& KickCommands() {
  // Used only when Punch was not pushed. The row for move 157 always passes, so move 157, once
  // learned, is requested on every such Kick push.
  static const std::vector<Command> table = {
      {{1, 16}, [](const Situation& c) { return c.notRunAir(); }},
      {{3}, [](const Situation& c) { return c.s.takeType == 12; }},
      {{9}, [](const Situation& c) { return c.s.takeType == 0 && c.air(); }},
      {{10, 37, 90, 96, 145, 146, 148, 154}, [](const Situation& c) { return c.run() && c.armed(); }},
      {{13}, [](const Situation& c) { return c.carryingFighter(); }},
      {{20}, [](const Situation& c) { return c.runOrRunAir(); }},
      {{26, 29, 32, 40, 76, 84, 86}, [](const Situation& c) { return c.crouch(); }},
      {{33}, [](const Situation& c) { return c.s.takeType == 6; }},
      {{48}, [](const Situation& c) { return c.s.movestate == 3 && c.s.moveZ <= 0; }},
      {{56}, [](const Situation& c) { return c.s.movestate == 4 && !c.s.specialUsed; }},
      {{57, 79}, [](const Situation& c) { return c.run(); }},
      {{61, 64}, [](const Situation& c) { return c.runOrRunAir() && c.armed(); }},
      {{62, 63, 89, 91, 92, 97, 102, 103, 104, 105, 144}, [](const Situation& c) { return c.air() && c.armed(); }},
      {{66}, [](const Situation& c) { return c.crouch() && c.armed(); }},
      {{69}, [](const Situation& c) { return c.ground() && c.carryingFighter(); }},
      {{83, 147}, [](const Situation& c) { return c.s.movestate >= 2 && c.s.movestate <= 4 && c.armed(); }},
      {{95}, [](const Situation& c) { return c.ground(); }},
      {{99}, [](const Situation& c) { return c.notRunAir() && c.armed(); }},
      {{107}, [](const Situation& c) { return c.xHeld() && c.armed(); }},
      {{149}, [](const Situation& c) { return c.s.movestate == 4 && c.armed(); }},
      {{151}, [](const Situation& c) { return (c.s.takeType == 12 && c.air()) || c.s.takeType == 142; }},
      {{153}, [](const Situation& c) { return c.s.movestate == 0 && c.armed(); }},
      {{157}, [](const Situation&) { return true; }},
  };
  return table;
}

// Tested every frame; the requests go to the pushed phase.
const std::vector<Command>& FrameCommands() {
  // Applied every frame whatever the buttons. Many rows still test punchOrKick or a tap, and every
  // request lands in moveFlagsB, the pushed flags.
  static const std::vector<Command> table = {
      {{4}, [](const Situation& c) { return c.punchOrKick() && c.s.takeType == 6; }},
      {{5}, [](const Situation& c) { return c.s.grabbedDir == 3 && c.ground() && c.punchOrKick() && c.bothHeld(); }},
      {{6, 17}, [](const Situation& c) { return c.punchOrKick() && c.bothHeld() && c.run() && c.s.takeType == 0; }},
      {{7}, [](const Situation& c) { return c.tapForward() && c.run() && c.s.takeType == 0; }},
      {{8}, [](const Situation& c) { return c.punchOrKick() && c.s.guarding && c.s.takeType == 0; }},
      {{11}, [](const Situation& c) { return c.tapDown() && c.s.takeType == 0; }},
      {{12}, [](const Situation& c) { return c.tapDown() && c.carryingFighter(); }},
      {{19}, [](const Situation& c) { return c.tapDown() && c.s.heldKind == 12; }},
      {{21}, [](const Situation& c) { return c.tapUp() && c.s.takeType == 6; }},
      {{23}, [](const Situation& c) { return c.tapUp() && c.s.hitType == 3; }},
      {{24}, [](const Situation& c) { return c.tapUp(); }},
      {{31}, [](const Situation& c) { return c.tapUp() && c.s.heldKind == 12 && c.ground(); }},
      {{35}, [](const Situation& c) { return c.tapDown() && c.s.takeType == 2 && c.s.heldKind == 15; }},
      {{38}, [](const Situation& c) { return c.tapDown() && (c.run() || c.tapForward()); }},
      {{43}, [](const Situation& c) { return c.tapUp() && c.carryingFighter(); }},
      {{44}, [](const Situation& c) { return c.punchOrKick() && c.s.heldKind != 0 && c.s.guarding; }},
      {{45}, [](const Situation& c) { return c.tapUp() && c.air() && c.carryingFighter(); }},
      {{49},
       [](const Situation& c) {
         // Move 49 follows up in a running jump (movestate 4), only after the current attack has
         // landed and only for the listed attack types.
         const int a = c.s.attackType;
         return c.xHeld() && c.s.movestate == 4 && c.s.attackLanded &&
                (a == 2 || a == 4 || a == 27 || a == 109 || a == 156);
       }},
      {{50}, [](const Situation& c) { return c.in.moveYPushed > 0 && c.s.movestate == 4; }},
      {{51}, [](const Situation& c) { return c.punchOrKick() && c.s.backGuarded && c.s.takeType == 0; }},
      {{58}, [](const Situation& c) { return c.tapDown() && (c.run() || c.tapForward()) && c.armed(); }},
      {{59}, [](const Situation& c) { return c.punchOrKick() && c.bothHeld() && c.s.takeType == 0; }},
      {{70}, [](const Situation& c) { return c.tapDown() && c.air(); }},
      {{98}, [](const Situation& c) { return c.tapUp() && (c.run() || c.tapForward()); }},
      {{156}, [](const Situation& c) { return c.tapUp() && c.air(); }},
  };
  return table;
}

bool Learned(const Status& s, int move) {
  // A move counts as learned only when its learnedMoves entry is exactly 2. A negative or
  // out-of-range number answers false instead of indexing.
  return move >= 0 && size_t(move) < s.learnedMoves.size() && s.learnedMoves[size_t(move)] == 2;
}

void Request(std::vector<int16_t>& flags, int move) {
  // Requests outside the flag vector are dropped without effect, so a table may name moves beyond
  // its size.
  if (move >= 0 && size_t(move) < flags.size()) flags[size_t(move)] = 1;
}

void Apply(const std::vector<Command>& table, const Situation& c, std::vector<int16_t>& flags) {
  for (const Command& command : table) {
    // Every row is tested, not just the first that passes, so one press can request many moves at
    // once.
    if (!command.when(c)) continue;
    for (int move : command.moves)
      if (Learned(c.s, move)) Request(flags, move);
  }
}

// A move asked for in all three phases of one button.
void ButtonPhases(const Status& s, Inputconvert& in, int move, int16_t pushed, int16_t held, int16_t released) {
  // An unlearned move gets no phase at all.
  if (!Learned(s, move)) return;
  // Pushed goes to B, held to A and released to C. The same mapping is used for move 55 and the
  // counters.
  if (pushed) Request(in.moveFlagsB, move);
  if (held) Request(in.moveFlagsA, move);
  if (released) Request(in.moveFlagsC, move);
}

void PlayerCommands(const Status& s, Inputconvert& in) {
  // All three flag vectors are cleared first, so a request from this function lasts one frame
  // unless its condition holds again.
  for (auto* flags : {&in.moveFlagsA, &in.moveFlagsB, &in.moveFlagsC}) std::fill(flags->begin(), flags->end(), 0);
  const Situation c{s, in};
  // Punch wins: with both pushed, only the punch table runs. The frame table below still runs
  // either way.
  if (in.punchPushed)
    Apply(PunchCommands(), c, in.moveFlagsB);
  else if (in.kickPushed)
    Apply(KickCommands(), c, in.moveFlagsB);

  Apply(FrameCommands(), c, in.moveFlagsB);
  // Move 22 also answers the transformation, learned or not.
  if ((Learned(s, 22) || s.growthPending) && c.punchOrKick() && in.moveYHeld > 0 && c.bothHeld() && c.air())
    Request(in.moveFlagsB, 22);
  // Moves 36 and 39 follow the Punch button in all three phases, each on its own learned test.
  for (int move : {36, 39}) ButtonPhases(s, in, move, in.punchPushed, in.punchHeld, in.punchReleased);
  // Move 42 also follows Punch, but only while heldKind is non-zero.
  if (s.heldKind != 0) ButtonPhases(s, in, 42, in.punchPushed, in.punchHeld, in.punchReleased);
  ButtonPhases(s, in, 100, in.kickPushed, in.kickHeld, in.kickReleased);
  // Move 150 follows Kick only when armed, that is heldKind above 1.
  if (c.armed()) ButtonPhases(s, in, 150, in.kickPushed, in.kickHeld, in.kickReleased);
  // Move 55 is asked for held as well as pushed.
  if (Learned(s, 55) && c.air() && s.takeType != 12 && s.moveZ > 3) {
    Request(in.moveFlagsB, 55);
    Request(in.moveFlagsA, 55);
  }
}

}  // namespace

// The controls are read only for a positive playerNo. The counter requests below are made for
// every fighter whose guard succeeded.
void MoveCommands(Human& fighter) {
  const Status& s = *fighter.status;
  Inputconvert& in = *fighter.input;
  if (s.playerNo > 0) PlayerCommands(s, in);

  // Counter moves of a guard in the counter window.
  if (!s.guardSuccess) return;
  // The counters repeat the conditions of moves 8, 44 and 51 from the frame table and of move 53
  // from the punch table, but without any button being pushed.
  const Situation c{s, in};
  const bool ground = c.ground();
  const std::pair<int, bool> counters[] = {
      {8, s.guarding && s.takeType == 0},
      {44, s.heldKind != 0 && s.guarding},
      {51, s.backGuarded && s.takeType == 0},
      {53, ground && (s.takeType == 6 || s.guardedThisFrame)},
  };
  // Counter requests are added to moveFlagsB. The clearing above happens only on the player path,
  // so nothing here clears the flags first.
  for (const auto& [move, when] : counters)
    if (when && Learned(s, move)) Request(in.moveFlagsB, move);
}

}  // namespace fighteractions
