#include "platform/problem_log.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <mutex>
#include <set>
#include <utility>
#include <vector>

namespace plat {
namespace {

std::mutex g_logLock;
std::string g_errorLog;
std::map<std::string, size_t, std::less<>> g_reportsNaming;  // path → reports made
std::set<std::string> g_madeOnce;                           // path and problem of every report made once
thread_local ReportKeeper t_keeper;                         // where this thread's reports go instead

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

// The bytes of `text` up to `longest`, each printable ASCII byte as it stands unless `escapedToo` names
// it, every other byte as \xHH.
std::string Escaped(std::string_view text, size_t longest, std::string_view escapedToo) {
  std::string out;
  for (unsigned char c : text.substr(0, longest)) {
    if (c >= 0x20 && c < 0x7F && escapedToo.find(char(c)) == std::string_view::npos) {
      out += char(c);
    } else {
      char escaped[5];
      std::snprintf(escaped, sizeof escaped, "\\x%02X", c);
      out += escaped;
    }
  }
  return out;
}

}  // namespace

void AppendLogLine(const std::string& path, std::string_view line) {
  const int log = OpenLogForAppending(path);
  AppendLogLine(log, line);
  CloseLog(log);
}

int OpenLogForAppending(const std::string& path) { return path.empty() ? -1 : OpenLog(path, O_APPEND); }

void AppendLogLine(int log, std::string_view line) {
  if (log < 0) return;
  std::string text(line);
  text += '\n';
  ssize_t written = ::write(log, text.data(), text.size());
  (void)written;  // a log line that cannot be written is lost; the game goes on
}

void CloseLog(int log) {
  if (log >= 0) ::close(log);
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

ReportKeeper KeepThisThreadsReports(ReportKeeper keeper) { return std::exchange(t_keeper, std::move(keeper)); }

void ReportFileProblem(std::string_view path, size_t line, std::string_view problem) {
  if (t_keeper) return t_keeper(path, line, problem);
  std::string text = NamedFile(path);
  if (line > 0) text += " line " + std::to_string(line);
  text += ": ";
  text += problem;
  std::fprintf(stderr, "morvantis: %s\n", text.c_str());
  std::lock_guard<std::mutex> lock(g_logLock);
  auto named = g_reportsNaming.find(path);
  if (named == g_reportsNaming.end()) named = g_reportsNaming.emplace(std::string(path), 0).first;
  ++named->second;
  AppendLogLine(g_errorLog, text);
}

std::string Quoted(std::string_view text, size_t longest) {
  const std::string quoted = "\"" + Escaped(text, longest, "\"\\");
  if (text.size() <= longest) return quoted + "\"";
  return quoted + "...\" (" + std::to_string(text.size()) + " bytes)";
}

std::string Shown(std::string_view text, size_t longest) {
  const std::string shown = Escaped(text, longest, {});
  return text.size() <= longest ? shown : shown + "...";
}

std::string NamedFile(std::string_view path) {
  const bool printable = std::all_of(path.begin(), path.end(), [](unsigned char c) { return c >= 0x20 && c < 0x7F; });
  return printable ? std::string(path) : Quoted(path, path.size());
}

namespace {

void ReportOnce(std::string_view path, size_t line, std::string_view problem) {
  std::string key = std::string(path) + '\n' + (line > 0 ? std::to_string(line) + '\n' : "") + std::string(problem);
  {
    std::lock_guard<std::mutex> lock(g_logLock);
    if (!g_madeOnce.insert(std::move(key)).second) return;
  }
  ReportFileProblem(path, line, problem);
}

}  // namespace

void ReportFileProblemOnce(std::string_view path, std::string_view problem) { ReportOnce(path, 0, problem); }

void ReportOnceARun(const std::function<void()>& work) {
  // Reports kept for later are the keeper's to say, or to leave unsaid.
  if (t_keeper) return work();
  struct Report {
    std::string path;
    size_t line;
    std::string problem;
  };
  std::vector<Report> made;
  {
    // The keeper before is set again however the work ends.
    struct Keeping {
      ReportKeeper outer;
      ~Keeping() { KeepThisThreadsReports(std::move(outer)); }
    } keeping{KeepThisThreadsReports([&made](std::string_view path, size_t line, std::string_view problem) {
      made.push_back({std::string(path), line, std::string(problem)});
    })};
    work();
  }
  for (const Report& report : made) ReportOnce(report.path, report.line, report.problem);
}

void ForgetReports() {
  std::lock_guard<std::mutex> lock(g_logLock);
  g_reportsNaming.clear();
  g_madeOnce.clear();
}

size_t ReportsNaming(std::string_view path) {
  std::lock_guard<std::mutex> lock(g_logLock);
  auto named = g_reportsNaming.find(path);
  return named == g_reportsNaming.end() ? 0 : named->second;
}

}  // namespace plat
