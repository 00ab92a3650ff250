// The ending's cast and townspeople as its steps and its drawing reach them: every index is checked,
// so a list shorter than the script expects only leaves a figure out.
#pragma once
#include <cstddef>
#include <cstdint>

class CScreenStage;
class Chara;

namespace scene {

Chara* Cast(CScreenStage& s, size_t i);         // cast figure i (the ending's party list)
Chara* Townsperson(CScreenStage& s, size_t k);  // townsperson k
void SetState(CScreenStage& s, size_t i, int32_t state);
void SetTimer(CScreenStage& s, size_t i, int32_t timer);
// Every townsperson stands: pose timer 0, standing state.
void StillTownspeople(CScreenStage& s);
// Line n of the event store with voice n said by the speaker; a missing speaker gives an empty
// balloon that still takes its time.
void SayLine(CScreenStage& s, const Chara* speaker, int32_t line);

}  // namespace scene
