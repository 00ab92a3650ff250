// The travel map seen from the title, headless and in process: the kept script starts the story, Start
// pauses, Kick opens the map over the pause menu and closes it again, Start resumes; with the bus
// caller on, Right and Punch travel to the next stage.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "game/screen_stage.h"
#include "platform/image_files.h"
#include "shell/winmain.h"
#include "stage/stage.h"
#include "support/headless_run.h"
#include "support/story_start.h"
#include "support/temp_dir.h"

namespace travelmaprun {

// The share of sampled pixels of the map area that show Graphics/map.bmp doubled from y 80.
double MapShare(const CScreenStage& s, const gdi::Bitmap& map) {
  int same = 0, all = 0;
  for (int y = 80; y < 80 + 2 * map.height(); y += 3)
    for (int x = 0; x < 2 * map.width(); x += 3) {
      ++all;
      same += s.backDC->bitmap->PixelColor(x, y) == map.PixelColor(x / 2, (y - 80) / 2);
    }
  return all ? double(same) / all : 0;
}

int DiffersFromMap(const CScreenStage& s, const gdi::Bitmap& map, int x, int y, int w, int h) {
  int n = 0;
  for (int j = y; j < y + h; ++j)
    for (int i = x; i < x + w; ++i) n += s.backDC->bitmap->PixelColor(i, j) != map.PixelColor(i / 2, (j - 80) / 2);
  return n;
}

// Pixels of a town's colour in the map picture under the feet of a figure standing on stage k's node
// (the node is the figure's top-left corner; the figure is 32 × 34).
int TownUnderFeet(const CScreenStage& s, const gdi::Bitmap& map, size_t k) {
  const int x = s.mapNodeX[k], feet = s.mapNodeY[k] + 34;
  int n = 0;
  for (int j = feet - 8; j < feet + 8; ++j)
    for (int i = x; i < x + 32; ++i) n += map.PixelColor(i / 2, (j - 80) / 2) == gdi::RGB(180, 40, 40);
  return n;
}

}  // namespace travelmaprun

TEST(TravelMapRun, KickOpensTheMapAndKickAndStartGoBackToPlay) {
  testing_support::TempDir dir;
  testing_support::CopyBuiltData(dir.path());
  gdi::HBITMAP map = gdi::LoadImage(nullptr, (dir / "Graphics/map.bmp").string().c_str(), gdi::IMAGE_BITMAP, 0, 0,
                                    gdi::LR_LOADFROMFILE);
  ASSERT_NE(map, nullptr);
  testing_support::InProcessRun run;
  const uint64_t k = testing_support::kOpeningFrames;
  run.script = testing_support::NewStoryKeys() +
               testing_support::AfterOpening("80 press Space\n130 press 54\n160 press 54\n200 press Space\n");
  run.frames = int64_t(k + 215);
  std::vector<int32_t> modes;
  double share = 0;
  int figure = 0;
  std::vector<int> towns;
  run.afterFrame = [&](uint64_t n) {
    CScreenStage& s = *g_pScreen;
    if (n == k + 120 || n == k + 150 || n == k + 190 || n == k + 215) modes.push_back(s.mode);
    if (n == k + 150) {
      share = travelmaprun::MapShare(s, *map);
      figure = travelmaprun::DiffersFromMap(s, *map, 352, 352, 32, 34);
      for (size_t stage = 0; stage < s.areaStageCounts.size() && stage < s.mapNodeY.size(); ++stage)
        towns.push_back(travelmaprun::TownUnderFeet(s, *map, stage));
    }
  };
  ASSERT_EQ(testing_support::RunInProcess(dir.path(), run), 0);
  EXPECT_EQ(modes, (std::vector<int32_t>{2, 20, 2, 0}));
  EXPECT_GT(share, 0.9);
  EXPECT_GT(figure, 100);  // player 1's figure stands on node 0
  ASSERT_FALSE(towns.empty());
  for (size_t stage = 0; stage < towns.size(); ++stage)
    EXPECT_GT(towns[stage], 10) << "a figure on stage " << stage << "'s node stands on its town";
  gdi::DeleteObject(map);
}

TEST(TravelMapRun, WithTheBusCallerRightAndPunchTravelToTheNextStage) {
  testing_support::TempDir dir;
  testing_support::CopyBuiltData(dir.path());
  testing_support::InProcessRun run;
  const uint64_t k = testing_support::kOpeningFrames;
  run.script = testing_support::NewStoryKeys() + testing_support::AfterOpening(
               "80 press Space\n130 press 54\n150 press Right\n170 press Return\n200 press Space\n");
  run.frames = int64_t(k + 215);
  int32_t modeAfterDeparture = -100, stageAfterDeparture = -1, modeAtEnd = -100, stageAtEnd = -1;
  run.afterFrame = [&](uint64_t n) {
    CScreenStage& s = *g_pScreen;
    if (n == testing_support::kStoryStartFrame) {
      s.specialItems.resize(std::max<size_t>(s.specialItems.size(), 1));
      s.specialItems[0] = 2;
    }
    if (n == k + 180) {
      modeAfterDeparture = s.mode;
      stageAfterDeparture = s.stageNumber;
    }
    if (n == k + 215) {
      modeAtEnd = s.mode;
      stageAtEnd = s.stage ? s.stage->stageNumber : -1;
    }
  };
  ASSERT_EQ(testing_support::RunInProcess(dir.path(), run), 0);
  EXPECT_EQ(modeAfterDeparture, 2);
  EXPECT_EQ(stageAfterDeparture, 1);
  EXPECT_EQ(modeAtEnd, 0);
  EXPECT_EQ(stageAtEnd, 1);
}
