// The check line of a save file: three signed 32-bit numbers folded from the staged values of the file
// and printed back to back. The writer takes its line 1 from the values it reads back from its own
// text, so a file the game writes always passes.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "save/save_reader.h"

namespace save {

// Folds one piece of a name (one or two bytes) into the accumulator.
void AddCharToChecksum(std::string_view piece, int32_t& accumulator);

// The check text of the staged values, or nothing when a line or section holds fewer values than the
// check reads (such a file is refused like a mismatch).
std::optional<std::string> CheckText(const StagedSave& staged);

// Whether the file's line 1 is the check text of what it staged.
bool Passes(const StagedSave& staged);

}  // namespace save
