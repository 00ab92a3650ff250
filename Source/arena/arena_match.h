// The match of a show: the entrants as computer fighters, one side each, on the show's stage, handed
// to stage play as a hosted versus fight.
#pragma once
#include <cstdint>

class CScreenStage;

namespace arena {

// The fight's minutes at story difficulty 0..6.
int16_t MatchMinutes(int32_t difficulty);
// Builds the whole match in one frame and hands it to stage play.
void SetUpMatch(CScreenStage& s);

}  // namespace arena
