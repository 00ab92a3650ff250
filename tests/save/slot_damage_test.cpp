// A save slot as the game writes it, changed once in every way the sweep knows and loaded from the load
// screen: the one line the load gives names every section whose staged values the reading changed, and no
// section that read what the file lays out for it as the whole file's reading did; the slot is refused,
// with the reason after the facts, exactly when the game loads nothing; a slot as written loads without a
// line.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "game/data/data_file.h"
#include "menu/ingame_fixture.h"
#include "save/save_reader.h"
#include "support/build_paths.h"
#include "support/file_changes.h"

namespace slot_damage_test {

using Lines = std::vector<std::string>;
using testing_support::ValuesText;

std::string CharaText(const LoadedCharaSection& c) {
  return ValuesText(c.rows) + ValuesText(c.names) + ValuesText(c.onMovesText) + ValuesText(c.offMovesText);
}

// What the reader stages of each section of a slot file of these bytes, and its record.
testing_support::ReaderHolds Staged(const std::string& bytes) {
  const Lines lines = datafile::EditableBinaryLines(bytes);
  save::StagedSave s = save::ReadSave(lines);
  const LoadedPlayerSection& p = s.playerData;
  const LoadedEventSection& e = s.eventData;
  return {lines,
          {{"CHARADATA", CharaText(s.charaData)},
           {"OUTDATA", CharaText(s.outData)},
           {"PLAYERDATA",
            ValuesText(p.rows) + ValuesText(p.bagText) + ValuesText(p.ownedText) + ValuesText(p.items2Text)},
           {"EFFICACYDATA", s.efficacyData.onText + "," + s.efficacyData.offText},
           {"ESTABLISHDATA", ValuesText(s.establishData)},
           {"CHANGEDATA", ValuesText(s.changeData)},
           {"AREADATA", ValuesText(s.areaData)},
           {"EVENTDATA", ValuesText(e.values) + ValuesText(e.listTexts)},
           {"EXPANDEVENTDATA", ValuesText(s.expandEventData)}},
          s.record};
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
  ASSERT_EQ(testing_support::WithLineEnds(whole), written);
  const std::string path = "Datas/Save1.txt";
  ingame_test::WithMenu(-4, 1, 0, [&](ingame_test::Menu& m) {
    CScreenStage& s = m.s;
    // Writes the bytes as slot 1 and loads it: the one line the load said of it, and whether it loaded.
    const auto load = [&](const std::string& bytes, bool& loaded) {
      std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
      testing::internal::CaptureStderr();
      LoadSlotOne(m);
      const Lines said = testing_support::LinesNaming(testing::internal::GetCapturedStderr(), path);
      EXPECT_LE(said.size(), 1u) << testing::PrintToString(said);
      loaded = s.mode == -2;
      if (loaded) s.ReturnToTitle();
      return said.empty() ? "" : said[0];
    };
    bool loaded = false;
    EXPECT_EQ(load(testing_support::WithLineEnds(whole, "\n"), loaded), "") << "LF line ends";
    EXPECT_TRUE(loaded);
    EXPECT_EQ(load(written, loaded), "");
    EXPECT_TRUE(loaded);
    const testing_support::ReaderHolds intact = Staged(written);

    size_t changes = 0;
    for (const testing_support::FileChange& change : testing_support::SingleChanges(whole)) {
      SCOPED_TRACE(change.what);
      ++changes;
      const std::string bytes = testing_support::WithLineEnds(change.lines);
      const std::string line = load(bytes, loaded);
      testing_support::ExpectNamedAsRead(line, Staged(bytes), intact);
      // Refused exactly when nothing is loaded; a slot that loads as it is read gets no line.
      EXPECT_EQ(line.ends_with("; nothing is loaded, and the file is kept as it is"), !loaded) << line;
      if (loaded && testing_support::NamedSections(line).empty()) {
        EXPECT_EQ(line, "");
      }
    }
    EXPECT_GT(changes, 150u);
  });
}

}  // namespace slot_damage_test
