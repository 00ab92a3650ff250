// Where the build and the project's sources are, for tests that run the built game or read the sources.
// Kept out of every other file's compile line, so the compiler cache serves any clone of the project.
#pragma once
#include <filesystem>
#include <string>

namespace testing_support {

const std::filesystem::path& BuildDir();
const std::filesystem::path& SourceDir();
// The bytes of tests/fixtures/<name>, or nothing when it cannot be read.
std::string FixtureBytes(const std::string& name);

}  // namespace testing_support
