// Which keyboard keys and joystick controls are held, and which went down or up in this frame.
// Every event flips a held state, so the feeding side sends exactly one call per real transition.
#pragma once
#include <bitset>
#include <cstdint>
#include <string_view>
#include <vector>

class Keyinput {
 public:
  // Joystick controls in their group order; control numbers (-1 up, -2 down, -3 left, -4 right,
  // 0..15 buttons) map onto these groups.
  static constexpr int kControlCount = 20;
  static constexpr int kLeft = 0, kRight = 1, kUp = 2, kDown = 3, kButton0 = 4;

  struct ControlGroup {
    std::vector<int32_t> held;
    std::vector<uint8_t> pushed;
    std::vector<uint8_t> released;
  };

  explicit Keyinput(int32_t joystickCount);

  void ClearEdges();
  void ToggleKey(int code);
  void ToggleJoy(std::string_view name, int joystick);

  // The group of a control name ("J_LEFT", "J_RIGHT", "J_UP", "J_DOWN", "J_B0".."J_B15"), or -1.
  static int GroupOfName(std::string_view name);
  // The group of a control number, or -1 for a number outside -4..15.
  static int GroupOfControl(int control);

  int32_t joystickCount;
  std::vector<int32_t> keyHeld;
  std::bitset<256> keyPushed;
  std::bitset<256> keyReleased;
  ControlGroup joystickControls[kControlCount];
};

extern Keyinput* g_pKeyinput;
