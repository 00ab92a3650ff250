// The save and load screens on the built data: the slot list and its cursor, a save with its message,
// a failed save, a load through the title's continue item, refused files and what a loaded game holds.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "catalogue/family.h"
#include "catalogue/party.h"
#include "chara/chara.h"
#include "chara/status.h"
#include "com/com_action.h"
#include "game/game_globals.h"
#include "menu/ingame_fixture.h"
#include "platform/encoding.h"
#include "platform/text_file.h"
#include "save/load_limits.h"
#include "save/save_writer.h"
#include "save/slot_screen.h"
#include "save/slot_summary.h"
#include "save_fixture.h"
#include "support/file_size_limit.h"

namespace save_screens_test {

using ingame_test::Menu;
using ingame_test::Push;

// One frame of the screen of the current mode with player 0's pushes.
void Frame(Menu& m, const Push& p = {}) {
  // The pushes last for this one call and are cleared right after, so each press in these tests is
  // exactly one frame and never carries into the next.
  m.Set(0, p);
  // Only modes -1, -4 and 8 run a screen (title, load, save); any other mode, such as 2 after
  // leaving or -2 after a load, runs nothing here.
  switch (m.s.mode) {
    case -1: m.s.TitleMenu(); break;
    case -4: m.s.LoadGameMenu(); break;
    case 8: m.s.SaveMenu(); break;
    default: break;
  }
  m.Set(0, {});
  // The first speaker's wait counts down once per frame, which is why the save test expects 166 -
  // 1 right after the save frame.
  if (!m.s.speakWait.empty() && m.s.speakWait[0] > 0) --m.s.speakWait[0];
}

// Clearing the step, frame counter and first-frame flag makes the next Frame start the screen
// afresh with the cursor on the given slot; SlotCursor reuses it for the load screen by
// overwriting mode afterwards.
void EnterSaveScreen(CScreenStage& s, int slot) {
  s.mode = 8;
  s.modeStep = 0;
  s.firstFrame = 1;
  s.modeFrame = 0;
  s.saveSlot = int16_t(slot);
}

// Punch, Left, Punch: the confirmation opened on the slot and its first choice taken.
void Confirm(Menu& m) {
  Frame(m, {.punch = 1});
  // Left puts the confirmation's cursor on cursorX 0; SlotCursor shows Right moving it to 1, where
  // Punch cancels.
  Frame(m, {.x = -1});
  Frame(m, {.punch = 1});
}

// A path relative to the working directory, the same place the screens write to, as the exists
// checks after a save show.
std::string Path(int slot) { return "Datas/Save" + std::to_string(slot) + ".txt"; }

// A story game that fits the built data: three members (sides 1, 0 and 2), an outsider, four party
// records, equipment, settings, a place and progress with one family.
struct Game {
  // Pointers to the statuses of the three party members, in the order they were added.
  std::vector<Status*> members;
  // Stays -1 when no process row could give a family, in which case the round trip skips its
  // family check.
  int32_t familyStep = -1;
};

Game MakeGame(CScreenStage& s) {
  Game game;
  // Person numbers are taken modulo the built data's row count, so with 4 rows person(5) gives 1
  // and every member names an existing row.
  const int32_t people = int32_t(s.charaRows.size());
  auto person = [&](int32_t p) { return p % people; };
  // Member 0 goes on side 1, member 1 on the bench (0) and member 2 on side 2, which is why a load
  // offers them as 0, 2, 1.
  const std::array<int16_t, 3> sides = {1, 0, 2};
  for (int k = 0; k < 3; ++k) {
    Status& st = savetest::AddMember(s, "M" + std::to_string(k), {uint8_t(k), 2, uint8_t(3 + k), 1});
    st.personNo = person(k + 1);
    st.side = sides[size_t(k)];
    // A pointer table lets one loop fill the ten bases: member k's attribute a gets 10k + a + 1,
    // so member 1's baseGuard (a = 6) is 17 and no two members share a value.
    int16_t* base[10] = {&st.basePunch,   &st.baseKick,  &st.baseWeapon, &st.baseThrow,   &st.baseAgility,
                         &st.baseJump,    &st.baseGuard, &st.baseDefence, &st.baseSpirit, &st.baseStamina};
    for (int a = 0; a < 10; ++a) *base[a] = int16_t(10 * k + a + 1);
    st.spirit = int16_t(20 + k);
    st.stamina = int16_t(30 + k);
    st.growth = {1, 2, 3, 4, 5, 6, 7, 8, 9, uint8_t(200 + k)};
    st.experience = 1000 * (k + 1);
    st.masteredMoves[3] = 2;
    // Moves 3, 5 and 179 (the last slot) are shared; 17 + k gives each member one move of its own.
    st.masteredMoves[size_t(17 + k)] = 2;
    st.masteredMoves[5] = 1;
    st.masteredMoves[179] = 1;
    game.members.push_back(&st);
  }
  Status& out = savetest::AddMember(s, "Out", {4, 3, 2, 1}, true);
  out.personNo = person(5);
  out.masteredMoves[40] = 2;

  for (int i = 0; i < 4; ++i) s.parties.push_back(new Party());
  // Money is 7, 107, 207 and 307; only party 0 gets items (including 499), an in-use flag and a
  // second list, so full and empty lists are both carried.
  for (int i = 0; i < 4; ++i) {
    Party& p = *s.parties[size_t(i)];
    p.money = 100 * i + 7;
    p.tokens = i;
    p.storedMoney = 50 + i;
    if (i == 0) {
      p.AddItem(3);
      p.AddItem(17);
      p.AddItem(499);
      p.inUse[1] = true;
      p.items2 = {8, 9};
    }
  }
  // Eighteen equipment entries; setting index 17 checks that the last one survives too.
  s.specialItems.assign(18, 0);
  s.specialItems[1] = 2;
  s.specialItems[4] = 1;
  s.specialItems[17] = 2;

  g_difficulty = 5;
  s.speakSpeed = 2;
  s.accelType = 4;
  s.influence = 0;
  g_weaponMaxNum = 7;
  s.minorEnemiesAtOnce = 3;
  s.minorEnemiesTotal = 2;
  g_learnTechniques = 0;
  g_attackLevel = 1;
  g_defenceLevel = 3;
  g_hardnessLevel = 4;
  g_enemyAttackJudge = 1;
  s.presetChoices = {person(1), 0, 4 % people, 5 % people};
  // The last stage index and one less than that stage's area count, so both fit the built data
  // whatever its size.
  s.stageNumber = int32_t(s.areaStageCounts.size()) - 1;
  s.areaNumber = s.areaStageCounts.back() - 1;

  s.storySwitch = 1;
  s.endingTrigger2 = 1;
  g_lowestDifficulty = 2;
  g_soloPlay = 0;
  s.eventInts1 = {5, 70000};
  s.eventBytes = {0, 5, 0};
  s.totalSwitches.assign(2, false);
  s.totalSwitches[1] = true;
  // One flag per process row, with the last one set when there is any row.
  s.defeatedFamilies.assign(s.processRows.size(), false);
  if (!s.defeatedFamilies.empty()) s.defeatedFamilies.back() = true;
  // The first process whose parameter is a valid index into familyTypeRows gives the one family;
  // if none does, no family is added and familyStep stays -1.
  for (size_t f = 0; f < s.processParams.size(); ++f)
    if (s.processParams[f] >= 0 && size_t(s.processParams[f]) < s.familyTypeRows.size()) {
      game.familyStep = int32_t(f);
      savetest::AddFamily(s, game.familyStep);
      break;
    }
  s.expandEventFlag = 1;
  return game;
}

// What a member carries through a save, as numbers.
std::vector<int32_t> Carried(const Status& st) {
  // Person, the ten bases, spirit, stamina and experience, followed by the growth entries; side is
  // left out because a load sets every member's side to 0.
  std::vector<int32_t> v = {st.personNo,  st.basePunch, st.baseKick,  st.baseWeapon, st.baseThrow,   st.baseAgility,
                            st.baseJump,  st.baseGuard, st.baseDefence, st.baseSpirit, st.baseStamina, st.spirit,
                            st.stamina,   st.experience};
  v.insert(v.end(), st.growth.begin(), st.growth.end());
  return v;
}

std::vector<int32_t> Orders(const COMAction& a) { return {a.orderTarget, a.orderStyle, a.orderSpeed, a.orderWeapon}; }

// After a load every staged section and the file text must be emptied again.
void ExpectStagingEmpty(const CScreenStage& s) {
  EXPECT_TRUE(s.loadedCharaData.rows.empty());
  EXPECT_TRUE(s.loadedOutData.rows.empty());
  EXPECT_TRUE(s.loadedPlayerData.rows.empty());
  EXPECT_TRUE(s.loadedEstablishData.empty());
  EXPECT_TRUE(s.loadedAreaData.empty());
  EXPECT_TRUE(s.loadedEventData.values.empty());
  EXPECT_TRUE(s.loadedEfficacyData.onIndexes.empty());
  EXPECT_TRUE(s.fileText.empty());
}

// True only when a first speaker exists and its text equals the load-refusal message padded with
// 14 spaces, the text the refused load below shows.
bool ShowsRefusal(const CScreenStage& s) {
  return !s.speakers.empty() && s.speakers[0] && s.speakers[0]->text == enc::Gbk("不能加载数据") + std::string(14, ' ');
}

// The load screen from the title's continue item (the F1 return first), then the slot confirmed.
void LoadThroughTitle(Menu& m, int slot) {
  CScreenStage& s = m.s;
  s.ReturnToTitle();
  ASSERT_EQ(s.mode, -1);
  // The title opens on its continue item only when a save file exists, so this also checks that
  // the save landed.
  ASSERT_EQ(s.cursorY, 1) << "a save file puts the title on its continue item";
  Frame(m, {.punch = 1});
  ASSERT_EQ(s.mode, -4);
  // The first frame of the load screen reads the slots without any push.
  Frame(m);  // the probe
  // Each Down moves one slot; the loop assumes the target is at or after the current slot, else
  // the next assertion fails.
  for (int k = s.saveSlot; k < slot; ++k) Frame(m, {.y = 1});
  ASSERT_EQ(s.saveSlot, slot);
  Confirm(m);
}

TEST(SaveScreens, RoundTripThroughTheSaveScreenTheTitleAndTheLoadScreen) {
  ingame_test::WithMenu(8, 1, 0, [](Menu& m) {
    CScreenStage& s = m.s;
    // Everything the save must carry is copied before saving, parties by value, so the checks
    // compare with the state as it was saved.
    const Game game = MakeGame(s);
    std::vector<std::vector<int32_t>> carried;
    std::vector<std::vector<uint8_t>> moves;
    std::vector<std::vector<int32_t>> orders;
    for (size_t j = 0; j < s.party.size(); ++j) {
      carried.push_back(Carried(*s.party[j]->status));
      moves.push_back(s.party[j]->status->masteredMoves);
      orders.push_back(Orders(*s.partyComActions[j]));
    }
    const std::vector<int32_t> presets = s.presetChoices;
    const int32_t stageNumber = s.stageNumber, areaNumber = s.areaNumber;
    const std::vector<uint8_t> equipment = s.specialItems;
    std::vector<Party> parties;
    for (Party* p : s.parties) parties.push_back(*p);
    const std::vector<bool> switches = s.totalSwitches, defeated = s.defeatedFamilies;

    // One frame to read the slots, then the confirmation taken: this writes slot 3.
    EnterSaveScreen(s, 3);
    Frame(m);
    Confirm(m);
    ASSERT_TRUE(std::filesystem::exists(Path(3)));

    LoadThroughTitle(m, 3);
    EXPECT_EQ(s.mode, -2);
    EXPECT_EQ(s.gameLoaded, 1);
    EXPECT_EQ(s.cursorX, 0);
    EXPECT_EQ(s.playerFlags, (std::array<uint8_t, 4>{}));
    ExpectStagingEmpty(s);
    EXPECT_TRUE(s.checkText.empty());
    EXPECT_TRUE(s.saveSlotSummary.saveSlotExists.empty());

    EXPECT_EQ(s.presetChoices, presets);
    EXPECT_EQ(s.stageNumber, stageNumber);
    EXPECT_EQ(s.areaNumber, areaNumber);
    ASSERT_NE(s.stage, nullptr);
    EXPECT_EQ(s.specialItems, equipment);
    EXPECT_EQ(g_difficulty, 5);
    EXPECT_EQ(s.accelType, 4);
    EXPECT_EQ(s.minorEnemiesTotal, 2);
    EXPECT_EQ(g_hardnessLevel, 4);
    EXPECT_EQ(g_learnTechniques, 0);
    ASSERT_EQ(s.parties.size(), 4u);
    for (size_t i = 0; i < 4; ++i) {
      SCOPED_TRACE(i);
      const Party& p = *s.parties[i];
      EXPECT_EQ(p.money, parties[i].money);
      EXPECT_EQ(p.tokens, parties[i].tokens);
      EXPECT_EQ(p.items, parties[i].items);
      EXPECT_EQ(p.inUse, parties[i].inUse);
      EXPECT_EQ(p.storedMoney, parties[i].storedMoney);
      EXPECT_EQ(p.items2, parties[i].items2);
    }
    ASSERT_EQ(s.party.size(), carried.size());
    ASSERT_EQ(s.partyComActions.size(), carried.size());
    for (size_t j = 0; j < carried.size(); ++j) {
      SCOPED_TRACE(j);
      const Status& st = *s.party[j]->status;
      EXPECT_EQ(Carried(st), carried[j]);
      EXPECT_EQ(st.masteredMoves, moves[j]);
      // After a load the learned moves equal the saved mastered moves.
      EXPECT_EQ(st.learnedMoves, moves[j]);
      // Every member is back on side 0 and every planner inactive; the set-up offer is what keeps
      // the saved sides' order.
      EXPECT_EQ(st.side, 0);
      EXPECT_EQ(Orders(*s.partyComActions[j]), orders[j]);
      EXPECT_EQ(s.partyComActions[j]->active, 0);
    }
    ASSERT_EQ(s.outsiders.size(), 1u);
    EXPECT_EQ(s.outsiders[0]->status->name, "Out");
    EXPECT_EQ(Orders(*s.outsiderComActions[0]), (std::vector<int32_t>{4, 3, 2, 1}));
    EXPECT_EQ(s.setupCandidates, (std::vector<int32_t>{0, 2, 1})) << "slot 1, slot 2, then the benched member";
    EXPECT_EQ(s.totalSwitches, switches);
    EXPECT_EQ(s.defeatedFamilies, defeated);
    EXPECT_EQ(s.eventInts1, (std::vector<int32_t>{5, 70000}));
    EXPECT_EQ(s.eventBytes, (std::vector<uint8_t>{0, 5, 0}));
    EXPECT_EQ(g_lowestDifficulty, 2);
    EXPECT_EQ(s.storySwitch, 1);
    EXPECT_EQ(s.expandEventFlag, 1);
    if (game.familyStep >= 0) {
      ASSERT_EQ(s.families.size(), 1u);
      EXPECT_EQ(s.families[0]->processIndex, game.familyStep);
    }
  });
}

TEST(SaveScreens, SlotSummaryShowsTheMembersOfSlotsOneAndTwo) {
  // Name, person 0, the side, then ten equal attribute values, so a member's total is ten times
  // the value (7 gives 70).
  auto line = [](const std::string& name, int side, int attribute) {
    std::string text = "," + name + ", 0, " + std::to_string(side) + ",";
    for (int k = 0; k < 10; ++k) text += " " + std::to_string(attribute) + ",";
    return text;
  };
  auto file = [](const std::vector<std::string>& members) {
    std::vector<std::string> lines = {"check", "#CHARADATASTART#"};
    lines.insert(lines.end(), members.begin(), members.end());
    lines.push_back("#CHARADATAEND#");
    return lines;
  };
  struct Case {
    const char* what;
    std::vector<std::string> members;
    std::vector<int32_t> order;
  };
  const std::vector<Case> cases = {
      {"sides 2 and 1", {line("B", 2, 1), line("A", 1, 1)}, {1, 0}},
      {"side 1 and two benched", {line("A", 1, 1), line("C", 0, 1), line("D", 0, 1)}, {0, 1}},
      {"two benched", {line("C", 0, 1), line("D", 0, 1)}, {0, 0}},
      {"two of side 1", {line("A", 1, 1), line("E", 1, 1), line("F", 3, 1)}, {0, 1}},
      {"sides 3 and 4 only", {line("F", 3, 1), line("G", 4, 1)}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(save::SummarizeSlot(file(c.members)).order, c.order);
  }
  // "Short" has side 1 and only two values, 5 and 5, so its total is 10; "," and "" give members
  // with an empty name and a total of 0.
  const save::SlotSummary sum = save::SummarizeSlot(file({line("A", 1, 7), ",Short, 0, 1, 5, 5", ",", ""}));
  EXPECT_EQ(sum.names, (std::vector<std::string>{"A", "Short", "", ""}));
  EXPECT_EQ(sum.totals, (std::vector<int32_t>{70, 10, 0, 0})) << "values a short line lacks count as 0";
  EXPECT_TRUE(save::SummarizeSlot({"check", ",A, 0, 1,"}).names.empty()) << "no section, no members";

  // The last five digits each followed by a 0 cell: 123456 shows 2, 3, 4, 5, 6 as "2030405060"; 0
  // gives "00" and the sign of -45 is dropped.
  EXPECT_EQ(save::DigitCells(123456), "2030405060");
  EXPECT_EQ(save::DigitCells(0), "00");
  EXPECT_EQ(save::DigitCells(-45), "4050");
}

TEST(SaveScreens, SlotListDrawing) {
  ingame_test::WithMenu(8, 1, 0, [](Menu& m) {
    CScreenStage& s = m.s;
    // Ann's first attribute 123447 plus nine 1s totals 123456; Bob's ten 1s total 10, drawn as
    // "1000".
    std::string text = "check\r\n#CHARADATASTART#\r\n,Ann, 0, 2, 123447, 1, 1, 1, 1, 1, 1, 1, 1, 1,\r\n"
                       ",Bob, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1,\r\n#CHARADATAEND#\r\n";
    std::filesystem::create_directories("Datas");
    std::ofstream(Path(1), std::ios::binary) << text;
    EnterSaveScreen(s, 1);
    for (int k = 0; k < 16; ++k) Frame(m);  // the cursor shows from the 17th frame
    // A seventeenth call made directly is the drawing the checks read.
    s.SaveMenu();
    // Slot 1: the left column's second row, Bob (side 1) first, then Ann with 123456 shown as 23456.
    EXPECT_TRUE(m.Shows(32, 208, enc::Gbk("存档") + "  10"));
    EXPECT_TRUE(m.Shows(32, 240, "Bob"));
    EXPECT_TRUE(m.Shows(112, 240, "1000"));
    EXPECT_TRUE(m.Shows(176, 240, "Ann"));
    EXPECT_TRUE(m.Shows(256, 240, "2030405060"));
    EXPECT_TRUE(m.Shows(16, 208, "\x81\x84"));
    // Slot 4, top of the right column, has no file and shows the empty label.
    EXPECT_TRUE(m.Shows(352, 144, enc::Gbk("存档为空") + std::string(10, ' ')));
  });
}

TEST(SaveScreens, SlotCursor) {
  ingame_test::WithMenu(8, 1, 0, [](Menu& m) {
    CScreenStage& s = m.s;
    struct Case {
      int from;
      Push push;
      int to;
      bool sounds;
    };
    // Up and Down move one slot within 0 to 7 and stop at the ends; Right adds 4 from the left
    // column, Left stays on it, Right stays on the right column; only a real move plays sound 23.
    const std::vector<Case> cases = {
        {3, {.y = 1}, 4, true},   {4, {.y = -1}, 3, true}, {0, {.y = -1}, 0, false}, {7, {.y = 1}, 7, false},
        {1, {.x = -1}, 1, false}, {2, {.x = 1}, 6, true},  {5, {.x = 1}, 5, false},
    };
    for (int mode : {8, -4}) {
      for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(mode) + ": slot " + std::to_string(c.from));
        EnterSaveScreen(s, c.from);
        s.mode = mode;
        // The first frame reads the slots; clearing the sounds after it leaves only the move's
        // sound to count.
        Frame(m);
        m.sounds.clear();
        Frame(m, c.push);
        EXPECT_EQ(s.saveSlot, c.to);
        EXPECT_EQ(m.Count(23), c.sounds ? 1 : 0);
      }
    }
    // In the confirmation Right on cancel still sounds; Right with Punch cancels.
    EnterSaveScreen(s, 0);
    Frame(m);
    // Punch opens the confirmation, which is step 1.
    Frame(m, {.punch = 1});
    ASSERT_EQ(s.modeStep, 1);
    m.sounds.clear();
    Frame(m, {.x = 1});
    EXPECT_EQ(m.Count(23), 1);
    EXPECT_EQ(s.cursorX, 1);
    Frame(m, {.x = -1});
    // Right with Punch closes the confirmation without writing, so slot 0 never gets a file.
    Frame(m, {.x = 1, .punch = 1});
    EXPECT_EQ(s.modeStep, 0);
    EXPECT_FALSE(std::filesystem::exists(Path(0)));
  });
}

