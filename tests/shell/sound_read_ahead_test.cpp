// Sound files read ahead by helper threads: whatever the helpers managed to read, a job that opens a file
// gets what opening it directly gives, the same samples, format and reports, said once.
#include "shell/sound_read_ahead.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/problem_log.h"
#include "support/temp_dir.h"
#include "support/wave_bytes.h"

namespace sound_read_ahead_test {

using namespace dsound;
using namespace testing_support;

// What opening a file gave: its result, format, samples and the reports made meanwhile.
struct Outcome {
  HRESULT result = 0;
  std::string format;
  std::string samples;
  std::vector<std::string> reports;
  bool operator==(const Outcome&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Outcome& o) {
  out << "result " << o.result << ", format " << o.format << ", " << o.samples.size() << " sample bytes";
  for (const std::string& report : o.reports) out << "\n  " << report;
  return out;
}

template <class Open>
Outcome OpenWith(Open open) {
  Outcome outcome;
  plat::KeepThisThreadsReports([&outcome](std::string_view path, size_t line, std::string_view problem) {
    outcome.reports.push_back(std::string(path) + ":" + std::to_string(line) + ": " + std::string(problem));
  });
  CWaveFile wave;
  outcome.result = open(wave);
  plat::KeepThisThreadsReports(nullptr);
  if (const WAVEFORMATEX* f = wave.GetFormat()) {
    outcome.format = std::to_string(f->wFormatTag) + "/" + std::to_string(f->nChannels) + "/" +
                     std::to_string(f->nSamplesPerSec) + "/" + std::to_string(f->nAvgBytesPerSec) + "/" +
                     std::to_string(f->nBlockAlign) + "/" + std::to_string(f->wBitsPerSample);
  }
  const std::vector<uint8_t> samples = wave.TakeSamples();
  outcome.samples.assign(samples.begin(), samples.end());
  return outcome;
}

Outcome Direct(const std::string& path) {
  return OpenWith([&path](CWaveFile& wave) { return wave.Open(path.c_str()); });
}

Outcome ReadAhead(const std::string& path) {
  return OpenWith([&path](CWaveFile& wave) { return OpenSoundFile(path, wave); });
}

std::string Noise(size_t bytes, unsigned seed) {
  std::string out(bytes, '\0');
  for (size_t i = 0; i < bytes; ++i) out[i] = char((i * 31 + seed * 17 + (i >> 7)) & 0xFF);
  return out;
}

class SoundReadAhead : public ::testing::Test {
 protected:
  std::string Write(const std::string& name, const std::string& bytes) {
    dir_.Write(name, bytes);
    return (dir_ / name).string();
  }
  void TearDown() override { StopReadingAhead(); }
  TempDir dir_;
};

TEST_F(SoundReadAhead, CopiesEqualDirectOpensInTheirOrder) {
  std::vector<std::string> paths;
  for (unsigned n = 0; n < 8; ++n) {
    const int channels = 1 + int(n % 2), bits = n % 3 ? 16 : 8;
    const size_t frames = 100 + 20000 * n;
    paths.push_back(Write("Sounds/" + std::to_string(n) + ".wav",
                          PcmWave(channels, bits, 11025 * (1 + n % 4), Noise(frames * channels * bits / 8, n))));
  }
  paths.push_back(paths[2]);  // a file met twice is read twice
  const std::string unlisted = Write("Sounds/unlisted.wav", PcmWave(1, 16, 8000, Noise(64, 99)));
  ReadSoundFilesAhead(paths);
  StartReadingAhead();
  for (size_t n = 0; n < paths.size(); ++n) {
    EXPECT_EQ(ReadAhead(paths[n]), Direct(paths[n])) << paths[n];
    // A file not read ahead, opened between them, passes over none of them.
    if (n == 3) {
      EXPECT_EQ(ReadAhead(unlisted), Direct(unlisted));
    }
  }
}

TEST_F(SoundReadAhead, ProblemsAreSaidOnceAsADirectOpenSaysThem) {
  const std::string good = Write("Sounds/good.wav", PcmWave(1, 8, 8000, Noise(300, 1)));
  const std::string missing = (dir_ / "Sounds/missing.wav").string();
  const std::string notWave = Write("Sounds/text.wav", "RIFF, but not a wave");
  const std::string empty = Write("Sounds/empty.wav", "");
  const std::string folder = (dir_ / "Sounds").string();
  const std::vector<std::string> paths = {missing, good, notWave, empty, folder};
  for (const std::string& path : paths) ASSERT_EQ(Direct(path).reports.size(), path == good ? 0u : 1u) << path;

  // Opened in their order, each as directly.
  ReadSoundFilesAhead(paths);
  StartReadingAhead();
  for (const std::string& path : paths) EXPECT_EQ(ReadAhead(path), Direct(path)) << path;
  StopReadingAhead();

  // Files passed over say nothing; one opened later anyway is read then and says its problem once.
  ReadSoundFilesAhead({missing, notWave, good, empty, folder});
  StartReadingAhead();
  EXPECT_EQ(ReadAhead(good), Direct(good));
  EXPECT_EQ(ReadAhead(notWave), Direct(notWave));
  EXPECT_EQ(ReadAhead(folder), Direct(folder));
  EXPECT_EQ(ReadAhead(missing), Direct(missing));
}

TEST_F(SoundReadAhead, NothingReadAheadOutlivesTheWaitOrIsReadWithoutHelpers) {
  const std::string path = Write("Sounds/changing.wav", PcmWave(1, 16, 8000, Noise(4000, 1)));
  // Read ahead, never opened, then dropped: the file as it is now is what a later open gets.
  ReadSoundFilesAhead({path, path});
  StartReadingAhead();
  StopReadingAhead();
  Write("Sounds/changing.wav", PcmWave(2, 8, 22050, Noise(6000, 2)));
  EXPECT_EQ(ReadAhead(path), Direct(path));
  EXPECT_EQ(ReadAhead(path).samples, Noise(6000, 2));

  // No helper started (no thread to be had): the jobs read the files themselves.
  ReadSoundFilesAhead({path});
  Write("Sounds/changing.wav", PcmWave(1, 8, 8000, Noise(10, 3)));
  EXPECT_EQ(ReadAhead(path).samples, Noise(10, 3));
}

}  // namespace sound_read_ahead_test
