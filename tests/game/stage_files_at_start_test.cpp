// Stage files that are missing, unreadable or damaged in a copy of the built data folder: each is named
// once, at start, with its problem and what the game does without it, and a story started on a damaged
// stage does not name it again.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "shell/game_random.h"
#include "story/stage_entry.h"
#include "support/game_run.h"
#include "support/headless_run.h"
#include "support/story_start.h"
#include "support/temp_dir.h"

namespace stage_files_at_start_test {

using testing_support::TempDir;

// The file's bytes with the first occurrence of `from` replaced by `to`.
std::string Replaced(const TempDir& dir, const std::string& path, const std::string& from, const std::string& to) {
  std::string bytes = dir.Read(path);
  const size_t at = bytes.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  if (at != std::string::npos) bytes.replace(at, from.size(), to);
  return bytes;
}

TEST(StageFilesAtStart, EachMissingOrDamagedFileIsNamedOnce) {
  struct Case {
    const char* what;
    const char* path;
    std::function<void(TempDir&)> change;
    const char* report;  // the start of the one line naming the file
    bool story = false;  // play into the story's first stage, which reads the file again
  };
  const std::string garbage("\x89PNG\r\n\x1A\n\0\xff,,#HEIGHTSTART", 19);
  const auto remove = [](const char* path) { return [path](TempDir& dir) { std::filesystem::remove(dir / path); }; };
  const std::vector<Case> cases = {
      {"a story stage", "Stages/Stage1-0.txt", remove("Stages/Stage1-0.txt"),
       "cannot be opened (No such file or directory); the story has only stage 0, and stage 1 and every later one "
       "are left out"},
      {"an area in the middle", "Stages/Stage0-1.txt", remove("Stages/Stage0-1.txt"),
       "cannot be opened (No such file or directory); stage 0 has only area 0, and area 1 and every later one are "
       "left out"},
      {"the last area of a stage", "Stages/Stage0-3.txt", remove("Stages/Stage0-3.txt"),
       "cannot be opened (No such file or directory); stage 0 has only areas 0 to 2"},
      {"the last duel stage", "Stages/DuelStage1.txt", remove("Stages/DuelStage1.txt"),
       "cannot be opened (No such file or directory); free battle has only duel stage 0"},
      {"a folder in an area's place", "Stages/Stage0-1.txt",
       [](TempDir& dir) {
         std::filesystem::remove(dir / "Stages/Stage0-1.txt");
         std::filesystem::create_directories(dir / "Stages/Stage0-1.txt");
       },
       "is a folder, not a plain file; stage 0 has only area 0"},
      {"the other look of an area, garbled", "Stages/Stage1-1s.txt",
       [&](TempDir& dir) { dir.Write("Stages/Stage1-1s.txt", garbage); },
       "no terrain (HEIGHT holds no row with a value); the area keeps its usual look"},
      {"the first stage, garbled", "Stages/Stage0-0.txt",
       [&](TempDir& dir) { dir.Write("Stages/Stage0-0.txt", garbage); }, "no terrain"},
      {"a stage file cut short", "Stages/Stage0-2.txt",
       [](TempDir& dir) {
         const std::string bytes = dir.Read("Stages/Stage0-2.txt");
         dir.Write("Stages/Stage0-2.txt", bytes.substr(0, bytes.find("#SLOPEEND#") - 5));
       },
       "SLOPE: no end marker, read nothing, lines 24 to 42 not read; FLOOR, OUTSIDELEFT, ANITYPE, "},
      {"the other look that map changes bring in", "Stages/Stage1-1s.txt", remove("Stages/Stage1-1s.txt"),
       "cannot be opened (No such file or directory); stage 1, area 1 keeps its usual look where MAPCHANGE line 1 "
       "of Datas/eventdata.txt changes it"},
      {"an area that only an exit leads to", "Stages/Stage0-3.txt",
       [](TempDir& dir) {
         for (const char* name : {"Stage0-3.txt", "Stage0-3.bmp", "Stage0-3_Object.bmp"})
           std::filesystem::remove(dir / "Stages" / name);
       },
       "cannot be opened (No such file or directory); stage 0 has only areas 0 to 2"},
      {"a moving object as wide as a file can write", "Stages/Stage0-0.txt",
       [](TempDir& dir) {
         dir.Write("Stages/Stage0-0.txt", Replaced(dir, "Stages/Stage0-0.txt", "#MOVEOBJECTSTART#\r\n,0,0,7,f,0,2,",
                                                   "#MOVEOBJECTSTART#\r\n,0,0,7,f,0,7fffffff,"));
       },
       "MOVEOBJECT line 0: \"7fffffff\" lies beyond what the game can hold (places up to 1048576 cells out, sizes "
       "and offsets up to 32767 pixels); the nearest value within is used",
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir dir;
    testing_support::CopyBuiltData(dir.path());
    c.change(dir);
    testing::internal::CaptureStderr();
    const int frames = c.story ? int(testing_support::kStoryStartFrame) + 4 : 2;
    int32_t mode = 1;
    RunFrames(dir, frames, [&](CScreenStage& s) { mode = s.mode; }, c.story ? testing_support::NewStoryKeys() : "");
    const std::string reported = testing::internal::GetCapturedStderr();
    if (c.story) {
      EXPECT_EQ(mode, 0) << "the story plays on the stage";
    }
    std::vector<std::string> lines;
    std::istringstream in(reported);
    for (std::string line; std::getline(in, line);)
      if (line.find(c.path) != std::string::npos) lines.push_back(line);
    if (lines.size() != 1u) {
      ADD_FAILURE() << lines.size() << " lines name the file:\n" << reported;
      continue;
    }
    const std::string start = std::string("morvantis: ") + c.path + ": " + c.report;
    EXPECT_EQ(lines[0].substr(0, start.size()), start) << reported;
  }
}

// Exits read from lines that are not theirs (a stage file whose exit section lost its start marker)
// point at no file: the damaged file's own line is the only one the start makes.
TEST(StageFilesAtStart, ExitsReadFromOtherLinesPointAtNoFile) {
  TempDir dir;
  testing_support::CopyBuiltData(dir.path());
  dir.Write("Stages/Stage0-1.txt", Replaced(dir, "Stages/Stage0-1.txt", "#AREACHANGESTART#", "#AREACHANGESTAR#"));
  testing::internal::CaptureStderr();
  RunFrames(dir, 2, [](CScreenStage&) {});
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "morvantis: Stages/Stage0-1.txt: AREACHANGE: no start marker, read lines 2 to 99, across the markers of 10 "
            "sections (HEIGHT to OBJECTDATA)\n");
}

// A marker line doubled, added after the last section or taken out: the start names the file once with
// what its sections read, and names no other file (no stage file its misread exits would lead to, no
// sound named by a marker line).
TEST(StageFilesAtStart, AMarkerChangeNamesOnlyItsFile) {
  struct Case {
    const char* what;
    const char* from;
    const char* to;
    const char* line;
  };
  const std::vector<Case> cases = {
      {"an exit section's end marker added after the last section", "#INTRODUCEEND#\r\n",
       "#INTRODUCEEND#\r\n#AREACHANGEEND#\r\n",
       "AREACHANGE: two end markers, read lines 98 to 151, across the markers of 18 sections (its own end marker to "
       "INTRODUCE)"},
      {"the sound section's end marker doubled", "#MOVESOUNDEND#\r\n", "#MOVESOUNDEND#\r\n#MOVESOUNDEND#\r\n",
       "MOVESOUND: two end markers, read line 141, across its own end marker"},
      {"the terrain's start marker taken out", "#HEIGHTSTART#\r\n", "",
       "HEIGHT: no start marker, read lines 2 to 20, line 1 not read"},
      {"an air object's start marker doubled", "#AIROBJECTHEIGHTSTART#\r\n",
       "#AIROBJECTHEIGHTSTART#\r\n#AIROBJECTHEIGHTSTART#\r\n",
       "AIROBJECTHEIGHT: two start markers and one end marker for one air object, block 0 read lines 77 to 81, "
       "across its own start marker"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir dir;
    testing_support::CopyBuiltData(dir.path());
    dir.Write("Stages/Stage0-1.txt", Replaced(dir, "Stages/Stage0-1.txt", c.from, c.to));
    testing::internal::CaptureStderr();
    RunFrames(dir, 2, [](CScreenStage&) {});
    const std::string line = std::string("morvantis: Stages/Stage0-1.txt: ") + c.line + "\n";
    EXPECT_EQ(testing::internal::GetCapturedStderr(), line);
    const std::string log = dir.Read("Error.log");
    EXPECT_NE(log.find(c.line), std::string::npos) << log;
  }
}

// The bytes with the first occurrence of `from` replaced by `to`.
void ReplaceFirst(std::string& bytes, const std::string& from, const std::string& to) {
  const size_t at = bytes.find(from);
  ASSERT_NE(at, std::string::npos) << from;
  bytes.replace(at, from.size(), to);
}

// Line ends that an editor changed, an over-long line and markers lost together, through the executable:
// the start names the file in one line that states what the stage reader and the stage directory (the
// travel-map links, in text mode) read, naming every section that read otherwise than the file lays out
// for it and none that read its own lines; a link read from another line than the link section's own
// leads to no stage file that the start would name as missing.
TEST(StageFilesAtStart, LineEndsAndLostMarkersAreNamedAsTheyWereRead) {
  struct Case {
    const char* what;
    const char* file;
    std::function<void(std::string&)> change;
    std::string line;  // empty: no line at all
  };
  const std::vector<Case> cases = {
      {"the link start marker ended by CR CR LF: the links are read as laid out", "Stage0-0.txt",
       [](std::string& b) { ReplaceFirst(b, "#CONNECTSTART#\r\n", "#CONNECTSTART#\r\r\n"); }, ""},
      {"the link start marker ended by LF alone", "Stage0-0.txt",
       [](std::string& b) { ReplaceFirst(b, "#CONNECTSTART#\r\n", "#CONNECTSTART#\n"); }, ""},
      {"a 600-byte line before the link section ends the links' reading", "Stage0-0.txt",
       [](std::string& b) { ReplaceFirst(b, "#CONNECTSTART#\r\n", std::string(600, 'x') + "\r\n#CONNECTSTART#\r\n"); },
       "CONNECT: no start marker, read line 2, its reading ends at line 160, longer than 511 bytes"},
      {"the link start marker taken out, the terrain's first row naming stage 10", "Stage0-0.txt",
       [](std::string& b) {
         ReplaceFirst(b, "#CONNECTSTART#\r\n", "");
         ReplaceFirst(b, "#HEIGHTSTART#\r\n,", "#HEIGHTSTART#\r\n,10,10,");
       },
       "CONNECT: no start marker, read line 2, line 160 not read"},
      {"a section's end marker joined to the next section's start marker", "Stage0-1.txt",
       [](std::string& b) { ReplaceFirst(b, "#MOVEEND#\r\n", "#MOVEEND#\n"); },
       "MOVE: no end marker (line 148 holds its text), read nothing, lines 146 to 147 not read; INTRODUCE: no start "
       "marker (line 148 holds its text), read lines 2 to 149, across the markers of 27 sections (HEIGHT to MOVE)"},
      {"the floor grid's end marker joined to the next section's start marker", "Stage0-1.txt",
       [](std::string& b) { ReplaceFirst(b, "#FLOOREND#\r\n", "#FLOOREND#\n"); },
       "FLOOR: no end marker (line 66 holds its text), read nothing, lines 46 to 65 not read; OUTSIDELEFT: no start "
       "marker (line 66 holds its text), read line 2, line 67 not read"},
      {"a one-line section without its start marker, its end marker in lower case", "Stage0-1.txt",
       [](std::string& b) {
         ReplaceFirst(b, "#FIELDTYPESTART#\r\n", "");
         ReplaceFirst(b, "#FIELDTYPEEND#", "#fieldtypeend#");
       },
       "FIELDTYPE: no start marker, read line 106, line 108 not read"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir dir;
    testing_support::CopyBuiltData(dir / "data");
    const std::string path = std::string("data/Stages/") + c.file;
    std::string bytes = dir.Read(path);
    c.change(bytes);
    dir.Write(path, bytes);
    const testing_support::ProcessResult result =
        testing_support::RunGame({"--headless", "--data", (dir / "data").string(), "--frames", "2"});
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.output, c.line.empty() ? "" : "morvantis: Stages/" + std::string(c.file) + ": " + c.line + "\n");
  }
}

// An area whose other look the start found missing or without terrain keeps its usual look where a map
// change asks for the other one.
TEST(StageFilesAtStart, AnOtherLookThatGivesNoStageIsNotPlayed) {
  struct Case {
    const char* what;
    std::function<void(TempDir&)> change;
    bool played;
  };
  const std::vector<Case> cases = {
      {"there", [](TempDir&) {}, true},
      {"missing", [](TempDir& dir) { std::filesystem::remove(dir / "Stages/Stage1-1s.txt"); }, false},
      {"without terrain", [](TempDir& dir) { dir.Write("Stages/Stage1-1s.txt", "#HEIGHTSTART#\r\n#HEIGHTEND#\r\n"); },
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir dir;
    testing_support::CopyBuiltData(dir.path());
    c.change(dir);
    bool other = !c.played;
    RunFrames(dir, 1, [&](CScreenStage& s) {
      s.eventInts1 = {1};
      s.eventInts2 = {1};
      s.eventBytes = {0};  // always the other look
      other = story::UsesOtherLook(s, 1, 1);
    });
    EXPECT_EQ(other, c.played);
  }
}

// Reading every stage at start leaves the game's random sequence where the seed put it, even where a
// stage draws a random start count as it is read.
TEST(StageFilesAtStart, TheCheckLeavesTheRandomSequenceAsItWas) {
  g_seedOverride = 1234;
  std::vector<uint32_t> states;
  for (const bool drawing : {false, true}) {
    TempDir dir;
    testing_support::CopyBuiltData(dir.path());
    if (drawing)
      dir.Write("Stages/DuelStage1.txt",
                Replaced(dir, "Stages/DuelStage1.txt", "#TIMESTART#\r\n", "#TIMESTART#\r\n,120,-1,1,\r\n"));
    uint32_t state = 0;
    RunFrames(dir, 1, [&](CScreenStage&) { state = RandomState(); });
    states.push_back(state);
  }
  g_seedOverride.reset();
  EXPECT_EQ(states[0], states[1]);
}

}  // namespace stage_files_at_start_test
