/*
 * Tests the software mixer. Voices are added from shared PCM bytes and a format, then set up with
 * volume, pan or a 3D placement, and played. Each Mix call fills an interleaved stereo 16-bit
 * buffer at the output rate and moves every playing voice forward. A mixer in Clock timing mixes
 * nothing. Gains is static, so the 3D attenuation can be checked without mixing.
 */
#include "platform/mixer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

using plat::Mixer;
using plat::PcmFormat;

namespace {

// The samples are copied as raw bytes into a shared buffer, which AddVoice takes as the voice's
// data.
std::shared_ptr<const std::vector<uint8_t>> Bytes16(const std::vector<int16_t>& values) {
  auto bytes = std::make_shared<std::vector<uint8_t>>(values.size() * 2);
  std::memcpy(bytes->data(), values.data(), bytes->size());  // the machine is little-endian
  return bytes;
}

// The buffer is pre-filled with 12345 so any sample Mix fails to write stands out. It holds two
// values per frame, left then right.
std::vector<int16_t> MixFrames(Mixer& mixer, int frames, int rate = 44100) {
  std::vector<int16_t> out(size_t(frames) * 2, 12345);
  mixer.Mix(out.data(), frames, rate);
  return out;
}

}  // namespace

TEST(Mixer, VolumeAndPanScaleTheChannels) {
  struct Case {
    int32_t volume, pan;
    int16_t left, right;
  } cases[] = {
      {0, 0, 1000, 1000},     // full volume, centred
      {-600, 0, 501, 501},    // -6 dB
      {0, 2000, 100, 1000},   // to the right: the left side 20 dB down
      {0, -2000, 1000, 100},  // to the left
      {-10000, 0, 0, 0},      // silence
  };
  for (const Case& c : cases) {
    Mixer mixer(Mixer::Timing::Device);
    auto voice = mixer.AddVoice(Bytes16({1000, 1000, 1000}), PcmFormat{1, 16, 44100}, false);
    mixer.SetVolume(*voice, c.volume);
    mixer.SetPan(*voice, c.pan);
    mixer.Play(*voice);
    std::vector<int16_t> out = MixFrames(mixer, 2);
    EXPECT_EQ(out[0], c.left) << c.volume << " " << c.pan;
    EXPECT_EQ(out[1], c.right) << c.volume << " " << c.pan;
  }
}

TEST(Mixer, ReadsEveryPcmLayoutAndAddsVoices) {
  Mixer mixer(Mixer::Timing::Device);
  // The stereo voice has 2 frames of 4 bytes, and the 8-bit voice has 2 one-byte frames.
  auto stereo = mixer.AddVoice(Bytes16({1000, -2000, 3000, -4000}), PcmFormat{2, 16, 44100}, false);
  auto eightBit = mixer.AddVoice(std::make_shared<std::vector<uint8_t>>(std::vector<uint8_t>{0xC0, 0x40}),
                                 PcmFormat{1, 8, 44100}, false);
  mixer.Play(*stereo);
  mixer.Play(*eightBit);
  std::vector<int16_t> out = MixFrames(mixer, 3);
  // Frame 0: (1000, -2000) + 8-bit 0xC0 = +16384 on both sides; frame 1: (3000, -4000) + 0x40 = -16384.
  EXPECT_EQ(out[0], 1000 + 16384);
  EXPECT_EQ(out[1], -2000 + 16384);
  EXPECT_EQ(out[2], 3000 - 16384);
  EXPECT_EQ(out[3], -4000 - 16384);
  // Once both voices end, Mix still overwrites the 12345 fill with silence.
  EXPECT_EQ(out[4], 0);  // both have ended
  EXPECT_EQ(out[5], 0);
  EXPECT_FALSE(mixer.IsPlaying(*stereo));
  EXPECT_FALSE(mixer.IsPlaying(*eightBit));
}

TEST(Mixer, LoudVoicesAreClippedNotWrapped) {
  Mixer mixer(Mixer::Timing::Device);
  auto a = mixer.AddVoice(Bytes16({30000, -30000}), PcmFormat{1, 16, 44100}, false);
  auto b = mixer.AddVoice(Bytes16({30000, -30000}), PcmFormat{1, 16, 44100}, false);
  mixer.Play(*a);
  mixer.Play(*b);
  std::vector<int16_t> out = MixFrames(mixer, 2);
  // 30000 + 30000 clamps to 32767 instead of wrapping to a negative value, and -60000 clamps to
  // -32768.
  EXPECT_EQ(out[0], 32767);
  EXPECT_EQ(out[2], -32768);
}

TEST(Mixer, ResamplingKeepsTheDuration) {
  struct Case {
    uint32_t sourceRate;
    int sourceFrames;
    int outputFrames;  // frames of the output until the voice ends
  } cases[] = {
      {22050, 100, 200}, {11025, 50, 200}, {44100, 300, 300}, {48000, 4800, 4410}, {8000, 800, 4410}};
  for (const Case& c : cases) {
    Mixer mixer(Mixer::Timing::Device);
    auto voice = mixer.AddVoice(Bytes16(std::vector<int16_t>(size_t(c.sourceFrames), 100)),
                                PcmFormat{1, 16, c.sourceRate}, false);
    mixer.Play(*voice);
    std::vector<int16_t> out = MixFrames(mixer, c.outputFrames + 50);
    int sounding = 0;
    while (sounding < c.outputFrames + 50 && out[2 * size_t(sounding)] != 0) ++sounding;
    EXPECT_NEAR(sounding, c.outputFrames, 1) << c.sourceRate;
    EXPECT_FALSE(mixer.IsPlaying(*voice));
  }
}

