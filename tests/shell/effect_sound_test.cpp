/*
 * Tests the effect sound's eight voices built from one wave file: they share one block of samples,
 * and each play takes a voice that is not sounding. A fixture writes 100 ms mono and stereo waves
 * and sets the 3D switch and sound centre before each test. The tests cover dropped and reused
 * voices, Stop, silent effects made from a missing file, a stereo wave under 3D, an overlong path,
 * and 3D placement relative to the sound centre. The timing checks rest on win::Sleep and the
 * playback cursor measured in bytes.
 */
#include "shell/effect_sound.h"

#include <gtest/gtest.h>

#include "platform/clock.h"
#include "shell/sound_fixture.h"
#include "shell/system_settings.h"
#include "support/temp_dir.h"
#include "support/wave_bytes.h"

namespace effect_sound_test {

using namespace testing_support;

class EffectSoundTest : public ::testing::Test {
 protected:
  void SetUp() override {
    EnsureSoundDevice();
    // Both globals are shared by every test, so each test starts flat with the centre at the
    // origin, and TearDown turns 3D off again.
    g_sound3D = 0;
    g_soundCenter = {};
    // 100 ms of 16-bit mono at 1000 frames a second.
    dir_.Write("Sounds/mono.wav", PcmWave(1, 16, 1000, std::string(200, '\x07')));
    // 400 bytes of 16-bit stereo at 1000 frames a second are also 100 ms.
    dir_.Write("Sounds/stereo.wav", PcmWave(2, 16, 1000, std::string(400, '\x07')));
  }
  void TearDown() override { g_sound3D = 0; }
  std::string Path(const char* name) { return (dir_ / name).string(); }
  // Returns the voice's play cursor in bytes; at 2 bytes a frame and 1000 frames a second that is
  // 2 bytes a millisecond.
  static uint32_t Cursor(EffectSound& effect, int voice) {
    uint32_t play = 0;
    effect.voices[voice]->GetCurrentPosition(&play, nullptr);
    return play;
  }
  // Lists the indexes of the voices that sound now, in ascending order.
  static std::vector<int> Sounding(EffectSound& effect) {
    std::vector<int> voices;
    for (int v = 0; v < EffectSound::kVoiceCount; ++v) {
      if (effect.IsVoicePlaying(v)) voices.push_back(v);
    }
    return voices;
  }

