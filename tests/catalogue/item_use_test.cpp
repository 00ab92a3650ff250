// Using items on a fighter's state record and taking lasting items back.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "catalogue/gbk_text.h"
#include "catalogue/item_list.h"
#include "chara/status.h"
#include "shell/game_random.h"

namespace {

// The order matches kStatFields, so a Stat value indexes that table; NoStat is 10, one past the
// end, so no field in the checks matches it.
enum Stat { Punch, Kick, Weapon, Throw, Agility, Jump, Guard, Defence, SpiritMax, StaminaMax, NoStat };

// Pointers to the ten stat members in Stat order, so a stat can be read or written by number
// through user.*kStatFields[k].
constexpr int16_t Status::*kStatFields[] = {&Status::punch,   &Status::kick,     &Status::weaponSkill,
                                            &Status::throwing, &Status::agility, &Status::jump,
                                            &Status::guard,    &Status::defence, &Status::spiritMax,
                                            &Status::staminaMax};

const std::string kName = G("阿明");

// Gives each stat a distinct value, 100 + k, then sets the maxima to 100 and 120 in place of the
// loop's 108 and 109. The move lists and switches are sized so that item use never has to grow
// them, unlike the bare record in the last test.
Status Fighter() {
  Status s;
  s.name = kName;
  for (int k = 0; k < 10; ++k) s.*kStatFields[k] = int16_t(100 + k);
  s.spirit = 50;
  s.spiritMax = 100;
  s.stamina = 60;
  s.staminaMax = 120;
  s.learnedMoves.resize(180);
  s.masteredMoves.resize(180);
  s.switches.resize(9);
  return s;
}

// Everything item use may touch in a state record.
struct Touched {
  // Holds the ten stats plus spirit at index 8, stamina at index 10 and two base values, so from
  // index 8 on it does not follow Stat numbering.
  std::array<int16_t, 14> values;
  std::array<uint8_t, 60> effects;
  std::vector<bool> boostFlags;
  int32_t boostTimer;
  std::vector<uint8_t> learned, mastered;
  int16_t specialMove;
  // The defaulted equality compares every member, so any single changed value fails a snapshot
  // comparison.
  bool operator==(const Touched&) const = default;
};

Touched Snapshot(const Status& s) {
  return {{s.punch, s.kick, s.weaponSkill, s.throwing, s.agility, s.jump, s.guard, s.defence, s.spirit, s.spiritMax,
           s.stamina, s.staminaMax, s.basePunch, s.baseStamina},
          s.itemEffects, s.switches, s.messageTimer, s.learnedMoves, s.masteredMoves, s.specialMove};
}

class ItemUseTest : public ::testing::Test {
 protected:
  // g_itemEffectTimer is global and item 250 writes it, so it is cleared before and after each
  // test to keep the tests independent.
  void SetUp() override { g_itemEffectTimer = 0; }
  void TearDown() override { g_itemEffectTimer = 0; }

  // Use returns true only for the items that UndoItem takes back, as the tests below check.
  bool Use(int item, Status& user) { return items.UseItem(&gauges, item, &user, &specialItems); }
  void Undo(int item, Status& user) { items.UndoItem(item, &user, &specialItems); }

