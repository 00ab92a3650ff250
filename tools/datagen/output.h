// Where the generated files go: every file is written whole (temporary file, then rename) below the
// output folder, and a failure is remembered so the generator can exit with an error.
#pragma once
#include <filesystem>
#include <string>

namespace datagen {

class Output {
 public:
  Output(std::filesystem::path source, std::filesystem::path target)
      : source_(std::move(source)), target_(std::move(target)) {}
  // Writes `bytes` to `relative` below the output folder.
  void Write(const std::string& relative, const std::string& bytes);
  // Reads a source file below data/; an error (and an empty text) when it is missing.
  std::string ReadSource(const std::string& relative);
  void Fail(const std::string& message);
  bool failed() const { return failed_; }
  const std::filesystem::path& source() const { return source_; }
  size_t written() const { return written_; }

 private:
  std::filesystem::path source_, target_;
  bool failed_ = false;
  size_t written_ = 0;
};

}  // namespace datagen
