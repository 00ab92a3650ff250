// The end of a stage-play frame: leaving the section through its exits and the money item's timer.
#include <gtest/gtest.h>

#include "catalogue/item_list.h"
#include "catalogue/party.h"
#include "game/game_globals.h"
#include "stage_play_fixture.h"

namespace frame_end_test {

using namespace playtest;

TEST(AreaLeave, TheSectionIsLeftOnlyWhenEveryPlayerStandsInAnExit) {
  Play([](StagePlay& w) {
    Recorder* one = w.Add("1", 1, 300, 1, 1);
    Recorder* two = w.Add("2", 1, 340, 2, 2);
    Recorder* partner = w.Add("C", 1, 380, 0, 3);
    w.s.playerCount = 2;
    one->status->areaChanged = 1;
    w.s.CheckAreaLeave();
    EXPECT_EQ(w.s.mode, 0);
    EXPECT_EQ(w.s.leaveStage, 0);
    two->status->areaChanged = 1;
    for (Recorder* r : {one, two, partner}) r->status->areaEntryFlag = 1;
    w.s.CheckAreaLeave();
    EXPECT_EQ(w.s.mode, 1);
    EXPECT_EQ(w.s.areaChangePlayers, (std::vector<int32_t>{1, 2}));
    for (Recorder* r : {one, two, partner}) EXPECT_EQ(r->status->areaEntryFlag, 0);
    // Versus play never leaves.
    w.s.mode = 0;
    g_versus = 1;
    w.s.CheckAreaLeave();
    EXPECT_EQ(w.s.mode, 0);
    EXPECT_TRUE(w.s.areaChangePlayers.empty());
  });
}

TEST(AreaLeave, WithNoPlayerInPlayThoseWhoLeftThroughAnExitLeadTheWay) {
  Play([](StagePlay& w) {
    Recorder* gone = w.Add("1", 1, 300, 1, 1);
    Recorder* beaten = w.Add("2", 1, 340, 2, 2);
    w.s.playerCount = 2;
    gone->status->outOfPlay = beaten->status->outOfPlay = 1;
    gone->status->areaChanged = 1;
    w.s.defeatDelay = 5;  // no music plays: the wait does not hold the party back
    w.s.CheckAreaLeave();
    EXPECT_EQ(w.s.mode, 1);
    EXPECT_EQ(w.s.areaChangePlayers, std::vector<int32_t>{1});
  });
}

TEST(MoneyItem, RaisesEveryPartysMoneyForItsTimeAndGivesTheOwnMoneyBack) {
  Play([](StagePlay& w) {
    for (int32_t money : {120, 45}) {
      w.s.parties.push_back(new Party);
      w.s.parties.back()->money = money;
    }
    g_itemEffectTimer = 481;
    w.Frames();
    EXPECT_EQ(w.s.parties[0]->money, 9999999);
    EXPECT_EQ(w.s.parties[0]->savedMoney, 120);
    EXPECT_EQ(g_itemEffectTimer, 480);
    w.Frames(100);
    w.s.parties[0]->money -= 5000;  // spent meanwhile
    // A second use while the first runs keeps the money first put aside.
    g_itemEffectTimer = 481;
    w.Frames();
    EXPECT_EQ(w.s.parties[0]->money, 9999999);
    EXPECT_EQ(w.s.parties[0]->savedMoney, 120);
    w.Frames(479);
    EXPECT_EQ(g_itemEffectTimer, 1);
    EXPECT_EQ(w.s.parties[1]->money, 9999999);
    w.Frames();
    EXPECT_EQ(w.s.parties[0]->money, 120);
    EXPECT_EQ(w.s.parties[1]->money, 45);
    EXPECT_EQ(w.s.parties[0]->savedMoney, 0);
    EXPECT_EQ(w.s.moneyPutAside, 0);
    EXPECT_EQ(g_itemEffectTimer, 0);
  });
}

TEST(MoneyItem, TheSaveScreensHandBackEndsItOnce) {
  Play([](StagePlay& w) {
    w.s.parties.push_back(new Party);
    Party& p = *w.s.parties[0];
    p.money = 300;
    g_itemEffectTimer = 481;
    w.s.HandBackRaisedMoney();  // used but not yet raised: the money stays
    EXPECT_EQ(p.money, 300);
    EXPECT_EQ(g_itemEffectTimer, 0);
    g_itemEffectTimer = 481;
    w.Frames(3);
    w.s.HandBackRaisedMoney();
    EXPECT_EQ(p.money, 300);
    EXPECT_EQ(p.savedMoney, 0);
    EXPECT_EQ(w.s.moneyPutAside, 0);
    // A later use puts the money aside afresh.
    p.money = 70;
    g_itemEffectTimer = 481;
    w.Frames();
    EXPECT_EQ(p.savedMoney, 70);
  });
}

}  // namespace frame_end_test
