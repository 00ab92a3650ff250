// A yes/no question as the player sees it: the built game, headless, in a shop of the kept town save,
// asked whether to buy the first goods. The choice mark stands in the cell just before the answer under
// the cursor, first before 是, and after Right before 否.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "platform/encoding.h"
#include "platform/image_files.h"
#include "platform/raster.h"
#include "support/build_paths.h"
#include "support/headless_run.h"
#include "support/kept_saves.h"
#include "support/temp_dir.h"
#include "text/gbk_glyphs.h"

namespace yes_no_question_run_test {

constexpr uint32_t kInk = 0xFFFFFF;
constexpr int32_t kAnswerY = 448;

// The white pixels of the 16 by 16 cell at (x, y), row by row.
std::vector<bool> InkOf(const plat::RgbImage& frame, int32_t x, int32_t y) {
  std::vector<bool> ink;
  for (int32_t dy = 0; dy < 16; ++dy)
    for (int32_t dx = 0; dx < 16; ++dx) ink.push_back(frame.at(x + dx, y + dy) == kInk);
  return ink;
}

bool Blank(const std::vector<bool>& ink) { return std::find(ink.begin(), ink.end(), true) == ink.end(); }

// The white pixels of a GBK character as the font draws it.
std::vector<bool> CharacterInk(const char* utf8) {
  const std::string gbk = enc::Gbk(utf8);
  gdi::HDC dc = gdi::CreateCompatibleDC(nullptr);
  gdi::HBITMAP bitmap = gdi::CreateBitmap(16, 16, 1, 32, nullptr);
  gdi::SelectObject(dc, bitmap);
  for (uint32_t& pixel : bitmap->pixels32) pixel = 0;
  text::GbkGlyphs& glyphs = text::GbkGlyphs::Shared();
  const int cell = glyphs.CellOf(uint8_t(gbk[0]), uint8_t(gbk[1]));
  EXPECT_GE(cell, 0) << utf8;
  if (cell >= 0) glyphs.Draw(dc, 0, 0, cell, 255, 255, 255);
  std::vector<bool> ink;
  for (int32_t y = 0; y < 16; ++y)
    for (int32_t x = 0; x < 16; ++x) ink.push_back((bitmap->PixelValue(x, y) & 0xFFFFFF) == kInk);
  gdi::DeleteDC(dc);
  gdi::DeleteObject(bitmap);
  return ink;
}

// The kept town visit's keys up to the shop's question (the goods chosen), without its answer.
std::string KeysToTheQuestion() {
  std::istringstream lines(testing_support::FixtureBytes("town_visit.keys"));
  std::string script, line;
  while (std::getline(lines, line)) {
    if (line.empty() || line[0] == '#') continue;
    if (std::stoi(line) >= 120) break;
    script += line + "\n";
  }
  return script;
}

TEST(YesNoQuestionRun, TheMarkStandsJustBeforeTheAnswerUnderTheCursor) {
  testing_support::TempDir dir;
  testing_support::CopyBuiltData(dir / "data");
  testing_support::InstallSave(dir / "data", testing_support::FixtureBytes("town_visit_save.txt"));
  dir.Write("keys", KeysToTheQuestion() + "196 press Right\n");
  const std::string yes = (dir / "yes.png").string(), no = (dir / "no.png").string();
  const auto result = testing_support::RunGame({"--headless", "--data", (dir / "data").string(), "--seed", "1",
                                                "--input", (dir / "keys").string(), "--frames", "201",
                                                "--screenshot", "195:" + yes, "--screenshot", "200:" + no});
  ASSERT_EQ(result.exitCode, 0) << result.output;
  plat::RgbImage onYes, onNo;
  ASSERT_TRUE(plat::ReadPng(yes, onYes));
  ASSERT_TRUE(plat::ReadPng(no, onNo));

  // The answers stand at 208 and 400 in both frames; the mark fills the cell before one of them.
  const std::vector<bool> yesWord = CharacterInk("是"), noWord = CharacterInk("否");
  const std::vector<bool> mark = InkOf(onYes, 192, kAnswerY);
  EXPECT_FALSE(Blank(mark)) << "the mark before 是";
  for (const plat::RgbImage* frame : {&onYes, &onNo}) {
    EXPECT_EQ(InkOf(*frame, 208, kAnswerY), yesWord);
    EXPECT_EQ(InkOf(*frame, 400, kAnswerY), noWord);
  }
  EXPECT_TRUE(Blank(InkOf(onYes, 384, kAnswerY)));
  EXPECT_EQ(InkOf(onNo, 384, kAnswerY), mark) << "the mark before 否";
  EXPECT_TRUE(Blank(InkOf(onNo, 192, kAnswerY)));
}

}  // namespace yes_no_question_run_test