  TempDir dir_;
};

TEST_F(EffectSoundTest, EightVoicesShareTheSamples) {
  EffectSound effect(Path("Sounds/mono.wav").c_str());
  void* samples0 = nullptr;
  uint32_t bytes = 0;
  ASSERT_NE(effect.voices[0], nullptr);
  // Locking the first 200 bytes of voice 0 shows the whole wave's samples.
  ASSERT_EQ(effect.voices[0]->Lock(0, 200, &samples0, &bytes, nullptr, nullptr, 0), dsound::DS_OK);
  EXPECT_EQ(std::string(static_cast<char*>(samples0), bytes), std::string(200, '\x07'));
  for (int v = 1; v < EffectSound::kVoiceCount; ++v) {
    void* samples = nullptr;
    ASSERT_NE(effect.voices[v], nullptr);
    // Every other voice's locked pointer is the same as voice 0's, so all eight read one copy of
    // the samples.
    ASSERT_EQ(effect.voices[v]->Lock(0, 200, &samples, &bytes, nullptr, nullptr, 0), dsound::DS_OK);
    EXPECT_EQ(samples, samples0) << v;
  }
  // The buffer flags are compared as a whole number; with 3D off no voice has a 3D interface.
  EXPECT_EQ(effect.bufferDesc.dwFlags, 0x580E0u);
  EXPECT_EQ(effect.voices3D[0], nullptr);
}

// Eight plays 10 ms apart take voices 0 to 7 in turn, each voice ending 100 ms after it started.
TEST_F(EffectSoundTest, NinthPlayIsDroppedAndAnEndedVoiceIsTakenAgain) {
  EffectSound effect(Path("Sounds/mono.wav").c_str());
  for (int play = 0; play < 8; ++play) {
    effect.Play(false);
    EXPECT_EQ(Sounding(effect).size(), size_t(play + 1));
    win::Sleep(10);
  }
  // At 80 ms every voice sounds: the ninth play is dropped and restarts none of them.
  effect.Play(true);
  EXPECT_EQ(Sounding(effect).size(), 8u);
  // 160 bytes is 80 ms, so the ninth play did not restart voice 0.
  EXPECT_EQ(Cursor(effect, 0), 160u);
  win::Sleep(20);  // voice 0 ended at 100 ms, voice 1 sounds until 110
  EXPECT_EQ(Sounding(effect), (std::vector<int>{1, 2, 3, 4, 5, 6, 7}));
  // The next play takes voice 0, which ended, and starts it from the beginning.
  effect.Play(false);
  EXPECT_EQ(Cursor(effect, 0), 0u);
  win::Sleep(15);  // voice 1 ended at 110 ms; voice 2 sounds until 120
  EXPECT_EQ(Sounding(effect), (std::vector<int>{0, 2, 3, 4, 5, 6, 7}));
  effect.Play(false);
  EXPECT_EQ(Sounding(effect).size(), 8u);
  EXPECT_EQ(Cursor(effect, 1), 0u);
}

// Stop silences voice 0 and leaves voice 1, started 30 ms later, sounding; the next play takes
// voice 0 again.
TEST_F(EffectSoundTest, StopSilencesVoiceZeroOnly) {
  EffectSound effect(Path("Sounds/mono.wav").c_str());
  effect.Play(false);
  win::Sleep(30);
  effect.Play(false);
  effect.Stop();
  EXPECT_EQ(Sounding(effect), (std::vector<int>{1}));
  effect.Play(false);  // starts voice 0 again, from the beginning
  EXPECT_EQ(Sounding(effect), (std::vector<int>{0, 1}));
  EXPECT_EQ(Cursor(effect, 0), 0u);
}

// No message box; the missing file is named once on standard error.
TEST_F(EffectSoundTest, MissingWaveGivesASilentEffectWithoutAMessage) {
  // The same holds with 3D off and on: every voice stays null and every call does nothing.
  for (uint8_t placed : {0, 1}) {
    g_sound3D = placed;
    testing::internal::CaptureStderr();
    {
      EffectSound effect(Path("Sounds/missing.wav").c_str());
      for (auto* voice : effect.voices) EXPECT_EQ(voice, nullptr);
      effect.Play(false);
      effect.Play(true);
      effect.PlayAt(1, 2, 3, 4, 5, 6, false);
      effect.Stop();
      // Indexes -1 and kVoiceCount, one past the last voice, report not playing.
      for (int v = -1; v <= EffectSound::kVoiceCount; ++v) EXPECT_FALSE(effect.IsVoicePlaying(v));
    }
    // Standard error holds exactly one line, naming the path and the system's reason.
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "morvantis: " + Path("Sounds/missing.wav") + ": cannot be opened (No such file or directory); the sound stays silent\n");
  }
}

// Under 3D a stereo wave gives an effect with no voices; its path is shown once, together with the
// mono-only message.
TEST_F(EffectSoundTest, StereoWaveWithThreeDSoundShowsTheMonoOnlyMessage) {
  g_sound3D = 1;
  const std::string path = Path("Sounds/stereo.wav");
  testing::internal::CaptureStderr();
  {
    EffectSound effect(path.c_str());
    for (auto* voice : effect.voices) EXPECT_EQ(voice, nullptr);
    effect.Play(false);
    effect.PlayAt(0, 0, 0, 0, 0, 0, true);
    effect.Stop();
    EXPECT_FALSE(effect.IsVoicePlaying(0));
  }
  std::string shown = testing::internal::GetCapturedStderr();
  EXPECT_EQ(Occurrences(shown, path), 1) << shown;
  EXPECT_TRUE(ShowsMessage(shown, "３Ｄサウンドはモノラル音声しか使えません")) << shown;
  // A name that holds bytes which would act on a terminal is shown in its place, those bytes as \xHH.
  const std::string hostile = "Sounds/\x1B[2J\xFF.wav";
  dir_.Write(hostile, PcmWave(2, 16, 1000, std::string(400, '\x07')));
  testing::internal::CaptureStderr();
  { EffectSound effect(Path(hostile.c_str()).c_str()); }
  shown = testing::internal::GetCapturedStderr();
  // The escape and 0xFF bytes of the name appear as \x1B and \xFF, while the printable bytes stay
  // as they are.
  EXPECT_EQ(shown, "Error: " + Path("Sounds/\\x1B[2J\\xFF.wav") +
                       " のバッファの作成に失敗  ３Ｄサウンドはモノラル音声しか使えません\n");
  // Flat, the same file plays.
  g_sound3D = 0;
  // With 3D off the stereo file loads and voice 0 plays.
  EffectSound flat(path.c_str());
  flat.Play(false);
  EXPECT_TRUE(flat.IsVoicePlaying(0));
}

