// Water as a player sees it: on every section the build made, player 1's fighter stands in the water
// (on the bed, cut off below the surface by the fighter's drawing) and its lowest drawn row meets the
// water the section picture paints: the pixels right under the fighter are water, not the scenery
// above it.
#include <gtest/gtest.h>

#include "../../tools/datagen/stage_writer.h"
#include "chara/chara.h"
#include "chara/status.h"
#include "content/section_frames.h"
#include "stage/stage.h"
#include "support/player_one.h"

namespace water_surface_test {

using sectionframes::FramePixel;

// A water cell that a fighter can stand in with its whole body: the cell, the two to its right and the
// row in front of them hold water that does not throw a person out (the hot floor does).
bool StandingRoom(const Stage& stage, int column, int row) {
  for (int c = column; c <= column + 2; ++c)
    for (int r = row; r <= row + 1; ++r) {
      if (c >= stage.mapColumns || r >= stage.mapRows) return false;
      const int floor = stage.floorGrid[size_t(r)][size_t(c)];
      if (floor < 1 || floor > 20) return false;
    }
  return true;
}

bool WaterPaint(uint32_t rgb) { return stagegen::IsWaterPaint(uint8_t(rgb >> 16), uint8_t(rgb >> 8), uint8_t(rgb)); }

TEST(WaterSurface, AFighterStandingInEverySectionsWaterMeetsThePaintedSurface) {
  int sectionsWithWater = 0;
  sectionframes::WithStoryStarted([&](CScreenStage& s) {
    for (const sectionframes::Section& section : sectionframes::BuiltSections()) {
      sectionframes::ShowSection(s, section);
      const Stage& stage = *s.stage;
      int column = -1, row = -1;
      for (int r = 1; r < stage.mapRows && column < 0; ++r)
        for (int c = 0; c < stage.mapColumns && column < 0; ++c)
          if (StandingRoom(stage, c, r)) column = c, row = r;
      if (column < 0) continue;
      ++sectionsWithWater;
      Chara* leader = testing_support::PlayerOne(s);
      ASSERT_NE(leader, nullptr);
      // Dropped in just behind the row's front border, it sinks to the bed and stands there.
      Status& st = *leader->status;
      st.x = (column - stage.outsideLeft) * 16 + 2;
      st.y = 406 - 4 * (stage.mapRows - row - 1) - 1;
      st.z = 2 * stage.heightGrid[size_t(row)][size_t(column)] + 80;
      for (int frame = 0; frame < 40; ++frame) s.UpdateStage();
      ASSERT_GT(st.waterDepth, 0) << section.file;
      ASSERT_EQ(st.z, st.topographyZ) << section.file << ": not standing on the bed";

      // The fighter's pixels: the frame with it against the frame without it, below the top strip.
      sectionframes::DrawFrame(s);
      std::vector<uint32_t> with(640 * 400);
      for (int y = 80; y < 480; ++y)
        for (int x = 0; x < 640; ++x) with[size_t((y - 80) * 640 + x)] = FramePixel(s, x, y);
      st.outOfPlay = 1;
      sectionframes::DrawFrame(s);
      st.outOfPlay = 0;
      int lowest = -1;
      for (int y = 80; y < 480; ++y)
        for (int x = 0; x < 640; ++x)
          if (with[size_t((y - 80) * 640 + x)] != FramePixel(s, x, y)) lowest = y;
      ASSERT_GT(lowest, 80) << section.file << ": the fighter is not drawn";
      int under = 0, water = 0;
      for (int x = 0; x < 640; ++x)
        if (with[size_t((lowest - 80) * 640 + x)] != FramePixel(s, x, lowest)) {
          ++under;
          water += WaterPaint(FramePixel(s, x, lowest + 1));
        }
      EXPECT_GT(under, 0);
      EXPECT_EQ(water, under) << section.file << ": the fighter's lowest row, at y " << lowest
                              << ", does not meet the painted water";
    }
  });
  EXPECT_GT(sectionsWithWater, 0);
}

}  // namespace water_surface_test
