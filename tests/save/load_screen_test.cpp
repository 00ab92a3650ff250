// The load screen's hand-over on the built data: a missing slot, files changed by hand (refused, with the
// reason named, when line 1 no longer matches, and when it was made to match again unless every value
// fits the game), the older settings layout, and the values that load in their own way.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "catalogue/party.h"
#include "chara/chara.h"
#include "chara/status.h"
#include "game/game_globals.h"
#include "menu/ingame_fixture.h"
#include "platform/encoding.h"
#include "save/save_writer.h"
#include "save_fixture.h"

namespace load_screen_test {

using ingame_test::Menu;
using ingame_test::Push;

// Runs one frame with player 0's input set to `p`, then clears the input so the next call's press
// is seen on its own. LoadGameMenu runs only while the mode is still -4, so once the screen has
// handed over, further frames change nothing.
void Frame(Menu& m, const Push& p = {}) {
  m.Set(0, p);
  if (m.s.mode == -4) m.s.LoadGameMenu();
  m.Set(0, {});
}

// A relative path in the same form the refusal reports use, e.g. slot 1 gives "Datas/Save1.txt".
std::string Path(int slot) { return "Datas/Save" + std::to_string(slot) + ".txt"; }

void WriteSlot(int slot, const std::string& bytes) {
  std::filesystem::create_directories("Datas");
  // Written in binary so "\r\n" line ends reach the file unchanged.
  std::ofstream(Path(slot), std::ios::binary) << bytes;
}

// The sections with every data line of one section replaced by `lines`.
std::string WithSection(const std::string& sections, const std::string& name, const std::vector<std::string>& lines) {
  // Both markers are kept and only the body is replaced. For example, WithSection(good,
  // "CHANGEDATA", {", 0, 2, 4, -1,"}) leaves ", 0, 2, 4, -1,\r\n" between them. An empty `lines`
  // gives the two markers with nothing in between.
  const std::string start = "#" + name + "START#\r\n", end = "#" + name + "END#\r\n";
  const size_t from = sections.find(start), to = sections.find(end);
  EXPECT_NE(from, std::string::npos) << name;
  std::string body;
  for (const std::string& line : lines) body += line + "\r\n";
  return sections.substr(0, from + start.size()) + body + sections.substr(to);
}

std::string Replaced(std::string text, const std::string& from, const std::string& to) {
  // Only the first occurrence is replaced. When `from` is absent, a failure is recorded and the
  // text comes back unchanged.
  const size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

// A file of these sections whose line 1 is their own check.
std::string Signed(const std::string& sections) { return save::CheckLineFor(sections).value_or("none\r\n") + sections; }

// The sections of a small game that fits the built data: one member of person 1 on side 1 with moves 3
// and 17 on and 5 off, party 0 holding items 3 and 17, the first stage.
std::string ValidSections(CScreenStage& s) {
  // Moves hold 2 when on and 1 when off; this is the state MovesIn in the check tests compares
  // against.
  Status& st = savetest::AddMember(s, "Ann", {1, 2, 3, 4});
  st.personNo = 1;
  st.side = 1;
  st.masteredMoves[3] = st.masteredMoves[17] = 2;
  st.masteredMoves[5] = 1;
  // Four parties are made; only party 0 gets items.
  for (int i = 0; i < 4; ++i) s.parties.push_back(new Party());
  s.parties[0]->AddItem(3);
  s.parties[0]->AddItem(17);
  s.specialItems.assign(18, 0);
  // The settings set from here on are written in the order of the twelve-value line the refusal
  // cases rewrite, ", 3, 2, 2, 1, 6, 4, 1, 1, 2, 2, 2, 0,". For example, "weapon limit 9" changes
  // its fifth value and "hardness 5" its eleventh.
  g_difficulty = 3;
  s.speakSpeed = 2;
  s.accelType = 2;
  s.influence = 1;
  g_weaponMaxNum = 6;
  s.minorEnemiesAtOnce = 4;
  s.minorEnemiesTotal = 1;
  g_learnTechniques = 1;
  g_attackLevel = g_defenceLevel = g_hardnessLevel = 2;
  g_enemyAttackJudge = 0;
  s.presetChoices = {0, 2, 4, 5};
  s.stageNumber = s.areaNumber = 0;
  const std::string sections = save::SectionsText(s);
  // The game is cleared once its sections are written, so every load starts from the title's empty
  // state rather than from the game built here.
  s.ReturnToTitle();
  return sections;
}

// The load screen on `slot`, from its first frame to the confirmed load.
void LoadSlot(Menu& m, int slot) {
  CScreenStage& s = m.s;
  // Enters the load screen as a fresh arrival: first step and first frame, with the slot already
  // chosen.
  s.mode = -4;
  s.modeStep = 0;
  s.firstFrame = 1;
  s.saveSlot = int16_t(slot);
  // The first frame sets the screen up. The punch opens the confirmation, x -1 moves its cursor,
  // and the last punch confirms, which tries the load.
  Frame(m);
  Frame(m, {.punch = 1});
  Frame(m, {.x = -1});
  Frame(m, {.punch = 1});
}

// After a refusal the screen is back on the slot list with the cursor at 1. Speaker 0 says the
// refusal line padded with 14 blanks. Nothing from the file is staged or applied, and gameLoaded
// stays 0.
void ExpectRefused(const CScreenStage& s) {
  EXPECT_EQ(s.mode, -4);
  EXPECT_EQ(s.modeStep, 0);
  EXPECT_EQ(s.cursorX, 1);
  ASSERT_FALSE(s.speakers.empty());
  ASSERT_NE(s.speakers[0], nullptr);
  EXPECT_EQ(s.speakers[0]->text, enc::Gbk("不能加载数据") + std::string(14, ' '));
  EXPECT_TRUE(s.loadedCharaData.rows.empty());
  EXPECT_TRUE(s.loadedPlayerData.rows.empty());
  EXPECT_TRUE(s.loadedEstablishData.empty());
  EXPECT_TRUE(s.party.empty());
  EXPECT_TRUE(s.parties.empty());
  EXPECT_TRUE(s.totalSwitches.empty());
  EXPECT_EQ(s.gameLoaded, 0);
}

TEST(LoadScreen, KickGoesToTheTitleWithTheNewGameSettingsButThePlayersAndGauges) {
  ingame_test::WithMenu(-4, 3, 0, [](Menu& m) {
    CScreenStage& s = m.s;
    s.firstFrame = 1;
    s.gameLoaded = 1;
    s.showEnemyGauges = 1;
    g_difficulty = 5;
    s.speakSpeed = 4;
    s.accelType = 0;
    s.influence = 2;
    g_weaponMaxNum = 8;
    s.minorEnemiesAtOnce = 1;
    s.minorEnemiesTotal = 2;
    g_partyHit = g_enemyAttackJudge = 1;
    g_attackLevel = 4;
    // A kick leaves for the title (mode -1) and resets the settings to the expected list's values.
    // The player count and the enemy gauge switch are the values left as they were.
    Frame(m, {.kick = 1});
    EXPECT_EQ(s.mode, -1);
    EXPECT_EQ(s.playerCount, 3);
    EXPECT_EQ(s.showEnemyGauges, 1);
    EXPECT_EQ(std::vector<int32_t>({s.gameLoaded, g_difficulty, s.speakSpeed, s.accelType, s.influence, g_weaponMaxNum,
                                    s.minorEnemiesAtOnce, s.minorEnemiesTotal, g_partyHit, g_enemyAttackJudge,
                                    s.stageNumber, g_attackLevel}),
              std::vector<int32_t>({0, 3, 2, 2, 1, 6, 4, 1, 0, 0, 0, 4}));
  });
}

TEST(LoadScreen, MissingSlotIsRefused) {
  ingame_test::WithMenu(-4, 1, 0, [](Menu& m) {
    // Removing the file makes slot 4 a missing slot whatever the fixture left there.
    std::filesystem::remove(Path(4));
    m.sounds.clear();
    testing::internal::CaptureStderr();
    LoadSlot(m, 4);
    // An empty slot is an ordinary choice, not a problem of a file: nothing is named.
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    ExpectRefused(m.s);
    EXPECT_EQ(m.Count(22), 2) << "the confirmation opened, then the load was tried";
    // The slot summary also marks slot 4 as having no file.
    EXPECT_FALSE(m.s.saveSlotSummary.saveSlotExists[4]);
    // Opening the confirmation again takes the message away at once.
    Frame(m, {.punch = 1});
    EXPECT_EQ(m.s.speakers[0], nullptr);
  });
}

TEST(LoadScreen, FilesWhoseValuesDoNotFitTheGameAreRefused) {
  ingame_test::WithMenu(-4, 1, 0, [](Menu& m) {
    CScreenStage& s = m.s;
    const std::string good = ValidSections(s);
    // This is the start of the member's line as it is written: name, person 1, side 1. The cases
    // below rewrite the person or side inside it.
    const std::string person = ",Ann, 1, 1,";
    // This is the event line up to its four "-"-bounded lists. The switch, defeated-row and
    // family-step cases fill the first, second and third of them.
    const std::string event = ", 0, 0, 0, 6, 1, -, -, -, ";
    // A family step past the size of the scenario's process parameters.
    const std::string beyondStep = std::to_string(s.processParams.size() + 3);
    // The first row index past the scenario's process rows.
    const std::string beyondRow = std::to_string(s.processRows.size());
    struct Case {
      const char* what;
      std::string sections;
      const char* why = "a value in it lies outside what the game holds";
      std::string lineOneOf = "";  // the sections whose check is line 1; empty: their own
      std::string report = "";     // the whole report, when it names another file than the slot
    };
    // `stages` is the stage count and `areas` is stage 0's area count, so each is the first index
    // past the last one.
    const std::string stages = std::to_string(s.areaStageCounts.size());
    const std::string areas = std::to_string(s.areaStageCounts[0]);
    // The whole report for a save whose stage or area has no stage file, naming that stage file
    // rather than the slot.
    const auto lacking = [](const std::string& file, const std::string& place) {
      return "morvantis: Stages/" + file + ": without it the game has no " + place +
             ", where the game saved in Datas/Save1.txt stands; nothing is loaded, and the save is kept as it is\n";
    };
    const std::vector<Case> cases = {
        {"contents changed, line 1 left as it was", Replaced(good, "-3-17-", "-3-18-"),
         "its first line does not match its contents", good},
        {"equipment index 40", WithSection(good, "EFFICACYDATA", {",-40-,-,"})},
        {"switch 10^9", WithSection(good, "EVENTDATA", {event + "-1000000000-, -, -, -,"})},
        {"defeated row beyond the scenario", WithSection(good, "EVENTDATA", {event + "-, -" + beyondRow + "-, -, -,"})},
        {"family step beyond the scenario", WithSection(good, "EVENTDATA", {event + "-, -, -" + beyondStep + "-, -,"})},
        {"move 200 switched on", Replaced(good, "-3-17-", "-3-200-")},
        {"move 255 switched off", Replaced(good, ",-5-,", ",-255-,")},
        {"an item outside the catalogue", Replaced(good, ",-3-17-,-,", ",-3-500-,-,")},
        {"an owned bit beyond the bag", Replaced(good, ",-3-17-,-,", ",-3-17-,-2-,")},
        {"speech speed -1", WithSection(good, "ESTABLISHDATA", {", 3, -1, 2, 1, 6, 4, 1, 1, 2, 2, 2, 0,"})},
        {"weapon limit 9", WithSection(good, "ESTABLISHDATA", {", 3, 2, 2, 1, 9, 4, 1, 1, 2, 2, 2, 0,"})},
        {"hardness 5", WithSection(good, "ESTABLISHDATA", {", 3, 2, 2, 1, 6, 4, 1, 1, 2, 2, 5, 0,"})},
        {"older layout: difficulty 7", WithSection(good, "ESTABLISHDATA", {", 7, 2, 2, 1, 6, 4, 0, 1,"})},
        {"older layout: three enemies in all", WithSection(good, "ESTABLISHDATA", {", 3, 2, 2, 1, 6, 4, 2, 1,"})},
        {"two party records", WithSection(good, "PLAYERDATA", {", 1, 0,-,-, 0,-,", ", 1, 0,-,-, 0,-,"})},
        {"money below 0", Replaced(good, "#\r\n, 0, 0,-3-17-,", "#\r\n, -1, 0,-3-17-,")},
        {"tokens below 0", Replaced(good, "#\r\n, 0, 0,-3-17-,", "#\r\n, 0, -5,-3-17-,")},
        {"bank money below 0", Replaced(good, ",-3-17-,-, 0,-,", ",-3-17-,-, -2147483648,-,")},
        {"no party member", WithSection(good, "CHARADATA", {})},
        {"a person without a story row", Replaced(good, person, ",Ann, " + std::to_string(s.charaRows.size()) + ", 1,")},
        // The side is the party slot the member held (1 to 4), or 0 when benched: a lone member on any
        // other side leaves the player set-up nobody to offer.
        {"side 2147483647", Replaced(good, person, ",Ann, 1, 2147483647,")},
        {"side 5", Replaced(good, person, ",Ann, 1, 5,")},
        {"side -1", Replaced(good, person, ",Ann, 1, -1,")},
        {"a stage that does not exist", WithSection(good, "AREADATA", {", " + stages + ", 0,"}), "", "",
         lacking("Stage" + stages + "-0.txt", "stage " + stages + ", area 0")},
        {"an area that does not exist", WithSection(good, "AREADATA", {", 0, " + areas + ","}), "", "",
         lacking("Stage0-" + areas + ".txt", "stage 0, area " + areas)},
        {"a stage far beyond the last names the file where the stages end",
         WithSection(good, "AREADATA", {", 40, 2,"}), "", "", lacking("Stage" + stages + "-0.txt", "stage 40, area 2")},
        {"stage -1", WithSection(good, "AREADATA", {", -1, 0,"})},
        {"area -1", WithSection(good, "AREADATA", {", 0, -1,"})},
        {"cut short", good.substr(0, good.find("#PLAYERDATAEND#")),
         "PLAYERDATA: no end marker, read nothing, lines 10 to 13 not read; EFFICACYDATA, ESTABLISHDATA, "
         "CHANGEDATA, AREADATA, EVENTDATA and EXPANDEVENTDATA: no markers, read nothing; its first line does not "
         "match its contents",
         good},
        {"a preset without a story row", WithSection(good, "CHANGEDATA", {", 0, 2, 4, -1,"})},
    };
    for (const Case& c : cases) {
      SCOPED_TRACE(c.what);
      s.ReturnToTitle();
      const std::string lineOne = save::CheckLineFor(c.lineOneOf.empty() ? c.sections : c.lineOneOf).value_or("");
      WriteSlot(1, lineOne + c.sections);
      testing::internal::CaptureStderr();
      LoadSlot(m, 1);
      // The slot's report is "morvantis: Datas/Save1.txt: " plus the reason and a fixed ending.
      // The stage cases expect their own full report instead.
      EXPECT_EQ(testing::internal::GetCapturedStderr(),
                c.report.empty() ? std::string("morvantis: Datas/Save1.txt: ") + c.why +
                                       "; nothing is loaded, and the file is kept as it is\n"
                                 : c.report);
      ExpectRefused(s);
    }
    // The file they were made from loads.
    WriteSlot(1, Signed(good));
    // The same slot, reached the same way, now loads: mode -2 is the hand-over and gameLoaded
    // becomes 1.
    LoadSlot(m, 1);
    EXPECT_EQ(s.mode, -2);
    EXPECT_EQ(s.gameLoaded, 1);
  });
}

TEST(LoadScreen, ValuesThatLoadInTheirOwnWay) {
  ingame_test::WithMenu(-4, 1, 0, [](Menu& m) {
    CScreenStage& s = m.s;
    const std::string good = ValidSections(s);
    struct Case {
      const char* what;
      std::string sections;
      std::function<void(const CScreenStage&)> check;
    };
    const std::vector<Case> cases = {
        {"older settings layout", WithSection(good, "ESTABLISHDATA", {", 4, 1, 3, 0, 5, 2, 1, 7,"}),
         [](const CScreenStage& s) {
           EXPECT_EQ(g_difficulty, 4);
           EXPECT_EQ(s.minorEnemiesAtOnce, 2);
           EXPECT_EQ(s.minorEnemiesTotal, 2);
           EXPECT_EQ(g_enemyAttackJudge, 1);
           EXPECT_EQ(g_learnTechniques, 0);
           EXPECT_EQ(g_attackLevel, 4);
           EXPECT_EQ(g_defenceLevel, 0);
           EXPECT_EQ(g_hardnessLevel, 3);
         }},
        {"move 255 switched on", Replaced(good, "-3-17-", "-255-"),
         [](const CScreenStage& s) {
           const Status& st = *s.party[0]->status;
           for (size_t k = 0; k < 180; ++k) {
             const uint8_t expected = k < 144 ? 2 : 0;
             EXPECT_EQ(st.masteredMoves[k], k == 5 ? 1 : expected) << k;
           }
         }},
        {"equipment in both lists", WithSection(good, "EFFICACYDATA", {",-4-8-,-4-,"}),
         [](const CScreenStage& s) {
           std::vector<uint8_t> expected(18, 0);
           expected[4] = 1;
           expected[8] = 2;
           EXPECT_EQ(s.specialItems, expected);
         }},
        {"no presets", WithSection(good, "CHANGEDATA", {}),
         [](const CScreenStage& s) { EXPECT_EQ(s.presetChoices, (std::vector<int32_t>{9, 8, 7, 6})); }},
        {"money, tokens and bank money at the largest amount",
         WithSection(good, "PLAYERDATA", std::vector<std::string>(4, ", 2147483647, 2147483647,-,-, 2147483647,-,")),
         [](const CScreenStage& s) {
           ASSERT_EQ(s.parties.size(), 4u);
           EXPECT_EQ(s.parties[0]->money, INT32_MAX);
           EXPECT_EQ(s.parties[0]->tokens, INT32_MAX);
           EXPECT_EQ(s.parties[0]->storedMoney, INT32_MAX);
         }},
        {"a bag of 17 items (the hall hands over prizes used on the spot to a full bag)",
         Replaced(good, ",-3-17-,-,", ",-1-2-3-4-5-6-7-8-9-10-11-12-13-14-15-16-17-,-16-,"),
         [](const CScreenStage& s) {
           ASSERT_EQ(s.parties[0]->items.size(), 17u);
           EXPECT_EQ(s.parties[0]->items.back(), 17);
           EXPECT_TRUE(s.parties[0]->inUse[16]);
         }},
        {"a benched member", Replaced(good, ",Ann, 1, 1,", ",Ann, 1, 0,"),
         [](const CScreenStage& s) { EXPECT_EQ(s.setupCandidates, std::vector<int32_t>{0}); }},
        {"a member on the fourth slot", Replaced(good, ",Ann, 1, 1,", ",Ann, 1, 4,"),
         [](const CScreenStage& s) { EXPECT_EQ(s.setupCandidates, std::vector<int32_t>{0}); }},
        {"party records of the older layout", WithSection(good, "PLAYERDATA", {", 5, 1,-,-,", ", 6, 2,-,-,", ", 7, 3,-,-,", ", 8, 4,-,-,"}),
         [](const CScreenStage& s) {
           ASSERT_EQ(s.parties.size(), 4u);
           EXPECT_EQ(s.parties[3]->money, 8);
           EXPECT_EQ(s.parties[3]->tokens, 4);
           EXPECT_EQ(s.parties[3]->storedMoney, 0);
           EXPECT_TRUE(s.parties[0]->items.empty());
         }},
    };
    for (const Case& c : cases) {
      SCOPED_TRACE(c.what);
      s.ReturnToTitle();
      // These globals are reset before each case so the cases that expect them unchanged see the
      // values set here, not those of an earlier load.
      g_learnTechniques = 0;
      g_attackLevel = 4;
      g_defenceLevel = 0;
      g_hardnessLevel = 3;
      s.presetChoices = {9, 8, 7, 6};
      s.setupCandidates.clear();  // the player set-up empties it after every load
      // Each file is signed with its own check, so only its values decide whether it loads.
      WriteSlot(2, Signed(c.sections));
      LoadSlot(m, 2);
      // The check runs only on a loaded game; a refusal stops the case here.
      ASSERT_EQ(s.mode, -2);
      c.check(s);
    }
  });
}

}  // namespace load_screen_test
