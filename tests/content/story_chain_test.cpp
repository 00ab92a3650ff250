// The shipped story, walked as a graph over the built data folder. From a new story the walk tries every
// event a player can bring about (visiting the town's doors and the home, loading a section where a
// visitor may come, beating a family where it stands, letting the play countdown run out, a fighter
// falling), lets the scenario rows act as the game's own walkers act on them after each event, and
// follows every state it has not met before. The story holds together when the ending can still be
// played from every state the walk meets (no way leads into a story that cannot end), every row acts
// somewhere on the way, every family type is beaten, the last talk at home comes before the last family
// on every way, the hall and the arena open from the start, and the bus caller comes into the party's
// hands.
// The sections are checked apart: every one is reached from the first and leads back to the town.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "catalogue/family.h"
#include "catalogue/party.h"
#include "catalogue/shop_list.h"
#include "chara/chara.h"
#include "chara/status.h"
#include "game/game_globals.h"
#include "game/screen_stage.h"
#include "menu/new_party.h"
#include "play/event_block.h"
#include "play/scenario_processes.h"
#include "scene/ending_state.h"
#include "shell/game_random.h"
#include "stage/stage.h"
#include "story/new_families.h"
#include "story/party_slots.h"
#include "story/stage_entry.h"
#include "support/game_run.h"
#include "support/story_autopilot.h"
#include "support/story_sections.h"
#include "town/town.h"

namespace story_chain_test {

using testing_support::StorySections;
using Section = StorySections::Section;

constexpr int16_t kBusCaller = 200;

// What the stage files offer: the sections with their exits, the town's doors and the sections on
// which the section load lets a visitor come.
struct World {
  StorySections map;
  std::set<Section> towns, visitorSections;
  std::set<std::pair<int32_t, int32_t>> doors;  // facility, goods list

  explicit World(const CScreenStage& s) : map(StorySections::Read(s)) {
    for (const auto& [section, info] : map.sections) {
      EXPECT_TRUE(info.loaded) << "section " << section.first << "-" << section.second;
      if (info.visitors) visitorSections.insert(section);
      for (const StorySections::Door& door : info.doors) {
        towns.insert(section);
        doors.insert({door.facility, door.goods});
      }
    }
  }
  bool HasSection(Section s) const { return map.sections.count(s) != 0; }
};

std::set<Section> Destinations(const StorySections::Info& info) {
  std::set<Section> out;
  for (const StorySections::Exit& exit : info.exits) out.insert(exit.to);
  return out;
}

// One event of the walk that the player brings about.
struct Event {
  enum Kind { kDoor, kHome, kVisitor, kBeat, kCountdown, kFall } kind;
  int32_t a = 0, b = 0;  // a door: facility and goods list; a family beaten: its scenario row, the outcome
};

// Rows of which the first must act before the second on every way.
struct RowOrder {
  size_t before = 0, after = 0;
};

// What the walk met on all its ways.
struct Findings {
  std::set<size_t> actedRows;
  std::string strandedState;  // the events to a state from which the ending cannot be played, if any
  size_t strandedStates = 0;
  std::string orderBroken;  // the events on a way where a row acted before one it must follow, if any
  std::set<int32_t> typesBeaten;
  std::set<int16_t> itemsHeld;
  std::set<Section> familyPlaces;
  std::set<Section> variants;  // area variants registered
  bool endingPlayed = false;
  bool hallShutAtStart = false;
};

std::string Describe(const std::vector<Event>& path) {
  static const char* const kNames[] = {"door", "home", "visitor", "beat row", "countdown", "fall"};
  std::ostringstream out;
  for (const Event& e : path) {
    out << ' ' << kNames[e.kind];
    if (e.kind == Event::kDoor) out << ' ' << e.a << '/' << e.b;
    if (e.kind == Event::kBeat) out << ' ' << e.a << (e.b ? "" : " (second outcome)");
    out << ',';
  }
  return out.str();
}

class StoryWalk {
 public:
  StoryWalk(CScreenStage& s, const World& world, std::vector<RowOrder> orders)
      : s_(s), world_(world), orders_(std::move(orders)) {}