TEST(SaveScreens, SaveShowsItsMessageAndReadsOnlyThatSlotAgain) {
  ingame_test::WithMenu(8, 1, 0, [](Menu& m) {
    CScreenStage& s = m.s;
    MakeGame(s);
    EnterSaveScreen(s, 2);
    Frame(m);
    EXPECT_FALSE(s.saveSlotSummary.saveSlotExists[2]);
    // A file that appears after the probe stays unlisted until the next visit.
    std::ofstream(Path(6), std::ios::binary) << "check\r\n";
    m.sounds.clear();
    Confirm(m);
    // After the save the confirmation is closed with its cursor left on the second choice.
    EXPECT_EQ(s.modeStep, 0);
    EXPECT_EQ(s.cursorX, 1);
    EXPECT_EQ(m.Count(22), 2) << "the confirmation opened, then the save";
    ASSERT_NE(s.speakers[0], nullptr);
    EXPECT_EQ(s.speakers[0]->text, enc::Gbk("记录已保存") + std::string(14, ' '));
    EXPECT_EQ(s.speakWait[0], 166 - 1);  // one frame of the wait counted down already
    EXPECT_TRUE(s.saveSlotSummary.saveSlotExists[2]);
    // Order {0, 2}: M0 on side 1, then M2 on side 2; the benched M1 is not in it.
    EXPECT_EQ(s.saveSlotSummary.saveSlotNames[2], (std::vector<std::string>{"M0", "M1", "M2"}));
    EXPECT_EQ(s.saveSlotSummary.saveSlotOrder[2], (std::vector<int32_t>{0, 2}));
    EXPECT_FALSE(s.saveSlotSummary.saveSlotExists[6]);

    // A save that cannot be written: the earlier file stays as it was and the slot keeps its summary.
    const std::string earlier = [] {
      std::ifstream in(Path(2), std::ios::binary);
      return std::string(std::istreambuf_iterator<char>(in), {});
    }();
    // A changed name makes any new file differ from the earlier bytes.
    s.party[0]->status->name = "Changed";
    {
      // A 64-byte file size limit makes the write fail; it is lifted when the block ends.
      testing_support::FileSizeLimit limit(64);
      ASSERT_TRUE(limit.active());
      Confirm(m);
    }
    std::ifstream in(Path(2), std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), earlier);
    ASSERT_NE(s.speakers[0], nullptr);
    EXPECT_EQ(s.speakers[0]->text, enc::Gbk("存档失败") + std::string(16, ' '));
    // The failed save leaves the slot's summary as the earlier save made it.
    EXPECT_EQ(s.saveSlotSummary.saveSlotNames[2], (std::vector<std::string>{"M0", "M1", "M2"}));

    // Kick leaves for the pause menu with the summary and the messages gone.
    Frame(m, {.kick = 1});
    EXPECT_EQ(s.mode, 2);
    EXPECT_TRUE(s.saveSlotSummary.saveSlotExists.empty());
    EXPECT_EQ(s.speakers[0], nullptr);
    EXPECT_NE(s.bgm, nullptr);
  });
}

