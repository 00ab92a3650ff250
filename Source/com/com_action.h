// The planner of one computer fighter: what its per-frame decision keeps from one frame to the next
// (target, style, mood, tactic, program, timers, the four orders of the tactics screen, the jump
// buttons, the battle-line balloon) and the working state of its route planning. It owns none of the
// stage: the fighter, the charas, the stage and the dialogue store are only pointed to.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class Human;
class Chara;
class Stage;
class StringChara;
class SpeakChara;
class Speech;
struct Status;

class COMAction {
 public:
  static constexpr size_t kStyleLength = 58;

  // A planner of no fighter yet, as the constructor below leaves it.
  COMAction();
  // The planner of a computer fighter just made: the stage of the game, the font of its battle-line
  // balloons, the battle-line dialogue store and its computer-style row (copied; a shorter row is
  // padded with zeros). It starts inactive, with every field 0 but leaveTimer.
  COMAction(Human* fighter, Stage* stage, StringChara* balloonFont, Speech* speech, std::vector<int16_t> style);
  // Lets go of the fighter's controls (all 0) when the fighter still lives, and deletes a held balloon.
  virtual ~COMAction();
  COMAction(const COMAction&) = delete;
  COMAction& operator=(const COMAction&) = delete;

  // Lists a chara the planner may look at this frame; its own fighter is never listed.
  void AddChara(Chara* chara);
  // Adds every chara of the list but the fighter, in list order.
  void AddCharas(const std::vector<Chara*>& all);
  void SetScrollX(double x);
  // One planning frame: writes the fighter's controls from scratch as a player's keys would, for the
  // fighter's own action logic later in the same frame.
  void Think();
  // Back to the starting state for the stage given (which may be the current one): no target, no
  // tactic, calm, inactive. The orders, obedience, weapon kinds and the program are kept.
  void Reset(Stage* newStage);
  // Rebuilds by chance the weapon kinds the fighter may use and asks for one of them in its hands.
  void ChooseWeapon();
  // The fighter says phrase p (0..3) of battle-line group g: a new balloon and its voice.
  void SayBattleLine(int group, int phrase);
  // A chara being deleted: the planners driving it stop touching it, the others drop it as target.
  static void ForgetFighter(const Human* gone);
  static void ForgetChara(const Chara* gone);

  // The stages of a planning frame, in the order Think runs them.
  virtual void SetUp();
  virtual void ChooseTarget();
  virtual void MeasureSituation();
  virtual void ChooseTactic();
  virtual void BehaveByTactic();
  virtual void ChooseProgram();
  virtual void FollowPattern();
  virtual void KeepTimers();
  virtual void RunProgram();
  virtual void ReactAfterProgram();
  virtual void BehaveWithoutTarget();
  virtual void OutputControls();

  // The program choice is due: the program has reported (and the fighter is not in a move that a report
  // does not end), or a target knocked flying can be caught.
  bool ProgramChoiceDue() const;
  bool FlyingTargetCase() const;

  // Set-up pieces, each on its own.
  void MeasureJumpReach();
  // The chara is a person in play whom the fighter fights (target choice's sense of it).
  bool IsOpponent(const Status& other) const;
  // Style entry i, 0 past the row's end.
  int32_t StyleEntry(int32_t i) const {
    return i >= 0 && size_t(i) < style.size() ? style[size_t(i)] : 0;
  }

