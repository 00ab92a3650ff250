// The spoken lines of the scenes: a line of the event store with the speaker's name in front, the name
// marks filled in and a break into an indented second line; its voice clip and its display time.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

class CScreenStage;
class EffectSound;

namespace scene {

// The marks of the scene texts (two-byte characters of the name tables' encoding).
inline constexpr char kOwnNameMark[] = "\x81\x9b\x81\x9b\x81\x9b\x81\x9b\x81\x9b";    // the speaker
inline constexpr char kLeaderMark[] = "\x81\xa2\x81\xa2\x81\xa2\x81\xa2\x81\xa2";     // first party slot
inline constexpr char kExtraMark[] = "\x81\xa0\x81\xa0\x81\xa0\x81\xa0\x81\xa0";      // the extra character
inline constexpr char kOpenQuote[] = "\x81\x75";
inline constexpr char kWideBlank[] = "\x81\x40";

// Builds the two lines: speaker + quote + text; the first own-name mark becomes the speaker's name,
// every leader mark the leader's name and (with extraName) every extra mark the extra name; the text
// breaks at its first "-", the second line indented by one blank plus one per two bytes of the
// speaker's name, or by exactly `fixedIndent` blanks when that is above 0.
void ComposeLine(const std::string& speaker, const std::string& text, const std::string& leaderName,
                 const std::string* extraName, int32_t fixedIndent, std::string& line1, std::string& line2);

// The extra character of the opening: row 3, unless the party holds it; then the default row of the
// slot that holds it (each slot in order sees what the one before gave).
int32_t ExtraRow(const std::vector<int32_t>& presetChoices);

// The name of a character row ("" outside the table).
const std::string& NameOf(const std::vector<std::string>& names, int64_t row);
// Whether the event store holds the line.
bool HasSceneLine(const CScreenStage& s, int32_t lineNo);

// Frames a scene line stays on screen at the speech speed.
inline int32_t LineWait(int32_t speakSpeed) { return 560 / (speakSpeed + 1); }

// Stores a new clip made from the pattern with the slot number into the slot, releasing the clip that
// was there; a slot outside the list is left alone.
void StoreVoice(std::vector<EffectSound*>& list, int32_t slot, const char* pattern);
// Releases the clip of the slot and empties it.
void ReleaseVoice(std::vector<EffectSound*>& list, int32_t slot);
// Plays the clip of the slot, if the list has that slot and it holds one.
void PlayVoice(const std::vector<EffectSound*>& list, int32_t slot);

// Puts a composed scene line on screen: a balloon in the scene font, its voice, its time; one more
// line spoken in the step.
void ShowSceneLine(CScreenStage& s, std::string line1, std::string line2, int32_t voiceNo);

}  // namespace scene
