// The fighter choice as the headless game shows it: four places on the full-height panel.
#include <gtest/gtest.h>

#include "duel/fighter_view.h"
#include "duel/roster_counts.h"
#include "duel_fixture.h"
#include "platform/raster.h"

namespace fighter_choice_shot_test {

using namespace title_fixture;

TEST(DuelFighterChoiceShot, FourPlacesWithFiguresFacesNamesAndTotals) {
  testing_support::TempDir dir;
  MakeTitleData(dir.path());
  // Pressing Down twice and then Return on the title reaches the duel set-up, which frame 9
  // expects as mode -7.
  const std::string script = "2 press Down\n4 press Down\n6 press Return\n";
  const std::map<int, std::function<void(CScreenStage&)>> checks = {
      {9, [](CScreenStage& s) {
         ASSERT_EQ(s.mode, -7);
         ASSERT_GE(duel::CountRoster(s).Size(), 4);
         // Four places in two teams of two, players 1 and 2 on places 0 and 2, and each place with
         // its own fighter and weapon.
         s.duelFighterCount = 4;
         s.teamSizes = {2, 2};
         s.placePlayers = {1, 0, 2, 0};
         s.placeFighters = {0, 1, 2, 3};
         s.arenaState.entrantSpecialMoves = {1, 0, 3, 6};
         s.currentPlayer = 0;
         s.randomRoulette = 0;
         s.listPage = 1;
         // Step 12 is the fighter choice, so frame 11 draws that page.
         s.modeStep = 12;
       }},
      {11, [](CScreenStage& s) {
         ASSERT_EQ(s.modeStep, 12);
         const gdi::Bitmap* frame = FrameBitmap();
         ASSERT_NE(frame, nullptr);
         // Drops the top byte, so pixel values compare as plain RGB.
         const FramePixel at = [frame](int32_t x, int32_t y) { return frame->PixelValue(x, y) & 0xFFFFFF; };
         // All four corners show the panel colour, so the panel covers the full 400-row height.
         for (const auto& [x, y] : std::vector<std::pair<int32_t, int32_t>>{{2, 2}, {638, 2}, {2, 398}, {638, 398}}) EXPECT_EQ(at(x, y), kPanel) << x << "," << y;
         EXPECT_EQ(at(2, 402), kBackground);
         EXPECT_EQ(CountColour(at, 216, 96, 16, 16, kWhite), 0) << "no set-up heading";
         for (int32_t p = 0; p < 4; ++p) {
           const duel::PlaceSpot spot = duel::SpotOf(p);
           EXPECT_LT(CountColour(at, spot.x, spot.y - 2, 34, 50, kPanel), 34 * 50) << "figure " << p;
           EXPECT_LT(CountColour(at, spot.x, spot.y - 18, 32, 18, kPanel), 32 * 18) << "face " << p;
           EXPECT_GT(CountColour(at, spot.tx, spot.y, 64, 16, kWhite), 0) << "owner and name " << p;
           EXPECT_GT(CountColour(at, spot.tx, spot.y + 32, 48, 16, kWhite), 0) << "total " << p;
           // Only places 2 and 3, the second team, carry that team's colour inside their figure
           // box.
           EXPECT_EQ(CountColour(at, spot.x, spot.y - 2, 34, 50, 0x233BEF) > 0, p >= 2) << "team 1's colour " << p;
         }
       }},
  };
  // Runs twelve frames, so both checks, at frames 9 and 11, take place.
  title_fixture::RunTitle(dir, 12, script, checks);
}

}  // namespace fighter_choice_shot_test
