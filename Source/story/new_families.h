// The families of a new story: one for each starting row of the scenario that brings a family, built
// from the family-type, family and story-character tables.
#pragma once
#include <cstdint>

class CScreenStage;
class Family;

namespace story {

// A new family of family type `type`, brought by scenario row `processRow`; it stands nowhere yet
// (stage and area -1).
Family* NewFamily(const CScreenStage& s, int32_t type, int32_t processRow);
// Marks the starting rows of the scenario in defeatedFamilies, appends the family of each that brings
// one to `families`, and turns switch 0 on. Returns the family of the first starting row (null when
// it brings none).
Family* CreateStartingFamilies(CScreenStage& s);

}  // namespace story
