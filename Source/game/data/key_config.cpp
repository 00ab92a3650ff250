/*
 * Builds the default key assignment, writes the file text, and parses, repairs and checks the
 * eight slots' devices and key rows; CScreenStage::LoadKeyConfig ties these together. Its reader
 * callback parses the lines into a KeyConfig while recording them in the FileRecord, repairs the
 * result against the attached joystick count, and refuses the file when a slot still cannot play.
 * Repair must run before Unusable, which checks codes only in keyboard slots because the joystick
 * slots' codes have been repaired by then.
 */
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
// The four direction columns take -1 to -4 and the five button columns take buttons 0 to 4, all
// inside the -4 to 15 that Repair keeps.
constexpr std::array<int16_t, kColumns> kJoystickRow = {-1, -2, -3, -4, 0, 1, 2, 3, 4};

// The two sections, "#JOYSTICKPLACESTART#" to "#JOYSTICKPLACEEND#" and "#KEYPLACESTART#" to "#KEYPLACEEND#".
constexpr const char* kDevices = "JOYSTICKPLACE";
constexpr const char* kKeys = "KEYPLACE";

std::vector<int16_t> AsRow(const std::array<int16_t, kColumns>& row) { return {row.begin(), row.end()}; }

// Every value is preceded by ", " and the line ends with ",", so {0, -1} becomes ", 0, -1," and
// the piece after the last comma is empty, which the drop in RowB leaves unnoted.
void AppendValues(std::string& text, const std::vector<int16_t>& values) {
  for (int16_t v : values) text += ", " + std::to_string(v);
  text += ",\n";
}

}  // namespace

std::array<int16_t, kColumns> KeyboardRow(int slot) { return kKeyboardRows[size_t(slot) % 4]; }
std::array<int16_t, kColumns> JoystickRow() { return kJoystickRow; }

// With joystickCount 2 the devices are 0, 1 and six -1; rows 0 and 1 are the joystick row, and
// rows 2 to 7 take keyboard rows 2, 3, 0, 1, 2, 3.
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

KeyConfig Parse(const std::vector<std::string>& lines, datafile::FileRecord& record) {
  KeyConfig config;
  // The device section is one-line, so joystickPlayers is set at most once; each Take comes before
  // its RowB calls so that drops are noted in that section.
  for (const datafile::DataLine& line : record.Take(lines, kDevices, datafile::SectionShape::kOneLine).lines)
    config.joystickPlayers = record.RowB<int16_t>(line);
  // Every key-section line becomes a row, in file order, with no limit on their count here;
  // Unusable checks the count.
  for (const datafile::DataLine& line : record.Take(lines, kKeys, datafile::SectionShape::kLines).lines)
    config.keyRows.push_back(record.RowB<int16_t>(line));
  return config;
}

void Repair(KeyConfig& config, int32_t joystickCount) {
  std::vector<int16_t>& devices = config.joystickPlayers;
  for (size_t i = 0; i < devices.size(); ++i) {
    // Entries that name no attached joystick, such as device 1 with one joystick, become -1;
    // entries already below 0 stay as they are.
    if (devices[i] < joystickCount) continue;
    devices[i] = -1;
    // Only slots that have a key row get their keyboard row back; entries past the eighth are only
    // reset.
    if (i < size_t(kSlots) && i < config.keyRows.size()) config.keyRows[i] = AsRow(KeyboardRow(int(i)));
  }
  for (size_t slot = 0; slot < size_t(kSlots) && slot < devices.size() && slot < config.keyRows.size(); ++slot) {
    if (devices[slot] < 0) continue;
    std::vector<int16_t>& row = config.keyRows[slot];
    for (size_t c = 0; c < size_t(kColumns) && c < row.size(); ++c)
      if (row[c] < -4 || row[c] > 15) row[c] = kJoystickRow[c];
  }
}

std::string Unusable(const KeyConfig& config, const datafile::FileRecord& record) {
  const std::string ofSlots = " of the " + std::to_string(kSlots) + " player slots";
  const std::vector<int16_t>& devices = config.joystickPlayers;
  if (devices.size() < size_t(kSlots)) return "devices are read for " + std::to_string(devices.size()) + ofSlots;
  if (config.keyRows.size() < size_t(kSlots))
    return "key rows are read for " + std::to_string(config.keyRows.size()) + ofSlots;
  const int32_t firstRow = record.Of(kKeys)->first;
  for (size_t slot = 0; slot < size_t(kSlots); ++slot) {
    const std::vector<int16_t>& row = config.keyRows[slot];
    const std::string named =
        "the key row of " + std::to_string(slot + 1) + "P (line " + std::to_string(firstRow + int32_t(slot) + 1) + ")";
    if (row.size() < size_t(kColumns))
      return named + " gives " + std::to_string(row.size()) + " of the " + std::to_string(kColumns) +
             " codes a player slot needs";
    if (devices[slot] >= 0) continue;
    for (size_t c = 0; c < size_t(kColumns); ++c)
      if (row[c] < 0 || row[c] > 255)
        return named + " holds the keyboard code " + std::to_string(row[c]) + ", outside 0 to 255";
  }
  return {};
}

}  // namespace keyconfig

void CScreenStage::LoadKeyConfig() {
  keyconfig::KeyConfig config;
  const datafile::PlayerFile file{keyconfig::kPath, 0, "the built-in key assignments are used",
                                  "when the key configuration is saved", false};
  // A file that does not give every player slot a device and nine codes it can play with is kept.
  const datafile::PlayerFileRead read = ReadPlayerFile(file, [&](datafile::FileRecord& record) {
    config = keyconfig::Parse(fileLines, record);
    keyconfig::Repair(config, g_joystickCount);
    if (std::string lacks = keyconfig::Unusable(config, record); !lacks.empty()) record.Refuse(std::move(lacks));
  });
  // A refused or unreadable file also ends with the defaults, but only a missing file gets them
  // written.
  if (read != datafile::PlayerFileRead::kRead) config = keyconfig::Defaults(g_joystickCount);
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
