// A key file whose first line is damaged, with 1P's Punch moved to another key, read by a real start of
// the game: the line after it is read as the device line, so 1P plays with the keys the file holds, and
// the file is used as it stands.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "game/data/key_config.h"
#include "game/screen_stage.h"
#include "platform/text_file.h"
#include "shell/inputconvert.h"
#include "shell/winmain.h"
#include "support/headless_run.h"
#include "support/temp_dir.h"

namespace key_file_run_test {

constexpr int kPressFrame = 5;

TEST(KeyFileRun, AFirstLineReplacedStillGivesOnePlayerTheChangedKeys) {
  testing_support::TempDir dir;
  testing_support::CopyBuiltData(dir.path());
  // 1P punches with P (25) instead of Enter (28); the first line is no longer the device section's.
  std::string keys = plat::ToCrLf(keyconfig::FileText(keyconfig::Defaults(0)));
  keys.replace(keys.find("#JOYSTICKPLACESTART#"), 20, "# keys for the party");
  keys.replace(keys.find("54, 28, 125"), 11, "54, 25, 125");
  dir.Write(keyconfig::kPath, keys);

  testing_support::InProcessRun run;
  run.script = std::to_string(kPressFrame) + " press 25\n";
  run.frames = kPressFrame + 3;
  int32_t modeBefore = 0, modeAfter = 0;
  bool punched = false;
  run.afterFrame = [&](uint64_t n) {
    const CScreenStage& s = *g_pScreen;
    if (n == uint64_t(kPressFrame)) modeBefore = s.mode;
    if (n == uint64_t(kPressFrame) + 1) punched = s.inputs.at(0)->punchPushed > 0;
    modeAfter = s.mode;
  };
  testing::internal::CaptureStderr();
  ASSERT_EQ(testing_support::RunInProcess(dir.path(), run), 0);
  const std::string said = testing::internal::GetCapturedStderr();

  EXPECT_TRUE(punched) << "1P's Punch follows the key the file gives it";
  EXPECT_EQ(modeBefore, -1);
  EXPECT_NE(modeAfter, -1) << "the title takes 1P's Punch as its confirmation";
  EXPECT_NE(said.find("morvantis: Datas/config.txt: JOYSTICKPLACE: no start marker, read line 2\n"), std::string::npos)
      << said;
  EXPECT_EQ(said.find("kept as it is"), std::string::npos) << said;
  EXPECT_EQ(dir.Read(keyconfig::kPath), keys);
  EXPECT_FALSE(std::filesystem::exists(dir / "Datas/config.refused1.txt"));
}

}  // namespace key_file_run_test
