// The town's buildings in a section picture. Every SHOP box gets a building front that stands on the
// street's back edge right behind the box, with its door over the box's columns and a name board that
// carries the facility's name from the shop catalogue; the look of the front says what kind of place
// it is (home, eating house, shop, inn, mysterious shop, gambling hall, arena).
#pragma once
#include <string>
#include <vector>

#include "section_image.h"
#include "stage_writer.h"

namespace stagegen {

// Where a building stands, in section-picture pixels (half the game's pixels).
struct BuildingFront {
  const Shop* shop = nullptr;
  int doorLeft = 0, doorRight = 0;  // the box's columns (right edge excluded)
  int base = 0;                     // the street's back edge at the box: the row under the door
  int left = 0, right = 0;          // the front, shared with the neighbours where they meet
  int boardLeft = 0, boardTop = 0, boardWidth = 0;
  std::vector<std::string> letters;  // the name, one UTF-8 character each, blanks left out
};

// The fronts of the stage's SHOP boxes, left to right; boards that would overlap step up a level.
std::vector<BuildingFront> PlaceBuildingFronts(const StageDesc& stage);
// True when the cell lies inside a SHOP box: the street in front of a door is paved there.
bool InShopBox(const StageDesc& stage, int column, int row);
// Draws the fronts whose box begins at map row `row`. The section picture paints its rows from the
// back to the front and calls this before each row, so ground in front of a building covers it.
void DrawBuildingFronts(Image& image, const std::vector<BuildingFront>& fronts, int row, const Lettering& lettering);

}  // namespace stagegen
