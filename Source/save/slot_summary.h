// Reading a save slot's file, the one routine every screen reads a slot with, and the short summary of
// a slot that the load, save and free-battle screens list: the name and the total of the ten base
// attributes of every party member of the file, and which members the list shows (the first and the
// second player's characters, or the first benched member in their place).
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/text_file.h"

class CScreenStage;

namespace save {

struct SlotSummary {
  std::vector<std::string> names;
  std::vector<int32_t> totals;
  std::vector<int32_t> order;  // indexes into names and totals, in showing order
};

// The lines of the slot's file (its path left in the game object's path buffer), each ending at LF with
// or without a CR before it, a last line without its line end counting too; nothing when the slot has
// no file or its file cannot be read (`unread` says which). A file that is there but cannot be read (too
// large, not a plain file, a symbolic link to nothing, not to be opened) is named once.
std::optional<std::vector<std::string>> ReadSlotLines(CScreenStage& s, int slot, plat::ReadResult* unread = nullptr);

// What stands at a slot's path, as plat::ProbeFile says without reading it.
plat::ReadResult ProbeSlotFile(const std::string& path);

// The summary of a save file's lines. A member line is read only as far as it goes: a value it lacks
// counts as 0 (an empty name).
SlotSummary SummarizeSlot(const std::vector<std::string>& lines);

// Reads the slot's file into its entry of saveSlotSummary; false (the entry left as it was) when the
// slot has no file. A file that is there but cannot be read (too large, not a plain file, not to be
// opened) is listed as a damaged one is, by its label without members, and named.
bool ProbeSlot(CScreenStage& s, int slot);

// Whether a save into the slot of `path` first moves aside what stands there: anything that cannot be
// read as a save file, but a folder, which the write cannot replace (the save then fails).
bool MovedAsideBySave(const std::string& path);

// Names a slot file that is there but cannot be read (`problem`: why), once a run: nothing is shown or
// loaded from it, and it is kept (moved aside before a save is written into its slot).
void ReportUnreadableSlot(const std::string& path, const std::string& problem);

// The summaries of all eight slots, rebuilt from their files.
void ProbeAllSlots(CScreenStage& s);

}  // namespace save
