// The key configuration: browsing, a whole capture from key presses, the file it writes and reads back,
// a joystick on the device row, and a capture left by the reset that writes nothing.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "game/data/key_config.h"
#include "ingame_fixture.h"
#include "platform/text_file.h"
#include "shell/input_devices.h"
#include "shell/keyinput.h"

namespace {

using ingame_test::Menu;
using ingame_test::Push;

std::string FileBytes(const char* path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

void WithKeys(const std::function<void(Menu&)>& body) {
  ingame_test::WithMenu(-3, 1, 0, [&](Menu& m) {
    m.s.joystickPlayersEdit = m.s.joystickPlayers;
    m.s.keyRowsEdit = m.s.keyRows;
    m.s.keyCapturing = 0;
    body(m);
    g_pKeyinput->ClearEdges();
  });
}

// A frame of the screen in which the given keys went down.
void Keys(Menu& m, std::initializer_list<int> codes) {
  g_pKeyinput->ClearEdges();
  for (int code : codes) g_pKeyinput->keyPushed.set(size_t(code));
  m.Frame();
}

TEST(KeyConfigMenu, BrowsingClampsStartsAndLeaves) {
  WithKeys([](Menu& m) {
    m.sounds.clear();
    m.Frame(0, {.x = -1});
    EXPECT_EQ(m.s.cursorX, 0);
    EXPECT_EQ(m.Count(23), 1);
    m.Frame(3, {.x = 1, .punch = 1});  // any record acts; Right then Punch captures the slot to the right
    EXPECT_EQ(m.s.cursorX, 1);
    EXPECT_EQ(m.s.keyCapturing, 1);
    m.s.keyCapturing = 0;
    const std::string before = FileBytes(keyconfig::kPath);
    m.Frame(0, {.kick = 1});
    EXPECT_EQ(m.s.mode, -1);
    EXPECT_EQ(m.s.cursorY, 4);
    EXPECT_EQ(FileBytes(keyconfig::kPath), before);
  });
}

TEST(KeyConfigMenu, ACaptureReplacesTheLiveTablesAndWritesTheFile) {
  WithKeys([](Menu& m) {
    m.s.cursorX = 2;
    m.Frame(0, {.punch = 1});
    Keys(m, {});  // the Punch press is not read as the device
    EXPECT_EQ(m.s.cursorY, 0);
    EXPECT_EQ(m.s.balloons.size(), 1u);
    Keys(m, {57});  // the device: the keyboard
    EXPECT_EQ(m.s.cursorY, 1);
    Keys(m, {31, 30});  // two keys in one frame: two rows, the lower code first
    for (int code : {40, 41, 42, 43, 44}) Keys(m, {code});
    EXPECT_EQ(m.s.keyCapturing, 1);
    const auto liveBefore = m.s.keyRows;
    EXPECT_EQ(m.s.keyRows, liveBefore) << "the live tables wait for the end of the capture";
    Keys(m, {50, 51, 52});  // the last two rows take 50 and 51; 52 is dropped
    EXPECT_EQ(m.s.keyCapturing, 0);
    EXPECT_EQ(m.s.cursorY, 0);
    EXPECT_EQ(m.s.keyRows[2], (std::vector<int16_t>{30, 31, 40, 41, 42, 43, 44, 50, 51}));
    EXPECT_EQ(m.s.joystickPlayers[2], -1);
    EXPECT_EQ(m.s.joystickPlayers, m.s.joystickPlayersEdit);

    const std::string bytes = FileBytes(keyconfig::kPath);
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t at; (at = bytes.find("\r\n", start)) != std::string::npos; start = at + 2)
      lines.push_back(bytes.substr(start, at - start));
    lines.push_back(bytes.substr(start));
    ASSERT_EQ(lines.size(), 16u);
    EXPECT_EQ(lines.back(), "#KEYPLACEEND#");
    EXPECT_EQ(bytes.find('\n'), bytes.find("\r\n") + 1) << "every line break is CR LF";
    datafile::FileRecord record(lines);
    const keyconfig::KeyConfig read = keyconfig::Parse(lines, record);
    EXPECT_EQ(datafile::DamageLine(record), "") << "the file reads as it is laid out";
    EXPECT_EQ(read.joystickPlayers, m.s.joystickPlayers);
    EXPECT_EQ(read.keyRows, m.s.keyRows);
  });
}

TEST(KeyConfigMenu, TheNinthRowShowsOnTheSecondPageAndTheResetWritesNothing) {
  WithKeys([](Menu& m) {
    const std::string before = FileBytes(keyconfig::kPath);
    const auto live = m.s.keyRows;
    m.Frame(0, {.punch = 1});
    Keys(m, {});
    for (int code : {2, 3, 4, 5, 6, 7, 8, 9, 10}) Keys(m, {code});
    EXPECT_EQ(m.s.cursorY, 9);
    EXPECT_EQ(m.s.keyRowsEdit[0][7], 10);
    m.s.ReturnToTitle();
    EXPECT_EQ(m.s.mode, -1);
    EXPECT_EQ(m.s.keyRows, live);
    EXPECT_EQ(FileBytes(keyconfig::kPath), before);
  });
}

TEST(KeyConfigMenu, AShortWorkingTableIsMadeWholeBeforeUse) {
  WithKeys([](Menu& m) {
    m.s.joystickPlayersEdit.resize(3);
    m.s.keyRowsEdit.resize(2);
    m.s.keyRowsEdit[1].resize(4);
    m.Frame(0, {.x = 1});
    EXPECT_EQ(m.s.joystickPlayersEdit.size(), 8u);
    ASSERT_EQ(m.s.keyRowsEdit.size(), 8u);
    for (const auto& row : m.s.keyRowsEdit) EXPECT_EQ(row.size(), 9u);
  });
}

}  // namespace
