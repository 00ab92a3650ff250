#include "platform/text_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <map>
#include <set>
#include <string_view>

#include "platform/problem_log.h"

namespace plat {

std::string Cause(int error) { return error ? std::string(" (") + std::strerror(error) + ")" : std::string(); }

namespace {

ReadResult Failed(ReadFailure failure, std::string problem) { return ReadResult{failure, std::move(problem)}; }

// What stands at a path instead of a plain file.
std::string KindOf(mode_t mode) {
  if (S_ISREG(mode)) return "a plain file";
  if (S_ISDIR(mode)) return "a folder";
  if (S_ISLNK(mode)) return "a symbolic link";
  if (S_ISFIFO(mode)) return "a named pipe";
  if (S_ISCHR(mode)) return "a character device";
  if (S_ISBLK(mode)) return "a block device";
  if (S_ISSOCK(mode)) return "a socket";
  return "something other";
}

}  // namespace

std::string NotAPlainFile(mode_t mode) { return "is " + KindOf(mode) + ", not a plain file"; }

namespace {

// Why `path` could not be opened (`error`, from stat or open). A symbolic link standing at the path whose
// end is missing is no missing file: it is named as what it is.
ReadResult Unopened(const std::string& path, int error) {
  struct stat info;
  if (error == ENOENT && ::lstat(path.c_str(), &info) == 0 && S_ISLNK(info.st_mode))
    return Failed(ReadFailure::kLinkToNothing, "is a symbolic link to nothing");
  return Failed(error == ENOENT ? ReadFailure::kMissing : ReadFailure::kUnopened, "cannot be opened" + Cause(error));
}

ReadResult Judge(const struct stat& info, size_t limit) {
  if (!S_ISREG(info.st_mode)) return Failed(ReadFailure::kNotAFile, NotAPlainFile(info.st_mode));
  if (uint64_t(info.st_size) > limit)
    return Failed(ReadFailure::kTooLarge, "is " + std::to_string(info.st_size) + " bytes long, more than the " +
                                              std::to_string(limit) + " such a file may hold");
  return {};
}

// Opens a plain file for reading: the kind is judged before the open (so that nothing else is ever
// opened), and again on what was opened, whose size goes to `size`. -1 with `result` set when refused.
int OpenPlainFile(const std::string& path, size_t limit, ReadResult& result, size_t* size = nullptr) {
  struct stat info;
  if (::stat(path.c_str(), &info) != 0) {
    result = Unopened(path, errno);
    return -1;
  }
  result = Judge(info, limit);
  if (result.failure != ReadFailure::kNone) return -1;
  // Non-blocking: should something other have taken the file's place since, the open does not wait.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) {
    result = Unopened(path, errno);
    return -1;
  }
  if (::fstat(fd, &info) != 0) {
    result = Failed(ReadFailure::kUnreadable, "cannot be read" + Cause(errno));
  } else {
    result = Judge(info, limit);
    if (size) *size = size_t(info.st_size);
  }
  if (result.failure != ReadFailure::kNone) {
    ::close(fd);
    return -1;
  }
  return fd;
}

// The whole file into `Bytes` (a text or a byte vector).
template <class Bytes>
std::optional<Bytes> ReadWholeFile(const std::string& path, size_t limit, ReadResult* result) {
  ReadResult outcome;
  size_t expected = 0;
  const int fd = OpenPlainFile(path, limit, outcome, &expected);
  std::optional<Bytes> bytes;
  if (fd >= 0) {
    // Read straight into the bytes, sized to the file as it was opened (one byte more, so that one read meets
    // its end); a file that grows meanwhile is read on, up to the limit.
    Bytes read(std::min(expected, limit) + 1, typename Bytes::value_type{});
    size_t filled = 0;
    for (;;) {
      if (filled == read.size()) read.resize(std::min(read.size() * 2, limit + 1));
      const ssize_t n = ::read(fd, read.data() + filled, read.size() - filled);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) {
        outcome = Failed(ReadFailure::kUnreadable, "cannot be read" + Cause(errno));
        break;
      }
      if (n == 0) {
        read.resize(filled);
        bytes = std::move(read);
        break;
      }
      filled += size_t(n);
      // A file that grows while it is read is held to the same limit.
      if (filled > limit) {
        outcome = Failed(ReadFailure::kTooLarge,
                         "holds more than the " + std::to_string(limit) + " bytes such a file may hold");
        break;
      }
    }
    ::close(fd);
  }
  if (result) *result = std::move(outcome);
  return bytes;
}

}  // namespace

