// The stages that the title menu deletes and creates. The title drops whatever stage is left over from
// an earlier game every frame, and its start item loads the first stage of a new story.
#pragma once
#include <cstdint>

class CScreenStage;

namespace title {

// Deletes the current stage and the stage put aside, and clears both.
void DeleteStages(CScreenStage& screen);
// Creates the current stage from the stage and area numbers and answers its number of rows (0 for a
// stage without rows).
int32_t CreateStartStage(CScreenStage& screen);

}  // namespace title
