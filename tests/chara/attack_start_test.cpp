// Starting a fighter's action: the length, the start sound and the first-frame fields of every attack
// type, the repeat and practice rules, and the codes without an action of their own.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "action_fixture.h"
#include "chara/guard_sphere.h"
#include "chara/hit_sphere.h"
#include "shell/game_random.h"

namespace {

using actiontest::ActionTest;

// The expected count is "unchanged": the test starts every type from a count of 77.
constexpr int kKept = -1;
// No sound is expected. It is used in the slot column, so it never clashes with kKept.
constexpr int kNone = -1;

// Letters: P power roll, p power roll by the draw alone, L take-off frame, H ends the reaction, F faces
// the stick, M airborne, J jump side, C combo step, X charge reset, B boxes removed, G fresh start only,
// A air practice, 3 three bounces, U pulling stance, R rises (movestate 3), W air move used, K stance 16,
// T turns round, S swing of the held thing.
struct StartRow {
  // Codes that share every expectation, and negative codes among them.
  std::vector<int> types;
  int count;
  int slot;
  // Letters from the key above. A letter that is absent means the field keeps its prepared value
  // or, for the charge fields, is cleared.
  std::string rules;
};

// Built once on first use and returned by reference. Code -1000 cancels, and the last row lists
// codes that only set the attack type.
const std::vector<StartRow>& StartRows() {
  static const std::vector<StartRow> rows = {
      {{-1000}, kKept, kNone, ""},
      {{1, 31, -31, 257}, 16, 0, ""},
      {{2}, 16, 1, ""},
      {{3}, 28, 0, ""},
      {{4}, 24, 1, ""},
      {{5}, 24, 6, "PS"},
      {{6, 12, 13, 21, 113}, 16, kNone, ""},
      {{7, 8}, 52, kNone, ""},
      {{10, 144}, 8, 5, "G"},
      {{14}, 16, kNone, "C"},
      {{15}, 8, kNone, "C"},
      {{16}, 28, kNone, "C"},
      {{17}, 0, kNone, ""},
      {{18}, 28, kNone, "p"},
      {{22}, 10, 9, ""},
      {{24}, 16, 0, "P"},
      {{25}, 28, 0, "P"},
      {{26}, 8, 63, ""},
      {{27}, 14, 1, ""},
      {{28}, 44, kNone, ""},
      {{29}, 24, 6, ""},
      {{30, -30}, 32, 0, ""},
      {{32, 33, 34}, 6, 42, ""},
      {{100, 101}, 18, kNone, ""},
      {{102, -100}, 18, kNone, "P"},
      {{103}, 18, kNone, "C"},
      {{104, -104}, 78, kNone, ""},
      {{105}, 0, kNone, "3"},
      {{106, 117}, 20, kNone, ""},
      {{107}, 25, kNone, ""},
      {{108}, 24, 45, "GA"},
      {{109}, 32, 29, ""},
      {{110, 137, 161, 162, 163, 164, 166, 167, 183, 189, 190, 191, 192,
        196, 197, 202, 203, 204, 205, 244, 245, 246, 247, 248, 249, 254},
       16,
       35,
       ""},
      {{111}, 38, 47, ""},
      {{112}, 48, 62, ""},
      {{114}, 24, 15, ""},
      {{115, -115}, 26, kNone, ""},
      {{116}, 24, kNone, ""},
      {{118}, 26, 0, ""},
      {{119}, 30, 28, ""},
      {{120}, 20, 6, ""},
      {{121}, 22, kNone, ""},
      {{122}, kKept, 39, ""},
      {{123}, 62, 32, "H"},
      {{124}, 20, 58, "U"},
      {{125}, 36, 42, "LFM"},
      {{126}, 4, 25, "LHFM"},
      {{127, -127}, 8, 26, "LFM"},
      {{128, 146}, 8, 26, ""},
      {{129}, 4, 26, "LHFM"},
      {{130, -130}, 8, 48, "LFM"},
      {{131}, 20, 28, "LJM"},
      {{132}, 46, 29, "LHFM"},
      {{133}, 16, kNone, "L"},
      {{134}, 14, kNone, ""},
      {{135}, 30, 6, ""},
      {{136, -136}, 56, 30, "X"},
      {{138}, 16, kNone, "LJM"},
      {{139, -139}, 98, 43, "X"},
      {{140}, 24, 6, "LHFM"},
      {{141}, 24, 41, ""},
      {{142}, 40, 30, "P"},
      {{143}, 84, kNone, ""},
      {{145}, 4, 6, "L"},
      {{147, 148, -153}, 8, kNone, ""},
      {{149}, 32, kNone, "LB"},
      {{150}, 16, 42, "L"},
      {{151}, 12, 5, "G"},
      {{152, 198}, 40, 60, ""},
      {{153}, 16, 61, "LR"},
      {{154}, 21, kNone, ""},
      {{-154}, 21, kNone, "P"},
      {{155}, 28, kNone, "L"},
      {{156}, 32, 29, "W"},
      {{157}, 36, 29, "LHM"},
      {{158}, 60, 29, "P"},
      {{159}, 20, 35, ""},
      {{160, -160}, 57, 29, "M"},
      {{165}, 16, 26, "P"},
      {{168}, 12, 0, ""},
      {{169}, 72, 29, ""},
      {{170}, 56, kNone, "LK"},
      {{171, 194}, 8, 0, ""},
      {{-171}, 8, 0, "P"},
      {{172}, 40, 50, ""},
      {{173}, 60, kNone, "W"},
      {{174}, 18, 51, "LFM"},
      {{175}, 4, kNone, "3"},
      {{176}, 36, 53, ""},
      {{177}, 18, 53, ""},
      {{178}, 18, 52, ""},
      {{179}, 12, 52, ""},
      {{180}, 60, 51, ""},
      {{181}, 12, 50, ""},
      {{182}, 18, 54, ""},
      {{184}, 24, 54, "LHFM"},
      {{185}, 14, 55, ""},
      {{186}, 34, 1, "LHFM"},
      {{187}, 4, 0, "P"},
      {{188}, 12, 51, "PLFM"},
      {{193}, 0, 0, ""},
      {{195}, 30, 52, ""},
      {{199, 207, 253}, 16, 73, ""},
      {{200}, 62, 13, ""},
      {{201}, 20, kNone, "P"},
      {{206}, 16, 55, "P"},
      {{250}, 24, 30, ""},
      {{251}, 47, 6, "L"},
      {{252}, 17, 0, ""},
      {{255}, 24, 76, "P"},
      {{256}, 8, 41, ""},
      {{-257}, 96, kNone, "T"},
      // Codes without an action of their own.
      {{9, 11, 23, 35, 99, 208, 220, 243, -2, 300}, kKept, kNone, ""},
  };
  return rows;
}

bool Has(const std::string& rules, char rule) { return rules.find(rule) != std::string::npos; }

class AttackStart : public ActionTest {
 protected:
  Human* f = NewFighter();
  Status& s = *f->status;
};

// Every attack type from one prepared state in which each rule shows: running (movestate 2), facing
// left with the X axis held right, in reaction 5, combo step 1, a charge under way, one guard and one
// attack box, and the power item with the luck bit (so every power roll hits).
TEST_F(AttackStart, EveryAttackTypeStartsAsItsRowSays) {
  for (const StartRow& row : StartRows()) {
    for (int type : row.types) {
      SCOPED_TRACE("attack type " + std::to_string(type));
      // Every field that a start may change is set again for each type, so that no type sees the
      // previous one's result.
      s.attackType = 0;
      s.count = 77;
      s.movestate = 2;
      s.facing = 0;
      f->input->moveXHeld = 1;
      s.hitType = 5;
      s.actionStart = 0;
      s.jumpKind = 9;
      s.comboCount = 1;
      // Charge fields that only an X row clears. preserveCount at 99 shows the stance values 32
      // and 16.
      s.specialActive = 1, s.specialPower = 5, s.specialFlag = 1, s.preserveCount = 99;
      s.bounceCount = s.runTimer = 0;
      s.attackFlag = s.specialUsed = 0;
      s.chargeFlag = 1, s.hitFlashTimer = 0, s.attackChain = 1;
      // The power item together with the luck bit makes every P roll hit.
      s.itemEffects[20] = 1;
      s.switches[8] = true;
      s.heldKind = 0;
      // One box of each kind, so that a B row shows both lists emptied.
      f->guardSpheres.push_back(new GuardSphere());
      f->hitSpheres.push_back(new HitSphere());
      // The draw after the start repeats firstDraw only if SetAttackType drew nothing.
      SeedRandom(7);
      const int32_t firstDraw = Random();
      SeedRandom(7);
      // Drains the log so that only this start's sound is checked.
      TakeSlots();

      f->SetAttackType(type);

      const std::string& r = row.rules;
      // The cancel code -1000 leaves attack type 0, and every other code is stored as given.
      EXPECT_EQ(s.attackType, type == -1000 ? 0 : type);
      EXPECT_EQ(s.count, row.count == kKept ? 77 : row.count);
      EXPECT_EQ(TakeSlots(), row.slot == kNone ? std::vector<int>{} : std::vector<int>{row.slot});
      const bool power = Has(r, 'P') || Has(r, 'p');
      EXPECT_EQ(Random() == firstDraw, !power) << "one draw exactly for a power roll";
      // Rows with 'p' are left out here, because the luck bit does not decide them.
      if (Has(r, 'P')) { EXPECT_TRUE(s.chargeFlag == 1 && s.hitFlashTimer == 30); }
      if (!power) { EXPECT_TRUE(s.chargeFlag == 0 && s.hitFlashTimer == 0); }
      EXPECT_EQ(s.attackChain, 0);
      EXPECT_EQ(s.actionStart, Has(r, 'L') ? 1 : 0);
      EXPECT_EQ(s.hitType, Has(r, 'H') ? 0 : 5);
      EXPECT_EQ(s.facing, Has(r, 'F') || Has(r, 'T') ? 1 : 0);
      // 'M' wins over 'R'. Without either letter the running state 2 is kept.
      EXPECT_EQ(s.movestate, Has(r, 'M') ? 4 : Has(r, 'R') ? 3 : 2);
      EXPECT_EQ(s.jumpKind, Has(r, 'J') ? 0 : 9);
      EXPECT_EQ(s.comboCount, Has(r, 'C') ? 2 : 1);
      const bool charge = Has(r, 'X');
      // 'X' clears all three charge fields, and without it at least one stays set.
      EXPECT_EQ(s.specialActive == 0 && s.specialPower == 0 && s.specialFlag == 0, charge);
      EXPECT_EQ(s.preserveCount, charge ? 0 : Has(r, 'U') ? 32 : Has(r, 'K') ? 16 : 99);
      EXPECT_EQ(f->guardSpheres.empty() && f->hitSpheres.empty(), Has(r, 'B'));
      EXPECT_EQ(s.bounceCount, Has(r, '3') ? 3 : 0);
      EXPECT_EQ(s.runTimer, Has(r, 'U') ? 8 : 0);
      EXPECT_EQ(s.attackFlag, Has(r, 'U') ? 1 : 0);
      EXPECT_EQ(s.specialUsed, Has(r, 'W') ? 1 : 0);

      // The boxes are deleted and the lists emptied, so the next type starts from exactly one box
      // of each kind.
      for (GuardSphere* box : f->guardSpheres) delete box;
      for (HitSphere* box : f->hitSpheres) delete box;
      f->guardSpheres.clear();
      f->hitSpheres.clear();
    }
  }
}

TEST_F(AttackStart, CancelDuringAPunchKeepsItsCountAndIsSilent) {
  f->SetAttackType(1);
  s.count = 11;
  s.chargeFlag = s.attackChain = 1;
  TakeSlots();
  // The cancel keeps the punch's count of 11 but clears chargeFlag and attackChain, and plays
  // nothing.
  f->SetAttackType(-1000);
  EXPECT_EQ(s.attackType, 0);
  EXPECT_EQ(s.count, 11);
  EXPECT_EQ(s.chargeFlag, 0);
  EXPECT_EQ(s.attackChain, 0);
  EXPECT_TRUE(TakeSlots().empty());
}

TEST_F(AttackStart, ACodeWithoutARowStillEndsAWalk) {
  for (int16_t movestate : {1, 7}) {
    s.movestate = movestate;
    s.count = 13;
    // 220 has no row, yet walking states 1 and 7 still fall back to 0 while the count stays at 13.
    f->SetAttackType(220);
    EXPECT_EQ(s.attackType, 220);
    EXPECT_EQ(s.count, 13);
    EXPECT_EQ(s.movestate, 0);
  }
}

TEST_F(AttackStart, ARepeatWhileTheActionRunsIsSilent) {
  struct Case {
    int type;
    int16_t running;
    int32_t count;
    bool sounds;
  } cases[] = {
      {10, 10, 3, false},   {10, -10, 5, false},  {10, 10, 2, true},   {10, 1, 8, true},
      {144, 144, 3, false}, {151, 151, 4, false}, {151, 151, 1, true}, {108, 108, 3, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.type) + " over " + std::to_string(c.running) + " at " + std::to_string(c.count));
    s.attackType = c.running;
    s.count = c.count;
    TakeSlots();
    f->SetAttackType(c.type);
    EXPECT_EQ(!TakeSlots().empty(), c.sounds);
    // The count restarts at the row length whether or not the start sounds: 8, or 12 for 151 and
    // 24 for 108.
    EXPECT_EQ(s.count, c.type == 151 ? 12 : c.type == 108 ? 24 : 8);
  }
}

