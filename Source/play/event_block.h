// The event of the family standing on the section while its boss music plays: the talk once every
// enemy is on screen, the lines of beaten members and of the speakers, the guardians, the members
// leaving the event, and its end with the switches of its outcome.
#pragma once

class CScreenStage;
class Family;

namespace play {

void RunEventBlock(CScreenStage& s, Family& f);

}  // namespace play