  ItemList items;
  uint8_t gauges = 0;
  // Nine slots, one for each special-equipment item 200..208, indexed by item - 200.
  std::vector<uint8_t> specialItems = std::vector<uint8_t>(9);
};

TEST_F(ItemUseTest, LastingItemsAreTakenBackToTheValueTheyRaised) {
  struct Lasting {
    int item;
    Stat field;
    int amount;  // at multiplier 1
    int flag;    // -1: none
  };
  // Each entry gives the stat raised, the amount at multiplier 1 and the itemEffects byte that the
  // item sets to 1 on use and undo clears; items 150..154 only set a byte.
  std::vector<Lasting> lasting = {
      {70, Agility, 20, 0}, {71, Agility, 20, 1}, {72, Kick, 20, 2}, {73, Kick, 20, 3}, {74, Jump, 20, 4},
      {75, StaminaMax, 40, 5}, {76, Guard, 20, 35}, {77, Punch, 20, 12}, {78, Weapon, 20, 24},
      {79, Throw, 20, 22}, {80, Defence, 20, 13}, {81, SpiritMax, 40, 14}, {82, Defence, 20, 23},
      {83, Weapon, 20, 20}, {84, Kick, 20, 21}, {85, Throw, 20, 25}, {86, Jump, 20, 30}, {87, Punch, 20, 40},
      {88, Guard, 20, 29}, {89, SpiritMax, 40, 47}, {90, StaminaMax, 40, 28}, {91, Agility, 20, 31},
      {92, Agility, 20, 55}, {93, Weapon, 20, 32}, {94, Kick, 20, 33}, {95, Defence, 20, 34},
      {96, Throw, 20, 36}, {97, Throw, 20, 38}, {98, SpiritMax, 40, 41}, {99, Defence, 20, 44},
      {100, Jump, 20, 45}, {101, Guard, 20, 46}, {102, StaminaMax, 40, 48}, {103, Punch, 20, 49},
      {104, Weapon, 20, 51}, {105, StaminaMax, 40, 52}, {106, Guard, 20, 53}, {107, Punch, 20, 54},
      {108, Jump, 20, 56}, {109, SpiritMax, 40, 59},
      {150, NoStat, 0, 15}, {151, NoStat, 0, 16}, {152, NoStat, 0, 17}, {153, NoStat, 0, 18}, {154, NoStat, 0, 19},
      {35, Punch, 0, -1},  // an undefined number: a punch item of price 0 raises nothing
  };
  for (int k = 0; k < 10; ++k) {
    // Items 50..59 raise stat k by 10 (20 for the two maxima) and items 60..69 by 30 (60 for the
    // maxima); neither group sets a flag.
    lasting.push_back({50 + k, Stat(k), k < 8 ? 10 : 20, -1});
    lasting.push_back({60 + k, Stat(k), k < 8 ? 30 : 60, -1});
  }

  // Multiplier 2 comes from itemEffects byte 16, the byte that item 151 sets, which doubles every
  // raise.
  for (int m : {1, 2}) {
    for (const Lasting& l : lasting) {
      SCOPED_TRACE("item " + std::to_string(l.item) + ", multiplier " + std::to_string(m));
      Status user = Fighter();
      user.itemEffects[16] = uint8_t(m == 2);
      // Setting the flag to 7 first checks that use writes exactly 1 and undo writes exactly 0,
      // rather than counting up or down.
      if (l.flag >= 0) user.itemEffects[l.flag] = 7;  // the flag ends at 0 whatever it held
      // Item 75 sets the item timer to 960 whatever value it held before.
      if (l.item == 75) user.setItemTimer(5);
      const Touched before = Snapshot(user);

      EXPECT_TRUE(Use(l.item, user));
      EXPECT_EQ(items.resultLines.size(), 1u);
      for (int k = 0; k < 10; ++k) {
        int raised = k == l.field ? l.amount * m : 0;
        // Stat k maps to Touched index k for the first eight stats, SpiritMax to 9 and StaminaMax
        // to 11. For item 75 at multiplier 2, staminaMax goes from 120 to 120 + 80 = 200.
        EXPECT_EQ(user.*kStatFields[k], before.values[k < 8 ? k : (k == SpiritMax ? 9 : 11)] + raised) << "stat " << k;
      }
      if (l.flag >= 0) {
        EXPECT_EQ(user.itemEffects[l.flag], 1);
      }
      if (l.item == 75) {
        EXPECT_EQ(user.itemTimer(), 960);
      }

      // After undo the record must equal the snapshot taken before use, except for the cleared
      // flag and, for item 75, the cleared timer byte.
      Undo(l.item, user);
      Touched expected = before;
      if (l.flag >= 0) expected.effects[l.flag] = 0;
      if (l.item == 75) expected.effects[8] = 0;  // the regeneration period, bytes 8..11
      EXPECT_EQ(Snapshot(user), expected);
    }
  }
}

TEST_F(ItemUseTest, TakingBackUsesTheMultiplierOfTheMoment) {
  Status user = Fighter();
  // Item 50 at multiplier 1 raises punch from 100 to 110.
  EXPECT_TRUE(Use(50, user));
  EXPECT_EQ(user.punch, 110);
  EXPECT_TRUE(Use(151, user));  // the double-effect item
  // Undo reads the multiplier at the moment it runs: item 151 is now active, so undo subtracts 20
  // rather than the 10 that was added, leaving 90.
  Undo(50, user);
  EXPECT_EQ(user.punch, 90);
  Undo(151, user);
  EXPECT_EQ(user.itemEffects[16], 0);

  // Two of the same item share one flag: taking one back clears it while the other still raises the stat.
  Status twice = Fighter();
  // Agility starts at 104; two uses raise it to 144 and one undo brings it back to 124, while the
  // shared flag byte 0 is already cleared.
  Use(70, twice);
  Use(70, twice);
  Undo(70, twice);
  EXPECT_EQ(twice.agility, 124);
  EXPECT_EQ(twice.itemEffects[0], 0);
}

TEST_F(ItemUseTest, OtherItemsAreNotTakenBack) {
  // Refills, lodging, the timed boost, a book, special equipment, the lucky star, readied actions, and
  // kinds item use does not know.
  for (int item : {0, 13, 12, 18, 25, 29, 30, 300, 200, 201, 202, 203, 204, 207, 208, 250, 251, 252, 253, 205, 206,
                   209}) {
    SCOPED_TRACE("item " + std::to_string(item));
    Status user = Fighter();
    user.spirit = 20;
    user.stamina = 20;
    // Seeding by item number makes the panacea's random draw, and any other draw, repeat on every
    // run.
    SeedRandom(uint32_t(item));
    // Each item here returns false; undo is still called on it to check that it changes nothing.
    EXPECT_FALSE(Use(item, user));
    const Touched afterUse = Snapshot(user);
    const std::vector<uint8_t> specialAfterUse = specialItems;
    const uint8_t gaugesAfterUse = gauges;
    const int32_t timerAfterUse = g_itemEffectTimer;
    const std::vector<std::string> lines = items.resultLines;
    Undo(item, user);
    EXPECT_EQ(Snapshot(user), afterUse);
    EXPECT_EQ(specialItems, specialAfterUse);
    EXPECT_EQ(gauges, gaugesAfterUse);
    EXPECT_EQ(g_itemEffectTimer, timerAfterUse);
    EXPECT_EQ(items.resultLines, lines);  // taking back writes no lines
  }
}

TEST_F(ItemUseTest, RecoveryItemsRefillAndCapAtTheMaximum) {
  // Each line is the fighter's name and a possessive, followed either by the stat and its amount
  // or by the full message; blank counts are part of the expected bytes.
  const std::string of = kName + G("的", 2), recovered = G("恢复了！！", 6);
  const std::string spirit = G("气力", 8), stamina = G("体力", 10);
  const std::string spiritFull = G("气力已达最大！！", 12), staminaFull = G("体力已达最大！！", 14);
  struct Case {
    const char* what;
    int item;
    int spirit, stamina;
    bool outOfPlay, heartyEater;
    int expectedSpirit, expectedStamina;
    std::vector<std::string> lines;
  } cases[] = {
      {"medicine lands on the maximum", 13, 90, 60, false, false, 100, 60, {of + spirit + "1000" + recovered}},
      {"medicine passes the maximum", 13, 95, 60, false, false, 100, 60, {of + spiritFull}},
      {"out of play: amount shown, nothing added", 13, 50, 60, true, false, 50, 60, {of + spirit + "1000" + recovered}},
      {"out of play above the maximum: capped", 13, 120, 60, true, false, 100, 60, {of + spiritFull}},
      {"food", 0, 50, 60, false, false, 50, 70, {of + stamina + "1000" + recovered}},
      {"food with half as much again", 25, 50, 60, false, true, 50, 112, {of + stamina + "5020" + recovered}},
      {"food with half as much again, capped", 25, 50, 100, false, true, 50, 120, {of + staminaFull}},
      {"lodging", 12, 10, 10, false, false, 100, 120, {of + staminaFull, of + spiritFull}},
      {"lodging out of play", 12, 10, 10, true, false, 10, 10, {of + staminaFull, of + spiritFull}},
      {"tonic", 29, 50, 60, false, false, 75, 85, {of + spirit + "2050" + recovered, of + stamina + "2050" + recovered}},
      {"stimulant", 30, 50, 60, false, false, 50, 100, {of + stamina + "4000" + recovered}},
  };
  // Each case starts from a fresh fighter with the given spirit and stamina; byte 34 marks a
  // fighter who gets half as much again from food.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Status user = Fighter();
    user.spirit = int16_t(c.spirit);
    user.stamina = int16_t(c.stamina);
    user.outOfPlay = c.outOfPlay;
    user.itemEffects[34] = c.heartyEater;
    items.resultLines.clear();
    // Item 13 adds 10 spirit: from 90 it lands exactly on 100 and shows 10 as "1000"; from 95 it
    // would reach 105, so spirit is capped at 100 and the full message replaces the amount.
    EXPECT_FALSE(Use(c.item, user));
    EXPECT_EQ(user.spirit, c.expectedSpirit);
    EXPECT_EQ(user.stamina, c.expectedStamina);
    // Lodging writes the stamina line before the spirit line, and out of play it still writes both
    // full messages while leaving the values at 10.
    EXPECT_EQ(items.resultLines, c.lines);
  }
}

