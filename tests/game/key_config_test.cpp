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
KeyConfig Read(const std::string& text, int32_t joysticks, datafile::FileRecord* kept = nullptr) {
  const std::vector<std::string> lines = datafile::TextLines(text);
  datafile::FileRecord record(lines);
  KeyConfig config = Parse(lines, record);
  Repair(config, joysticks);
  if (kept) *kept = record;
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
  KeyConfig config = Read("first\n, 3, -1,\n#JOYSTICKPLACEEND#\n", 8);
  EXPECT_EQ(config.joystickPlayers, (Row{3, -1}));
  // The end marker's place does not matter; text before the first comma is never read.
  config = Read("#JOYSTICKPLACEEND#\n#JOYSTICKPLACESTART#\nP1, 4, 5,\n", 8);
  EXPECT_EQ(config.joystickPlayers, (Row{4, 5}));
}

// Files that do not give every player slot a device and nine codes it can play with, after the repair:
// the verdict names what is missing; the others play as read.
TEST(KeyConfig, FilesThatLackWhatTheSlotsNeedAreUnusable) {
  const std::string devices = "#JOYSTICKPLACESTART#\n, -1, 0, -1, -1, -1, -1, -1, -1,\n#JOYSTICKPLACEEND#\n";
  const std::string rows =
      ", 17, 44, 30, 31, 45, 32, 46, 33, 19,\n, 21, 48, 34, 35, 49, 36, 50, 37, 23,\n"
      ", 72, 80, 75, 77, 79, 82, 83, 156, 78,\n, 200, 208, 203, 205, 123, 57, 54, 28, 125,\n"
      ", 17, 44, 30, 31, 45, 32, 46, 33, 19,\n, 21, 48, 34, 35, 49, 36, 50, 37, 23,\n"
      ", 72, 80, 75, 77, 79, 82, 83, 156, 78,\n#KEYPLACEEND#";
  // Rows 1 to 7 as the defaults have them; row 0 (1P) given by the case.
  const auto file = [&](const std::string& row0) { return devices + "#KEYPLACESTART#\n" + row0 + "\n" + rows; };
  struct Case {
    const char* name;
    std::string text;
    int32_t joysticks;
    std::string verdict;  // empty: the file is used
  } cases[] = {
      {"empty file", "", 1, "devices are read for 0 of the 8 player slots"},
      {"ends at the marker", "#JOYSTICKPLACESTART#", 1, "devices are read for 0 of the 8 player slots"},
      {"short device line", "#JOYSTICKPLACESTART#\n, 0, -1,\n#JOYSTICKPLACEEND#\n#KEYPLACESTART#\n" + rows, 1,
       "devices are read for 2 of the 8 player slots"},
      {"seven key rows", devices + "#KEYPLACESTART#\n" + rows, 1, "key rows are read for 7 of the 8 player slots"},
      {"key section end before start", devices + "#KEYPLACEEND#\n#KEYPLACESTART#\n, 1, 2, 3, 4, 5, 6, 7, 8, 9,", 1,
       "key rows are read for 0 of the 8 player slots"},
      {"no key section", devices, 1, "key rows are read for 0 of the 8 player slots"},
      {"short row", file(", 200, 208, 203,"), 1,
       "the key row of 1P (line 5) gives 3 of the 9 codes a player slot needs"},
      {"keyboard code above 255", file(", 256, 208, 203, 205, 123, 57, 54, 28, 125,"), 1,
       "the key row of 1P (line 5) holds the keyboard code 256, outside 0 to 255"},
      {"negative keyboard code", file(", 200, 208, 203, 205, 123, 57, 54, 28, -1,"), 1,
       "the key row of 1P (line 5) holds the keyboard code -1, outside 0 to 255"},
      {"a keyboard code cut to 16 bits", file(", 65736, 208, 203, 205, 123, 57, 54, 28, 125,"), 1, ""},
      // 2P's joystick is not attached: its short row becomes the keyboard row of its slot.
      {"short row of a missing joystick",
       devices + "#KEYPLACESTART#\n, 200, 208, 203, 205, 123, 57, 54, 28, 125,\n, 1,\n" +
           rows.substr(rows.find('\n') + 1),
       0, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    datafile::FileRecord record;
    const KeyConfig config = Read(c.text, c.joysticks, &record);
    EXPECT_EQ(Unusable(config, record), c.verdict);
  }
  // A joystick slot's code that names no control becomes the joystick code of its column; a keyboard
  // slot with such codes is not usable.
  const std::vector<std::string> lines = datafile::TextLines(file(", -5, 16, -3, -4, 0, 1, 2, 3, 200,"));
  datafile::FileRecord record(lines);
  KeyConfig config = Parse(lines, record);
  config.joystickPlayers[0] = 0;
  Repair(config, 2);
  EXPECT_EQ(config.keyRows[0], (Row{-1, -2, -3, -4, 0, 1, 2, 3, 4}));
  EXPECT_EQ(Unusable(config, record), "");
}

}  // namespace key_config_test
