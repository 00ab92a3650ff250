/*
 * Drives the platform DirectSound layer and checks its results against the exact values each test
 * expects after each win::Sleep. The fixture opens one device per test and releases it after every
 * buffer recorded in buffers_. Make builds a secondary buffer from a Pcm format, and Status and
 * Cursor read a buffer's state back. A test that releases a buffer itself first removes it from
 * buffers_ so TearDown does not release it a second time.
 */
#include "platform/dsound.h"

#include <gtest/gtest.h>

#include <cstring>

#include "platform/clock.h"

namespace dsound_test {

using namespace dsound;

// The default flags give volume and frequency controls, and LOCDEFER makes a playing buffer's
// status also report LOCSOFTWARE.
constexpr uint32_t kDeferred = DSBCAPS_CTRLVOLUME | DSBCAPS_CTRLFREQUENCY | DSBCAPS_LOCDEFER;
constexpr uint32_t kPlayingSoftware = DSBSTATUS_PLAYING | DSBSTATUS_LOCSOFTWARE;

// Block align is one frame in bytes, so the byte rate equals the frame rate times the block align;
// for example, 2 channels of 16 bits at 1000 Hz give 4 and 4000.
WAVEFORMATEX Pcm(uint16_t channels, uint16_t bits, uint32_t rate) {
  WAVEFORMATEX format;
  format.wFormatTag = WAVE_FORMAT_PCM;
  format.nChannels = channels;
  format.wBitsPerSample = bits;
  format.nSamplesPerSec = rate;
  format.nBlockAlign = uint16_t(channels * bits / 8);
  format.nAvgBytesPerSec = rate * format.nBlockAlign;
  return format;
}

class DirectSoundTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(DirectSoundCreate8(&device_), DS_OK); }
  void TearDown() override {
    for (IDirectSoundBuffer* buffer : buffers_) buffer->Release();
    device_->Release();
  }

  // Every buffer created here goes into buffers_, which TearDown releases; a failed creation
  // records nothing.
  IDirectSoundBuffer* Make(const WAVEFORMATEX& format, uint32_t bytes, uint32_t flags = kDeferred) {
    DSBUFFERDESC description;
    description.dwFlags = flags;
    description.dwBufferBytes = bytes;
    description.lpwfxFormat = &format;
    IDirectSoundBuffer* buffer = nullptr;
    EXPECT_EQ(device_->CreateSoundBuffer(&description, &buffer), DS_OK);
    if (buffer) buffers_.push_back(buffer);
    return buffer;
  }

  uint32_t Status(IDirectSoundBuffer* buffer) {
    // The value 99 is no valid status, so a GetStatus that leaves its output unwritten cannot pass
    // as 0.
    uint32_t status = 99;
    EXPECT_EQ(buffer->GetStatus(&status), DS_OK);
    return status;
  }
  // Only the play cursor is returned; the write cursor is ignored.
  uint32_t Cursor(IDirectSoundBuffer* buffer) {
    uint32_t play = 0, write = 0;
    EXPECT_EQ(buffer->GetCurrentPosition(&play, &write), DS_OK);
    return play;
  }

  IDirectSound8* device_ = nullptr;
  std::vector<IDirectSoundBuffer*> buffers_;
};

TEST_F(DirectSoundTest, PlaysToTheEndOnTheClock) {
  // 1000 frames of 16-bit stereo at 1000 a second: one second.
  IDirectSoundBuffer* buffer = Make(Pcm(2, 16, 1000), 4000);
  EXPECT_EQ(Status(buffer), 0u);
  ASSERT_EQ(buffer->Play(0, 0, DSBPLAY_TERMINATEBY_TIME | DSBPLAY_TERMINATEBY_PRIORITY), DS_OK);
  EXPECT_EQ(Status(buffer), kPlayingSoftware);
  win::Sleep(250);
  // After 250 ms at 4000 bytes a second, the cursor is at 1000 bytes.
  EXPECT_EQ(Cursor(buffer), 1000u);
  win::Sleep(749);
  EXPECT_EQ(Status(buffer), kPlayingSoftware);
  // After 999 ms the cursor is at 3996, one 4-byte frame short of the end, and the buffer is still
  // playing.
  EXPECT_EQ(Cursor(buffer), 3996u);
  win::Sleep(1);
  EXPECT_EQ(Status(buffer), 0u);
  EXPECT_EQ(Cursor(buffer), 0u);  // the ring's end is its start
}

