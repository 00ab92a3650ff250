// Data folders whose saves a test chooses: every slot emptied, or one kept save as slot 0 and no other.
#pragma once
#include <filesystem>
#include <string>

namespace testing_support {

// Removes every save slot's file from the data folder `folder`.
void RemoveSaves(const std::filesystem::path& folder);
// Removes every save from `folder` and writes `bytes` as slot 0.
void InstallSave(const std::filesystem::path& folder, const std::string& bytes);
// A save file of these sections: its line 1 is their check (none when the sections cannot have one).
std::string SignedSave(const std::string& sections);
// The kept save of a story that is over (the ending's fixture), signed.
std::string EndingSave();

}  // namespace testing_support
