// The ending: its entry on the first frame, the steps of its script, the roll steps' fade and the
// hook of the roll pages.
#pragma once
#include <cstdint>
#include <vector>

class CScreenStage;
struct SceneControls;

namespace scene {

// The first frame: the records, the picture, the reset, the voices, the cast and the townspeople.
void EnterEnding(CScreenStage& s);

// The persons of the cast in cast order: the four initial characters, the three special characters
// (3, 1, 44, each replaced by a slot's default where it is an initial character), then the picked
// companions.
std::vector<int32_t> EndingCastPersons(const std::vector<int32_t>& presetChoices,
                                       const std::vector<int32_t>& picked);
// Companions for the cast, drawn at random from the list: three different persons, or every
// different person when the list holds fewer. Each draw is left in randomPick.
std::vector<int32_t> PickCompanions(CScreenStage& s, const std::vector<int32_t>& companions);

// The ending's step logic, one frame: steps 1 to 6 (the talk and the question), 7 to 12 (the walk and
// the last scene).
void RunEndingTalk(CScreenStage& s, const SceneControls& in);
void RunEndingLastScene(CScreenStage& s, const SceneControls& in);

// Whether the step is one of the three that end in the rolls.
inline bool IsRollStep(int32_t step) { return step == 4 || step == 8 || step == 12; }
// The constant alpha with which a roll step puts the scene over the dark fill, or -1 for a plain copy.
int32_t EndingFadeAlpha(int32_t fadeCount, int32_t endingCounter);

// One roll frame over the composed scene: the label and name tracks, the hint line, the clock moved on
// and the standard font selected again.
void RunEndingRolls(CScreenStage& s);
// The roll clock stops here.
inline constexpr int32_t kEndingCounterLimit = 200000000;

}  // namespace scene
