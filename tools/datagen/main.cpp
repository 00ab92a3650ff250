// Builds the runnable data folder from the sources in data/: text files are written with CR LF line
// ends as the game reads them. The output depends only on the sources.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

namespace fs = std::filesystem;

static bool WriteWhole(const fs::path& path, const std::string& bytes) {
  fs::create_directories(path.parent_path());
  fs::path temp = path;
  temp += ".tmp";
  {
    std::ofstream out(temp, std::ios::binary);
    out.write(bytes.data(), std::streamsize(bytes.size()));
    if (!out) return false;
  }
  fs::rename(temp, path);
  return true;
}

static std::string ToCrLf(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (c == '\r') continue;
    if (c == '\n') out += '\r';
    out += c;
  }
  return out;
}

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: datagen SOURCE_DIR OUTPUT_DIR\n";
    return 2;
  }
  const fs::path source = argv[1];
  const fs::path output = argv[2];
  std::ifstream in(source / "system.txt", std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  if (!in || !WriteWhole(output / "system.txt", ToCrLf(text.str()))) {
    std::cerr << "datagen: cannot write system.txt\n";
    return 1;
  }
  return 0;
}