  // A new story as the player set-up starts it: four fresh members, the first a player and the second
  // a computer partner on the first stage, the starting rows done and their families on the map; then
  // the first frames of stage play.
  void NewStory() {
    scene::ClearStoryState(s_);
    s_.eventBytes.clear();  // the title's reset empties it; the ending's keeps it
    s_.mode = 0;
    SeedRandom(20240613);
    setup::BuildNewParty(s_);
    s_.playerCount = 1;
    s_.comCount = 1;
    story::PutIntoSlot(s_, *s_.party[0], 0, 1);
    story::PutIntoSlot(s_, *s_.party[1], 1, 1);
    s_.initNextFrame = 1;
    story::CreateStartingFamilies(s_);
    actedOnThisWay_.clear();
    for (size_t i = 0; i < s_.processRows.size(); ++i)
      if (Done(i)) Acted(i);  // a starting row is done as the story begins
    for (Family* f : s_.families) s_.PlaceFamily(*f);
    Settle(false);
    if (!s_.storySwitch) found_.hallShutAtStart = true;
  }

  void Replay(const std::vector<Event>& path) {
    NewStory();
    for (const Event& e : path) Apply(e);
    for (const RowOrder& order : orders_) {
      const auto& way = actedOnThisWay_;
      const auto after = std::find(way.begin(), way.end(), order.after);
      if (after != way.end() && std::find(way.begin(), after, order.before) == after && found_.orderBroken.empty())
        found_.orderBroken = "row " + std::to_string(order.after) + " before row " + std::to_string(order.before) +
                             " after" + Describe(path);
    }
  }

  // The events that may change something now; none once the ending is due (it is played instead).
  std::vector<Event> Choices() {
    std::vector<Event> out;
    if (s_.endingTrigger2) return out;
    // Any door runs the town's pass; a door a shop event names runs it with that door's goods.
    bool plain = false;
    for (const auto& [facility, goods] : world_.doors) {
      bool named = false;
      for (size_t t = 0; t < s_.shopEventBytes.size() && t < s_.shopEventShops.size(); ++t)
        named = named || (s_.shopEventBytes[t] == facility && s_.shopEventShops[t] == goods);
      if (named || !plain) out.push_back({Event::kDoor, facility, goods});
      plain = plain || !named;
    }
    if (story::FirstLiveScenarioRow(s_, 4) >= 0) out.push_back({Event::kHome});
    if (!world_.visitorSections.empty() && story::FirstLiveScenarioRow(s_, 2) >= 0) out.push_back({Event::kVisitor});
    for (const Family* f : s_.families) {
      if (f->stageNo < 0) continue;  // a family with no place on the map meets nobody
      out.push_back({Event::kBeat, f->processIndex, 1});
      // A family with a guardian can end with the second outcome (who leaves last once a guardian has
      // got up decides).
      if (std::count(f->memberFlags.begin(), f->memberFlags.end(), 2)) out.push_back({Event::kBeat, f->processIndex, 0});
    }
    if (!s_.eventInts3.empty()) out.push_back({Event::kCountdown});
    for (size_t i = 0; i < s_.processRows.size(); ++i)
      if (Kind(i) == 3 && play::RowReady(s_, i)) {
        out.push_back({Event::kFall});
        break;
      }
    return out;
  }

  // Walking into the home once the story is over: the stage entry starts the ending.
  void PlayEnding() {
    Chara* leader = nullptr;
    for (Chara* c : s_.charas)
      if (c->status->playerNo == 1) leader = c;
    ASSERT_NE(leader, nullptr);
    leader->status->destination = {-1, -1, 0};
    leader->status->shopValues = {0, 0};
    s_.EnterDestination(1);
    if (s_.mode == -6) found_.endingPlayed = true;
  }

  // The story's state as far as the rows can tell it apart (where a family stands does not matter).
  std::string Key() const {
    std::ostringstream k;
    auto bits = [&](const std::vector<bool>& v) {
      size_t n = v.size();
      while (n > 0 && !v[n - 1]) --n;
      for (size_t i = 0; i < n; ++i) k << (v[i] ? '1' : '0');
      k << '|';
    };
    bits(s_.totalSwitches);
    bits(s_.defeatedFamilies);
    std::vector<std::pair<int32_t, int32_t>> families;
    for (const Family* f : s_.families) families.push_back({f->typeIndex, f->processIndex});
    std::sort(families.begin(), families.end());
    for (const auto& [type, row] : families) k << type << '/' << row << ',';
    for (const auto* list : {&s_.party, &s_.outsiders, &s_.charas}) {
      std::vector<int32_t> persons;
      for (const Chara* c : *list) persons.push_back(c->status->personNo * 16 + c->status->side);
      if (list != &s_.charas) std::sort(persons.begin(), persons.end());
      k << '|';
      for (int32_t p : persons) k << p << ',';
    }
    k << '|';
    for (size_t i = 0; i < s_.eventInts1.size(); ++i)
      k << s_.eventInts1[i] << ':' << (i < s_.eventInts2.size() ? s_.eventInts2[i] : -1) << ':'
        << int(i < s_.eventBytes.size() ? s_.eventBytes[i] : 255) << ',';
    k << '|';
    for (int32_t row : s_.eventInts3) k << row << ',';
    k << '|' << int(s_.storySwitch) << int(s_.endingTrigger2);
    return k.str();
  }