ReadResult ProbeFile(const std::string& path, size_t limit) {
  ReadResult result;
  const int fd = OpenPlainFile(path, limit, result);
  if (fd >= 0) ::close(fd);
  return result;
}

ReadResult ProbeFolder(const std::string& path) {
  struct stat info;
  if (::stat(path.c_str(), &info) != 0) return Unopened(path, errno);
  if (!S_ISDIR(info.st_mode)) return Failed(ReadFailure::kNotAFile, "is " + KindOf(info.st_mode) + ", not a folder");
  // A folder that may not be searched opens none of its files.
  if (::faccessat(AT_FDCWD, path.c_str(), X_OK, AT_EACCESS) != 0) return Unopened(path, errno);
  return {};
}

std::optional<std::string> ReadFileBytes(const std::string& path, size_t limit, ReadResult* result) {
  return ReadWholeFile<std::string>(path, limit, result);
}

std::optional<std::vector<uint8_t>> ReadFileData(const std::string& path, size_t limit, ReadResult* result) {
  return ReadWholeFile<std::vector<uint8_t>>(path, limit, result);
}

std::string TextModeBytes(const std::string& raw) {
  std::string out;
  out.reserve(raw.size());
  for (size_t i = 0; i < raw.size(); ++i) {
    char c = raw[i];
    if (c == '\x1A') break;
    if (c == '\r' && i + 1 < raw.size() && raw[i + 1] == '\n') continue;
    out += c;
  }
  return out;
}

std::vector<std::string> SplitLines(const std::string& text, size_t maxLength) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    if (end - start > maxLength) break;
    lines.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

std::optional<std::vector<std::string>> ReadTextLines(const std::string& path, size_t maxLength, ReadResult* result) {
  auto raw = ReadFileBytes(path, kTableFileLimit, result);
  if (!raw) return std::nullopt;
  const std::string text = TextModeBytes(*raw);
  std::vector<std::string> lines = SplitLines(text, maxLength);
  size_t used = 0;
  for (const std::string& line : lines) used += line.size() + 1;
  if (used < text.size()) ReportLongLine(path, lines.size() + 1, maxLength);
  return lines;
}

void ReportLongLine(const std::string& path, size_t line, size_t maxLength) {
  ReportFileProblem(path, line,
                    "longer than " + std::to_string(maxLength) + " characters; it and every later line are left out");
}

namespace {

// The temporary files of a write to `name`: the name, this tag, then six characters of our own.
constexpr std::string_view kTemporaryTag = ".tmp-";

std::string FolderOf(const std::string& path) {
  size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

// What mkstemp makes the temporary file of a write to `path` from: the file's name, the tag and six places
// for its own characters. A name too long for its folder to take them as well is cut short to fit there
// (the file itself gets its whole name).
std::string TemporaryPattern(const std::string& path) {
  constexpr std::string_view kPlaces = "XXXXXX";
  const size_t slash = path.rfind('/');
  const size_t nameLength = slash == std::string::npos ? path.size() : path.size() - slash - 1;
  const size_t added = kTemporaryTag.size() + kPlaces.size();
  long longest = ::pathconf(FolderOf(path).c_str(), _PC_NAME_MAX);
  if (longest <= 0) longest = NAME_MAX;
  const size_t kept = std::min(nameLength, size_t(longest) > added ? size_t(longest) - added : 0);
  return path.substr(0, path.size() - (nameLength - kept)) + std::string(kTemporaryTag) + std::string(kPlaces);
}

// Removes the temporary file of a write to `path`; one that cannot be removed is named, with the cause, and
// left where it is.
void RemoveTemporary(const std::string& temp, const std::string& path) {
  if (::unlink(temp.c_str()) == 0 || errno == ENOENT) return;
  ReportFileProblem(temp, 0, "cannot be removed" + Cause(errno) + "; this temporary file of a write to " +
                                 NamedFile(path) + " is left there");
}

bool WriteAll(int fd, const std::string& bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n == 0) errno = ENOSPC;
    if (n <= 0) return false;
    done += size_t(n);
  }
  return true;
}

