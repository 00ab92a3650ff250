#include "game/data/data_file.h"

#include <gtest/gtest.h>

#include <climits>
#include <filesystem>

#include "support/temp_dir.h"

using testing_support::TempDir;

namespace data_file_test {

using namespace datafile;

using Values = std::vector<int32_t>;

TEST(DataFile, FieldListAndSectionTables) {
  // Comma fields of a data line and hyphen items of a list field, in both row styles.
  struct Cut {
    const char* text;
    char separator;
    Values styleA, styleB;
  } cuts[] = {
      {"x, 5, 7,", ',', {5, 7}, {5, 7}},
      {"x, 5,, 7,", ',', {5, 7}, {5, 0, 7}},
      {"x, 5, 7", ',', {5, 7}, {5}},
      {" 12", ',', {12}, {}},
      {"label, -3, +4,  , x9,", ',', {-3, 4, 0, 0}, {-3, 4, 0, 0}},
      {"", ',', {}, {}},
      {",", ',', {}, {}},
      {"-3--5--7-", '-', {3, 5, 7}, {3, 0, 5, 0, 7}},
      {"-3-5-7-", '-', {3, 5, 7}, {3, 5, 7}},
      {"--", '-', {}, {0}},
      {"-7", '-', {7}, {}},
      {"-", '-', {}, {}},
      {" 9-4-", '-', {4}, {4}},
  };
  for (const Cut& c : cuts) {
    EXPECT_EQ(ValuesA<int32_t>(c.text, c.separator), c.styleA) << "A: " << c.text;
    EXPECT_EQ(ValuesB<int32_t>(c.text, c.separator), c.styleB) << "B: " << c.text;
  }
  EXPECT_EQ(TextsB(",  Ab, cd,", ','), (std::vector<std::string>{"  Ab", " cd"}));
  EXPECT_EQ(TextsB("-A--B-", '-'), (std::vector<std::string>{"A", "", "B"}));
  EXPECT_EQ(Pieces("x, a", ','), (std::vector<std::string>{" a"}));

  // Sections: the first data line and the number of data lines.
  struct Find {
    std::vector<std::string> lines;
    int32_t start, end, count;
  } finds[] = {
      {{"#S#", "a", "b", "#E#"}, 0, 3, 2},
      {{"#E#", "a", "#S#"}, 2, 0, 0},                   // end before start: no rows
      {{"#S#", "a", "#S#", "b", "c", "#E#"}, 2, 5, 2},  // the last start marker wins
      {{"#S# ", "a", "#E#"}, 0, 2, 1},                  // a blank after the marker: no start line
      {{"x", "a", "b", "#E#"}, 0, 3, 2},                // no start marker: line 0 plays the start
      {{"#S#", "a"}, 0, 1, 0},                          // no end marker, start on line 0
      {{"a", "b"}, 0, 1, 0},
      {{}, 0, 1, 0},
      {{"#s#", "a", "#E#"}, 0, 2, 1},  // case as written
  };
  for (const Find& f : finds) {
    Section s = FindSection(f.lines, "#S#", "#E#");
    EXPECT_EQ(s.start, f.start);
    EXPECT_EQ(s.end, f.end);
    EXPECT_EQ(s.Count(), f.count);
  }
}

TEST(DataFile, TextModeLines) {
  using Lines = std::vector<std::string>;
  EXPECT_EQ(TextLines("a\r\n\r\nb\r\n"), (Lines{"a", "", "b"}));
  EXPECT_EQ(TextLines("a\n\nb\n"), TextLines("a\r\n\r\nb\r\n"));  // LF-only reads the same
  EXPECT_EQ(TextLines("a\nlast"), (Lines{"a", "last"}));
  EXPECT_EQ(TextLines("a\rb\r\n"), (Lines{"ab"}));  // every CR goes
  EXPECT_EQ(TextLines("a\nb\x1A"
                      "c\nd\n"),
            (Lines{"a", "b"}));  // 0x1A ends the file
  EXPECT_EQ(TextLines(""), Lines{});

  const std::string longest(511, 'x');
  EXPECT_EQ(TextLines(longest + "\nz"), (Lines{longest, "z"}));
  EXPECT_EQ(TextLines("a\n" + longest), (Lines{"a"}));  // a last line of 511 without LF is too long
  EXPECT_EQ(TextLines("a\n" + std::string(510, 'y')), (Lines{"a", std::string(510, 'y')}));
  EXPECT_EQ(TextLines("a\n" + std::string(600, 'x') + "\nb\n"), (Lines{"a"}));
}

TEST(DataFile, BinaryModeLines) {
  using Lines = std::vector<std::string>;
  EXPECT_EQ(BinaryLines("a\r\nb\r\n"), (Lines{"a", "b"}));
  EXPECT_EQ(BinaryLines("a\nb\n"), Lines{});                          // LF only: no lines at all
  EXPECT_EQ(BinaryLines("a\r\ntail"), (Lines{"a"}));                  // bytes after the last CR LF
  EXPECT_EQ(BinaryLines("a\rb\nc\r\n"), (Lines{"a\rb\nc"}));          // lone CR and LF stay
  EXPECT_EQ(BinaryLines(std::string("a\0b\r\n", 5)), (Lines{"ab"}));  // a zero byte adds nothing
  EXPECT_EQ(BinaryLines(std::string("a\r\0\nb\r\n", 7)), (Lines{"a\r\nb"}));  // nor does it join CR and LF
  EXPECT_EQ(BinaryLines("\r\r\n\r\n"), (Lines{"\r", ""}));
  EXPECT_EQ(BinaryLines(std::string(600, 'x') + "\r\n"), (Lines{std::string(600, 'x')}));
}

// Files a person may have edited: LF or CR LF ends a line, and a last line without either counts.
TEST(DataFile, EditableBinaryLines) {
  using Lines = std::vector<std::string>;
  EXPECT_EQ(EditableBinaryLines("a\r\nb\r\n"), (Lines{"a", "b"}));
  EXPECT_EQ(EditableBinaryLines("a\nb\n"), (Lines{"a", "b"}));
  EXPECT_EQ(EditableBinaryLines("a\r\n\nb"), (Lines{"a", "", "b"}));
  EXPECT_EQ(EditableBinaryLines("a\rb\r\n"), (Lines{"a\rb"}));                    // a lone CR stays
  EXPECT_EQ(EditableBinaryLines(std::string("a\0b\n", 4)), (Lines{"ab"}));        // a zero byte adds nothing
  EXPECT_EQ(EditableBinaryLines(""), Lines{});
}

TEST(DataFile, NumberConversion) {
  struct Case {
    const char* text;
    int base;
    int32_t value;
  } cases[] = {
      {"  42", 10, 42},
      {"-17x", 10, -17},
      {"+8", 10, 8},
      {"abc", 10, 0},
      {"", 10, 0},
      {"-", 10, 0},
      {"\t 5", 10, 5},
      {"10", 16, 16},
      {"0x1F", 16, 31},
      {"7", 16, 7},
      {"FFFF", 16, 65535},
      {"0xg", 16, 0},
      {"2147483647", 10, INT_MAX},
      {"2147483648", 10, INT_MAX},  // beyond the range: stays at its end
      {"99999999999", 10, INT_MAX},
      {"-2147483648", 10, INT_MIN},
      {"-99999999999", 10, INT_MIN},
      {"FFFFFFFFF", 16, INT_MAX},
  };
  for (const Case& c : cases) EXPECT_EQ(ToLong(c.text, c.base), c.value) << c.text;

  EXPECT_EQ(Narrow<int16_t>(ToLong("FFFF", 16)), -1);
  EXPECT_EQ(Narrow<uint8_t>(ToLong("300")), 44);
  EXPECT_EQ(Narrow<uint8_t>(ToLong("-1")), 255);
  EXPECT_EQ(Narrow<int16_t>(ToLong("70000")), 4464);
  EXPECT_EQ(Narrow<int16_t>(ToLong("99999999999")), -1);
}

TEST(DataFile, WriterStoresCrLfWholeOrNothing) {
  TempDir dir;
  std::string path = (dir / "out.txt").string();
  ASSERT_TRUE(WriteTextFile(path, "a\nb"));
  EXPECT_EQ(dir.Read("out.txt"), "a\r\nb");
  auto back = ReadTextFile(path);
  ASSERT_TRUE(back);
  EXPECT_EQ(*back, (std::vector<std::string>{"a", "b"}));

  EXPECT_FALSE(WriteTextFile((dir / "missing/out.txt").string(), "x"));
  EXPECT_FALSE(std::filesystem::exists(dir / "missing"));
  EXPECT_FALSE(ReadTextFile((dir / "none.txt").string()));
  EXPECT_FALSE(ReadBinaryFile((dir / "none.txt").string()));
}

// A kept file is moved to the first free name beside it, a symbolic link (even a dangling one) counting
// as taken; when every name is taken, nothing is moved or written and the file stays byte for byte.
TEST(DataFile, KeptFileGoesToTheFirstFreeAsideNameOrStays) {
  struct Case {
    const char* what;
    int taken;   // names .refused1 to .refused<taken> are there already
    bool links;  // as dangling symbolic links, else as files
    const char* stderrText;
  };
  const Case cases[] = {
      {"first name held by a file", 1, false,
       "morvantis: keys.txt: moved aside to keys.refused2.txt, where it is kept; a new one is written in its place\n"},
      {"first name held by a dangling link", 1, true,
       "morvantis: keys.txt: moved aside to keys.refused2.txt, where it is kept; a new one is written in its place\n"},
      {"every name held by a link", 999, true,
       "morvantis: keys.txt: cannot be moved aside (every name for it up to keys.refused999.txt is taken); nothing "
       "is written over it\n"},
      {"every name held by a file", 999, false,
       "morvantis: keys.txt: cannot be moved aside (every name for it up to keys.refused999.txt is taken); nothing "
       "is written over it\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir dir;
    testing_support::InFolder in(dir.path());
    const std::string players = "the player's own\r\n";
    dir.Write("keys.txt", players);
    for (int n = 1; n <= c.taken; ++n) {
      if (c.links)
        std::filesystem::create_symlink("nowhere", AsideName("keys.txt", n));
      else
        dir.Write(AsideName("keys.txt", n), "earlier");
    }
    const bool allTaken = c.taken == 999;
    KeepUnreadFile("keys.txt");
    testing::internal::CaptureStderr();
    EXPECT_EQ(WriteTextFile("keys.txt", "new\n"), !allTaken);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), c.stderrText);
    EXPECT_EQ(dir.Read("keys.txt"), allTaken ? players : "new\r\n");
    EXPECT_EQ(IsKeptUnread("keys.txt"), allTaken);  // a later write must not replace it either
    const std::string first = AsideName("keys.txt", 1);
    if (c.links) {
      EXPECT_TRUE(std::filesystem::is_symlink(first));
    } else {
      EXPECT_EQ(dir.Read(first), "earlier");
    }
    if (!allTaken) {
      EXPECT_EQ(dir.Read(AsideName("keys.txt", 2)), players);
    }
    KeepUnreadFile("keys.txt", false);
  }
}

}  // namespace data_file_test
