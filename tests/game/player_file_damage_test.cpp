// The files the game reads at start for the player (the key assignments, the progress, the free battle's
// settings and handicaps), as the game writes them and then changed once in every way the sweep knows,
// read by the game's own loaders: the one line a file gets names every section whose values the reading
// changed, and no section that read what the file lays out for it as the whole file's reading did; the
// file is kept, and nothing taken from it, exactly when the line says so; a file the game wrote gets no
// line.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <optional>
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
using testing_support::ValuesText;

std::string SettingsText(const tables::DuelSettings& v) {
  return ValuesText(std::vector<int32_t>{v.difficulty, v.speakSpeed, v.accelType, v.influence, v.weaponMaxNum,
                                         v.charaTotal, v.partyHit, v.sameChara, v.attackLevel, v.defenceLevel,
                                         v.hardnessLevel, v.enemyAttackJudge});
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

// The file read as its loader reads it: its lines, what its reader holds and the record of the reading.
testing_support::ReaderHolds ReadAsTheGame(const StartFile& file) {
  datafile::TextCut cut;
  const std::optional<Lines> lines = file.limit == 0 ? datafile::ReadTextFile(file.path, nullptr, &cut)
                                                     : datafile::ReadBinaryFile(file.path, file.limit);
  EXPECT_TRUE(lines);
  testing_support::ReaderHolds read{lines.value_or(Lines{}), {}, {}};
  read.record = datafile::FileRecord(read.lines, cut);
  read.sections = file.held(read.lines, read.record);
  return read;
}

void Sweep(CScreenStage& s, const testing_support::TempDir& dir, const StartFile& file) {
  const Lines whole = Split(file.text);
  const bool lastEnded = file.text.ends_with("\n");
  // Writes the lines as the file and has the game load it: the one line the load said of it, and what
  // the game holds.
  const auto load = [&](const Lines& lines, std::string& game, const std::string& end = "\r\n") {
    dir.Write(file.path, testing_support::WithLineEnds(lines, end, lastEnded));
    testing::internal::CaptureStderr();
    game = file.load(s);
    const Lines said = testing_support::LinesNaming(testing::internal::GetCapturedStderr(), file.path);
    EXPECT_LE(said.size(), 1u) << testing::PrintToString(said);
    return said.empty() ? "" : said[0];
  };
  std::string game;
  EXPECT_EQ(load(whole, game, "\n"), "") << file.path << " with LF line ends";
  const std::string lfTaken = game;
  EXPECT_EQ(load(whole, game), "") << file.path << " as the game writes it";
  const testing_support::ReaderHolds intact = ReadAsTheGame(file);
  EXPECT_EQ(game, file.taken(intact.lines));
  EXPECT_EQ(lfTaken, game);

  for (const testing_support::FileChange& change : testing_support::SingleChanges(whole)) {
    SCOPED_TRACE(std::string(file.path) + ": " + change.what);
    const std::string line = load(change.lines, game);
    const testing_support::ReaderHolds read = ReadAsTheGame(file);
    testing_support::ExpectNamedAsRead(line, read, intact);
    // The file is kept, and nothing taken from it, when the line says so; else the game holds what it read.
    const bool kept = line.find("kept as it is") != std::string::npos;
    EXPECT_EQ(datafile::IsKeptUnread(file.path), kept) << line;
    EXPECT_EQ(game, kept ? file.untaken : file.taken(read.lines)) << line;
    // A line that names no section says why the reading ended early or why the file is not used.
    if (!line.empty() && testing_support::NamedSections(line).empty()) {
      EXPECT_TRUE(kept || line.find("0x1A") != std::string::npos || line.find("longer than") != std::string::npos)
          << line;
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
      std::string text = ValuesText(k.joystickPlayers);
      for (const auto& row : k.keyRows) text += ValuesText(row);
      return text;
    };
    const StartFile keyFile{
        keyconfig::kPath,
        keyconfig::FileText(keys),
        0,
        [&](const Lines& lines, datafile::FileRecord& record) {
          const keyconfig::KeyConfig read = keyconfig::Parse(lines, record);
          return Held{{"JOYSTICKPLACE", ValuesText(read.joystickPlayers)}, {"KEYPLACE", ValuesText(read.keyRows)}};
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
          return Held{{"TOTALSWITCH", ValuesText(c.switches)},
                      {"ENDINGDATA", ValuesText(std::vector<int32_t>{c.hasEnding, c.ending1, c.ending2})}};
        },
        [](const Lines& lines) {
          datafile::FileRecord record(lines);
          const progress::Contents c = progress::Parse(lines, record);
          const std::vector<int32_t> ending = {c.hasEnding, uint8_t(c.ending1), uint8_t(c.ending2)};
          return ValuesText(c.switches) + ValuesText(ending);
        },
        [](CScreenStage& g) {
          g.totalSwitchList.clear();
          g_endingSeen = {0, 0, 0};
          g.LoadTotalSave();
          const std::vector<int32_t> ending = {g_endingSeen[0], g_endingSeen[1], g_endingSeen[2]};
          return ValuesText(g.totalSwitchList) + ValuesText(ending);
        },
        ValuesText(std::vector<int32_t>{}) + ValuesText(std::vector<int32_t>{0, 0, 0})};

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
    const auto flagText = [](const std::vector<bool>& f) { return ValuesText(std::vector<int>(f.begin(), f.end())); };
    const auto loadDuel = [](CScreenStage& g) {
      testing_support::HoldDuelSettings(g, tables::DuelSettings{});
      g.LoadDuelSettings();
    };
    const StartFile settingsFile{
        tables::kDuelSettingPath,
        tables::DuelSettingsText(stored),
        plat::kTableFileLimit,
        [&](const Lines& lines, datafile::FileRecord& record) {
          return Held{{"SETTINGDATA", SettingsText(settingsRead(lines, record))}};
        },
        [&](const Lines& lines) {
          datafile::FileRecord record(lines);
          return SettingsText(settingsRead(lines, record));
        },
        [&](CScreenStage& g) {
          loadDuel(g);
          return SettingsText(testing_support::HeldDuelSettings(g));
        },
        SettingsText(tables::DuelSettings{})};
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
