// The scenario while the party is in town: the switches, the outcome of a home visit, the pass over
// the entries in every town frame, the teams it puts on the map and the companions it brings.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "catalogue/calculate_status.h"
#include "catalogue/family.h"
#include "game/game_globals.h"
#include "game/story_switches.h"
#include "play/spawn_fighter.h"
#include "shell/game_random.h"
#include "story/new_families.h"
#include "story/stage_entry.h"
#include "town/town_scenario.h"
#include "town/town_fixture.h"

namespace town_scenario_test {

using partytest::PartyStage;
using towntest::Visit;

// One scenario entry as SetEntries spreads it over the stage's parallel tables: the switches it
// waits for, its kind, its target, the switch list it acts on and a second list that only some
// kinds use.
struct Entry {
  std::vector<int16_t> conditions;
  int16_t kind;
  int16_t target;
  std::vector<int16_t> raised = {};
  std::vector<int16_t> second = {};
};

// The entries given, all open, with `extraBytes` of them (the last ones) opened by an ending; switch 0
// set as a story start leaves it.
void SetEntries(CScreenStage& s, const std::vector<Entry>& entries, std::vector<uint8_t> extraBytes = {}) {
  // Every table is emptied first, so entries from an earlier SetEntries in the same test do not
  // linger.
  s.processRows.clear();
  s.processList.clear();
  s.processParams.clear();
  s.processSetRows.clear();
  s.processAltRows.clear();
  // Entry j lands at index j of all five tables, which keeps them the same length.
  for (const Entry& e : entries) {
    s.processRows.push_back(e.conditions);
    s.processList.push_back(e.kind);
    s.processParams.push_back(e.target);
    s.processSetRows.push_back(e.raised);
    s.processAltRows.push_back(e.second);
  }
  s.extraProcessBytes = std::move(extraBytes);
  // One done bit per entry, all clear, so every entry starts open.
  s.defeatedFamilies.assign(entries.size(), false);
  // Only switch 0 exists afterwards; the list grows when a higher switch is raised, lowered or
  // tested.
  s.totalSwitches.assign(1, true);
}

// A switch past the end of the list reads as off.
bool On(const CScreenStage& s, size_t n) { return n < s.totalSwitches.size() && s.totalSwitches[n]; }
// An entry past the end of the done bits reads as open.
bool Done(const CScreenStage& s, size_t j) { return j < s.defeatedFamilies.size() && s.defeatedFamilies[j]; }

// The stage holds its families as raw pointers, so each is deleted before the list is emptied.
void ClearFamilies(CScreenStage& s) {
  for (Family* f : s.families) delete f;
  s.families.clear();
}

// ===== Switches and the visit outcome =====

TEST(TownSwitches, GrowOnDemandAndNegativeNumbersTouchNothing) {
  partytest::WithParty([](PartyStage& p) {
    CScreenStage& s = p.s;
    s.totalSwitches.assign(10, false);
    // Raising switch 40 on a list of 10 grows it to 41 with only that switch on.
    RaiseSwitch(s, 40);
    ASSERT_EQ(s.totalSwitches.size(), 41u);
    EXPECT_EQ(std::count(s.totalSwitches.begin(), s.totalSwitches.end(), true), 1);
    EXPECT_TRUE(s.totalSwitches[40]);
    // Lowering grows the list as well, here to 46 for switch 45.
    LowerSwitch(s, 45);
    EXPECT_EQ(s.totalSwitches.size(), 46u);
    EXPECT_TRUE(s.totalSwitches[40]) << "lowering another switch leaves this one";
    // Raising a switch that is already on changes nothing.
    RaiseSwitch(s, 3);
    RaiseSwitch(s, 3);
    EXPECT_TRUE(s.totalSwitches[3]);
    const std::vector<bool> before = s.totalSwitches;
    // Negative numbers neither grow nor change the list.
    RaiseSwitch(s, -1);
    LowerSwitch(s, -3);
    EXPECT_TRUE(TestSwitch(s, -2)) << "a negative switch holds nothing back";
    EXPECT_EQ(s.totalSwitches, before);
    // Testing a switch past the end grows the list too, here to 51, and reads it as off.
    EXPECT_FALSE(TestSwitch(s, 50));
    EXPECT_EQ(s.totalSwitches.size(), 51u);
  });
}

TEST(TownVisitOutcome, FinishesTheVisitsEntryAndForgetsIt) {
  partytest::WithParty([](PartyStage& p) {
    CScreenStage& s = p.s;
    // Entry 1 (kind 4) raises nothing; entry 2 (kind 4) waits on switch 9 and raises 4, 12 and 4
    // again.
    SetEntries(s, {{{}, 13, 1}, {{}, 4, 0, {}}, {{9}, 4, 0, {4, 12, 4}}});
    s.totalSwitches.assign(5, false);
    // An entry with an empty switch list: only its done bit.
    s.processRow = 1;
    s.eventTalkRow = 3;
    s.eventIndex = 2;
    town::g_outcomePending = true;
    town::ApplyVisitOutcome(s);
    EXPECT_EQ(s.defeatedFamilies, (std::vector<bool>{false, true, false}));
    EXPECT_EQ(s.totalSwitches, std::vector<bool>(5, false));
    EXPECT_EQ(s.processRow, 0);
    EXPECT_EQ(s.eventTalkRow, 0);
    EXPECT_EQ(s.eventIndex, 0);
    EXPECT_FALSE(town::g_outcomePending);
    // Its own conditions play no part; the list grows to its highest switch, a repeat is harmless.
    s.processRow = 2;
    town::ApplyVisitOutcome(s);
    EXPECT_TRUE(Done(s, 2));
    ASSERT_EQ(s.totalSwitches.size(), 13u);
    EXPECT_TRUE(s.totalSwitches[4]);
    EXPECT_TRUE(s.totalSwitches[12]);
    EXPECT_EQ(std::count(s.totalSwitches.begin(), s.totalSwitches.end(), true), 2);
    // An entry number that names no entry finishes nothing.
    s.processRow = 7;
    town::ApplyVisitOutcome(s);
    EXPECT_EQ(s.defeatedFamilies.size(), 3u);
    EXPECT_EQ(s.processRow, 0);
  });
}

TEST(TownVisitOutcome, LeavingTheHomeActsInThatFrameAndTheReturnDoesNotRepeatTheTalk) {
  partytest::WithParty([](PartyStage& p) {
    Visit v(p, town::kHome, 2, 1);
    CScreenStage& s = v.s;
    // Companion row 0 brings chara row 6.
    s.partyJoinRows = {{6}};
    // Entry 2 waits for the talk's switch, entry 0 for entry 2's: it comes before it in the pass.
    SetEntries(s, {{{7}, 7, -1, {6}}, {{}, 4, 0, {5}}, {{5}, 1, 0, {7}}});
    s.homeTalkLines = {{0, 1}};
    s.homeTalkCharas = {-1};
    // Entry 1 is the first live kind-4 entry, the one the home's talk belongs to.
    ASSERT_EQ(story::FirstLiveScenarioRow(s, 4), 1);
    s.processRow = 1;
    const size_t party = s.party.size();
    // The home leaves for the companion choice with its talk held.
    town::g_outcomePending = true;
    v.Frame();
    EXPECT_TRUE(Done(s, 1));
    EXPECT_TRUE(On(s, 5));
    EXPECT_TRUE(Done(s, 2)) << "the outcome's switches are seen by the pass of the same frame";
    EXPECT_TRUE(On(s, 7));
    EXPECT_EQ(s.party.size(), party + 1);
    EXPECT_FALSE(Done(s, 0)) << "an entry before the one that completes it waits for the next frame";
    EXPECT_FALSE(town::g_outcomePending);
    EXPECT_EQ(s.processRow, 0);
    // The companion choice comes back to the greeting: no outcome again, the talk is not offered again.
    s.mode = town::kTownMode;
    s.modeStep = 1;
    s.firstFrame = 1;
    v.Frame();
    // Entry 0 now sees switch 7 and raises 6; no second companion joins and no kind-4 entry is
    // live any more.
    EXPECT_TRUE(Done(s, 0));
    EXPECT_TRUE(On(s, 6));
    EXPECT_EQ(s.party.size(), party + 1);
    EXPECT_EQ(story::FirstLiveScenarioRow(s, 4), -1);
  });
}

// ===== The pass =====

TEST(TownScenario, EntriesThatReopenAndCloseOthers) {
  partytest::WithParty([](PartyStage& p) {
    CScreenStage& s = p.s;
    // Kind 8 naming itself reopens itself and is then done; it lowers its list and raises the second.
    SetEntries(s, {{{}, 8, 0, {3}, {4, 3}}});
    RaiseSwitch(s, 3);
    town::RunTownScenario(s);
    EXPECT_TRUE(Done(s, 0));
    EXPECT_TRUE(On(s, 3)) << "lowered first, raised after";
    EXPECT_TRUE(On(s, 4));

    // Kinds 9 and 11 without conditions act in every frame and are never done.
    SetEntries(s, {{{}, 9, 2, {8}}, {{}, 11, 3, {9}}, {{}, 13, 1}, {{}, 13, 1}});
    s.defeatedFamilies[2] = true;
    // Each frame first sets entry 2 done and entry 3 open, so the pass has to undo both again.
    for (int frame = 0; frame < 3; ++frame) {
      LowerSwitch(s, 8);
      LowerSwitch(s, 9);
      s.defeatedFamilies[2] = true;
      s.defeatedFamilies[3] = false;
      town::RunTownScenario(s);
      EXPECT_TRUE(On(s, 8) && On(s, 9)) << "frame " << frame;
      EXPECT_FALSE(Done(s, 2));
      EXPECT_TRUE(Done(s, 3));
      EXPECT_FALSE(Done(s, 0) || Done(s, 1));
    }
    // A kind-9 entry lowers its own conditions: it waits until they are raised again.
    SetEntries(s, {{{5}, 9, 1, {6}}, {{}, 13, 1}});
    RaiseSwitch(s, 5);
    town::RunTownScenario(s);
    EXPECT_FALSE(On(s, 5));
    EXPECT_TRUE(On(s, 6));
    // With switch 5 lowered by the first pass, the entry does not act again, so 6 stays off.
    LowerSwitch(s, 6);
    town::RunTownScenario(s);
    EXPECT_FALSE(On(s, 6));

    // Kind 10 closes an entry before the pass reaches it; a target naming no entry changes no bit.
    SetEntries(s, {{{}, 10, 1, {2}}, {{}, 7, -1, {3}}, {{}, 10, 40, {4}}, {{}, 8, -3, {}, {5}}});
    town::RunTownScenario(s);
    EXPECT_EQ(s.defeatedFamilies, (std::vector<bool>{true, true, true, true}));
    EXPECT_FALSE(On(s, 3));
    EXPECT_TRUE(On(s, 2) && On(s, 4) && On(s, 5));
  });
}

// The boss music may still be on after the party left a boss fight for the town: a call that takes a
// family off the map goes at once, and the entries that need its switches follow in the same pass.
TEST(TownScenario, ACallOffTheMapGoesAtOnceWhateverMusicIsLeftOn) {
  partytest::WithParty([](PartyStage& p) {
    CScreenStage& s = p.s;
    s.bgm2Active = 1;
    s.families.push_back(
        new Family(3, {}, {}, 0, -1, {}, "", {}, 0, {}, {}, {}, {}, {}, {}, 0, {}, {}, {}, nullptr, nullptr, 0, 0));
    // Placed on the stage and area being played, the map the party is on.
    s.families[0]->stageNo = s.stageNumber;
    s.families[0]->areaNo = s.areaNumber;
    // Entry 1 waits on switch 8, which entry 0 raises in the same pass; it targets entry 0, which
    // is already done.
    SetEntries(s, {{{}, 7, 3, {8}}, {{8}, 10, 0, {9}}});
    town::RunTownScenario(s);
    EXPECT_EQ(s.families[0]->removeFlag, 1);
    EXPECT_TRUE(Done(s, 0) && Done(s, 1));
    EXPECT_TRUE(On(s, 8) && On(s, 9));
    ClearFamilies(s);
    s.bgm2Active = 0;
  });
}

TEST(TownScenario, KindsOfOtherScreensStayOpen) {
  partytest::WithParty([](PartyStage& p) {
    CScreenStage& s = p.s;
    // None of these kinds, nor -1, acts in the town: no done bit, no switch, no change to the play
    // countdown or the story switch.
    const int16_t kinds[] = {2, 3, 4, 5, 13, 14, 16, 18, 19, 20, 21, 22, -1};
    for (int16_t kind : kinds) {
      SetEntries(s, {{{}, kind, 0, {3}}});
      const int32_t countdown = s.playCountdown;
      const uint8_t story = s.storySwitch;
      town::RunTownScenario(s);
      EXPECT_FALSE(Done(s, 0)) << "kind " << kind;
      EXPECT_FALSE(On(s, 3)) << "kind " << kind;
      EXPECT_EQ(s.playCountdown, countdown);
      EXPECT_EQ(s.storySwitch, story);
    }
  });
}

TEST(TownScenario, ExtraEntriesWaitForAnEndingAndItsValue) {
  partytest::WithParty([](PartyStage& p) {
    CScreenStage& s = p.s;
    // g_endingSeen is global, so it is kept here and put back at the end.
    const std::array<uint8_t, 3> kept = g_endingSeen;
    auto run = [&](uint8_t reached, uint8_t value) {
      // Four open entries each raise one switch; the extra bytes 1, 4 and 200 belong to entries 1,
      // 2 and 3.
      SetEntries(s, {{{}, 7, -1, {2}}, {{}, 7, -1, {3}}, {{}, 7, -1, {4}}, {{}, 7, -1, {5}}}, {1, 4, 200});
      g_endingSeen = {reached, value, 0};
      town::RunTownScenario(s);
      return std::vector<bool>{On(s, 2), On(s, 3), On(s, 4), On(s, 5)};
    };
    EXPECT_EQ(run(0, 6), (std::vector<bool>{true, false, false, false})) << "no ending reached yet";
    // Traced: reached 1 with value 3 opens entry 1 (1 ≤ 3) but not entry 2 (4 > 3); value 4 opens
    // entry 2 as well, and 200 also opens entry 3.
    EXPECT_EQ(run(1, 3), (std::vector<bool>{true, true, false, false}));
    EXPECT_EQ(run(1, 4), (std::vector<bool>{true, true, true, false}));
    EXPECT_EQ(run(1, 200), (std::vector<bool>{true, true, true, true})) << "bytes compare unsigned";
    g_endingSeen = kept;
  });
}

TEST(TownScenario, MemberLeavesOnlyOffTheSceneAndComesBack) {
  partytest::WithParty([](PartyStage& p) {
    Visit v(p, 1, 3, 1);
    CScreenStage& s = v.s;
    Human* leaving = v.members[1];
    leaving->status->personNo = 6;
    // Leave row 1 names person 6, the member about to leave; leave row 0 names person 3, who is
    // not in the party.
    s.partyLeaveRows = {3, 6};
    s.partyComebackRows = {6};
    // Entry 0 takes person 6 off, entry 1 brings it back once switch 5 rises, entry 2 takes person
    // 3 off.
    SetEntries(s, {{{}, 6, 1, {4}}, {{5}, 12, 0, {6}}, {{}, 6, 0, {7}}});
    town::RunTownScenario(s);
    EXPECT_FALSE(Done(s, 0)) << "the person stands in the scene as a party fighter";
    EXPECT_FALSE(On(s, 4));
    EXPECT_TRUE(Done(s, 2)) << "a person not in the party: nothing moves, the entry is done";
    EXPECT_TRUE(On(s, 7));

    // Taking the member out of the scene lets the waiting entry 0 act in the next pass.
    s.charas.erase(std::find(s.charas.begin(), s.charas.end(), leaving));
    // The planner in party slot 1 belongs to the leaving member and must follow it out and back.
    const COMAction* planner = s.partyComActions[1];
    town::RunTownScenario(s);
    EXPECT_TRUE(Done(s, 0));
    EXPECT_EQ(s.outsiders, (std::vector<Chara*>{leaving}));
    EXPECT_EQ(s.outsiderComActions, (std::vector<COMAction*>{const_cast<COMAction*>(planner)}));
    EXPECT_EQ(s.party, (std::vector<Chara*>{v.members[0], v.members[2]}));

    // Raising 5 opens the comeback entry, which appends the member and its planner at the end of
    // the party.
    RaiseSwitch(s, 5);
    town::RunTownScenario(s);
    EXPECT_TRUE(Done(s, 1));
    EXPECT_TRUE(s.outsiders.empty());
    EXPECT_EQ(s.party.back(), leaving);
    EXPECT_EQ(s.partyComActions.back(), planner);
    // The member goes back into the scene for the fixture's cleanup.
    s.charas.push_back(leaving);
  });
}

TEST(TownScenario, ItemGoesToTheFirstBagWithRoomElseToMemberZerosStorage) {
  partytest::WithParty([](PartyStage& p) {
    Visit v(p, 1, 3, 3);
    CScreenStage& s = v.s;
    s.itemEventRows = {20, 37};
    // Every bag starts with 16 items, none in use.
    for (int k = 0; k < 3; ++k) v.purse(k).items.assign(16, 1), v.purse(k).inUse.assign(16, false);
    // Purse 2 drops to 15 items, making it the only bag with room.
    v.purse(2).items.resize(15);
    v.purse(2).inUse.resize(15);
    // Kind 17 with target 1 gives item row 1, item 37.
    SetEntries(s, {{{}, 17, 1, {3}}});
    town::RunTownScenario(s);
    EXPECT_TRUE(Done(s, 0));
    EXPECT_TRUE(On(s, 3));
    EXPECT_EQ(v.purse(2).items.back(), 37);
    EXPECT_EQ(v.purse(2).inUse.size(), 16u);
    EXPECT_FALSE(v.purse(2).inUse.back());
    // Every bag full: member 0's storage.
    SetEntries(s, {{{}, 17, 0, {}}});
    town::RunTownScenario(s);
    EXPECT_EQ(v.purse(0).items2, (std::vector<int16_t>{20}));
    EXPECT_EQ(v.purse(0).items.size(), 16u);
  });
}

TEST(TownScenario, ShopEventWaitsForItsShopAndReadsTheFlagOfTheGoodsListsLine) {
  partytest::WithParty([](PartyStage& p) {
    Visit v(p, town::kMysteriousPerson, 1, 1);
    CScreenStage& s = v.s;
    // Line 0: facility 10, goods list 2; its flag is read at line 2, which names story byte 2.
    s.shopEventBytes = {10, 4, 10};
    s.shopEventShops = {2, 0, 5};
    s.shopEventChanges = {0, 1, 2};
    s.eventBytes = {0, 0, 0};
    SetEntries(s, {{{}, 15, 0, {6}}});
    struct Visited {
      int32_t facility, list;
    };
    // The wrong facility with the right list, then the right facility with the wrong list: the
    // entry stays open both times.
    for (const Visited& w : {Visited{1, 2}, Visited{10, 1}}) {
      s.facility = w.facility;
      s.shopNumber = w.list;
      town::RunTownScenario(s);
      EXPECT_FALSE(Done(s, 0)) << "facility " << w.facility << " list " << w.list;
    }
    s.facility = 10;
    s.shopNumber = 2;
    s.eventBytes[2] = 1;
    town::RunTownScenario(s);
    EXPECT_FALSE(Done(s, 0)) << "its story byte already changed";
    s.eventBytes[2] = 0;
    town::RunTownScenario(s);
    EXPECT_TRUE(Done(s, 0));
    EXPECT_TRUE(On(s, 6));
    // Only story byte 2 changes, to 1.
    EXPECT_EQ(s.eventBytes, (std::vector<uint8_t>{0, 0, 1}));
  });
}

TEST(TownScenario, TargetsOutsideTheirTablesFinishTheEntryAndChangeNothing) {
  partytest::WithParty([](PartyStage& p) {
    Visit v(p, town::kMysteriousPerson, 2, 1);
    CScreenStage& s = v.s;
    s.shopNumber = 4;
    struct Case {
      int16_t kind, target;
      const char* what;
    };
    // Each case aims its entry outside one table; every case must end done with nothing changed,
    // not even switch 3 raised.
    const Case cases[] = {
        {0, 99, "team type"},        {0, 0, "family row"},         {1, 99, "party-join row"},
        {6, 99, "leave row"},        {12, -1, "comeback row"},      {15, 9, "shop event line"},
        {15, 1, "flag line g"},      {15, 0, "story byte"},         {17, 99, "item event line"},
    };
    for (const Case& c : cases) {
      s.familyTypeRows = {{1}};
      // The first value is one past the last family name, so type 0 names no existing family row.
      s.familyTypeInts = {{int32_t(s.familyNames.size()), 0, 0}};
      s.partyJoinRows = {{3}};
      s.partyLeaveRows = {};
      s.partyComebackRows = {};
      s.itemEventRows = {};
      // Line 0 names a story byte that does not exist; line 1's goods list 4 has no flag line.
      s.shopEventBytes = {10, 10};
      s.shopEventShops = {0, 4};
      s.shopEventChanges = {7};
      s.eventBytes = {0};
      s.shopNumber = c.target == 0 ? 0 : 4;
      SetEntries(s, {{{}, c.kind, c.target, {3}}});
      // Sizes and contents before the pass, to show that nothing moved.
      const size_t families = s.families.size(), party = s.party.size(), outsiders = s.outsiders.size();
      const std::vector<int16_t> storage = v.purse(0).items2, bag = v.purse(0).items;
      town::RunTownScenario(s);
      EXPECT_TRUE(Done(s, 0)) << c.what;
      EXPECT_FALSE(On(s, 3)) << c.what;
      EXPECT_EQ(s.families.size(), families) << c.what;
      EXPECT_EQ(s.party.size(), party) << c.what;
      EXPECT_EQ(s.outsiders.size(), outsiders) << c.what;
      EXPECT_EQ(s.eventBytes, (std::vector<uint8_t>{0})) << c.what;
      EXPECT_EQ(v.purse(0).items2, storage);
      EXPECT_EQ(v.purse(0).items, bag);
    }
  });
}

// ===== Teams =====

TEST(TownScenarioTeams, PresetExchangeChains) {
  partytest::WithParty([](PartyStage& p) {
    CScreenStage& s = p.s;
    struct Case {
      std::vector<int32_t> presets;
      int32_t row, played;
    };
    // Slots stand for rows 0, 2, 4 and 5 in that order; one pass over the slots swaps the asked
    // row for a slot's row wherever that slot holds it, e.g. {0, 3, 4, 5} with row 3: slot 1 holds
    // 3, giving 2; {0, 2, 4, 9} with row 9: slot 3 holds 9, giving 5.
    const Case cases[] = {
        {{2, 0, 4, 5}, 2, 2},  // slot 0 gives 0, then slot 1 (which took 0) gives 2 again
        {{0, 2, 4, 5}, 3, 3},  // nobody took row 3
        {{0, 3, 4, 5}, 3, 2},
        {{0, 2, 4, 9}, 9, 5},
        {{7, 7}, 7, 0},        // fewer slots: only those there exchange
    };
    for (const Case& c : cases) {
      s.presetChoices = c.presets;
      EXPECT_EQ(play::ReplacePresetCharacter(s, c.row), c.played) << "row " << c.row;
    }
    // Put back to {0, 2, 4, 5}, as the other tests here also do.
    s.presetChoices = {0, 2, 4, 5};
  });
}

TEST(TownScenarioTeams, TeamFromTheTypeAndTheExchangedLeadersRow) {
  partytest::WithParty([](PartyStage& p) {
    CScreenStage& s = p.s;
    ClearFamilies(s);
    // One stage with four areas; the party plays area 0.
    s.areaStageCounts = {4};
    s.stageNumber = 0;
    s.areaNumber = 0;
    // Slot 1 took row 3, so row 3 is played by row 2.
    s.presetChoices = {0, 3, 4, 5};
    ASSERT_GE(s.charaRows.size(), 4u);
    s.familyTypeRows = {{3, 7}, {}};
    s.familyTypeBytes = {{0, 1}, {}};
    // For type 0, the first value -1 leaves the team without a data row and the second value 2 is
    // its roam kind; type 1's first value 0 names it after familyNames[0].
    s.familyTypeInts = {{-1, 2, 0}, {0, 1, 0}};
    // Entry 0 stays open; entries 1 and 2 each make one team, from types 0 and 1.
    SetEntries(s, {{{}, 13, 1}, {{}, 0, 0, {5}}, {{}, 0, 1}});
    town::RunTownScenario(s);
    ASSERT_EQ(s.families.size(), 2u);
    const Family& f = *s.families[0];
    EXPECT_EQ(f.typeIndex, 0);
    EXPECT_EQ(f.members, (std::vector<int16_t>{3, 7})) << "the stored leader";
    EXPECT_EQ(f.level, s.charaRows[2][5]) << "row 3 is played by row 2";
    EXPECT_EQ(f.bossBgm, s.charaRows[2][11]);
    EXPECT_EQ(f.dataRow, -1);
    EXPECT_TRUE(f.name.empty() && f.texts.empty() && f.dataBytes.empty());
    EXPECT_EQ(f.roamKind, 2);
    // processIndex records the entry that made the team.
    EXPECT_EQ(f.processIndex, 1);
    EXPECT_EQ(f.font, s.StageFont());
    EXPECT_FALSE(On(s, 5)) << "a team entry raises no switches";
    const Family& empty = *s.families[1];
    EXPECT_EQ(empty.level, 0) << "a type without members";
    EXPECT_EQ(empty.bossBgm, 0);
    EXPECT_EQ(empty.name, s.familyNames[0]);
    EXPECT_TRUE(Done(s, 1) && Done(s, 2));
    ClearFamilies(s);
    s.presetChoices = {0, 2, 4, 5};
  });
}

TEST(TownScenarioTeams, PlacementAvoidsThePlayedPlaceAndEveryTeamAndReplaysItsSeed) {
  partytest::WithParty([](PartyStage& p) {
    CScreenStage& s = p.s;
    s.familyTypeRows = {{1}};
    s.familyTypeInts = {{-1, 0, 0}};
    // Stage 1 has no areas; (0, 1) is played; (2, 0) and (2, 1) are held.
    s.areaStageCounts = {2, 0, 3};
    s.stageNumber = 0;
    s.areaNumber = 1;
    std::vector<std::pair<int32_t, int32_t>> first;
    for (uint32_t seed = 1; seed <= 40; ++seed) {
      ClearFamilies(s);
      // Both held places are on stage 2; they are rebuilt for each seed because the pass adds
      // teams.
      for (int32_t area : {0, 1}) {
        s.families.push_back(story::NewFamily(s, 0, 0));
        s.families.back()->stageNo = 2;
        s.families.back()->areaNo = area;
      }
      // Two type-0 team entries, both handled in one pass.
      SetEntries(s, {{{}, 0, 0}, {{}, 0, 0}});
      SeedRandom(seed);
      town::RunTownScenario(s);
      ASSERT_EQ(s.families.size(), 4u);
      const Family& a = *s.families[2];
      const Family& b = *s.families[3];
      const std::pair<int32_t, int32_t> pa{a.stageNo, a.areaNo}, pb{b.stageNo, b.areaNo};
      // The free places: (0, 0) and (2, 2); the two teams of one frame take both.
      EXPECT_NE(pa, pb) << "seed " << seed;
      for (auto place : {pa, pb})
        EXPECT_TRUE(place == std::make_pair(0, 0) || place == std::make_pair(2, 2)) << "seed " << seed;
      // Seed 1's pair is kept for the replay check below.
      if (seed == 1) first = {pa, pb};
    }
    // The same map and entries again, so seed 1 must give the same first place.
    ClearFamilies(s);
    for (int32_t area : {0, 1}) {
      s.families.push_back(story::NewFamily(s, 0, 0));
      s.families.back()->stageNo = 2;
      s.families.back()->areaNo = area;
    }
    SetEntries(s, {{{}, 0, 0}, {{}, 0, 0}});
    SeedRandom(1);
    town::RunTownScenario(s);
    EXPECT_EQ(std::make_pair(s.families[2]->stageNo, s.families[2]->areaNo), first[0]) << "a seed replays it";
    ClearFamilies(s);
  });
}

TEST(TownScenarioTeams, FullMapMakesNoTeamDrawsNothingAndWaitsForAFreePlace) {
  partytest::WithParty([](PartyStage& p) {
    CScreenStage& s = p.s;
    ClearFamilies(s);
    s.familyTypeRows = {{1}};
    s.familyTypeInts = {{-1, 0, 0}};
    // Stage 0 has one area, which is played; stage 1 has two and stage 2 none.
    s.areaStageCounts = {1, 2, 0};
    s.stageNumber = 0;
    s.areaNumber = 0;
    // Teams hold both places of stage 1, so no place is free.
    for (int32_t area : {0, 1}) {
      s.families.push_back(story::NewFamily(s, 0, 0));
      s.families.back()->stageNo = 1;
      s.families.back()->areaNo = area;
    }
    SetEntries(s, {{{}, 0, 0}});
    SeedRandom(77);
    town::RunTownScenario(s);
    // Seeding 77 again and drawing once gives the same value only if the pass drew no random
    // number.
    const int32_t next = Random();
    SeedRandom(77);
    EXPECT_EQ(Random(), next) << "nothing was drawn";
    EXPECT_EQ(s.families.size(), 2u);
    EXPECT_FALSE(Done(s, 0));
    // Stage play removes a team: the next town frame places the new one there.
    delete s.families[1];
    s.families.erase(s.families.begin() + 1);
    town::RunTownScenario(s);
    ASSERT_EQ(s.families.size(), 2u);
    EXPECT_EQ(s.families[1]->stageNo, 1);
    EXPECT_EQ(s.families[1]->areaNo, 1);
    EXPECT_TRUE(Done(s, 0));
    ClearFamilies(s);
  });
}

// ===== Companions =====

TEST(TownScenarioCompanions, JoinAsComputerFightersOffTheSceneWithTheExchangedRow) {
  partytest::WithParty([](PartyStage& p) {
    Visit v(p, 1, 1, 1);
    CScreenStage& s = v.s;
    ASSERT_GE(s.charaRows.size(), 8u);
    ASSERT_NE(s.calculateStatus, nullptr);
    // Slot 3 took row 7 in edit mode: row 7 is played by row 5, with row 7's base value.
    s.presetChoices = {0, 2, 4, 7};
    s.charaBytes[0][5] = {255};
    // Join row 0 brings rows 7, 999 and 1.
    s.partyJoinRows = {{7, 999, 1}};
    // The first joiner is placed at object 0's position.
    s.objectPositionsX[0] = 123;
    s.objectPositionsY[0] = 45;
    const size_t party = s.party.size(), scene = s.charas.size();
    SetEntries(s, {{{}, 1, 0, {4}}});
    town::RunTownScenario(s);
    EXPECT_TRUE(Done(s, 0));
    EXPECT_TRUE(On(s, 4));
    ASSERT_EQ(s.party.size(), party + 2) << "the row that does not exist is passed over";
    ASSERT_EQ(s.partyComActions.size(), s.party.size());
    // Companions join the party and get planners, but are not added to the scene.
    EXPECT_EQ(s.charas.size(), scene);
    const Status& c = *s.party[party]->status;
    // Name, person number and style come from row 5, the row that plays row 7.
    EXPECT_EQ(c.name, s.charaNames[5]);
    EXPECT_EQ(c.personNo, 5);
    EXPECT_EQ(c.styleNo, s.charaRows[5][4]);
    // Side 0, strip slot 0 and player 0 make it a computer fighter.
    EXPECT_EQ(c.side, 0);
    EXPECT_EQ(c.hudSlot, 0);
    EXPECT_EQ(c.playerNo, 0);
    EXPECT_EQ(c.x, 123);
    EXPECT_EQ(c.y, 45);
    EXPECT_EQ(c.z, 0);
    const CalculateStatus& calc = *s.calculateStatus;
    // Stats grow from row 7's column 1 together with row 5's columns 2 and 3; the column picks the
    // stat.
    auto grown = [&](int column) { return calc.Calculate(s.charaRows[7][1], s.charaRows[5][2], s.charaRows[5][3], column); };
    EXPECT_EQ(c.punch, grown(0));
    EXPECT_EQ(c.defence, grown(7));
    // The spirit and stamina maxima are twice their computed values.
    EXPECT_EQ(c.spiritMax, 2 * grown(8));
    EXPECT_EQ(c.staminaMax, 2 * grown(9));
    ASSERT_GE(c.learnedMoves.size(), 145u);
    // The first 144 moves are learned and mastered at 2, every later one at 0.
    for (size_t m = 0; m < c.learnedMoves.size(); ++m) {
      const uint8_t expected = m < 144 ? 2 : 0;
      ASSERT_EQ(c.learnedMoves[m], expected) << "move " << m;
      ASSERT_EQ(c.masteredMoves[m], expected) << "move " << m;
    }
    // Each joiner gets its own planner whose fighter is that joiner.
    EXPECT_EQ(s.partyComActions[party]->fighter, s.party[party]);
    // The second joiner is row 1 as itself, since no slot took row 1.
    EXPECT_EQ(s.party[party + 1]->status->personNo, 1);
    EXPECT_EQ(s.partyComActions[party + 1]->fighter, s.party[party + 1]);
    s.presetChoices = {0, 2, 4, 5};
  });
}

}  // namespace town_scenario_test
