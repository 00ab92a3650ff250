// Continuing from the title, as a player does it with the built game, on slot 0 when it cannot be
// loaded: what Error.log says of it, and that the slot's file stays as it was.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "support/build_paths.h"
#include "support/headless_run.h"
#include "support/kept_saves.h"
#include "support/temp_dir.h"

namespace load_refusal_run_test {

using testing_support::TempDir;

// The lines of Error.log that begin with `path` and a colon.
std::vector<std::string> LinesNaming(const std::string& log, const std::string& path) {
  std::vector<std::string> lines;
  std::istringstream in(log);
  // A line counts only when the path and colon open it. So "Stages/Stage0-3.txt: ... saved in
  // Datas/Save0.txt stands" is returned for the stage file and never for the slot.
  for (std::string line; std::getline(in, line);)
    if (line.starts_with(path + ":")) lines.push_back(line);
  return lines;
}

TEST(LoadRefusalRun, ErrorLogNamesTheFileAtFaultOnceAndTheSlotStays) {
  const std::string town = testing_support::FixtureBytes("town_visit_save.txt");  // stands in stage 0, area 3
  // Every stage case removes or cuts Stages/Stage0-3.txt, so it depends on the fixture standing in
  // stage 0, area 3. The area section must open with ", 0, 3," right after its start marker, or
  // the whole test stops here.
  ASSERT_NE(town.find("#AREADATASTART#\r\n, 0, 3,"), std::string::npos);
  struct Case {
    const char* what;
    // Runs on a fresh copy of the built data folder before the game starts, so what one case
    // changes never reaches the next.
    std::function<void(const std::filesystem::path& data)> prepare;
    // An empty list means Error.log must hold no line starting with that path. This also holds
    // when Error.log does not exist at all.
    std::vector<std::string> slotLines;   // Error.log's lines naming Datas/Save0.txt
    std::vector<std::string> stageLines;  // its lines naming Stages/Stage0-3.txt
  };
  const std::vector<Case> cases = {
      {"an empty slot, chosen while slot 1 holds a game",
       [&](const std::filesystem::path& data) {
         testing_support::InstallSave(data, town);
         // The game written as slot 0 moves to slot 1. The list then has a game to show while slot
         // 0 is empty, and an empty slot is expected to put nothing in Error.log.
         std::filesystem::rename(data / "Datas/Save0.txt", data / "Datas/Save1.txt");
       },
       {},
       {}},
      {"a slot cut short",
       [&](const std::filesystem::path& data) {
         // Keeps everything before "#PLAYERDATAEND#". The player section then has a start but no
         // end, and every later section is gone. The expected report names both of these and the
         // first line's mismatch.
         testing_support::InstallSave(data, town.substr(0, town.find("#PLAYERDATAEND#")));
       },
       {"Datas/Save0.txt: PLAYERDATA: no end marker, read nothing, lines 13 to 16 not read; EFFICACYDATA, "
        "ESTABLISHDATA, CHANGEDATA, AREADATA, EVENTDATA and EXPANDEVENTDATA: no markers, read nothing; its first line "
        "does not match its contents; nothing is loaded, and the file is kept as it is"},
       {}},
      {"a good save standing in an area whose stage file the data folder lacks",
       [&](const std::filesystem::path& data) {
         testing_support::InstallSave(data, town);
         // The save itself is intact, so the report lands on the stage file's lines and the slot
         // gets none.
         std::filesystem::remove(data / "Stages/Stage0-3.txt");
       },
       {},
       {"Stages/Stage0-3.txt: cannot be opened (No such file or directory); stage 0 has only areas 0 to 2, and area 3 "
        "and every later one are left out",
        "Stages/Stage0-3.txt: without it the game has no stage 0, area 3, where the game saved in Datas/Save0.txt "
        "stands; nothing is loaded, and the save is kept as it is"}},
      {"a good save standing in an area whose stage file is cut short within its terrain",
       [&](const std::filesystem::path& data) {
         testing_support::InstallSave(data, town);
         // Truncates the stage file to the HEIGHT start marker alone, so its terrain never reaches
         // an end marker and the stage reads as empty.
         std::ofstream(data / "Stages/Stage0-3.txt", std::ios::binary | std::ios::trunc) << "#HEIGHTSTART#\r\n";
       },
       {},
       {"Stages/Stage0-3.txt: HEIGHT: no end marker, read nothing, the file ends at its start marker; the stage stays "
        "empty",
        "Stages/Stage0-3.txt: as it stands it gives an empty stage, so the game has no stage 0, area 3, where the game "
        "saved in Datas/Save0.txt stands; nothing is loaded, and the save is kept as it is"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case gets its own temporary folder, so an Error.log or file left by one case is not
    // read by another.
    TempDir dir;
    const std::filesystem::path data = dir / "data";
    testing_support::CopyBuiltData(data);
    c.prepare(data);
    // These are the slot's bytes before the run. They stay empty when the case leaves no slot 0,
    // and then the byte comparison below is skipped.
    const std::string slot = std::filesystem::exists(data / "Datas/Save0.txt") ? dir.Read("data/Datas/Save0.txt") : "";
    // Return on the title's continue item, then on slot 0 and on the confirmation's yes.
    dir.Write("load.txt", "5 press Return\n10 press Return\n15 press Left\n20 press Return\n");
    // The last scripted press is at frame 20. The run goes on to frame 30 so the confirmed load
    // and its report happen before the game exits.
    const auto result = testing_support::RunGame(
        {"--headless", "--data", data.string(), "--input", (dir / "load.txt").string(), "--frames", "30"});
    // A refused load must still end the run with code 0. The game's output is printed when it does
    // not.
    ASSERT_EQ(result.exitCode, 0) << result.output;
    // A missing Error.log counts as empty text, which satisfies the cases that expect no lines.
    const std::string log = std::filesystem::exists(data / "Error.log") ? dir.Read("data/Error.log") : "";
    EXPECT_EQ(LinesNaming(log, "Datas/Save0.txt"), c.slotLines) << log;
    EXPECT_EQ(LinesNaming(log, "Stages/Stage0-3.txt"), c.stageLines) << log;
    if (!slot.empty()) {
      // The refused slot must keep every byte it had before the run.
      EXPECT_EQ(dir.Read("data/Datas/Save0.txt"), slot);
    }
    // The refusal must not leave a renamed copy of the slot beside it.
    EXPECT_FALSE(std::filesystem::exists(data / "Datas/Save0.refused1.txt"));
  }
}

}  // namespace load_refusal_run_test