TEST_F(AttackStart, TheSoundPlaysAtTheFighter) {
  s.screenX = 120, s.boxWidth = 16, s.y = 300, s.z = 4;
  TakeSlots();
  f->SetAttackType(2);
  ASSERT_EQ(world.sounds.size(), 1u);
  const testworld::PlayedSound& played = world.sounds.back();
  EXPECT_EQ(played.slot, 1);
  // x is screenX + boxWidth = 120 + 16 = 136, while y and z are copied from the fighter.
  EXPECT_EQ(played.x, 136);
  EXPECT_EQ(played.y, 300);
  EXPECT_EQ(played.z, 4);
}

TEST_F(AttackStart, ASecondWorldHandsTheSoundLogBack) {
  { testworld::TestWorld other; }
  f->SetAttackType(2);
  EXPECT_EQ(TakeSlots(), std::vector<int>{1});
}

TEST_F(AttackStart, TheComboStepCycles) {
  std::vector<int32_t> steps;
  for (int i = 0; i < 4; ++i) {
    f->SetAttackType(14);
    steps.push_back(s.comboCount);
  }
  // Four starts give 1, 2, 3, 0, so the step wraps after 3.
  EXPECT_EQ(steps, (std::vector<int32_t>{1, 2, 3, 0}));
}