  Findings& found() { return found_; }

 private:
  int16_t Kind(size_t row) const { return row < s_.processList.size() ? s_.processList[row] : int16_t(-1); }
  bool Done(size_t row) const { return row < s_.defeatedFamilies.size() && s_.defeatedFamilies[row]; }

  // Notes that a row acted, and on this way in which order.
  void Acted(size_t row) {
    found_.actedRows.insert(row);
    if (std::find(actedOnThisWay_.begin(), actedOnThisWay_.end(), row) == actedOnThisWay_.end())
      actedOnThisWay_.push_back(row);
  }

  // One frame's pass of stage play or of the town, row by row as their walkers go, noting the rows that
  // act: those that mark themselves done, and those of kinds 9 and 11, which act without being marked.
  void Pass(bool town) {
    for (size_t i = 0; i < s_.processRows.size(); ++i) {
      if (!play::RowReady(s_, i)) continue;
      const bool before = Done(i);
      if (town)
        town::ActOnTownRow(s_, i);
      else
        play::ActOnRow(s_, i);
      if ((!before && Done(i)) || Kind(i) == 9 || Kind(i) == 11) Acted(i);
    }
  }

  // Frames of the town (for a visit) and then of stage play, each until the rows rest.
  void Settle(bool town) {
    for (bool inTown : {true, false}) {
      if (inTown && !town) continue;
      for (int frame = 0; frame < 64; ++frame) {
        const std::string before = Key();
        Pass(inTown);
        if (Key() == before) break;
      }
    }
    Note();
  }

  void Note() {
    for (const Family* f : s_.families) found_.familyPlaces.insert({f->stageNo, f->areaNo});
    for (const Party* p : s_.parties)
      for (const auto* list : {&p->items, &p->items2}) found_.itemsHeld.insert(list->begin(), list->end());
    for (size_t i = 0; i < s_.eventInts1.size() && i < s_.eventInts2.size(); ++i)
      found_.variants.insert({s_.eventInts1[i], s_.eventInts2[i]});
  }

  void Apply(const Event& e) {
    switch (e.kind) {
      case Event::kDoor:
        s_.facility = e.a;
        s_.shopNumber = e.b;
        Settle(true);
        return;
      case Event::kHome: {
        // The stage entry picks the talk; leaving the home with it held settles its row.
        const int32_t j = story::FirstLiveScenarioRow(s_, 4);
        s_.facility = town::kHome;
        s_.shopNumber = 0;
        s_.processRow = j;
        s_.eventTalkRow = s_.processParams[size_t(j)];
        town::ApplyVisitOutcome(s_);
        Acted(size_t(j));
        Settle(true);
        return;
      }
      case Event::kVisitor: {
        // The section load marks the visitor's row; the end of its talk sets the row's switches.
        const int32_t j = story::FirstLiveScenarioRow(s_, 2);
        play::MarkRow(s_, size_t(j));
        play::SetResultSwitches(s_, size_t(j));
        Acted(size_t(j));
        Settle(false);
        return;
      }
      case Event::kBeat:
        for (Family* f : s_.families) {
          if (f->processIndex != e.a) continue;
          // Every member has left the event: its end sets the switches of the outcome.
          s_.pendingMembers.clear();
          s_.eventTalkPending = 0;
          s_.guardiansRevived = 0;
          s_.eventOutcome = uint8_t(e.b);
          play::RunEventBlock(s_, *f);
          EXPECT_TRUE(f->removeFlag);
          found_.typesBeaten.insert(f->typeIndex);
        }
        for (size_t i = 0; i < s_.families.size();) {
          if (s_.families[i]->removeFlag) {
            delete s_.families[i];
            s_.families.erase(s_.families.begin() + std::ptrdiff_t(i));
          } else {
            ++i;
          }
        }
        Settle(false);
        return;
      case Event::kCountdown:
        s_.playCountdown = 0;
        play::EndPlayCountdown(s_);
        Settle(false);
        return;
      case Event::kFall: {
        // The partner (or the player when alone) is knocked out of play, and gets up after the frame.
        Chara* fallen = nullptr;
        for (Chara* c : s_.charas)
          if (c->status->side >= 1 && (!fallen || c->status->side > fallen->status->side)) fallen = c;
        if (fallen) fallen->status->outOfPlay = 1;
        Pass(false);
        for (Chara* c : s_.charas)
          if (c->status->side >= 1) c->status->outOfPlay = 0;
        Settle(false);
        return;
      }
    }
  }

