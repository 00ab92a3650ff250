// Reading a save slot's file, the one reading every screen uses: it gives the slot's path with its lines or
// with why there are none, without a game object to leave anything in; a slot without a file is no
// problem, one that cannot be read (a symbolic link to nothing among them) is named once.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/problem_log.h"
#include "platform/text_file.h"
#include "save/slot_file.h"
#include "support/temp_dir.h"

namespace slot_file_test {

namespace fs = std::filesystem;
using plat::ReadFailure;
using testing_support::TempDir;

TEST(SlotFile, ReadingGivesThePathWithTheLinesOrWhyThereAreNone) {
  TempDir dir;
  testing_support::InFolder inDir(dir.path());
  plat::ForgetReports();
  dir.Write("Datas/Save1.txt", "one\r\ntwo\nthree");
  fs::create_symlink("gone.txt", dir / "Datas/Save4.txt");
  fs::create_directory(dir / "Datas/Save6.txt");
  const struct {
    int slot;
    ReadFailure failure;
    std::vector<std::string> lines;
  } cases[] = {
      {1, ReadFailure::kNone, {"one", "two", "three"}},
      {2, ReadFailure::kMissing, {}},
      {4, ReadFailure::kLinkToNothing, {}},
      {6, ReadFailure::kNotAFile, {}},
  };
  testing::internal::CaptureStderr();
  for (int pass = 0; pass < 2; ++pass)
    for (const auto& c : cases) {
      SCOPED_TRACE(c.slot);
      const save::SlotFile file = save::ReadSlotFile(c.slot);
      EXPECT_EQ(file.path, "Datas/Save" + std::to_string(c.slot) + ".txt");
      EXPECT_EQ(file.unread.failure, c.failure);
      EXPECT_EQ(file.lines.has_value(), c.failure == ReadFailure::kNone);
      if (file.lines) { EXPECT_EQ(*file.lines, c.lines); }
      EXPECT_EQ(save::ProbeSlotFile(c.slot).failure, c.failure);
    }
  // Each slot that cannot be read is named once in both passes; the link is kept to be moved aside, the
  // folder cannot be.
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "morvantis: Datas/Save4.txt: is a symbolic link to nothing; nothing is shown or loaded from it, and the "
            "file is kept as it is (moved aside before a save is written into the slot)\n"
            "morvantis: Datas/Save6.txt: is a folder, not a plain file; nothing is shown or loaded from it, and no "
            "save can be written into the slot while it is there\n");
  EXPECT_EQ(fs::read_symlink(dir / "Datas/Save4.txt"), "gone.txt");
  EXPECT_FALSE(fs::exists(dir / "Datas/gone.txt"));
}

}  // namespace slot_file_test