TEST_F(DirectSoundTest, StopKeepsThePositionAndPlayGoesOnFromIt) {
  IDirectSoundBuffer* buffer = Make(Pcm(1, 8, 2000), 2000);
  buffer->Play(0, 0, 0);
  win::Sleep(100);
  buffer->Stop();
  win::Sleep(5000);
  EXPECT_EQ(Status(buffer), 0u);
  // 100 ms at 2000 bytes a second gives 200 bytes, and the 5 s spent stopped add nothing.
  EXPECT_EQ(Cursor(buffer), 200u);
  buffer->Play(0, 0, 0);
  // The remaining 1800 bytes take 900 ms, so playback is still running at 899 ms and has ended at
  // 900 ms.
  win::Sleep(899);
  EXPECT_EQ(Status(buffer), kPlayingSoftware);
  win::Sleep(1);
  EXPECT_EQ(Status(buffer), 0u);
}

TEST_F(DirectSoundTest, SetCurrentPositionAlignsToTheSampleFrame) {
  IDirectSoundBuffer* stereo16 = Make(Pcm(2, 16, 44100), 44100 * 4);
  EXPECT_EQ(stereo16->SetCurrentPosition(2207), DS_OK);
  // The position rounds down to a whole 4-byte frame, so 2207 becomes 2204; with 2-byte mono
  // frames, 207 becomes 206.
  EXPECT_EQ(Cursor(stereo16), 2204u);
  IDirectSoundBuffer* mono16 = Make(Pcm(1, 16, 44100), 1000);
  EXPECT_EQ(mono16->SetCurrentPosition(2207 % 1000), DS_OK);
  EXPECT_EQ(Cursor(mono16), 206u);
  // Past the end: refused, the cursor stays.
  EXPECT_EQ(mono16->SetCurrentPosition(1000), DSERR_INVALIDPARAM);
  // Casting -22 to uint32_t gives a huge offset, which is refused like the offset equal to the
  // size.
  EXPECT_EQ(mono16->SetCurrentPosition(uint32_t(-22)), DSERR_INVALIDPARAM);
  EXPECT_EQ(Cursor(mono16), 206u);
}

TEST_F(DirectSoundTest, MovingAPlayingBufferRestartsItsTiming) {
  IDirectSoundBuffer* buffer = Make(Pcm(1, 16, 1000), 2000);  // one second
  buffer->Play(0, 0, 0);
  win::Sleep(900);
  // From byte 1000, the 1000 remaining bytes at 2000 bytes a second take 500 ms counted from the
  // move, not from Play.
  buffer->SetCurrentPosition(1000);  // half-way
  win::Sleep(499);
  EXPECT_EQ(Status(buffer), kPlayingSoftware);
  EXPECT_EQ(Cursor(buffer), 1998u);
  win::Sleep(1);
  EXPECT_EQ(Status(buffer), 0u);
}

TEST_F(DirectSoundTest, FrequencyChangesTheDuration) {
  IDirectSoundBuffer* buffer = Make(Pcm(1, 16, 1000), 2000);
  // At 4000 Hz the 2000 bytes are used at 8000 a second and last 250 ms.
  ASSERT_EQ(buffer->SetFrequency(4000), DS_OK);
  buffer->Play(0, 0, 0);
  win::Sleep(249);
  EXPECT_EQ(Status(buffer), kPlayingSoftware);
  win::Sleep(1);
  EXPECT_EQ(Status(buffer), 0u);
  // DSBFREQUENCY_ORIGINAL brings back the format's own rate of 1000.
  EXPECT_EQ(buffer->SetFrequency(DSBFREQUENCY_ORIGINAL), DS_OK);
  uint32_t frequency = 0;
  EXPECT_EQ(buffer->GetFrequency(&frequency), DS_OK);
  EXPECT_EQ(frequency, 1000u);
  EXPECT_EQ(buffer->SetFrequency(50), DSERR_INVALIDPARAM);
}

TEST_F(DirectSoundTest, StatusWithoutDeferredLocationIsPlayingOnly) {
  IDirectSoundBuffer* buffer = Make(Pcm(1, 16, 1000), 2000, DSBCAPS_CTRLVOLUME);
  buffer->Play(0, 0, 0);
  EXPECT_EQ(Status(buffer), DSBSTATUS_PLAYING);
}

