/*
 * Works out the path of a save slot's file, reads that file with the save-file size limit, and
 * reports a file that is there but cannot be read, at most once per run. The report's wording
 * depends on MovedAsideBySave, which probes the path without reading it and uses lstat to tell
 * whether a folder stands there.
 */
#include "save/slot_file.h"

#include <sys/stat.h>

#include <cstdio>

#include "game/data/data_file.h"
#include "platform/problem_log.h"
#include "save/save_writer.h"

namespace save {

std::string SlotPath(int slot) {
  // snprintf truncates a path longer than 31 characters instead of overflowing the buffer.
  char path[32];
  std::snprintf(path, sizeof path, kSlotPattern, slot);
  return path;
}

SlotFile ReadSlotFile(int slot) {
  SlotFile file;
  file.path = SlotPath(slot);
  // unread is filled in only when no lines come back, and it tells an absent file apart from an
  // unreadable one.
  file.lines = datafile::ReadBinaryFile(file.path, plat::kSaveFileLimit, &file.unread);
  // A slot without a file is an ordinary sight, so nothing is reported for it.
  if (!file.lines && !file.unread.Missing()) ReportUnreadableSlot(file.path, file.unread.problem);
  return file;
}

plat::ReadResult ProbeSlotFile(int slot) { return plat::ProbeFile(SlotPath(slot), plat::kSaveFileLimit); }

bool MovedAsideBySave(const std::string& path) {
  const plat::ReadResult there = plat::ProbeFile(path, plat::kSaveFileLimit);
  struct stat info;
  // lstat looks at the path itself, so a symbolic link that points to a folder does not count as a
  // folder here.
  const bool folder = ::lstat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
  return there.failure != plat::ReadFailure::kNone && !there.Missing() && !folder;
}

void ReportUnreadableSlot(const std::string& path, const std::string& problem) {
  const datafile::PlayerFile slot{path.c_str(), plat::kSaveFileLimit, "nothing is shown or loaded from it",
                                  "before a save is written into the slot", false};
  // A folder is the only failing path that is not moved aside, so its note also says that saves
  // into the slot are blocked.
  const std::string what = MovedAsideBySave(path) ? datafile::KeptNote(slot)
                                                  : "; nothing is shown or loaded from it, and no save can be "
                                                    "written into the slot while it is there";
  plat::ReportFileProblemOnce(path, problem + what);
}

}  // namespace save
