// Townspeople on stages that have them: up to two at a time walk through the picture while no family
// stands on the section, entering beside the view (or in a follower area at the start of play) and
// removed once they have walked out of it.
#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>

class CScreenStage;
class NeutralHuman;
struct Status;

namespace play {

// One frame: townspeople out of the view go, and new ones come until two walk on the stage.
void UpdateTownspeople(CScreenStage& s);
// Puts a new townsperson just left or right of the view (one draw) on map row `row`, on the ground or
// on the highest platform under it.
void PlaceBesideView(CScreenStage& s, Status& st, int32_t row);

// What sets one townsperson apart: name, face row, body row, person number, the rows of the clothes,
// skin, line and eye colour tables (a row a table lacks gives its first row), position, ground height
// and facing. Stage play's people are nobody (-1) and stand on the ground at z; the scenes' people are
// person 0 at height 0 over the scenes' ground height.
struct TownspersonLook {
  std::string name;
  int32_t graphicIndex = 0, rowNo = 0;
  int32_t personNo = -1;
  std::array<int64_t, 4> colourRows{};
  double x = 0, y = 0, z = 0;
  std::optional<double> groundZ;  // none: z
  int16_t facing = 1;
};
// Row `row` of the townspeople table (a missing row reads 0, a missing name is empty) at the first
// object position.
TownspersonLook NeutralRowLook(const CScreenStage& s, int64_t row);
// A new townsperson drawn with the game object's face and body pictures (not yet in `charas`).
NeutralHuman* NewTownsperson(CScreenStage& s, const TownspersonLook& look);

}  // namespace play
