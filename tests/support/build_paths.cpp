#include "support/build_paths.h"

namespace testing_support {

const std::filesystem::path& BuildDir() {
  static const std::filesystem::path dir = MORVANTIS_BUILD_DIR;
  return dir;
}

const std::filesystem::path& SourceDir() {
  static const std::filesystem::path dir = MORVANTIS_SOURCE_DIR;
  return dir;
}

}  // namespace testing_support
