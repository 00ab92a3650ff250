// The town's doors as a player sees them: on every section the build made with SHOP boxes, in frames of
// stage play scrolled over the whole section, the wall right over each box's back edge (where a fighter
// walks in, as tall as one) shows a door: its pixels differ from the ground in front of the box, from
// the sky over it and from the scenery the section shows where no building stands.
#include <gtest/gtest.h>

#include <set>

#include "chara/background/back.h"
#include "chara/status.h"
#include "content/section_frames.h"
#include "stage/stage.h"
#include "support/player_one.h"

namespace town_doors_test {

using sectionframes::FramePixel;

// True when map column `column` lies within `margin` columns of a SHOP box.
bool NearShop(const Stage& stage, int column, int margin) {
  for (size_t i = 0; i < stage.shopCol1.size(); ++i)
    if (column >= stage.shopCol1[i] - margin && column <= stage.shopCol2[i] + margin) return true;
  return false;
}

TEST(TownDoors, EveryShopBoxShowsADoorOverItsColumns) {
  int doors = 0;
  sectionframes::WithStoryStarted([&](CScreenStage& s) {
    for (const sectionframes::Section& section : sectionframes::BuiltSections()) {
      sectionframes::ShowSection(s, section);
      const Stage& stage = *s.stage;
      if (stage.shopCol1.empty()) continue;
      testing_support::PlayerOne(s)->status->outOfPlay = 1;
      const int width = s.pictureInfo[1].bmWidth;
      ASSERT_GE(width, 640) << section.file;
      // Views from the left end of the section to its right end, half a screen apart.
      std::vector<int> scrolls = {0};
      while (scrolls.back() > 640 - width) scrolls.push_back(std::max(scrolls.back() - 320, 640 - width));
      auto backEdge = [&](size_t i) {
        const int row = stage.shopRow1[i];
        int ground = 0;
        for (int c = stage.shopCol1[i]; c <= stage.shopCol2[i]; ++c)
          ground = std::max(ground, int(stage.heightGrid[size_t(row)][size_t(c)]));
        return 406 - 4 * (stage.mapRows - row) - 2 * ground;
      };
      // The scenery at the doors' heights where no building stands, seen in any view.
      std::set<uint32_t> scenery;
      for (int scroll : scrolls) {
        s.background->status->screenX = scroll;
        sectionframes::DrawFrame(s);
        for (int x = 0; x < 640; ++x) {
          if (NearShop(stage, (x - scroll) / 16 + stage.outsideLeft, 2)) continue;
          for (size_t i = 0; i < stage.shopCol1.size(); ++i)
            for (int y = backEdge(i) - 64; y < backEdge(i); ++y) scenery.insert(FramePixel(s, x, y));
        }
      }
      std::set<size_t> seen;
      for (int scroll : scrolls) {
        s.background->status->screenX = scroll;
        sectionframes::DrawFrame(s);
        for (size_t i = 0; i < stage.shopCol1.size(); ++i) {
          const int x0 = (stage.shopCol1[i] - stage.outsideLeft) * 16 + scroll;
          const int x1 = (stage.shopCol2[i] + 1 - stage.outsideLeft) * 16 + scroll;
          if (x0 < 0 || x1 > 640 || seen.count(i)) continue;
          seen.insert(i);
          const int back = backEdge(i);
          const int front = back + 4 + 4 * (stage.shopRow2[i] - stage.shopRow1[i]);
          // Around the door: the scenery, the ground in front of the box and the sky under the strip.
          std::set<uint32_t> around = scenery;
          for (int y = front + 2; y < std::min(400, front + 24); ++y)
            for (int x = x0; x < x1; ++x) around.insert(FramePixel(s, x, y));
          for (int y = 82; y < 96; ++y)
            for (int x = x0; x < x1; ++x) around.insert(FramePixel(s, x, y));
          // Over the box: from its back edge up by a fighter's height, inside its outer columns.
          int all = 0, apart = 0;
          for (int y = back - 64; y < back; ++y)
            for (int x = x0 + 4; x < x1 - 4; ++x) {
              ++all;
              apart += around.count(FramePixel(s, x, y)) == 0;
            }
          EXPECT_GT(apart, all * 9 / 10) << section.file << ": SHOP line " << i << " shows no door";
          ++doors;
        }
      }
      EXPECT_EQ(seen.size(), stage.shopCol1.size()) << section.file;
    }
  });
  EXPECT_GT(doors, 0);
}

}  // namespace town_doors_test
