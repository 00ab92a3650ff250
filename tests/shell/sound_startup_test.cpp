/*
 * Checks sound start-up: the listener's first state once the device exists, that start-up without
 * a window fails with a message while a later start with a window succeeds, and that filling the
 * effect table gives every slot but 24 a sound named by EffectSoundFile. The table is filled
 * inside a temporary folder holding only select.wav.
 */
#include "shell/sound_startup.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "shell/effect_sound_table.h"
#include "shell/sound_fixture.h"
#include "support/temp_dir.h"
#include "support/wave_bytes.h"

namespace sound_startup_test {

using namespace testing_support;

TEST(SoundStartup, ListenerStartsAtTheOriginWithTheGamesRolloff) {
  testing::internal::CaptureStderr();
  EnsureSoundDevice();
  // EnsureSoundDevice starts the device only if no earlier test has, so this expects that start,
  // when it happens here, writes nothing.
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  ASSERT_NE(g_pListener, nullptr);
  dsound::D3DVECTOR position, velocity, front, top;
  g_pListener->GetPosition(&position);
  g_pListener->GetVelocity(&velocity);
  g_pListener->GetOrientation(&front, &top);
  float rolloff = 0, doppler = 0;
  g_pListener->GetRolloffFactor(&rolloff);
  g_pListener->GetDopplerFactor(&doppler);
  EXPECT_EQ(position.x + position.y + position.z, 0.0f);
  EXPECT_EQ(velocity.x + velocity.y + velocity.z, 0.0f);
  EXPECT_EQ(front.z, 1.0f);
  EXPECT_EQ(top.y, 1.0f);
  EXPECT_EQ(rolloff, 0.2f);
  EXPECT_EQ(doppler, 10.0f);
}

TEST(SoundStartup, NoWindowMeansNoSound) {
  testing::internal::CaptureStderr();
  EXPECT_FALSE(InitDirectSound(nullptr));
  // ShowsMessage passes when the text appears exactly once, as UTF-8 or as its Shift-JIS bytes.
  EXPECT_TRUE(ShowsMessage(testing::internal::GetCapturedStderr(), "協調レベルの設定に失敗"));
  // Started again, the device is whole.
  EXPECT_TRUE(InitDirectSound(FakeWindow()));
  EXPECT_NE(g_pListener, nullptr);
}

TEST(SoundStartup, TableHoldsEveryEffectButSlot24) {
  EnsureSoundDevice();
  TempDir dir;
  dir.Write("Sounds/select.wav", PcmWave(1, 16, 1000, std::string(200, '\x07')));
  std::filesystem::path before = std::filesystem::current_path();
  // Relative paths such as "Sounds/select.wav" now resolve in the temporary folder. The old
  // directory is restored before any check, so a failed ASSERT cannot leave it changed.
  std::filesystem::current_path(dir.path());
  testing::internal::CaptureStderr();
  FillEffectSoundTable();
  std::string shown = testing::internal::GetCapturedStderr();
  std::filesystem::current_path(before);

  // Missing files show no message box: each is named on one line of standard error.
  std::istringstream lines(shown);
  // Each captured line must both start and end as a missing-file report, so any other output fails
  // the test.
  for (std::string line; std::getline(lines, line);) {
    EXPECT_TRUE(line.starts_with("morvantis: Sounds/")) << line;
    EXPECT_TRUE(line.ends_with(".wav: cannot be opened (No such file or directory); the sound stays silent")) << line;
  }
  for (int slot = 0; slot < kEffectSoundSlots; ++slot) {
    if (slot == 24) {
      EXPECT_EQ(g_effectSounds[slot], nullptr);
    } else {
      ASSERT_NE(g_effectSounds[slot], nullptr) << slot;
      EXPECT_EQ(g_effectSounds[slot]->path, EffectSoundFile(slot)) << slot;
    }
  }
  EXPECT_EQ(g_effectSounds[0]->path, "Sounds/punch.wav");
  EXPECT_EQ(g_effectSounds[23]->path, "Sounds/select.wav");
  EXPECT_EQ(g_effectSounds[27]->path, "Sounds/hit4.wav");
  EXPECT_EQ(g_effectSounds[65]->path, "Sounds/gong.wav");
  EXPECT_EQ(g_effectSounds[77]->path, "Sounds/weapon16.wav");
  // The one file present plays; the missing ones stay silent.
  g_effectSounds[23]->Play(false);
  EXPECT_TRUE(g_effectSounds[23]->IsVoicePlaying(0));
  g_effectSounds[0]->Play(false);
  // Slot 0 names a file absent from the folder, so playing it leaves voice 0 idle.
  EXPECT_FALSE(g_effectSounds[0]->IsVoicePlaying(0));
}

}  // namespace sound_startup_test
