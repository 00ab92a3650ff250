// Writing a slot file: the golden file, the list texts, the money boost, failures that keep the
// earlier file and still rewrite the progress file, and names that cannot be saved.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <set>

#include "catalogue/item_list.h"
#include "catalogue/party.h"
#include "chara/chara.h"
#include "chara/status.h"
#include "game/screen_stage.h"
#include "save/save_check.h"
#include "save/save_writer.h"
#include "save_fixture.h"
#include "support/file_size_limit.h"
#include "support/game_run.h"
#include "support/temp_dir.h"
#include "support/build_paths.h"

namespace {

using testing_support::FileNames;
using testing_support::TempDir;

std::string GoldenBytes() {
  TempDir none;
  return none.Read(testing_support::SourceDir().string() + "/tests/save/golden_save.txt");
}

TEST(SaveWriter, GoldenGameGivesTheKeptFileByteForByte) {
  TempDir dir;
  std::filesystem::create_directories(dir / "Datas");
  RunFrames(dir, 1, [&](CScreenStage& g) {
    savetest::MakeGoldenGame(g);
    g.saveSlot = 3;
    g.lineText = "left by a probe";
    ASSERT_TRUE(g.WriteSaveFile());
    const std::string written = dir.Read("Datas/Save3.txt");
    EXPECT_EQ(savetest::Visible(written), savetest::Visible(GoldenBytes()));
    EXPECT_EQ(g.MakeSaveCheckLine(), written.substr(0, written.find("\r\n") + 2));
    EXPECT_TRUE(g.lineText.empty());
    // The file loads as passing, and the progress file was rewritten after it.
    EXPECT_TRUE(g.ReadSaveFile());
    EXPECT_TRUE(g.CheckLoadedSave());
    EXPECT_TRUE(std::filesystem::exists(dir / "Datas/TotalSave.txt"));
  });
}

TEST(SaveWriter, ListTexts) {
  EXPECT_EQ(save::ListText({}), "-");
  EXPECT_EQ(save::ListText({3}), "-3-");
  EXPECT_EQ(save::ListText({3, 17}), "-3-17-");
}

TEST(SaveWriter, RunningMoneyBoostEndsBeforeSaving) {
  TempDir dir;
  std::filesystem::create_directories(dir / "Datas");
  RunFrames(dir, 1, [&](CScreenStage& g) {
    savetest::MakeGoldenGame(g);
    for (Party* p : g.parties) {
      p->savedMoney = 1234;
      p->money = 9999999;
    }
    g_itemEffectTimer = 200;
    g.moneyPutAside = 1;
    ASSERT_TRUE(g.WriteSaveFile());
    EXPECT_EQ(g_itemEffectTimer, 0);
    EXPECT_EQ(g.moneyPutAside, 0);
    EXPECT_EQ(g.parties[0]->money, 1234);
    EXPECT_EQ(g.parties[0]->savedMoney, 0);
    ASSERT_TRUE(g.ReadSaveFile());
    ASSERT_EQ(g.loadedPlayerData.rows.size(), 4u);
    for (const auto& row : g.loadedPlayerData.rows) EXPECT_EQ(row[0], 1234);
  });
}

// A shorter save leaves nothing of a longer one; a failed save leaves the earlier file as it was and
// says so.
TEST(SaveWriter, FailedWriteKeepsTheEarlierFile) {
  TempDir dir;
  std::filesystem::create_directories(dir / "Datas");
  RunFrames(dir, 1, [&](CScreenStage& g) {
    savetest::MakeGoldenGame(g);
    g.party[0]->status->name = "A much longer name";
    ASSERT_TRUE(g.WriteSaveFile());
    g.party[0]->status->name = "Ken";
    ASSERT_TRUE(g.WriteSaveFile());
    const std::string earlier = dir.Read("Datas/Save0.txt");
    EXPECT_EQ(earlier.find("longer"), std::string::npos);

    // The write fails once the temporary file has been begun: the file-size limit stops it.
    g.parties[0]->money = 1;
    const std::set<std::string> before = FileNames(dir / "Datas");
    bool saved = true;
    {
      testing_support::FileSizeLimit limit(64);
      ASSERT_TRUE(limit.active());
      saved = g.WriteSaveFile();
    }
    EXPECT_FALSE(saved);
    EXPECT_EQ(dir.Read("Datas/Save0.txt"), earlier);
    EXPECT_EQ(FileNames(dir / "Datas"), before);  // no temporary file is left behind

    // A folder that cannot be written to (the owner's rights do not stop root).
    if (geteuid() != 0) {
      std::filesystem::permissions(dir / "Datas", std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
      EXPECT_FALSE(g.WriteSaveFile());
      std::filesystem::permissions(dir / "Datas", std::filesystem::perms::owner_all);
      EXPECT_EQ(dir.Read("Datas/Save0.txt"), earlier);
    }
    // No folder at all. The file and the cause are named; the screen's own message says only that the
    // save failed.
    std::filesystem::rename(dir / "Datas", dir / "Elsewhere");
    testing::internal::CaptureStderr();
    EXPECT_FALSE(g.WriteSaveFile());
    const std::string reported = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(reported.starts_with("morvantis: Datas/Save0.txt: cannot be written (No such file or directory); the "
                                     "save was not made and the slot keeps what it held\n"))
        << reported;
    std::filesystem::rename(dir / "Elsewhere", dir / "Datas");
    EXPECT_EQ(dir.Read("Datas/Save0.txt"), earlier);
  });
}

// With Datas a plain file, what stands at the slot's path can neither be read nor moved aside: the save
// says that Datas is no folder, and the plain file stays as it is.
TEST(SaveWriter, ADatasThatIsNoFolderIsNamedAsTheCause) {
  TempDir dir;
  std::filesystem::create_directories(dir / "Datas");
  RunFrames(dir, 1, [&](CScreenStage& g) {
    savetest::MakeGoldenGame(g);
    std::filesystem::remove_all(dir / "Datas");
    dir.Write("Datas", "the player's notes");
    testing::internal::CaptureStderr();
    EXPECT_FALSE(g.WriteSaveFile());
    const std::string reported = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(reported.starts_with("morvantis: Datas/Save0.txt: cannot be moved aside (Datas is not a folder); "
                                     "nothing is written over it\n"))
        << reported;
    EXPECT_EQ(dir.Read("Datas"), "the player's notes");
  });
}

// When the slot file cannot be created the writer still empties the line buffer and rewrites the
// progress file, as after a save that succeeded; the slot reports the failure.
TEST(SaveWriter, ASlotThatCannotBeCreatedStillRewritesTheProgressFile) {
  TempDir dir;
  std::filesystem::create_directories(dir / "Datas/Save5.txt");  // a folder where the slot file belongs
  RunFrames(dir, 1, [&](CScreenStage& g) {
    savetest::MakeGoldenGame(g);
    g.saveSlot = 5;
    g.totalSwitches.assign(40, false);
    g.totalSwitches[37] = true;  // reached in this game, not yet in the progress file
    std::filesystem::remove(dir / "Datas/TotalSave.txt");
    g.lineText = "left by a probe";
    EXPECT_FALSE(g.WriteSaveFile());
    EXPECT_TRUE(std::filesystem::is_directory(dir / "Datas/Save5.txt"));
    EXPECT_TRUE(g.lineText.empty());
    const std::string afterFailure = dir.Read("Datas/TotalSave.txt");
    // The same progress file as a save that succeeds writes.
    std::filesystem::remove(dir / "Datas/Save5.txt");
    std::filesystem::remove(dir / "Datas/TotalSave.txt");
    ASSERT_TRUE(g.WriteSaveFile());
    EXPECT_FALSE(afterFailure.empty());
    EXPECT_EQ(afterFailure, dir.Read("Datas/TotalSave.txt"));
    EXPECT_NE(std::find(g.totalSwitchList.begin(), g.totalSwitchList.end(), 37), g.totalSwitchList.end());
  });
}

// A name holding a byte that would cut its line apart is not saved, and the earlier file stays.
TEST(SaveWriter, NameThatWouldBreakItsLineIsRefused) {
  for (const std::string& name : {std::string("a,b"), std::string("a\r\nb"), std::string("a\nb"), std::string("a\0b", 3)}) {
    TempDir dir;
    std::filesystem::create_directories(dir / "Datas");
    RunFrames(dir, 1, [&](CScreenStage& g) {
      savetest::MakeGoldenGame(g);
      ASSERT_TRUE(g.WriteSaveFile());
      const std::string earlier = dir.Read("Datas/Save0.txt");
      g.outsiders[0]->status->name = name;
      EXPECT_FALSE(g.WriteSaveFile());
      EXPECT_EQ(dir.Read("Datas/Save0.txt"), earlier);
    });
  }
}

}  // namespace
