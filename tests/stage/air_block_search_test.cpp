// The air objects' blocks, found from the marker lines' positions in one pass, are the blocks the
// object-by-object search gives (each block's first start and end marker at or after the line past the
// last block's end, a marker not found keeping the line it had), on every damage of a block marker line.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "stage/stage.h"
#include "stage/stage_file_text.h"

namespace air_block_search_test {

using Lines = std::vector<std::string>;

// The object-by-object search, line by line, as a reference.
std::vector<Stage::Grid> SearchedBlocks(const Lines& lines, const std::string& kind, size_t objects) {
  const std::string start = "#" + kind + "START#", end = "#" + kind + "END#";
  std::vector<Stage::Grid> grids(objects);
  int32_t from = 0, first = 0, last = 1;
  for (Stage::Grid& grid : grids) {
    for (size_t i = size_t(from); i < lines.size(); ++i)
      if (lines[i] == start) {
        first = int32_t(i);
        break;
      }
    for (size_t i = size_t(from); i < lines.size(); ++i)
      if (lines[i] == end) {
        last = int32_t(i);
        break;
      }
    from = last + 1;
    for (int32_t k = first + 1; k < last; ++k) grid.push_back(stagefile::ReadRow(stagefile::LineAt(lines, k)));
  }
  return grids;
}

Lines ThreeObjects() {
  Lines lines = {"#HEIGHTSTART#", ",1,1,1,1,", ",1,1,1,1,", "#HEIGHTEND#", "#AIROBJECTCOORDINATESTART#",
                 ",0,0,4,", ",1,0,5,", ",2,1,6,", "#AIROBJECTCOORDINATEEND#"};
  for (const std::string kind : {"HEIGHT", "SLOPE", "FLOOR"})
    for (int object = 0; object < 3; ++object) {
      lines.push_back("#AIROBJECT" + kind + "START#");
      for (int row = 0; row <= object; ++row) lines.push_back("," + std::to_string(object + 1) + "," + kind.substr(0, 1) + ",");
      lines.push_back("#AIROBJECT" + kind + "END#");
    }
  return lines;
}

TEST(AirBlockSearch, EachBlockMarkerDamageGivesTheBlocksOfTheSearch) {
  const Lines whole = ThreeObjects();
  std::vector<std::pair<std::string, Lines>> damages = {{"whole", whole}};
  Lines none;
  for (const std::string& line : whole)
    if (!line.starts_with("#AIROBJECTHEIGHT") && !line.starts_with("#AIROBJECTSLOPE")) none.push_back(line);
  damages.push_back({"no height or slope block marker", none});
  for (size_t i = 0; i < whole.size(); ++i) {
    if (!whole[i].starts_with("#AIROBJECT") || whole[i].starts_with("#AIROBJECTCOORDINATE")) continue;
    Lines removed = whole, doubled = whole, added = whole, up = whole;
    removed.erase(removed.begin() + long(i));
    doubled.insert(doubled.begin() + long(i), whole[i]);
    added.push_back(whole[i]);
    std::swap(up[i], up[i - 1]);  // the first height block's start marker into the coordinates: one more object
    damages.push_back({whole[i] + " removed at line " + std::to_string(i), removed});
    damages.push_back({whole[i] + " doubled at line " + std::to_string(i), doubled});
    damages.push_back({whole[i] + " added at the end", added});
    damages.push_back({whole[i] + " moved up a line from line " + std::to_string(i), up});
  }
  for (const auto& [what, lines] : damages) {
    SCOPED_TRACE(what);
    std::string bytes;
    for (const std::string& line : lines) bytes += line + "\r\n";
    const Stage stage("Stages/Stage9-1.txt", bytes);
    ASSERT_GE(stage.airColumns.size(), 3u);
    EXPECT_EQ(stage.airHeightGrids, SearchedBlocks(lines, "AIROBJECTHEIGHT", stage.airColumns.size()));
    EXPECT_EQ(stage.airSlopeGrids, SearchedBlocks(lines, "AIROBJECTSLOPE", stage.airColumns.size()));
    EXPECT_EQ(stage.airFloorGrids, SearchedBlocks(lines, "AIROBJECTFLOOR", stage.airColumns.size()));
  }
}

}  // namespace air_block_search_test