  // The way judgements. While the fighter walks across (direction 1 right, 0 left) or in depth (1 toward
  // higher rows, 0 toward lower rows) toward a chara (or none) or toward a waypoint cell, they judge the
  // ground ahead and answer as a player's keys would: the stick toward the way and the jump buttons, plus
  // jumpNeeded, jumpBlocked, depthBlocked, holdFire, backStep, runFlag, the timed step and ledgeJump.
  // The caller passes the height and distance of the jump to judge with (pixels).
  void CheckWayAcross(Chara* toward, uint8_t direction, double height, double distance);
  void CheckWayAcrossToCell(int32_t column, int32_t row, double altitude, uint8_t direction, double height,
                            double distance);
  void CheckWayInDepth(Chara* toward, uint8_t direction, double height, double distance);
  void CheckWayInDepthToCell(int32_t column, int32_t row, double altitude, uint8_t direction, double height,
                             double distance);
  // Simulates the fall from the apex of a jump from where the fighter stands (facing 1: to the right) and
  // sets unsafeLanding when it would end on floor 22, 26 or 33 or in a fall-out box.
  void CheckJumpLanding(uint8_t facing, double height, double distance);
  // Run by stage play after the fighter's physics and before the terrain move: takes away the speed that
  // would carry the fighter into a fall-out box or from other ground onto floor 22.
  void CheckEdge();
  // Last word on the stick before the controls go out: away from fall-out boxes and off dangerous floors
  // (not while ledgeJump is set), and back from ledges too high to jump.
  void GuardHazards();

  // Route planning: a waypoint cell on the way to a destination (a chara's x, y, z, centre offset and
  // height, or a cell with 0 for both), for a jump of the height and distance given. Uses the game's
  // route budget of one plan a frame (g_routePlanned).
  void PlanRoute(double x, double y, double z, double centre, double height, double jumpHeightArg,
                 double jumpDistanceArg);
  void PlanRouteToCell(int32_t column, int32_t row, double altitude, double jumpHeightArg, double jumpDistanceArg);
  // A way around the obstacle at the cell where a sweep stopped: side code 0 right, 1 left, 2 toward
  // higher rows, 3 toward lower rows. Answers in routeActive and the waypoint.
  // The platform search: when the fighter and the destination are on and under one group of connected
  // platforms, a waypoint at the group's edge where the fighter can get off or on. 1 when one was set.
  int SearchRoute(double x, double y, double z, double centre, double height, double climb, double jumpDistanceArg);
  void SearchRouteFromNeighbour(uint8_t side, int32_t column, int32_t row, double cellX, double cellY, double ownZ,
                                double x, double y, double z, double centre, double height, double climb,
                                double jumpDistanceArg);

  // One frame of the approach to a destination, walking (kind 1 jump values) or running (kind 2):
  // route upkeep and planning, the move across, the depth detour around a wall ahead, the move in depth
  // and the side detour around a wall in depth. The fields below the destination are the rules that
  // differ between the approach's users; their defaults are the movement patterns' own.
  struct Approach {
    Chara* chara = nullptr;  // destination the way judgements walk toward (null: none)
    double x = 0, y = 0, z = 0, centre = 0, height = 0;  // destination of the route planner
    double d = 0, e = 0;     // the destination's distance across and in depth, for a move without a route
    bool running = false;
    bool pushTowardWaypoint = false;  // walking on a route: a running fighter is pushed the waypoint's way
    bool rightWhenLevel = false;      // running without a route: d = 0 goes right (else left)
    bool depthSignInSidePick = false; // the sign draw of a new depth detour goes to sidePick (else pick)
    double runSideWindow = 8;         // running: the side detour starts while |g| < this
    bool runSideShortJump = false;    // running: the side detour's way checks take kind 1 values (else kind 2)
    bool detourToNone = false;        // the depth detour judges the way toward no one, route or not
    bool moveWithoutRoute = true;     // without a route: a depth move and a side detour
    // The fetch pattern's differences; the defaults keep the other patterns' rules.
    std::optional<double> rightGap;   // walking without a route: goes right while this (else d) > walkWindow
    double walkWindow = 8;            // walking without a route: goes left while d < -walkWindow
    std::optional<double> centreGap;  // running without a route: right from 2, left below -2, else no push
    double depthWindow = 8;           // without a route: down while e > this, up while e < -this
    bool sideSignInPick = false;      // walking: the sign draw of a new side detour goes to pick (else sidePick)
    std::optional<std::pair<double, double>> sideWindowWithoutRoute;  // the side detour starts while lo < d < hi
    bool jumpWhenLevel = false;       // walking side detour level with the destination: a jump check, no push
    std::optional<double> sideFromX;  // the fighter's x the side detour measures from (else its own x)
  };
  void ApproachStep(const Approach& a);
  // The waypoint of the route has been reached (by the fighter's centre column and its row).
  bool WaypointReached() const;
  // Pattern 6's test of a screen edge: some row of the stage is open for three columns there.
  bool LeftEdgeOpen() const;
  bool RightEdgeOpen() const;

