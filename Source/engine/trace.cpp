#include "engine/trace.h"

#include <cstdio>

namespace engine {
namespace {

const void* g_traceOwner = nullptr;
std::string g_tracePath;

}  // namespace

void AppendLine(const std::string& path, std::string_view line) {
  if (path.empty()) return;
  std::string text(line);
  text += '\n';
  if (FILE* file = std::fopen(path.c_str(), "ab")) {
    std::fwrite(text.data(), 1, text.size(), file);
    std::fclose(file);
  }
}

void OpenTrace(const void* owner, const std::string& path, bool append) {
  g_traceOwner = owner;
  g_tracePath = path;
  if (!append && !path.empty()) {
    if (FILE* file = std::fopen(path.c_str(), "wb")) std::fclose(file);
  }
}

void CloseTrace(const void* owner) {
  if (owner != g_traceOwner) return;
  g_traceOwner = nullptr;
  g_tracePath.clear();
}

void Trace(std::string_view line) {
  if (g_traceOwner) AppendLine(g_tracePath, line);
}

}  // namespace engine
