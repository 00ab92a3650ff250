// The frame every attack program shares, and the row type that describes a window program in its
// terms: how far the fighter and the target are looked ahead, the across, depth and height windows
// around the fighter, the tests before and after the windows, the press and the report. One
// interpreter runs every row; the programs that are more than a window are written by hand on top of
// the same terms.
#pragma once
#include <cstdint>
#include <span>

#include "chara/status.h"
#include "com/com_action.h"
#include "shell/inputconvert.h"

namespace comprog {

// What one program step sees: the planner, its fighter's status and controls, and the target.
struct Ctx {
  COMAction& p;
  Status& s;
  Inputconvert& in;
  const Status& t;
  // The fighter's own travel for the row's look-ahead (across and depth), and the distances to the
  // target, filled by the interpreter before the windows.
  double ox = 0, oy = 0;
  double dx = 0, dy = 0, dz = 0;
};

// A bound of a window: a constant, or a value worked out from the situation of this frame.
struct Bound {
  double value = 0;
  double (*of)(const Ctx&) = nullptr;
  double operator()(const Ctx& c) const { return of ? of(c) : value; }
};

// Which of the fighter's speeds move its own place over the look-ahead, by motion state.
enum class Offset : uint8_t {
  Standard,              // across when running, across and depth when jumping
  XAlsoAtRest,           // the across offset standing and walking too
  XOnly,                 // the across offset when running or jumping, never a depth offset
  DepthAlsoWhenRunning,  // across and depth when running or jumping
  None,                  // no offset in any state
};

enum class Across : uint8_t {
  None,
  FrontBack,  // -back <= dx <= front toward the facing
  FrontOpen,  // only the back bound
  Symmetric,  // -front <= dx <= front whatever the facing
  Ahead,      // back <= dx <= front toward the facing: a band that starts in front of the fighter
};

enum class Depth : uint8_t {
  None,
  Within,           // -reach <= dy <= reach
  Strict,           // -reach < dy < reach
  WithinIfMiddle,   // as Within while middleBand is set, else no test
};

enum class Height : uint8_t {
  None,
  Own,     // low <= target z - own z <= high
  Ground,  // low <= target ground - own ground <= high
};

// Tests of a row. Before the windows they ask for jumps and runs or give up (report) when the fighter
// does not carry what the move needs; after the windows they only decide whether to press.
enum class Cond : uint8_t {
  End,  // end of a list
  // Before the windows.
  JumpFirst,            // the row's jump-first request
  CarryObjectOrReport,  // carrying an object (heldKind 2 or more, takeType 2)
  CarryPersonOrReport,  // carrying a person (heldKind 1, takeType 2)
  CarryAnyOrReport,     // takeType not 0
  ApproachRequest,      // while idle: pattern 1 (approach) and runFlag 1 unless already running
  ClearJumpKind,        // jumpKind 0, cancelling a jump asked for earlier in the frame
  WalkWhenIdle,         // while idle: runFlag 0
  HoldJumpWhenIdle,     // while idle and not jumping: jumpKind 3
  HoldJumpWhenIdleLow,  // while idle and standing, walking or running: jumpKind 3
  ApproachUnlessRunJump,   // while idle: pattern 1, and runFlag 1 unless running or in a running jump
  CarryPersonHeldOrReport,         // holding a person (heldKind 1, takeType 6)
  CarryPersonHeldGroundOrReport,   // the same and not jumping
  CarryKind13OrReport,             // carrying a kind-13 weapon (heldKind 13, takeType 2)
  // After the windows.
  Idle,
  NotJumping,
  Jumping,
  Running,
  StandingOrWalking,
  RunningOrRunJump,  // movestate 2 or 4
  EmptyHanded,
  GloveAllowed,
  HeldKind12,
  HeldKind2Up,
  CarryNot6Or12,  // takeType 1 or more and neither 6 nor 12
  RisingAtMost2,  // own moveZ <= 2
  AirMoveUnused,
  CarryActionEndedClear,
};

enum class Press : uint8_t {
  Standard,      // request of the row's move, the four attack phases 0, report
  Punch,         // punch press, report
  Kick,          // kick press, report
  Request,       // request of the row's move and report; the buttons are left as they are
  RequestJump3,  // request of the row's move, jumpKind 3 and report; the buttons are left as they are
};

// Jump first: before the windows an idle fighter asks for a jump when the target lies within jumping
// distance of the positions without look-ahead.
enum class JumpReach : uint8_t {
  Standard,   // x within the jump distance + 60, depth within 160 (240 running)
  Narrow,     // the same across, depth within 32
  DepthOnly,  // no test across
  Wide,       // x within 320
};

struct JumpFirst {
  int32_t kind = 0;  // jumpKind asked for; 0: the row asks for no jump
  JumpReach reach = JumpReach::Standard;
  bool lessOwnX = true;  // x measured less the fighter's own across offset
};

enum class Cut : uint8_t { None, Third, Half };

constexpr int kMaxConds = 8;

// One window program.
struct Row {
  int32_t program = 0;
  int32_t move = 0;                  // the move whose request element (move - 100) the press sets
  double own = 0;                    // the fighter's own look-ahead
  double ownAtRest = -1;             // look-ahead of XAlsoAtRest standing or walking (-1: own)
  double leadX = 0, leadY = 0;       // the target's look-ahead across and in depth
  Offset offset = Offset::Standard;
  Across across = Across::None;
  Bound front{}, back{};
  Depth depth = Depth::None;
  Bound depthReach{};
  Height height = Height::None;
  Bound low{}, high{};
  JumpFirst jump{};
  Cond before[kMaxConds] = {};       // in order, before the windows
  Cond after[kMaxConds] = {};        // in order, after the windows
  Press press = Press::Standard;
  Cut cut = Cut::None;
  bool clearFirst = true;            // attackPressed = 0 before anything else
  bool motionFailClears = false;     // without clearFirst: a failing motion test also sets 0
  void (*then)(Ctx&) = nullptr;      // more deeds after a successful press
};

// The terms of the frame.
bool Idle(const Status& s);
bool Jumping(const Status& s);
bool GloveAllowed(const Status& s);
bool CarryingPerson(const Status& s);
bool CarryingObject(const Status& s);
// Reach of a carried thing by kind (half-pixel units, as the body widths): the situation stage's table
// (9 outside it), which the situation judgement uses too, and program 3's own.
double SituationReach(int32_t heldKind);
double StrikeReach(int32_t heldKind);
// The fighter's forward speed: moveX toward its facing.
double ForwardSpeed(const Status& s);
// Exactly on the ground (or on what it floats on).
bool OnGround(const Status& s);
// Special move `move` (100 and up) is learned and switched on.
bool MoveOn(const Status& s, int32_t move);
// The request of special move `move`, as its key would give it.
void RequestMove(Inputconvert& in, int32_t move);

void PunchPress(Inputconvert& in);
void KickPress(Inputconvert& in);
void StandardPress(Ctx& c, int32_t move);
// The own offsets of look-ahead n (ownAtRest for the at-rest variant) for the fighter's motion state.
void OwnOffset(Ctx& c, Offset offset, double n, double nAtRest = -1);
// dx, dy and dz with the target looked ahead by leadX across and leadY in depth.
void Distances(Ctx& c, double leadX, double leadY);
bool AcrossHolds(const Ctx& c, Across across, double front, double back);
// The jump-first request (with the own offsets already in c).
void AskJumpFirst(Ctx& c, const JumpFirst& jump);
// Cuts the tactic period short.
void CutTactic(COMAction& p, Cut cut);

// Runs one step of a window program.
void RunRow(Ctx& c, const Row& row);

// Special-move programs by number: a row of the table, or a program written by hand.
using Handler = void (*)(Ctx&);
const Row* FindRow(int32_t program);
Handler FindHandler(int32_t program);
// The rows and hand-written programs of the special moves, one list per range of moves.
std::span<const Row> SpecialRows100();
struct Named {
  int32_t program;
  Handler run;
};
std::span<const Named> SpecialHandlers100();
std::span<const Row> SpecialRows129();
std::span<const Named> SpecialHandlers129();
std::span<const Row> SpecialRows162();
std::span<const Named> SpecialHandlers162();
std::span<const Row> SpecialRows200();
std::span<const Named> SpecialHandlers200();
// Holds special move `move` down (its held-phase request) with the attack buttons released.
void HoldMove(Inputconvert& in, int32_t move);
// The depth and height tests of a window: -depth <= dy <= depth and low <= dz <= high.
bool DepthWithin(const Ctx& c, double depth);
bool HeightWithin(const Ctx& c, double low, double high);

// The basic programs (0 to 14); false for a number without one.
bool RunBasic(Ctx& c, int32_t program);

}  // namespace comprog
