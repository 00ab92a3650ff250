// Finding where a stage file is damaged (a section cut short, or without its start), and saying what the
// game then holds of the sections the damage touches, from how the reader took each of them.
#include <algorithm>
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
constexpr size_t kNoSection = kSectionOrder.size();
constexpr size_t kLinkSection = 27, kIntroductionSection = 28;
// The sections of which only the line after the start marker is read.
constexpr std::array<std::string_view, 4> kOneLineSections = {"OUTSIDELEFT", "FIELDTYPE", "DUELSTANDPOINT",
                                                               "CONNECT"};
// The sections made of one block per air object, each found after the one before.
constexpr std::array<std::string_view, 3> kBlockSections = {"AIROBJECTHEIGHT", "AIROBJECTSLOPE",
                                                             "AIROBJECTFLOOR"};

size_t SectionIndex(std::string_view name) {
  return size_t(std::find(kSectionOrder.begin(), kSectionOrder.end(), name) - kSectionOrder.begin());
}

template <size_t N>
bool Among(const std::array<std::string_view, N>& names, size_t section) {
  return section < kNoSection && std::find(names.begin(), names.end(), kSectionOrder[section]) != names.end();
}

// The section a marker line opens or closes, and which of the two it does.
struct MarkerOf {
  size_t section = kNoSection;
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
  marker.section = SectionIndex(name);
  return marker;
}

// The directory's read of a section: both markers searched afresh, the last of each found.
SectionRead DirectoryRead(const std::vector<std::string>& lines, size_t section) {
  SectionRead read{kSectionOrder[section]};
  const std::string name(kSectionOrder[section]);
  read.startFound = FindMarker(lines, "#" + name + "START#", read.start);
  read.endFound = FindMarker(lines, "#" + name + "END#", read.end);
  return read;
}

// What one read gave the section.
enum class Taken { kOwn, kEmpty, kForeign };

// `markersBefore[i]`: how many marker lines the file holds before line i.
Taken TakenBy(const SectionRead& read, const std::vector<int64_t>& markersBefore, bool oneLine) {
  const int64_t lineCount = int64_t(markersBefore.size()) - 1;
  if (oneLine) {
    if (int64_t(read.start) + 1 >= lineCount) return Taken::kEmpty;
    return read.startFound ? Taken::kOwn : Taken::kForeign;
  }
  if (read.startFound && read.endFound && read.start < read.end) return Taken::kOwn;
  if (int64_t(read.end) - read.start - 1 <= 0) return Taken::kEmpty;
  // Without its own two markers, the lines read are still its own when no marker line stands among them
  // or bounds them but one of its own (a start marker spoilt on the file's first line, which stands in
  // for it).
  const int64_t from = std::clamp<int64_t>(read.start, 0, lineCount);
  const int64_t to = std::clamp<int64_t>(int64_t(read.end) + 1, 0, lineCount);
  const int64_t markers = markersBefore[size_t(to)] - markersBefore[size_t(from)];
  return markers > int64_t(read.startFound) + int64_t(read.endFound) ? Taken::kForeign : Taken::kOwn;
}

// "A", "A and B", "A, B and C".
std::string Listed(const std::vector<std::string>& names) {
  std::string text;
  for (size_t k = 0; k < names.size(); ++k)
    text += (k == 0 ? "" : k + 1 == names.size() ? " and " : ", ") + names[k];
  return text;
}

}  // namespace

