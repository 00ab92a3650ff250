#include "shell/sound.h"

#include <gtest/gtest.h>

#include "platform/clock.h"
#include "shell/sound_fixture.h"
#include "support/temp_dir.h"
#include "support/wave_bytes.h"

namespace sound_test {

using namespace testing_support;

class SoundTest : public ::testing::Test {
 protected:
  void SetUp() override {
    EnsureSoundDevice();
    // One second of 16-bit stereo at 1000 frames a second: 4000 bytes.
    dir_.Write("Bgms/Track.wav", PcmWave(2, 16, 1000, std::string(4000, '\x01')));
    dir_.Write("Bgms/Track.txt", "1001\r\n");
  }
  std::string Path(const char* name) { return (dir_ / name).string(); }
  static uint32_t Cursor(Sound& track) {
    uint32_t play = 0;
    track.buffer->GetCurrentPosition(&play, nullptr);
    return play;
  }

  TempDir dir_;
};

TEST_F(SoundTest, LoopPointFileGivesTheLoopStart) {
  struct Case {
    const char* text;
    int32_t loopStart;
    bool named = false;  // holds no number: named on standard error
  } cases[] = {
      {"1001", 2207},
      {"7\r\n300", 15},
      {"", 0, true},
      {"x12", 0, true},
      {"  -10", -22},
      {"+12abc", 26},
      {"\x1A"
       "5",
       0, true},
      // 200 × 2.205 is just below 441 in double precision and truncates to 440 only in the
      // 64-bit-mantissa arithmetic of old runtimes; this build computes in double.
      {"200", 441},
      {"99999999999", 2147483647},
  };
  for (const Case& c : cases) {
    dir_.Write("loop.txt", c.text);
    testing::internal::CaptureStderr();
    EXPECT_EQ(Sound::ReadLoopStart(Path("loop.txt").c_str()), c.loopStart) << c.text;
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              c.named ? "morvantis: " + Path("loop.txt") +
                            ": holds no loop point (no number on its first line); the track loops from its start\n"
                      : "")
        << c.text;
  }
  // Only the first 254 characters of the line are read.
  dir_.Write("loop.txt", std::string(254, '0') + "5");
  EXPECT_EQ(Sound::ReadLoopStart(Path("loop.txt").c_str()), 0);
  EXPECT_EQ(Sound::ReadLoopStart(Path("missing.txt").c_str()), 0);

  EXPECT_EQ(Sound(Path("Bgms/Track.wav").c_str(), Path("Bgms/Track.txt").c_str()).loopStart, 2207);
  EXPECT_EQ(Sound(Path("Bgms/Track.wav").c_str()).loopStart, 0);
  // The loop point is read even when the track itself cannot be.
  EXPECT_EQ(Sound(Path("Bgms/missing.wav").c_str(), Path("Bgms/Track.txt").c_str()).loopStart, 2207);
}

TEST_F(SoundTest, LoopingTrackRestartsAtItsLoopPoint) {
  Sound track(Path("Bgms/Track.wav").c_str(), Path("Bgms/Track.txt").c_str());
  ASSERT_NE(track.buffer, nullptr);
  track.Play(true);
  EXPECT_TRUE(track.looping);
  win::Sleep(999);
  track.KeepLoop();
  EXPECT_TRUE(track.IsPlaying());
  EXPECT_EQ(Cursor(track), 3996u);
  win::Sleep(1);
  EXPECT_FALSE(track.IsPlaying());
  track.KeepLoop();
  EXPECT_TRUE(track.IsPlaying());
  // Byte 2207 lies inside a 4-byte sample frame: the loop starts at the frame's start.
  EXPECT_EQ(Cursor(track), 2204u);
  win::Sleep(449);  // the 449 frames after 2204
  EXPECT_FALSE(track.IsPlaying());
  track.KeepLoop();
  EXPECT_EQ(Cursor(track), 2204u);
  EXPECT_TRUE(track.IsPlaying());
}

