#include "platform/text_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <climits>
#include <ctime>
#include <cstdio>
#include <map>
#include <mutex>
#include <set>
#include <string_view>
#include <utility>

#include "platform/problem_log.h"

namespace plat {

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

// The folders this run does not use (CheckFolderForTheRun). Files are read on more than one thread.
std::mutex g_notUsedLock;
std::vector<std::string> g_foldersNotUsed;

}  // namespace

bool InFolderNotUsed(std::string_view path) {
  std::lock_guard<std::mutex> lock(g_notUsedLock);
  return std::any_of(g_foldersNotUsed.begin(), g_foldersNotUsed.end(), [path](const std::string& folder) {
    return path.starts_with(folder) && (path.size() == folder.size() || path[folder.size()] == '/');
  });
}

void ForgetFoldersNotUsed() {
  std::lock_guard<std::mutex> lock(g_notUsedLock);
  g_foldersNotUsed.clear();
}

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
  if (InFolderNotUsed(path)) {
    result = Failed(ReadFailure::kMissing, "is not looked for: its folder is not used this run");
    return -1;
  }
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
    const int error = errno;
    result = Failed(ReadFailure::kUnreadable, "cannot be read" + Cause(error));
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
        const int error = errno;
        outcome = Failed(ReadFailure::kUnreadable, "cannot be read" + Cause(error));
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

