// The betting arena's working data of one show and one visit, kept on the game object.
#pragma once
#include <cstdint>
#include <vector>

struct ArenaState {
  // One number per entrant: a story character number when its `entrantIsChara` bit is set, otherwise
  // `familyEntrantBase` + 20 × family row + member.
  std::vector<int16_t> arenaEntrants;
  std::vector<bool> entrantIsChara;
  int32_t familyEntrantBase = 0;  // the count of story characters that could be drawn
  // Per entrant the special move 1..6 (0 none); in the free battle the weapon chosen for each place.
  std::vector<int32_t> entrantSpecialMoves;
  std::vector<int32_t> singleOdds;  // per entrant, in tenths
  std::vector<int32_t> pairOdds;    // per entrant pair (i, j), i < j, in row-major order; in tenths
  uint8_t arenaHasPit = 0;          // the show's stage has delete areas
  uint8_t expertCount = 0;          // 4, or 5 with the expanded events; 4 in a new game
  uint8_t predictionPage = 0;       // the expert shown on the prediction page
  std::vector<std::vector<uint8_t>> expertPredictions;  // per expert four entrant indices, first place first
  std::vector<std::vector<int32_t>> ticketAmounts;      // per participant, parallel to `ticketCodes`
  std::vector<int32_t> arenaCandidates;                 // family types whose characters may enter
};