TEST_F(SoundTest, TrackPlayedOnceEndsAndStaysSilent) {
  Sound track(Path("Bgms/Track.wav").c_str(), Path("Bgms/Track.txt").c_str());
  track.Play(false);
  EXPECT_FALSE(track.looping);
  win::Sleep(1000);
  track.KeepLoop();
  EXPECT_FALSE(track.IsPlaying());
  // An earlier looping play leaves the mark set: then the once-played track loops too.
  track.Play(true);
  track.Play(false);
  EXPECT_TRUE(track.looping);
  win::Sleep(1000);
  track.KeepLoop();
  EXPECT_TRUE(track.IsPlaying());
}

TEST_F(SoundTest, PausedTrackResumesWhereItStopped) {
  Sound track(Path("Bgms/Track.wav").c_str(), Path("Bgms/Track.txt").c_str());
  track.Play(true);
  win::Sleep(300);
  track.Pause();
  EXPECT_EQ(track.playPosition, 1200u);
  EXPECT_FALSE(track.looping);
  EXPECT_FALSE(track.IsPlaying());
  win::Sleep(5000);
  track.KeepLoop();  // not looping while paused
  EXPECT_FALSE(track.IsPlaying());
  track.Play(true);
  EXPECT_EQ(Cursor(track), 1200u);
  win::Sleep(699);
  EXPECT_TRUE(track.IsPlaying());
  win::Sleep(1);
  EXPECT_FALSE(track.IsPlaying());
  track.KeepLoop();  // at the loop point, not at the paused byte
  EXPECT_EQ(Cursor(track), 2204u);
}

TEST_F(SoundTest, StoppedTrackStartsAgainFromTheBeginning) {
  Sound track(Path("Bgms/Track.wav").c_str(), Path("Bgms/Track.txt").c_str());
  track.Play(true);
  win::Sleep(300);
  track.Stop();
  EXPECT_EQ(track.playPosition, 0u);
  EXPECT_FALSE(track.looping);
  track.Play(true);
  EXPECT_EQ(Cursor(track), 0u);
  win::Sleep(999);
  EXPECT_TRUE(track.IsPlaying());
}

TEST_F(SoundTest, LoopPointOutsideTheTrackLoopsFromTheStart) {
  for (const char* text : {"-10", "2000"}) {  // -22 and 4410 bytes: before and after the samples
    dir_.Write("Bgms/Track.txt", text);
    Sound track(Path("Bgms/Track.wav").c_str(), Path("Bgms/Track.txt").c_str());
    track.Play(true);
    win::Sleep(1000);
    track.KeepLoop();
    EXPECT_TRUE(track.IsPlaying()) << text;
    EXPECT_EQ(Cursor(track), 0u) << text;
  }
}

// No message box; the file and its problem are named once on standard error.
TEST_F(SoundTest, UnreadableTrackIsSilentWithoutAMessage) {
  dir_.Write("Bgms/Broken.wav", "RIFF....WAVEjunk");
  const struct {
    const char* name;
    const char* problem;
  } cases[] = {{"Bgms/Missing.wav", "cannot be opened (No such file or directory)"}, {"Bgms/Broken.wav", "is not a readable PCM WAVE file"}};
  for (const auto& [name, problem] : cases) {
    testing::internal::CaptureStderr();
    {
      Sound track(Path(name).c_str(), Path("Bgms/Track.txt").c_str());
      EXPECT_EQ(track.buffer, nullptr);
      track.Play(true);
      track.KeepLoop();
      EXPECT_FALSE(track.IsPlaying());
      track.Pause();
      track.Stop();
    }
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "morvantis: " + Path(name) + ": " + problem + "; the sound stays silent\n");
  }
}

TEST_F(SoundTest, TrackTheDeviceCannotPlayShowsTheBufferMessage) {
  // 24-bit samples can be read, but not played.
  dir_.Write("Bgms/Deep.wav",
             RiffWave(WaveChunk("fmt ", WaveFormatBody(1, 24, 8000)) + WaveChunk("data", "abcdef")));
  testing::internal::CaptureStderr();
  Sound track(Path("Bgms/Deep.wav").c_str());
  std::string shown = testing::internal::GetCapturedStderr();
  EXPECT_EQ(track.buffer, nullptr);
  EXPECT_TRUE(ShowsMessage(shown, "バッファの作成に失敗")) << shown;
  track.Play(true);
  EXPECT_FALSE(track.IsPlaying());
}

}  // namespace sound_test
