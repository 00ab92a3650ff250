// Scripted input for headless runs, one event a line ("#" starts a comment):
//   F down KEY | F up KEY | F press KEY (down at F, up at F+1)
//   F joy J axis A VALUE | F joy J button B down|up
//   F focus on|off | F command N | F close | F quit
// KEY is a DirectInput key number or an SDL scancode name. F is the frame before which the event
// arrives, counted from 0.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace plat {

struct ScriptEvent {
  enum class Kind { KeyDown, KeyUp, JoyAxis, JoyButtonDown, JoyButtonUp, FocusOn, FocusOff, Command, Close, Quit };
  uint64_t frame = 0;
  Kind kind = Kind::KeyDown;
  int key = 0;       // DirectInput key number
  int joystick = 0;  // 0..15
  int control = 0;   // axis or button number
  int32_t value = 0; // axis value or command number
};

// Parses a whole script; events come out ordered by frame (stable for one frame). On an error the
// message names the line and nothing is returned.
bool ParseInputScript(std::string_view text, std::vector<ScriptEvent>& events, std::string& error);

}  // namespace plat
