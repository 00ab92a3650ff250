// The planner's life: construction, the per-frame chara list, deletion in either order with its
// fighter, the reset between stages, and the planner pass of a frame.
#include <memory>
#include <vector>

#include "com/ground_rig.h"
#include "com/planner_controls.h"
#include "game/game_globals.h"
#include "text/speak_chara.h"

namespace comtest {
namespace {

// Adds a fighter on side -1 at the given x, 100 by default, so a test can place a second one clear
// of it at 200 or 300; the world lists it in world.charas in the order of adding.
Human* ComputerFighter(testworld::TestWorld& world, double x = 100) {
  testworld::FighterArgs args;
  args.side = -1;
  args.x = x;
  return world.AddFighter(args);
}

// A three-entry row comes out as 58 entries, 1, 2, 3 and then 55 zeros; the other checks show the
// fresh state: leaveTimer at 1200, nothing active, no program, balloon or target, all four orders
// 0 and both lists empty.
TEST(PlannerLife, ConstructionCopiesAndPadsTheStyleAndStartsIdle) {
  testworld::TestWorld world;
  Human* fighter = ComputerFighter(world);
  const std::vector<int16_t> shortRow = {1, 2, 3};
  COMAction planner(fighter, &world.stage(), nullptr, nullptr, shortRow);
  std::vector<int16_t> want(58, 0);
  want[0] = 1, want[1] = 2, want[2] = 3;
  EXPECT_EQ(planner.style, want);
  EXPECT_EQ(planner.fighter, fighter);
  EXPECT_EQ(planner.stage, &world.stage());
  EXPECT_EQ(planner.leaveTimer, 1200);
  EXPECT_EQ(planner.active, 0);
  EXPECT_EQ(planner.program, 0);
  EXPECT_EQ(planner.balloon, nullptr);
  EXPECT_EQ(planner.target, nullptr);
  EXPECT_EQ(planner.orderTarget + planner.orderStyle + planner.orderSpeed + planner.orderWeapon, 0);
  EXPECT_TRUE(planner.charas.empty());
  EXPECT_TRUE(planner.weaponKinds.empty());

  // A full row is copied as it stands, and the copy is the planner's own.
  std::vector<int16_t> full(58);
  // Each entry gets its own value, 100 to 157, so a shifted or partial copy would show at either
  // end.
  for (size_t i = 0; i < full.size(); ++i) full[i] = int16_t(100 + i);
  COMAction second(fighter, &world.stage(), nullptr, nullptr, full);
  // Changing the caller's row after construction must not reach the planner, so style[0] has to
  // stay 100.
  full[0] = -1;
  EXPECT_EQ(second.style[0], 100);
  EXPECT_EQ(second.style[57], 157);
}

// AddChara drops only the planner's own fighter and does no duplicate check, so adding other,
// fighter, other leaves {other, other}.
TEST(PlannerLife, AddCharaSkipsTheOwnFighterAndKeepsRepeats) {
  testworld::TestWorld world;
  Human* fighter = ComputerFighter(world);
  Human* other = ComputerFighter(world, 200);
  COMAction planner(fighter, &world.stage(), nullptr, nullptr, {});
  planner.AddChara(other);
  planner.AddChara(fighter);
  planner.AddChara(other);
  EXPECT_EQ(planner.charas, (std::vector<Chara*>{other, other}));
  // SetScrollX stores the value as given, sign and fraction included.
  planner.SetScrollX(-48.5);
  EXPECT_EQ(planner.scrollX, -48.5);
}

// Deleting the planner puts every control of its fighter back to the default Inputconvert values
// and also disposes of the balloon it holds.
TEST(PlannerLife, DeletingAPlannerLetsGoOfEveryControlAndItsBalloon) {
  testworld::TestWorld world;
  Human* fighter = ComputerFighter(world);
  auto* planner = new COMAction(fighter, &world.stage(), nullptr, nullptr, {});
  Inputconvert& in = *fighter->input;
  // Held, pushed and released controls are all set, and entries far apart in the three flag
  // arrays, so the clearing is checked at more than one spot.
  in.moveXHeld = in.punchPushed = in.selectReleased = in.auxYHeld = 1;
  in.moveFlagsA[0] = in.moveFlagsB[55] = in.moveFlagsC[179] = 1;
  planner->balloon = new SpeakChara(nullptr, "line");  // the sanitizer build sees it leak if kept
  delete planner;
  // A default-constructed Inputconvert is the reference for what cleared flag arrays look like.
  Inputconvert cleared;
  EXPECT_EQ(in.moveXHeld + in.punchPushed + in.selectReleased + in.auxYHeld, 0);
  EXPECT_EQ(in.moveFlagsA, cleared.moveFlagsA);
  EXPECT_EQ(in.moveFlagsB, cleared.moveFlagsB);
  EXPECT_EQ(in.moveFlagsC, cleared.moveFlagsC);
}

// Deleting a fighter while planners exist reaches them: the planner that drives it gets a null
// fighter, and one that targets, fetches or lists it drops each of those references while keeping
// its own fighter.
TEST(PlannerLife, AFighterDeletedFirstIsForgottenByItsPlanners) {
  testworld::TestWorld world;
  Human* fighter = ComputerFighter(world);
  Human* other = ComputerFighter(world, 200);
  auto* planner = new COMAction(fighter, &world.stage(), nullptr, nullptr, {});
  auto* watcher = new COMAction(other, &world.stage(), nullptr, nullptr, {});
  watcher->target = fighter;
  watcher->fetchTarget = fighter;
  watcher->AddChara(fighter);
  // The fighter was added first, so it sits at begin(); taking it off the world's list before
  // delete keeps the world from holding the freed pointer.
  world.charas.erase(world.charas.begin());
  delete fighter;
  EXPECT_EQ(planner->fighter, nullptr);
  EXPECT_EQ(watcher->fighter, other);
  EXPECT_EQ(watcher->target, nullptr);
  EXPECT_EQ(watcher->fetchTarget, nullptr);
  EXPECT_TRUE(watcher->charas.empty());
  planner->Think();  // nothing to drive: does nothing
  delete planner;    // writes nothing to the freed fighter
  delete watcher;
}

// Reset takes the next stage and clears what the frames built up, while the style, orders, weapon
// kinds, fighter, program and the fields checked as kept below survive it.
TEST(PlannerLife, ResetClearsTheFrameStateAndKeepsTheCharacters) {
  testworld::TestWorld world;
  Human* fighter = ComputerFighter(world);
  Human* other = ComputerFighter(world, 200);
  // A style of 58 fours, so a kept style can be told from a fresh or padded one.
  COMAction p(fighter, &world.stage(), nullptr, nullptr, std::vector<int16_t>(58, 4));
  p.AddChara(other);
  p.target = p.fetchTarget = other;
  // Every field gets a nonzero value, so each sum of 0 below proves all of its terms were cleared.
  p.inReach = p.nearBand = p.middleBand = p.farBand = p.jumpReach = p.jumpReachNew = 1;
  p.decisionTimer = p.programTimer = 5;
  p.runFlag = p.pattern = p.program = 114;
  p.jumpNeeded = p.jumpBlocked = p.depthBlocked = 1;
  p.depthStep = p.sideStep = p.backStep = 3;
  p.objectCount = p.grabCooldown = 6;
  p.active = 1;
  p.balloon = new SpeakChara(nullptr, "line");
  p.tactic = 2, p.tacticTimer = 90, p.chooseTacticAgain = 1;
  p.jumpKind = 2, p.jumpPressed = 1, p.jumpHoldCount = 4;
  p.stepDirection = 3, p.stepTimer = 9, p.evasion = 2;
  p.attackPressed = p.backAwayDepth = 1;
  p.mood = 18, p.moodTimer = 100, p.retargetTimer = 50;
  p.bringKind = p.fetchKind = 12;
  p.routeActive = 1, p.replanTimer = 30, p.waypointIntermediate = 1, p.waypointColumn = 7;
  p.orderTarget = 1, p.orderStyle = 2, p.orderSpeed = 3, p.orderWeapon = 4, p.obedient = 1;
  p.weaponKinds = {13, 17};
  p.unsafeLanding = p.ledgeJump = 1;
  p.jumpHeight = {1, 2, 3};
  p.closeTimer = 8, p.moveCooldown = 7, p.lineSpoken = 1;

  // A second world gives a stage at another address, so the check on p.stage tells the new stage
  // from the old.
  testworld::TestWorld elsewhere;
  p.Reset(&elsewhere.stage());
  EXPECT_TRUE(p.charas.empty());
  EXPECT_EQ(p.target, nullptr);
  EXPECT_EQ(p.fetchTarget, nullptr);
  EXPECT_EQ(p.stage, &elsewhere.stage());
  EXPECT_EQ(p.inReach + p.nearBand + p.middleBand + p.farBand + p.jumpReach, 0);
  EXPECT_EQ(p.decisionTimer + p.programTimer + p.runFlag + p.pattern + p.jumpNeeded, 0);
  EXPECT_EQ(p.depthStep + p.sideStep + p.objectCount + p.grabCooldown + p.active, 0);
  EXPECT_EQ(p.balloon, nullptr);
  EXPECT_EQ(p.tactic + p.tacticTimer + p.chooseTacticAgain + p.jumpKind + p.jumpPressed + p.jumpHoldCount, 0);
  EXPECT_EQ(p.stepDirection + p.stepTimer + p.evasion + p.attackPressed + p.backAwayDepth, 0);
  EXPECT_EQ(p.mood + p.bringKind + p.fetchKind + p.moodTimer + p.retargetTimer + p.routeActive + p.replanTimer, 0);
  // Kept: what belongs to the character, the program and the judgement results the list leaves out.
  EXPECT_EQ(p.program, 114);
  EXPECT_EQ(p.orderTarget, 1);
  EXPECT_EQ(p.orderStyle, 2);
  EXPECT_EQ(p.orderSpeed, 3);
  EXPECT_EQ(p.orderWeapon, 4);
  EXPECT_EQ(p.obedient, 1);
  EXPECT_EQ(p.weaponKinds, (std::vector<int32_t>{13, 17}));
  EXPECT_EQ(p.style, std::vector<int16_t>(58, 4));
  EXPECT_EQ(p.fighter, fighter);
  EXPECT_EQ(p.backStep, 3);
  // Five flags set to 1 add up to 5 only if none of them was cleared.
  EXPECT_EQ(p.jumpBlocked + p.depthBlocked + p.unsafeLanding + p.ledgeJump + p.waypointIntermediate, 5);
  EXPECT_EQ(p.waypointColumn, 7);
  EXPECT_EQ(p.jumpHeight[2], 3);
  // jumpReachNew is kept although jumpReach, set on the same line, is cleared.
  EXPECT_EQ(p.jumpReachNew + p.lineSpoken, 2);
  // 8 + 7 = 15: both timers are kept.
  EXPECT_EQ(p.closeTimer + p.moveCooldown, 15);
  // A second reset finds no balloon.
  p.Reset(&elsewhere.stage());
  EXPECT_EQ(p.balloon, nullptr);
}

// Counts its planning frames and keeps the charas each one saw.
class CountingPlanner : public COMAction {
 public:
  using COMAction::COMAction;
  // Copies charas before the base SetUp runs, so seen is the list as the world handed it to the
  // frame.
  void SetUp() override {
    ++frames;
    seen = charas;
    COMAction::SetUp();
  }
  int frames = 0;
  std::vector<Chara*> seen;
};

// A planner pushed before a step is switched on by that step but first plans on the next; each
// step also clears g_routePlanned and places fighters on screen by scrollX.
TEST(PlannerLife, TheWorldRunsActivePlannersFromTheFrameAfterTheyAreMade) {
  testworld::TestWorld world;
  Human* a = ComputerFighter(world, 100);
  Human* fighter = ComputerFighter(world, 200);
  Human* b = ComputerFighter(world, 300);
  auto* planner = new CountingPlanner(fighter, &world.stage(), nullptr, nullptr, std::vector<int16_t>{});
  world.planners.push_back(planner);
  world.scrollX = -40;
  g_routePlanned = 1;

  world.Step();
  EXPECT_EQ(planner->frames, 0);
  EXPECT_EQ(planner->active, 1);
  EXPECT_EQ(g_routePlanned, 0);
  // With scrollX at -40, a fighter's screenX is its x minus 40.
  EXPECT_EQ(a->status->screenX, a->status->x - 40);
  world.Step();
  EXPECT_EQ(planner->frames, 1);
  // seen holds the other two fighters in the order they were added, without the planner's own.
  EXPECT_EQ(planner->seen, (std::vector<Chara*>{a, b}));
  EXPECT_EQ(planner->scrollX, -40);

  // Collectable: listed afresh but not run. Out of play: neither.
  fighter->status->collectable = 1;
  world.Step();
  EXPECT_EQ(planner->frames, 1);
  fighter->status->collectable = 0;
  fighter->status->outOfPlay = 1;
  b->status->removed = 1;
  // After these two steps b is gone from the planner's list, and the out-of-play fighter's planner
  // has run in neither.
  world.Step(2);
  EXPECT_EQ(planner->frames, 1);
  EXPECT_EQ(planner->charas, (std::vector<Chara*>{a}));  // b went with its deletion
  fighter->status->outOfPlay = 0;
  // Back in play, the planner runs again and now sees only a.
  world.Step();
  EXPECT_EQ(planner->frames, 2);
  EXPECT_EQ(planner->seen, (std::vector<Chara*>{a}));
}

// RemoveMarked deletes the planner whose fighter is marked removed and nulls target and
// fetchTarget in other planners that name that fighter.
TEST(PlannerLife, RemovalTakesThePlannerAndClearsTargetsNamingTheFighter) {
  testworld::TestWorld world;
  Human* fighter = ComputerFighter(world, 100);
  Human* other = ComputerFighter(world, 300);
  world.planners.push_back(new COMAction(fighter, &world.stage(), nullptr, nullptr, {}));
  auto* watcher = new COMAction(other, &world.stage(), nullptr, nullptr, {});
  watcher->target = watcher->fetchTarget = fighter;
  world.planners.push_back(watcher);
  fighter->status->removed = 1;
  world.RemoveMarked();
  // Only the watcher is left in world.planners.
  EXPECT_EQ(world.planners, std::vector<COMAction*>{watcher});
  EXPECT_EQ(watcher->target, nullptr);
  EXPECT_EQ(watcher->fetchTarget, nullptr);
}

// RunPlanners starts the fighter's controls from nothing each frame; with jumpKind 1 the planner
// pushes punch and kick in the same frame and records the press in jumpPressed.
TEST(PlannerLife, ThinkWritesTheFightersOwnControlsAsKeysWould) {
  testworld::TestWorld world;
  Human* fighter = ComputerFighter(world);
  auto* planner = new COMAction(fighter, &world.stage(), nullptr, nullptr, {});
  planner->active = 1;
  planner->jumpKind = 1;
  world.planners.push_back(planner);
  fighter->input->moveYHeld = 1;  // left over from before: the frame starts from nothing
  world.RunPlanners();
  EXPECT_EQ(fighter->input->moveYHeld, 0);
  // The two pushes add up to 2.
  EXPECT_EQ(fighter->input->punchPushed + fighter->input->kickPushed, 2);
  EXPECT_EQ(planner->jumpPressed, 1);
}

}  // namespace
}  // namespace comtest
