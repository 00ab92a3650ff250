// The short summary of a save slot that the load, save and free-battle screens list: the name and the
// total of the ten base attributes of every party member of the slot's file, and which members the list
// shows (the first and the second player's characters, or the first benched member in their place).
#pragma once
#include <cstdint>
#include <string>
#include <vector>

class CScreenStage;

namespace save {

struct SlotSummary {
  std::vector<std::string> names;
  std::vector<int32_t> totals;
  std::vector<int32_t> order;  // indexes into names and totals, in showing order
};

// The summary of a save file's lines. A member line is read only as far as it goes: a value it lacks
// counts as 0 (an empty name).
SlotSummary SummarizeSlot(const std::vector<std::string>& lines);

// Reads the slot's file into its entry of saveSlotSummary; false (the entry left as it was) when the
// slot has no file. A file that is there but cannot be read (too large, not a plain file, a symbolic link
// to nothing, not to be opened) is listed as a damaged one is, by its label without members, and named.
bool ProbeSlot(CScreenStage& s, int slot);

// The summaries of all eight slots, rebuilt from their files.
void ProbeAllSlots(CScreenStage& s);

}  // namespace save
