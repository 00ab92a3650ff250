// The townspeople both scenes make from the townspeople table.
#pragma once
#include <cstdint>

class CScreenStage;
class NeutralHuman;

namespace scene {

// Townsperson l of the scene, from its row of the townspeople table (a missing row reads 0), at the
// first object position.
NeutralHuman* NewSceneTownsperson(CScreenStage& s, int32_t l);

}  // namespace scene
