// The fixed texts of the special moves and of the key configuration.
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/encoding.h"
#include "text/glyph_table.h"
#include "text/text_table.h"

namespace {

// Ids with a move: 0 to 107 and 144 to 157, that is 108 + 14 = 122, the total checked at the end
// of the name test.
bool IsMoveId(int32_t id) { return (id >= 0 && id <= 107) || (id >= 144 && id <= 157); }

// Padding uses ASCII spaces, which the name and command tests trim off before checking characters.
std::string Blanks(size_t count) { return std::string(count, ' '); }

// No two bytes at an even position of the text form a key of the bitmap font unless meant to.
bool CollidesWithAKey(const std::string& gbk) {
  // Steps by two from byte 0, the same pairing the bitmap font uses. Only pairs with a lead byte
  // of 0x80 or above are checked, since ASCII pairs such as "1P" are keys as well.
  for (size_t i = 0; i + 1 < gbk.size(); i += 2)
    if (uint8_t(gbk[i]) >= 0x80 && text::FindGlyphKey(uint8_t(gbk[i]), uint8_t(gbk[i + 1]))) return true;
  return false;
}

// Ids -5 to 299 reach past both move ranges. Id 255 is the full notice: five GBK characters (10
// bytes) plus 6 blanks make 16.
TEST(SpecialMoveName, NamesTheMovesAndTheFullNotice) {
  const TextTable table;
  std::map<size_t, int> lengths;
  for (int32_t id = -5; id < 300; ++id) {
    const std::string name = table.SpecialMoveName(id);
    if (id == 255) {
      EXPECT_EQ(name, enc::Gbk("必杀技已满") + Blanks(6));
      EXPECT_EQ(name.size(), 16u);
    } else if (!IsMoveId(id)) {
      EXPECT_EQ(name, "") << id;
    } else {
      ++lengths[name.size()];
      // The trimmed part must be 2 to 10 bytes, one to five GBK characters.
      const size_t end = name.find_last_not_of(' ') + 1;
      const std::string characters = name.substr(0, end);
      EXPECT_EQ(characters.size() % 2, 0u) << id;
      EXPECT_GE(characters.size(), 2u) << id;
      EXPECT_LE(characters.size(), 10u) << id;
      // Whole GBK characters, none of which the bitmap font would take for one of its own keys.
      EXPECT_EQ(enc::Utf8ToGbk(enc::GbkToUtf8(characters)), characters) << id;
      EXPECT_FALSE(CollidesWithAKey(characters)) << id;
    }
  }
  // Counted by padded length: 47 + 31 + 23 + 14 = 115 of the 122 names. The other 7 have length 2,
  // 6 or 8.
  EXPECT_EQ(lengths[16], 47);
  EXPECT_EQ(lengths[14], 31);
  EXPECT_EQ(lengths[12], 23);
  EXPECT_EQ(lengths[10], 14);
  int total = 0;
  for (auto [length, count] : lengths) {
    EXPECT_TRUE(length == 2 || length == 6 || length == 8 || length >= 10) << length;
    total += count;
  }
  EXPECT_EQ(total, 122);
}

struct CommandCase {
  int32_t id;
  std::string bytes;
};

// Worked sizes: id 4 is six GBK characters (12 bytes) + 10 blanks = 22, and id 147 is eleven
// characters (22 bytes) + 14 = 36, as checked below. Id 44 has no padding.
TEST(SpecialMoveCommand, KeepsTheStoredBytes) {
  const TextTable table;
  const std::vector<CommandCase> cases = {
      {0, enc::Gbk("Ａ")},
      {1, enc::Gbk("Ｂ")},
      {4, enc::Gbk("脚抬＋Ａ或Ｂ") + Blanks(10)},
      {147, enc::Gbk("持武器＋冲刺或跳跃＋Ｂ") + Blanks(14)},
      {44, enc::Gbk("受攻击时持武器＋") + Blanks(0)},
      {55, enc::Gbk("跳") + Blanks(6)},
      {49, enc::Gbk("冲刺跳＋←或→＋Ｂ") + Blanks(14)},
      {157, "\x82\x61\x82\x61"},  // Shift-JIS, which the bitmap font draws with its own Ｂ
      {255, ""},
      {108, ""},
      {143, ""},
      {158, ""},
      {-1, ""},
  };
  for (const CommandCase& c : cases) EXPECT_EQ(table.SpecialMoveCommand(c.id), c.bytes) << c.id;
  EXPECT_EQ(table.SpecialMoveCommand(4).size(), 22u);
  EXPECT_EQ(table.SpecialMoveCommand(147).size(), 36u);
  for (int32_t id = -5; id < 300; ++id) {
    const std::string command = table.SpecialMoveCommand(id);
    // A command is empty exactly when the id is not a move, and its size is always even.
    EXPECT_EQ(command.empty(), !IsMoveId(id)) << id;
    EXPECT_EQ(command.size() % 2, 0u) << id;
    // Id 157 is Shift-JIS, so the GBK round trip is not applied to it.
    if (id != 157) {
      const std::string characters = command.substr(0, command.find_last_not_of(' ') + 1);
      EXPECT_EQ(enc::Utf8ToGbk(enc::GbkToUtf8(characters)), characters) << id;
    }
  }
}

struct LabelCase {
  int32_t code;
  uint8_t kind;
  const char* label;  // UTF-8; empty for none
};

// Kinds 0 to 2 give labels, while kinds 3 and 255 give none. A one-cell label is padded in front
// with the full-width blank 81 40, as the check for code 145 shows, so every label fills two
// cells.
TEST(KeyLabel, GivesFourByteShiftJisLabels) {
  const TextTable table;
  const std::vector<LabelCase> cases = {
      {-1, 0, "ＫＢ"}, {0, 0, "Ｊ１"}, {7, 0, "Ｊ８"}, {8, 0, ""}, {-2, 0, ""},
      {-1, 1, "　↑"}, {-4, 1, "　→"}, {-5, 1, ""}, {9, 1, "　９"}, {10, 1, "１０"}, {14, 1, "１４"}, {15, 1, ""},
      {1, 2, "ＥＳ"}, {68, 2, "１０"}, {87, 2, "１１"}, {88, 2, "１２"}, {15, 2, ""}, {74, 2, "Ｎー"},
      {112, 2, "かな"}, {145, 2, "　co"}, {221, 2, "ＡＰ"}, {0, 2, ""}, {255, 2, ""},
      {1, 3, ""}, {-1, 255, ""},
  };
  for (const LabelCase& c : cases)
    EXPECT_EQ(table.KeyLabel(c.code, c.kind), enc::Cp932(c.label)) << c.code << " kind " << int(c.kind);
  EXPECT_EQ(table.KeyLabel(145, 2), "\x81\x40" "co");

  // Every label fills exactly two cells; the keyboard has 94 of them.
  int keyboard = 0;
  // Codes -10 to 299 over kinds 0 to 3 cover every code tried above; only kind 2 labels are
  // counted, and there are 94 of them.
  for (uint8_t kind = 0; kind < 4; ++kind)
    for (int32_t code = -10; code < 300; ++code) {
      const std::string label = table.KeyLabel(code, kind);
      if (label.empty()) continue;
      EXPECT_EQ(label.size(), 4u) << code;
      keyboard += kind == 2;
    }
  EXPECT_EQ(keyboard, 94);
}

}  // namespace
