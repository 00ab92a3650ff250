#include "platform/problem_log.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <mutex>

namespace plat {
namespace {

std::mutex g_logLock;
std::string g_errorLog;

// Opens a log file for writing without following a symbolic link; only a plain file is written.
int OpenLog(const std::string& path, int extraFlags) {
  int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK | extraFlags, 0644);
  if (fd < 0) return -1;
  struct stat info;
  if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd);
    return -1;
  }
  return fd;
}

}  // namespace

void AppendLogLine(const std::string& path, std::string_view line) {
  if (path.empty()) return;
  std::string text(line);
  text += '\n';
  int fd = OpenLog(path, O_APPEND);
  if (fd < 0) return;
  ssize_t written = ::write(fd, text.data(), text.size());
  (void)written;  // a log line that cannot be written is lost; the game goes on
  ::close(fd);
}

void StartLogFile(const std::string& path) {
  if (path.empty()) return;
  int fd = OpenLog(path, 0);
  if (fd < 0) return;
  [[maybe_unused]] int cleared = ftruncate(fd, 0);  // when it fails the old lines stay
  ::close(fd);
}

void SetErrorLog(std::string path) {
  std::lock_guard<std::mutex> lock(g_logLock);
  g_errorLog = std::move(path);
}

void ReportFileProblem(std::string_view path, size_t line, std::string_view problem) {
  std::string text(path);
  if (line > 0) text += " line " + std::to_string(line);
  text += ": ";
  text += problem;
  std::fprintf(stderr, "morvantis: %s\n", text.c_str());
  std::lock_guard<std::mutex> lock(g_logLock);
  AppendLogLine(g_errorLog, text);
}

}  // namespace plat
