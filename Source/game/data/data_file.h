// How the game reads its table files, shared by every loader: text-mode and binary line reading,
// sections between a start and an end line, comma fields and hyphen lists in the two row styles, the
// number conversion, and the text writer (every line feed stored as CR LF, whole file or nothing).
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/text_file.h"

namespace datafile {

// A text-mode line is read into a buffer of this many bytes (its last one the terminating zero).
constexpr size_t kLineBuffer = 512;

// The lines of a file read in text mode: every CR is dropped and a 0x1A byte ends the file; each line
// runs up to its LF, which is not kept. A line of more than 511 characters (or a last line of 511
// characters without LF) ends the reading: it and every later line are left out.
std::vector<std::string> TextLines(std::string_view bytes);
// Whether the text-mode reading that gave `lines` ended at an over-long line, before the end of the file.
bool TextLinesEndEarly(std::string_view bytes, const std::vector<std::string>& lines);
// The lines of a file read in binary mode: a line ends only at a CR LF pair (neither is kept), a zero
// byte adds nothing, and the bytes after the last CR LF are no line.
std::vector<std::string> BinaryLines(std::string_view bytes);
// The lines of a file read in binary mode that a person may have edited: a line ends at LF, with or
// without a CR before it (neither is kept), the bytes after the last LF are a line too, and a zero
// byte adds nothing. The game's own files (CR LF throughout) read as with BinaryLines.
std::vector<std::string> EditableBinaryLines(std::string_view bytes);
// The same from a file (text mode: TextLines; binary mode: EditableBinaryLines) of at most a table's
// size, or `limit` bytes; nothing when it cannot be read (`result` says why).
std::optional<std::vector<std::string>> ReadTextFile(const std::string& path, plat::ReadResult* result = nullptr);
std::optional<std::vector<std::string>> ReadBinaryFile(const std::string& path, size_t limit = plat::kTableFileLimit,
                                                       plat::ReadResult* result = nullptr);

// A section: the indexes of its start and end lines. A marker matches a whole line only, and the last
// matching line wins; a missing start marker leaves 0, a missing end marker 1. The data lines lie
// strictly between the two.
struct Section {
  int32_t start = 0;
  int32_t end = 1;
  // The number of data lines, 0 when the end does not lie beyond the start.
  int32_t Count() const { return end - start - 1 > 0 ? end - start - 1 : 0; }
  int32_t First() const { return start + 1; }
};
Section FindSection(const std::vector<std::string>& lines, std::string_view startMarker, std::string_view endMarker);
// The index of the last line that is `marker` as a whole, or `missing` when no line is.
int32_t LastLineOf(const std::vector<std::string>& lines, std::string_view marker, int32_t missing);
// Why a section has no data lines, as the file shows it ('no line "#XEND#" to go with "#XSTART#" (line
// 3)'); empty when it has some.
std::string WhyNoLines(const std::vector<std::string>& lines, std::string_view startMarker, std::string_view endMarker);

// The file whose lines the game object is parsing, from its reading to the freeing of its lines. While
// one is named, a section that FindSection finds with only one of its marker lines, or with its end
// before its start, is reported once, naming the file and the lines read as its data in their place;
// so is, at the end, a file in which none of the sections searched for was found.
// `namedBefore`: how many reports had named the file before its reading (plat::ReportsNaming); a file
// that its reading already named (a line too long) is not named again for its sections.
void BeginParsing(std::string path, size_t namedBefore = 0);
void EndParsing();

// Calls use(piece) for every piece of a text cut at a separator (a comma for the fields of a line, a
// hyphen for the items of a list): the first piece is the text after the first separator, the last is
// the text after the last one (empty when the text ends with the separator); the text before the
// first separator is never a piece. A text without the separator is one piece, the whole text.
template <class Use>
void WalkPieces(std::string_view text, char separator, Use&& use) {
  size_t p = 0;
  size_t e = 0;
  while (e != std::string_view::npos) {
    size_t at = text.find(separator, p);
    p = at == std::string_view::npos ? 0 : at + 1;
    e = text.find(separator, p);
    use(text.substr(p, e == std::string_view::npos ? std::string_view::npos : e - p));
  }
}

// The number at the start of a text as the C library's long conversion reads it: leading white space,
// an optional sign, then digits (base 16 also takes a leading "0x"); no digits give 0. Values beyond
// the 32-bit range stay at its nearest end, as the 32-bit conversion the tables were written for did.
int32_t ToLong(std::string_view text, int base = 10);

// A number stored into a table's element type keeps the low bits of the 32-bit value.
template <class T>
T Narrow(int32_t value) {
  return static_cast<T>(static_cast<uint32_t>(value));
}

// Row style A: every piece that is not empty is converted and appended.
template <class T>
std::vector<T> ValuesA(std::string_view text, char separator, int base = 10) {
  std::vector<T> out;
  WalkPieces(text, separator, [&](std::string_view piece) {
    if (!piece.empty()) out.push_back(Narrow<T>(ToLong(piece, base)));
  });
  return out;
}

// Row style B: every piece is converted (an empty one as 0) and appended; then the last entry is
// removed again (the empty piece after a final separator, or a real value when there is none).
template <class T>
std::vector<T> ValuesB(std::string_view text, char separator, int base = 10) {
  std::vector<T> out;
  WalkPieces(text, separator, [&](std::string_view piece) { out.push_back(Narrow<T>(ToLong(piece, base))); });
  if (!out.empty()) out.pop_back();
  return out;
}

// The pieces as texts, style B: every piece, then the last one removed.
std::vector<std::string> TextsB(std::string_view text, char separator);
// The pieces as texts, every one kept (loaders that pick fields by number).
std::vector<std::string> Pieces(std::string_view text, char separator);

// Writes a text file the way the game's text output does: every LF is stored as CR LF. The file is
// written whole or not at all; false (and reported) when it could not be written. A file kept below is
// moved aside first; when it cannot be moved, nothing is written.
bool WriteTextFile(const std::string& path, std::string_view text);

// A file the game writes that was there at start but could not be read, or was refused, is the
// player's: it is never written over. Marked kept, it is moved aside by the first write to its path;
// unmarked (kept false), a write replaces it as usual. Each loader marks its file when it reads it.
void KeepUnreadFile(const std::string& path, bool kept = true);
bool IsKeptUnread(const std::string& path);
// A file the game writes for the player and reads at start (its key assignments, the duel set-up, the
// progress): what the game goes on with when the file cannot be read, and which write moves it aside.
struct PlayerFile {
  const char* path;
  size_t limit;             // read in binary mode up to this many bytes; 0: in text mode
  const char* inItsPlace;   // "its defaults are used"
  const char* whenWritten;  // the write that moves it aside: "when the set-up saves"
  bool missingTold;         // a missing file is reported too (else its loader writes a new one)
};
enum class PlayerFileRead { kRead, kMissing, kKept };
// What a report on a kept player's file says after its problem: "; <inItsPlace>, and the file is kept
// as it is (moved aside <whenWritten>)".
std::string KeptNote(const PlayerFile& file);
// The name a kept file is moved to: ".refusedN" before its extension ("Datas/TotalSave.refused1.txt").
std::string AsideName(const std::string& path, int n);
// Whether `candidate` is one of the names AsideName gives `path` (with the numbers SetAside uses).
bool IsAsideName(const std::string& path, std::string_view candidate);
// Moves the file at `path` (a link itself, never what it points to) to the first free AsideName, and
// says where in a report. The move never replaces a file: one that takes the name meanwhile is kept, and
// the next name is tried. True when the path is free afterwards (also when there was nothing to move);
// false, reported with the cause (every name taken, a folder on the path that is no folder, ...), when
// it is not.
bool SetAside(const std::string& path);

}  // namespace datafile
