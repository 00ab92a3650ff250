/*
 * Tests CWaveFile on wave bytes built in memory or written to a temporary folder. Opening a
 * well-formed PCM wave gives its format and its sample bytes, read whole or in pieces, whatever
 * order its chunks come in. Each malformed input makes Open fail and leaves the object empty, with
 * no format, size zero and failing reads. Moving an open file hands it over whole, and TakeSamples
 * yields exactly what reading would and closes the file.
 */
#include "platform/wave_file.h"

#include <gtest/gtest.h>

#include "support/temp_dir.h"
#include "support/wave_bytes.h"

namespace wave_file_test {

using namespace dsound;
using namespace testing_support;

// Passes the string's bytes with its full size, so embedded zero bytes count as data too.
HRESULT OpenBytes(CWaveFile& wave, const std::string& bytes) {
  return wave.OpenFromMemory(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
}

// Sizes the buffer by GetSize, reads once, then shrinks to the count actually read, so a short
// read shows up as a shorter string.
std::string ReadAll(CWaveFile& wave) {
  std::string out(wave.GetSize(), '\0');
  uint32_t read = 0;
  EXPECT_EQ(wave.Read(reinterpret_cast<uint8_t*>(out.data()), wave.GetSize(), &read), DS_OK);
  out.resize(read);
  return out;
}

// A format chunk for 2 channels, 16 bits, 22050 Hz, shared by the tests that lay out their own
// chunk lists.
const std::string kFormat = WaveChunk("fmt ", WaveFormatBody(2, 16, 22050));

TEST(WaveFile, ReadsFormatAndSamples) {
  std::string samples = Samples16({1, -2, 300, -400});
  CWaveFile wave;
  ASSERT_EQ(OpenBytes(wave, PcmWave(2, 16, 22050, samples)), DS_OK);
  const WAVEFORMATEX* format = wave.GetFormat();
  ASSERT_NE(format, nullptr);
  EXPECT_EQ(format->wFormatTag, WAVE_FORMAT_PCM);
  EXPECT_EQ(format->nChannels, 2);
  EXPECT_EQ(format->nSamplesPerSec, 22050u);
  // Block size is 2 channels times 2 bytes per 16-bit sample.
  EXPECT_EQ(format->nBlockAlign, 4);
  EXPECT_EQ(format->wBitsPerSample, 16);
  // Four 16-bit values take 8 bytes.
  EXPECT_EQ(wave.GetSize(), 8u);
  EXPECT_EQ(ReadAll(wave), samples);
}

TEST(WaveFile, ReadsInPiecesAndStopsAtTheEnd) {
  CWaveFile wave;
  ASSERT_EQ(OpenBytes(wave, PcmWave(1, 8, 8000, "abcde")), DS_OK);
  uint8_t out[8] = {};
  uint32_t read = 0;
  EXPECT_EQ(wave.Read(out, 3, &read), DS_OK);
  EXPECT_EQ(read, 3u);
  // Only 2 of the 5 bytes are left after the first read, so asking for 8 gives 2.
  EXPECT_EQ(wave.Read(out + 3, 8, &read), DS_OK);
  EXPECT_EQ(read, 2u);
  EXPECT_EQ(std::string(reinterpret_cast<char*>(out), 5), "abcde");
  // A read at the end still succeeds, reporting 0 bytes.
  EXPECT_EQ(wave.Read(out, 8, &read), DS_OK);
  EXPECT_EQ(read, 0u);
}

TEST(WaveFile, FindsChunksInAnyOrderPastUnknownOnes) {
  const std::string data = WaveChunk("data", "xyz");  // odd size: a pad byte follows
  const std::string list = WaveChunk("LIST", "INFOsome text");
  for (const std::string& chunks :
       {list + kFormat + data, data + list + kFormat, kFormat + WaveChunk("junk", "q") + data}) {
    CWaveFile wave;
    ASSERT_EQ(OpenBytes(wave, RiffWave(chunks)), DS_OK);
    // Each order gives 3, so the pad byte after the odd-sized data chunk is not counted.
    EXPECT_EQ(wave.GetSize(), 3u);
    EXPECT_EQ(ReadAll(wave), "xyz");
  }
}

TEST(WaveFile, DataClaimingMoreThanTheFileHoldsIsCut) {
  std::string file = RiffWave(kFormat + "data");
  PutLe(file, 1000, 4);
  // Only these eight bytes follow the data header, so the claimed 1000 is cut to them.
  file += "12345678";
  CWaveFile wave;
  ASSERT_EQ(OpenBytes(wave, file), DS_OK);
  EXPECT_EQ(wave.GetSize(), 8u);
  EXPECT_EQ(ReadAll(wave), "12345678");
}

TEST(WaveFile, RefusesWhatIsNotAPcmWave) {
  // In the standard layout, 14 bytes end just before the bits-per-sample field.
  std::string shortFormat = WaveFormatBody(1, 16, 8000).substr(0, 14);
  std::string badAlign = WaveFormatBody(2, 16, 8000);
  // Byte 12 is the low byte of the block size, set to 3 where 2 channels of 16 bits need 4.
  badAlign[12] = 3;
  struct Case {
    const char* what;
    std::string bytes;
  } cases[] = {
      {"empty", ""},
      {"not RIFF", "RIFX" + PcmWave(1, 8, 8000, "ab").substr(4)},
      {"not WAVE", PcmWave(1, 8, 8000, "ab").replace(8, 4, "AVI ")},
      {"float samples",
       RiffWave(WaveChunk("fmt ", WaveFormatBody(1, 32, 8000, 3)) + WaveChunk("data", "abcd"))},
      {"compressed", RiffWave(WaveChunk("fmt ", WaveFormatBody(1, 4, 8000, 2)) + WaveChunk("data", "ab"))},
      {"no data chunk", RiffWave(kFormat)},
      {"no format chunk", RiffWave(WaveChunk("data", "abcd"))},
      {"short format chunk", RiffWave(WaveChunk("fmt ", shortFormat) + WaveChunk("data", "ab"))},
      {"block size not channels times sample size",
       RiffWave(WaveChunk("fmt ", badAlign) + WaveChunk("data", "ab"))},
      {"no channels", RiffWave(WaveChunk("fmt ", WaveFormatBody(0, 16, 8000)) + WaveChunk("data", "ab"))},
      {"cut inside the header", PcmWave(1, 8, 8000, "ab").substr(0, 10)},
      {"format chunk past the end", PcmWave(1, 8, 8000, "ab").substr(0, 24)},
  };
  for (const Case& c : cases) {
    CWaveFile wave;
    EXPECT_LT(OpenBytes(wave, c.bytes), 0) << c.what;
    EXPECT_EQ(wave.GetFormat(), nullptr) << c.what;
    EXPECT_EQ(wave.GetSize(), 0u) << c.what;
    uint8_t out[4];
    // Starting at 7 shows that a failing Read still writes 0 to the count.
    uint32_t read = 7;
    EXPECT_LT(wave.Read(out, 4, &read), 0) << c.what;
    EXPECT_EQ(read, 0u) << c.what;
  }
}

TEST(WaveFile, OpensFilesByPath) {
  TempDir dir;
  dir.Write("Sounds/a.wav", PcmWave(1, 16, 11025, Samples16({5, 6})));
  CWaveFile wave;
  EXPECT_EQ(wave.Open((dir / "Sounds/a.wav").c_str()), DS_OK);
  EXPECT_EQ(ReadAll(wave), Samples16({5, 6}));
  wave.Close();
  // Close drops the format.
  EXPECT_EQ(wave.GetFormat(), nullptr);
  EXPECT_LT(wave.Open((dir / "Sounds/missing.wav").c_str()), 0);
  // A folder path fails to open just like a missing file.
  EXPECT_LT(wave.Open(dir.path().c_str()), 0);  // a folder
}

// Taking the samples hands over exactly what reading them gives, wherever the data chunk lies, and closes the
// file; a file moved to another object goes over whole and open.
TEST(WaveFile, SamplesTakenAndFilesMovedMatchWhatIsRead) {
  const std::string samples = Samples16({7, -8, 900, -1000, 11, 12});
  struct Case {
    const char* what;
    std::string bytes;
  } cases[] = {
      {"format then data", PcmWave(2, 16, 22050, samples)},
      {"data first, an odd chunk between", RiffWave(WaveChunk("data", samples) + WaveChunk("LIST", "odd") + kFormat)},
      {"data cut by the end of the file", PcmWave(2, 16, 22050, samples + samples).substr(0, 44 + samples.size())},
  };
  for (const Case& c : cases) {
    CWaveFile read;
    ASSERT_EQ(OpenBytes(read, c.bytes), DS_OK) << c.what;
    const std::string expected = ReadAll(read);

    CWaveFile opened;
    ASSERT_EQ(OpenBytes(opened, c.bytes), DS_OK) << c.what;
    CWaveFile moved(std::move(opened));
    // A moved-from file is left without a format.
    EXPECT_EQ(opened.GetFormat(), nullptr) << c.what;
    ASSERT_NE(moved.GetFormat(), nullptr) << c.what;
    EXPECT_EQ(moved.GetFormat()->nChannels, 2) << c.what;
    CWaveFile assigned;
    assigned = std::move(moved);
    EXPECT_EQ(moved.GetFormat(), nullptr) << c.what;
    EXPECT_EQ(assigned.GetSize(), expected.size()) << c.what;

    const std::vector<uint8_t> taken = assigned.TakeSamples();
    EXPECT_EQ(std::string(taken.begin(), taken.end()), expected) << c.what;
    EXPECT_EQ(assigned.GetFormat(), nullptr) << c.what;
    // Taking closes the file, so a second take finds nothing.
    EXPECT_TRUE(assigned.TakeSamples().empty()) << c.what;
  }
}

}  // namespace wave_file_test
