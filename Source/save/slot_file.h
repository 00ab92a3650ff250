// A save slot's file: where it stands, the one reading of it that every screen uses (the save file's
// reader, save_reader.h, then takes its sections from the lines), what stands at its path, and what the
// game says of and does with a slot file that is there but cannot be read.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "platform/text_file.h"

namespace save {

// The path of a slot's file: "Datas/Save3.txt" for slot 3.
std::string SlotPath(int slot);

// A slot's file as read.
struct SlotFile {
  std::string path;
  // Its lines, each ending at LF with or without a CR before it, a last line without its line end counting
  // too; nothing when the slot has no file or its file cannot be read.
  std::optional<std::vector<std::string>> lines;
  // Why there are no lines: kMissing when the slot has no file.
  plat::ReadResult unread;
};
// Reads the slot's file. One that is there but cannot be read (too large, not a plain file, a symbolic
// link to nothing, not to be opened) is named once a run; a slot without a file is no problem to name.
SlotFile ReadSlotFile(int slot);

// What stands at the slot's path, as plat::ProbeFile says without reading it.
plat::ReadResult ProbeSlotFile(int slot);

// Whether a save into the slot of `path` first moves aside what stands there: anything that cannot be
// read as a save file, but a folder, which the write cannot replace (the save then fails).
bool MovedAsideBySave(const std::string& path);

// Names a slot file that is there but cannot be read (`problem`: why), once a run: nothing is shown or
// loaded from it, and it is kept (moved aside before a save is written into its slot).
void ReportUnreadableSlot(const std::string& path, const std::string& problem);

}  // namespace save
