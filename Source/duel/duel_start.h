// The map choice of the free-battle set-up and the start of the battle it leads to in the same frame.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

class CScreenStage;

namespace duel {

struct StageChoice {
  int32_t stage = 0;
  int32_t area = 0;
  uint8_t duel = 0;  // 1: `stage` is a duel stage number
};

// Stage index i of the map list: the story areas stage by stage and area by area (stages without
// areas skipped), then the duel stages.
StageChoice StageAtIndex(const std::vector<int32_t>& areaStageCounts, int32_t i);

// The entries of the team pool that round r of R draws from: [first, end).
struct SurvivalSlice {
  uint32_t first = 0, end = 0;
};
SurvivalSlice SliceOfRound(size_t teams, int32_t round, int32_t rounds);

// Builds the fight from the set-up's choices on the new stage and hands it to stage play: fighters,
// stage side, survival round, counters, balloons, music and listener.
void StartFreeBattle(CScreenStage& s);

// Hands a built fight to stage play: mode 0 with the counters a fight starts from, and its music.
void HandFightToStagePlay(CScreenStage& s);

// The fight's music, made ready and not started: the stage's own piece, else the boss music of a
// fighter drawn among the places.
void ChooseFightMusic(CScreenStage& s);

}  // namespace duel