  CScreenStage& s_;
  const World& world_;
  const std::vector<RowOrder> orders_;
  Findings found_;
  std::vector<size_t> actedOnThisWay_;  // the rows that acted since the new story, in order
};

// The story's own order: its last talk at home (where the one who leads the last family is named) comes
// before that family.
std::vector<RowOrder> StoryOrder(const CScreenStage& s) {
  const size_t rows = s.processRows.size() - s.extraProcessBytes.size();
  const int32_t lastFamily = testing_support::LastFamilyRow(s);
  int32_t lastTalk = -1;
  for (size_t i = 0; i < rows && i < s.processList.size(); ++i)
    if (s.processList[i] == 4) lastTalk = int32_t(i);
  EXPECT_GE(lastFamily, 0) << "no family before the row that ends the story";
  EXPECT_GE(lastTalk, 0) << "no talk at home";
  if (lastFamily < 0 || lastTalk < 0) return {};
  return {{size_t(lastTalk), size_t(lastFamily)}};
}

// Every state the walk can reach from a new story, each replayed from the start along the events that
// led to it; then the states from which no way leads to the ending.
Findings WalkTheStory(CScreenStage& s, const World& world) {
  StoryWalk walk(s, world, StoryOrder(s));
  std::map<std::string, size_t> seen;
  std::vector<std::vector<Event>> firstWays;  // by state: the events that first led to it
  std::vector<std::vector<size_t>> ledFrom;   // by state: the states an event leads to it from
  std::vector<bool> ends;                     // by state: the ending is played from it
  struct Open {
    std::vector<Event> path;
    size_t from;
  };
  constexpr size_t kNewStory = size_t(-1);
  std::vector<Open> open{{{}, kNewStory}};
  while (!open.empty()) {
    const Open here = std::move(open.back());
    open.pop_back();
    walk.Replay(here.path);
    const auto [state, added] = seen.insert({walk.Key(), seen.size()});
    if (added) {
      firstWays.push_back(here.path);
      ledFrom.emplace_back();
      ends.push_back(false);
    }
    if (here.from != kNewStory) ledFrom[state->second].push_back(here.from);
    if (!added) continue;
    if (seen.size() > 20000) {
      ADD_FAILURE() << "the story's states keep growing";
      break;
    }
    if (s.endingTrigger2) {
      walk.PlayEnding();
      ends[state->second] = s.mode == -6;
      continue;
    }
    for (const Event& e : walk.Choices()) {
      std::vector<Event> next = here.path;
      next.push_back(e);
      open.push_back({std::move(next), state->second});
    }
  }
  // Back from the states that play the ending along the events that lead to them.
  std::vector<bool> canEnd = ends;
  std::vector<size_t> back;
  for (size_t i = 0; i < ends.size(); ++i)
    if (ends[i]) back.push_back(i);
  while (!back.empty()) {
    const size_t i = back.back();
    back.pop_back();
    for (size_t from : ledFrom[i])
      if (!canEnd[from]) {
        canEnd[from] = true;
        back.push_back(from);
      }
  }
  Findings& found = walk.found();
  for (size_t i = 0; i < canEnd.size(); ++i) {
    if (canEnd[i]) continue;
    if (found.strandedStates++ == 0) found.strandedState = Describe(firstWays[i]);
  }
  return found;
}

// The ending is never out of reach, and the rows keep the story's order on every way.
void ExpectEveryWayCanEnd(const Findings& found) {
  EXPECT_EQ(found.strandedStates, 0u) << "states from which the ending cannot be played, the first after"
                                      << found.strandedState;
  EXPECT_EQ(found.orderBroken, "") << "a way that breaks the story's order";
}

// Rows that have not acted, with what each waits for, for the failure message.
std::string Unreached(const CScreenStage& s, const std::set<size_t>& acted, size_t from, size_t to) {
  std::ostringstream out;
  for (size_t i = from; i < to; ++i) {
    if (acted.count(i)) continue;
    out << " row " << i << " (kind " << s.processList[i] << ", needs";
    for (int16_t sw : s.processRows[i]) out << ' ' << sw;
    out << ')';
  }
  return out.str();
}

void WithShippedGame(const std::function<void(CScreenStage&, const World&)>& body) {
  testing_support::TempDir dir;
  testing_support::CopyBuiltData(dir.path());
  RunFrames(dir, 1, [&](CScreenStage& s) {
    s.DeleteStageObjects();
    s.DeleteStages();
    s.stage = new Stage(0, 0, false, false);
    const World world(s);
    const auto endingSeen = g_endingSeen;
    body(s, world);
    g_endingSeen = endingSeen;
  });
}

TEST(StoryChain, EverySectionIsReachedAndLeadsBackToTheTown) {
  WithShippedGame([](CScreenStage& s, const World& world) {
    ASSERT_FALSE(world.towns.empty());
    // A new story and a beaten party both start on the first section.
    const auto fromStart = world.map.StepsFrom({0, 0});
    for (const auto& [section, info] : world.map.sections) {
      EXPECT_TRUE(fromStart.count(section)) << "section " << section.first << "-" << section.second << " out of reach";
      const auto onward = world.map.StepsFrom(section);
      EXPECT_TRUE(std::any_of(world.towns.begin(), world.towns.end(), [&](const Section& t) { return onward.count(t); }))
          << "no way back to the town from " << section.first << "-" << section.second;
    }
    // The hall and the arena's host have doors in the town.
    std::set<int32_t> facilities;
    for (const auto& door : world.doors) facilities.insert(door.first);
    EXPECT_TRUE(facilities.count(town::kHall) && facilities.count(town::kHost));
    // With the bus caller the travel map reaches every stage along its links.
    std::set<int32_t> stages{0};
    std::vector<int32_t> open{0};
    while (!open.empty()) {
      const int32_t here = open.back();
      open.pop_back();
      for (const auto& links : s.areaLinks)
        if (size_t(here) < links.size() && links[size_t(here)] >= 0 && stages.insert(links[size_t(here)]).second)
          open.push_back(links[size_t(here)]);
    }
    EXPECT_EQ(stages.size(), s.areaStageCounts.size()) << "stages the travel map reaches";
  });
}

TEST(StoryChain, ANewStoryReachesTheEndingThroughEveryRowAndFamily) {
  WithShippedGame([](CScreenStage& s, const World& world) {
    g_endingSeen = {0, 0, 0};
    const Findings found = WalkTheStory(s, world);
    const size_t rows = s.processRows.size() - s.extraProcessBytes.size();
    EXPECT_TRUE(found.endingPlayed) << "the ending is never played";
    ExpectEveryWayCanEnd(found);
    EXPECT_FALSE(found.hallShutAtStart) << "the hall and the arena stay shut when the story begins";
    EXPECT_EQ(Unreached(s, found.actedRows, 0, rows), "") << "rows that never act";
    bool endingRow = false;
    for (size_t i : found.actedRows) endingRow = endingRow || s.processList[i] == 20;
    EXPECT_TRUE(endingRow);
    for (size_t type = 0; type < s.familyTypeRows.size(); ++type)
      EXPECT_TRUE(found.typesBeaten.count(int32_t(type))) << "family type " << type << " is never beaten";
    for (const Section& place : found.familyPlaces)
      EXPECT_TRUE(world.HasSection(place)) << "a family stands on " << place.first << "-" << place.second;
    // The bus caller is given or sold on the way.
    bool sold = false;
    for (const auto& [facility, goods] : world.doors) {
      const std::vector<int32_t>& items = s.shopList->Goods(facility, goods);
      sold = sold || std::count(items.begin(), items.end(), kBusCaller);
    }
    EXPECT_TRUE(sold || found.itemsHeld.count(kBusCaller)) << "the bus caller is out of reach";
    // An area variant the story registers has its other look, with the same ways in and out.
    for (const Section& v : found.variants) {
      ASSERT_TRUE(world.HasSection(v)) << "a variant of " << v.first << "-" << v.second << ", which is no section";
      const StorySections::Info look = StorySections::Describe(Stage(v.first, v.second, false, true));
      const StorySections::Info& plain = world.map.sections.at(v);
      ASSERT_TRUE(look.loaded) << "the other look of " << v.first << "-" << v.second;
      EXPECT_EQ(Destinations(look), Destinations(plain));
      EXPECT_EQ(look.standRows, plain.standRows);
    }
  });
}

TEST(StoryChain, AfterAnEndingTheRowsItOpensActToo) {
  WithShippedGame([](CScreenStage& s, const World& world) {
    g_endingSeen = {1, 6, 0};
    const Findings found = WalkTheStory(s, world);
    EXPECT_TRUE(found.endingPlayed);
    ExpectEveryWayCanEnd(found);
    EXPECT_EQ(Unreached(s, found.actedRows, 0, s.processRows.size()), "") << "rows that never act";
  });
}

}  // namespace story_chain_test
