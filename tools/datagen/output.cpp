/*
 * Writes each generated file below the target folder as a sibling ".tmp" file that is then renamed
 * into place, and reads source files below the source folder. Each problem goes to standard error
 * and sets the failure flag, and the caller carries on.
 */
#include "output.h"

#include <fstream>
#include <iostream>
#include <sstream>

namespace datagen {

namespace fs = std::filesystem;

void Output::Write(const std::string& relative, const std::string& bytes) {
  const fs::path path = target_ / relative;
  std::error_code error;
  fs::create_directories(path.parent_path(), error);
  fs::path temp = path;
  temp += ".tmp";
  {
    // The inner block closes the stream, which flushes it, before the rename moves the file.
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), std::streamsize(bytes.size()));
    if (!out) {
      Fail("cannot write " + path.string());
      return;
    }
  }
  fs::rename(temp, path, error);
  if (error) Fail("cannot rename " + temp.string());
  ++written_;
}

std::string Output::ReadSource(const std::string& relative) {
  std::ifstream in(source_ / relative, std::ios::binary);
  if (!in) {
    Fail("missing source " + (source_ / relative).string());
    return {};
  }
  std::ostringstream text;
  // Copies the whole binary stream, so the text comes back byte for byte.
  text << in.rdbuf();
  return text.str();
}

void Output::Fail(const std::string& message) {
  std::cerr << "datagen: " << message << "\n";
  failed_ = true;
}

}  // namespace datagen