// Files the game writes get the usual permissions, as a plain create would give them.
mode_t CreationMode() {
  mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

// Renames the written temporary file to `path`. Only a plain file or nothing may stand there for
// kPlainFileOnly, as it is just before the rename; at a new name, anything that appears there meanwhile is
// not replaced either.
bool PutInPlace(const std::string& temp, const std::string& path, Replacing replacing) {
  if (replacing == Replacing::kAnything) return std::rename(temp.c_str(), path.c_str()) == 0;
  struct stat info;
  if (::lstat(path.c_str(), &info) == 0) {
    if (S_ISREG(info.st_mode)) return std::rename(temp.c_str(), path.c_str()) == 0;
    errno = EEXIST;
    return false;
  }
  if (errno != ENOENT) return false;
  if (::renameat2(AT_FDCWD, temp.c_str(), AT_FDCWD, path.c_str(), RENAME_NOREPLACE) == 0) return true;
  if (errno != EINVAL && errno != ENOSYS) return false;
  // A file system that cannot rename without replacing: a new link to the file replaces nothing either.
  if (::link(temp.c_str(), path.c_str()) != 0) return false;
  RemoveTemporary(temp, path);
  return true;
}

}  // namespace

bool WriteFileAtomically(const std::string& path, const std::string& bytes, Replacing replacing) {
  // A new file of our own beside the target: mkstemp creates it exclusively, so nothing standing at
  // that name (a symbolic link above all) is ever opened or followed.
  std::string temp = TemporaryPattern(path);
  int fd = ::mkstemp(temp.data());
  if (fd < 0) return false;
  // The first failure is the one the caller hears of.
  int error = 0;
  auto step = [&error](bool done) {
    if (!done && error == 0) error = errno ? errno : EIO;
  };
  step(::fchmod(fd, CreationMode()) == 0);
  step(WriteAll(fd, bytes));
  step(::fsync(fd) == 0);
  step(::close(fd) == 0);
  if (error == 0) step(PutInPlace(temp, path, replacing));
  if (error != 0) {
    RemoveTemporary(temp, path);
    errno = error;
    return false;
  }
  // The rename itself reaches the disk with the folder.
  int folder = ::open(FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folder >= 0) {
    ::fsync(folder);
    ::close(folder);
  }
  return true;
}

std::vector<std::string> RemoveLeftoverTemporaries(const std::vector<std::string>& paths) {
  // The names of the files of each folder whose temporary files are looked for.
  std::map<std::string, std::set<std::string, std::less<>>> folders;
  for (const std::string& path : paths) {
    const size_t slash = path.rfind('/');
    folders[FolderOf(path)].insert(slash == std::string::npos ? path : path.substr(slash + 1));
  }
  // mkstemp fills in letters and digits only.
  auto isTail = [](std::string_view tail) {
    return tail.size() == 6 && std::all_of(tail.begin(), tail.end(), [](char c) {
             return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
           });
  };
  std::vector<std::string> removed;
  for (const auto& [folder, names] : folders) {
    DIR* dir = ::opendir(folder.c_str());
    if (!dir) continue;
    std::vector<std::string> leftovers;
    while (const dirent* entry = ::readdir(dir)) {
      const std::string_view name = entry->d_name;
      const size_t tag = name.rfind(kTemporaryTag);
      if (tag != std::string_view::npos && names.count(name.substr(0, tag)) &&
          isTail(name.substr(tag + kTemporaryTag.size())))
        leftovers.emplace_back(name);
    }
    ::closedir(dir);
    std::sort(leftovers.begin(), leftovers.end());
    for (const std::string& name : leftovers) {
      const std::string path = folder + "/" + name;
      struct stat info;
      // Only a plain file can be one of ours: a link, a pipe or a folder at such a name is someone else's.
      if (::lstat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) && ::unlink(path.c_str()) == 0)
        removed.push_back(path);
    }
  }
  return removed;
}

std::string ToCrLf(const std::string& text) {
  std::string out;
  out.reserve(text.size() + text.size() / 16);
  for (char c : text) {
    if (c == '\n') out += '\r';
    out += c;
  }
  return out;
}

}  // namespace plat