  // Target, situation, tactics and fetching: the pieces the stages of a frame share.
  // A person the target choice may take (an opponent, conspicuous unless every opponent is hidden) and
  // one on the fighter's own side; the candidate nearest by coordinate sums to a chara, or null.
  bool IsCandidate(const Status& other) const;
  bool IsAlly(const Status& other) const;
  Chara* NearestCandidate(const Status& to) const;
  // There is a target to fight this frame (not standing by, not beyond reach of the fight), and the
  // fighter itself is free to fight it.
  bool HasUsableTarget() const;
  // The behaviours of the tactics: keep a position, attack, fetch an object, keep away, untouchable.
  void KeepPosition();
  void Attack();
  void Fetch();
  void KeepAway();
  void StayUntouchable();
  // Steps a fighter standing wholly in the stage's left or right margin back toward the middle.
  void StepOutOfMargin();
  // The candidate kinds of the fetch choice into kindChoices: the style mask given (negative: none), then
  // the additions of moves and items, for the object list or the weapon list.
  void ListFetchKinds(int32_t mask, bool weaponList);
  // A kind drawn from kindChoices (0 when it is empty); the list is emptied.
  uint8_t DrawFetchKind();
  // Movement pattern 4: to the fetch target, onto it, and the pick-up press.
  void FollowFetchPattern();

