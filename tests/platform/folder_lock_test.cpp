// The data folder's lock: taken once for the run, and refused to every other taking while the run holds it,
// this program's own included.
#include <gtest/gtest.h>
#include <unistd.h>

#include <optional>
#include <string>

#include "platform/folder_lock.h"
#include "support/temp_dir.h"

namespace folder_lock_test {

using plat::FolderLock;
using testing_support::TempDir;

TEST(FolderLockForTheRun, RefusesEveryOtherTakingAndGoesWithTheRun) {
  TempDir dir;
  const std::string path = (dir / plat::kFolderLockFile).string();
  EXPECT_EQ(plat::RunsFolderLockAnswer(), std::nullopt);
  {
    plat::FolderLockForTheRun run(path.c_str());
    EXPECT_EQ(run.answer(), FolderLock::kTaken);
    EXPECT_EQ(plat::RunsFolderLockAnswer(), FolderLock::kTaken);
    int fd = -1;
    EXPECT_EQ(plat::TakeFolderLock(path.c_str(), fd), FolderLock::kHeldElsewhere);
    EXPECT_EQ(fd, -1);
  }
  EXPECT_EQ(plat::RunsFolderLockAnswer(), std::nullopt);

  // Another holder refuses the run's taking, which says so while the run goes on.
  int other = -1;
  ASSERT_EQ(plat::TakeFolderLock(path.c_str(), other), FolderLock::kTaken);
  {
    plat::FolderLockForTheRun run(path.c_str());
    EXPECT_EQ(run.answer(), FolderLock::kHeldElsewhere);
    EXPECT_EQ(plat::RunsFolderLockAnswer(), FolderLock::kHeldElsewhere);
  }
  ::close(other);
}

}  // namespace folder_lock_test
