// The fixed texts of the special moves (names and input commands) and of the key configuration (labels
// of devices, joystick controls and keyboard keys). Each call returns a new byte string; an id or code
// without an entry gives an empty string.
#pragma once
#include <cstdint>
#include <string>

class TextTable {
 public:
  static constexpr int32_t kMovesFullNotice = 255;

  // GBK name of a move, padded with blanks; id 255 gives the notice that the move list is full.
  std::string SpecialMoveName(int32_t id) const;
  // Input command of a move, padded with blanks.
  std::string SpecialMoveCommand(int32_t id) const;
  // Four-byte Shift-JIS label: kind 0 an input device (-1 the keyboard, 0 to 7 a joystick), kind 1 a
  // joystick control (-1 to -4 the directions, 0 to 14 buttons), kind 2 a keyboard key by its code.
  std::string KeyLabel(int32_t code, uint8_t kind) const;
};
