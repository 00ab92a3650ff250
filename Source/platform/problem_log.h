// Telling people about data files the game could not use as written, and the log files it keeps.
// Every reader reports a missing, unreadable or malformed file (or a line it leaves out) the same way:
// one line on standard error and, once the engine's error object has named it, in the error log. The
// game then goes on with its defaults. Log files are never opened through a symbolic link.
#pragma once
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace plat {

// "morvantis: PATH: PROBLEM", or "morvantis: PATH line N: PROBLEM" for line N (counted from 1; 0 names
// the file as a whole). PATH as NamedFile gives it; a value from a file in PROBLEM is Quoted.
void ReportFileProblem(std::string_view path, size_t line, std::string_view problem);
// A text from a file as a report quotes it: in double quotes, each byte outside printable ASCII (and
// each quote and backslash) written as \xHH, so that no byte of the file acts on the terminal; cut
// short after 32 bytes, with the whole length said: "99999999999999999999999",
// "01234567890123456789012345678901..." (40 bytes). `longest` sets where it is cut.
std::string Quoted(std::string_view text, size_t longest = 32);
// A text from a file as a message box shows it in its place: printable ASCII as it stands, without
// quote marks, every other byte as \xHH (so that the box's text stays ASCII, whatever the file holds);
// cut short after `longest` bytes, with "..." after it, when `longest` is given.
std::string Shown(std::string_view text, size_t longest = std::string_view::npos);
// A file's path as a line names it: as it stands, or Quoted whole (never cut, so that the file can still
// be found) when a byte of it lies outside printable ASCII (a name taken from a data file may hold any
// byte). Every report names its path this way.
std::string NamedFile(std::string_view path);
// The same, made once a run: for a file that is met again and again (a save slot that every list of
// the slots looks at) and has the same problem each time.
void ReportFileProblemOnce(std::string_view path, std::string_view problem);
// Does `work`, each report it makes made once a run as above: for what is made again and again from the
// same files (a stage's sounds and pictures, a music track, each time they are made). While this thread's
// reports are kept (below), they are kept as they come.
void ReportOnceARun(const std::function<void()>& work);
// How many reports have named this path so far: a reader that names a file only when nothing else was
// said about it compares the count before and after reading it.
size_t ReportsNaming(std::string_view path);
// A new run: the counts and the reports made once start afresh.
void ForgetReports();
// While set, the reports made on the calling thread go to `keeper` instead of out: work done on a thread of
// its own keeps them, to be reported in order later. An empty keeper reports as usual again. Gives back
// the keeper it replaces, to be set again when a keeper is set for a while only.
using ReportKeeper = std::function<void(std::string_view path, size_t line, std::string_view problem)>;
ReportKeeper KeepThisThreadsReports(ReportKeeper keeper);
// The error log the reports are appended to as well; empty: standard error only.
void SetErrorLog(std::string path);

// Appends one line (a line feed is added) to a log file; nothing when it cannot be opened, or when a
// symbolic link or anything but a plain file stands at its path.
void AppendLogLine(const std::string& path, std::string_view line);
// Empties a log file, creating it when missing; the same refusals as above.
void StartLogFile(const std::string& path);
// A log kept open for appending while its owner lives, so that a line costs one write: -1 when it cannot
// be opened (the same refusals as above), and then its lines are dropped.
int OpenLogForAppending(const std::string& path);
void AppendLogLine(int log, std::string_view line);
void CloseLog(int log);

}  // namespace plat
