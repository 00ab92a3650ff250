#include "game/tables/progress_file.h"

#include <cstdio>
#include <set>

#include "game/data/data_file.h"
#include "game/game_globals.h"
#include "game/screen_stage.h"
#include "game/tables/progress_check.h"
#include "game/tables/routed_row.h"
#include "platform/encoding.h"
#include "platform/problem_log.h"
#include "platform/window.h"

namespace progress {

Contents Parse(const std::vector<std::string>& lines, datafile::FileRecord& record) {
  Contents c;
  if (!lines.empty()) {
    c.hasCheckLine = true;
    c.storedCheck = lines[0];
    record.TakeItself(0);
  }
  // The list text of the last data line counts.
  std::string_view listText;
  for (const datafile::DataLine& line : record.Take(lines, "TOTALSWITCH", datafile::SectionShape::kLines).lines)
    listText = tables::FieldAt(tables::Fields(line.text), 0);
  c.switches = datafile::ValuesA<int32_t>(listText, '-');

  // Only a file that reached an ending holds its section, and only with both of its markers is it read.
  const datafile::TakenSection ending =
      record.Take(lines, "ENDINGDATA", datafile::SectionShape::kBothMarkers, /*optional=*/true);
  c.hasEnding = ending.bothMarkers;
  std::vector<int32_t> values;
  for (const datafile::DataLine& line : ending.lines) {
    const std::vector<std::string_view> fields = tables::Fields(line.text);
    for (size_t k = 0; k < 2 && k < fields.size(); ++k) values.push_back(datafile::ToLong(fields[k]));
  }
  if (values.size() > 0) c.ending1 = values[0];
  if (values.size() > 1) c.ending2 = values[1];
  return c;
}

std::string RecomputedCheck(const Contents& c) { return CheckLine(c.switches, c.hasEnding, c.ending1, c.ending2); }

bool Matches(const Contents& c) { return c.hasCheckLine && RecomputedCheck(c) == c.storedCheck; }

void MergeSwitches(const std::vector<bool>& switches, std::vector<int32_t>& list) {
  std::set<int32_t> recorded(list.begin(), list.end());
  for (size_t i = 0; i < switches.size(); ++i)
    if (switches[i] && recorded.insert(int32_t(i)).second) list.push_back(int32_t(i));
}

std::string FileText(const std::vector<int32_t>& list, const std::array<uint8_t, 3>& endingSeen) {
  const bool hasEnding = endingSeen[0] != 0;
  std::string text = CheckLine(list, hasEnding, endingSeen[1], endingSeen[2]) + "\n";
  text += "#TOTALSWITCHSTART#\n, ";
  for (int32_t index : list) text += "-" + std::to_string(index);
  text += "-,\n#TOTALSWITCHEND#\n";
  if (hasEnding)
    text += "\n#ENDINGDATASTART#\n, " + std::to_string(endingSeen[1]) + ", " + std::to_string(endingSeen[2]) +
            ",\n#ENDINGDATAEND#\n";
  return text;
}

}  // namespace progress

void CScreenStage::LoadTotalSave() {
  // Nothing is taken from a file that cannot be read, is damaged or fails its check, and it is kept: the
  // next write moves it aside first.
  const datafile::PlayerFile file{progress::kPath, plat::kSaveFileLimit, "no progress is taken from it",
                                  "before the progress is next written", false};
  progress::Contents contents;
  bool failsItsCheck = false;
  const datafile::PlayerFileRead read = ReadPlayerFile(file, [&](datafile::FileRecord& record) {
    contents = progress::Parse(fileLines, record);
    failsItsCheck = !progress::Matches(contents);
    // A file without a line has nothing to check: its record says it holds no line.
    if (failsItsCheck) record.Refuse(contents.hasCheckLine ? "its first line does not match its contents" : "");
  });
  if (read == datafile::PlayerFileRead::kMissing) {
    g_endingSeen = {0, 0, 0};
    totalSwitchList.push_back(0);
    SaveTotalSave();
    return;
  }
  if (read == datafile::PlayerFileRead::kRead) {
    totalSwitchList.insert(totalSwitchList.end(), contents.switches.begin(), contents.switches.end());
    g_endingSeen[0] = contents.hasEnding ? 1 : 0;
    g_endingSeen[1] = datafile::Narrow<uint8_t>(contents.ending1);
    g_endingSeen[2] = datafile::Narrow<uint8_t>(contents.ending2);
    return;
  }
  if (!failsItsCheck) return;
  // The player is shown the check the file should hold, and the one it holds as it holds it: a line of up
  // to 64 bytes whole (every check line the writer makes, 33 bytes at most, among them), a longer one cut
  // after 64 bytes.
  const std::string text = enc::Cp932("セーブデータを読み込めません ") + progress::RecomputedCheck(contents);
  const std::string caption = enc::Cp932("警告 ") + plat::Shown(contents.storedCheck, progress::kLongestCheckShown);
  win::MessageBox(nullptr, text.c_str(), caption.c_str(), win::MB_OK);
}

void CScreenStage::SaveTotalSave() {
  progress::MergeSwitches(totalSwitches, totalSwitchList);
  workText = progress::FileText(totalSwitchList, g_endingSeen);
  std::snprintf(pathBuffer, sizeof pathBuffer, "%s", progress::kPath);
  // A file refused or unread at start is moved aside by the write, never written over; when it
  // cannot be moved, nothing is written.
  datafile::WriteTextFile(pathBuffer, workText);
  workText.clear();
}
