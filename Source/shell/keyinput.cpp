/*
 * Tracks held, pushed and released states for 256 keyboard codes and for twenty controls on each
 * joystick. ToggleKey and ToggleJoy flip the held state and mark the matching edge. ClearEdges
 * wipes only the edges, so held persists across frames and each frame must clear before feeding
 * new events. Feeders name joystick controls by string and queries use numbers; GroupOfName and
 * GroupOfControl map both onto the same group index.
 */
#include "shell/keyinput.h"

#include <string>

Keyinput* g_pKeyinput = nullptr;

// A negative count becomes 0. Every group's vectors get exactly joystickCount entries, so any
// joystick index below that count is valid.
Keyinput::Keyinput(int32_t count) : joystickCount(count < 0 ? 0 : count), keyHeld(256, 0) {
  for (ControlGroup& group : joystickControls) {
    group.held.assign(size_t(joystickCount), 0);
    group.pushed.assign(size_t(joystickCount), 0);
    group.released.assign(size_t(joystickCount), 0);
  }
}

void Keyinput::ClearEdges() {
  keyPushed.reset();
  keyReleased.reset();
  for (ControlGroup& group : joystickControls) {
    std::fill(group.pushed.begin(), group.pushed.end(), 0);
    std::fill(group.released.begin(), group.released.end(), 0);
  }
}

void Keyinput::ToggleKey(int code) {
  if (code < 0 || code > 255) return;
  if (keyHeld[size_t(code)]) {
    keyHeld[size_t(code)] = 0;
    keyReleased.set(size_t(code));
  } else {
    keyHeld[size_t(code)] = 1;
    keyPushed.set(size_t(code));
  }
}

int Keyinput::GroupOfName(std::string_view name) {
  static const char* const kNames[kControlCount] = {
      "J_LEFT", "J_RIGHT", "J_UP",  "J_DOWN", "J_B0",  "J_B1",  "J_B2",  "J_B3",  "J_B4",  "J_B5",
      "J_B6",   "J_B7",    "J_B8",  "J_B9",   "J_B10", "J_B11", "J_B12", "J_B13", "J_B14", "J_B15"};
  for (int i = 0; i < kControlCount; ++i)
    if (name == kNames[i]) return i;
  return -1;
}

int Keyinput::GroupOfControl(int control) {
  switch (control) {
    case -1: return kUp;
    case -2: return kDown;
    case -3: return kLeft;
    case -4: return kRight;
    // For example, control 3 maps to group 4+3 = 7, which GroupOfName spells "J_B3". Controls -5
    // and 16 map to -1.
    default: return control >= 0 && control <= 15 ? kButton0 + control : -1;
  }
}

void Keyinput::ToggleJoy(std::string_view name, int joystick) {
  int group = GroupOfName(name);
  // Unknown names and joysticks outside 0 to joystickCount-1 are ignored and leave every state
  // unchanged.
  if (group < 0 || joystick < 0 || joystick >= joystickCount) return;
  ControlGroup& g = joystickControls[group];
  size_t j = size_t(joystick);
  if (g.held[j]) {
    g.held[j] = 0;
    g.released[j] = 1;
  } else {
    g.held[j] = 1;
    g.pushed[j] = 1;
  }
}
