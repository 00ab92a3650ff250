// The test a save file passes between its check and its loading: every value the loading uses as an
// index, a size or a setting must fit the game's tables and the settings screen's ranges. A file that
// a hand or another program changed and whose line 1 was made to match is refused like a damaged one.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "save/save_reader.h"

class CScreenStage;

namespace save {

// What the running game can hold, from the tables read at start.
struct GameLimits {
  size_t storyCharacters = 0;            // rows of the story character table
  std::vector<int32_t> areasPerStage;    // the number of areas of each story stage
  size_t scenarioRows = 0;               // rows of the scenario
  int32_t highestSwitch = 0;             // the largest switch a scenario row names
  std::vector<int16_t> stepFamilyTypes;  // per scenario row: the family type it brings
  size_t familyTypes = 0;                // rows of the family-type table
};

GameLimits LimitsOf(const CScreenStage& s);

// The staging members of the game object as one staged file.
StagedSave StagedOf(const CScreenStage& s);

// Whether every value of the staged file fits the game: it does, or a value lies outside what the game
// holds, or every value fits but the place the game stands in, whose stage or area the data folder
// lacks.
enum class Fit { kFits, kOutside, kPlaceLacking };
Fit FitOf(const StagedSave& staged, const GameLimits& limits);
inline bool FitsTheGame(const StagedSave& staged, const GameLimits& limits) {
  return FitOf(staged, limits) == Fit::kFits;
}

}  // namespace save