TEST_F(ItemUseTest, OnlyTheStimulantKeepsEarlierLines) {
  std::vector<Status> party = {Fighter(), Fighter(), Fighter()};
  items.resultLines.clear();
  // The stimulant appends one line per use, so three members leave three lines.
  for (Status& member : party) Use(30, member);
  EXPECT_EQ(items.resultLines.size(), 3u);
  // Food clears earlier lines before writing its own, so one line remains.
  Use(0, party[0]);
  EXPECT_EQ(items.resultLines.size(), 1u);
}

TEST_F(ItemUseTest, StatItemsAndEquipmentReportTheirLines) {
  Status user = Fighter();
  user.itemEffects[16] = 1;
  EXPECT_TRUE(Use(50, user));
  EXPECT_EQ(user.punch, 120);  // doubled, while the line shows the single amount
  EXPECT_EQ(items.resultLines, (std::vector<std::string>{kName + G("的拳力", 8) + G("增加了１０！！", 2)}));

  // Item 69 raises stamina maximum by 120 here, but its line shows the single amount, 60.
  EXPECT_TRUE(Use(69, user));
  EXPECT_EQ(items.resultLines, (std::vector<std::string>{kName + G("的体力最大值", 12) + G("增加了６０！！", 2)}));

  // Item 35 is an undefined number that reads as a punch item, so its line is only the name and
  // the stat label, with no amount.
  EXPECT_TRUE(Use(35, user));
  EXPECT_EQ(items.resultLines, (std::vector<std::string>{kName + G("的拳力", 8)}));

  struct Line {
    int item;
    std::string text;
  } lines[] = {
      {70, kName + G("的　敏捷　增加了２０！！", 8)},
      {79, kName + G("　　获得技能的等级增加了！！", 8)},
      {92, G("在坡道上　↓↓滑动！！", 2)},  // without the name
      {105, G("！！！", 44)},
      {150, G("从现在开始　属性提升２倍", 24)},
      {152, ""},
  };
  // Each use replaces the previous line, so the list always holds one line; item 152 writes a
  // single empty line rather than none.
  for (const Line& l : lines) {
    EXPECT_TRUE(Use(l.item, user));
    EXPECT_EQ(items.resultLines, (std::vector<std::string>{l.text})) << l.item;
  }
  // Item 152 has set byte 17, its flag in the lasting table.
  EXPECT_EQ(user.itemEffects[17], 1);
}

