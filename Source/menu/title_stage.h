// The stages that the title menu deletes and creates, and what it drew last. The title drops whatever
// stage is left over from an earlier game every frame, and its start item loads the first stage of a new
// story.
#pragma once
#include <cstdint>
#include <string>

class CScreenStage;

namespace title {

// Deletes the current stage and the stage put aside, and clears both.
void DeleteStages(CScreenStage& screen);
// Creates the current stage from the stage and area numbers and answers its number of rows (0 for a
// stage without rows).
int32_t CreateStartStage(CScreenStage& screen);

// Forgets what the title drew last, so that its next frame is drawn whole. Called when the game object
// goes: a new one and its pictures may take the places and the counts of changes of the old ones.
void ForgetDrawnTitle();

// The characters of the title's texts that are rendered from the CJK face, so that they can be made ready
// before its first frame.
std::u32string FirstFrameCharacters();

}  // namespace title
