// A fresh temporary folder for one test, removed with everything in it when the test ends.
#pragma once
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace testing_support {

class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path operator/(const std::string& name) const { return path_ / name; }
  // Writes a file (creating its folders) with exactly these bytes.
  void Write(const std::string& name, const std::string& bytes) const;
  std::string Read(const std::string& name) const;

 private:
  std::filesystem::path path_;
};

// The names of everything a folder holds.
std::set<std::string> FileNames(const std::filesystem::path& folder);
// Everything below a folder, by its path in the folder: a file's bytes, "folder" for a folder, and for
// anything else (a link, a pipe) what it is.
std::map<std::string, std::string> FolderContents(const std::filesystem::path& folder);
// What differs from one FolderContents to another: "added PATH", "removed PATH" or "changed PATH", in order
// of the paths; nothing when they are the same.
std::vector<std::string> ContentChanges(const std::map<std::string, std::string>& before,
                                        const std::map<std::string, std::string>& after);

// Runs with the working folder set to a folder, and goes back afterwards.
class InFolder {
 public:
  explicit InFolder(const std::filesystem::path& folder) : previous_(std::filesystem::current_path()) {
    std::filesystem::current_path(folder);
  }
  ~InFolder() { std::filesystem::current_path(previous_); }

 private:
  std::filesystem::path previous_;
};

}  // namespace testing_support
