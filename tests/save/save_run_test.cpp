// Saving and continuing as a player does it: the built game, headless, starts a story, pauses and saves
// to slot 0; the next start opens the title on its continue item and loads the slot. Links to nothing
// at the player's files are kept and moved aside, and a save whose members stand on sides the set-up
// has no slot for loads too.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "chara/chara.h"
#include "chara/status.h"
#include "game/screen_stage.h"
#include "shell/winmain.h"
#include "support/build_paths.h"
#include "support/headless_run.h"
#include "support/kept_saves.h"
#include "support/story_start.h"
#include "support/temp_dir.h"

namespace save_run_test {

using testing_support::TempDir;

// The built game on `data`, headless: it starts a new story, pauses and saves to slot 0.
testing_support::ProcessResult NewStoryThenSave(const TempDir& dir, const std::filesystem::path& data) {
  dir.Write("save.txt", testing_support::NewStoryKeys() + testing_support::PauseAndSaveKeys());
  return testing_support::RunGame({"--headless", "--data", data.string(), "--input", (dir / "save.txt").string(),
                                   "--frames", std::to_string(testing_support::kSaveMessageFrame + 5), "--seed", "7"});
}

TEST(SaveRun, PauseSaveThenContinueFromTheTitle) {
  TempDir dir;
  testing_support::CopyBuiltData(dir / "data");
  testing_support::RemoveSaves(dir / "data");
  const auto result = NewStoryThenSave(dir, dir / "data");
  ASSERT_EQ(result.exitCode, 0) << result.output;
  ASSERT_TRUE(std::filesystem::exists(dir / "data/Datas/Save0.txt"));
  const std::string bytes = dir.Read("data/Datas/Save0.txt");
  ASSERT_GT(bytes.size(), 2u);
  EXPECT_EQ(bytes.substr(bytes.size() - 2), "\r\n");
  for (size_t at = bytes.find('\n'); at != std::string::npos; at = bytes.find('\n', at + 1))
    EXPECT_TRUE(at > 0 && bytes[at - 1] == '\r') << "a line feed without its carriage return at " << at;

  testing_support::InProcessRun run;
  run.script = "5 press Return\n10 press Return\n15 press Left\n20 press Return\n";
  run.frames = 25;
  int32_t titleItem = -1, mode = 0, loaded = 0;
  run.afterFrame = [&](uint64_t n) {
    if (n == 2) titleItem = g_pScreen->cursorY;
    if (n == 25) {
      mode = g_pScreen->mode;
      loaded = g_pScreen->gameLoaded;
    }
  };
  ASSERT_EQ(testing_support::RunInProcess(dir / "data", run), 0);
  EXPECT_EQ(titleItem, 1);
  EXPECT_EQ(mode, -2);
  EXPECT_EQ(loaded, 1);
}

// A symbolic link to nothing at a slot or at one of the player's other files is no missing file: each
// is named once and kept as it is, never written through; the save moves the slot's link and the
// progress file's link aside (the links themselves) before it writes the new files.
TEST(SaveRun, LinksToNothingAtThePlayersFilesAreNamedAndMovedAsideBeforeASave) {
  namespace fs = std::filesystem;
  TempDir dir;
  const fs::path data = dir / "data";
  testing_support::CopyBuiltData(data);
  testing_support::RemoveSaves(data);
  const std::vector<std::string> names = {"Save0", "TotalSave", "config", "duelsetting", "duelhandi"};
  for (const std::string& name : names) {
    fs::remove(data / ("Datas/" + name + ".txt"));
    fs::create_symlink("gone-" + name + ".txt", data / ("Datas/" + name + ".txt"));
  }
  const auto result = NewStoryThenSave(dir, data);
  ASSERT_EQ(result.exitCode, 0) << result.output;
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    const std::string path = "Datas/" + name + ".txt";
    const std::string named = "morvantis: " + path + ": is a symbolic link to nothing; ";
    const size_t at = result.output.find(named);
    ASSERT_NE(at, std::string::npos) << result.output;
    EXPECT_NE(result.output.substr(at, result.output.find('\n', at) - at).find("kept as it is"), std::string::npos)
        << result.output;
    EXPECT_EQ(result.output.find(named, at + 1), std::string::npos) << result.output;
    EXPECT_FALSE(fs::exists(data / ("Datas/gone-" + name + ".txt"))) << "written through the link";
    const bool saved = name == "Save0" || name == "TotalSave";
    const fs::path link = data / (saved ? "Datas/" + name + ".refused1.txt" : path);
    ASSERT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(fs::read_symlink(link), "gone-" + name + ".txt");
    if (saved) {
      EXPECT_NE(result.output.find("morvantis: " + path + ": moved aside to Datas/" + name + ".refused1.txt"),
                std::string::npos)
          << result.output;
      EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(data / path)));
    }
  }
}

// A member's side only orders who the player set-up offers: of members on sides 1, 2, 0 and 7 the
// set-up offers the first three (the one on side 7 fits no slot), and the party takes them.
TEST(SaveRun, AMemberOnASideWithoutASlotLoadsAndIsNotOffered) {
  const std::string kept = testing_support::FixtureBytes("town_visit_save.txt");
  std::string sections = kept.substr(kept.find("\r\n") + 2);
  const size_t fourth = sections.find(", 5, 0, ", sections.find("#CHARADATASTART#"));
  ASSERT_LT(fourth, sections.find("#CHARADATAEND#"));
  sections.replace(fourth, 8, ", 5, 7, ");
  // Equipment 2 on: two computer partners may join the first player.
  const std::string noEquipment = "#EFFICACYDATASTART#\r\n,-,-,";
  ASSERT_NE(sections.find(noEquipment), std::string::npos);
  sections.replace(sections.find(noEquipment), noEquipment.size(), "#EFFICACYDATASTART#\r\n,-2-,-,");
  TempDir dir;
  testing_support::CopyBuiltData(dir / "data");
  testing_support::InstallSave(dir / "data", testing_support::SignedSave(sections));

  // Continue and load slot 0; then one player, two partners, and Punch on each member offered.
  testing_support::InProcessRun run;
  run.script = "5 press Return\n10 press Return\n15 press Left\n20 press Return\n";
  for (int frame = 25; frame <= 45; frame += 5) run.script += std::to_string(frame) + " press Return\n";
  run.frames = 50;
  int32_t mode = 0;
  std::vector<int32_t> offered;
  size_t members = 0;
  std::vector<std::string> playing, party;
  run.afterFrame = [&](uint64_t n) {
    const CScreenStage& s = *g_pScreen;
    if (n == 22) {
      mode = s.mode;
      offered = s.setupCandidates;
      members = s.party.size();
    }
    if (n == 50) {
      for (const Chara* c : s.charas) playing.push_back(c->status->name);
      for (size_t k = 0; k < 3 && k < s.party.size(); ++k) party.push_back(s.party[k]->status->name);
    }
  };
  ASSERT_EQ(testing_support::RunInProcess(dir / "data", run), 0);
  EXPECT_EQ(mode, -2);
  EXPECT_EQ(members, 4u);
  EXPECT_EQ(offered, (std::vector<int32_t>{0, 1, 2}));
  EXPECT_EQ(playing.size(), 3u);
  EXPECT_EQ(playing, party);
}

}  // namespace save_run_test
