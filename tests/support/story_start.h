// A new story started the way a player starts one: the kept key script walks the title, the opening
// (leaving its pages and skipping its steps), the player set-up (with a visit to the name entry) and
// OK into stage play of the first stage with one player and one computer partner.
#pragma once
#include <cstdint>
#include <filesystem>
#include <string>

class CScreenStage;

namespace testing_support {

// The kept script file and its text.
std::filesystem::path NewStoryKeysFile();
std::string NewStoryKeys();
// Frames the opening scene takes in the script before the player set-up begins.
constexpr uint64_t kOpeningFrames = 55;
// The frame in which the set-up takes the script's OK: mode 0 after it, stage play from the next frame.
constexpr uint64_t kStoryStartFrame = 71 + kOpeningFrames;

// Keys for after the kept script's start: stage play pauses, the pause menu's save entry opens the save
// screen (its question up in kSaveScreenFrame), and Punch, Left, Punch save to the slot under the cursor;
// the save's message shows in kSaveMessageFrame.
std::string PauseAndSaveKeys();
constexpr uint64_t kSaveScreenFrame = 162 + kOpeningFrames;
constexpr uint64_t kSaveMessageFrame = 175 + kOpeningFrames;

// The kept script of a new story with four players, each on their own keys (no computer partner).
std::filesystem::path FourPlayerKeysFile();
std::string FourPlayerKeys();
// The frame in which that set-up takes its OK: mode 0 after it.
constexpr uint64_t kFourPlayerStartFrame = 51 + kOpeningFrames;

// A key script with each line's leading frame number grown by `frames`.
std::string Later(const std::string& script, uint64_t frames);
// A key script written for frames counted as if the opening took no time, moved past the opening:
// each line's leading frame number grows by kOpeningFrames.
std::string AfterOpening(const std::string& script);

// Puts the family of the first starting row on the section being played, with its boss music ready
// in the second track, as loading a section with a family on it does. For checks of the fights with a
// family, which a new story otherwise meets later on the map.
void BringFirstFamilyToSection(CScreenStage& s);

// Sends the party into section (stage, area), to the stand points of row `standRow`, as walking through
// an exit would: the section loads from the next frame on.
void SendPartyToSection(CScreenStage& s, int32_t stage, int32_t area, int32_t standRow);

}  // namespace testing_support
