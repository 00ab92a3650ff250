// A fighter built from a story character's row and the colour tables, the stats with the enemies'
// difficulty offset, the learned moves, the growth threshold, who owns the controls, the per-frame
// tick and the three resets.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "chara/boxes/base_sphere.h"
#include "chara/boxes/finish_sphere.h"
#include "chara/boxes/hold_sphere.h"
#include "chara/human.h"
#include "chara/status.h"
#include "game/data/data_file.h"
#include "game/game_globals.h"
#include "game/tables/color_tables.h"
#include "game/tables/story_charas.h"
#include "shell/inputconvert.h"
#include "support/test_world.h"

namespace {

using testworld::FighterArgs;
using testworld::NewFighter;

// Sets g_difficulty for one scope and restores the saved value on destruction, so one case's
// difficulty never leaks into another test.
class DifficultyScope {
 public:
  explicit DifficultyScope(int32_t difficulty) : saved_(g_difficulty) { g_difficulty = difficulty; }
  ~DifficultyScope() { g_difficulty = saved_; }

 private:
  int32_t saved_;
};

// Three story characters: an ordinary one, one with every value at the 16-bit edge and colour rows
// the tables do not have, and one whose skin row is short.
const char* const kStoryCharas =
    "#CHARADATASTART#\n"
    ", Aren, 3, 40, 2, 3, 4, 5, 120, 1, 0, 1, 2, 11, -12-40-, -0-, -9-,\n"
    ", Brand, 32767, 40, 2, 3, -32768, 5, 32767, 999, -1, 40000, 3, 0, -255-, --, --,\n"
    ", Cass, 0, 40, 2, 3, 7, 5, 0, 0, 1, 0, 0, 0, -3-255-200-, --, --,\n"
    "#CHARADATAEND#\n";
// The second skin row holds a single value; it checks how a short colour row is padded.
const char* const kColours =
    "#CLOTHESCOLORDATASTART#\n, 10, 20, 30,\n, 40, 50, 60,\n#CLOTHESCOLORDATAEND#\n"
    "#SKINCOLORDATASTART#\n, 250, 120, 100,\n, 255,\n#SKINCOLORDATAEND#\n"
    "#LINECOLORDATASTART#\n, 4, 4, 4,\n, 8, 8, 8,\n#LINECOLORDATAEND#\n"
    "#EYECOLORDATASTART#\n, 1, 1, 1,\n, 2, 2, 2,\n, 3, 3, 3,\n, 5, 5, 5,\n#EYECOLORDATAEND#\n";

// The fighter a creator makes of story character p (the creators' order of arguments): twelve
// attribute values, then the side and HUD slot of its place.
FighterArgs StoryFighter(const tables::StoryCharaTable& t, const tables::ColorTables& colours, size_t p,
                         const std::array<int16_t, 12>& values, int16_t side, int16_t hudSlot) {
  // Row fields used: 0 is the face row, 4 the style, 6 the reward money, and 7 to 10 the clothes,
  // skin, line and eye colour rows. The learned moves come from the first byte list of the same
  // character.
  const std::vector<int16_t>& row = t.charaRows[p];
  FighterArgs args;
  args.name = t.charaNames[p];
  args.side = side;
  args.styleNo = row[4];
  args.graphicIndex = row[0];
  args.mainFace = 1;
  args.personNo = int32_t(p);
  args.personFlag = 1;
  args.rewardMoney = row[6];
  args.x = args.y = args.z = args.topographyZ = 0;
  // values holds the eight stats in the fighter's stat order, then spirit, spirit maximum, stamina
  // and stamina maximum.
  for (size_t k = 0; k < 8; ++k) args.stats[k] = values[k];
  args.spirit = values[8];
  args.spiritMax = values[9];
  args.stamina = values[10];
  args.staminaMax = values[11];
  args.learned = t.charaBytes[0][p];
  args.colours = Human::ColoursFromTables(colours, row[7], row[8], row[9], row[10]);
  args.hudSlot = hudSlot;
  return args;
}

// One story character built with given values. The expected results follow the comment inside the
// struct.
struct StoryCase {
  size_t row;
  int32_t difficulty;
  int16_t side;
  std::array<int16_t, 12> values;  // eight stats, spirit, spirit maximum, stamina, stamina maximum
  // Expected.
  std::array<int16_t, 8> stats;
  int16_t spirit, spiritMax, stamina, staminaMax;
  int32_t recoveryPool;
  int32_t growthThreshold;
  std::vector<std::vector<uint8_t>> colours;
  // 255 in this list expands to every move from 0 to 143, the same way the third case's byte list
  // "-3-255-200-" yields move 3 plus all of 0..143.
  std::vector<int> learned;  // entries set to 2; 255 stands for 0..143
};

TEST(FighterConstruction, StoryCharacterRowsGiveTheirValues) {
  const auto table = tables::ParseStoryCharas(datafile::TextLines(kStoryCharas));
  const auto colours = tables::ParseColorTables(datafile::TextLines(kColours));
  ASSERT_EQ(table.charaRows.size(), 3u);
  const StoryCase cases[] = {
      // A player's fighter: no offset; base sum 96 gives level 10 and threshold 37.
      {0,
       6,
       1,
       {10, 11, 12, 8, 9, 10, 11, 5, 10, 10, 0, 10},
       {10, 11, 12, 8, 9, 10, 11, 5},
       20,
       20,
       1,
       20,
       10,
       37,
       {{40, 50, 60}, {250, 120, 100}, {8, 8, 8}, {3, 3, 3}},
       {12, 40}},
      // An enemy at the hardest difficulty with values at the 16-bit edge: the sums stay at the limit
      // instead of wrapping; colour rows the tables lack take row 0.
      {1,
       6,
       -1,
       {32767, 32700, 0, -32768, 100, 200, 300, 400, 16384, 20000, 32767, 16383},
       {32767, 32764, 64, 0, 164, 264, 364, 464},
       32767,
       32767,
       32767,
       32767,
       16384 + 32767 / 2,
       703999,
       {{10, 20, 30}, {250, 120, 100}, {4, 4, 4}, {5, 5, 5}},
       {255}},
      // An enemy at the easiest difficulty: stats fall to 0, stamina to 1; a base sum below zero gives
      // the least threshold, 1; the short skin row reads black where it ends.
      {2,
       0,
       -2,
       {10, 300, 0, 0, 0, 0, 0, 0, -3, -500, 0, 127},
       {0, 45, 0, 0, 0, 0, 0, 0},
       0,
       0,
       1,
       1,
       -3,
       1,
       {{10, 20, 30}, {255, 0, 0}, {4, 4, 4}, {1, 1, 1}},
       {3, 255}},
  };
  // The difficulty scope is opened for each case before the fighter is built, because the enemy
  // offset is applied during construction.
  for (const StoryCase& c : cases) {
    SCOPED_TRACE("row " + std::to_string(c.row));
    DifficultyScope difficulty(c.difficulty);
    // HUD slot 4 is the same for all three cases, so only the row, difficulty, side and values
    // differ.
    std::unique_ptr<Human> fighter(NewFighter(StoryFighter(table, colours, c.row, c.values, c.side, 4)));
    const Status& s = *fighter->status;
    const std::vector<int16_t>& row = table.charaRows[c.row];
    EXPECT_EQ(s.name, table.charaNames[c.row]);
    EXPECT_EQ(s.styleNo, row[4]);
    EXPECT_EQ(s.rowNo, row[4]);
    EXPECT_EQ(s.graphicIndex, row[0]);
    EXPECT_EQ(s.altGraphicIndex, row[0]);
    EXPECT_EQ(s.mainFace, 1);
    EXPECT_EQ(s.altMainFace, 1);
    EXPECT_EQ(s.personNo, int32_t(c.row));
    EXPECT_EQ(s.personFlag, 1);
    EXPECT_EQ(s.rewardMoney, row[6]);
    EXPECT_EQ(s.side, c.side);
    EXPECT_EQ(s.hudSlot, 4);
    const std::array<int16_t, 8> stats = {s.punch,   s.kick, s.weaponSkill, s.throwing,
                                          s.agility, s.jump, s.guard,       s.defence};
    EXPECT_EQ(stats, c.stats);
    // The bases keep the given values with no difficulty offset applied. The spirit and stamina
    // bases are taken from the two maxima, values[9] and values[11].
    const std::array<int16_t, 10> bases = {s.basePunch, s.baseKick,  s.baseWeapon,  s.baseThrow,  s.baseAgility,
                                           s.baseJump,  s.baseGuard, s.baseDefence, s.baseSpirit, s.baseStamina};
    const std::array<int16_t, 10> givenBases = {c.values[0], c.values[1], c.values[2], c.values[3], c.values[4],
                                                c.values[5], c.values[6], c.values[7], c.values[9], c.values[11]};
    EXPECT_EQ(bases, givenBases);
    EXPECT_EQ(s.spirit, c.spirit);
    EXPECT_EQ(s.spiritMax, c.spiritMax);
    EXPECT_EQ(s.stamina, c.stamina);
    EXPECT_EQ(s.staminaMax, c.staminaMax);
    EXPECT_EQ(s.recoveryPool, c.recoveryPool);
    EXPECT_EQ(fighter->growthThreshold, c.growthThreshold);
    EXPECT_EQ(fighter->colourA, c.colours[0]);
    EXPECT_EQ(fighter->colourB, c.colours[1]);
    EXPECT_EQ(fighter->colourC, c.colours[2]);
    EXPECT_EQ(fighter->colourD, c.colours[3]);
    // No fifth colour table is passed, so colourE stays empty.
    EXPECT_TRUE(fighter->colourE.empty());

    // Both move lists have 180 entries, and every learned move is marked 2 in each list.
    std::vector<uint8_t> learned(180, 0);
    for (int move : c.learned) {
      if (move == 255)
        for (int k = 0; k < 144; ++k) learned[size_t(k)] = 2;
      else
        learned[size_t(move)] = 2;
    }
    EXPECT_EQ(s.learnedMoves, learned);
    EXPECT_EQ(s.masteredMoves, learned);
  }
}

// With only position, facing, player number and controls given, every other field comes from the
// constructor's defaults: kind 1, gravity 0.5, a 16 by 32 box, growth all 1, nine false switches
// and 36 zero special points.
TEST(FighterConstruction, EveryFighterStartsTheSame) {
  FighterArgs args;
  args.x = 12.5;
  args.y = 380.25;
  args.z = 3;
  args.topographyZ = 2;
  args.facing = 0;
  args.playerNo = 2;
  Inputconvert screenControls;
  args.controls = &screenControls;
  std::unique_ptr<Human> fighter(NewFighter(args));
  const Status& s = *fighter->status;
  EXPECT_EQ(s.x, 12.5);
  EXPECT_EQ(s.y, 380.25);
  EXPECT_EQ(s.z, 3);
  EXPECT_EQ(s.topographyZ, 2);
  EXPECT_EQ(s.facing, 0);
  EXPECT_EQ(fighter->input, &screenControls);
  EXPECT_EQ(s.kind, 1);
  EXPECT_EQ(s.gravity, 0.5);
  EXPECT_EQ((std::array<int16_t, 5>{s.boxX, s.boxWidth, s.boxCentre, s.boxDepth, s.boxHeight}),
            (std::array<int16_t, 5>{0, 16, 16, 8, 32}));
  EXPECT_EQ(s.growth, (std::array<uint8_t, 10>{1, 1, 1, 1, 1, 1, 1, 1, 1, 1}));
  EXPECT_EQ(s.switches, std::vector<bool>(9, false));
  EXPECT_EQ(s.specialPoint, std::vector<int16_t>(36, 0));
  ASSERT_NE(fighter->baseSphere, nullptr);
  // The base box is created with the fighter and points back at its status.
  EXPECT_EQ(fighter->baseSphere->owner, fighter->status);
  EXPECT_EQ(fighter->poseOffsets, (std::array<double, 6>{}));
}

TEST(FighterConstruction, DifficultyOffsetAppliesToEnemiesOnly) {
  struct Case {
    int32_t difficulty;
    int16_t side;
    int16_t punch;
  } cases[] = {{0, -1, 0},  {1, -1, 0},  {2, -1, 2},   {3, -1, 10}, {4, -1, 18}, {5, -1, 26},
               {6, -1, 74}, {7, -1, 10}, {-1, -1, 10}, {0, 1, 10},  {6, 1, 10},  {0, 0, 10}};
  for (const Case& c : cases) {
    DifficultyScope difficulty(c.difficulty);
    FighterArgs args;
    args.side = c.side;
    args.stats[0] = 10;
    std::unique_ptr<Human> fighter(NewFighter(args));
    EXPECT_EQ(fighter->status->punch, c.punch) << "difficulty " << c.difficulty << " side " << c.side;
    EXPECT_EQ(fighter->status->basePunch, 10);
  }
}

// Entry 179 is the last in the 180-entry list and is kept; 180 and 254 are beyond it and are
// dropped without error.
TEST(FighterConstruction, LearnedMovesSkipNumbersBeyondTheList) {
  FighterArgs args;
  args.learned = {179, 180, 254, 0};
  std::unique_ptr<Human> fighter(NewFighter(args));
  std::vector<uint8_t> expected(180, 0);
  expected[179] = expected[0] = 2;
  EXPECT_EQ(fighter->status->learnedMoves, expected);
}

// Vectors shorter than three are padded with zeros to three, and a longer one keeps all of its
// values: the empty one becomes {0,0,0}, {9} becomes {9,0,0}, and {1,2,3,4} stays four long.
TEST(FighterConstruction, ShortColourVectorsReadBlackWhereTheyEnd) {
  FighterArgs args;
  args.colours = {{{}, {9}, {1, 2, 3, 4}, {7, 8}}};
  std::unique_ptr<Human> fighter(NewFighter(args));
  EXPECT_EQ(fighter->colourA, (std::vector<uint8_t>{0, 0, 0}));
  EXPECT_EQ(fighter->colourB, (std::vector<uint8_t>{9, 0, 0}));
  EXPECT_EQ(fighter->colourC, (std::vector<uint8_t>{1, 2, 3, 4}));
  EXPECT_EQ(fighter->colourD, (std::vector<uint8_t>{7, 8, 0}));
  // With no colour table at all every colour is black.
  const auto none = Human::ColoursFromTables(tables::ColorTables{}, 0, 1, 2, 3);
  for (const auto& colour : none) EXPECT_EQ(colour, (std::vector<uint8_t>{0, 0, 0}));
}

// A computer fighter frees its own controls; a player's fighter leaves the screen's controls to the
// next fighter of that player (the sanitizer build sees a leak or a double free).
TEST(FighterConstruction, OnlyAComputerFighterFreesItsControls) {
  Inputconvert screenControls;
  // The same screen controls are used by two player fighters in turn. Writing to them after each
  // delete shows the deleted fighter has left them alive.
  for (int round = 0; round < 2; ++round) {
    FighterArgs player;
    player.playerNo = 1;
    player.controls = &screenControls;
    // The fighter is deleted through Chara*, so it goes through the base class's destructor.
    delete static_cast<Chara*>(NewFighter(player));
    screenControls.moveXHeld = int16_t(round);
  }
  FighterArgs computer;
  // A fighter with no player and no controls gets controls of its own, distinct from the screen's,
  // and frees them when deleted.
  Human* fighter = NewFighter(computer);
  ASSERT_NE(fighter->input, nullptr);
  EXPECT_NE(fighter->input, &screenControls);
  delete static_cast<Chara*>(fighter);
}

TEST(FighterTick, CountersMoveTowardZero) {
  std::unique_ptr<Human> fighter(NewFighter(FighterArgs{}));
  Status& s = *fighter->status;
  struct Case {
    int32_t count, tap, command;
    int16_t movestate;
    int32_t runTimer;
    // Expected.
    int32_t countAfter, tapAfter, commandAfter, runTimerAfter;
  } cases[] = {
      {-2, 16, -16, 2, 5, -1, 15, -15, 5},
      {0, 0, 0, 1, 5, 0, 0, 0, 0},
      {7, -3, 1, 0, 1, 6, -2, 0, 0},
  };
  for (const Case& c : cases) {
    s.count = c.count;
    s.tapTimer = c.tap;
    s.commandTimer1 = s.commandTimer2 = c.command;
    s.movestate = c.movestate;
    s.runTimer = c.runTimer;
    fighter->Tick();
    EXPECT_EQ(s.count, c.countAfter);
    EXPECT_EQ(s.tapTimer, c.tapAfter);
    EXPECT_EQ(s.commandTimer1, c.commandAfter);
    EXPECT_EQ(s.commandTimer2, c.commandAfter);
    EXPECT_EQ(s.runTimer, c.runTimerAfter);
  }
}

TEST(FighterTick, ClearsTheFrameFlagsAndCountsTimersDown) {
  std::unique_ptr<Human> fighter(NewFighter(FighterArgs{}));
  Status& s = *fighter->status;
  Status other;
  // These per-frame flags are all set to 1 so that one tick must clear every one of them.
  s.actionStart = s.finishHit = s.guarding = s.guardSide = s.grabbedBy = s.hitThisFrame = 1;
  s.frameFlagD = s.backGuarded = s.guardedThisFrame = 1;
  s.lastAttacker = &other;
  s.destination = {3, 4, 5};
  s.shopValues = {1, 2};
  // Timers move one step toward zero and stop there: -2 becomes -1, 3 becomes 2, 960 becomes 959,
  // 30 becomes 29, and timers already at 0 stay at 0.
  s.waterEntryTimer = -2;
  s.splashTimer = 3;
  s.setItemTimer(960);
  s.airAttackTimer = 0;
  s.messageTimer = 1;
  s.hitFlashTimer = 30;
  s.pointsTimer = 0;
  fighter->cooldownTimer = 2;
  fighter->Tick();
  EXPECT_EQ(s.actionStart + s.finishHit + s.guarding + s.guardSide + s.grabbedBy + s.hitThisFrame, 0);
  EXPECT_EQ(s.frameFlagD + s.backGuarded + s.guardedThisFrame, 0);
  EXPECT_EQ(s.lastAttacker, nullptr);
  EXPECT_EQ(s.destination, (std::array<int32_t, 3>{-1, -1, -1}));
  EXPECT_EQ(s.shopValues, (std::array<int16_t, 2>{-1, -1}));
  EXPECT_EQ(s.waterEntryTimer, -1);
  EXPECT_EQ(s.splashTimer, 2);
  EXPECT_EQ(s.itemTimer(), 959);
  EXPECT_EQ(s.airAttackTimer, 0);
  EXPECT_EQ(s.messageTimer, 0);
  EXPECT_EQ(s.hitFlashTimer, 29);
  EXPECT_EQ(s.pointsTimer, 0);
  EXPECT_EQ(fighter->cooldownTimer, 1);
}

// A grab box that counts its deletions.
int g_holdBoxesDeleted = 0;
// Each destruction adds one to g_holdBoxesDeleted, so a reset that leaks the grab box or deletes
// it twice shows up in the count.
class CountedHoldBox : public HoldSphere {
 public:
  ~CountedHoldBox() override { ++g_holdBoxesDeleted; }
  void Update() override {}
  void Draw(gdi::HDC) override {}
};
class PlainFinishBox : public FinishSphere {
 public:
  bool Test(Status*) override { return false; }
  void Update() override {}
  void Draw(gdi::HDC) override {}
};

// Picks which of the three reset methods a case calls.
enum class Reset { Stage, Area, All };

// A fighter in the middle of a fight: beaten, carrying, holding boxes, with state everywhere.
void DirtyFighter(Human& fighter, Status& carried) {
  Status& s = *fighter.status;
  s.outOfPlay = 1;
  s.messagePending = 1;
  s.spirit = 3;
  s.stamina = 0;
  s.takeType = 33;
  s.heldKind = 5;
  s.takeStatus = &carried;
  carried.kind = 3;
  carried.fallen = 1;
  s.moveX = 4;
  s.friction = 0.6;
  s.attackType = 12;
  s.hitType = 22;
  s.count = 9;
  s.collectable = 1;
  s.recoveryPool = 50;
  s.reboundSpeed = 8;
  s.growthPending = 1;
  s.specialPoint[1] = s.specialPoint[3] = 7;
  s.hurtFlash() = 1;
  s.headDrawY = -16;
  s.boxWidth = 32;
  s.wallCellA = 5;
  s.destination = {1, 1, 1};
  // Both boxes are handed to the fighter, and every reset must delete them and null the pointers.
  fighter.holdSphere = new CountedHoldBox();
  fighter.finishSphere = new PlainFinishBox();
}

TEST(FighterResets, EachResetPutsBackItsShareOfTheState) {
  struct Case {
    Reset reset;
    bool refilled;       // spirit and stamina refilled, back in play
    int16_t takeType;    // what the carried object leaves
    // 40 means the reset took the map columns from its first argument; 0 means the field was left
    // at its default.
    int32_t mapColumns;  // 0: left alone
    bool poolCleared;
    bool reboundCleared;
    bool growthReady;
    bool pointsCleared;
    bool hurtCleared;
    bool carriedBack;  // the carried object is no longer fallen
  } cases[] = {
      {Reset::Stage, true, 33, 40, true, true, true, true, true, false},
      {Reset::Area, false, 33, 40, false, false, false, false, true, true},
      {Reset::All, false, 0, 0, false, true, true, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.reset));
    std::unique_ptr<Human> fighter(NewFighter(FighterArgs{}));
    Status carried;
    DirtyFighter(*fighter, carried);
    // The counter is cleared after DirtyFighter so only deletions made by the reset are counted.
    g_holdBoxesDeleted = 0;
    switch (c.reset) {
      case Reset::Stage:
        fighter->ResetForStage(40, 10);
        break;
      case Reset::Area:
        fighter->ResetForArea(40, 10);
        break;
      case Reset::All:
        fighter->ResetAll();
        break;
    }
    const Status& s = *fighter->status;
    // Whichever reset runs, the grab box is deleted exactly once and both box pointers are left
    // null.
    EXPECT_EQ(g_holdBoxesDeleted, 1);
    EXPECT_EQ(fighter->holdSphere, nullptr);
    EXPECT_EQ(fighter->finishSphere, nullptr);
    EXPECT_EQ(s.moveX, 0);
    EXPECT_EQ(s.friction, 1.0);
    EXPECT_EQ(s.attackType + s.hitType + s.count, 0);
    EXPECT_EQ(s.boxWidth, 16);
    EXPECT_EQ(s.wallCellA, -1);
    EXPECT_EQ(s.destination, (std::array<int32_t, 3>{-1, -1, -1}));
    EXPECT_EQ(s.outOfPlay, c.refilled ? 0 : 1);
    // Only the stage reset refills spirit and stamina to their maxima and puts the fighter back in
    // play.
    EXPECT_EQ(s.stamina, c.refilled ? s.staminaMax : 0);
    EXPECT_EQ(s.spirit, c.refilled ? s.spiritMax : 3);
    EXPECT_EQ(s.takeType, c.takeType);
    // ResetAll drops the carried object and the head offset. The stage and area resets keep both,
    // and only the area reset stands the carried object back up.
    EXPECT_EQ(s.takeStatus, c.reset == Reset::All ? nullptr : &carried);
    EXPECT_EQ(s.headDrawY, c.reset == Reset::All ? 0 : -16);
    EXPECT_EQ(s.mapColumns, c.mapColumns);
    EXPECT_EQ(s.recoveryPool, c.poolCleared ? 0 : 50);
    EXPECT_EQ(s.collectable, c.poolCleared ? 0 : 1);
    EXPECT_EQ(s.reboundSpeed, c.reboundCleared ? 0 : 8);
    EXPECT_EQ(s.growthReady, c.growthReady ? 1 : 0);
    EXPECT_EQ(s.specialPoint[1], c.pointsCleared ? 0 : 7);
    // No reset touches specialPoint[3]; specialPoint[1] is cleared by the stage reset only.
    EXPECT_EQ(s.specialPoint[3], 7);
    EXPECT_EQ(s.hurtFlash(), c.hurtCleared ? 0 : 1);
    EXPECT_EQ(carried.fallen, c.carriedBack ? 0 : 1);
  }
}