TEST_F(DirectSoundTest, ControlsNeedTheirCapabilityAndRange) {
  IDirectSoundBuffer* plain = Make(Pcm(1, 16, 1000), 100, DSBCAPS_LOCDEFER);
  EXPECT_EQ(plain->SetVolume(-100), DSERR_CONTROLUNAVAIL);
  EXPECT_EQ(plain->SetPan(100), DSERR_CONTROLUNAVAIL);
  EXPECT_EQ(plain->SetFrequency(2000), DSERR_CONTROLUNAVAIL);
  // The non-null value 1 shows that a refused query writes null to its output.
  IDirectSound3DBuffer* none = reinterpret_cast<IDirectSound3DBuffer*>(1);
  EXPECT_EQ(plain->QueryInterface(&none), E_NOINTERFACE);
  EXPECT_EQ(none, nullptr);
  IDirectSoundBuffer* full = Make(Pcm(1, 16, 1000), 100, DSBCAPS_CTRLVOLUME | DSBCAPS_CTRLPAN);
  // The volume is accepted only from 0 down to -10000; 1 and -10001 fall outside that range.
  EXPECT_EQ(full->SetVolume(1), DSERR_INVALIDPARAM);
  EXPECT_EQ(full->SetVolume(-10001), DSERR_INVALIDPARAM);
  EXPECT_EQ(full->SetPan(10001), DSERR_INVALIDPARAM);
  EXPECT_EQ(full->SetVolume(-500), DS_OK);
  int32_t volume = 0;
  EXPECT_EQ(full->GetVolume(&volume), DS_OK);
  EXPECT_EQ(volume, -500);
  // This buffer refuses looping play.
  EXPECT_EQ(full->Play(0, 0, DSBPLAY_LOOPING), DSERR_INVALIDPARAM);
}

TEST_F(DirectSoundTest, RefusesFormatsAndSizesItCannotPlay) {
  struct Case {
    const char* what;
    WAVEFORMATEX format;
    uint32_t bytes;
    uint32_t flags;
  } cases[] = {
      {"3-D stereo", Pcm(2, 16, 22050), 400, DSBCAPS_CTRL3D},
      {"24-bit", Pcm(1, 24, 22050), 300, 0},
      {"three channels", Pcm(3, 16, 22050), 600, 0},
      {"rate too low", Pcm(1, 16, 50), 400, 0},
      {"no bytes", Pcm(1, 16, 22050), 0, 0},
      {"fewer bytes than the least buffer", Pcm(1, 8, 22050), 3, 0},
  };
  for (Case& c : cases) {
    DSBUFFERDESC description;
    description.dwFlags = c.flags;
    description.dwBufferBytes = c.bytes;
    description.lpwfxFormat = &c.format;
    // The value 1 is written first so the test can check that every refused creation clears the
    // output pointer.
    IDirectSoundBuffer* buffer = reinterpret_cast<IDirectSoundBuffer*>(1);
    EXPECT_LT(device_->CreateSoundBuffer(&description, &buffer), 0) << c.what;
    EXPECT_EQ(buffer, nullptr) << c.what;
  }
  // Mono 3-D is fine.
  EXPECT_NE(Make(Pcm(1, 16, 22050), 400, DSBCAPS_CTRL3D), nullptr);
}

TEST_F(DirectSoundTest, DuplicatesShareSamplesButPlayOnTheirOwn) {
  IDirectSoundBuffer* original = Make(Pcm(1, 8, 1000), 1000);
  void* part1 = nullptr;
  void* part2 = nullptr;
  uint32_t bytes1 = 0, bytes2 = 0;
  ASSERT_EQ(original->Lock(0, 1000, &part1, &bytes1, &part2, &bytes2, 0), DS_OK);
  EXPECT_EQ(bytes1, 1000u);
  EXPECT_EQ(part2, nullptr);
  EXPECT_EQ(bytes2, 0u);
  // A fresh 8-bit buffer starts filled with 0x80.
  EXPECT_EQ(static_cast<uint8_t*>(part1)[0], 0x80);  // a new 8-bit buffer holds silence
  std::memset(part1, 0x42, 1000);
  original->Unlock(part1, bytes1, part2, bytes2);
  original->SetVolume(-300);
  original->Play(0, 0, 0);
  win::Sleep(100);

  IDirectSoundBuffer* copy = nullptr;
  ASSERT_EQ(device_->DuplicateSoundBuffer(original, &copy), DS_OK);
  // The copy is recorded so TearDown releases it; the original stays first in buffers_.
  buffers_.push_back(copy);
  EXPECT_EQ(Status(copy), 0u);
  EXPECT_EQ(Cursor(copy), 0u);
  int32_t volume = 0;
  copy->GetVolume(&volume);
  EXPECT_EQ(volume, -300);
  void* shared = nullptr;
  ASSERT_EQ(copy->Lock(0, 1000, &shared, &bytes1, &part2, &bytes2, 0), DS_OK);
  // The copy's lock returns the same memory as the original's, so the samples are shared and not
  // copied.
  EXPECT_EQ(shared, part1);
  copy->Unlock(shared, bytes1, part2, bytes2);

  // Released first, the original leaves the samples to the copy.
  buffers_.erase(buffers_.begin());
  EXPECT_EQ(original->Release(), 0u);
  copy->Play(0, 0, 0);
  win::Sleep(999);
  // The copy was never started, so it plays its full second from 0 even though the original had
  // played for 100 ms.
  EXPECT_EQ(Status(copy), kPlayingSoftware);
}

