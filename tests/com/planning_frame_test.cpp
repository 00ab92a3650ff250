// The planning frame: the order of its stages with their skip rules, and the set-up (reach table,
// counters, mood, obedience, a new attacker, a gone target, the inconspicuous count).
#include <string>
#include <vector>

#include "chara/boxes/sphere_rules.h"
#include "com/ground_rig.h"
#include "game/game_globals.h"
#include "shell/game_random.h"

namespace comtest {
namespace {

// Logs the stages it runs (and still runs them).
class LoggingPlanner : public COMAction {
 public:
  // Names of the stages in the order they ran.
  std::vector<std::string> log;
  // Only SetUp, KeepTimers and OutputControls go on to the base class; the other stages just log,
  // so the order can be read without their effects.
  void SetUp() override { log.push_back("setup"), COMAction::SetUp(); }
  void ChooseTarget() override { log.push_back("target"); }
  void MeasureSituation() override { log.push_back("situation"); }
  void ChooseTactic() override { log.push_back("tactic"); }
  void BehaveByTactic() override { log.push_back("behaviour"); }
  void ChooseProgram() override { log.push_back("program choice"); }
  void FollowPattern() override { log.push_back("pattern"); }
  void KeepTimers() override { log.push_back("timers"), COMAction::KeepTimers(); }
  void RunProgram() override { log.push_back("program"); }
  void ReactAfterProgram() override { log.push_back("defence"); }
  void BehaveWithoutTarget() override { log.push_back("no target"); }
  void OutputControls() override { log.push_back("output"), COMAction::OutputControls(); }
};

// A flat world with a computer fighter, its planner and a player fighter it may face.
struct FrameRig {
  // A side -1 fighter and a side 1 fighter named Other at x 200; the planner is default-built and
  // then given its fighter, stage and Other by hand.
  FrameRig() {
    testworld::FighterArgs args;
    args.side = -1;
    fighter = world.AddFighter(args);
    s = fighter->status;
    args.side = 1;
    args.name = "Other";
    args.x = 200;
    other = world.AddFighter(args);
    planner.fighter = fighter;
    planner.stage = &world.stage();
    planner.AddChara(other);
  }
  testworld::TestWorld world;
  Human* fighter = nullptr;
  Human* other = nullptr;
  Status* s = nullptr;
  // Declared after world, so the planner is destroyed before the world it points into.
  LoggingPlanner planner;
};

// Sets g_versus for one scope and restores the old value on exit, so one case cannot leak versus
// play into the next.
struct Versus {
  explicit Versus(uint8_t on) : saved(g_versus) { g_versus = on; }
  ~Versus() { g_versus = saved; }
  uint8_t saved;
};

// MeasureJumpReach fills a rise height and a distance for each of the three jump kinds from jump,
// agility and gravity. For kind 1 with jump 0, a rise of 8, 7.5, ... 0.5 lasts 16 frames and adds
// up to 68, and 16 frames at 1.75 give 28; jump and agility of 60 raise every entry.
TEST(PlanningFrame, ReachTableFollowsTheRiseOfEachJumpKind) {
  struct Case {
    int16_t jump, agility;
    double gravity;
    std::array<double, 3> height, distance;
  };
  const Case cases[] = {
      {0, 0, 0.5, {68, 97, 138.48}, {28, 70, 84}},
      {60, 60, 0.5, {85.5, 122.1, 174.46}, {49.5, 121, 143}},
  };
  for (const Case& c : cases) {
    FrameRig r;
    r.s->jump = c.jump, r.s->agility = c.agility, r.s->gravity = c.gravity;
    // Seeded with ones, so each expected height has to be written by MeasureJumpReach.
    r.planner.jumpHeight = {1, 1, 1};
    r.planner.MeasureJumpReach();
    for (size_t k = 0; k < 3; ++k) {
      EXPECT_NEAR(r.planner.jumpHeight[k], c.height[k], 1e-9) << c.jump << " kind " << k + 1;
      EXPECT_NEAR(r.planner.jumpDistance[k], c.distance[k], 1e-9) << c.jump << " kind " << k + 1;
    }
  }
}

// With gravity 0 the rising speed never falls and with -0.5 it grows, so the rise only ends at the
// cap of 100000 frames.
TEST(PlanningFrame, ARiseThatNeverEndsStopsAtTheFrameCap) {
  FrameRig r;
  r.s->jump = 0, r.s->agility = 0;
  for (double gravity : {0.0, -0.5}) {
    r.s->gravity = gravity;
    r.planner.MeasureJumpReach();
    // 100000 frames of rise at the starting speed (or more, when the speed grows).
    EXPECT_NEAR(r.planner.jumpDistance[0], 100000 * 1.75, 1e-3);
    // Height has only a lower bound here: at least 8 a frame over 100000 frames.
    EXPECT_GE(r.planner.jumpHeight[0], 8.0 * 100000 - 1e-3);
  }
  // The smallest gravity in use still rises to its true apex: about 800 frames of 8, 7.99, ...
  r.s->gravity = 0.01;
  r.planner.MeasureJumpReach();
  // 8 / 0.01 = 800 frames; the bounds allow one frame more for rounding of the falling speed.
  EXPECT_GE(r.planner.jumpDistance[0], 800 * 1.75 - 1e-6);
  EXPECT_LE(r.planner.jumpDistance[0], 801 * 1.75 + 1e-6);
}

// SetUp zeroes every control and the frame flags jumpBlocked, depthBlocked, holdFire and
// ledgeJump; grabCooldown counts down by one (2 to 1) and backStep moves one toward 0 (-3 to -2).
TEST(PlanningFrame, SetUpClearsTheControlsAndTheFrameFlags) {
  FrameRig r;
  Inputconvert& in = *r.fighter->input;
  in.moveXHeld = 1, in.selectReleased = 1, in.auxYPushed = -1, in.kickHeld = 2;
  in.moveFlagsA[3] = 1, in.moveFlagsB[179] = 1, in.moveFlagsC[0] = 1;
  r.planner.jumpBlocked = r.planner.depthBlocked = r.planner.holdFire = r.planner.ledgeJump = 1;
  r.planner.grabCooldown = 2;
  r.planner.backStep = -3;
  r.planner.decisionTimer = 5;
  r.planner.SetUp();
  const Inputconvert cleared;
  EXPECT_EQ(in.moveXHeld, 0);
  EXPECT_EQ(in.selectReleased, 0);
  EXPECT_EQ(in.auxYPushed, 0);
  EXPECT_EQ(in.kickHeld, 0);
  EXPECT_EQ(in.moveFlagsA, cleared.moveFlagsA);
  EXPECT_EQ(in.moveFlagsB, cleared.moveFlagsB);
  EXPECT_EQ(in.moveFlagsC, cleared.moveFlagsC);
  EXPECT_EQ(r.planner.jumpBlocked + r.planner.depthBlocked + r.planner.holdFire + r.planner.ledgeJump, 0);
  EXPECT_EQ(r.planner.grabCooldown, 1);
  EXPECT_EQ(r.planner.backStep, -2);

  // Off the ground the ledge jump stays; grab cooldown stops at 0, backStep at 0 from above.
  r.planner.ledgeJump = 1;
  r.planner.grabCooldown = 0;
  r.planner.backStep = 1;
  // A z of 5 puts the fighter off the ground, where SetUp leaves ledgeJump alone.
  r.s->z = 5;
  r.planner.SetUp();
  EXPECT_EQ(r.planner.ledgeJump, 1);
  EXPECT_EQ(r.planner.grabCooldown, 0);
  EXPECT_EQ(r.planner.backStep, 0);
}

// With style entries of 0, hits from 10 give mood 36 and take 14 off hitCount (10 to -4), and
// anger from 9 gives mood 18 and takes 14 off angryCount (9 to -5). Anger is weighed after hits,
// so it wins when both fire; provocation gives 18 over a hit-driven 36, and its flag is cleared. A
// raised mood starts moodTimer at 2700 and zeroes tacticTimer and retargetTimer.
TEST(PlanningFrame, MoodRisesWithHitsAngerAndProvocation) {
  struct Case {
    int32_t hits, anger;
    bool provoked;
    uint8_t mood;
    int32_t hitsAfter, angerAfter;
  };
  // Style entries 0 and 1 are 0: thresholds 9 (anger) and 10 (hits).
  const Case cases[] = {
      {10, 9, false, 18, -4, -5},  // both fire: the second wins
      {10, 8, false, 36, -4, 8},
      {9, 9, false, 18, 9, -5},
      {10, 0, true, 18, -4, 0},  // the provocation overrides
      {9, 8, false, 0, 9, 8},
  };
  for (const Case& c : cases) {
    FrameRig r;
    r.planner.decisionTimer = 1;
    // Set to 77, so a raised mood shows as a drop to 0.
    r.planner.tacticTimer = r.planner.retargetTimer = 77;
    r.s->hitCount = c.hits, r.s->angryCount = c.anger;
    r.s->planHitFlag() = c.provoked;
    r.planner.SetUp();
    EXPECT_EQ(r.planner.mood, c.mood) << c.hits << " " << c.anger;
    EXPECT_EQ(r.s->hitCount, c.hitsAfter);
    EXPECT_EQ(r.s->angryCount, c.angerAfter);
    EXPECT_EQ(r.s->planHitFlag(), 0);
    const bool raised = c.mood != 0;
    EXPECT_EQ(r.planner.moodTimer, raised ? 2700 : 0);
    EXPECT_EQ(r.planner.tacticTimer, raised ? 0 : 77);
    EXPECT_EQ(r.planner.retargetTimer, raised ? 0 : 77);
  }
  // A style that lowers the thresholds: entry 1 of 3 makes 4 hits enough.
  FrameRig r;
  // style[1] = 3 brings the hit threshold down to 4, so four hits give mood 36.
  r.planner.style[1] = 3;
  r.s->hitCount = 4;
  r.planner.SetUp();
  EXPECT_EQ(r.planner.mood, 36);
}

// In versus play, obedience is the table value for personality style[2] (the row) and mood 0, 18
// or 36 (the column); obedient starts as the opposite so each case proves that SetUp wrote it.
TEST(PlanningFrame, ObedienceFollowsPersonalityAndMood) {
  const uint8_t table[8][3] = {{0, 0, 0}, {0, 0, 1}, {1, 0, 0}, {0, 1, 0},
                               {1, 1, 0}, {0, 1, 1}, {1, 0, 1}, {1, 1, 1}};
  Versus versus(1);
  for (int personality = 0; personality < 8; ++personality) {
    for (int m = 0; m < 3; ++m) {
      FrameRig r;
      r.planner.style[2] = int16_t(personality);
      r.planner.style[3] = 3;  // no second chance
      r.planner.mood = uint8_t(18 * m);
      r.planner.obedient = 1 - table[personality][m];
      r.planner.SetUp();
      EXPECT_EQ(r.planner.obedient, table[personality][m]) << personality << " mood " << 18 * m;
    }
  }
  // Personality 8 keeps what the last period decided, both ways.
  for (uint8_t before : {0, 1}) {
    FrameRig r;
    r.planner.style[2] = 8;
    r.planner.style[3] = 3;
    r.planner.obedient = before;
    r.planner.SetUp();
    EXPECT_EQ(r.planner.obedient, before);
  }
  // Outside a decision frame nothing is decided.
  FrameRig r;
  r.planner.style[2] = 7;
  r.planner.decisionTimer = 3;
  r.planner.SetUp();
  EXPECT_EQ(r.planner.obedient, 0);
}

// A planner that would not obey may draw for a second chance. Outside versus the draw is below 5
// whatever style[3] says, and a 0 obeys. In versus, style[3] of 0 draws below 3 and obeys on 0, 1
// draws below 3 and obeys on 1 or more, 2 draws below 5 and obeys on 1 or more, and 3 or -1 draw
// nothing.
TEST(PlanningFrame, ADisobedientFighterGetsASecondChanceByStyle) {
  struct Case {
    uint8_t versus;
    int16_t entry3;
    int n;            // the draw's bound, 0 when nothing is drawn
    bool obeysOnZero;  // obeys when the draw is 0 (else when it is 1 or more)
  };
  const Case cases[] = {{0, 3, 5, true}, {1, 0, 3, true}, {1, 1, 3, false}, {1, 2, 5, false}, {1, 3, 0, false},
                        {1, -1, 0, false}};
  for (const Case& c : cases) {
    Versus versus(c.versus);
    for (uint32_t seed = 1; seed <= 12; ++seed) {
      FrameRig r;
      r.planner.style[2] = 0;  // never obeys by personality
      r.planner.style[3] = c.entry3;
      // pick starts at -7, so a frame that draws nothing leaves that mark in place.
      r.planner.pick = -7;
      SeedRandom(seed);
      // Replaying the seed gives the draw SetUp must make first, scaled to the bound as Random() *
      // n / 32768.
      const int draw = c.n ? int(int64_t(Random()) * c.n / 32768) : -7;
      SeedRandom(seed);
      r.planner.SetUp();
      EXPECT_EQ(r.planner.pick, draw) << int(c.versus) << " " << c.entry3;
      const bool obeys = c.n && (c.obeysOnZero ? draw == 0 : draw >= 1);
      EXPECT_EQ(r.planner.obedient, obeys) << int(c.versus) << " " << c.entry3 << " seed " << seed;
    }
  }
}

// A new last attacker gets a balloon with its line. A draw below 4 comes first, then a draw below
// 11 that lands in pick, and the attacker is dropped only when that draw is 1 or more while
// retargetTimer is nonzero.
TEST(PlanningFrame, ANewAttackerIsNoticedWithALineAndMayBeTurnedOn) {
  // Style m+5 = 2, m+4 = 0: n = 11. A draw of 1 or more ignores the attacker while the target holds.
  for (uint32_t seed = 1; seed <= 16; ++seed) {
    for (int32_t retarget : {0, 40}) {
      FrameRig r;
      r.planner.decisionTimer = 1;
      r.planner.style[5] = 2;
      r.planner.target = r.other;
      Status attacker;
      r.s->lastAttacker = &attacker;
      r.planner.retargetTimer = retarget;
      SeedRandom(seed);
      // The phrase draw is taken first, so the decision is the second draw from the seed.
      const int phrase = boxrules::RandomBelow(4);
      const int second = boxrules::RandomBelow(11);
      SeedRandom(seed);
      r.planner.SetUp();
      EXPECT_EQ(r.planner.pick, second);
      EXPECT_EQ(r.planner.balloonText, std::string("Fighter\x81\x75"));
      ASSERT_NE(r.planner.balloon, nullptr);
      const bool kept = !(second >= 1 && retarget != 0);
      EXPECT_EQ(r.s->lastAttacker != nullptr, kept) << seed << " " << retarget << " phrase " << phrase;
    }
  }
  // With the last-attacker way of choosing, n = 2 s + 1: s = 0 always draws 0 and keeps the attacker.
  FrameRig r;
  r.planner.style[4] = 5;
  r.planner.style[5] = 0;
  r.planner.target = r.other;
  Status attacker;
  r.s->lastAttacker = &attacker;
  r.planner.retargetTimer = 40;
  r.planner.SetUp();
  EXPECT_EQ(r.planner.pick, 0);
  EXPECT_EQ(r.s->lastAttacker, &attacker);
}

// When the attacker is the target itself, or there is no target, lastAttacker is cleared with no
// balloon and no line.
TEST(PlanningFrame, AnAttackerThatIsTheTargetOrNoTargetClearsItSilently) {
  for (bool hasTarget : {true, false}) {
    FrameRig r;
    r.planner.decisionTimer = 1;
    r.planner.target = hasTarget ? r.other : nullptr;
    Status stranger;
    r.s->lastAttacker = hasTarget ? r.other->status : &stranger;
    r.planner.SetUp();
    EXPECT_EQ(r.s->lastAttacker, nullptr);
    EXPECT_EQ(r.planner.balloon, nullptr);
    EXPECT_TRUE(r.planner.balloonText.empty());
  }
}

// SetUp nulls a target that fell, left play or is missing from the planner's list; one still in
// play and listed stays.
TEST(PlanningFrame, AGoneTargetIsDroppedBeforeTheTargetChoice) {
  struct Case {
    const char* what;
    void (*make)(Status&);
    bool listed, kept;
  };
  const Case cases[] = {
      {"in play", [](Status&) {}, true, true},
      {"fell out", [](Status& t) { t.fallen = 1; }, true, false},
      {"out of play", [](Status& t) { t.outOfPlay = 1; }, true, false},
      {"not listed", [](Status&) {}, false, false},
  };
  for (const Case& c : cases) {
    FrameRig r;
    r.planner.decisionTimer = 1;
    // Emptying charas leaves Other in play but unlisted.
    if (!c.listed) r.planner.charas.clear();
    c.make(*r.other->status);
    r.planner.target = r.other;
    r.planner.SetUp();
    EXPECT_EQ(r.planner.target != nullptr, c.kept) << c.what;
  }
}

// allInconspicuous comes out 1 here only once both opponents in play carry item effect 35; the
// ally on side -2 is skipped, and a list with no opponent gives 0.
TEST(PlanningFrame, AllInconspicuousNeedsAnOpponentAndNoneConspicuous) {
  FrameRig r;
  r.planner.decisionTimer = 1;
  testworld::FighterArgs args;
  args.side = 2;
  Human* second = r.world.AddFighter(args);
  r.planner.AddChara(second);
  args.side = -2;  // an ally: not counted
  Human* ally = r.world.AddFighter(args);
  r.planner.AddChara(ally);

  // Neither opponent carries the effect yet.
  r.planner.SetUp();
  EXPECT_EQ(r.planner.allInconspicuous, 0);
  r.other->status->itemEffects[35] = 1;
  r.planner.SetUp();
  EXPECT_EQ(r.planner.allInconspicuous, 0);
  second->status->itemEffects[35] = 1;
  r.planner.SetUp();
  EXPECT_EQ(r.planner.allInconspicuous, 1);
  // A conspicuous person out of play does not count.
  second->status->itemEffects[35] = 0;
  // Out of play, the second opponent no longer counts, so Other alone decides the result.
  second->status->outOfPlay = 1;
  r.planner.SetUp();
  EXPECT_EQ(r.planner.allInconspicuous, 1);
  // No opponent at all.
  r.planner.charas = {ally};
  r.planner.SetUp();
  EXPECT_EQ(r.planner.allInconspicuous, 0);
}

// IsOpponent in these cases: outside versus, side 0 opposes the other side and two sides of one
// sign do not oppose; in versus only an equal side is friendly, unless g_duelPartyHit is on and
// the planner is not obedient.
TEST(PlanningFrame, OpponentsBySideAndPlay) {
  struct Case {
    uint8_t versus, teamHit, obedient;
    int16_t own, other;
    bool opposes;
  };
  const Case cases[] = {
      {0, 0, 0, 0, 0, true},   {0, 0, 0, 1, 0, true},   {0, 0, 0, 1, 2, false}, {0, 0, 0, -1, 0, true},
      {0, 0, 0, -1, -2, false}, {1, 0, 0, 1, 2, true},  {1, 0, 0, 1, 1, false}, {1, 1, 0, 1, 1, true},
      {1, 1, 1, 1, 1, false},
  };
  for (const Case& c : cases) {
    Versus versus(c.versus);
    // Versus covers only g_versus, so the party-hit flag is saved and put back by hand.
    const uint8_t savedHit = g_duelPartyHit;
    g_duelPartyHit = c.teamHit;
    FrameRig r;
    r.planner.obedient = c.obedient;
    r.s->side = c.own;
    r.other->status->side = c.other;
    EXPECT_EQ(r.planner.IsOpponent(*r.other->status), c.opposes)
        << int(c.versus) << int(c.teamHit) << int(c.obedient) << " " << c.own << " vs " << c.other;
    g_duelPartyHit = savedHit;
  }
  FrameRig r;
  // A kind of 2 is no opponent even on the opposite side.
  r.other->status->kind = 2;
  EXPECT_FALSE(r.planner.IsOpponent(*r.other->status));
}

// Think runs setup, target choice, situation, tactic, behaviour, program choice, pattern, timers,
// program, defence and output in that order. An unusable target or fighter cuts the frame to
// setup, situation, no target and output; a locked action, or no choice being due, keeps the other
// stages but drops the target, tactic and program choices.
TEST(PlanningFrame, StagesRunInOrderAndSkipWithoutAUsableTarget) {
  const std::vector<std::string> full = {"setup",   "target", "situation", "tactic",  "behaviour", "program choice",
                                         "pattern", "timers", "program",   "defence", "output"};
  const std::vector<std::string> locked = {"setup",  "situation", "behaviour", "pattern",
                                           "timers", "program",   "defence",   "output"};
  struct Case {
    const char* what;
    void (*make)(FrameRig&);
    std::vector<std::string> stages;
  };
  // The frame when the target or the fighter cannot take part: no choices and no program.
  const std::vector<std::string> standingBy = {"setup", "situation", "no target", "output"};
  const Case cases[] = {
      {"usable target, everything due", [](FrameRig& r) { r.planner.retargetTimer = 0; }, full},
      {"no target: the choice runs first",
       [](FrameRig& r) { r.planner.target = nullptr; },
       {"setup", "target", "situation", "no target", "output"}},
      {"target standing by", [](FrameRig& r) { r.other->status->talkFlag = 1; }, standingBy},
      {"target beaten", [](FrameRig& r) { r.other->status->hitType = 26; }, standingBy},
      {"fighter standing by", [](FrameRig& r) { r.s->talkFlag = 1; }, standingBy},
      {"fighter retired", [](FrameRig& r) { r.s->hitType = 27; }, standingBy},
      {"fighter leaving", [](FrameRig& r) { r.s->stageFlag = 1; }, standingBy},
      {"locked action",
       [](FrameRig& r) {
         r.planner.retargetTimer = 0;
         // An attackType of 139 locks the frame, so the three choices are skipped.
         r.s->attackType = 139;
       },
       locked},
      {"pending 124 is locked too",
       [](FrameRig& r) {
         r.planner.retargetTimer = 0;
         // An airAttackState of 124 locks the frame the same way.
         r.s->airAttackState = 124;
       },
       locked},
      {"program -114 holds target and tactic",
       [](FrameRig& r) {
         r.planner.retargetTimer = 0;
         // Program -114 keeps the target and tactic choices out but still lets a program be
         // chosen.
         r.planner.program = -114;
       },
       {"setup", "situation", "behaviour", "program choice", "pattern", "timers", "program", "defence", "output"}},
      {"an attacker forces the target choice",
       [](FrameRig& r) {
         // Static, so the pointer stays valid after this captureless lambda returns and for the
         // rest of the case.
         static Status attacker;
         r.planner.style[4] = 5;  // n = 1: the attacker is always kept
         r.s->lastAttacker = &attacker;
       },
       full},
      {"nothing due",
       [](FrameRig& r) {
         // No timer at 0 and no attack press: none of the three choices is due, which gives the
         // same stages as a locked action.
         r.planner.retargetTimer = 5;
         r.planner.tacticTimer = 5;
         r.planner.attackPressed = 0;
       },
       locked},
  };
  for (const Case& c : cases) {
    FrameRig r;
    // Base state for each case: Other as target, tacticTimer 0 and attackPressed 1 make the tactic
    // and program choices due, and retargetTimer 9 keeps the target choice off unless a case
    // changes it.
    r.planner.decisionTimer = 1;
    r.planner.target = r.other;
    r.planner.tacticTimer = 0;
    r.planner.attackPressed = 1;
    r.planner.retargetTimer = 9;
    c.make(r);
    r.planner.Think();
    EXPECT_EQ(r.planner.log, c.stages) << c.what;
  }
}

// A target marked collectable sets tactic to 4 whatever it was, and the timers still count down by
// one: tacticTimer 50 to 49, decisionTimer 10 to 9.
TEST(PlanningFrame, AWaitingTargetMakesTheTacticUntouchableAndTheTimersRun) {
  FrameRig r;
  r.planner.target = r.other;
  r.planner.retargetTimer = 9;
  r.planner.tacticTimer = 50;
  r.planner.decisionTimer = 10;
  r.planner.tactic = 1;
  r.other->status->collectable = 1;
  r.planner.Think();
  EXPECT_EQ(r.planner.tactic, 4);
  EXPECT_EQ(r.planner.tacticTimer, 49);
  EXPECT_EQ(r.planner.decisionTimer, 9);

  // Without a usable target the upkeep does not run: the timers stand still.
  r.other->status->hitType = 25;
  r.planner.Think();
  EXPECT_EQ(r.planner.tacticTimer, 49);
  EXPECT_EQ(r.planner.decisionTimer, 9);
}

}  // namespace
}  // namespace comtest
