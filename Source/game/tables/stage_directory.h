// The stages of the game, found at start by trying their files: how many story stages there are and
// how many areas each has, the travel-map neighbours of every stage, and the place name and
// introduction of every story area and every duel stage.
#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "game/data/data_file.h"
#include "stage/stage_file_record.h"

namespace tables {

// The bytes of a file, or nothing when it cannot be opened.
using FileReader = std::function<std::optional<std::string>(const std::string& path)>;

struct StageDirectory {
  std::vector<int32_t> areaStageCounts;
  std::array<std::vector<int32_t>, 4> areaLinks{};  // up, down, left, right; -1 = no neighbour
  std::vector<std::string> countryNames;            // story areas stage by stage, then the duel stages
  std::vector<std::string> introductions;           // in the same order
  int32_t duelStageCount = 0;
  // The largest stage number that a stage's own link line names, whether that stage exists or not; links
  // read from another line (in a file whose link section is damaged, which its own report names) count not.
  int32_t highestLink = -1;
};

std::string StageFileName(int32_t stage, int32_t area);
std::string DuelStageFileName(int32_t duelStage);
// The other look of a story area, "Stages/Stage%d-%ds.txt".
std::string VariantStageFileName(int32_t stage, int32_t area);

// The text of a name or introduction section: the piece after the first comma of every data line (up
// to the next comma; the whole line when it has none), joined without separator. `found`, when given,
// is set to where the search for the section landed.
std::string JoinedSectionText(const std::vector<std::string>& lines, std::string_view startMarker,
                              std::string_view endMarker, datafile::Section* found = nullptr);
// The introduction of a stage file read in binary mode, as above.
std::string IntroductionOf(const std::vector<std::string>& lines, datafile::Section* found = nullptr);

// The travel-map links of a story stage as the directory reads them from its first area's file: in text
// mode (every CR dropped, a line of more than 511 bytes ending the reading), from the line after the last
// link start marker.
struct LinkRead {
  std::array<int32_t, 4> links{-1, -1, -1, -1};  // up, down, left, right; -1 where the line has no field
  stagefile::MarkerIndex markers;                // where the markers stand among the lines the reading took
  bool endedEarly = false;                       // an over-long line ended it before the end of the file
  datafile::Section section;                     // where the search for the link section landed
  bool onOwnLine = false;                        // the line read is the one the file lays out for the links
};
LinkRead ReadLinks(std::string_view bytes);

// Every stage has one link in each direction: a direction the stage's link line does not give, and a
// link to a stage that does not exist, is no neighbour (-1).
StageDirectory FindStages(const FileReader& read);

// A file whose absence ends one of the lists: the story's stages, the areas of one stage, or the duel
// stages. Which one ends each list is only a gap when the data folder shows that the file belongs to
// it: a file of the Stages folder numbered at or behind it (its own picture, say), a travel-map link to
// a stage at or behind it, or, for stage 0 area 0 and duel stage 0, a list that would be empty.
struct ListEnd {
  std::string path;
  std::string leftOut;     // what the game does without it, for the report
  bool expected = false;   // the data folder shows that it belongs to the game
};
// The ends of the lists of `dir`, from the names of the files in the Stages folder.
std::vector<ListEnd> ListEnds(const StageDirectory& dir, const std::vector<std::string>& stageFolderNames);

// The file without which the directory lacks stage `stage`, area `area`: the area-0 file at which the
// story's stages end, or the area file at which that stage's areas end. Empty when the directory holds
// the place or the numbers are negative.
std::string StageFileLackedFor(const std::vector<int32_t>& areaStageCounts, int32_t stage, int32_t area);

// Why the game has no stage `stage`, area `area` to play, for a report that refuses to go there: the
// stage file it lacks there, or the area's file when it is among `emptyFiles` (those that give no
// stage), and the words that say so ("without it the game has no stage 0, area 3"). An empty path when
// the game can play there.
struct PlaceLack {
  std::string path;
  std::string why;
};
PlaceLack LackedPlace(const std::vector<int32_t>& areaStageCounts, const std::set<std::string>& emptyFiles,
                      int32_t stage, int32_t area);

}  // namespace tables