TEST_F(DirectSoundTest, LockWrapsRoundTheEnd) {
  IDirectSoundBuffer* buffer = Make(Pcm(1, 8, 1000), 100);
  void* part1 = nullptr;
  void* part2 = nullptr;
  uint32_t bytes1 = 0, bytes2 = 0;
  // Locking 20 bytes at offset 90 of a 100-byte ring returns 10 bytes at the end and 10 bytes at
  // the start.
  ASSERT_EQ(buffer->Lock(90, 20, &part1, &bytes1, &part2, &bytes2, 0), DS_OK);
  EXPECT_EQ(bytes1, 10u);
  EXPECT_EQ(bytes2, 10u);
  // The second part lies 90 bytes before the first, so it begins at the buffer's start.
  EXPECT_EQ(static_cast<uint8_t*>(part2) + 90, static_cast<uint8_t*>(part1));
  // A length past the size is refused, and so is an offset equal to the size.
  EXPECT_EQ(buffer->Lock(0, 101, &part1, &bytes1, &part2, &bytes2, 0), DSERR_INVALIDPARAM);
  EXPECT_EQ(buffer->Lock(100, 1, &part1, &bytes1, &part2, &bytes2, 0), DSERR_INVALIDPARAM);
}

TEST_F(DirectSoundTest, PrimaryBufferGivesTheOneListener) {
  DSBUFFERDESC description;
  description.dwFlags = DSBCAPS_PRIMARYBUFFER | DSBCAPS_CTRL3D;
  IDirectSoundBuffer* primary = nullptr;
  ASSERT_EQ(device_->CreateSoundBuffer(&description, &primary), DS_OK);
  buffers_.push_back(primary);
  IDirectSound3DListener* first = nullptr;
  IDirectSound3DListener* second = nullptr;
  // Both queries return the same listener, so what is set through first is read back through
  // second.
  ASSERT_EQ(primary->QueryInterface(&first), DS_OK);
  ASSERT_EQ(primary->QueryInterface(&second), DS_OK);
  first->SetPosition(1, 2, 3, DS3D_IMMEDIATE);
  first->SetOrientation(1, 0, 0, 0, 1, 0, DS3D_IMMEDIATE);
  D3DVECTOR position, front, top;
  second->GetPosition(&position);
  second->GetOrientation(&front, &top);
  EXPECT_EQ(position.z, 3);
  EXPECT_EQ(front.x, 1);
  // A rolloff factor of 10.5 is outside the accepted range.
  EXPECT_EQ(second->SetRolloffFactor(10.5f, DS3D_IMMEDIATE), DSERR_INVALIDPARAM);
  first->Release();
  second->Release();
  // Secondary buffers have no listener; the primary has no samples.
  IDirectSoundBuffer* secondary = Make(Pcm(1, 16, 22050), 100, DSBCAPS_CTRL3D);
  EXPECT_EQ(secondary->QueryInterface(&first), E_NOINTERFACE);
  EXPECT_EQ(primary->Play(0, 0, 0), DSERR_INVALIDCALL);
  IDirectSoundBuffer* copy = nullptr;
  EXPECT_EQ(device_->DuplicateSoundBuffer(primary, &copy), DSERR_INVALIDCALL);
  // A primary buffer with a byte count is refused.
  description.dwBufferBytes = 100;
  EXPECT_EQ(device_->CreateSoundBuffer(&description, &copy), DSERR_INVALIDPARAM);
}

TEST_F(DirectSoundTest, ThreeDControlsKeepTheBufferAlive) {
  IDirectSoundBuffer* buffer = Make(Pcm(1, 16, 1000), 2000, DSBCAPS_CTRL3D | DSBCAPS_LOCDEFER);
  IDirectSound3DBuffer* placed = nullptr;
  ASSERT_EQ(buffer->QueryInterface(&placed), DS_OK);
  // buffers_ is cleared so TearDown does not release a buffer that this test releases itself.
  buffers_.clear();
  // The 3-D interface holds its own reference to the buffer, so the count falls to 1 rather than
  // 0.
  EXPECT_EQ(buffer->Release(), 1u);  // the 3-D controls still hold the buffer
  // A minimum distance of 0 is refused and a distance of 4 is accepted.
  EXPECT_EQ(placed->SetMinDistance(0, DS3D_IMMEDIATE), DSERR_INVALIDPARAM);
  EXPECT_EQ(placed->SetMinDistance(4, DS3D_IMMEDIATE), DS_OK);
  EXPECT_EQ(placed->SetPosition(2.5f, 0.5f, -1, DS3D_IMMEDIATE), DS_OK);
  D3DVECTOR position;
  placed->GetPosition(&position);
  EXPECT_EQ(position.x, 2.5f);
  EXPECT_EQ(position.z, -1.0f);
  // Releasing the 3-D interface drops the last reference, which frees the buffer.
  EXPECT_EQ(placed->Release(), 0u);
}