  Human* fighter = nullptr;             // the fighter this planner drives
  std::vector<Chara*> charas;           // the stage's charas except the fighter, refilled every frame
  Chara* target = nullptr;              // current opponent, or null
  Chara* fetchTarget = nullptr;         // object the fighter goes to pick up
  std::vector<int16_t> style;           // the fighter's computer-style row, 58 entries (own copy)
  Stage* stage = nullptr;
  // Height reached and distance covered while rising, for the jump kinds 1, 2, 3 at index kind - 1.
  std::array<double, 3> jumpHeight{};
  std::array<double, 3> jumpDistance{};
  int32_t pick = 0;                     // the latest random draw
  int32_t sidePick = 0;                 // coin flip giving a new detour its sign
  uint8_t inReach = 0;                  // the target lies within reach, or the near, middle, far band
  uint8_t nearBand = 0;
  uint8_t middleBand = 0;
  uint8_t farBand = 0;
  uint8_t opponentNear = 0;             // some opposing person lies within the middle band
  uint8_t opponentAcross = 0;           // band 1..3 of the nearest opposing person across and in depth
  uint8_t opponentDepth = 0;
  uint8_t jumpReach = 0;                // the target lies within jump reach
  uint8_t jumpReachNew = 0;             // it came within jump reach this frame
  int16_t decisionTimer = 0;            // frames to the next decision frame
  int16_t programTimer = 0;             // frames an unfinished action program may still run
  int32_t runFlag = 0;                  // 0 walk, 1 run
  int32_t pattern = 0;                  // movement pattern
  int32_t program = 0;                  // current action program
  uint8_t attackPressed = 0;            // the program may start, or has started, an attack
  uint8_t jumpNeeded = 0;               // results of the jump and path checks
  uint8_t jumpBlocked = 0;
  uint8_t depthBlocked = 0;
  int16_t depthStep = 0;                // signed detour counters, moved toward 0 every frame
  int16_t sideStep = 0;
  int16_t backStep = 0;
  // Working values of the terrain samples of the jump and path checks.
  double ceiling = 0;
  double surfaceA = 0;
  double surfaceB = 0;
  double rowSurfaceA = 0;
  double rowSurfaceB = 0;
  double floorDepthA = 0;
  double floorDepthB = 0;
  int32_t objectCount = 0;              // scratch count of the fetch choice
  int32_t grabCooldown = 0;             // frames before the next grab, pick-up or throw press
  uint8_t active = 0;                   // stage play runs the planner only while set
  StringChara* balloonFont = nullptr;   // font of the battle-line balloons
  SpeakChara* balloon = nullptr;        // battle line just spoken, until the renderer takes it over
  Speech* speech = nullptr;             // dialogue store of the battle lines
  std::string balloonText;              // text of the current battle line
  int32_t tactic = 0;                   // 0 keep a position, 1 attack, 2 fetch, 3 keep away, 4 untouchable
  int32_t tacticTimer = 0;              // frames until the tactic is chosen again
  uint8_t chooseTacticAgain = 0;
  int32_t jumpKind = 0;                 // jump request: 0 none, 1 tap, 2 hold 8 frames, 3 hold while rising
  uint8_t jumpPressed = 0;              // the jump buttons were pressed for the current request
  int32_t jumpHoldCount = 0;            // frames left to hold the jump buttons
  int32_t stepDirection = 0;            // direction 0..8 of a timed step
  int32_t stepTimer = 0;                // frames left of the timed step
  int32_t evasion = 0;                  // reaction chosen against an incoming attack
  uint8_t backAwayDepth = 0;            // depth drift while backing away
  uint8_t mood = 0;                     // 0, 18 or 36: offset of the mood block of the style row
  int32_t moodTimer = 0;                // frames left in the raised mood
  uint8_t bringKind = 0;                // object kinds chosen by the fetch logic
  uint8_t fetchKind = 0;
  int32_t retargetTimer = 0;            // frames until the target is chosen again
  int32_t closeTimer = 0;               // frames until the close-range choice is made again
  uint8_t lineSpoken = 0;               // a battle line was spoken in this tactic period
  uint8_t unsafeLanding = 0;            // the landing point of the jump under test is unsafe
  uint8_t ledgeJump = 0;                // a jump pressed by the jump checks is under way
  uint8_t orderTarget = 0;              // the four orders of the tactics screen (0: leave it to the fighter)
  uint8_t orderStyle = 0;
  uint8_t orderSpeed = 0;
  uint8_t orderWeapon = 0;
  uint8_t obedient = 0;                 // the fighter follows the orders in this decision period
  uint8_t approachBand = 0;             // band that ends an approach at approach level 3
  int32_t leaveTimer = 0;               // frames a leaving fighter may still stay
  int32_t moveCooldown = 0;             // frames before certain special-move programs may run again
  double scrollX = 0;                   // the camera's horizontal scroll of this frame
  // Route state: the waypoint to follow and where it lies from the fighter.
  uint8_t routeActive = 0;
  int32_t waypointColumn = 0;
  int32_t waypointRow = 0;
  double waypointZ = 0;
  uint8_t waypointRight = 0;
  uint8_t waypointBelow = 0;
  int16_t replanTimer = 0;
  uint8_t edgeStopped = 0;              // the edge check stopped the move across this frame
  std::array<int16_t, 2> routeSearchTimes{};  // time measured around the route searches
  uint8_t waypointIntermediate = 0;     // the waypoint is not the destination itself
  std::array<int32_t, 2> firstExit{-1, -1};  // exit cells (column, row) of the platform route search; -1: none
  std::array<int32_t, 2> lastExit{-1, -1};
  uint8_t holdFire = 0;                 // release punch and kick in this frame's output
  // Scratch lists of indices into charas and of the choices of one decision.
  std::vector<int32_t> opponentList;
  std::vector<int32_t> followList;
  std::vector<int32_t> pickList;
  std::vector<int32_t> kindChoices;
  std::vector<int32_t> downCandidates;
  std::vector<int32_t> moveCandidates;
  std::vector<int32_t> evasionChoices;
  // Working storage of the route planning and route search.
  std::vector<int32_t> sweepRowBlockCols;
  std::vector<int32_t> sweepRowBlockRows;
  std::vector<int32_t> sweepColBlockCols;
  std::vector<int32_t> sweepColBlockRows;
  std::vector<bool> routeVisited;
  std::vector<bool> routeWalked;
  std::vector<int32_t> routeQueue;
  std::vector<int32_t> weaponKinds;     // the weapon kinds 12..17 the fighter may use
  uint8_t allInconspicuous = 0;         // every opposing person in play is inconspicuous (and there is one)

