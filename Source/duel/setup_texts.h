// The texts of the free-battle set-up as stored: GBK with the ASCII blanks that pad them to their
// stored lengths, and the symbol cells of the bitmap font.
#pragma once
#include <cstddef>
#include <string>

namespace duel::texts {

// The UTF-8 text in GBK, padded with ASCII blanks to `length` bytes (not padded when 0).
std::string Stored(const char* utf8, size_t length = 0);
// The same for a text drawn every frame: converted once, kept for the run (keyed by the literal).
const std::string& Kept(const char* utf8);

const std::string& Heading();      // the set-up's heading
const std::string& Cursor();       // "＞"
const std::string& DownCursor();   // "∨"
std::string PlaceLabel(int player);  // "ＣＯ" for 0, "１Ｐ" .. "８Ｐ"

}  // namespace duel::texts
