// Scenario rows that change the party: persons leave and come back, join off the stage, or take the
// place of a fighter who is out of play.
#include <gtest/gtest.h>

#include <algorithm>

#include "catalogue/items_in_effect.h"
#include "catalogue/party.h"
#include "chara/human.h"
#include "chara/status.h"
#include "com/com_action.h"
#include "play/scenario_kinds.h"
#include "play/scenario_processes.h"
#include "play/spawn_fighter.h"
#include "shell/inputconvert.h"
#include "stage_play_fixture.h"

namespace party_changes_test {

using namespace playtest;

// Item numbers put in the bag in the player's-slot test; with the book and one punch item in
// effect, that test expects punch to rise by 20.
constexpr int16_t kPunchPlus10 = 50, kDoubleBook = 151;

// The tests read this pair as the scenario row having run to its end. The size check keeps index 4
// in range while totalSwitches is shorter.
bool Done(const CScreenStage& s) { return s.defeatedFamilies[0] && s.totalSwitches.size() > 4 && s.totalSwitches[4]; }

template <class T>
bool Holds(const std::vector<T*>& list, const T* e) {
  // Compares pointers, so it finds only that exact object, not an equal one.
  return std::find(list.begin(), list.end(), e) != list.end();
}

// Keeps list order, so the expectations below check both which persons are in a list and the order
// they are in.
std::vector<int32_t> Persons(const std::vector<Chara*>& list) {
  std::vector<int32_t> persons;
  for (const Chara* c : list) persons.push_back(c->status->personNo);
  return persons;
}

// Gives the rows, names, byte rows and parties that the scenario code indexes: 12 of each, and
// four parties. The tests reach charaRows[7][2] and parties[2], so these sizes must cover them.
void Story(CScreenStage& s) {
  s.charaRows.assign(12, std::vector<int16_t>(12, 0));
  s.charaNames.assign(12, "");
  s.charaBytes[0].assign(12, std::vector<uint8_t>{255});
  for (int i = 0; i < 4; ++i) s.parties.push_back(new Party);
}

TEST(PartyChanges, APersonLeavesOnlyWhileNotOnThePlayersSideAndEveryEntryMoves) {
  Play([](StagePlay& w) {
    CScreenStage& s = w.s;
    Story(s);
    for (int32_t person : {3, 5, 3}) play::SpawnPartyFighter(s, person, 0, 0);
    COMAction* firstPlanner = s.partyComActions[0];
    // Person 5 is moved by hand while its planner stays in partyComActions. The expectations show
    // that the leave of person 3 does not carry that planner along.
    s.outsiders.push_back(s.party[1]);  // already moved: its planner still moves by its own match
    s.party.erase(s.party.begin() + 1);
    s.partyLeaveRows = {7, 3};
    s.partyComebackRows = {3};
    OneRow(s, 6, 1);

    // A stage fighter with person number 3 holds the leave back while it stands on the players'
    // side. Once its side is -1, the same run completes.
    Recorder* onStage = w.Add("3", 1, 100, 0, 1);
    onStage->status->personNo = 3;
    play::RunScenarioProcesses(s);
    EXPECT_FALSE(s.defeatedFamilies[0]) << "person 3 stands on the players' side";
    onStage->status->side = -1;
    play::RunScenarioProcesses(s);
    EXPECT_TRUE(Done(s)) << "an enemy with the number does not hold it back";
    EXPECT_TRUE(s.party.empty());
    // The entry moved by hand comes first, then both person-3 entries in their party order,
    // because each matching entry leaves, not just the first.
    EXPECT_EQ(Persons(s.outsiders), (std::vector<int32_t>{5, 3, 3}));
    ASSERT_EQ(s.partyComActions.size(), 1u);
    EXPECT_EQ(s.partyComActions[0]->fighter->status->personNo, 5);
    ASSERT_EQ(s.outsiderComActions.size(), 2u);
    EXPECT_EQ(s.outsiderComActions[0], firstPlanner);

    // Coming back: every entry, to the end of the party, at once.
    play::SpawnPartyFighter(s, 8, 0, 0);
    OneRow(s, 12, 0);
    play::RunScenarioProcesses(s);
    EXPECT_TRUE(Done(s));
    EXPECT_EQ(Persons(s.party), (std::vector<int32_t>{8, 3, 3}));
    EXPECT_EQ(Persons(s.outsiders), (std::vector<int32_t>{5}));
    // Four planners: person 5's, which never left, person 8's new one, and the two person-3
    // planners brought back from outsiderComActions.
    EXPECT_EQ(s.partyComActions.size(), 4u);
    EXPECT_TRUE(s.outsiderComActions.empty());
  });
}

TEST(PartyChanges, AJoinBringsThePersonsIntoThePartyOffTheStage) {
  Play([](StagePlay& w) {
    CScreenStage& s = w.s;
    Story(s);
    s.presetChoices = {6, 2, 4, 5};
    s.partyJoinRows = {{}, {6, 9}};
    OneRow(s, 1, 1);
    play::RunScenarioProcesses(s);
    EXPECT_TRUE(Done(s));
    // The join lists persons 6 and 9. Person 6 is swapped for person 0 from the preset choices,
    // while 9 joins unchanged.
    EXPECT_EQ(Persons(s.party), (std::vector<int32_t>{0, 9})) << "the edit mode's choice replaces person 6";
    // A join only fills the party: nothing is put on the stage and no stage planner is made.
    EXPECT_TRUE(s.charas.empty());
    EXPECT_TRUE(s.comActions.empty());
    ASSERT_EQ(s.partyComActions.size(), 2u);
    for (const Chara* c : s.party) {
      EXPECT_EQ(c->status->side, 0);
      EXPECT_EQ(c->status->hudSlot, 0);
      // Guards index 143. Entry 143 must be set and every entry from 144 on must stay zero.
      ASSERT_GT(c->status->learnedMoves.size(), 144u);
      EXPECT_NE(c->status->learnedMoves[143], 0);
      for (size_t m = 144; m < c->status->learnedMoves.size(); ++m) EXPECT_EQ(c->status->learnedMoves[m], 0) << m;
    }
  });
}

TEST(PartyChanges, ADirectJoinIntoAComputerSlot) {
  Play([](StagePlay& w) {
    CScreenStage& s = w.s;
    Story(s);
    s.playerCount = 2;
    s.comCount = 1;
    w.Add("P1", 1, 100, 1, 1);
    w.Add("P2", 1, 120, 2, 2);
    Human* partner = play::SpawnPartyFighter(s, 2, 3, 2);
    s.charas.push_back(partner);
    COMAction* partnerPlanner = s.partyComActions.back();
    s.comActions.push_back(partnerPlanner);
    // What its planner pressed last.
    partner->input->punchHeld = 1;
    partner->input->moveXHeld = -1;
    partner->input->moveFlagsA[7] = 1;
    Status& old = *partner->status;
    // The newcomer must take over this party pointer, and the old member must lose it.
    old.party = s.parties[2];
    // Being out of play marks this member as the one the direct join replaces. The player's-slot
    // test shows the row waits otherwise.
    old.outOfPlay = 1;
    Recorder* crate = w.Add("crate", 3, 130);
    old.takeStatus = crate->status;
    // P1's status points at the old member so the test can check that this tie is cut.
    w.s.charas[0]->status->lastAttacker = &old;

    s.partyDirectJoinRows = {1, 7};
    s.partyDirectJoinLines = {0, 0};
    OneRow(s, 3, 1);
    play::RunScenarioProcesses(s);
    ASSERT_TRUE(Done(s));
    Chara* joined = s.charas.back();
    const Status& n = *joined->status;
    EXPECT_EQ(n.personNo, 7);
    EXPECT_EQ(n.side, 3);
    EXPECT_EQ(n.hudSlot, 2);
    EXPECT_EQ(n.playerNo, 0);
    EXPECT_EQ(n.party, s.parties[2]);
    ASSERT_EQ(s.comActions.size(), 1u);
    // The only stage planner now drives the newcomer. The old partner's planner stays in
    // partyComActions (checked below).
    EXPECT_EQ(s.comActions[0]->fighter, joined);
    EXPECT_EQ(s.balloons.size(), 1u) << "a computer partner says its line";
    // The old partner is off the stage with its ties cut, still in the party, with fresh controls of its
    // own.
    EXPECT_FALSE(Holds(s.charas, static_cast<Chara*>(partner)));
    EXPECT_TRUE(Holds(s.party, static_cast<Chara*>(partner)));
    EXPECT_TRUE(Holds(s.partyComActions, partnerPlanner));
    EXPECT_EQ(old.side, 0);
    EXPECT_EQ(old.hudSlot, 0);
    EXPECT_EQ(old.party, nullptr);
    ASSERT_NE(partner->input, nullptr);
    EXPECT_EQ(partner->input->punchHeld, 0);
    EXPECT_EQ(partner->input->moveXHeld, 0);
    EXPECT_EQ(partner->input->moveFlagsA[7], 0);
    EXPECT_EQ(s.charas[0]->status->lastAttacker, nullptr);
    // What it carried passes to the new one.
    EXPECT_EQ(n.takeStatus, crate->status);
    EXPECT_EQ(n.takeType, 2);
    EXPECT_EQ(crate->status->holdStatus, &n);
    EXPECT_EQ(crate->status->hitType, 12);
  });
}

TEST(PartyChanges, ADirectJoinIntoAPlayersSlotHandsOverControlsAndItems) {
  Play([](StagePlay& w) {
    CScreenStage& s = w.s;
    Story(s);
    s.playerCount = 2;
    s.comCount = 0;
    w.Add("P1", 1, 100, 1, 1);
    Human* player = play::SpawnPartyFighter(s, 2, 2, 1);
    s.charas.push_back(player);
    // Gives the member the shared player-2 controls, so the test can check they pass to the
    // newcomer.
    delete player->input;
    player->input = s.inputs[1];
    Status& old = *player->status;
    old.playerNo = 2;
    old.outOfPlay = 1;
    Party& bag = *s.parties[1];
    for (int16_t item : {kDoubleBook, kPunchPlus10, kPunchPlus10}) bag.AddItem(item);
    // Only the book and the first punch item are in effect; the second punch item is not.
    bag.inUse = {true, true, false};
    old.party = &bag;
    const int16_t basePunch = old.punch;
    s.specialItems.assign(18, 0);
    ASSERT_NE(s.itemList, nullptr);
    catalogue::ApplyItemsInEffect(*s.itemList, bag, old, &s.showEnemyGauges, &s.specialItems);
    ASSERT_EQ(old.punch, basePunch + 20) << "the book doubles the one stat item in effect";
    s.charaRows[7][1] = 30;               // the newcomer grows from a higher base
    s.charaRows[7][2] = 1;
    s.partyDirectJoinRows = {7};
    s.partyDirectJoinLines = {0};

    // Nobody out of play: the row waits.
    old.outOfPlay = 0;
    OneRow(s, 3, 0);
    play::RunScenarioProcesses(s);
    EXPECT_FALSE(s.defeatedFamilies[0]);
    EXPECT_EQ(s.party.size(), 1u);

    // The same row, without a new OneRow, now completes on the next run.
    old.outOfPlay = 1;
    play::RunScenarioProcesses(s);
    ASSERT_TRUE(Done(s));
    Chara* joined = s.charas.back();
    Status& n = *joined->status;
    EXPECT_EQ(joined->input, s.inputs[1]);
    EXPECT_EQ(n.playerNo, 2);
    EXPECT_TRUE(s.balloons.empty()) << "a player's newcomer says nothing";
    EXPECT_TRUE(s.comActions.empty());
    EXPECT_NE(player->input, s.inputs[1]) << "the old member gets controls of its own";
    EXPECT_EQ(old.playerNo, 0);
    // Taken back with the book last (the doubled bonus goes), applied with the book first.
    EXPECT_EQ(old.punch, basePunch);
    // A plain spawn of person 7 gives the newcomer's punch without items. The extra 20 shows the
    // book's doubling moved over with the items.
    Human* fresh = play::SpawnPartyFighter(s, 7, 0, 0);
    EXPECT_EQ(n.punch, fresh->status->punch + 20);
    EXPECT_LE(n.spirit, n.spiritMax);
    EXPECT_LE(n.stamina, n.staminaMax);
  });
}

TEST(PartyChanges, ADirectJoinClampsEveryFightersGauges) {
  Play([](StagePlay& w) {
    CScreenStage& s = w.s;
    Story(s);
    // This fighter has nothing to do with the join. Its spirit and stamina are set above their
    // maxima so the clamp on every fighter can be seen.
    Recorder* other = w.Add("E", 1, 200, 0, -1);
    other->status->spirit = 50;
    other->status->spiritMax = 10;
    other->status->stamina = 90;
    other->status->staminaMax = 40;
    Recorder* leaving = w.Add("P1", 1, 100, 1, 1);
    leaving->status->outOfPlay = 1;
    s.party.push_back(leaving);
    s.partyDirectJoinRows = {7};
    s.partyDirectJoinLines = {0};
    OneRow(s, 3, 0);
    play::RunScenarioProcesses(s);
    ASSERT_TRUE(Done(s));
    EXPECT_EQ(other->status->spirit, 10);
    EXPECT_EQ(other->status->stamina, 40);
  });
}

}  // namespace party_changes_test
