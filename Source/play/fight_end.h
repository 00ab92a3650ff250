// How a fight ends: the fight clock, the test for who is still in play with what follows it (the result
// screen of a versus fight, the defeat music and the boss family's last words in story play, the
// party sent away after a defeat), and the places of the persons that drop out of a versus fight.
#pragma once

class CScreenStage;

namespace play {

// Down in a hosted fight (with the count and time-out sounds), up in survival, else standing still.
void RunFightClock(CScreenStage& s);
// The end test and what follows it.
void CheckFightEnd(CScreenStage& s);
// Outside versus play a person that fell into a pit is out of the fight from then on, as a beaten one
// is: the end test, the exits and the clean-up no longer wait for it.
void TakeFallenOutOfPlay(CScreenStage& s);
// In versus play every person just out of play gets the next place and the clock of its fall.
void PlaceVersusDropOuts(CScreenStage& s);
// Pauses both musics and puts "file" in the place of the first, played once.
void StartMusicOnce(CScreenStage& s, const char* file);

}  // namespace play
