// The betting arena's working data of one show, kept on the game object.
#pragma once
#include <cstdint>
#include <vector>

struct ArenaState {
  std::vector<int16_t> arenaEntrants;
  std::vector<bool> entrantIsChara;
  std::vector<int32_t> entrantSpecialMoves;
  int32_t familyEntrantBase = 0;
  std::vector<std::vector<uint8_t>> expertPredictions;
  std::vector<std::vector<int32_t>> ticketAmounts;
  int32_t arenaPick = 0;  // the latest random draw of the show
  uint8_t arenaFlag = 0;
  std::vector<int32_t> singleOdds;
  std::vector<int32_t> pairOdds;  // per entrant pair (i, j), i < j, in row-major order; in tenths
  uint8_t entrantCount = 0;  // 4 in a new game
  uint8_t arenaStep = 0;
};
