// Sounds made on a thread of their own: in the order given, and what they have to say is said when they are
// waited for, in order, as if they had been made on the waiting thread.
#include "shell/sound_loading.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "shell/effect_sound.h"
#include "shell/sound_fixture.h"
#include "shell/sound_messages.h"
#include "support/temp_dir.h"
#include "support/wave_bytes.h"

namespace sound_loading_test {

using namespace testing_support;

TEST(SoundLoading, JobsRunInOrderAndWhatTheySayComesWhenWaitedFor) {
  EnsureSoundDevice();
  TempDir dir;
  dir.Write("Sounds/select.wav", PcmWave(1, 16, 1000, std::string(200, '\x07')));
  const std::filesystem::path before = std::filesystem::current_path();
  std::filesystem::current_path(dir.path());
  std::vector<int> order;
  EffectSound* missing = nullptr;
  EffectSound* present = nullptr;
  testing::internal::CaptureStderr();
  LoadSoundsAside([&] {
    order.push_back(1);
    missing = new EffectSound("Sounds/gone.wav");
  });
  LoadSoundsAside([&] {
    order.push_back(2);
    ShowSoundError(enc::Cp932("複数バッファに失敗"));
    present = new EffectSound("Sounds/select.wav");
  });
  const std::string beforeWaiting = testing::internal::GetCapturedStderr();
  testing::internal::CaptureStderr();
  FinishLoadingSounds();
  const std::string waited = testing::internal::GetCapturedStderr();
  std::filesystem::current_path(before);

  EXPECT_EQ(beforeWaiting, "");
  EXPECT_EQ(order, (std::vector<int>{1, 2}));
  const size_t report = waited.find("morvantis: Sounds/gone.wav: cannot be opened");
  const size_t box = waited.find("複数バッファに失敗");  // the headless box writes its text as UTF-8
  EXPECT_NE(report, std::string::npos) << waited;
  EXPECT_NE(box, std::string::npos) << waited;
  EXPECT_LT(report, box) << "said in the order the jobs met them";
  ASSERT_NE(missing, nullptr);
  ASSERT_NE(present, nullptr);
  EXPECT_EQ(missing->voices[0], nullptr);
  present->Play(false);
  EXPECT_TRUE(present->IsVoicePlaying(0));
  delete missing;
  delete present;

  // Reports of the waiting thread itself are never kept, and a finished loader takes new jobs.
  testing::internal::CaptureStderr();
  FinishLoadingSounds();
  LoadSoundsAside([] { ShowSoundError(enc::Cp932("サウンド再生に失敗")); });
  FinishLoadingSounds();
  EXPECT_TRUE(ShowsMessage(testing::internal::GetCapturedStderr(), "サウンド再生に失敗"));
}

// A job whose sound goes unused says nothing; the others say theirs in order.
TEST(SoundLoading, WhatUnusedJobsKeptGoesUnsaid) {
  testing::internal::CaptureStderr();
  for (const char* text : {"一", "二", "三"}) LoadSoundsAside([text] { ShowSoundError(enc::Cp932(text)); });
  FinishLoadingSounds([](size_t job) { return job == 1; });
  const std::string said = testing::internal::GetCapturedStderr();
  EXPECT_NE(said.find("一"), std::string::npos);
  EXPECT_EQ(said.find("二"), std::string::npos);
  EXPECT_LT(said.find("一"), said.find("三"));
}

}  // namespace sound_loading_test
