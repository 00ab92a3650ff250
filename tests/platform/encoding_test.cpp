// The text conversions keep one converter per pair of encodings open for the whole run: a text must never
// see what the text before it left in the converter (a failure, a replaced byte), and threads converting at
// once must each get their own text's result. A converter that cannot be opened ends the game's start.
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/encoding.h"
#include "support/headless_run.h"
#include "support/temp_dir.h"

namespace encoding_test {

const std::string kChineseGbk = "\xD6\xD0\xCE\xC4";            // 中文
const std::string kTestCp932 = "\x83\x65\x83\x58\x83\x67";    // テスト

TEST(Encoding, EachTextIsConvertedAloneWhateverCameBefore) {
  // Each step in this order: a failure or a replaced byte must leave nothing behind for the next text.
  EXPECT_EQ(enc::Utf8ToGbk("中文"), kChineseGbk);
  EXPECT_EQ(enc::Utf8ToGbk("中\xF0\x9F\x98\x80"), std::nullopt);  // an emoji has no GBK form
  EXPECT_EQ(enc::Utf8ToGbk("中文"), kChineseGbk);
  EXPECT_EQ(enc::Utf8ToGbk("中\xE6"), std::nullopt);  // cut in the middle of a character
  EXPECT_EQ(enc::Utf8ToGbk("文"), "\xCE\xC4");
  EXPECT_EQ(enc::GbkToUtf8("\xD6\xD0\xFF" "A"), "中\xEF\xBF\xBD" "A");
  EXPECT_EQ(enc::GbkToUtf8("\xD6"), "\xEF\xBF\xBD");  // a lead byte at the very end
  EXPECT_EQ(enc::GbkToUtf8(kChineseGbk), "中文");
  EXPECT_EQ(enc::Utf8ToCp932("テスト"), kTestCp932);
  EXPECT_EQ(enc::Cp932ToUtf8(kTestCp932), "テスト");
  EXPECT_EQ(enc::Gbk("中", 3), "\xD6\xD0   ");
  EXPECT_EQ(enc::Utf8ToGbk(""), "");
  // A text longer than one step of the converter.
  std::string longUtf8, longGbk;
  for (int i = 0; i < 300; ++i) longUtf8 += "中文", longGbk += kChineseGbk;
  EXPECT_EQ(enc::Utf8ToGbk(longUtf8), longGbk);
  EXPECT_EQ(enc::GbkToUtf8(longGbk), longUtf8);
}

TEST(Encoding, ThreadsConvertingAtOnceEachGetTheirOwnResult) {
  struct Work {
    std::string utf8, gbk;
  };
  std::vector<Work> works;
  for (int i = 0; i < 8; ++i) {
    Work w;
    for (int k = 0; k <= i; ++k) w.utf8 += "中", w.gbk += "\xD6\xD0";
    w.utf8 += std::to_string(i);
    w.gbk += std::to_string(i);
    works.push_back(w);
  }
  std::vector<int> wrong(works.size(), 0);
  std::vector<std::thread> threads;
  for (size_t t = 0; t < works.size(); ++t)
    threads.emplace_back([&, t] {
      for (int round = 0; round < 300; ++round) {
        wrong[t] += enc::Utf8ToGbk(works[t].utf8) != works[t].gbk;
        wrong[t] += enc::GbkToUtf8(works[t].gbk) != works[t].utf8;
        wrong[t] += enc::Cp932ToUtf8(kTestCp932) != "テスト";
      }
    });
  for (std::thread& t : threads) t.join();
  for (size_t t = 0; t < works.size(); ++t) EXPECT_EQ(wrong[t], 0) << t;
}

// A converter that cannot be opened (the system has no module for the encoding, or no descriptor is left)
// ends the start at once, before any text is converted: one line that names the encoding and the cause,
// exit code 2, and nothing written in the data folder or at a screenshot's path.
TEST(Encoding, AConverterThatCannotBeOpenedEndsTheStartInOneLine) {
  const std::filesystem::path library = testing_support::WithoutConverter();
  if (const std::optional<std::string> why = testing_support::WhyNotLoadable(library)) GTEST_SKIP() << *why;
  testing_support::TempDir dir;
  testing_support::CopyBuiltData(dir / "data");
  const auto before = testing_support::FolderContents(dir.path());
  const struct {
    const char* encoding;
    int error;
    const char* line;
  } unopened[] = {
      {"GBK", EINVAL, "morvantis: cannot open the text converter from UTF-8 to GBK (Invalid argument)\n"},
      {"CP932", EMFILE, "morvantis: cannot open the text converter from UTF-8 to CP932 (Too many open files)\n"},
  };
  for (const auto& [encoding, error, line] : unopened) {
    auto result = testing_support::RunGame(
        {"--headless", "--data", (dir / "data").string(), "--frames", "2", "--screenshot",
         "1:" + (dir / "shot.png").string()},
        false,
        {"LD_PRELOAD=" + library.string(), std::string("MORVANTIS_NO_CONVERTER=") + encoding,
         "MORVANTIS_CONVERTER_ERROR=" + std::to_string(error)});
    EXPECT_EQ(result.exitCode, 2) << encoding;
    EXPECT_EQ(result.output, line);
  }
  EXPECT_EQ(testing_support::ContentChanges(before, testing_support::FolderContents(dir.path())),
            std::vector<std::string>{});
}

}  // namespace encoding_test