TEST_F(AttackStart, TheSwingTakesItsLengthAndSoundFromTheHeldKind) {
  struct Case {
    int16_t kind;
    int32_t count;
    int slot;
  } cases[] = {{11, 16, 13}, {12, 16, 6}, {15, 16, 20}, {17, 16, 6}, {0, 24, 6}, {3, 24, 6}};
  for (const Case& c : cases) {
    s.heldKind = c.kind;
    TakeSlots();
    f->SetAttackType(5);
    EXPECT_EQ(s.count, c.count) << c.kind;
    EXPECT_EQ(TakeSlots(), std::vector<int>{c.slot}) << c.kind;
  }
}

TEST_F(AttackStart, WithoutThePowerItemNothingIsDrawn) {
  s.itemEffects[20] = 0;
  SeedRandom(3);
  const int32_t first = Random();
  SeedRandom(3);
  // Each of these types rolls for power in the table, yet without the item none of them draws.
  for (int type : {5, 18, 24, 25, 102, 201, 255}) f->SetAttackType(type);
  EXPECT_EQ(Random(), first);
  EXPECT_EQ(s.chargeFlag, 0);
}

TEST_F(AttackStart, TheLuckBitDoesNotDecideTheDrawOfAttack18) {
  s.itemEffects[20] = 1;
  s.switches[8] = true;
  int powered = 0;
  for (int i = 0; i < 50; ++i) {
    f->SetAttackType(18);
    // chargeFlag is 1 only on a start whose roll hit.
    powered += s.chargeFlag;
  }
  EXPECT_GT(powered, 0);
  // Fifty starts, neither all powered nor none, show that the draw alone decides.
  EXPECT_LT(powered, 50);
}

