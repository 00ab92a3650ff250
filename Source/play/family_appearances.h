// The families of the story on the section being played: a family standing here sends its minor
// enemies a few at a time, and once they are used up and no enemy is left its members come together
// at the boss points with the boss music.
#pragma once
#include <cstdint>

class CScreenStage;
class Family;

namespace play {

// Persons on the stage that are not on the players' side (enemies and neutral persons).
int32_t CountEnemyPersons(const CScreenStage& s);
// One frame of the families' appearances; true when a family stands on the section being played.
// Nothing happens in versus play.
bool UpdateFamilyAppearances(CScreenStage& s);
// The boss wave: every member of the family at a boss point, held out of the fight until the event
// talk releases it, and the boss music in place of the section's music.
void SpawnFamilyMembers(CScreenStage& s, Family& family);
// The byte of a fighter's item effects that an effect number of the story-character data switches on;
// -1 for numbers that switch on nothing.
int ItemEffectByte(int value);

}  // namespace play
