/*
 * Decides whether a folder descriptor and a name together denote one of the files the game keeps.
 * FileTheGameKeepsAt compares the descriptor's device and inode with each kept folder, so only
 * identity counts, never path spelling. IsKeptName then checks the name against that folder's
 * list. A match comes back spelled the way InFolder writes it.
 */
#include "shell/kept_files.h"

#include <sys/stat.h>

#include "game/data/data_file.h"
#include "game/data/key_config.h"
#include "game/tables/duel_settings.h"
#include "game/tables/progress_file.h"
#include "platform/folder_lock.h"
#include "save/slot_file.h"
#include "save/slot_screen.h"
#include "shell/application.h"

namespace {

// The folders the game keeps files in: the data folder itself and its Datas folder.
constexpr const char* kKeptFolders[] = {".", "Datas"};

// The path of `name` in one of those folders, as the game spells it.
std::string InFolder(const std::string& folder, const std::string& name) {
  // For example, "." and "x" give "x", while "Datas" and "x" give "Datas/x".
  return folder == "." ? name : folder + "/" + name;
}

bool IsKeptName(const std::string& folder, const std::string& name) {
  // In the data folder itself, only the lock file and the two log names count.
  if (folder == ".") return name == plat::kFolderLockFile || name == kErrorLogFile || name == kTraceLogFile;
  const std::string path = InFolder(folder, name);
  // In any other folder, the joined path must equal a written file or be one of that file's aside
  // names, as datafile::IsAsideName judges.
  for (const std::string& file : FilesTheGameWrites())
    if (path == file || datafile::IsAsideName(file, path)) return true;
  return false;
}

}  // namespace

std::vector<std::string> FilesTheGameWrites() {
  std::vector<std::string> paths = {progress::kPath, keyconfig::kPath, tables::kDuelSettingPath,
                                    tables::kDuelHandiPath};
  for (int slot = 0; slot < save::kSlotCount; ++slot) paths.push_back(save::SlotPath(slot));
  return paths;
}

std::optional<std::string> FileTheGameKeepsAt(int folder, const std::string& name) {
  struct stat held;
  // A descriptor that fstat cannot read yields nothing.
  if (::fstat(folder, &held) != 0) return std::nullopt;
  // Folders are tried in order, "." before "Datas". A folder that stat fails on is skipped.
  for (const std::string kept : kKeptFolders) {
    struct stat info;
    if (::stat(kept.c_str(), &info) == 0 && info.st_dev == held.st_dev && info.st_ino == held.st_ino &&
        IsKeptName(kept, name))
      return InFolder(kept, name);
  }
  return std::nullopt;
}
