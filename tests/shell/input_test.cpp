// Key and joystick state as the devices feed it: one table of event sequences and the state they leave.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/backend.h"
#include "platform/events.h"
#include "platform/headless/headless_backend.h"
#include "shell/input_devices.h"
#include "shell/keyinput.h"

namespace input_test {

// One scripted device event; Feed sends Axis, Button and Hat kinds to joystick 0, and for Key and
// Button a nonzero b means down.
struct Event {
  enum Kind { Key, Axis, Button, Hat, FocusLost } kind;
  int a = 0;  // key number, axis or button
  int b = 0;  // 1/0 down, or axis value
};
Event KeyDown(int k) { return {Event::Key, k, 1}; }
Event KeyUp(int k) { return {Event::Key, k, 0}; }
Event Axis(int axis, int value) { return {Event::Axis, axis, value}; }
// The bool down becomes 1 or 0 in b.
Event Button(int b, bool down) { return {Event::Button, b, down}; }

// The held, pushed and released values read back for one control.
struct State {
  int held, pushed, released;
};
// A control: a key number, or a joystick control name on joystick 0.
struct Probe {
  int key;  // -1 for a joystick control
  const char* joy;
  State expected;
};

// Each inner vector is fed before one ClearEdges and ReadInputEvents pass, so an empty vector is a
// frame with no events.
struct Case {
  const char* name;
  std::vector<std::vector<Event>> frames;  // events before each frame
  std::vector<Probe> probes;               // state after the last frame
};

// gtest prints a failing case by its name instead of dumping the struct's bytes.
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

void Feed(const Event& e) {
  switch (e.kind) {
    case Event::Key: plat::events::Key(e.a, e.b != 0); break;
    case Event::Axis: plat::events::JoystickAxis(0, e.a, e.b); break;
    case Event::Button: plat::events::JoystickButton(0, e.a, e.b != 0); break;
    case Event::Hat: plat::events::JoystickHat(0, e.a, e.b); break;
    case Event::FocusLost: plat::events::Focus(false); break;
  }
}

class InputTest : public ::testing::TestWithParam<Case> {
 protected:
  // The headless backend with two joysticks is installed before OpenInputDevices so that
  // g_joystickCount reads 2, and the Keyinput is rebuilt afterwards so it is sized for those
  // joysticks; any earlier instance is deleted first.
  void SetUp() override {
    plat::events::Reset();
    auto backend = std::make_unique<plat::HeadlessBackend>();
    backend->SetJoystickCount(2);
    plat::UseBackend(std::move(backend));
    OpenInputDevices(nullptr);
    delete g_pKeyinput;
    g_pKeyinput = new Keyinput(g_joystickCount);
  }
  void TearDown() override {
    delete g_pKeyinput;
    g_pKeyinput = nullptr;
  }
};

TEST_P(InputTest, StateFollowsTheDevices) {
  const Case& c = GetParam();
  ASSERT_EQ(g_joystickCount, 2);
  // Edges are cleared before each frame's events are read, so pushed and released report only that
  // frame: a down and an up fed together leave held 0, pushed 1 and released 1.
  for (const auto& frame : c.frames) {
    for (const Event& e : frame) Feed(e);
    g_pKeyinput->ClearEdges();
    ReadInputEvents();
  }
  for (const Probe& p : c.probes) {
    State got;
    // Key probes read the key arrays, whose pushed and released entries are converted to int;
    // joystick probes look up the named group and read slot 0, which is joystick 0.
    if (p.key >= 0) {
      got = {g_pKeyinput->keyHeld[size_t(p.key)], int(g_pKeyinput->keyPushed[size_t(p.key)]),
             int(g_pKeyinput->keyReleased[size_t(p.key)])};
    } else {
      const auto& group = g_pKeyinput->joystickControls[Keyinput::GroupOfName(p.joy)];
      got = {group.held[0], group.pushed[0], group.released[0]};
    }
    std::string what = p.key >= 0 ? "key " + std::to_string(p.key) : std::string(p.joy);
    EXPECT_EQ(got.held, p.expected.held) << what;
    EXPECT_EQ(got.pushed, p.expected.pushed) << what;
    EXPECT_EQ(got.released, p.expected.released) << what;
  }
}

// The case names become the test names, so each must be a valid identifier.
INSTANTIATE_TEST_SUITE_P(
    Cases, InputTest,
    ::testing::Values(
        Case{"press_and_release_between_frames", {{KeyDown(44), KeyUp(44)}}, {{44, nullptr, {0, 1, 1}}}},
        Case{"held_key_pushed_only_in_its_frame", {{KeyDown(44)}, {}}, {{44, nullptr, {1, 0, 0}}}},
        Case{"release_in_a_later_frame", {{KeyDown(44)}, {}, {KeyUp(44)}}, {{44, nullptr, {0, 0, 1}}}},
        // A repeated press (auto-repeat) never toggles the key off.
        Case{"repeats_are_dropped", {{KeyDown(200), KeyDown(200)}, {KeyDown(200)}}, {{200, nullptr, {1, 0, 0}}}},
        // A key let go while the window is unfocused is never reported: losing the focus releases it.
        Case{"focus_loss_releases_keys", {{KeyDown(57)}, {{Event::FocusLost}}, {}}, {{57, nullptr, {0, 0, 0}}}},
        Case{"axis_at_500_is_right", {{Axis(0, 500)}}, {{-1, "J_RIGHT", {1, 1, 0}}, {-1, "J_LEFT", {0, 0, 0}}}},
        Case{"axis_at_499_is_neutral", {{Axis(0, 499), Axis(1, -499)}},
             {{-1, "J_RIGHT", {0, 0, 0}}, {-1, "J_UP", {0, 0, 0}}}},
        Case{"axis_at_minus_500_is_up", {{Axis(1, -500)}}, {{-1, "J_UP", {1, 1, 0}}}},
        Case{"further_on_one_side_changes_nothing", {{Axis(0, 600)}, {Axis(0, 900)}}, {{-1, "J_RIGHT", {1, 0, 0}}}},
        Case{"swap_sides_in_one_event", {{Axis(0, -1000)}, {Axis(0, 1000)}},
             {{-1, "J_LEFT", {0, 0, 1}}, {-1, "J_RIGHT", {1, 1, 0}}}},
        Case{"back_to_neutral_releases", {{Axis(1, 800)}, {Axis(1, 0)}}, {{-1, "J_DOWN", {0, 0, 1}}}},
        Case{"button_press_and_release", {{Button(3, true)}, {Button(3, false)}}, {{-1, "J_B3", {0, 0, 1}}}},
        Case{"button_15_is_the_last", {{Button(15, true)}}, {{-1, "J_B15", {1, 1, 0}}}},
        // Buttons from 16 on, hats and other axes never reach the key state.
        Case{"ignored_controls",
             {{Button(16, true), {Event::Hat, 0, 9000}, Axis(2, 1000), Axis(5, -1000)}},
             {{-1, "J_B0", {0, 0, 0}}, {-1, "J_RIGHT", {0, 0, 0}}, {-1, "J_LEFT", {0, 0, 0}},
              {-1, "J_UP", {0, 0, 0}}, {-1, "J_DOWN", {0, 0, 0}}}}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

// A lowercase name, button 16, joystick 1 on a one-joystick Keyinput, joystick -1 and key 256 each
// leave every held and pushed value at zero.
TEST(Keyinput, UnknownNamesAndJoysticksChangeNothing) {
  Keyinput input(1);
  input.ToggleJoy("J_B16", 0);
  input.ToggleJoy("j_b1", 0);
  input.ToggleJoy("J_B1", 1);
  input.ToggleJoy("J_B1", -1);
  input.ToggleKey(256);
  for (const auto& group : input.joystickControls) EXPECT_EQ(group.held[0], 0);
  EXPECT_TRUE(input.keyPushed.none());
}

// Negative numbers -1 to -4 map to the four directions, 0 to 15 are offsets from kButton0, and any
// other number gives -1.
TEST(Keyinput, ControlNumbersMapOntoGroups) {
  EXPECT_EQ(Keyinput::GroupOfControl(-1), Keyinput::kUp);
  EXPECT_EQ(Keyinput::GroupOfControl(-2), Keyinput::kDown);
  EXPECT_EQ(Keyinput::GroupOfControl(-3), Keyinput::kLeft);
  EXPECT_EQ(Keyinput::GroupOfControl(-4), Keyinput::kRight);
  EXPECT_EQ(Keyinput::GroupOfControl(15), Keyinput::kButton0 + 15);
  EXPECT_EQ(Keyinput::GroupOfControl(16), -1);
  EXPECT_EQ(Keyinput::GroupOfControl(-5), -1);
}

}  // namespace input_test
