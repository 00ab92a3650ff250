#include "game/data/key_config.h"

#include "game/data/data_file.h"
#include "game/screen_stage.h"
#include "shell/input_devices.h"

namespace keyconfig {

namespace {

constexpr std::array<std::array<int16_t, kColumns>, 4> kKeyboardRows = {{
    {200, 208, 203, 205, 123, 57, 54, 28, 125},  // arrows, No-convert, Space, Right Shift, Enter, Yen
    {17, 44, 30, 31, 45, 32, 46, 33, 19},        // W Z A S X D C F R
    {21, 48, 34, 35, 49, 36, 50, 37, 23},        // Y B G H N J M K I
    {72, 80, 75, 77, 79, 82, 83, 156, 78},       // the numeric keypad
}};
constexpr std::array<int16_t, kColumns> kJoystickRow = {-1, -2, -3, -4, 0, 1, 2, 3, 4};

std::vector<int16_t> AsRow(const std::array<int16_t, kColumns>& row) { return {row.begin(), row.end()}; }

void AppendValues(std::string& text, const std::vector<int16_t>& values) {
  for (int16_t v : values) text += ", " + std::to_string(v);
  text += ",\n";
}

bool Meaningful(int16_t code, bool joystick) { return joystick ? code >= -4 && code <= 15 : code >= 0 && code <= 255; }

}  // namespace

std::array<int16_t, kColumns> KeyboardRow(int slot) { return kKeyboardRows[size_t(slot) % 4]; }
std::array<int16_t, kColumns> JoystickRow() { return kJoystickRow; }

KeyConfig Defaults(int32_t joystickCount) {
  KeyConfig config;
  for (int32_t j = 0; j < joystickCount; ++j) config.joystickPlayers.push_back(int16_t(j));
  while (config.joystickPlayers.size() < size_t(kSlots)) config.joystickPlayers.push_back(-1);
  config.keyRows.resize(kSlots);
  for (int slot = 0; slot < kSlots; ++slot)
    config.keyRows[size_t(slot)] = AsRow(config.joystickPlayers[size_t(slot)] >= 0 ? kJoystickRow : KeyboardRow(slot));
  return config;
}

std::string FileText(const KeyConfig& config) {
  std::string text = "#JOYSTICKPLACESTART#\n";
  AppendValues(text, config.joystickPlayers);
  text += "#JOYSTICKPLACEEND#\n\n/Up/Down/Left/Right/Select/Start/Kick/Punch\n\n#KEYPLACESTART#\n";
  for (const std::vector<int16_t>& row : config.keyRows) AppendValues(text, row);
  text += "#KEYPLACEEND#";
  return text;
}

KeyConfig Parse(const std::vector<std::string>& lines) {
  KeyConfig config;
  // The device line is the one right after the start marker, wherever the end marker stands; a file
  // that ends at the marker has none.
  datafile::Section devices = datafile::FindSection(lines, "#JOYSTICKPLACESTART#", "#JOYSTICKPLACEEND#");
  if (size_t(devices.First()) < lines.size())
    config.joystickPlayers = datafile::ValuesB<int16_t>(lines[size_t(devices.First())], ',');
  datafile::Section keys = datafile::FindSection(lines, "#KEYPLACESTART#", "#KEYPLACEEND#");
  config.keyRows.resize(size_t(keys.Count()));
  for (int32_t r = 0; r < keys.Count(); ++r)
    config.keyRows[size_t(r)] = datafile::ValuesB<int16_t>(lines[size_t(keys.First() + r)], ',');
  return config;
}

void Repair(KeyConfig& config, int32_t joystickCount) {
  std::vector<int16_t>& devices = config.joystickPlayers;
  while (devices.size() < size_t(kSlots)) devices.push_back(-1);
  if (config.keyRows.size() < size_t(kSlots)) config.keyRows.resize(kSlots);
  for (size_t i = 0; i < devices.size(); ++i) {
    if (devices[i] < joystickCount) continue;
    devices[i] = -1;
    if (i < size_t(kSlots)) config.keyRows[i] = AsRow(KeyboardRow(int(i)));
  }
  for (int slot = 0; slot < kSlots; ++slot) {
    const bool joystick = devices[size_t(slot)] >= 0;
    const std::array<int16_t, kColumns> defaults = joystick ? kJoystickRow : KeyboardRow(slot);
    std::vector<int16_t>& row = config.keyRows[size_t(slot)];
    for (size_t c = 0; c < size_t(kColumns); ++c) {
      if (c == row.size())
        row.push_back(defaults[c]);
      else if (!Meaningful(row[c], joystick))
        row[c] = defaults[c];
    }
  }
}

}  // namespace keyconfig

void CScreenStage::LoadKeyConfig() {
  keyconfig::KeyConfig config;
  const datafile::PlayerFile file{keyconfig::kPath, 0, "the built-in key assignments are used",
                                  "when the key configuration is saved", false};
  const datafile::PlayerFileRead read = ReadPlayerFile(file, [&] {
    config = keyconfig::Parse(fileLines);
    return std::string();
  });
  if (read == datafile::PlayerFileRead::kRead) {
    keyconfig::Repair(config, g_joystickCount);
  } else {
    config = keyconfig::Defaults(g_joystickCount);
  }
  if (read == datafile::PlayerFileRead::kMissing) {
    // No file yet: the defaults are written as a new file (a failed write is reported; the next start
    // tries again).
    lineText = keyconfig::FileText(config);
    datafile::WriteTextFile(keyconfig::kPath, lineText);
    lineText.clear();
  }
  joystickPlayers = std::move(config.joystickPlayers);
  keyRows = std::move(config.keyRows);
}