// A slot file that is there but cannot be read (too large, a named pipe) is listed as a damaged one is, by
// its label without members, and named once; a load of it is refused; a save into its slot moves it aside
// first, saying where to in one line, and the slot then lists the new save. A folder, which a save cannot
// replace, is listed the same way and stays.
TEST(SaveScreens, SlotsThatCannotBeReadAreListedAsDamagedAndMovedAsideBeforeASave) {
  ingame_test::WithMenu(8, 1, 0, [](Menu& m) {
    CScreenStage& s = m.s;
    MakeGame(s);
    std::filesystem::create_directories("Datas");
    // One byte over the limit for slot 1, a named pipe for slot 5 and a folder for slot 3: three
    // ways a slot cannot be read.
    std::ofstream(Path(1), std::ios::binary) << std::string(plat::kSaveFileLimit + 1, 'x');
    ASSERT_EQ(mkfifo(Path(5).c_str(), 0644), 0);
    std::filesystem::create_directories(Path(3));
    const std::string kept =
        "; nothing is shown or loaded from it, and the file is kept as it is (moved aside before a save is written "
        "into the slot)\n";
    testing::internal::CaptureStderr();
    EnterSaveScreen(s, 1);
    for (int k = 0; k < 16; ++k) Frame(m);
    s.SaveMenu();
    // Each slot is named once, in slot order, during the slot reading; the folder's message
    // differs because no save can replace it.
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "morvantis: Datas/Save1.txt: is 1048577 bytes long, more than the 1048576 such a file may hold" + kept +
                  "morvantis: Datas/Save3.txt: is a folder, not a plain file; nothing is shown or loaded from it, and "
                  "no save can be written into the slot while it is there\n"
                  "morvantis: Datas/Save5.txt: is a named pipe, not a plain file" + kept);
    const std::string empty = enc::Gbk("存档为空") + std::string(10, ' ');
    // Each of the three is listed as existing but with no members: its label shows and the empty
    // label does not.
    for (const auto& [slot, x] : {std::pair{1, 32}, std::pair{3, 32}, std::pair{5, 352}}) {
      SCOPED_TRACE(slot);
      const int y = 144 + 64 * (slot % 4);
      EXPECT_TRUE(s.saveSlotSummary.saveSlotExists[size_t(slot)]);
      EXPECT_TRUE(s.saveSlotSummary.saveSlotNames[size_t(slot)].empty());
      EXPECT_TRUE(m.Shows(x, y, enc::Gbk("存档") + "  " + std::to_string(slot) + "0"));
      EXPECT_FALSE(m.Shows(x, y, empty));
    }

    // The load screen lists it so too and refuses it, with nothing more said.
    testing::internal::CaptureStderr();
    EnterSaveScreen(s, 5);
    s.mode = -4;
    Frame(m);
    Confirm(m);
    // The load screen says nothing more on stderr, since the slot was named already, and stays in
    // mode -4.
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(s.mode, -4);
    ASSERT_NE(s.speakers[0], nullptr);
    EXPECT_EQ(s.speakers[0]->text, enc::Gbk("不能加载数据") + std::string(14, ' '));
    EXPECT_TRUE(s.saveSlotSummary.saveSlotExists[5]);

    // A save into slots 1 and 5 first moves the old file to a refused1 name, then writes a plain
    // file that lists the new members.
    for (int slot : {1, 5}) {
      SCOPED_TRACE(slot);
      const std::string aside = "Datas/Save" + std::to_string(slot) + ".refused1.txt";
      testing::internal::CaptureStderr();
      EnterSaveScreen(s, slot);
      Frame(m);
      Confirm(m);
      EXPECT_EQ(testing::internal::GetCapturedStderr(), "morvantis: " + Path(slot) + ": moved aside to " + aside +
                                                            ", where it is kept; a new one is written in its place\n");
      ASSERT_NE(s.speakers[0], nullptr);
      EXPECT_EQ(s.speakers[0]->text, enc::Gbk("记录已保存") + std::string(14, ' '));
      EXPECT_TRUE(std::filesystem::is_regular_file(Path(slot)));
      EXPECT_EQ(s.saveSlotSummary.saveSlotNames[size_t(slot)], (std::vector<std::string>{"M0", "M1", "M2"}));
      // The moved file keeps what it was: slot 1's full size, slot 5's pipe.
      if (slot == 1)
        EXPECT_EQ(std::filesystem::file_size(aside), plat::kSaveFileLimit + 1);
      else
        EXPECT_TRUE(std::filesystem::is_fifo(aside));
    }
    // The folder at slot 3 is never touched and stays a folder.
    EXPECT_TRUE(std::filesystem::is_directory(Path(3)));
  });
}

}  // namespace save_screens_test