TEST_F(AttackStart, AFaceTurnAndAirStartGiveNoJumpSound) {
  struct Case {
    int16_t facing, held, pushed, movestate;
    int16_t wantFacing, wantMovestate;
  } cases[] = {
      {0, 1, 0, 2, 1, 4}, {0, 0, 1, 0, 1, 3}, {1, -1, 0, 6, 0, 4}, {1, 1, 0, 3, 1, 3}, {0, -1, 0, 1, 0, 3},
  };
  for (const Case& c : cases) {
    s.facing = c.facing;
    f->input->moveXHeld = c.held;
    f->input->moveXPushed = c.pushed;
    s.movestate = c.movestate;
    s.takeType = 8;
    TakeSlots();
    f->SetAttackType(125);
    EXPECT_EQ(s.facing, c.wantFacing);
    EXPECT_EQ(s.movestate, c.wantMovestate);
    EXPECT_EQ(s.takeType, 8);
    // Only slot 42 plays, with no jump sound, and takeType 8 is kept.
    EXPECT_EQ(TakeSlots(), std::vector<int>{42});
  }
}

TEST_F(AttackStart, TurningRoundFlipsTheFacing) {
  for (int16_t facing : {0, 1}) {
    s.facing = facing;
    f->SetAttackType(-257);
    EXPECT_EQ(s.facing, 1 - facing);
    // The count is 96 in both directions.
    EXPECT_EQ(s.count, 96);
  }
}