// A seed whose first draw gives `outcome` as a random number below 11.
uint32_t SeedFor(int outcome) {
  // Tries seeds from 0 upward, reseeding each time, until the first draw scaled by 11/32768 equals
  // outcome. With draws below 32768, outcome 3 needs a draw from 8937 to 11915. The loop has no
  // upper bound.
  for (uint32_t seed = 0;; ++seed) {
    SeedRandom(seed);
    if (Random() * 11 / 32768 == outcome) return seed;
  }
}

TEST_F(ItemUseTest, ThePanaceaDrawsOneTimedBoost) {
  const std::vector<std::string> smile = {kName + G("　　微笑！！", 12)};

  Status user = Fighter();
  user.outOfPlay = 1;  // the boost does not look at it
  // Outcome 3 raises throwing by 25, from 103 to 128, sets switch 3 and starts a 3600 message
  // timer; the panacea returns false, so it is not taken back.
  SeedRandom(SeedFor(3));
  EXPECT_FALSE(Use(18, user));
  EXPECT_EQ(items.resultLines, smile);
  EXPECT_EQ(user.throwing, 128);
  EXPECT_TRUE(user.switches[3]);
  EXPECT_EQ(user.messageTimer, 3600);

  user.messageTimer = 100;
  // A second draw of 3 finds switch 3 already set, so throwing stays at 128 and only the timer
  // restarts, from 100 to 3600.
  SeedRandom(SeedFor(3));
  Use(18, user);
  EXPECT_EQ(user.throwing, 128);  // already raised: only the timer restarts
  EXPECT_EQ(user.messageTimer, 3600);

  user.spirit = 70;
  // Outcome 8 refills spirit to its maximum, from 70 to 100.
  SeedRandom(SeedFor(8));
  Use(18, user);
  EXPECT_EQ(user.spirit, 100);
  EXPECT_EQ(user.messageTimer, 3600);

  user.stamina = 30;
  // Outcome 9 adds 50 stamina, from 30 to 80, which stays below the maximum of 120.
  SeedRandom(SeedFor(9));
  Use(18, user);
  EXPECT_EQ(user.stamina, 80);

  // Outcome 10 sets switch 8 and writes 1800 over the 3600 that was still running.
  SeedRandom(SeedFor(10));
  Use(18, user);
  EXPECT_TRUE(user.switches[8]);
  EXPECT_EQ(user.messageTimer, 1800);  // also when a longer boost was running
}

