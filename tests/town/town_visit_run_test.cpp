// A town visit as a player makes it: the built game, headless, loads the kept town save through the
// load screen, walks into a shop, buys the first goods, leaves, then walks into the inn and lodges. The
// stage's entry of a facility is done here as the stage leaves it for the town (the facility, goods
// list and stand points of the box walked into, the map music, the town's start).
#include <gtest/gtest.h>

#include "catalogue/party.h"
#include "game/screen_music.h"
#include "game/screen_stage.h"
#include "shell/sound.h"
#include "stage/stage.h"
#include "support/player_one.h"
#include "town/town.h"
#include "town/town_draw_log.h"
#include "town/town_run.h"

namespace town_visit_run_test {

// The stage's entry of the facility whose box the leader walked into.
void EnterFacilityOfBox(CScreenStage& s) {
  Chara* leader = testing_support::PlayerOne(s);
  ASSERT_NE(leader, nullptr);
  const Status& st = *leader->status;
  ASSERT_GE(st.shopValues[0], 0);
  s.facility = st.shopValues[0];
  s.shopNumber = st.shopValues[1];
  s.nextEntrance = st.destination[2];
  for (Chara* c : s.charas) {
    if (c->status->side <= 0) continue;
    c->ResetForArea(s.stage->mapColumns, s.stage->mapRows);
    s.stage->PlaceAtShopPoint(*c->status, s.nextEntrance);
    c->status->areaChanged = 0;
    if (c->status->playerNo > 0) c->status->screenX = 304.0;
  }
  ChangeScreenMusic(s, "Map");
  s.stageEntryStep = 0;
  story::BeginTownVisit(s);
}

int Count(const CScreenStage& s, int x, int y, int w, int h, gdi::COLORREF colour, bool equal = true) {
  int n = 0;
  for (int j = y; j < y + h; ++j)
    for (int i = x; i < x + w; ++i) n += (s.backDC->bitmap->PixelColor(i, j) == colour) == equal;
  return n;
}

TEST(TownVisitRun, BuyInAShopThenLodgeAtTheInn) {
  testing_support::TempDir dir;
  townrun::InstallTownSave(dir, "town_visit_save.txt");

  town::DrawLog log;
  std::vector<int32_t> facilities;
  int32_t moneyAtEntry = -1, shopPrice = -1, moneyAfterShop = -1, innPrice = -1, moneyAfterInn = -1;
  int32_t stripMoney = -1, area = -1;
  int band = -1, frame = -1, room = -1, balloon = -1;
  bool clerkDrawn = false, pricedRow = false, musicBack = false, partnerTurn = false;
  int32_t previousMode = 0;
  testing_support::InProcessRun run;
  run.script = testing_support::FixtureBytes("town_visit.keys");
  run.frames = 360;
  run.afterFrame = [&](uint64_t n) {
    CScreenStage& s = *g_pScreen;
    if (n == 55) area = s.stage ? s.areaNumber : -1;
    Party* purse = townrun::TownPurse(s);
    Chara* leader = testing_support::PlayerOne(s);
    if (s.mode == 1 && s.stageEntryStep == 0 && leader && leader->status->shopValues[0] >= 0) {
      EnterFacilityOfBox(s);
      facilities.push_back(s.facility);
      if (purse) moneyAtEntry = facilities.size() == 1 ? purse->money : moneyAtEntry;
      town::g_townDrawLog = &log;
    }
    // The log holds what this frame drew; it is emptied for the next one.
    if (s.mode == 50 && s.facility == 1 && s.modeStep == 1 && !s.balloons.empty() && purse) {
      shopPrice = town::GoodsPrice(s, town::OfferedGoods(s).at(0));
      band = Count(s, 0, 344, 640, 56, gdi::RGB(27, 63, 95));
      frame = Count(s, 0, 0, 640, 8, gdi::RGB(5, 5, 5));
      room = Count(s, 96, 144, 128, 192, gdi::RGB(27, 63, 95), false);
      balloon = Count(s, 96, 416, 400, 16, gdi::RGB(5, 5, 5), false);
      for (const town::DrawnFigure& f : log.figures) clerkDrawn = clerkDrawn || f.picture == s.subCharacterDC;
      for (const town::DrawnText& t : log.texts)
        pricedRow = pricedRow || (t.x == 416 && t.y == 144 && t.text.size() == 18 && t.text.substr(16) == "\x95\xB6");
    }
    if (s.mode == 50 && s.facility == 1 && s.currentPlayer == 1) partnerTurn = true;
    if (s.mode == 50 && s.facility == 1 && s.modeStep == 4 && purse && moneyAfterShop < 0) {
      moneyAfterShop = purse->money;
      for (const town::DrawnText& t : log.texts)
        if (t.number && t.y == 16 && t.x == 216) stripMoney = std::stoi(t.text);
    }
    if (s.mode == 50 && s.facility == 7 && s.modeStep == 1 && s.currentPlayer == 0 && purse)
      innPrice = town::GoodsPrice(s, town::OfferedGoods(s).at(0));
    log = {};
    if (previousMode == 50 && s.mode == 0) {
      musicBack = std::string(s.pathBuffer) == "Bgms/Stage0.wav" && s.bgm && s.bgm->IsPlaying();
      if (s.facility == 7 && purse) moneyAfterInn = purse->money;
    }
    previousMode = s.mode;
  };
  ASSERT_EQ(testing_support::RunInProcess(dir.path(), run), 0);
  town::g_townDrawLog = nullptr;

  EXPECT_EQ(area, 3);
  ASSERT_EQ(facilities, (std::vector<int32_t>{1, 7}));
  EXPECT_GT(band, 640 * 56 / 2);
  EXPECT_EQ(frame, 640 * 8);
  EXPECT_GT(room, 128 * 192 / 2);
  EXPECT_GT(balloon, 0);
  EXPECT_TRUE(clerkDrawn);
  EXPECT_TRUE(pricedRow);
  EXPECT_TRUE(partnerTurn);
  ASSERT_GT(shopPrice, 0);
  EXPECT_EQ(moneyAfterShop, moneyAtEntry - shopPrice);
  EXPECT_EQ(stripMoney, moneyAfterShop);
  ASSERT_GT(innPrice, 0);
  EXPECT_EQ(moneyAfterInn, moneyAfterShop - innPrice);
  EXPECT_TRUE(musicBack);
}

}  // namespace town_visit_run_test
