/*
 * Finds the build and source folders from the MORVANTIS_BUILD_DIR and MORVANTIS_SOURCE_DIR macros,
 * each made once on first use and then shared, and reads the bytes of a fixture below the source
 * folder; when the file cannot be opened, nothing is copied and the result is empty.
 */
#include "support/build_paths.h"

#include <fstream>
#include <sstream>

namespace testing_support {

const std::filesystem::path& BuildDir() {
  static const std::filesystem::path dir = MORVANTIS_BUILD_DIR;
  return dir;
}

const std::filesystem::path& SourceDir() {
  static const std::filesystem::path dir = MORVANTIS_SOURCE_DIR;
  return dir;
}

std::string FixtureBytes(const std::string& name) {
  std::ifstream in(SourceDir() / "tests/fixtures" / name, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

}  // namespace testing_support