bool CheckFolderForTheRun(const std::string& folder, std::string_view consequence) {
  if (InFolderNotUsed(folder)) return false;  // decided already, and named
  const ReadResult there = ProbeFolder(folder);
  if (there.failure == ReadFailure::kNone) return true;
  {
    std::lock_guard<std::mutex> lock(g_notUsedLock);
    g_foldersNotUsed.push_back(folder);
  }
  ReportFileProblem(folder, 0, there.problem + std::string(consequence));
  return false;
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
constexpr size_t kTemporaryTail = 6;

std::string FolderOf(const std::string& path) {
  size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

// Six letters or digits, different at each call, for a temporary file's name.
std::string TemporaryTail() {
  static std::atomic<uint64_t> calls{0};
  timespec now{};
  ::clock_gettime(CLOCK_REALTIME, &now);
  uint64_t mixed = uint64_t(now.tv_nsec) ^ uint64_t(now.tv_sec) << 30 ^ uint64_t(::getpid()) << 40 ^
                   (calls.fetch_add(1) + 1) * 0x9E3779B97F4A7C15u;
  mixed = (mixed ^ mixed >> 30) * 0xBF58476D1CE4E5B9u;
  mixed = (mixed ^ mixed >> 27) * 0x94D049BB133111EBu;
  mixed ^= mixed >> 31;
  constexpr std::string_view kCharacters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  std::string tail(kTemporaryTail, ' ');
  for (char& c : tail) {
    c = kCharacters[mixed % kCharacters.size()];
    mixed /= kCharacters.size();
  }
  return tail;
}

// Makes a new temporary file for a write to `name` in the folder, opened for writing, and gives its name in
// `temp`: the file's name, the tag and six characters of our own. A name too long for the folder to take
// them as well is cut short to fit there (the file itself gets its whole name). The file is created
// exclusively, so nothing standing at that name (a symbolic link above all) is ever opened or followed.
int CreateTemporary(const HeldFolder& folder, const std::string& name, std::string& temp) {
  long longest = ::fpathconf(folder.Descriptor(), _PC_NAME_MAX);
  if (longest <= 0) longest = NAME_MAX;
  const size_t added = kTemporaryTag.size() + kTemporaryTail;
  const size_t kept = std::min(name.size(), size_t(longest) > added ? size_t(longest) - added : 0);
  for (int tries = 0; tries < 100; ++tries) {
    temp = name.substr(0, kept) + std::string(kTemporaryTag) + TemporaryTail();
    // The mode a plain create gives, so that the file is as readable as any other the game makes.
    const int fd = ::openat(folder.Descriptor(), temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

// Removes the temporary file of a write to `name`; one that cannot be removed is named, with the cause, and
// left where it is.
void RemoveTemporary(const HeldFolder& folder, const std::string& temp, const std::string& name) {
  if (::unlinkat(folder.Descriptor(), temp.c_str(), 0) == 0) return;
  const int error = errno;
  if (error == ENOENT) return;
  ReportFileProblem(folder.PathOf(temp), 0, "cannot be removed" + Cause(error) + "; this temporary file of a write to " +
                                                NamedFile(folder.PathOf(name)) + " is left there");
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

// Renames the written temporary file to `name`. Only a plain file or nothing may stand there for
// kPlainFileOnly, as it is just before the rename; at a new name, anything that appears there meanwhile is
// not replaced either.
bool PutInPlace(const HeldFolder& folder, const std::string& temp, const std::string& name, Replacing replacing) {
  const int at = folder.Descriptor();
  if (replacing == Replacing::kAnything) return ::renameat(at, temp.c_str(), at, name.c_str()) == 0;
  struct stat info;
  if (::fstatat(at, name.c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0) {
    if (S_ISREG(info.st_mode)) return ::renameat(at, temp.c_str(), at, name.c_str()) == 0;
    errno = EEXIST;
    return false;
  }
  if (errno != ENOENT) return false;
  const Renamed renamed = RenameWithoutReplacing(at, temp, at, name);
  if (renamed == Renamed::kLinked) RemoveTemporary(folder, temp, name);
  return renamed != Renamed::kNot;
}

}  // namespace

std::optional<HeldFolder> HeldFolder::Open(const std::string& path) {
  if (InFolderNotUsed(path)) {
    errno = ENOENT;
    return std::nullopt;
  }
  // A descriptor that only stands for the folder: enough for names in it, without reading it.
  const int fd = ::open(path.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  return HeldFolder(fd, path);
}

HeldFolder::HeldFolder(HeldFolder&& other) noexcept : fd_(std::exchange(other.fd_, -1)), path_(std::move(other.path_)) {}

HeldFolder& HeldFolder::operator=(HeldFolder&& other) noexcept {
  std::swap(fd_, other.fd_);
  std::swap(path_, other.path_);
  return *this;
}

HeldFolder::~HeldFolder() {
  // What a failed write left in errno is still there for its caller.
  const int error = errno;
  if (fd_ >= 0) ::close(fd_);
  errno = error;
}

std::string HeldFolder::PathOf(const std::string& name) const {
  if (path_ == ".") return name;
  return path_.ends_with('/') ? path_ + name : path_ + "/" + name;
}

Renamed RenameWithoutReplacing(int fromFolder, const std::string& from, int toFolder, const std::string& to) {
  if ((fromFolder == AT_FDCWD && InFolderNotUsed(from)) || (toFolder == AT_FDCWD && InFolderNotUsed(to))) {
    errno = ENOENT;
    return Renamed::kNot;
  }
  if (::renameat2(fromFolder, from.c_str(), toFolder, to.c_str(), RENAME_NOREPLACE) == 0) return Renamed::kRenamed;
  if (errno != EINVAL && errno != ENOSYS) return Renamed::kNot;
  // A file system that cannot rename without replacing: a new link to the file replaces nothing either.
  return ::linkat(fromFolder, from.c_str(), toFolder, to.c_str(), 0) == 0 ? Renamed::kLinked : Renamed::kNot;
}

bool WriteFileAtomically(const HeldFolder& folder, const std::string& name, const std::string& bytes,
                         Replacing replacing) {
  std::string temp;
  const int fd = CreateTemporary(folder, name, temp);
  if (fd < 0) return false;
  // The first failure is the one the caller hears of.
  int error = 0;
  auto step = [&error](bool done) {
    if (!done && error == 0) error = errno ? errno : EIO;
  };
  step(WriteAll(fd, bytes));
  step(::fsync(fd) == 0);
  step(::close(fd) == 0);
  if (error == 0) step(PutInPlace(folder, temp, name, replacing));
  if (error != 0) {
    RemoveTemporary(folder, temp, name);
    errno = error;
    return false;
  }
  // The rename itself reaches the disk with the folder (a folder this user may not read is left to the
  // system).
  const int synced = ::openat(folder.Descriptor(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (synced >= 0) {
    ::fsync(synced);
    ::close(synced);
  }
  return true;
}

bool WriteFileAtomically(const std::string& path, const std::string& bytes, Replacing replacing) {
  const std::optional<HeldFolder> folder = HeldFolder::Open(FolderOf(path));
  if (!folder) return false;
  const size_t slash = path.rfind('/');
  return WriteFileAtomically(*folder, slash == std::string::npos ? path : path.substr(slash + 1), bytes, replacing);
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
