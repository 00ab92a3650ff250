// The family record's travel timer and constructor, and the party's parallel bag lists.
#include <gtest/gtest.h>

#include <vector>

#include "catalogue/family.h"
#include "catalogue/party.h"

namespace {

// Only the level, the fourth argument, varies between these records; it picks the travel period,
// and the other arguments are placeholders that the timer tests never read.
Family MakeFamily(int32_t level) {
  return Family(3, {7, 8}, {0, 1}, level, -1, {}, "", {}, 2, {}, {}, {}, {}, {}, {}, 0, {}, {}, {}, nullptr, nullptr,
                0, -1);
}

// The calls (1-based) after which sendFlag was 1, over `calls` calls.
std::vector<int> RaisingCalls(Family& family, int calls) {
  // Ticks once per loop and records the call number whenever sendFlag reads 1 right after that
  // tick, so a flag that stayed up over several calls would show up as several entries.
  std::vector<int> raised;
  for (int call = 1; call <= calls; ++call) {
    family.Tick();
    if (family.sendFlag == 1) raised.push_back(call);
  }
  return raised;
}

TEST(FamilyTest, TheFlagRisesOnlyOnTheCallThatCompletesAPeriod) {
  Family level6 = MakeFamily(6);
  // Level 6 completes a period every 360 calls, so 1100 calls raise the flag at 360, 720 and 1080.
  // sendCount then holds 1100 - 1080 = 20, which shows the count restarts on each completion, and
  // the flag is back to 0 after the last call, which completed nothing.
  EXPECT_EQ(RaisingCalls(level6, 1100), (std::vector<int>{360, 720, 1080}));
  EXPECT_EQ(level6.sendCount, 20);
  EXPECT_EQ(level6.sendFlag, 0);

  Family level0 = MakeFamily(0);
  // Level 0 has the longest period, 3840 calls, so 7680 calls raise the flag exactly twice.
  EXPECT_EQ(RaisingCalls(level0, 7680), (std::vector<int>{3840, 7680}));

  struct Period {
    int level, frames;
  } periods[] = {{1, 2880}, {2, 1920}, {3, 1440}, {4, 960}, {5, 720}};
  for (const Period& p : periods) {
    Family family = MakeFamily(p.level);
    EXPECT_EQ(RaisingCalls(family, p.frames), (std::vector<int>{p.frames})) << "level " << p.level;
  }
}

TEST(FamilyTest, ALevelOutsideTheTableNeverMoves) {
  // Levels 7 and -1 fall outside the period table: sendCount climbs to 4000 without restarting,
  // and the flag never rises.
  for (int level : {7, -1}) {
    Family family = MakeFamily(level);
    EXPECT_TRUE(RaisingCalls(family, 4000).empty());
    EXPECT_EQ(family.sendCount, 4000);
  }
}

TEST(FamilyTest, ConstructionCopiesTheRowAndStartsWithNoEvent) {
  // Every argument is distinct, so swapping two parameters of the same type, such as two of the
  // nine int32_t line lists, would show as a wrong value.
  Family family(4, {10, 11, 12}, {0, 0, 1}, 5, 2, {3, 4}, "name", {"t0", "t1"}, 1, {153}, {20}, {30}, {40},
                {51, 52}, {60}, 1, {70}, {80}, {90}, nullptr, nullptr, 6, 9);
  EXPECT_EQ(family.typeIndex, 4);
  EXPECT_EQ(family.members, (std::vector<int16_t>{10, 11, 12}));
  EXPECT_EQ(family.memberFlags, (std::vector<uint8_t>{0, 0, 1}));
  EXPECT_EQ(family.level, 5);
  EXPECT_EQ(family.dataRow, 2);
  EXPECT_EQ(family.dataBytes, (std::vector<uint8_t>{3, 4}));
  EXPECT_EQ(family.name, "name");
  EXPECT_EQ(family.texts, (std::vector<std::string>{"t0", "t1"}));
  EXPECT_EQ(family.roamKind, 1);
  // The nine line lists keep their order of arguments.
  EXPECT_EQ(family.lines, (std::vector<int32_t>{153}));
  EXPECT_EQ(family.repeatLines, (std::vector<int32_t>{20}));
  EXPECT_EQ(family.lines3, (std::vector<int32_t>{30}));
  EXPECT_EQ(family.lines4, (std::vector<int32_t>{40}));
  EXPECT_EQ(family.followUpLines, (std::vector<int32_t>{51, 52}));
  EXPECT_EQ(family.lines6, (std::vector<int32_t>{60}));
  EXPECT_EQ(family.answerMode, 1);
  EXPECT_EQ(family.answerLines, (std::vector<int32_t>{70}));
  EXPECT_EQ(family.lines8, (std::vector<int32_t>{80}));
  EXPECT_EQ(family.lines9, (std::vector<int32_t>{90}));
  EXPECT_EQ(family.bossBgm, 6);
  EXPECT_EQ(family.processIndex, 9);
  // The event and timer fields are not constructor arguments and start at 0.
  EXPECT_EQ(family.eventKind, 0);
  EXPECT_EQ(family.eventDone, 0);
  EXPECT_EQ(family.sendCount, 0);
  EXPECT_EQ(family.sendFlag, 0);
  EXPECT_EQ(family.removeFlag, 0);
}

TEST(PartyTest, BagEntriesAndInUseBitsStayParallel) {
  Party party;
  EXPECT_EQ(party.money, 0);
  EXPECT_TRUE(party.items.empty() && party.inUse.empty() && party.items2.empty());
  // AddItem appends the item and a false in-use bit together, so both lists hold four entries
  // here.
  for (int16_t item : {50, 151, 70, 13}) party.AddItem(item);
  party.inUse[1] = true;
  party.inUse[3] = true;
  // Erasing entry 2 (item 70) removes that index from both lists, so the in-use bits of items 151
  // and 13 move down with their items.
  party.EraseItem(2);
  EXPECT_EQ(party.items, (std::vector<int16_t>{50, 151, 13}));
  EXPECT_EQ(party.inUse, (std::vector<bool>{false, true, true}));
  party.EraseItem(0);
  // An index past the end changes neither list.
  party.EraseItem(7);  // no such entry
  EXPECT_EQ(party.items, (std::vector<int16_t>{151, 13}));
  EXPECT_EQ(party.inUse, (std::vector<bool>{true, true}));
}

}  // namespace