TEST_F(DirectSoundTest, CooperativeLevelNeedsAWindow) {
  EXPECT_EQ(device_->SetCooperativeLevel(nullptr, DSSCL_PRIORITY), DSERR_INVALIDPARAM);
  int window = 0;
  // Any non-null handle is accepted; here it is the address of a local variable.
  EXPECT_EQ(device_->SetCooperativeLevel(reinterpret_cast<win::HWND>(&window), DSSCL_PRIORITY), DS_OK);
}

// A buffer made on samples holds them as one filled through Lock would, in the very memory handed over; samples
// of another size than the buffer's are refused.
TEST_F(DirectSoundTest, BufferMadeOnSamplesEqualsOneFilledThroughLock) {
  // At 1000 Hz with 16-bit mono frames, the 400 bytes are 200 frames played at 2000 bytes a
  // second, which takes 200 ms.
  const WAVEFORMATEX format = Pcm(1, 16, 1000);
  std::vector<uint8_t> samples(400);
  for (size_t i = 0; i < samples.size(); ++i) samples[i] = uint8_t(i * 7 + 3);
  DSBUFFERDESC description;
  description.dwFlags = kDeferred;
  description.dwBufferBytes = 400;
  description.lpwfxFormat = &format;

  // Sizes one short of the description, one over it, and empty are all refused.
  for (size_t size : {size_t(0), size_t(399), size_t(401)}) {
    // The output starts as 1 so a refusal can be seen to set it to null.
    IDirectSoundBuffer* refused = reinterpret_cast<IDirectSoundBuffer*>(1);
    EXPECT_EQ(device_->CreateSoundBuffer(&description, &refused, std::vector<uint8_t>(size, 1)), DSERR_INVALIDPARAM)
        << size;
    EXPECT_EQ(refused, nullptr) << size;
  }
  DSBUFFERDESC primary = description;
  primary.dwFlags = DSBCAPS_PRIMARYBUFFER;
  IDirectSoundBuffer* refused = nullptr;
  // A primary buffer cannot be created from samples.
  EXPECT_EQ(device_->CreateSoundBuffer(&primary, &refused, samples), DSERR_INVALIDPARAM);

  IDirectSoundBuffer* filled = Make(format, 400);
  void* part1 = nullptr;
  void* part2 = nullptr;
  uint32_t bytes1 = 0, bytes2 = 0;
  ASSERT_EQ(filled->Lock(0, 400, &part1, &bytes1, &part2, &bytes2, 0), DS_OK);
  std::memcpy(part1, samples.data(), 400);
  filled->Unlock(part1, bytes1, part2, bytes2);

  // The data address is taken before the move so the test can compare it with what the new buffer
  // holds.
  const uint8_t* handedOver = samples.data();
  IDirectSoundBuffer* made = nullptr;
  ASSERT_EQ(device_->CreateSoundBuffer(&description, &made, std::move(samples)), DS_OK);
  buffers_.push_back(made);
  void* held = nullptr;
  ASSERT_EQ(made->Lock(0, 400, &held, &bytes1, &part2, &bytes2, 0), DS_OK);
  EXPECT_EQ(held, handedOver) << "taken over without a copy";
  EXPECT_EQ(std::memcmp(held, part1, 400), 0);
  made->Unlock(held, bytes1, part2, bytes2);

  // Both play the same 200 frames from the same start.
  for (IDirectSoundBuffer* buffer : {filled, made}) {
    EXPECT_EQ(buffer->Play(0, 0, 0), DS_OK);
    win::Sleep(100);
    // After 100 ms at 2000 bytes a second, each buffer's cursor is at 200 bytes.
    EXPECT_EQ(Cursor(buffer), 200u);
    win::Sleep(100);
    // By 200 ms each buffer has played its 400 bytes and stopped.
    EXPECT_EQ(Status(buffer), 0u);
  }
}

}  // namespace dsound_test
