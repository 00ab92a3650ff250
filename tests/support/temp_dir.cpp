/*
 * Makes a uniquely named folder under the system's temporary folder for one test and removes it
 * with all it holds when destroyed. It reads and writes files in that folder by name. Free
 * functions take a picture of a folder tree (each path with its bytes or its kind) and list, in
 * path order, what differs between two such pictures.
 */
#include "support/temp_dir.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace testing_support {

TempDir::TempDir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "morvantis-test-XXXXXX").string();
  // mkdtemp overwrites the XXXXXX in the string itself, so path_ takes the name actually made; a
  // failure throws instead of leaving an empty path.
  if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
  path_ = pattern;
}

TempDir::~TempDir() {
  // The error_code overload keeps the destructor from throwing; a folder that cannot be removed is
  // left behind.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

void TempDir::Write(const std::string& name, const std::string& bytes) const {
  std::filesystem::path file = path_ / name;
  // Folders in the name are made first: "a/b/c.txt" creates a and a/b.
  std::filesystem::create_directories(file.parent_path());
  std::ofstream out(file, std::ios::binary);
  out.write(bytes.data(), std::streamsize(bytes.size()));
}

std::string TempDir::Read(const std::string& name) const {
  std::ifstream in(path_ / name, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

std::set<std::string> FileNames(const std::filesystem::path& folder) {
  std::set<std::string> names;
  // Only the folder's own entries are listed, not anything below them.
  for (const auto& entry : std::filesystem::directory_iterator(folder)) names.insert(entry.path().filename().string());
  return names;
}

std::map<std::string, std::string> FolderContents(const std::filesystem::path& folder) {
  std::map<std::string, std::string> contents;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    // Named by where it stands: a symbolic link by its own name, not by what it leads to.
    std::string& held = contents[entry.path().lexically_relative(folder).string()];
    // The link test comes first because is_directory follows the link; the iterator does not enter
    // a linked folder, so its contents are not listed.
    if (entry.is_symlink()) {
      held = "link to " + std::filesystem::read_symlink(entry.path()).string();
    } else if (entry.is_directory()) {
      held = "folder";
    } else if (entry.is_regular_file()) {
      std::ifstream in(entry.path(), std::ios::binary);
      std::stringstream bytes;
      bytes << in.rdbuf();
      held = bytes.str();
    } else {
      held = "neither a file nor a folder";
    }
  }
  return contents;
}

std::vector<std::string> ContentChanges(const std::map<std::string, std::string>& before,
                                        const std::map<std::string, std::string>& after) {
  // Gathering the changes in a map keyed by path puts the list in path order whatever the kind of
  // change: "added a" comes before "removed b".
  std::map<std::string, std::string> changes;
  for (const auto& [path, held] : before) {
    auto now = after.find(path);
    if (now == after.end())
      changes[path] = "removed " + path;
    else if (now->second != held)
      changes[path] = "changed " + path;
  }
  for (const auto& [path, held] : after)
    if (!before.count(path)) changes[path] = "added " + path;
  std::vector<std::string> listed;
  for (auto& [path, change] : changes) listed.push_back(std::move(change));
  return listed;
}

}  // namespace testing_support
