// The ending's first frame: the records, the challenge index, the cast with its companions drawn at
// random, the reset of the story's state and the progress file.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>
#include <vector>

#include "catalogue/party.h"
#include "chara/chara.h"
#include "chara/human.h"
#include "chara/status.h"
#include "com/com_action.h"
#include "game/game_globals.h"
#include "game/screen_stage.h"
#include "menu/new_party.h"
#include "scene/ending.h"
#include "scene/ending_state.h"
#include "shell/effect_sound.h"
#include "shell/startup_objects.h"
#include "support/game_run.h"
#include "support/idle_chara.h"
#include "text/speak_chara.h"

namespace ending_entry_test {

// Each test gets a fresh folder with the built data copied in and runs a single frame, so the
// progress file one test leaves is not seen by the next.
void AtTitle(const std::function<void(CScreenStage&)>& check) {
  testing_support::TempDir dir;
  testing_support::CopyBuiltData(dir.path());
  RunFrames(dir, 1, check);
}

// A party of the given persons (their planners too) with the default initial characters.
void GiveParty(CScreenStage& s, const std::vector<int32_t>& persons) {
  // One fighter and one planner are pushed per listed person, in the same order, so party[i] and
  // partyComActions[i] stay paired; a person listed twice gives two fighters of that person.
  for (int32_t p : persons) {
    Human* fighter = setup::NewStoryFighter(s, p, p, 0);
    s.party.push_back(fighter);
    s.partyComActions.push_back(setup::NewStoryPlanner(s, fighter, p));
  }
}

// Reads personNo of each party member in order; after EnterEnding the party holds the ending's
// cast, so this gives the cast order.
std::vector<int32_t> CastPersons(const CScreenStage& s) {
  std::vector<int32_t> persons;
  for (const Chara* c : s.party) persons.push_back(c->status->personNo);
  return persons;
}

// An unopened stream inserts nothing, so a missing file comes back as an empty string and the find
// checks below fail instead of crashing.
std::string ReadFile(const char* path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// g_endingSeen holds a seen flag, the record and the solo record; entering the ending sets the
// flag and raises each record to the lowest difficulty, the solo one only in solo play.
TEST(EndingEntry, TheRecordsRiseButNeverFall) {
  struct Case {
    const char* what;
    uint8_t lowest, solo, record, soloRecord;
    uint8_t expectRecord, expectSoloRecord;
  };
  // Traced: 6 solo after 4 and 2 gives 6 and 6; not solo gives 6 and keeps 2; lowest 1 under 4 and
  // 3 leaves 4 and 3.
  const Case cases[] = {
      {"solo at 6 after 4", 6, 1, 4, 2, 6, 6},
      {"not solo keeps the solo record", 6, 0, 4, 2, 6, 2},
      {"a lower difficulty lowers nothing", 1, 1, 4, 3, 4, 3},
  };
  AtTitle([&](CScreenStage& s) {
    for (const Case& c : cases) {
      g_lowestDifficulty = c.lowest;
      g_soloPlay = c.solo;
      // All three values are set for every case, so no case inherits what the one before it
      // raised.
      g_endingSeen = {0, c.record, c.soloRecord};
      scene::EnterEnding(s);
      EXPECT_EQ(g_endingSeen[0], 1) << c.what;
      EXPECT_EQ(g_endingSeen[1], c.expectRecord) << c.what;
      EXPECT_EQ(g_endingSeen[2], c.expectSoloRecord) << c.what;
      EXPECT_EQ(s.previousEndingRecord, c.record) << c.what;
      EXPECT_EQ(scene::EndingOf(s).previousSoloEndingRecord, c.soloRecord) << c.what;
    }
    // The progress file holds the records of the last case only, hence ", 4, 3,".
    const std::string file = ReadFile("Datas/TotalSave.txt");
    EXPECT_NE(file.find("#ENDINGDATASTART#"), std::string::npos) << file;
    EXPECT_NE(file.find(", 4, 3,"), std::string::npos) << file << " (the records after the last case)";
    // Clears the global records so later tests start without them.
    g_endingSeen = {0, 0, 0};
  });
}

// normalClear stays 0 at lowest difficulty 2 and becomes 1 at 3.
TEST(EndingEntry, NormalClearAndTheChallengeIndex) {
  AtTitle([](CScreenStage& s) {
    s.normalClear = 0;
    g_lowestDifficulty = 2;
    scene::EnterEnding(s);
    EXPECT_EQ(s.normalClear, 0);
    g_lowestDifficulty = 3;
    scene::EnterEnding(s);
    EXPECT_EQ(s.normalClear, 1);
    // Challenge index by fighter count: 14 and 28 give 0, 15 gives 1, 3 gives 3.
    for (auto [fighters, index] : {std::pair{14, 0}, {28, 0}, {15, 1}, {3, 3}}) {
      // The cast EnterEnding left in the party is deleted and cleared first, so only the given
      // fighters are counted.
      for (Chara* c : s.party) delete c;
      s.party.clear();
      for (COMAction* a : s.partyComActions) delete a;
      s.partyComActions.clear();
      GiveParty(s, std::vector<int32_t>(size_t(fighters), 0));
      scene::EnterEnding(s);
      EXPECT_EQ(s.challengeIndex, index) << fighters;
    }
    // The credits picture is 640 by 480.
    EXPECT_EQ(s.creditsInfo.bmWidth, 640);
    EXPECT_EQ(s.creditsInfo.bmHeight, 480);
  });
}

// The first four cast members follow presetChoices, the next three are persons 3, 1 and 44, and
// from index 7 on come at most three companions drawn from the party.
TEST(EndingEntry, TheCastIsTheInitialCharactersTheSpecialOnesAndUpToThreeCompanions) {
  AtTitle([](CScreenStage& s) {
    s.presetChoices = {0, 2, 4, 5};
    struct Case {
      const char* what;
      std::vector<int32_t> party;
      size_t size;
      std::vector<int32_t> companions;  // who may appear from index 7 on
    };
    const Case cases[] = {
        {"no companion", {0, 2, 4, 5}, 7, {}},
        {"never the initial characters or 1, 3, 44 and 59", {0, 1, 3, 44, 59, 2, 4, 5}, 7, {}},
        {"two companions", {0, 2, 4, 5, 6, 7}, 9, {6, 7}},
        {"five companions, three drawn", {0, 6, 7, 8, 9, 10}, 10, {6, 7, 8, 9, 10}},
        {"three fighters of two persons end at those two", {0, 6, 6, 7}, 9, {6, 7}},
    };
    for (const Case& c : cases) {
      for (Chara* f : s.party) delete f;
      s.party.clear();
      for (COMAction* a : s.partyComActions) delete a;
      s.partyComActions.clear();
      GiveParty(s, c.party);
      scene::EnterEnding(s);
      const std::vector<int32_t> cast = CastPersons(s);
      ASSERT_EQ(cast.size(), c.size) << c.what;
      EXPECT_EQ(std::vector<int32_t>(cast.begin(), cast.begin() + 7), (std::vector<int32_t>{0, 2, 4, 5, 3, 1, 44}))
          << c.what;
      std::vector<int32_t> drawn(cast.begin() + 7, cast.end());
      for (int32_t p : drawn)
        EXPECT_NE(std::find(c.companions.begin(), c.companions.end(), p), c.companions.end()) << c.what << " " << p;
      std::sort(drawn.begin(), drawn.end());
      EXPECT_EQ(std::adjacent_find(drawn.begin(), drawn.end()), drawn.end()) << c.what << ": a person twice";
      EXPECT_EQ(s.partyComActions.size(), c.size) << c.what;
      ASSERT_EQ(scene::EndingOf(s).figureMirrored.size(), c.size) << c.what;
      // Only the first four figures are unmirrored; every member from index 4 on is mirrored.
      for (size_t i = 0; i < c.size; ++i) EXPECT_EQ(scene::EndingOf(s).figureMirrored[i], i > 3 ? 1 : 0) << c.what << " " << i;
      EXPECT_EQ(s.figureStates, std::vector<int32_t>(c.size, 0)) << c.what;
      EXPECT_GE(s.sceneTimers.size(), c.size) << c.what;
      // Besides the cast, the ending resets figure slots, leaves three entries in charas2 and
      // zeroes all 18 special items.
      EXPECT_EQ(s.figureSlots, (std::vector<int32_t>{0, 1, 2, 3})) << c.what;
      EXPECT_EQ(s.charas2.size(), 3u) << c.what;
      EXPECT_EQ(s.specialItems, std::vector<uint8_t>(18, 0)) << c.what;
    }
    // Both orders of two companions come up.
    std::set<std::vector<int32_t>> orders;
    // PickCompanions draws at random; the loop stops as soon as both orders of 6 and 7 have been
    // seen, or after 40 draws.
    for (int k = 0; k < 40 && orders.size() < 2; ++k)
      orders.insert(scene::PickCompanions(s, {6, 7}));
    EXPECT_EQ(orders.size(), 2u);
  });
}

// EndingCastPersons puts the four presets first, then the three special persons, then the given
// companions, here only 9.
TEST(EndingEntry, SpecialCastMembersGiveWayToTheInitialCharacters) {
  struct Case {
    std::vector<int32_t> presets;
    std::vector<int32_t> specials;
  };
  const Case cases[] = {
      {{0, 2, 4, 5}, {3, 1, 44}},
      {{0, 3, 4, 5}, {2, 1, 44}},   // 3 in slot 1: the slot's default, person 2
      {{0, 3, 2, 5}, {4, 1, 44}},   // ... which slot 2 holds: its default, person 4
      {{1, 2, 44, 3}, {5, 0, 4}},
  };
  for (const Case& c : cases) {
    const std::vector<int32_t> cast = scene::EndingCastPersons(c.presets, {9});
    EXPECT_EQ(std::vector<int32_t>(cast.begin() + 4, cast.end()), (std::vector<int32_t>{c.specials[0], c.specials[1],
                                                                                        c.specials[2], 9}));
  }
}

// Charas and planners that count their deletions.
int g_endingDeletions = 0;
// Each destructor bumps one counter, so the test can see how often objects are deleted, however
// many lists hold them.
struct CountedChara : testing_support::IdleChara<> {
  ~CountedChara() override { ++g_endingDeletions; }
};
struct CountedPlanner : COMAction {
  ~CountedPlanner() override { ++g_endingDeletions; }
};

// The lists share objects and hold nulls: both is in charas and party, townsperson twice in
// charas2, shared and own planners each in two lists; four charas and two planners exist, so six
// deletions means each went exactly once.
TEST(EndingReset, EveryObjectGoesOnceAndTheStoryValuesReturn) {
  AtTitle([](CScreenStage& s) {
    for (Chara* c : s.charas) delete c;
    s.charas.clear();
    g_endingDeletions = 0;
    auto* both = new CountedChara;
    auto* member = new CountedChara;
    auto* outsider = new CountedChara;
    auto* townsperson = new CountedChara;
    Party* record = new Party;
    both->status->party = record;
    s.charas = {both, nullptr, outsider};
    s.party = {both, member, nullptr};
    s.outsiders = {outsider};
    s.charas2 = {townsperson, townsperson};
    s.parties = {record, nullptr, record, new Party};
    auto* shared = new CountedPlanner;
    auto* own = new CountedPlanner;
    s.comActions = {shared, nullptr};
    s.partyComActions = {shared, own};
    s.outsiderComActions = {own};
    s.speakers = {new SpeakChara(nullptr, "a", "b"), nullptr};
    s.balloons2 = {new SpeakChara(nullptr, "q", "")};
    s.playerCount = 3;
    s.comCount = 2;
    g_difficulty = 5;
    s.firstFrame = 0;
    s.presetChoices = {1, 2, 3, 4};
    s.totalSwitchList = {7};
    s.figureStates = {1, 2};
    s.endingTrigger2 = 1;
    s.nameMember = 2;  // the name entry's member shown and member next
    s.nameTarget = 3;
    g_learnWindow = 1234;
    scene::ClearStoryState(s);
    EXPECT_EQ(g_endingDeletions, 6);
    EXPECT_TRUE(s.charas.empty() && s.party.empty() && s.outsiders.empty() && s.charas2.empty());
    EXPECT_TRUE(s.parties.empty());
    EXPECT_TRUE(s.comActions.empty() && s.partyComActions.empty() && s.outsiderComActions.empty());
    // speakers keeps its length with each entry nulled, while balloons2 is emptied.
    EXPECT_EQ(s.speakers, (std::vector<SpeakChara*>{nullptr, nullptr}));
    EXPECT_TRUE(s.balloons2.empty());
    EXPECT_EQ(s.playerCount, 1);
    EXPECT_EQ(s.comCount, 0);
    // The story values return to their starting ones: difficulty 3, one player, no computer
    // players, first frame set.
    EXPECT_EQ(g_difficulty, 3);
    EXPECT_EQ(s.firstFrame, 1);
    EXPECT_EQ(s.followUpYes, 1);
    EXPECT_EQ(s.endingTrigger2, 0);
    EXPECT_EQ(s.nameMember, 0);
    EXPECT_EQ(s.nameTarget, 0);
    EXPECT_TRUE(s.figureStates.empty());
    // The initial character choices, the progress switch list and the learning window are kept
    // across the reset.
    EXPECT_EQ(s.presetChoices, (std::vector<int32_t>{1, 2, 3, 4}));
    EXPECT_EQ(s.totalSwitchList, (std::vector<int32_t>{7}));
    EXPECT_EQ(g_learnWindow, 1234);  // the learning time runs on as it was
    // A second reset finds only empty lists, so the count stays at six.
    scene::ClearStoryState(s);  // empty lists stay empty
    EXPECT_EQ(g_endingDeletions, 6);
  });
}

// A second ending entry must replace the credits picture and the voice clips of the first; lists 1
// slot 20 and 2 slots 10 to 13 are filled again.
TEST(EndingEntry, AnotherEndingReplacesThePictureAndTheClips) {
  AtTitle([](CScreenStage& s) {
    scene::EnterEnding(s);
    EffectSound* clip = g_voiceLists[1][20];
    ASSERT_NE(clip, nullptr);
    ASSERT_NE(s.creditsDC, nullptr);
    scene::EnterEnding(s);  // the sanitizer build reports the first picture and clips if they were kept
    EXPECT_NE(g_voiceLists[1][20], nullptr);
    for (int n = 10; n <= 13; ++n) EXPECT_NE(g_voiceLists[2][size_t(n)], nullptr) << n;
    EXPECT_EQ(s.playerCount, 1);
  });
}

}  // namespace ending_entry_test
