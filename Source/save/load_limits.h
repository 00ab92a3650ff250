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
  size_t scenarioRows = 0;               // rows of the scenario
  int32_t highestSwitch = 0;             // the largest switch a scenario row names
  std::vector<int16_t> stepFamilyTypes;  // per scenario row: the family type it brings
  size_t familyTypes = 0;                // rows of the family-type table
};

GameLimits LimitsOf(const CScreenStage& s);

// The staging members of the game object as one staged file.
StagedSave StagedOf(const CScreenStage& s);

// Whether every value of the staged file fits the game, or a value lies outside what the game holds.
// The place the game stands in is checked against the stage files apart (tables::LackedPlace).
enum class Fit { kFits, kOutside };
Fit FitOf(const StagedSave& staged, const GameLimits& limits);

}  // namespace save
