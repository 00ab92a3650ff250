// A save slot as the game writes it, changed once in every way the sweep knows and loaded from the load
// screen: the one line the load gives names every section whose staged values the reading changed, and
// no section that read the lines the file lays out for it (but one without its start marker); the slot is
// refused, with the reason after the facts, exactly when the game loads nothing; a slot as written loads
// without a line.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "game/data/data_file.h"
#include "game/data/file_record.h"
#include "menu/ingame_fixture.h"
#include "save/save_reader.h"
#include "support/build_paths.h"
#include "support/file_changes.h"

namespace slot_damage_test {

using Lines = std::vector<std::string>;
using Held = std::map<std::string, std::string>;

template <class T>
std::string Text(const std::vector<T>& values) {
  std::string text;
  for (const T& v : values) {
    if constexpr (std::is_same_v<T, std::string>)
      text += v + ",";
    else
      text += std::to_string(v) + ",";
  }
  return text + ";";
}

template <class T>
std::string Text(const std::vector<std::vector<T>>& rows) {
  std::string text;
  for (const auto& row : rows) text += Text(row);
  return text + "|";
}

std::string Text(const LoadedCharaSection& c) {
  return Text(c.rows) + Text(c.names) + Text(c.onMovesText) + Text(c.offMovesText);
}

// What the reader stages of each section of the file read as `lines`, and its record.
Held Staged(const Lines& lines, datafile::FileRecord& record) {
  save::StagedSave s = save::ReadSave(lines);
  record = s.record;
  const LoadedPlayerSection& p = s.playerData;
  const LoadedEventSection& e = s.eventData;
  return {{"CHARADATA", Text(s.charaData)},
          {"OUTDATA", Text(s.outData)},
          {"PLAYERDATA", Text(p.rows) + Text(p.bagText) + Text(p.ownedText) + Text(p.items2Text)},
          {"EFFICACYDATA", s.efficacyData.onText + "," + s.efficacyData.offText},
          {"ESTABLISHDATA", Text(s.establishData)},
          {"CHANGEDATA", Text(s.changeData)},
          {"AREADATA", Text(s.areaData)},
          {"EVENTDATA", Text(e.values) + Text(e.listTexts)},
          {"EXPANDEVENTDATA", Text(s.expandEventData)}};
}

// The load screen on slot 1, from its first frame to the confirmed load.
void LoadSlotOne(ingame_test::Menu& m) {
  CScreenStage& s = m.s;
  const auto frame = [&](const ingame_test::Push& p) {
    m.Set(0, p);
    if (s.mode == -4) s.LoadGameMenu();
    m.Set(0, {});
  };
  s.mode = -4;
  s.modeStep = 0;
  s.firstFrame = 1;
  s.saveSlot = 1;
  frame({});
  frame({.punch = 1});
  frame({.x = -1});
  frame({.punch = 1});
}

TEST(SlotDamage, EachSingleChangeIsNamedByWhatTheReaderStages) {
  const std::string written = testing_support::FixtureBytes("town_visit_save.txt");
  const Lines whole = datafile::EditableBinaryLines(written);
  ASSERT_EQ(testing_support::WithCrLf(whole), written);
  const std::string path = "Datas/Save1.txt";
  ingame_test::WithMenu(-4, 1, 0, [&](ingame_test::Menu& m) {
    CScreenStage& s = m.s;
    struct Result {
      std::string line;
      bool loaded = false;
      Lines read;
      Held held;
      datafile::FileRecord record;
    };
    const auto load = [&](const Lines& lines) {
      Result r;
      const std::string bytes = testing_support::WithCrLf(lines);
      std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
      testing::internal::CaptureStderr();
      LoadSlotOne(m);
      const Lines said = testing_support::LinesNaming(testing::internal::GetCapturedStderr(), path);
      EXPECT_LE(said.size(), 1u) << testing::PrintToString(said);
      r.line = said.empty() ? "" : said[0];
      r.loaded = s.mode == -2;
      if (r.loaded) s.ReturnToTitle();
      r.read = datafile::EditableBinaryLines(bytes);
      r.held = Staged(r.read, r.record);
      return r;
    };
    const Result intact = load(whole);
    EXPECT_EQ(intact.line, "");
    EXPECT_TRUE(intact.loaded);

    size_t changes = 0;
    for (const testing_support::FileChange& change : testing_support::SingleChanges(whole)) {
      SCOPED_TRACE(change.what);
      ++changes;
      const Result r = load(change.lines);
      const std::set<std::string> named = testing_support::NamedSections(r.line);
      for (const auto& [section, value] : r.held) {
        const bool changed = value != intact.held.at(section);
        if (changed) {
          EXPECT_TRUE(named.count(section)) << section << " stages other values; the line: " << r.line;
        } else if (testing_support::ReadsAsLaidOut(r.read, r.record, intact.read, intact.record, section)) {
          EXPECT_FALSE(named.count(section)) << section << "; the line: " << r.line;
        }
      }
      // Refused exactly when nothing is loaded; a slot that loads as it is read gets no line.
      EXPECT_EQ(r.line.ends_with("; nothing is loaded, and the file is kept as it is"), !r.loaded) << r.line;
      if (r.loaded && named.empty()) {
        EXPECT_EQ(r.line, "");
      }
    }
    EXPECT_GT(changes, 150u);
  });
}

}  // namespace slot_damage_test
