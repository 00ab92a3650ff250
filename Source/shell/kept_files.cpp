#include "shell/kept_files.h"

#include <dirent.h>
#include <sys/stat.h>

#include <filesystem>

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
  return folder == "." ? name : folder + "/" + name;
}

bool IsKeptName(const std::string& folder, const std::string& name) {
  if (folder == ".") return name == plat::kFolderLockFile || name == kErrorLogFile || name == kTraceLogFile;
  const std::string path = InFolder(folder, name);
  for (const std::string& file : FilesTheGameWrites())
    if (path == file || datafile::IsAsideName(file, path)) return true;
  return false;
}

bool SameFile(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

// The kept file of `folder` that is the file `file` describes (another name of it), or nothing.
std::optional<std::string> KeptFileLinkedTo(const std::string& folder, const struct stat& file) {
  DIR* dir = ::opendir(folder.c_str());
  if (!dir) return std::nullopt;
  std::optional<std::string> found;
  while (const dirent* entry = ::readdir(dir)) {
    struct stat info;
    const std::string path = InFolder(folder, entry->d_name);
    if (IsKeptName(folder, entry->d_name) && ::lstat(path.c_str(), &info) == 0 && SameFile(info, file)) {
      found = path;
      break;
    }
  }
  ::closedir(dir);
  return found;
}

}  // namespace

std::vector<std::string> FilesTheGameWrites() {
  std::vector<std::string> paths = {progress::kPath, keyconfig::kPath, tables::kDuelSettingPath,
                                    tables::kDuelHandiPath};
  for (int slot = 0; slot < save::kSlotCount; ++slot) paths.push_back(save::SlotPath(slot));
  return paths;
}

std::optional<std::string> FileTheGameKeepsAt(const std::string& path) {
  const std::filesystem::path spelled(path);
  const std::string name = spelled.filename().string();
  const std::string itsFolder = spelled.has_parent_path() ? spelled.parent_path().string() : ".";
  struct stat folderInfo, fileInfo;
  const bool folderThere = ::stat(itsFolder.c_str(), &folderInfo) == 0;
  const bool fileThere = ::lstat(path.c_str(), &fileInfo) == 0 && S_ISREG(fileInfo.st_mode);
  for (const std::string folder : kKeptFolders) {
    struct stat info;
    if (::stat(folder.c_str(), &info) != 0) continue;
    if (folderThere && SameFile(info, folderInfo) && IsKeptName(folder, name)) return InFolder(folder, name);
    if (fileThere)
      if (std::optional<std::string> linked = KeptFileLinkedTo(folder, fileInfo)) return linked;
  }
  return std::nullopt;
}
