// One way to build a fighter that draws with the faces and body pictures every fighter of the game
// object shares: the story's party, enemies, saved members, duel fighters and arena entrants.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

class CScreenStage;
class Human;

namespace play {

// What differs between two such fighters. Spirit and stamina start at their maxima.
struct FighterBuild {
  std::string name;
  int16_t side = 0;
  int16_t style = 0;
  int32_t picture = 0;
  uint8_t mainFace = 0;
  int32_t person = 0;
  uint8_t speaks = 1;
  int32_t reward = 0;
  double x = 0, y = 0, z = 0, topographyZ = 0;
  int16_t facing = 1;
  std::array<int16_t, 8> stats{};  // punch, kick, weapon, throwing, agility, jump, guard, defence
  int16_t spirit = 0;
  int16_t stamina = 0;
  std::vector<uint8_t> learned;
  std::array<int64_t, 4> colourRows{};  // clothes, skin, line and eye rows of the colour tables
  int16_t hudSlot = 0;
};

// The eight stats, spirit and stamina of `build` from the status calculation's ten columns for a base
// row and two growth rows; without the calculation they stay as they are.
void GrowFighterBuild(const CScreenStage& s, FighterBuild& build, int32_t base, int32_t personal, int32_t family);

// A new computer-controlled fighter (it keeps its own controls until a player takes it).
Human* NewFighter(CScreenStage& s, FighterBuild build);

}  // namespace play
