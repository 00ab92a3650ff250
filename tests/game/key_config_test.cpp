#include "game/data/key_config.h"

#include <gtest/gtest.h>

#include "game/data/data_file.h"

namespace key_config_test {

using namespace keyconfig;

using Row = std::vector<int16_t>;

const Row kRow0 = {200, 208, 203, 205, 123, 57, 54, 28, 125};
const Row kRow1 = {17, 44, 30, 31, 45, 32, 46, 33, 19};
const Row kRow2 = {21, 48, 34, 35, 49, 36, 50, 37, 23};
const Row kRow3 = {72, 80, 75, 77, 79, 82, 83, 156, 78};
const Row kJoy = {-1, -2, -3, -4, 0, 1, 2, 3, 4};

// Reads a file text the way the game does: text mode, then the two sections, then the repair.
KeyConfig Read(const std::string& text, int32_t joysticks) {
  KeyConfig config = Parse(datafile::TextLines(text));
  Repair(config, joysticks);
  return config;
}

TEST(KeyConfig, DefaultFileIsByteExact) {
  const std::string expected =
      "#JOYSTICKPLACESTART#\r\n"
      ", -1, -1, -1, -1, -1, -1, -1, -1,\r\n"
      "#JOYSTICKPLACEEND#\r\n"
      "\r\n"
      "/Up/Down/Left/Right/Select/Start/Kick/Punch\r\n"
      "\r\n"
      "#KEYPLACESTART#\r\n"
      ", 200, 208, 203, 205, 123, 57, 54, 28, 125,\r\n"
      ", 17, 44, 30, 31, 45, 32, 46, 33, 19,\r\n"
      ", 21, 48, 34, 35, 49, 36, 50, 37, 23,\r\n"
      ", 72, 80, 75, 77, 79, 82, 83, 156, 78,\r\n"
      ", 200, 208, 203, 205, 123, 57, 54, 28, 125,\r\n"
      ", 17, 44, 30, 31, 45, 32, 46, 33, 19,\r\n"
      ", 21, 48, 34, 35, 49, 36, 50, 37, 23,\r\n"
      ", 72, 80, 75, 77, 79, 82, 83, 156, 78,\r\n"
      "#KEYPLACEEND#";
  std::string written;
  for (char c : FileText(Defaults(0))) {
    if (c == '\n') written += '\r';
    written += c;
  }
  EXPECT_EQ(written, expected);
}

TEST(KeyConfig, DefaultsFollowTheJoysticksFound) {
  KeyConfig none = Defaults(0);
  EXPECT_EQ(none.joystickPlayers, Row(8, -1));
  EXPECT_EQ(none.keyRows, (std::vector<Row>{kRow0, kRow1, kRow2, kRow3, kRow0, kRow1, kRow2, kRow3}));

  KeyConfig two = Defaults(2);
  EXPECT_EQ(two.joystickPlayers, (Row{0, 1, -1, -1, -1, -1, -1, -1}));
  EXPECT_EQ(two.keyRows, (std::vector<Row>{kJoy, kJoy, kRow2, kRow3, kRow0, kRow1, kRow2, kRow3}));

  KeyConfig ten = Defaults(10);
  EXPECT_EQ(ten.joystickPlayers, (Row{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
  EXPECT_EQ(ten.keyRows, std::vector<Row>(8, kJoy));
  EXPECT_NE(FileText(ten).find(", 0, 1, 2, 3, 4, 5, 6, 7, 8, 9,\n"), std::string::npos);

  // What the defaults wrote reads back the same while the same joysticks are attached.
  for (int32_t joysticks : {0, 2, 10}) {
    KeyConfig made = Defaults(joysticks);
    KeyConfig back = Read(FileText(made), joysticks);
    EXPECT_EQ(back.joystickPlayers, made.joystickPlayers);
    EXPECT_EQ(back.keyRows, made.keyRows);
  }
}

TEST(KeyConfig, SlotsOfMissingJoysticksGoBackToTheKeyboard) {
  KeyConfig read = Read(FileText(Defaults(2)), 1);
  EXPECT_EQ(read.joystickPlayers, (Row{0, -1, -1, -1, -1, -1, -1, -1}));
  EXPECT_EQ(read.keyRows[0], kJoy);
  EXPECT_EQ(read.keyRows[1], kRow1);

  // A negative entry other than -1 stays and plays with the keyboard; so do the rows as written.
  KeyConfig minus = Read(
      "#JOYSTICKPLACESTART#\n, -5, -1, -1, -1, -1, -1, -1, -1,\n#JOYSTICKPLACEEND#\n"
      "#KEYPLACESTART#\n, 200, 208,, 203, 1, 2, 3, 4, 5, 6,\n#KEYPLACEEND#\n",
      0);
  EXPECT_EQ(minus.joystickPlayers[0], -5);
  EXPECT_EQ(minus.keyRows[0], (Row{200, 208, 0, 203, 1, 2, 3, 4, 5, 6}));

  // Entries beyond the eighth slot only lose their joystick.
  KeyConfig many = Read(FileText(Defaults(10)), 3);
  EXPECT_EQ(many.joystickPlayers, (Row{0, 1, 2, -1, -1, -1, -1, -1, -1, -1}));
  EXPECT_EQ(many.keyRows[3], kRow3);
}

TEST(KeyConfig, DeviceLineIsTheLineAfterTheStartMarker) {
  // Without the start marker the second line of the file (index 1) is the device line.
  KeyConfig config = Parse(datafile::TextLines("first\n, 3, -1,\n#JOYSTICKPLACEEND#\n"));
  EXPECT_EQ(config.joystickPlayers, (Row{3, -1}));
  // The end marker's place does not matter; text before the first comma is never read.
  config = Parse(datafile::TextLines("#JOYSTICKPLACEEND#\n#JOYSTICKPLACESTART#\nP1, 4, 5,\n"));
  EXPECT_EQ(config.joystickPlayers, (Row{4, 5}));
}

// Files the game can meet that do not hold what the slots need: every slot ends up with a device and
// nine codes that mean something for it.
TEST(KeyConfig, IncompleteOrWrongFilesAreMadeWhole) {
  struct Case {
    const char* name;
    std::string text;
    int32_t joysticks;
    Row devices;
    std::vector<Row> rows;  // rows 0 to 7 after the repair
  } cases[] = {
      {"empty file", "", 0, Row(8, -1), {kRow0, kRow1, kRow2, kRow3, kRow0, kRow1, kRow2, kRow3}},
      {"ends at the marker",
       "#JOYSTICKPLACESTART#",
       0,
       Row(8, -1),
       {kRow0, kRow1, kRow2, kRow3, kRow0, kRow1, kRow2, kRow3}},
      {"short device line and rows",
       "#JOYSTICKPLACESTART#\n, 0, -1,\n#JOYSTICKPLACEEND#\n#KEYPLACESTART#\n, -1, -2,\n, 1, 2, 3,\n#KEYPLACEEND#",
       1,
       {0, -1, -1, -1, -1, -1, -1, -1},
       {kJoy, {1, 2, 3, 31, 45, 32, 46, 33, 19}, kRow2, kRow3, kRow0, kRow1, kRow2, kRow3}},
      {"key section end before start",
       "#JOYSTICKPLACESTART#\n, -1, -1, -1, -1, -1, -1, -1, -1,\n#KEYPLACEEND#\n#KEYPLACESTART#\n, 1, 2, 3, 4, 5, 6, "
       "7, 8, 9,",
       0,
       Row(8, -1),
       {kRow0, kRow1, kRow2, kRow3, kRow0, kRow1, kRow2, kRow3}},
      {"codes that name no key or control",
       "#JOYSTICKPLACESTART#\n, -1, 0, -1, -1, -1, -1, -1, -1,\n#JOYSTICKPLACEEND#\n#KEYPLACESTART#\n"
       ", 256, -1, 203, 205, 999, 57, 54, 28, 125,\n, -5, 16, -3, -4, 0, 1, 2, 3, 200,\n#KEYPLACEEND#",
       1,
       {-1, 0, -1, -1, -1, -1, -1, -1},
       {kRow0, {-1, -2, -3, -4, 0, 1, 2, 3, 4}, kRow2, kRow3, kRow0, kRow1, kRow2, kRow3}},
  };
  for (const Case& c : cases) {
    KeyConfig config = Read(c.text, c.joysticks);
    EXPECT_EQ(config.joystickPlayers, c.devices) << c.name;
    ASSERT_GE(config.keyRows.size(), 8u) << c.name;
    for (size_t slot = 0; slot < 8; ++slot) {
      Row first9(config.keyRows[slot].begin(), config.keyRows[slot].begin() + 9);
      EXPECT_EQ(first9, c.rows[slot]) << c.name << ", slot " << slot;
    }
  }
}

}  // namespace key_config_test
