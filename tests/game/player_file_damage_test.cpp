// The files the game reads at start for the player (the key assignments, the progress, the free battle's
// settings and handicaps), as the game writes them and then changed once in every way the sweep knows,
// read by the game's own loaders: the one line a file gets names every section whose values the reading
// changed, and no section that read the lines the file lays out for it (but one without its start
// marker); the file is kept, and nothing taken from it, exactly when the line says so; a file the game
// wrote gets no line.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "game/data/data_file.h"
#include "game/data/file_record.h"
#include "game/data/key_config.h"
#include "game/game_globals.h"
#include "game/screen_stage.h"
#include "game/tables/duel_settings.h"
#include "game/tables/progress_file.h"
#include "platform/text_file.h"
#include "shell/input_devices.h"
#include "support/duel_settings_held.h"
#include "support/file_changes.h"
#include "support/game_run.h"
#include "support/temp_dir.h"

namespace player_file_damage_test {

using Lines = std::vector<std::string>;
using Held = std::map<std::string, std::string>;

template <class T>
std::string Text(const std::vector<T>& values) {
  std::string text;
  for (const T& v : values) text += std::to_string(v) + ",";
  return text + ";";
}

std::string Text(const tables::DuelSettings& v) {
  return Text(std::vector<int32_t>{v.difficulty, v.speakSpeed, v.accelType, v.influence, v.weaponMaxNum, v.charaTotal,
                                   v.partyHit, v.sameChara, v.attackLevel, v.defenceLevel, v.hardnessLevel,
                                   v.enemyAttackJudge});
}

Lines Split(const std::string& text) {
  Lines lines;
  size_t at = 0;
  for (size_t end; (end = text.find('\n', at)) != std::string::npos; at = end + 1)
    lines.push_back(text.substr(at, end - at));
  if (at < text.size()) lines.push_back(text.substr(at));
  return lines;
}

// One file the game reads at start, as the game writes it.
struct StartFile {
  const char* path;
  std::string text;  // LF line ends
  size_t limit;      // 0: read in text mode
  // What the reader holds of each section, read from `lines` as the game reads them.
  std::function<Held(const Lines&, datafile::FileRecord&)> held;
  // What the game holds when it takes the file read as `lines`.
  std::function<std::string(const Lines&)> taken;
  // The game's loader at start, and what the game then holds.
  std::function<std::string(CScreenStage&)> load;
  std::string untaken;  // what the game holds when it takes nothing from the file
};

// The file at `path` read as its loader reads it, with the record of the reading.
Lines ReadAsTheGame(const StartFile& file, datafile::FileRecord& record) {
  datafile::TextCut cut;
  const std::optional<Lines> lines = file.limit == 0 ? datafile::ReadTextFile(file.path, nullptr, &cut)
                                                     : datafile::ReadBinaryFile(file.path, file.limit);
  EXPECT_TRUE(lines);
  record = datafile::FileRecord(lines.value_or(Lines{}), cut);
  return lines.value_or(Lines{});
}

// The texts of the lines the record says a section took.
void Sweep(CScreenStage& s, const testing_support::TempDir& dir, const StartFile& file) {
  const Lines whole = Split(file.text);
  const bool lastEnded = file.text.ends_with("\n");
  // Writes the lines as the file, has the game load it, and reads it as the game does: the one line the
  // load said of it, what the game holds, what the reader holds and its record.
  struct Result {
    std::string line, game;
    Lines read;
    Held held;
    datafile::FileRecord record;
  };
  const auto load = [&](const Lines& lines) {
    Result r;
    dir.Write(file.path, testing_support::WithCrLf(lines, lastEnded));
    testing::internal::CaptureStderr();
    r.game = file.load(s);
    const Lines said = testing_support::LinesNaming(testing::internal::GetCapturedStderr(), file.path);
    EXPECT_LE(said.size(), 1u) << testing::PrintToString(said);
    r.line = said.empty() ? "" : said[0];
    r.read = ReadAsTheGame(file, r.record);
    r.held = file.held(r.read, r.record);
    return r;
  };
  const Result intact = load(whole);
  EXPECT_EQ(intact.line, "") << file.path << " as the game writes it";
  EXPECT_EQ(intact.game, file.taken(intact.read));

  for (const testing_support::FileChange& change : testing_support::SingleChanges(whole)) {
    SCOPED_TRACE(std::string(file.path) + ": " + change.what);
    const Result r = load(change.lines);
    const std::set<std::string> named = testing_support::NamedSections(r.line);
    for (const auto& [section, value] : r.held) {
      const bool changed = value != intact.held.at(section);
      if (changed) {
        EXPECT_TRUE(named.count(section)) << section << " holds other values; the line: " << r.line;
      } else if (testing_support::ReadsAsLaidOut(r.read, r.record, intact.read, intact.record, section)) {
        EXPECT_FALSE(named.count(section)) << section << "; the line: " << r.line;
      }
    }
    // The file is kept, and nothing taken from it, when the line says so; else the game holds what it read.
    const bool kept = r.line.find("kept as it is") != std::string::npos;
    EXPECT_EQ(datafile::IsKeptUnread(file.path), kept) << r.line;
    EXPECT_EQ(r.game, kept ? file.untaken : file.taken(r.read)) << r.line;
    // A line that names no section says why the reading ended early or why the file is not used.
    if (!r.line.empty() && named.empty()) {
      EXPECT_TRUE(kept || r.line.find("0x1A") != std::string::npos || r.line.find("longer than") != std::string::npos)
          << r.line;
    }
  }
}

TEST(PlayerFileDamage, EachSingleChangeIsNamedByWhatItsReaderThenHolds) {
  testing_support::TempDir dir;
  testing_support::CopyBuiltData(dir.path());
  RunFrames(dir, 1, [&](CScreenStage& s) {
    // Every row and the device line unlike any other, so that a row read from another line shows.
    keyconfig::KeyConfig keys = keyconfig::Defaults(0);
    for (size_t r = 0; r < keys.keyRows.size(); ++r) keys.keyRows[r][8] = int16_t(60 + r);
    keys.joystickPlayers = {-1, -2, -3, -4, -5, -6, -7, -8};
    const auto keyText = [](const keyconfig::KeyConfig& k) {
      std::string text = Text(k.joystickPlayers);
      for (const auto& row : k.keyRows) text += Text(row);
      return text;
    };
    const StartFile keyFile{
        keyconfig::kPath,
        keyconfig::FileText(keys),
        0,
        [&](const Lines& lines, datafile::FileRecord& record) {
          const keyconfig::KeyConfig read = keyconfig::Parse(lines, record);
          std::string rows;
          for (const auto& row : read.keyRows) rows += Text(row);
          return Held{{"JOYSTICKPLACE", Text(read.joystickPlayers)}, {"KEYPLACE", rows}};
        },
        [&](const Lines& lines) {
          datafile::FileRecord record(lines);
          keyconfig::KeyConfig read = keyconfig::Parse(lines, record);
          keyconfig::Repair(read, g_joystickCount);
          return keyText(read);
        },
        [&](CScreenStage& g) {
          g.LoadKeyConfig();
          return keyText({g.joystickPlayers, g.keyRows});
        },
        keyText(keyconfig::Defaults(g_joystickCount))};

    const StartFile progressFile{
        progress::kPath,
        progress::FileText({0, 5, 12}, {1, 3, 1}),
        plat::kSaveFileLimit,
        [](const Lines& lines, datafile::FileRecord& record) {
          const progress::Contents c = progress::Parse(lines, record);
          return Held{{"TOTALSWITCH", Text(c.switches)},
                      {"ENDINGDATA", Text(std::vector<int32_t>{c.hasEnding, c.ending1, c.ending2})}};
        },
        [](const Lines& lines) {
          datafile::FileRecord record(lines);
          const progress::Contents c = progress::Parse(lines, record);
          return Text(c.switches) + Text(std::vector<int32_t>{c.hasEnding, uint8_t(c.ending1), uint8_t(c.ending2)});
        },
        [](CScreenStage& g) {
          g.totalSwitchList.clear();
          g_endingSeen = {0, 0, 0};
          g.LoadTotalSave();
          const std::vector<int32_t> ending = {g_endingSeen[0], g_endingSeen[1], g_endingSeen[2]};
          return Text(g.totalSwitchList) + Text(ending);
        },
        Text(std::vector<int32_t>{}) + Text(std::vector<int32_t>{0, 0, 0})};

    // Settings unlike the defaults, and handicap flags with some on; each read while the other file stands
    // as the set-up writes it.
    const tables::DuelSettings stored{3, 2, 1, 2, 5, 1, 1, 0, 4, 1, 3, 0};
    std::vector<bool> flags(tables::kHandiFlags, false);
    flags[0] = flags[7] = flags[39] = true;
    dir.Write(tables::kDuelSettingPath, plat::ToCrLf(tables::DuelSettingsText(stored)));
    dir.Write(tables::kDuelHandiPath, plat::ToCrLf(tables::DuelHandicapsText(flags)));
    const auto settingsRead = [](const Lines& lines, datafile::FileRecord& record) {
      tables::DuelSettings read;
      tables::ApplyDuelSettings(lines, record, read);
      return read;
    };
    const auto flagText = [](const std::vector<bool>& f) { return Text(std::vector<int>(f.begin(), f.end())); };
    const auto loadDuel = [](CScreenStage& g) {
      testing_support::HoldDuelSettings(g, tables::DuelSettings{});
      g.LoadDuelSettings();
    };
    const StartFile settingsFile{
        tables::kDuelSettingPath,
        tables::DuelSettingsText(stored),
        plat::kTableFileLimit,
        [&](const Lines& lines, datafile::FileRecord& record) {
          return Held{{"SETTINGDATA", Text(settingsRead(lines, record))}};
        },
        [&](const Lines& lines) {
          datafile::FileRecord record(lines);
          return Text(settingsRead(lines, record));
        },
        [&](CScreenStage& g) {
          loadDuel(g);
          return Text(testing_support::HeldDuelSettings(g));
        },
        Text(tables::DuelSettings{})};
    const StartFile flagsFile{
        tables::kDuelHandiPath,
        tables::DuelHandicapsText(flags),
        plat::kTableFileLimit,
        [&](const Lines& lines, datafile::FileRecord& record) {
          return Held{{"HANDIDATA", flagText(tables::ParseDuelHandicaps(lines, record))}};
        },
        [&](const Lines& lines) {
          datafile::FileRecord record(lines);
          return flagText(tables::ParseDuelHandicaps(lines, record));
        },
        [&](CScreenStage& g) {
          loadDuel(g);
          return flagText(g.duelHandiFlags);
        },
        flagText(std::vector<bool>(tables::kHandiFlags, false))};

    for (const StartFile* file : {&keyFile, &progressFile, &settingsFile, &flagsFile}) {
      Sweep(s, dir, *file);
      dir.Write(file->path, plat::ToCrLf(file->text));
    }
  });
}

}  // namespace player_file_damage_test