TEST(FighterResets, AHeldWeaponStaysInHandAndOtherHoldsEnd) {
  struct Case {
    int16_t takeType, heldKind, after;
  } cases[] = {{31, 0, 31}, {32, 0, 32}, {35, 2, 35}, {72, 0, 72}, {6, 2, 2}, {6, 14, 2}, {6, 1, 0}, {2, 0, 0}};
  for (const Case& c : cases) {
    std::unique_ptr<Human> fighter(NewFighter(FighterArgs{}));
    fighter->status->takeType = c.takeType;
    fighter->status->heldKind = c.heldKind;
    fighter->ResetForStage(40, 10);
    EXPECT_EQ(fighter->status->takeType, c.after) << c.takeType << " holding kind " << c.heldKind;
  }
}

TEST(FighterSetters, WaterFlowAndGaugePictures) {
  std::unique_ptr<Human> fighter(NewFighter(FighterArgs{}));
  // Only the first and third arguments are checked, as flowSpeed and flowInfluence.
  fighter->SetWaterFlow(3, 17, 2);
  EXPECT_EQ(fighter->status->flowSpeed, 3);
  EXPECT_EQ(fighter->status->flowInfluence, 2);
  gdi::Dc a, b, c, d;
  gdi::BITMAP first, second;
  first.bmWidth = 6;
  second.bmWidth = 80;
  // The setter stores the four DC pointers as given and copies both bitmap infos, checked here by
  // their widths.
  fighter->SetGaugeGraphics(&a, &b, first, &c, &d, second);
  EXPECT_EQ(fighter->gaugeDC, &a);
  EXPECT_EQ(fighter->gaugeDC2, &b);
  EXPECT_EQ(fighter->gaugeDC3, &c);
  EXPECT_EQ(fighter->gaugeDC4, &d);
  EXPECT_EQ(fighter->gaugeInfo.bmWidth, 6);
  EXPECT_EQ(fighter->gaugeInfo2.bmWidth, 80);
}

}  // namespace
