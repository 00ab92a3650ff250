#include "engine/trace.h"

#include "platform/problem_log.h"

namespace engine {
namespace {

const void* g_traceOwner = nullptr;
std::string g_tracePath;

}  // namespace

void AppendLine(const std::string& path, std::string_view line) { plat::AppendLogLine(path, line); }

void OpenTrace(const void* owner, const std::string& path, bool append) {
  g_traceOwner = owner;
  g_tracePath = path;
  if (!append) plat::StartLogFile(path);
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
