// "Datas/config.txt": the device and the nine control codes of each of the eight player slots.
// A device below 0 is the keyboard (codes are keyboard codes 0 to 255); 0 or above is a joystick
// number (codes are -1 up, -2 down, -3 left, -4 right, 0 to 15 buttons). The columns of a row are Up,
// Down, Left, Right, Select, Start, Kick, Punch, A+B.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "game/data/file_record.h"

namespace keyconfig {

constexpr int kSlots = 8;
constexpr int kColumns = 9;
constexpr const char* kPath = "Datas/config.txt";

struct KeyConfig {
  std::vector<int16_t> joystickPlayers;
  std::vector<std::vector<int16_t>> keyRows;
};

// The keyboard row of a slot (slots 0 and 4, 1 and 5, 2 and 6, 3 and 7 share one) and the joystick row.
std::array<int16_t, kColumns> KeyboardRow(int slot);
std::array<int16_t, kColumns> JoystickRow();

// The assignment made when there is no file: joysticks 0, 1, ... to the first slots, the keyboard to
// the rest (with more than eight joysticks, one entry per joystick).
KeyConfig Defaults(int32_t joystickCount);
// The file text, lines ended by LF (stored as CR LF), no line end after the last line.
std::string FileText(const KeyConfig& config);
// The two sections of a read file, as they stand, recorded as they are read: the device line is the line
// after the last "#JOYSTICKPLACESTART#" (line 2 without one), wherever "#JOYSTICKPLACEEND#" stands; the key
// rows are the lines of the key section.
KeyConfig Parse(const std::vector<std::string>& lines, datafile::FileRecord& record);
// Slots that name a joystick that is not attached go back to the keyboard with the slot's keyboard
// row. A joystick slot's code that names no control of a joystick (outside -4 to 15) becomes the
// joystick code of its column.
void Repair(KeyConfig& config, int32_t joystickCount);
// What a read and repaired file lacks for the eight player slots, as a report says it: fewer than 8
// devices, fewer than 8 key rows, a row of fewer than 9 codes, or a keyboard slot's code outside 0 to
// 255 (the rows' lines as `record`, its reading's, has them). Empty when every slot can play with it.
std::string Unusable(const KeyConfig& config, const datafile::FileRecord& record);

}  // namespace keyconfig
