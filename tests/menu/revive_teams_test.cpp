// The team revival screen: which defeated teams are listed, the two columns and the pages, the yes/no
// question, the revival with its room rule and free place, and the drawing.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "catalogue/family.h"
#include "game/screen_stage.h"
#include "ingame_fixture.h"
#include "menu/ingame_texts.h"
#include "menu/screen_texts.h"
#include "platform/encoding.h"
#include "save/save_writer.h"
#include "text/speak_chara.h"

namespace revive_teams_test {

using ingame_test::Menu;
using ingame_test::Push;

// Small scenario, family-type and character tables of the test's own, on a map of three stages of two
// areas with the party on (0, 0). Character c has appearance level c % 7 and boss music 50 + c.
struct Tables {
  // The game whose tables the helper fills; the reference is kept, so a Tables value must not
  // outlive the game it was built on.
  CScreenStage& s;
  explicit Tables(CScreenStage& game) : s(game) {
    // Every family and every scenario, family-type and character table is emptied first, so the
    // revival list can only come from rows the test adds itself; the families are deleted before
    // the clear because the vector holds owning pointers here.
    for (Family* f : s.families) delete f;
    s.families.clear();
    s.processRows.clear();
    s.processList.clear();
    s.processParams.clear();
    s.processSetRows.clear();
    s.processAltRows.clear();
    s.extraProcessBytes.clear();
    s.defeatedFamilies.clear();
    s.totalSwitches.clear();
    s.familyTypeInts.clear();
    s.familyTypeRows.clear();
    s.familyTypeBytes.clear();
    s.charaRows.clear();
    s.charaNames.clear();
    const char* names[] = {"甲", "乙", "丙", "丁", "戊", "己", "庚", "辛", "壬", "癸"};
    // Ten characters, 0 to 9, so a leader of 10 or more has no row. For example, character 8 gets
    // appearance level 1 and boss music 58.
    for (int16_t c = 0; c < 10; ++c) {
      std::vector<int16_t> row(12, 0);
      row[5] = int16_t(c % 7);
      row[11] = int16_t(50 + c);
      s.charaRows.push_back(row);
      s.charaNames.push_back(enc::Gbk(names[c]));
    }
    // Team row t picks familyNames[t], familyTexts[t] and familyBytes[t]. A revived team of row 0
    // gets the first name, the texts "one" and "two" and the bytes {1, 2}.
    s.familyNames = {enc::Gbk("红"), enc::Gbk("蓝")};
    s.familyTexts = {{"one", "two"}, {"three"}};
    s.familyBytes = {{1, 2}, {3}};
    s.presetChoices = {0, 2, 4, 5};
    // Three stages of two areas make six places. With the party on (0, 0), five of them are free
    // for a revived family.
    s.areaStageCounts = {2, 2, 2};
    s.stageNumber = 0;
    s.areaNumber = 0;
  }
  // A family type led by `leader` with team row `team` (negative: unnamed); `mark` 1 lists it.
  int16_t Type(int16_t leader, int32_t team, int32_t mark = 1) {
    // The third value is the mark the list reads. A row of two values, as pushed by the first list
    // test, has no mark and is not listed.
    s.familyTypeInts.push_back({team, 0, mark});
    // The leader comes first and member 9 second, so a revived family's members read {leader, 9}.
    s.familyTypeRows.push_back({leader, 9});
    s.familyTypeBytes.push_back({7});
    // Types are numbered in the order they are made, starting from the first one after the
    // constructor's clear.
    return int16_t(s.familyTypeInts.size() - 1);
  }
  // Each call adds one row at the same index to all six parallel scenario tables, so they keep the
  // same length; only kind 0 rows are listed, as the row of kind 1 in the first test shows.
  void Row(int16_t type, bool defeated = true, std::vector<int16_t> switches = {}, std::vector<int16_t> alt = {},
           int16_t kind = 0) {
    s.processRows.push_back({1});
    s.processList.push_back(kind);
    s.processParams.push_back(type);
    s.processSetRows.push_back(switches);
    s.processAltRows.push_back(alt);
    s.defeatedFamilies.push_back(defeated);
  }
};

// With initNextFrame set, the next frame builds the list and puts page, cursor and step back to 0.
void Open(Menu& m) {
  m.s.initNextFrame = 1;
  m.Frame();
}

// This returns an empty string when no speaker is left, so it can still be read after Kick has
// discarded the message.
std::string ShownMessage(const CScreenStage& s) { return s.speakers[0] ? s.speakers[0]->text : std::string(); }

TEST(ReviveTeams, TheListHoldsDefeatedMarkedTypesWhoseSwitchesHoldInScenarioOrder) {
  ingame_test::WithMenu(12, 1, 0, [](Menu& m) {
    Tables d(m.s);
    // The three types are a named team, an unnamed team (team -1) and a type with its mark set to
    // 0, which must not be listed.
    const int16_t named = d.Type(1, 0), unnamed = d.Type(2, -1), unmarked = d.Type(3, 1, 0);
    m.s.familyTypeInts.push_back({0, 0});  // too short for the mark
    m.s.familyTypeRows.push_back({1});
    const int16_t shortInts = int16_t(m.s.familyTypeInts.size() - 1);
    const int16_t noMembers = d.Type(1, 0);
    m.s.familyTypeRows[size_t(noMembers)].clear();
    // Leader 12 has no character row, and leader 8's row is cut below the twelve values read.
    const int16_t noLeadRow = d.Type(12, 0);
    const int16_t shortLeadRow = d.Type(8, 0);
    m.s.charaRows[8].resize(11);
    // Only switch 3 is on. Switch 40 lies past the table's end and counts as off.
    m.s.totalSwitches.assign(4, false);
    m.s.totalSwitches[3] = true;

    // The rows are traced in order. The first named row is listed. The row that is not defeated is
    // skipped. Switch 40 is off, with no other list. The other list {3} holds, so unnamed is
    // listed. Switch -1 is skipped. Kind 1 is skipped. The seven broken types are skipped. The
    // named row with switch 3 on is listed. The last row has no defeated bit. This gives {named,
    // unnamed, named}.
    d.Row(named);
    d.Row(unnamed, false);
    d.Row(unnamed, true, {40});       // its switch is off and it has no other list
    d.Row(unnamed, true, {40}, {3});  // the other list holds
    d.Row(named, true, {-1});
    d.Row(named, true, {}, {}, 1);    // a row of another kind
    for (int16_t t : {unmarked, shortInts, noMembers, noLeadRow, shortLeadRow, int16_t(99), int16_t(-1)}) d.Row(t);
    d.Row(named, true, {3});
    d.Row(named);
    m.s.defeatedFamilies.pop_back();  // the last row has no bit
    // Non-zero page, cursor and step values, so the reset on opening can be seen.
    m.s.menuPage = 2;
    m.s.cursorY = 5;
    m.s.modeStep = 1;
    Open(m);
    EXPECT_EQ(m.s.revivalList, (std::vector<int32_t>{named, unnamed, named}));
    EXPECT_GT(m.s.totalSwitches.size(), 40u) << "every switch of a list is read";
    EXPECT_EQ(m.s.initNextFrame, 0);
    EXPECT_EQ(m.s.menuPage, 0);
    EXPECT_EQ(m.s.cursorY, 0);
    EXPECT_EQ(m.s.modeStep, 0);
  });
}

TEST(ReviveTeams, TheCursorKeepsToItsColumnsAndARepeatComesInAtTheOtherEnd) {
  ingame_test::WithMenu(12, 1, 0, [](Menu& m) {
    Tables d(m.s);
    Open(m);
    struct Case {
      int from, x, y, to, sounds;
    } cases[] = {{17, 0, 1, 17, 0}, {0, 0, -1, 0, 0}, {5, 0, 1, 6, 1},   {8, 0, 1, 9, 1},
                 {8, 1, 0, 17, 1},  {12, -1, 0, 3, 1}, {12, 1, 0, 12, 0}, {3, -1, 0, 3, 0}};
    for (const Case& c : cases) {
      m.sounds.clear();
      m.s.cursorY = c.from;
      m.Frame(0, {.x = c.x, .y = c.y});
      EXPECT_EQ(m.s.cursorY, c.to) << c.from << " " << c.x << " " << c.y;
      EXPECT_EQ(m.Count(23), c.sounds) << c.from << " " << c.x << " " << c.y;
    }
    struct Held {
      int from, y, to;
    } held[] = {{17, 1, 9}, {0, -1, 8}, {4, 1, 5}};
    for (const Held& h : held) {
      m.s.cursorY = h.from;
      m.Hold(0, 0, h.y);
      // The delay carries the held direction's sign. The expected results show this frame acting
      // as a repeat.
      m.s.repeatDelayY = 31 * h.y;
      m.Frame();
      EXPECT_EQ(m.s.cursorY, h.to) << h.from;
    }
  });
}

TEST(ReviveTeams, SelectTurnsPagesOfEighteenAndAFullLastPageIsFollowedByAnEmptyOne) {
  // Eighteen entries to a page. With 0 entries Select stays on page 0. Eighteen entries give a
  // page 1 with no entry. Nineteen show the nineteenth entry alone at the top of page 1. Sound 22
  // plays once in every case.
  for (int entries : {0, 18, 19}) {
    ingame_test::WithMenu(12, 1, 0, [&](Menu& m) {
      Tables d(m.s);
      const int16_t t = d.Type(1, 0);
      for (int k = 0; k < entries; ++k) d.Row(t);
      Open(m);
      m.Frame(0, {.select = 1});
      EXPECT_EQ(m.s.menuPage, entries == 0 ? 0 : 1) << entries;
      EXPECT_EQ(m.Count(22), 1);
      if (entries == 19) {
        EXPECT_TRUE(m.Shows(48, 128, m.s.charaNames[1])) << "the nineteenth entry";
        EXPECT_TRUE(m.Blank(48, 160, 2));
      }
      // Punch on a place without an entry does nothing.
      m.sounds.clear();
      // On each page tried, place 1 holds no entry, so Punch neither opens the question nor plays
      // a sound.
      m.s.cursorY = 1;
      m.Frame(0, {.punch = 1});
      EXPECT_EQ(m.s.modeStep, 0);
      EXPECT_TRUE(m.sounds.empty());
      m.Frame(0, {.select = 1});
      EXPECT_EQ(m.s.menuPage, 0);
    });
  }
}

TEST(ReviveTeams, TheQuestionGoesBackSilentlyOnKickOrNo) {
  ingame_test::WithMenu(12, 1, 0, [](Menu& m) {
    Tables d(m.s);
    d.Row(d.Type(1, 0));
    Open(m);
    // Kick leaves the question at once. The Punch run first moves the cursor to "no" and then
    // confirms it. Neither way makes a family.
    for (const Push back : {Push{.kick = 1}, Push{.punch = 1}}) {
      m.sounds.clear();
      m.Frame(0, {.punch = 1});
      EXPECT_EQ(m.s.modeStep, 1);
      EXPECT_EQ(m.s.balloons2.size(), 1u);
      EXPECT_EQ(m.Count(23), 1);
      if (back.punch) {
        m.Frame(0, {.x = 1});
        m.Frame(0, {.x = 1});
        EXPECT_EQ(m.s.cursorX, 1);
        EXPECT_EQ(m.Count(23), 2) << "the second push toward no is silent";
      }
      m.Frame(0, back);
      EXPECT_EQ(m.s.modeStep, 0);
      EXPECT_TRUE(m.s.balloons2.empty());
      EXPECT_EQ(m.s.mode, 12);
      EXPECT_TRUE(m.s.families.empty());
    }
  });
}

TEST(ReviveTeams, YesMakesANewFamilyOfTheTypeAtAFreePlace) {
  ingame_test::WithMenu(12, 1, 0, [](Menu& m) {
    Tables d(m.s);
    const int16_t t = d.Type(1, 0);
    d.Row(t);
    // Punch lands while the question text is still appearing, and it is taken as yes all the same.
    m.s.speakSpeed = 2;
    Open(m);
    m.Frame(0, {.punch = 1});
    m.sounds.clear();
    m.Frame(0, {.punch = 1});  // yes, before the question is shown whole
    ASSERT_EQ(m.s.families.size(), 1u);
    const Family& f = *m.s.families[0];
    EXPECT_EQ(f.typeIndex, t);
    EXPECT_EQ(f.members, (std::vector<int16_t>{1, 9}));
    EXPECT_EQ(f.memberFlags, (std::vector<uint8_t>{7}));
    // Leader 1 gives level 1 % 7 = 1 and boss music 50 + 1 = 51 from its character row.
    EXPECT_EQ(f.level, 1);
    EXPECT_EQ(f.bossBgm, 51);
    EXPECT_EQ(f.dataRow, 0);
    EXPECT_EQ(f.dataBytes, (std::vector<uint8_t>{1, 2}));
    EXPECT_EQ(f.name, m.s.familyNames[0]);
    EXPECT_EQ(f.texts, (std::vector<std::string>{"one", "two"}));
    EXPECT_EQ(f.roamKind, 2);
    EXPECT_EQ(f.lines, (std::vector<int32_t>{380, 10}));
    EXPECT_EQ(f.repeatLines, (std::vector<int32_t>{10}));
    EXPECT_EQ(f.lines3, (std::vector<int32_t>{390}));
    EXPECT_EQ(f.lines4, (std::vector<int32_t>{70, 71, 72, 73}));
    EXPECT_TRUE(f.followUpLines.empty() && f.lines6.empty() && f.answerLines.empty() && f.lines8.empty() &&
                f.lines9.empty());
    EXPECT_EQ(f.answerMode, 0);
    EXPECT_EQ(f.processIndex, -1);
    EXPECT_EQ(f.font, m.s.StageFont());
    EXPECT_EQ(f.speech, m.s.speeches[1]);
    // The place is drawn from the free ones, so it is never the party's (0, 0) and stays inside
    // three stages of two areas.
    EXPECT_NE(std::make_pair(f.stageNo, f.areaNo), std::make_pair(0, 0));
    ASSERT_GE(f.stageNo, 0);
    ASSERT_LT(f.stageNo, 3);
    EXPECT_LT(f.areaNo, 2);
    EXPECT_GE(f.areaNo, 0);

    EXPECT_EQ(ShownMessage(m.s), ingame::ScreenWords().revived);
    EXPECT_EQ(m.s.speakWait[0], 500 / 3 - 1) << "counted down once after the frame";
    EXPECT_EQ(m.Count(38), 1);
    EXPECT_EQ(m.s.modeStep, 0);
    EXPECT_TRUE(m.s.balloons2.empty());
    // Reviving neither removes the entry nor clears its defeated bit.
    EXPECT_EQ(m.s.revivalList, (std::vector<int32_t>{t})) << "the entry stays and may be revived again";
    EXPECT_TRUE(m.s.defeatedFamilies[0]);
  });
}

// Value k (from 1) of the data line of a section of the save text.
std::string SavedValue(const std::string& text, const std::string& section, size_t k) {
  const std::string start = "#" + section + "START#\r\n";
  const size_t from = text.find(start) + start.size();
  const std::string line = text.substr(from, text.find("\r\n", from) - from);
  size_t at = 0;
  for (size_t n = 0; n < k; ++n) at = line.find(',', at) + 1;
  return line.substr(at, line.find(',', at) - at);
}

TEST(ReviveTeams, TheMapTakesFamiliesUntilTwoPlacesAreLeftAndRevivedOnesAreNotSaved) {
  ingame_test::WithMenu(12, 1, 0, [](Menu& m) {
    const ingame::ScreenTexts& t = ingame::ScreenWords();
    Tables d(m.s);
    d.Row(d.Type(2, -1));
    // Two stages of two areas make four places, with (0, 0) played.
    m.s.areaStageCounts = {2, 2};  // four places, (0, 0) played
    Open(m);
    std::set<std::pair<int32_t, int32_t>> places;
    for (size_t n = 1; n <= 4; ++n) {
      m.Frame(0, {.punch = 1});
      m.Frame(0, {.punch = 1});
      // Before the nth revival there are n - 1 families. A family is made only while that number
      // is at most 4 - 2, so tries 1 to 3 succeed and the fourth is refused with three families.
      const bool room = n <= 3;  // made while the families number at most 4 - 2
      EXPECT_EQ(m.s.families.size(), room ? n : 3u);
      EXPECT_EQ(ShownMessage(m.s), room ? t.revived : t.refused) << n;
    }
    for (const Family* f : m.s.families) places.insert({f->stageNo, f->areaNo});
    EXPECT_EQ(places.size(), 3u);
    EXPECT_EQ(places.count({0, 0}), 0u);
    EXPECT_EQ(m.s.families[0]->name, "") << "an unnamed team";

    // A family built directly, whose last argument is 4. The three revived families add nothing to
    // value 11 of EVENTDATA, so only this 4 appears there.
    auto* brought = new Family(0, {}, {}, 0, -1, {}, "", {}, 0, {}, {}, {}, {}, {}, {}, 0, {}, {}, {}, nullptr,
                               nullptr, 0, 4);
    m.s.families.push_back(brought);
    EXPECT_EQ(SavedValue(save::SectionsText(m.s), "EVENTDATA", 11), " -4-") << "only the scenario's family";
  });
}

TEST(ReviveTeams, AMapOfFewerThanTwoPlacesRefusesEveryRevival) {
  // No stages, one stage of one area, or two stages holding 0 and 1 areas: each leaves fewer than
  // two places, so the revival is refused with sound 38.
  for (const std::vector<int32_t>& counts : {std::vector<int32_t>{}, {1}, {0, 1}}) {
    ingame_test::WithMenu(12, 1, 0, [&](Menu& m) {
      Tables d(m.s);
      d.Row(d.Type(1, 0));
      m.s.areaStageCounts = counts;
      Open(m);
      m.Frame(0, {.punch = 1});
      m.Frame(0, {.punch = 1});
      EXPECT_TRUE(m.s.families.empty());
      EXPECT_EQ(ShownMessage(m.s), ingame::ScreenWords().refused);
      EXPECT_EQ(m.Count(38), 1);
    });
  }
}

TEST(ReviveTeams, APresetLeaderIsShownAndRevivedAsTheSlotsDefault) {
  ingame_test::WithMenu(12, 1, 0, [](Menu& m) {
    Tables d(m.s);
    // With 7 among the preset choices, leader 7 is shown as character 4 and revived with character
    // 4's level 4 and music 54, while the members keep 7.
    m.s.presetChoices = {0, 2, 7, 5};
    d.Row(d.Type(7, -1));
    Open(m);
    EXPECT_TRUE(m.Shows(48, 128, m.s.charaNames[4]));
    m.Frame(0, {.punch = 1});
    m.Frame(0, {.punch = 1});
    ASSERT_EQ(m.s.families.size(), 1u);
    EXPECT_EQ(m.s.families[0]->level, 4);
    EXPECT_EQ(m.s.families[0]->bossBgm, 54);
    EXPECT_EQ(m.s.families[0]->members, (std::vector<int16_t>{7, 9}));
  });
}

TEST(ReviveTeams, ThePageShowsTitleLeadersTeamsTheMarkAndTheYesNoMark) {
  ingame_test::WithMenu(12, 1, 0, [](Menu& m) {
    const ingame::ScreenTexts& t = ingame::ScreenWords();
    Tables d(m.s);
    const int16_t named = d.Type(1, 1), unnamed = d.Type(2, -1);
    // Entries 0 to 8 fill the left column with the unnamed type. Entry 9 is the named one and
    // opens the right column at x 368.
    for (int k = 0; k < 10; ++k) d.Row(k == 9 ? named : unnamed);
    Open(m);
    EXPECT_EQ(m.Pixel(320, 79), gdi::RGB(5, 5, 5));
    EXPECT_EQ(m.Pixel(5, 399), gdi::RGB(27, 63, 95));
    EXPECT_TRUE(m.Shows(160, 96, t.reviveTitle));
    EXPECT_TRUE(m.Shows(48, 128, m.s.charaNames[2]));
    EXPECT_TRUE(m.Shows(160, 128, ingame::kNoTeamName));
    EXPECT_TRUE(m.Shows(368, 128, m.s.charaNames[1]));
    EXPECT_TRUE(m.Shows(480, 128, m.s.familyNames[1] + t.teamSuffix));
    EXPECT_TRUE(m.Shows(32, 128, ingame::kPointer));

    m.s.cursorY = 9;
    m.Frame(0, {.punch = 1});
    EXPECT_TRUE(m.Blank(192, 448)) << "no yes/no mark before the question is shown whole";
    // The question is shown whole within 200 frames at most, after which the yes/no mark appears
    // and moves to "no" at x 384.
    for (int frame = 0; frame < 200 && !m.s.speechShown; ++frame) m.Frame();
    ASSERT_TRUE(m.s.speechShown);
    m.Frame(0, {.x = 1});
    EXPECT_TRUE(m.Shows(384, 448, ingame::kPointer));
  });
}

TEST(ReviveTeams, KickInTheListLeavesAndDiscardsTheListAndTheMessage) {
  ingame_test::WithMenu(12, 1, 0, [](Menu& m) {
    Tables d(m.s);
    d.Row(d.Type(1, 0));
    Open(m);
    m.Frame(0, {.punch = 1});
    m.Frame(0, {.punch = 1});
    ASSERT_NE(m.s.speakers[0], nullptr);
    m.sounds.clear();
    // Kick returns to mode 2 silently. It empties the list and the speaker, and the music keeps
    // playing.
    m.Frame(0, {.kick = 1});
    EXPECT_EQ(m.s.mode, 2);
    EXPECT_TRUE(m.s.revivalList.empty());
    EXPECT_EQ(m.s.speakers[0], nullptr);
    EXPECT_NE(m.s.bgm, nullptr);
    EXPECT_TRUE(m.sounds.empty());
    // The return to the title empties a list left behind.
    m.s.revivalList = {1, 2};
    m.s.ResetMenuWork();
    EXPECT_TRUE(m.s.revivalList.empty());
  });
}

}  // namespace revive_teams_test
