// A visit to the party's home as a player makes it: the built game, headless, loads the kept home save
// through the load screen, walks along the street into the home's door, hears the story's home talk,
// puts 100 into the bank, opens the storage page, goes to the weapon choice and back (greeted again
// with line 1) and leaves for the street. Pictures of the menu and the deposit are kept as screenshots.
#include <gtest/gtest.h>

#include <map>

#include "catalogue/party.h"
#include "game/screen_stage.h"
#include "town/home.h"
#include "town/town_run.h"

namespace home_visit_run_test {

TEST(HomeVisitRun, DepositStorageWeaponsAndLeave) {
  testing_support::TempDir dir;
  townrun::InstallTownSave(dir, "town_home_save.txt");

  std::vector<int32_t> steps;  // the home's steps in the order they came
  std::vector<int32_t> modes;  // the modes in the order they came
  int32_t moneyAtEntry = -1, bankAtEntry = -1, moneyAfter = -1, bankAfter = -1;
  int32_t facility = -1;
  bool weaponsSeen = false, leftToStreet = false;
  townrun::TownShots shots{dir, {}};
  testing_support::InProcessRun run;
  run.script = testing_support::FixtureBytes("town_home.keys");
  run.frames = 520;
  run.afterFrame = [&](uint64_t) {
    CScreenStage& s = *g_pScreen;
    Party* purse = townrun::TownPurse(s);
    if (modes.empty() || modes.back() != s.mode) {
      if (s.mode == 50 && purse && moneyAtEntry < 0)
        facility = s.facility, moneyAtEntry = purse->money, bankAtEntry = purse->storedMoney;
      if (s.mode == 0 && !modes.empty() && modes.back() == 50) leftToStreet = true;
      if (s.mode == 52) weaponsSeen = true;
      modes.push_back(s.mode);
    }
    if (s.mode != 50) return;
    if (steps.empty() || steps.back() != s.modeStep) {
      steps.push_back(s.modeStep);
      if (s.modeStep == town::kHomeMenu && shots.taken.empty()) shots.Take("menu");
    }
    if (s.modeStep == town::kDeposit && purse && purse->storedMoney != bankAtEntry && moneyAfter < 0) {
      moneyAfter = purse->money, bankAfter = purse->storedMoney;
      shots.Take("deposit");
    }
  };
  ASSERT_EQ(testing_support::RunInProcess(dir.path(), run), 0);

  EXPECT_EQ(facility, town::kHome);
  ASSERT_GE(moneyAtEntry, 100);
  EXPECT_EQ(moneyAfter, moneyAtEntry - 100);
  EXPECT_EQ(bankAfter, bankAtEntry + 100);
  const std::vector<int32_t> expected{town::kHomeGreeting, town::kHomeMenu,   town::kMemberMenu, town::kBankMenu,
                                      town::kDeposit,      town::kBankMenu,   town::kMemberMenu, town::kBagMenu,
                                      town::kMemberMenu,   town::kHomeMenu,   town::kHomeWeapons, town::kHomeGreetingLast,
                                      town::kHomeMenu,     town::kHomeLeaving, town::kHomeLeavingLast};
  EXPECT_EQ(steps, expected);
  EXPECT_TRUE(weaponsSeen);
  EXPECT_TRUE(leftToStreet);
  EXPECT_EQ(modes.back(), 0);

  // The screenshots: the menu's rows and the bank's numbers stand beside the room.
  ASSERT_EQ(shots.taken.size(), 2u);
  std::map<std::string, plat::RgbImage> images;
  ASSERT_TRUE(shots.ReadAll(images));
  EXPECT_GT(townrun::OffBand(images["menu"], 288, 144, 128, 16), 50) << "the first row's words";
  EXPECT_GT(townrun::OffBand(images["menu"], 288, 240, 64, 16), 20) << "the leave row";
}

}  // namespace home_visit_run_test
