// The engine's two logs in the working folder: the error log the error object writes its messages to,
// and the trace log, which records the life of the engine's objects (one line per construction,
// destruction and configuration call, named by the entry).
#pragma once
#include <string>
#include <string_view>

namespace engine {

// Appends one line (a line feed is added) to a file; nothing happens when it cannot be opened or a
// symbolic link stands at its path.
void AppendLine(const std::string& path, std::string_view line);

// The trace log in use, and its owner (the error object that opened it).
void OpenTrace(const void* owner, const std::string& path, bool append);
void CloseTrace(const void* owner);
void Trace(std::string_view line);

}  // namespace engine
