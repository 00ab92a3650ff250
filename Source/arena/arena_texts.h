// The arena's fixed words as stored and drawn: the speakers' labels and names and the panels' titles
// in GBK with their padding blanks, the font's signs and the participants' labels in its own key
// encoding (Shift-JIS).
#pragma once
#include <cstdint>
#include <string>

namespace arena::texts {

// The GBK text of a UTF-8 literal with `blanks` ASCII blanks after it, converted once and kept.
const std::string& Gbk(const char* utf8, size_t blanks = 0);
// A sign or Latin text of the bitmap font in its key encoding, converted once and kept.
const std::string& Sign(const char* utf8);

// The host's label and name, and expert k's (0..4).
const std::string& HostLabel();
const std::string& HostName();
const std::string& ExpertLabel(int32_t k);
const std::string& ExpertName(int32_t k);
// The speaker's title on the prediction page, expert k.
const std::string& ExpertTitle(int32_t k);
// The two placeholders of a commentary line.
const std::string& FirstPickMark();
const std::string& SecondPickMark();
// "１Ｐ" .. "４Ｐ", "１Ｃ" .. "４Ｃ" for participant p; empty for any other.
std::string ParticipantLabel(int32_t p, int32_t playerCount);

}  // namespace arena::texts
