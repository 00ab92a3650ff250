// Reading and writing text files the way the game's Windows build did, done by hand: text mode drops
// the carriage return of each line end and stops at a 0x1A byte; writing turns each line feed into
// CR LF. Files the game writes are written whole or not at all.
#pragma once
#include <sys/types.h>

#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace plat {

// The most a file of each kind may hold; a larger one is refused unread. Each is far above what the
// game's own files of that kind hold.
constexpr size_t kSaveFileLimit = size_t(1) << 20;     // a save slot or the progress file
constexpr size_t kTableFileLimit = size_t(4) << 20;    // tables, stages, dialogue, settings, key files
constexpr size_t kSoundFileLimit = size_t(1) << 28;    // a WAV sound or track
constexpr size_t kScriptFileLimit = size_t(64) << 20;  // an input script
// A BMP picture: the largest one read (2^26 pixels of 4 bytes) with its headers.
constexpr size_t kPictureFileLimit = (size_t(1) << 28) + (size_t(1) << 16);

// Why a file was not read.
enum class ReadFailure {
  kNone,
  kMissing,        // nothing stands at the path, or it lies in a folder this run does not use
  kLinkToNothing,  // a symbolic link stands there, but what it leads to is missing
  kUnopened,
  kNotAFile,       // something other than a plain file (for ProbeFolder: than a folder) stands there
  kTooLarge,
  kUnreadable,
};

struct ReadResult {
  ReadFailure failure = ReadFailure::kNone;
  // What went wrong, to follow the path in a report: "cannot be opened (Permission denied)", "is a
  // named pipe, not a plain file", "is a symbolic link to nothing", ...; empty when the file was read.
  std::string problem;
  bool Missing() const { return failure == ReadFailure::kMissing; }
};

// What a report says of something other than a plain file at a path, from its mode (stat or lstat):
// "is a named pipe, not a plain file".
std::string NotAPlainFile(mode_t mode);
// Checks that `path` (its links followed) is a plain file of at most `limit` bytes that can be opened
// for reading, without reading it. Nothing else is ever opened for reading or waited on: a named pipe,
// a device or a folder at the path is refused at once. A symbolic link to nothing at the path is told
// apart from a missing file (kLinkToNothing).
ReadResult ProbeFile(const std::string& path, size_t limit);
// Checks that `path` (its links followed) is a folder the files in it can be opened through, in the same
// terms: missing, a symbolic link to nothing, something other than a folder ("is a plain file, not a
// folder"), or one this user may not look in ("cannot be opened (Permission denied)").
ReadResult ProbeFolder(const std::string& path);
// Decides for the rest of the run whether the files in `folder` are used. One that cannot be used now (as
// ProbeFolder says) is named in one line, with `consequence` after its problem, and is not used this run
// even once it comes to be there: every read and probe below finds the files in it missing, and every
// write or rename into it fails (ENOENT). A later check of it says the same, without a line. True when
// the folder can be used.
bool CheckFolderForTheRun(const std::string& folder, std::string_view consequence);
// Whether `path` is such a folder or lies in one. Nothing more is said of a file there: its folder's line
// covers it.
bool InFolderNotUsed(std::string_view path);
// The run has ended: every folder is used again.
void ForgetFoldersNotUsed();
// The whole file as bytes; nothing when ProbeFile refuses it or reading fails (`result` says why).
std::optional<std::string> ReadFileBytes(const std::string& path, size_t limit, ReadResult* result = nullptr);
// The same as a byte vector.
std::optional<std::vector<uint8_t>> ReadFileData(const std::string& path, size_t limit, ReadResult* result = nullptr);
// The bytes of a file read in text mode (CR before LF dropped, end at 0x1A).
std::string TextModeBytes(const std::string& raw);
// Splits text-mode bytes into lines (without their line feeds). A line longer than `maxLength`
// characters ends the reading: it and every later line are left out.
std::vector<std::string> SplitLines(const std::string& text, size_t maxLength);
// Reads a text-mode file (a table: kTableFileLimit) into lines; nothing when it cannot be read
// (`result` says why). A line that ends the reading is reported (ReportLongLine).
std::optional<std::vector<std::string>> ReadTextLines(const std::string& path, size_t maxLength,
                                                      ReadResult* result = nullptr);
// Names a line that was too long for its reader, and so ended the reading, on the report channel.
void ReportLongLine(const std::string& path, size_t line, size_t maxLength);
// What a write may put its new file in place of.
enum class Replacing {
  kAnything,       // whatever stands at the path (a link itself, never what it points to)
  kPlainFileOnly,  // a plain file, or nothing: a link, a pipe, a device or a folder there is left alone
};
// A folder held open, for files written in it later: they land in this folder, even when its path has been
// renamed or replaced (by a link to another folder, say) meanwhile.
class HeldFolder {
 public:
  // The folder at `path` (its links followed, as any path's are); nothing, with errno telling why, when it
  // cannot be opened.
  static std::optional<HeldFolder> Open(const std::string& path);
  HeldFolder(HeldFolder&& other) noexcept;
  HeldFolder& operator=(HeldFolder&& other) noexcept;
  HeldFolder(const HeldFolder&) = delete;
  HeldFolder& operator=(const HeldFolder&) = delete;
  ~HeldFolder();
  // For the *at calls, which take names in the folder.
  int Descriptor() const { return fd_; }
  // A name in the folder as a report names it, by the path the folder was opened by.
  std::string PathOf(const std::string& name) const;

 private:
  HeldFolder(int fd, std::string path) : fd_(fd), path_(std::move(path)) {}
  int fd_ = -1;
  std::string path_;
};
// Writes bytes to a new temporary file of a unique name in the folder (the file's name cut short when the
// folder takes no longer one), flushes it to the disk and renames it to `name`: the file is then whole, or
// the old one is still there. Everything is done in the folder held, so the file lands where the folder was
// checked, and only the name counts against the system's limits. False on failure, with errno telling why
// (EEXIST: something other than a plain file stands at the name). A temporary file that cannot be removed
// is named in a report.
bool WriteFileAtomically(const HeldFolder& folder, const std::string& name, const std::string& bytes,
                         Replacing replacing = Replacing::kAnything);
// The same in the folder of `path`, opened for the write.
bool WriteFileAtomically(const std::string& path, const std::string& bytes, Replacing replacing = Replacing::kAnything);
// How RenameWithoutReplacing moved a file.
enum class Renamed {
  kNot,       // errno tells why (EEXIST: something stands at the new name)
  kRenamed,
  kLinked,    // the file system cannot rename without replacing: the file got its new name as a second link,
              // and the old name is still there for the caller to remove
};
// Gives the file at `from` (a link itself, never what it points to) the name `to`, each taken in its folder
// (a descriptor, or AT_FDCWD for the working folder), only while nothing stands at `to`: nothing that
// appears there meanwhile is ever replaced.
Renamed RenameWithoutReplacing(int fromFolder, const std::string& from, int toFolder, const std::string& to);
// " (the system's text for errno `error`)", or nothing for 0: the cause that follows a problem.
inline std::string Cause(int error) { return error ? std::string(" (") + std::strerror(error) + ")" : std::string(); }
// Removes what interrupted writes to these files left: the temporary files WriteFileAtomically makes
// for them (plain files named as the file, then ".tmp-" and six letters or digits), which nothing reads.
// Anything else is left alone. Gives back the paths removed, in order of their names.
std::vector<std::string> RemoveLeftoverTemporaries(const std::vector<std::string>& paths);
// LF → CR LF.
std::string ToCrLf(const std::string& text);

}  // namespace plat
