// At the end of each tactic period: attack or keep a position, perhaps fetch something to carry, an
// attack line, and whether to run.
#include "chara/boxes/hold_sphere.h"
#include "chara/boxes/sphere_rules.h"
#include "chara/chara.h"
#include "chara/human.h"
#include "chara/status.h"
#include "com/com_action.h"
#include "game/game_globals.h"

namespace {

// Special moves (learned-move entries) that make a fighter keener to carry something.
constexpr int kCarryingMoves[] = {2,  10, 19, 31, 35, 37, 41, 42, 44, 58,  61,  62,  63,  64,  65,  66,  67,
                                  72, 80, 83, 87, 88, 89, 90, 91, 92, 96,  97,  99,  101, 102, 103, 104, 105,
                                  106, 107, 144, 145, 146, 147, 148, 149, 150, 153, 154, 155};

bool Engaged(const Chara& c) { return c.holdSphere && c.holdSphere->holder; }

}  // namespace

void COMAction::ChooseTactic() {
  const Status& s = *fighter->status;
  // Zeroing these three timers makes KeepTimers draw fresh periods on its next call, and
  // replanTimer at 1 runs out after one more count-down.
  decisionTimer = 0;
  programTimer = 0;
  tacticTimer = 0;
  replanTimer = 1;

  // The style entry read depends on whether the fighter holds something. A person with chance 2
  // draws 0 to 9 and attacks on 0 to 5, six times in ten; anyone else draws 0 to 6 and attacks on
  // 0 to 2, three times in seven.
  const int32_t attackChance = StyleEntry(mood + (s.takeType > 0 ? 8 : 7));
  if (s.personFlag) {
    pick = boxrules::RandomBelow(10);
    tactic = attackChance + 3 >= pick ? 1 : 0;
  } else {
    pick = boxrules::RandomBelow(7);
    tactic = attackChance >= pick ? 1 : 0;
  }

  // Only an empty-handed fighter considers fetching.
  if (s.takeType == 0) {
    int32_t objects = 0, free = 0;
    for (const Chara* c : charas) {
      if (c->status->kind < 2) continue;
      ++objects;
      if (!Engaged(*c) && c->status->resistType != 22 && c->status->resistType != 26) ++free;
    }
    // Fetching is considered while fewer objects (charas of kind 2 or more) exist than
    // g_weaponMaxNum, or while one of them is unheld and has neither resist type 22 nor 26.
    if (objects < g_weaponMaxNum || free >= 1) {
      int32_t f = 0;
      for (int move : kCarryingMoves)
        if (size_t(move) < s.learnedMoves.size() && s.learnedMoves[size_t(move)] == 2) f = 1;
      // One known carrying move widens the draw by one and adds one to the chance: with style
      // entry 2, it draws 0 to 7 and fetches on 0 to 2, three times in eight.
      pick = boxrules::RandomBelow(7 + f);
      if (!(obedient && orderWeapon >= 4) && StyleEntry(mood + 11) + f > pick) tactic = 2;
    }
  }

  // Mood 18 always speaks one of four lines; mood 0 speaks with one chance in two.
  if (tactic == 1 && !lineSpoken) {
    if (mood == 18) {
      pick = boxrules::RandomBelow(4);
      SayBattleLine(2, pick);
    } else if (mood == 0) {
      pick = boxrules::RandomBelow(2);
      if (pick == 0) {
        pick = boxrules::RandomBelow(4);
        SayBattleLine(3, pick);
      }
    }
  }

  pick = boxrules::RandomBelow(6);
  runFlag = StyleEntry(mood + 16) > pick ? 1 : 0;

  chooseTacticAgain = 0;
  lineSpoken = 0;
  routeActive = 0;
  waypointIntermediate = 0;
}