TEST(Mixer, ResamplingInterpolatesBetweenSamples) {
  Mixer mixer(Mixer::Timing::Device);
  auto voice = mixer.AddVoice(Bytes16({0, 1000, 3000}), PcmFormat{1, 16, 22050}, false);
  mixer.Play(*voice);
  std::vector<int16_t> out = MixFrames(mixer, 4);
  // At 22050 each output frame advances half a source frame. So the output alternates between
  // source samples and midpoints: 0, 500 (halfway to 1000), 1000, 2000 (halfway to 3000).
  EXPECT_EQ(out[0], 0);
  EXPECT_EQ(out[2], 500);
  EXPECT_EQ(out[4], 1000);
  EXPECT_EQ(out[6], 2000);
}

TEST(Mixer, PositionMovesByWhatWasMixed) {
  Mixer mixer(Mixer::Timing::Device);
  auto voice = mixer.AddVoice(Bytes16(std::vector<int16_t>(200, 1)), PcmFormat{2, 16, 22050}, false);
  mixer.Play(*voice);
  MixFrames(mixer, 20);  // 10 source frames of 4 bytes
  // Position counts source bytes: 20 output frames at 44100 consume 10 of the 22050 stereo frames,
  // and 10 × 4 bytes gives 40.
  EXPECT_EQ(mixer.Position(*voice), 40u);
  mixer.Stop(*voice);
  MixFrames(mixer, 20);
  // A stopped voice keeps its position while later mixes run.
  EXPECT_EQ(mixer.Position(*voice), 40u);
}

TEST(Mixer, WithoutADeviceNothingIsMixed) {
  Mixer mixer(Mixer::Timing::Clock);
  auto voice = mixer.AddVoice(Bytes16({1000, 1000}), PcmFormat{1, 16, 44100}, false);
  mixer.Play(*voice);
  std::vector<int16_t> out = MixFrames(mixer, 2);
  // In Clock timing Mix writes zeros and the voice's position stays at 0.
  EXPECT_EQ(out, std::vector<int16_t>(4, 0));
  EXPECT_EQ(mixer.Position(*voice), 0u);
}

TEST(Mixer, PlacedVoicesFallOffWithDistanceAndLeanToTheirSide) {
  plat::Listener3D listener;
  listener.rolloff = 0.2f;
  listener.position = {10, 0, 10};
  // Places the voice at the listener's position plus offset, with minimum distance 4, and asks
  // Gains for the left and right factors at volume 0, pan 0.
  auto gains = [&](plat::Vec3 offset, plat::PlacementMode mode = plat::PlacementMode::Normal) {
    plat::Placement3D placement;
    placement.minDistance = 4;
    placement.mode = mode;
    placement.position = {listener.position.x + offset.x, listener.position.y + offset.y,
                          listener.position.z + offset.z};
    return Mixer::Gains(0, 0, &placement, listener);
  };
  // Ahead within the minimum distance: full volume on both sides.
  plat::StereoGain g = gains({0, 0, 3});
  EXPECT_FLOAT_EQ(g.left, 1);
  EXPECT_FLOAT_EQ(g.right, 1);
  // Ahead at 24: 4 / (4 + 0.2 × 20) = 0.5.
  g = gains({0, 0, 24});
  EXPECT_FLOAT_EQ(g.left, 0.5f);
  EXPECT_FLOAT_EQ(g.right, 0.5f);
  // Straight to the right at 4: the left ear hears half.
  g = gains({4, 0, 0});
  EXPECT_FLOAT_EQ(g.left, 0.5f);
  EXPECT_FLOAT_EQ(g.right, 1);
  g = gains({-4, 0, 0});
  EXPECT_FLOAT_EQ(g.left, 1);
  EXPECT_FLOAT_EQ(g.right, 0.5f);
  // Turned round (facing back), the same point is on the left.
  listener.front = {0, 0, -1};
  g = gains({4, 0, 0});
  EXPECT_FLOAT_EQ(g.left, 1);
  EXPECT_FLOAT_EQ(g.right, 0.5f);
  // Disabled placement: heard as it is.
  g = gains({0, 0, 100}, plat::PlacementMode::Disabled);
  EXPECT_FLOAT_EQ(g.left, 1);
  EXPECT_FLOAT_EQ(g.right, 1);
  // Without rolloff the distance does not matter.
  listener.rolloff = 0;
  // Even at 100 straight up, gain stays 1 once rolloff is 0.
  g = gains({0, 100, 0});
  EXPECT_FLOAT_EQ(g.left, 1);
}

TEST(Mixer, PlacedVoiceIsMixedWithItsGains) {
  Mixer mixer(Mixer::Timing::Device);
  plat::Listener3D listener;
  listener.rolloff = 0.2f;
  mixer.SetListener(listener);
  // The voice is created with its last argument true and then given a placement. Its mixed output
  // follows the gains Gains computes for the listener set here.
  auto voice = mixer.AddVoice(Bytes16({10000, 10000}), PcmFormat{1, 16, 44100}, true);
  plat::Placement3D placement;
  placement.minDistance = 4;
  placement.position = {24, 0, 0};  // to the right at 24: rolloff 0.5, the left side half of that
  mixer.SetPlacement(*voice, placement);
  mixer.Play(*voice);
  std::vector<int16_t> out = MixFrames(mixer, 1);
  // At (24, 0, 0) the distance gain is 0.5, giving 5000 on the right. The left side is half of
  // that again, 2500.
  EXPECT_EQ(out[0], 2500);
  EXPECT_EQ(out[1], 5000);
}