 private:
  // What a way judgement walks toward: a chara, nothing, or a waypoint cell (its column and altitude).
  struct WayGoal {
    const Status* chara = nullptr;
    bool cell = false;
    int32_t column = 0;
    double altitude = 0;
    // A goal at a chara (none when null), or at a cell's column and altitude.
    static WayGoal Toward(const Chara* toward);
    static WayGoal AtCell(int32_t column, double altitude);
  };
  void JudgeWayAcross(const WayGoal& goal, uint8_t direction, double height, double distance);
  void JudgeWayInDepth(const WayGoal& goal, uint8_t direction, double height, double distance);
  // Lowest air-object underside over the fighter's columns into `ceiling`.
  void MeasureCeiling();
  // Whether the fighter can step from cell (column, row) to its neighbour in `side`'s direction, n cells
  // on; (cellX, cellY) is the position of the cell itself.
  bool CanEnter(uint8_t side, int32_t column, int32_t row, double cellX, double cellY, double destZ, double climb,
                int n, bool sweep);
  // Platform search pieces (air-object indices, -1 for none).
  struct BorderCell {
    int32_t column, row;
    uint8_t side;  // 0 left, 1 right, 2 top (lower rows), 3 bottom (higher rows)
  };
  int32_t PlatformUnder(int32_t column1, int32_t column2, int32_t row) const;
  void ConnectPlatforms(int32_t from);
  bool InOtherWidened(int32_t column, int32_t row, int32_t own) const;
  bool EntryPasses(int32_t platform, uint8_t side, int32_t column, int32_t row, double x, double y, double z,
                   double centre, double height, double climb, bool destAbove, int32_t destColumn, int32_t destRow);
  int32_t exitCount = 0;
  BorderCell walkStart{}, exitFirst{}, exitLast{};
  // The inner border cells of a platform, each with the side its outside neighbour lies on, in the
  // order the exit walk takes them.
  void InnerBorder(int32_t platform, std::vector<BorderCell>& out) const;
  void OuterBorder(int32_t platform, std::vector<BorderCell>& out) const;
  // `blockBelow`: another platform of the group beside the border keeps a cell from being an exit only
  // when its top there lies below this altitude.
  void ExitWalk(int32_t platform, int32_t startColumn, int32_t startRow, uint8_t startSide, double climb,
                double blockBelow);
  // The walk around the outsides of the destination's platform group for a cell to get on or under it.
  bool EntryWalk(int32_t platform, BorderCell start, double x, double y, double z, double centre, double height,
                 double climb, bool destAbove, int32_t destColumn, int32_t destRow, BorderCell& entry,
                 int32_t& entryPlatform);
  // One of the two exits of the last exit walk, the nearer the likelier.
  BorderCell ChooseExit();
  // When the walks around an obstacle find nothing: the exits of the platform group the fighter is on or
  // under, or a way onto or under the destination's.
  void PlatformFallback(int32_t column, int32_t row, double x, double y, double z, double centre, double height,
                        double climb);
  // The pieces of the patterns that leave the screen.
  void WalkOff(bool left);
  void RemoveWhenOffScreen(bool timeUp);
  std::vector<BorderCell> borderCells;
};
