/*
 * Tests the headless input script parser and the key-name table. A script is parsed as a whole
 * into events sorted by frame, and a rejected script must report the number of the failing line.
 * Key names map to DirectInput scan code numbers.
 */
#include <gtest/gtest.h>

#include "platform/headless/input_script.h"
#include "platform/keymap.h"

namespace {

using Kind = plat::ScriptEvent::Kind;

TEST(InputScript, ParsesEveryEventKindInFrameOrder) {
  std::vector<plat::ScriptEvent> events;
  std::string error;
  // A press line gives two events, KeyDown at its frame and KeyUp one frame later, so "5 press Z"
  // yields events at 5 and 6. The expected list is sorted by frame, while events sharing a frame
  // keep script order: focus off stays before focus on at frame 4. Comments after # and blank
  // lines yield nothing.
  ASSERT_TRUE(plat::ParseInputScript("# a comment\n"
                                     "5 press Z   # punch\n"
                                     "2 down 28\n"
                                     "\n"
                                     "3 joy 1 axis 0 -1000\n"
                                     "3 joy 15 button 4 down\n"
                                     "4 focus off\n4 focus on\n7 command 40003\n8 close\n9 quit\n",
                                     events, error))
      << error;
  struct Want {
    uint64_t frame;
    Kind kind;
  };
  std::vector<Want> want = {{2, Kind::KeyDown},      {3, Kind::JoyAxis},  {3, Kind::JoyButtonDown},
                            {4, Kind::FocusOff},     {4, Kind::FocusOn},  {5, Kind::KeyDown},
                            {6, Kind::KeyUp},        {7, Kind::Command},  {8, Kind::Close},
                            {9, Kind::Quit}};
  ASSERT_EQ(events.size(), want.size());
  for (size_t i = 0; i < want.size(); ++i) {
    EXPECT_EQ(events[i].frame, want[i].frame) << i;
    EXPECT_EQ(events[i].kind, want[i].kind) << i;
  }
  // Keys are accepted by name or by number; "down 28" keeps 28 as given.
  EXPECT_EQ(events[0].key, 28);
  EXPECT_EQ(events[1].joystick, 1);
  EXPECT_EQ(events[1].value, -1000);
  EXPECT_EQ(events[2].control, 4);
  EXPECT_EQ(events[5].key, 44);  // Z
  EXPECT_EQ(events[7].value, 40003);
}

TEST(InputScript, RejectsBadLinesNamingTheLine) {
  // Each line is wrong in one way: joystick 16 is outside 0 to 15, axis values stop at 1000, key
  // numbers stop at 255, frames cannot be negative, and a close line takes no argument.
  for (const char* bad : {"x press Z", "1 press NoSuchKey", "1 joy 16 button 0 down", "1 joy 0 axis 0 1001",
                          "1 joy 0 button 0 sideways", "1 focus maybe", "1 dance", "1 down", "-1 down Z",
                          "1 down 256", "1 close now"}) {
    std::vector<plat::ScriptEvent> events;
    std::string error;
    EXPECT_FALSE(plat::ParseInputScript(std::string("0 press A\n") + bad, events, error)) << bad;
    EXPECT_NE(error.find("line 2"), std::string::npos) << bad << ": " << error;
  }
}

TEST(KeyMap, ScancodeNamesGiveDirectInputNumbers) {
  struct Case {
    const char* name;
    int dik;
  } cases[] = {{"Escape", 1}, {"Return", 28}, {"Space", 57}, {"Z", 44},   {"F1", 59},     {"F11", 87},
               {"F12", 88},   {"Up", 200},    {"Down", 208}, {"Left", 203}, {"Right", 205}, {"Keypad Enter", 156},
               {"Right Ctrl", 157}, {"Tab", 15}, {"123", 123}};
  // A name made of digits, such as "123", is read as the number itself.
  for (const Case& c : cases) EXPECT_EQ(plat::DikFromName(c.name), c.dik) << c.name;
}

}  // namespace
