// Reading and writing text files the way the game's Windows build did, done by hand: text mode drops
// the carriage return of each line end and stops at a 0x1A byte; writing turns each line feed into
// CR LF. Files the game writes are written whole or not at all.
#pragma once
#include <optional>
#include <string>
#include <vector>

namespace plat {

// The whole file as bytes, or nothing when it cannot be opened.
std::optional<std::string> ReadFileBytes(const std::string& path);
// The bytes of a file read in text mode (CR before LF dropped, end at 0x1A).
std::string TextModeBytes(const std::string& raw);
// Splits text-mode bytes into lines (without their line feeds). A line longer than `maxLength`
// characters ends the reading: it and every later line are left out.
std::vector<std::string> SplitLines(const std::string& text, size_t maxLength);
// Reads a text-mode file into lines; nothing when it cannot be opened. A line that ends the reading
// is reported (ReportLongLine).
std::optional<std::vector<std::string>> ReadTextLines(const std::string& path, size_t maxLength);
// Names a line that was too long for its reader, and so ended the reading, on the report channel.
void ReportLongLine(const std::string& path, size_t line, size_t maxLength);
// Writes bytes to a new temporary file of a unique name in the same folder, flushes it to the disk and
// renames it over `path`: the file is then whole, or the old one is still there. False on failure.
bool WriteFileAtomically(const std::string& path, const std::string& bytes);
// Removes what interrupted writes left in a folder: their temporary files, which nothing reads.
void RemoveLeftoverTemporaries(const std::string& folder);
// LF → CR LF.
std::string ToCrLf(const std::string& text);

}  // namespace plat
