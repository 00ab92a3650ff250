#include "engine/trace.h"

#include "platform/problem_log.h"

namespace engine {
namespace {

const void* g_traceOwner = nullptr;
int g_traceLog = -1;  // kept open while its owner lives: the engine writes a line for most of its calls

}  // namespace

void AppendLine(const std::string& path, std::string_view line) { plat::AppendLogLine(path, line); }

void OpenTrace(const void* owner, const std::string& path, bool append) {
  plat::CloseLog(g_traceLog);
  g_traceOwner = owner;
  if (!append) plat::StartLogFile(path);
  g_traceLog = plat::OpenLogForAppending(path);
}

void CloseTrace(const void* owner) {
  if (owner != g_traceOwner) return;
  g_traceOwner = nullptr;
  plat::CloseLog(g_traceLog);
  g_traceLog = -1;
}

void Trace(std::string_view line) {
  if (g_traceOwner) plat::AppendLogLine(g_traceLog, line);
}

}  // namespace engine