SectionDamage FindSectionDamage(const std::vector<std::string>& lines, std::vector<SectionRead> reads,
                                bool holdsLinks) {
  // Every marker line of every section, in file order.
  std::array<std::vector<std::pair<int64_t, bool>>, kNoSection> markers;
  std::vector<int64_t> markersBefore(lines.size() + 1, 0);
  int64_t lastMarker = -1;
  for (size_t i = 0; i < lines.size(); ++i) {
    const MarkerOf marker = ReadMarker(lines[i]);
    markersBefore[i + 1] = markersBefore[i] + (marker.section != kNoSection);
    if (marker.section == kNoSection) continue;
    markers[marker.section].emplace_back(int64_t(i), marker.start);
    lastMarker = int64_t(i);
  }

  // The damaged section that comes first in the file, and how its markers are damaged. The reader takes
  // the last start and end marker of a section, and the blocks of an air-object section one pair after
  // the other.
  SectionDamage damage;
  size_t damaged = kNoSection;
  int64_t damagedAt = 0;
  bool withinAtEnd = false;  // the damaged section has a start marker that no marker line follows
  for (size_t k = 0; k < kNoSection; ++k) {
    if (k == kLinkSection && !holdsLinks) continue;
    const auto& found = markers[k];
    const bool anyStart = std::any_of(found.begin(), found.end(), [](const auto& m) { return m.second; });
    const bool anyEnd = std::any_of(found.begin(), found.end(), [](const auto& m) { return !m.second; });
    int64_t at = -1;
    const char* what = "";
    if (Among(kBlockSections, k)) {
      int64_t open = -1;
      for (const auto& [line, start] : found) {
        if (start && open >= 0) {
          at = open, what = "a start marker without its end marker";
          break;
        }
        if (!start && open < 0) {
          at = line, what = anyStart ? "an end marker without its start marker" : "no start marker";
          break;
        }
        open = start ? line : -1;
      }
      if (at < 0 && open >= 0) at = open, what = anyEnd ? "no end marker after its start marker" : "no end marker";
    } else {
      int64_t lastStart = -1, lastEnd = -1;
      for (const auto& [line, start] : found) (start ? lastStart : lastEnd) = line;
      if (lastStart >= 0 && lastEnd < lastStart)
        at = lastStart, what = lastEnd < 0 ? "no end marker" : "no end marker after its start marker";
      else if (lastStart < 0 && lastEnd >= 0)
        at = lastEnd, what = "no start marker";
    }
    if (at >= 0 && (damaged == kNoSection || at < damagedAt)) {
      damaged = k;
      damagedAt = at;
      damage.cause = std::string(kSectionOrder[k]) + ": " + what;
      withinAtEnd = lines[size_t(at)].ends_with("START#") && at == lastMarker;
    }
  }
  if (damaged == kNoSection) return {};
  damage.section = kSectionOrder[damaged];

  // What each section holds: of its reads, any taken from lines not its own, any that came out empty not
  // by its own markers, and any of its own.
  if (holdsLinks) reads.push_back(DirectoryRead(lines, kLinkSection));
  reads.push_back(DirectoryRead(lines, kIntroductionSection));
  std::array<bool, kNoSection> read{}, own{}, empty{}, foreign{};
  for (const SectionRead& r : reads) {
    const size_t k = SectionIndex(r.section);
    if (k == kNoSection) continue;
    read[k] = true;
    const Taken taken = TakenBy(r, markersBefore, Among(kOneLineSections, k));
    (taken == Taken::kOwn ? own : taken == Taken::kEmpty ? empty : foreign)[k] = true;
  }
  std::vector<std::string> emptied, misread;
  for (size_t k = 0; k < kNoSection; ++k) {
    if (k == kLinkSection && !holdsLinks) continue;
    const bool held = !markers[k].empty();
    if (!held && !(withinAtEnd && k > damaged)) continue;
    // A section the reader had no cause to search (the blocks of no air object) holds nothing; that is
    // its own only when the file holds it empty.
    if (!read[k]) {
      int64_t lastStart = -1, lastEnd = -1;
      for (const auto& [line, start] : markers[k]) (start ? lastStart : lastEnd) = line;
      (lastStart >= 0 && lastEnd == lastStart + 1 ? own : empty)[k] = true;
    }
    if (!empty[k] && !foreign[k]) continue;
    const std::string name = k == damaged ? "it" : std::string(kSectionOrder[k]);
    const std::string named = own[k] ? "part of " + name : name;
    std::vector<std::string>& list = foreign[k] ? misread : emptied;
    list.insert(k == damaged ? list.begin() : list.end(), named);
    if (foreign[k]) damage.foreign.push_back(kSectionOrder[k]);
  }

  damage.line = damage.cause;
  if (!emptied.empty())
    damage.line += "; " + Listed(emptied) + (emptied.size() == 1 ? " comes out empty" : " come out empty");
  if (!misread.empty())
    damage.line += (emptied.empty() ? "; " : ", and ") + Listed(misread) +
                   (misread.size() == 1 ? " is read from lines that are not its own"
                                        : " are read from lines that are not their own");
  if (emptied.empty() && misread.empty()) damage.line += "; nothing is lost";
  return damage;
}

}  // namespace stagefile
