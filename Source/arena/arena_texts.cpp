/*
 * Caches converted texts. Gbk and Sign convert a UTF-8 literal the first time it is asked for and
 * keep the result in a function-local map, so every later call returns a reference to the same
 * stored string. The speaker, mark and participant accessors are thin lookups over these two
 * caches.
 */
#include "arena/arena_texts.h"

#include <map>
#include <utility>

#include "platform/encoding.h"

namespace arena::texts {

const std::string& Gbk(const char* utf8, size_t blanks) {
  // The key includes the blank count, so the same text with different padding gets its own entry.
  // The references returned stay valid because map nodes never move and nothing is erased.
  static std::map<std::pair<std::string, size_t>, std::string> kept;
  const auto key = std::make_pair(std::string(utf8), blanks);
  auto found = kept.find(key);
  if (found == kept.end()) found = kept.emplace(key, enc::Gbk(utf8, blanks)).first;
  return found->second;
}

const std::string& Sign(const char* utf8) {
  static std::map<std::string, std::string> kept;
  auto found = kept.find(utf8);
  if (found == kept.end()) found = kept.emplace(utf8, enc::Cp932(utf8)).first;
  return found->second;
}

const std::string& HostLabel() { return Gbk("主持人「"); }
const std::string& HostName() { return Gbk("主持人"); }

namespace {
struct Speaker {
  const char* label;
  const char* name;
  size_t blanks;
};
// Indexed by expert k. Entries 2 and 3 share a text but differ in padding.
constexpr Speaker kExperts[5] = {
    {"馆长「", "馆长", 2}, {"广播员「", "广播员", 6}, {"裁判「", "裁判", 4}, {"裁判「", "裁判", 6}, {"？？「", "？？", 2},
};
// Out-of-range k returns this, so the returned reference still outlives the call.
const std::string kNone;
}  // namespace

const std::string& ExpertLabel(int32_t k) {
  if (k < 0 || k > 4) return kNone;
  return Gbk(kExperts[k].label, kExperts[k].blanks);
}

const std::string& ExpertName(int32_t k) {
  if (k < 0 || k > 4) return kNone;
  return Gbk(kExperts[k].name, kExperts[k].blanks);
}

const std::string& ExpertTitle(int32_t k) {
  if (k < 0 || k > 4) return kNone;
  // Unpadded, so this is a separate cache entry from ExpertName(k).
  return Gbk(kExperts[k].name);
}

const std::string& FirstPickMark() { return Sign("○○○○○"); }
const std::string& SecondPickMark() { return Sign("△△△△△"); }

std::string ParticipantLabel(int32_t p, int32_t playerCount) {
  static const char* const kPlayers[4] = {"１Ｐ", "２Ｐ", "３Ｐ", "４Ｐ"};
  static const char* const kPartners[4] = {"１Ｃ", "２Ｃ", "３Ｃ", "４Ｃ"};
  if (p >= 0 && p < playerCount && p < 4) return Sign(kPlayers[p]);
  // Partners follow the players. With playerCount 2, p 3 gives c 1 and "２Ｃ", while p 6 gives c 4
  // and an empty label.
  const int32_t c = p - playerCount;
  if (p >= playerCount && c >= 0 && c < 4) return Sign(kPartners[c]);
  return std::string();
}

}  // namespace arena::texts
