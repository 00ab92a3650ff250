// Finding where a stage file is damaged: a section cut short or without its start, and what is lost with it.
#include <array>
#include <string_view>

#include "stage/stage_file_text.h"

namespace stagefile {

namespace {

// The sections of a stage file, in the order the stage reader reads them and the files hold them: the
// reader's 27, then the travel-map links (in the first area of a story stage only) and the introduction,
// which the start's stage directory reads.
constexpr std::array<std::string_view, 29> kSectionOrder = {
    "HEIGHT", "SLOPE", "FLOOR", "OUTSIDELEFT", "ANITYPE", "AIROBJECTCOORDINATE", "AIROBJECTHEIGHT",
    "AIROBJECTSLOPE", "AIROBJECTFLOOR", "OBJECTDATA", "AREACHANGE", "STANDPOINT", "COUNTRYNAME", "FIELDTYPE",
    "WEAPONTYPE", "WEAPONPOINT", "FOLLOWERAREA", "DELETEAREA", "BOSSPOINT", "SHOP", "WARP", "DUELSTANDPOINT",
    "TIME", "MOVEGRAPHIC", "MOVESOUND", "MOVEOBJECT", "MOVE", "CONNECT", "INTRODUCE"};
constexpr size_t kLinkSection = 27;

// The section a marker line opens or closes, and which of the two it does.
struct MarkerOf {
  size_t section = kSectionOrder.size();
  bool start = false;
};

MarkerOf ReadMarker(std::string_view line) {
  MarkerOf marker;
  if (line.size() < 3 || line.front() != '#' || line.back() != '#') return marker;
  std::string_view name = line.substr(1, line.size() - 2);
  if (name.ends_with("START")) {
    marker.start = true;
    name.remove_suffix(5);
  } else if (name.ends_with("END")) {
    name.remove_suffix(3);
  } else {
    return marker;
  }
  for (size_t k = 0; k < kSectionOrder.size(); ++k)
    if (kSectionOrder[k] == name) marker.section = k;
  return marker;
}

}  // namespace

SectionDamage FindSectionDamage(const std::vector<std::string>& lines, bool holdsLinks) {
  // The last start and end marker line of every section, as the reader finds them; -1 for none.
  std::array<int64_t, kSectionOrder.size()> lastStart, lastEnd;
  lastStart.fill(-1);
  lastEnd.fill(-1);
  for (size_t i = 0; i < lines.size(); ++i) {
    const MarkerOf marker = ReadMarker(lines[i]);
    if (marker.section < kSectionOrder.size()) (marker.start ? lastStart : lastEnd)[marker.section] = int64_t(i);
  }
  // The damaged section that comes first in the file: one whose last start marker no end marker follows,
  // or one with an end marker and no start marker.
  size_t damaged = kSectionOrder.size();
  int64_t damagedAt = 0;
  for (size_t k = 0; k < kSectionOrder.size(); ++k) {
    const bool endless = lastStart[k] >= 0 && lastEnd[k] < lastStart[k];
    const bool startless = lastStart[k] < 0 && lastEnd[k] >= 0;
    const int64_t at = endless ? lastStart[k] : lastEnd[k];
    if ((endless || startless) && (damaged == kSectionOrder.size() || at < damagedAt)) {
      damaged = k;
      damagedAt = at;
    }
  }
  if (damaged == kSectionOrder.size()) return {};
  // What the file lacks of the sections after it is taken to be lost with it.
  std::string later;
  for (size_t k = damaged + 1; k < kSectionOrder.size(); ++k) {
    if (lastStart[k] >= 0 || lastEnd[k] >= 0 || (k == kLinkSection && !holdsLinks)) continue;
    later += (later.empty() ? "" : ", ") + std::string(kSectionOrder[k]);
  }
  SectionDamage damage{kSectionOrder[damaged], std::string(kSectionOrder[damaged])};
  damage.line += lastStart[damaged] < 0   ? ": no start marker"
                 : lastEnd[damaged] < 0   ? ": no end marker"
                                          : ": no end marker after its start marker";
  damage.line += later.empty() ? "; it is lost" : "; it and every later section (" + later + ") are lost";
  return damage;
}

}  // namespace stagefile