// Twenty air starts of 108 in a row master move 156; a start on the ground begins the count again.
TEST_F(AttackStart, AirPracticeOf108MastersMove156) {
  // Above the ground at z 30 each start of 108 adds one to counter 12.
  s.z = 30;
  for (int i = 0; i < 19; ++i) f->SetAttackType(108);
  EXPECT_EQ(s.specialPoint[12], 19);
  EXPECT_EQ(s.masteredMoves[156], 0);
  s.z = 0;
  // A start at z 0 sets the counter back to 0.
  f->SetAttackType(108);
  EXPECT_EQ(s.specialPoint[12], 0);

  s.z = 30;
  for (int i = 0; i < 19; ++i) f->SetAttackType(108);
  // Drains the sounds of the 19 starts so that only the twentieth is checked.
  TakeSlots();
  s.count = 0;  // the start sound of 108 plays again
  f->SetAttackType(108);
  EXPECT_EQ(s.learnedMoves[156], 2);
  EXPECT_EQ(s.masteredMoves[156], 2);
  EXPECT_EQ(s.masteredMove, 156);
  // Slot 38 comes before 108's own slot 45 from the table.
  EXPECT_EQ(TakeSlots(), (std::vector<int>{38, 45}));
}

TEST_F(AttackStart, AirPracticeCountsOnlyForThePlayersSideOutsideVersusPlay) {
  struct Case {
    int16_t side;
    uint8_t versus;
    uint8_t mastered;
  } cases[] = {{-1, 0, 0}, {0, 0, 0}, {1, 1, 0}, {1, 0, 2}};
  for (const Case& c : cases) {
    s.side = c.side;
    // The last case sets this back to 0, so the loop leaves versus play off.
    g_versus = c.versus;
    s.masteredMoves[156] = c.mastered;
    s.specialPoint[12] = 5;
    s.z = 30;
    f->SetAttackType(108);
    EXPECT_EQ(s.specialPoint[12], 5) << c.side << " " << int(c.versus);
  }
}

}  // namespace