TEST_F(EffectSoundTest, ThreeDVoicesArePlacedInTheListenersSpace) {
  g_sound3D = 1;
  EffectSound effect(Path("Sounds/mono.wav").c_str());
  // With 3D on, the flags differ from the flat ones, and every voice has a 3D interface with
  // minimum distance 4 in normal mode.
  EXPECT_EQ(effect.bufferDesc.dwFlags, 0x58090u);
  for (int v = 0; v < EffectSound::kVoiceCount; ++v) {
    ASSERT_NE(effect.voices3D[v], nullptr);
    float minDistance = 0;
    uint32_t mode = 9;
    effect.voices3D[v]->GetMinDistance(&minDistance);
    effect.voices3D[v]->GetMode(&mode);
    EXPECT_EQ(minDistance, 4.0f);
    EXPECT_EQ(mode, dsound::DS3DMODE_NORMAL);
  }
  dsound::D3DVECTOR at, velocity;
  // The numbers fit game (x, y, z) becoming (x / 40, z / 40, -y / 40): position (100, 40, 20)
  // gives (2.5, 0.5, -1.0), and velocity (4, 8, 12) gives (0.1, 0.3, -0.2).
  effect.PlayAt(100, 40, 20, 4, 8, 12, false);
  effect.voices3D[0]->GetPosition(&at);
  effect.voices3D[0]->GetVelocity(&velocity);
  EXPECT_EQ(at.x, 2.5f);
  EXPECT_EQ(at.y, 0.5f);
  EXPECT_EQ(at.z, -1.0f);
  EXPECT_EQ(velocity.x, 0.1f);
  EXPECT_EQ(velocity.y, 0.3f);
  EXPECT_EQ(velocity.z, -0.2f);

  // Without a position the effect sounds at the sound centre, wherever the listener is.
  g_soundCenter = {320, 200, 40};
  g_pListener->SetPosition(-7, 1, 3, dsound::DS3D_IMMEDIATE);
  effect.Play(false);
  ASSERT_TRUE(effect.IsVoicePlaying(1));
  effect.voices3D[1]->GetPosition(&at);
  effect.voices3D[1]->GetVelocity(&velocity);
  EXPECT_EQ(at.x, 8.0f);
  EXPECT_EQ(at.y, 1.0f);
  EXPECT_EQ(at.z, -5.0f);
  EXPECT_EQ(velocity.x, 0.0f);
  EXPECT_EQ(velocity.z, 0.0f);
  // The listener is put back at the origin for the tests that follow.
  g_pListener->SetPosition(0, 0, 0, dsound::DS3D_IMMEDIATE);
}

// With 3D off, PlayAt takes voice 0 like Play, and after the clip's 100 ms nothing sounds.
TEST_F(EffectSoundTest, FlatEffectPlaysAtAPositionLikePlay) {
  EffectSound effect(Path("Sounds/mono.wav").c_str());
  effect.PlayAt(100, 40, 20, 1, 1, 1, true);
  EXPECT_EQ(Sounding(effect), (std::vector<int>{0}));
  win::Sleep(100);
  EXPECT_TRUE(Sounding(effect).empty());
}

TEST_F(EffectSoundTest, OverlongPathLeavesTheEffectSilent) {
  std::string name = "Sounds/" + std::string(90, 'a') + ".wav";  // 101 characters
  dir_.Write(name, PcmWave(1, 16, 1000, std::string(200, '\x07')));
  std::string path = Path(name.c_str());
  EffectSound effect(path.c_str());
  // The effect built from the long path has no voice, although the file exists.
  EXPECT_EQ(effect.voices[0], nullptr);
}

}  // namespace effect_sound_test