TEST_F(ItemUseTest, SpecialEquipmentBooksAndActions) {
  Status user = Fighter();
  // Item 201 sets slot 1 to 2, raises gauges to 1 and returns false.
  EXPECT_FALSE(Use(201, user));
  EXPECT_EQ(specialItems, (std::vector<uint8_t>{0, 2, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(gauges, 1);
  EXPECT_EQ(items.resultLines, (std::vector<std::string>{G("可以看到敌人的属性", 24)}));
  // The slot index is item - 200, so these items fill slots 2, 3, 4, 7 and 8.
  for (int item : {202, 203, 204, 207, 208}) Use(item, user);
  EXPECT_EQ(specialItems, (std::vector<uint8_t>{0, 2, 2, 2, 2, 0, 0, 2, 2}));

  for (int item : {205, 206, 209, 253, -1, 500}) {
    // Starting from an "old" line checks that these numbers clear resultLines and leave the slots
    // untouched.
    items.resultLines.assign(1, "old");
    EXPECT_FALSE(Use(item, user)) << item;
    EXPECT_TRUE(items.resultLines.empty()) << item;
  }
  EXPECT_EQ(specialItems, (std::vector<uint8_t>{0, 2, 2, 2, 2, 0, 0, 2, 2}));

  // Item 250 starts the global effect timer at 481.
  EXPECT_FALSE(Use(250, user));
  EXPECT_EQ(g_itemEffectTimer, 481);
  EXPECT_EQ(items.resultLines, (std::vector<std::string>{G("这是激动人心的片刻", 14)}));

  // A book learns and masters the move at book - 300, setting both entries to 2.
  EXPECT_FALSE(Use(307, user));
  EXPECT_EQ(user.learnedMoves[7], 2);
  EXPECT_EQ(user.masteredMoves[7], 2);
  EXPECT_EQ(items.resultLines,
            (std::vector<std::string>{kName + G("的", 2) + items.names[307] + G("　　已掌握！！", 2)}));

  // With heldKind 13, item 251 writes one empty line and leaves specialMove at 0; with heldKind 0
  // it sets specialMove to 12, and item 252 then sets it to 17.
  user.heldKind = 13;
  EXPECT_FALSE(Use(251, user));
  EXPECT_EQ(user.specialMove, 0);
  EXPECT_EQ(items.resultLines, (std::vector<std::string>{""}));
  user.heldKind = 0;
  Use(251, user);
  EXPECT_EQ(user.specialMove, 12);
  EXPECT_EQ(items.resultLines, (std::vector<std::string>{kName + G("…", 42)}));
  Use(252, user);
  EXPECT_EQ(user.specialMove, 17);
  EXPECT_EQ(items.resultLines, (std::vector<std::string>{kName + G("拿出了炸弹…", 12)}));
}

TEST_F(ItemUseTest, ShortListsOfTheRecordAreGrownNotOverrun) {
  Status user;  // a bare record: no move lists, no boost flags
  specialItems.clear();
  // Book 406 needs move 106, so learnedMoves grows to 107 entries to reach it.
  Use(406, user);
  EXPECT_EQ(user.learnedMoves.size(), 107u);
  EXPECT_EQ(user.learnedMoves[106], 2);
  // Item 208 grows the cleared slot list back to 9 entries so that slot 8 exists.
  Use(208, user);
  EXPECT_EQ(specialItems.size(), 9u);
  EXPECT_EQ(specialItems[8], 2);
  // Outcome 10 needs switch 8, so the empty switch list grows to 9.
  SeedRandom(SeedFor(10));
  Use(18, user);
  EXPECT_EQ(user.switches.size(), 9u);
  EXPECT_TRUE(user.switches[8]);
}

}  // namespace
